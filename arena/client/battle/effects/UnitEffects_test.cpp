// A unit's status effects as snapshots bring them: icons on the status bars, auras from the splash
// pool, closing splashes, the defend pose, and reports that make no sense.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "arena/client/battle/BattleTestSupport.h"
#include "arena/client/battle/effects/UnitEffectManager.h"
#include "arena/client/kit/effects/SplashEffects.h"
#include "foundation/Option.h"
#include "platform/render/Camera.h"

namespace battle_test {
namespace {

using E = EffectName;

// Builds one record as a snapshot would carry it. The defaults give a visible effect of length 2
// and stack 1 that is not marked new.
GameEffectData Fx(E name, int32_t len = 2, bool visible = true, bool isNew = false, int32_t qty = 1) {
  GameEffectData d;
  d.Name = static_cast<int32_t>(name);
  d.Len = len;
  d.Qty = qty;
  d.IsVis = visible;
  d.IsNew = isNew;
  return d;
}

class UnitEffectsTest : public RoomFixture {
 protected:
  void SetUp() override {
    RoomFixture::SetUp();
    kit::RegisterArenaEffectPrefabs();
    Field();
    app->Step(2);
    unit = Visuals().GetUnit("me1");
    ASSERT_TRUE(unit);
    pool = platform::SceneObject::Create("Pool")->AddComponent<kit::ObjectPooler>();
    pool->Init();
    holder = platform::SceneObject::Create("Effects", unit->Object())->AddComponent<UnitEffectManager>();
    // Init looks for these two markers below the holder, so they must be there before it runs.
    platform::SceneObject::Create("Ground", holder->Object())->AddComponent<GroundEffects>();
    platform::SceneObject::Create("OnUnit", holder->Object())->AddComponent<OnUnitEffects>();
    holder->Init(unit);
    // The event is static and outlives one test, so listener ties this handler to the fixture's
    // life. Each report is kept in the form "Poison=3", with the stack left out.
    UnitEffectManager::OnStatusBarEffect.Add(&listener, [this](Unit&, EffectName e, int32_t len, int32_t) {
      bars.push_back(std::string(EnumName(e)) + "=" + std::to_string(len));
    });
  }
  // Returns the reports so far and empties the list, so each check sees only what came since the
  // last one.
  std::vector<std::string> Take() { return std::exchange(bars, {}); }
  // Counts the pooled splashes of one kind that are active now. Tests compare the count before and
  // after a change, since some may already be showing.
  int Shown(SplashEffectName kind) {
    int n = 0;
    for (auto& e : pool->SplashEffects)
      if (e && e->Name() == kind && e->Object()->ActiveSelf()) ++n;
    return n;
  }
  platform::Lifetimed listener;
  Unit* unit = nullptr;
  kit::ObjectPooler* pool = nullptr;
  UnitEffectManager* holder = nullptr;
  std::vector<std::string> bars;
};

TEST_F(UnitEffectsTest, SnapshotsAddAndRemoveTheIconsAndAuras) {
  struct Step {
    const char* what;
    std::vector<GameEffectData> list;
    std::vector<std::string> bars;
    std::vector<E> has;
  };
  const Step steps[] = {
      {"two effects begin", {Fx(E::Poison, 3), Fx(E::MagicShield, 2)}, {"Poison=3", "MagicShield=2"}, {E::Poison, E::MagicShield}},
      {"the same list again only refreshes", {Fx(E::Poison, 2), Fx(E::MagicShield, 1)}, {"Poison=2", "MagicShield=1"},
       {E::Poison, E::MagicShield}},
      {"the shield ends", {Fx(E::Poison, 1)}, {"Poison=1", "MagicShield=0"}, {E::Poison}},
      {"everything ends", {}, {"Poison=0"}, {}},
  };
  // The steps build on each other through the same holder. Running effects report before ended
  // ones, so the third step gives Poison=1 and then MagicShield=0.
  for (const Step& s : steps) {
    holder->AddEffects(s.list);
    EXPECT_EQ(Take(), s.bars) << s.what;
    for (E e : {E::Poison, E::MagicShield})
      EXPECT_EQ(holder->HasEffect(e), std::find(s.has.begin(), s.has.end(), e) != s.has.end()) << s.what;
  }
}

TEST_F(UnitEffectsTest, AnEndedShieldOrFreezeBurstsAndTheDefendPoseFollowsItsEffect) {
  holder->AddEffects({Fx(E::MagicShield), Fx(E::Freeze), Fx(E::Defend)});
  EXPECT_TRUE(unit->IsDefending);
  // Counted once the effects have begun, so that splashes made at their start are not taken for
  // closing ones.
  const int bursts = Shown(SplashEffectName::MagicShield_Expl), frost = Shown(SplashEffectName::Frost_Expl);
  holder->AddEffects({});
  EXPECT_EQ(Shown(SplashEffectName::MagicShield_Expl), bursts + 1);
  EXPECT_EQ(Shown(SplashEffectName::Frost_Expl), frost + 1);
  EXPECT_FALSE(unit->IsDefending);
}

TEST_F(UnitEffectsTest, AnIllusionPuffsWhenVisibleAndAlwaysWhenCleared) {
  auto puffs = [this] { return Shown(SplashEffectName::Summon_Expl); };
  holder->AddEffects({Fx(E::Illusion, 2, false)});
  int before = puffs();
  holder->AddEffects({});
  EXPECT_EQ(puffs(), before) << "an invisible illusion ends silently";
  holder->AddEffects({Fx(E::Illusion, 2, true)});
  before = puffs();
  holder->AddEffects({});
  EXPECT_EQ(puffs(), before + 1) << "a visible one puffs";
  holder->AddEffects({Fx(E::Illusion, 2, false)});
  before = puffs();
  // ClearAllEffects does not look at IsVisible, so this invisible illusion puffs where the first
  // one, ended by a list, did not.
  holder->ClearAllEffects(true);
  EXPECT_EQ(puffs(), before + 1);
  EXPECT_FALSE(holder->HasEffect(E::Illusion));
}

TEST_F(UnitEffectsTest, ADeadUnitKeepsWhatItShowsAndBadListsAreLogged) {
  // The first Poison starts the effect and reports 2. The number 987654 has no effect name and is
  // skipped. The second Poison finds the effect already running and updates it to 5.
  holder->AddEffects({Fx(E::Poison), {987654, 1, 1, false, 0, true}, Fx(E::Poison, 5)});
  EXPECT_EQ(Take(), (std::vector<std::string>{"Poison=2", "Poison=5"})) << "unknown dropped, the later duplicate counts";
  unit->IsAlive = false;
  // An empty list would end Poison on a living unit; here AddEffects returns before it marks
  // anything.
  holder->AddEffects({});
  EXPECT_TRUE(holder->HasEffect(E::Poison));
  // Init was never called on this one, so HasEffect answers false without looking at its list.
  UnitEffectManager fresh;
  EXPECT_FALSE(fresh.HasEffect(E::Poison)) << "never set up";
}

}  // namespace
}  // namespace battle_test

namespace battle_test {
namespace {

// A hit on a unit with the blood setting on and off: the blood splash is made only when it is on,
// and the pictures of both are written when the tests are asked for them.
TEST_F(UnitEffectsTest, AHitBleedsOnlyWithTheBloodSettingOn) {
  auto* option = platform::SceneObject::Create("Settings")->AddComponent<Option>();
  auto* camera = platform::SceneObject::Create("Camera")->AddComponent<platform::Camera>();
  camera->Object()->SetPosition({0, 0.5f, -10});
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(4);
  app->StepSeconds(3);  // the waiting screen has gone
  for (bool blood : {true, false}) {
    SCOPED_TRACE(blood);
    option->HasBlood = blood;
    const int before = Shown(SplashEffectName::Large_Blood);
    Visuals().GetUnit("rat1")->UpdateBattleDamages({{1, 0, -40, 0}});
    app->Step(4);
    EXPECT_EQ(Shown(SplashEffectName::Large_Blood), before + (blood ? 1 : 0));
    if (const char* out = std::getenv("ZORV_TEST_OUTPUT"))
      app->Screenshot(std::string(out) + (blood ? "/arena-battle-hit-blood.png" : "/arena-battle-hit-no-blood.png"));
    // Gives the splash time to go, so that one ending during the next round's frames does not
    // lower the count there.
    app->StepSeconds(2);
  }
}

}  // namespace
}  // namespace battle_test
