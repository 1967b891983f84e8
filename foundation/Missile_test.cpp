/*
 * Steps a real missile through whole flights in fixed frames of 1/32 s and checks what it reports.
 * The fixture builds a pool, a missile with a sprite child, and a caster and a target whose units
 * record the calls they get. With the target at x 2 and the default speed of 4, a frame covers
 * 0.125 units and a hit takes 16 frames of flight. The tests lean on these numbers when they count
 * steps.
 */
#include "foundation/Missile.h"

#include <gtest/gtest.h>

#include "foundation/SoundTestSupport.h"
#include "foundation/records/StringValueType.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

using platform::SceneObject;
using platform::Vector3;

namespace {

// Stands in for an arena unit and records the texts and sub-events it is given, in order.
class BattleUnit : public platform::Component, public IBattleUnit {
 public:
  void UpdateBattleDamages(const std::vector<BattleDamageData>& damages) override {
    for (const auto& d : damages) texts.push_back(d.StringValueType);
  }
  void AnimateSubEvent(ActionSubEvent subEvent) override { subEvents.push_back(subEvent); }
  std::vector<int32_t> texts;
  std::vector<ActionSubEvent> subEvents;
};

class MissileTest : public SoundFixture {
 protected:
  void SetUp() override {
    SoundFixture::SetUp();
    pool = SceneObject::Create("Pool");
    SceneObject* o = SceneObject::Create("Missile", pool);
    missile = o->AddComponent<Missile>();
    SceneObject* sprite = SceneObject::Create("Sprite", o);
    sprite->AddComponent<platform::SpriteRenderer>();
    sprite->AddComponent<MissileSprite>();
    // Runs after the sprite child is built, because Init looks for it among the children; it also
    // records the pool as the parent to return to.
    missile->Init();
    caster = SceneObject::Create("Caster")->AddComponent<BattleUnit>();
    target = SceneObject::Create("Target");
    target->SetPosition({2, 0, 0});
    targetUnit = target->AddComponent<BattleUnit>();
    Missile::OnActionSubEventCompleted.Add(pool, [this](platform::Component* unit) { reports.push_back(unit); });
  }
  void TearDown() override {
    // The provider is static and outlives a test, so it is emptied here to keep one test's
    // pictures out of the next.
    Missile::GetThrowableSprite.Clear();
    SoundFixture::TearDown();
  }
  // Passing Nothing skips the picture lookup, so the flight tests do not depend on a provider.
  void Cast(Vector3 from = {0, 0, 0}) { missile->CastMissile(from, target, caster, ActionEventName::Nothing, targetUnit); }
  SceneObject* SpriteChild() { return missile->MissileSprite->Object(); }

  SceneObject* pool = nullptr;
  Missile* missile = nullptr;
  BattleUnit* caster = nullptr;
  SceneObject* target = nullptr;
  BattleUnit* targetUnit = nullptr;
  std::vector<platform::Component*> reports;
};

TEST_F(MissileTest, ArrivesAfterHalfASecondReportsOnceAndReturnsToItsPool) {
  EXPECT_FLOAT_EQ(missile->speed, 4);
  EXPECT_FLOAT_EQ(missile->rotation_speed, -400);
  EXPECT_FALSE(missile->Object()->ActiveSelf());
  // Added after Init has searched the children, so the missile is given the particle system by
  // hand.
  auto* particles = SceneObject::Create("Trail", missile->Object())->AddComponent<platform::ParticleSystem>();
  particles->Settings().startLifetime = 0.4f;
  missile->ParticleSystem = particles;
  int arrivals = 0;
  Cast();
  // Casting leaves the callback alone, so it can be set after the launch as long as no frame has
  // run.
  missile->SetOnCollisionMethod([&] { ++arrivals; });
  SceneObject* elsewhere = SceneObject::Create("Battle");
  // Moved out of the pool first; otherwise the final parent check would pass even if the missile
  // was not put back.
  missile->Object()->SetParent(elsewhere);
  EXPECT_TRUE(missile->IsFlying);
  EXPECT_FLOAT_EQ(missile->Object()->Position().z, -0.2f);  // drawn nearer the viewer

  app->Step(16);  // 0.5 s at 4 units per second: on the target, noticed a frame later
  EXPECT_FLOAT_EQ(missile->Object()->Position().x, 2);
  EXPECT_TRUE(missile->IsFlying);
  EXPECT_EQ(arrivals, 0);
  // Arrival is tested with the position from the start of the frame, so the landing made in frame
  // 16 is seen in frame 17.
  app->Step();
  EXPECT_FALSE(missile->IsFlying);
  EXPECT_EQ(arrivals, 1);
  EXPECT_FALSE(missile->OnCollisionMethod);
  EXPECT_EQ(reports, std::vector<platform::Component*>{caster});
  EXPECT_FALSE(SpriteChild()->ActiveSelf());
  EXPECT_FALSE(particles->IsPlaying());

  // Eight frames are 0.25 s: shorter than the particle lifetime of 0.4 s and than the half second
  // between particle checks.
  app->Step(8);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_TRUE(missile->Object()->ActiveSelf());  // its particles still live
  // Long enough for the particles to die and for another check to run after that.
  app->StepSeconds(1.2f);
  EXPECT_FALSE(missile->Object()->ActiveSelf());
  EXPECT_EQ(missile->Object()->Parent(), pool);

  // Ready to fly again.
  Cast({0, 1, 0});
  EXPECT_TRUE(missile->Object()->ActiveSelf());
  EXPECT_TRUE(SpriteChild()->ActiveSelf());
  EXPECT_TRUE(missile->IsFlying);
}

TEST_F(MissileTest, MissedOrEvadedFliesPastShowsItOnceAndEndsAfterItsTime) {
  // One missile serves both rounds, so the second also shows that a missed flight leaves it fit to
  // be cast again.
  for (SpecialSubAction special : {SpecialSubAction::Evade, SpecialSubAction::Miss}) {
    caster->texts.clear();
    targetUnit->texts.clear();
    targetUnit->subEvents.clear();
    reports.clear();
    Cast();
    // Has to come after the cast, which resets the outcome.
    missile->SetMiss(special);
    EXPECT_TRUE(missile->IsMissOrEvade);
    // 79 frames are about 2.47 s, just under the miss time of 2.5 s; the next frame reaches it
    // exactly, since 1/32 has no rounding error in a float.
    app->Step(79);
    EXPECT_TRUE(missile->IsFlying);
    EXPECT_TRUE(missile->hasPassedTarget);
    EXPECT_GT(missile->Object()->Position().x, 3);  // well beyond the target
    app->Step();                                     // 2.5 s after launch
    EXPECT_FALSE(missile->IsFlying);
    EXPECT_EQ(reports.size(), 1u);
    const auto evaded = static_cast<int32_t>(StringValueType::EVADED);
    const auto missed = static_cast<int32_t>(StringValueType::MISSED);
    if (special == SpecialSubAction::Evade) {
      EXPECT_EQ(targetUnit->texts, std::vector<int32_t>{evaded});
      EXPECT_EQ(targetUnit->subEvents, std::vector<ActionSubEvent>{ActionSubEvent::Evade});
      EXPECT_TRUE(caster->texts.empty());
    } else {
      EXPECT_EQ(caster->texts, std::vector<int32_t>{missed});
      EXPECT_TRUE(targetUnit->texts.empty());
    }
  }
  // Any other outcome is kept but flies on to the target.
  Cast();
  missile->SetMiss(SpecialSubAction::Criticalx2);
  EXPECT_FALSE(missile->IsMissOrEvade);
  EXPECT_EQ(missile->SpecialSubAction, SpecialSubAction::Criticalx2);
}

TEST_F(MissileTest, LaunchSoundByKind) {
  Unmute();
  struct Case {
    MissileType type;
    const char* sound;
  };
  // The cases cover kinds that share a sound and, with Fireball, the default branch.
  for (Case c : {Case{MissileType::Arrow, "arrow"}, Case{MissileType::Potion, "miss"}, Case{MissileType::Spear_1, "miss"},
                 Case{MissileType::Fireball, "spell_cast_1"}, Case{MissileType::ThunderBolt, "spell_cast_0"},
                 Case{MissileType::MagicMissile, "spell_cast_0"}}) {
    missile->SetMissileType(c.type);
    TakePlayed();
    Cast();
    EXPECT_EQ(TakePlayedNames(), std::vector<std::string>{c.sound}) << EnumName(c.type);
    app->Step();
  }
}

TEST_F(MissileTest, FacesItsFlightOrSpins) {
  // Five units take 40 frames, so the missile is still flying through the ten frames stepped
  // below.
  target->SetPosition({0, 5, 0});
  Cast();
  app->Step(2);
  EXPECT_FLOAT_EQ(missile->Object()->Rotation(), 90);  // straight up
  missile->_hasSpin = true;
  const float before = missile->Object()->Rotation();
  app->Step(8);  // 0.25 s at -400 degrees per second
  // A tolerance is needed because the turn is added up over eight frames in floats.
  EXPECT_NEAR(missile->Object()->Rotation() - before, -100, 1e-3);
  EXPECT_FLOAT_EQ(Missile::LookAt2D({-1, 0}), 180);
}

TEST_F(MissileTest, AThrownItemShowsItsPicture) {
  auto* renderer = SpriteChild()->GetComponent<platform::SpriteRenderer>();
  const platform::SpritePtr bomb = platform::Sprite::Load("Throwables/Bomb");
  // Owns the provider's function for the length of this test.
  platform::Lifetimed spriteOwner;
  Missile::GetThrowableSprite.Set(&spriteOwner, [bomb](ActionEventName action) {
    return action == ActionEventName::Throw_Bomb ? bomb : nullptr;
  });
  missile->CastMissile({0, 0, 0}, target, caster, ActionEventName::Fireball, targetUnit);
  // The provider is asked but answers null, and the renderer had no sprite before.
  EXPECT_EQ(renderer->GetSprite(), nullptr);  // no throwable picture for a spell
  missile->CastMissile({0, 0, 0}, target, caster, ActionEventName::Throw_Bomb, targetUnit);
  EXPECT_EQ(renderer->GetSprite(), bomb);
}

}  // namespace
