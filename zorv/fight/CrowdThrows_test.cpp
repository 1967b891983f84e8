// The crowd's throws in a fight opened from the run: the flight of a thrown object, the throw
// area, catching by a tap before the punch, the markers, the chances and rewards, the pick-pocket,
// and the fight's backgrounds.
#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Label.h"
#include "zorv/boxing/BoxerTemplates.h"
#include "zorv/boxing/BoxingScreenFixture.h"
#include "zorv/boxing/ZorvBoxingManager.h"
#include "zorv/fight/Boxer_Player.h"
#include "zorv/fight/Boxing_MiniGame.h"
#include "zorv/fight/FightScreens.h"
#include "zorv/fight/QuickTargetManager.h"
#include "zorv/fight/SpectatorObjectManager.h"
#include "zorv/fight/UI_Boxing.h"
#include "zorv/play/PlayFixture.h"
#include "zorv/screens/ZorvInventory.h"

using namespace platform;
using K = SpectatoObjectType;

namespace {
// Opens a fight the way the run does, through a current node and the mini game manager, so a test
// works on the real screen, display and crowd. The pointers belong to the scene; the fixture only
// looks them up.
struct CrowdFight {
  PlayArea area{{.width = 1920, .height = 1080}};
  Boxing_MiniGame* screen = nullptr;
  UI_Boxing* hud = nullptr;
  SpectatorObjectManager* crowd = nullptr;

  // The order matters: catalogues and templates have to be in place, and the node has to be the
  // current one, before the mini game is opened. The lookups wait for three steps of the app. The
  // cast gives null when the running mini game is not the fight, which is why several tests assert
  // the screen first.
  CrowdFight() {
    ZorvCatalogue::LoadEffects();
    ZorvBoxingManager::LoadData();
    ZorvGameManager::LoadItems();
    RegisterBoxerTemplates();
    RegisterFightScreens();
    auto node = std::make_shared<NodeData>();
    node->NodeType = static_cast<int32_t>(NodeType::Varrin);
    node->NodeId = 3;
    ZorvGameManager::GameData->CurrentNode = node;
    MiniGameManager::GoToMiniGame(MiniGameType::Boxing, false);
    area.app->Step(3);
    screen = dynamic_cast<Boxing_MiniGame*>(MiniGameManager::MiniGame());
    hud = UI_Boxing::Current();
    crowd = SpectatorObjectManager::Instance();
  }
  // The pause flag is static and the time scale is global, so both outlive the app. Without this
  // reset a test that pauses the fight would leave the next one paused.
  ~CrowdFight() {
    BoxingFight::IsPaused = false;
    Time::SetTimeScale(1);
  }
  BoxerData& Boxer() { return *ZorvGameManager::GameData->CurrentNode->BoxerData; }
  // The pool keeps its hidden members for reuse, so its size says nothing about throws in the air;
  // an active object is one that is still flying.
  std::vector<SpectatorObject*> Flying() const {
    std::vector<SpectatorObject*> out;
    for (SpectatorObject* o : crowd->Targets)
      if (o->Object()->ActiveSelf()) out.push_back(o);
    return out;
  }
  // The amounts are huge so that health, stamina and armour count as full whatever the player's
  // maximum is. The crowd's choices depend on these ratios, so the chance test starts from here.
  static void Fill() {
    ZorvGameManager::AddHP(100000, true, false);
    ZorvGameManager::AddSP(100000, true);
    ZorvGameManager::AddARM(100000, true);
  }
  // Whether a shown report line says this.
  bool Reported(const std::string& text) const {
    // The whole text has to match, colour tags included, and hidden slots are skipped because they
    // may still hold an older report.
    for (const ItemCaughtSlot* s : hud->ItemCaughtSlots)
      if (s->Object()->ActiveSelf() && s->text && s->text->Text() == text) return true;
    return false;
  }
};

int Order(SpectatorObject* o) { return o->_coin->GetComponent<SpriteRenderer>()->SortingOrder(); }
}  // namespace

TEST(CrowdThrows, FlightUnderGravityAndDragForFourSeconds) {
  CrowdFight f;
  ASSERT_NE(f.crowd, nullptr);
  SpectatorObject* o = f.crowd->GetAvailableObject();
  ASSERT_NE(o, nullptr);
  // An upward speed of 14 against a gravity of 20 is used up after 0.7 s, which is step 140 at
  // 0.005 s a step.
  o->Toss({-5, -3}, {6, 14}, K::Coin);
  EXPECT_EQ(o->YDirection(), 1);
  EXPECT_EQ(Order(o), 5);
  EXPECT_FLOAT_EQ(o->scale, 0.25f);
  const float dt = 0.005f;
  int steps = 0;
  float vx = 6;
  // 14 / 20: it climbs for 0.7 s, then falls in front of the opponent.
  for (; steps < 139; ++steps) ASSERT_TRUE(o->Fly(dt));
  // After 139 steps the upward speed is 14 - 20 * 0.695 = 0.1, so it still climbs. The checks
  // stand at steps 139 and 141 because rounding could give the speed either sign at step 140
  // itself.
  EXPECT_EQ(o->YDirection(), 1);
  EXPECT_EQ(Order(o), 5);
  for (; steps < 141; ++steps) ASSERT_TRUE(o->Fly(dt));
  EXPECT_EQ(o->YDirection(), -1);
  EXPECT_EQ(Order(o), 20);
  // The expected drag is built up step by step as the flight does it, a factor of 0.996 each time,
  // which takes 6 down to about 3.41. The exact exponential would differ by about 0.004, more than
  // the tolerance allows.
  for (int i = 0; i < 141; ++i) vx += dt * (vx * -0.8f);
  EXPECT_NEAR(o->speed.x, vx, 1e-3f);
  EXPECT_NEAR(o->speed.y, 14 - 20 * 141 * dt, 1e-3f);
  EXPECT_FLOAT_EQ(o->scale, 1);
  EXPECT_FLOAT_EQ(o->Object()->LocalScale().x, 1);
  // Hidden at 4 s when nobody caught it.
  while (o->Fly(dt)) ++steps;
  // The loop counts only the steps that kept the object flying, so the one that ended the flight
  // is added here: 4 s / 0.005 s = 800.
  EXPECT_EQ(steps + 1, 800);
  EXPECT_FALSE(o->Object()->ActiveSelf());
}

TEST(CrowdThrows, GrowsToFullSizeIn0375Seconds) {
  CrowdFight f;
  SpectatorObject* o = f.crowd->GetAvailableObject();
  o->Toss({0, 0}, {0, 14}, K::HP);
  o->Fly(0.2f);
  // The size starts at 0.25 and grows by 2 a second, so 0.2 s gives 0.25 + 0.4 = 0.65. The
  // remaining 0.35 takes the 0.175 s of the next step.
  EXPECT_NEAR(o->scale, 0.65f, 1e-5f);
  o->Fly(0.175f);
  EXPECT_NEAR(o->scale, 1, 1e-5f);
  // A drink shows its own picture, five times larger; the coin look is hidden.
  EXPECT_FALSE(o->_coin->ActiveSelf());
  EXPECT_TRUE(o->_sprite->ActiveSelf());
  EXPECT_FLOAT_EQ(o->_sprite->LocalScale().x, 5);
}

TEST(CrowdThrows, ThrowsStartAtTheSidesTowardsTheMiddleAndThePoolGrows) {
  CrowdFight f;
  // A throw area even on both sides of zero, so that the sign of the start's x tells which side
  // was chosen.
  f.crowd->Min = {-10, 0};
  f.crowd->Max = {10, 2};
  Random::Seed(11);
  const size_t pooled = f.crowd->Targets.size();
  int left = 0, right = 0;
  for (int i = 0; i < 40; ++i) {
    SpectatorObjectManager::Toss(K::Coin);
    // This is only a first guess; the loop below finds the object just thrown. Its timer still
    // equals its full life, while the earlier throws have had theirs shortened at the end of their
    // own round.
    SpectatorObject* o = f.crowd->Targets.back();
    for (SpectatorObject* t : f.crowd->Targets)
      if (t->Object()->ActiveSelf() && t->timer == t->life_time) o = t;
    const Vector3 at = o->Object()->Position();
    EXPECT_GE(at.y, 0);
    EXPECT_LE(at.y, 2);
    EXPECT_FLOAT_EQ(o->speed.y, 14);
    // From the left the start lies between -10 and -1 and the speed points right, 3 to 8; the
    // right side mirrors both. No throw starts within 1 of the middle.
    if (at.x < 0) {
      ++left;
      EXPECT_GE(at.x, -10);
      EXPECT_LE(at.x, -1);
      EXPECT_GE(o->speed.x, 3);
      EXPECT_LE(o->speed.x, 8);
    } else {
      ++right;
      EXPECT_GE(at.x, 1);
      EXPECT_LE(at.x, 10);
      EXPECT_GE(o->speed.x, -8);
      EXPECT_LE(o->speed.x, -3);
    }
    // Marks this throw as seen: its timer no longer equals its life, so the next round's search
    // passes over it.
    o->timer -= 0.001f;
  }
  // With 40 throws about 20 fall to each side, so more than 5 is a loose bound that shows both
  // sides are in use.
  EXPECT_GT(left, 5);
  EXPECT_GT(right, 5);
  // Every throw is still flying: the pool made a copy of its first member each time it was full.
  EXPECT_EQ(f.Flying().size(), 40u);
  EXPECT_GT(f.crowd->Targets.size(), pooled);
  // Nothing is thrown while the fight is paused.
  f.screen->SetPaused(true);
  SpectatorObjectManager::Toss(K::Coin);
  EXPECT_EQ(f.Flying().size(), 40u);
}

TEST(CrowdThrows, ATapCatchesBeforeItPunches) {
  CrowdFight f;
  ASSERT_NE(f.hud, nullptr);
  f.Boxer().GoldBonusMax = 100;
  // The toss is called directly, without the choice that normally sets the coin's value, so the
  // value is set by hand.
  f.Boxer().NextCoin = 22;
  SpectatorObjectManager::Toss(K::Coin);
  ASSERT_EQ(f.Flying().size(), 1u);
  SpectatorObject* coin = f.Flying().front();
  // Its marker follows it.
  QuickTargetManager* markers = QuickTargetManager::Instance();
  ASSERT_NE(markers, nullptr);
  QuickTarget* marker = nullptr;
  for (QuickTarget* m : markers->Targets)
    if (m->Target.Get() == coin) marker = m;
  ASSERT_NE(marker, nullptr);
  EXPECT_TRUE(marker->Object()->ActiveSelf());
  // The purse changes after the throw: the coin keeps the value chosen when it was thrown.
  f.Boxer().GoldBonusMax = 60;
  ZorvGameManager::AddSP(100000, true);
  // Stamina is filled first so that the punch can be paid for, then read, so that the drop after
  // the tap shows the punch was thrown.
  const float sp = ZorvGameManager::SP();
  const Vector3 at = coin->Object()->Position();
  f.screen->OnPointerDown({at.x, at.y});
  EXPECT_FALSE(coin->Object()->ActiveSelf());
  EXPECT_FALSE(marker->Object()->ActiveSelf());
  // The 22 chosen at the throw moves from the purse to the caught gold, and the purse of 60 keeps
  // 38.
  EXPECT_EQ(f.Boxer().GoldBonusCaught, 22);
  EXPECT_EQ(f.Boxer().GoldBonusMax, 38);
  EXPECT_TRUE(f.Reported("<color=#ffd200ff>+22 Gold</color>"));
  // The same tap still throws the punch.
  EXPECT_EQ(f.screen->Fighter->State(), Boxer_Player::PlayerBoxerState::Punching);
  EXPECT_LT(ZorvGameManager::SP(), sp);
  EXPECT_TRUE(f.screen->Fighter->coinCaughtOnHit);
  f.screen->OnPointerUp({at.x, at.y});
}

TEST(CrowdThrows, OneTapCatchesOverlappingObjects) {
  CrowdFight f;
  SpectatorObject* a = f.crowd->GetAvailableObject();
  a->Toss({2, 1}, {0, 14}, K::GEM);
  SpectatorObject* b = f.crowd->GetAvailableObject();
  b->Toss({2.1f, 1}, {0, 14}, K::ARMOR);
  // Emptying the armour makes room for the point about to be caught. The expected value is still
  // capped, so the check also holds for a player whose maximum is zero.
  ZorvGameManager::AddARM(-100000, true);
  const int32_t gems = f.Boxer().GemsCaught;
  const int32_t arm = ZorvGameManager::GetPlayerData()->ARM();
  // The centres are 0.1 apart and the tap falls midway between them. One call has to catch both,
  // not stop at the first.
  EXPECT_TRUE(SpectatorObjectManager::CheckCollision({2.05f, 1}));
  EXPECT_FALSE(a->Object()->ActiveSelf());
  EXPECT_FALSE(b->Object()->ActiveSelf());
  EXPECT_EQ(f.Boxer().GemsCaught, gems + 1);
  EXPECT_EQ(ZorvGameManager::GetPlayerData()->ARM(), std::min(arm + 1, ZorvGameManager::GetPlayerData()->ARMMax()));
  // Nothing left there.
  EXPECT_FALSE(SpectatorObjectManager::CheckCollision({2.05f, 1}));
}

TEST(CrowdThrows, DrinksPayTheirRangeRaisedByTheRegenBonus) {
  CrowdFight f;
  ScriptedDice dice;
  // Draining stamina and taking 40 health leaves room for the whole drink; a full bar would cut
  // the gain short and hide the amount paid.
  ZorvGameManager::AddSP(-100000, true);
  ZorvGameManager::AddHP(-40, true, false);
  const float sp = ZorvGameManager::SP(), hp = ZorvGameManager::HP();
  SpectatorObject* o = f.crowd->GetAvailableObject();
  // The scripted number stands in for the draw from the drink's range. With no regen bonus the
  // factor is 1, so 12 is paid as 12, and the 20 below as 20.
  dice.ints = {12};
  o->Toss({0, 0}, {0, 14}, K::SP);
  // The catch is called directly, without a tap, so only the payment is checked here.
  f.screen->OnItemCaught(o);
  EXPECT_FLOAT_EQ(ZorvGameManager::SP(), sp + 12);
  EXPECT_TRUE(f.Reported("+12 SP"));
  dice.ints = {20};
  o->Toss({0, 0}, {0, 14}, K::HP);
  f.screen->OnItemCaught(o);
  EXPECT_FLOAT_EQ(ZorvGameManager::HP(), hp + 20);
  EXPECT_TRUE(f.Reported("+20 HP"));
}

TEST(CrowdThrows, ChancesUnderASeed) {
  CrowdFight f;
  CrowdFight::Fill();
  f.Boxer().GoldBonusMax = 200;
  // Full health and stamina, a full purse: one coin in about five tries of 20 %.
  Random::Seed(7);
  int thrown = 0;
  // At full health and stamina no drink can replace the coin, so each throw that happens has to be
  // one. Its value is written to the boxer during the choice, which is why it can be checked
  // without a catch.
  for (int i = 0; i < 2000; ++i) {
    const K kind = Boxing_MiniGame::ChooseCrowdThrow(20);
    if (kind == K::Null) continue;
    ++thrown;
    ASSERT_EQ(kind, K::Coin);
    ASSERT_GE(f.Boxer().NextCoin, 20);
    ASSERT_LE(f.Boxer().NextCoin, 24);
  }
  // 20 % of 2000 is 400 throws, and the bounds are 340 and 500. The fixed seed makes the count the
  // same on each run.
  EXPECT_GT(thrown, 2000 * 17 / 100);
  EXPECT_LT(thrown, 2000 * 25 / 100);
  // An empty purse throws a drink.
  f.Boxer().GoldBonusMax = 0;
  for (int i = 0; i < 200; ++i) {
    const K kind = Boxing_MiniGame::ChooseCrowdThrow(100);
    ASSERT_TRUE(kind == K::HP || kind == K::SP) << EnumToString(kind);
  }
  // At full health, stamina and armour a usable throw is armour.
  for (int i = 0; i < 50; ++i) ASSERT_EQ(Boxing_MiniGame::ChooseUsableThrow(100), K::ARMOR);
  // Low on health: the need weights favour a health drink.
  ZorvGameManager::AddHP(-static_cast<int32_t>(ZorvGameManager::HP()) + 1, true, false);
  // With one point of health left, the health weight is nearly 20 while full stamina and armour
  // weigh nothing, so 150 of 200 leaves a wide margin.
  int hpThrows = 0;
  for (int i = 0; i < 200; ++i) hpThrows += Boxing_MiniGame::ChooseUsableThrow(100) == K::HP;
  EXPECT_GT(hpThrows, 150);
  // A drop bonus of 80 makes a weak spot's 50 a sure throw.
  ZorvGameManager::GetPlayerData()->CreateData(ZorvAttribute::WeakSpot_Drop_Percent, 80);
  ZorvGameManager::GetPlayerData()->RefreshDictionary();
  ASSERT_EQ(ZorvGameManager::GetPlayerData()->WeakSpotDropPercent(), 80);
  // 50 + 80 = 130 is at least 100, so the choice makes no roll that could fail.
  for (int i = 0; i < 200; ++i) ASSERT_NE(Boxing_MiniGame::ChooseCrowdThrow(50), K::Null);
  // No crowd, no throws.
  Boxing_MiniGame::Has_Crowd_Throws = false;
  EXPECT_EQ(Boxing_MiniGame::ChooseCrowdThrow(100), K::Null);
  EXPECT_EQ(Boxing_MiniGame::ChooseUsableThrow(100), K::Null);
  // The switch is static and would stay off for later fights. The two checks above are EXPECTs, so
  // this line is reached even when they fail.
  Boxing_MiniGame::Has_Crowd_Throws = true;
}

TEST(CrowdThrows, PickPocketMayEmptyThePurseBelowZero) {
  CrowdFight f;
  ScriptedDice dice;
  f.Boxer().GoldBonusMax = 30;
  // The first roll decides between an item and gold; a failure means gold. The scripted 45 is what
  // the thief reaches for.
  dice.successes = {false};
  dice.ints = {45};
  f.screen->OnPickPocket();
  // A purse of 30 yields min(45, 30) = 30 but is charged the full 45, which leaves -15. The second
  // theft finds nothing to take, so the stolen total stays at 30 while the purse drops to -60.
  EXPECT_EQ(f.Boxer().GoldStolen, 30);
  EXPECT_EQ(f.Boxer().GoldBonusMax, -15);
  dice.successes = {false};
  dice.ints = {45};
  f.screen->OnPickPocket();
  EXPECT_EQ(f.Boxer().GoldStolen, 30);
  EXPECT_EQ(f.Boxer().GoldBonusMax, -60);
  EXPECT_TRUE(f.Reported("<color=#ffd200ff>+0 Gold</color>"));
  // An item: no artifact (2 %), then a scroll (12 %); it goes into the node's loot.
  dice.successes = {true, false, true};
  f.screen->OnPickPocket();
  auto& loot = ZorvGameManager::GameData->CurrentNode->Loot;
  ASSERT_TRUE(loot && loot->Items);
  ASSERT_FALSE(loot->Items->empty());
  EXPECT_EQ(loot->Items->back().GetScriptable()->_itemType, ZorvItemType::Scroll);
  EXPECT_TRUE(f.Reported("You steal "));
}

TEST(CrowdThrows, TheFightsEndClearsThrowsAndMarkers) {
  CrowdFight f;
  f.Boxer().GoldBonusMax = 100;
  SpectatorObjectManager::Toss(K::Coin);
  SpectatorObjectManager::Toss(K::HP);
  ASSERT_EQ(f.Flying().size(), 2u);
  // A positive amount is damage here, and ten times the maximum ends the fight at once as a win.
  f.screen->Opponent->UpdateHp(f.screen->Opponent->HP_Max * 10);
  ASSERT_TRUE(f.screen->IsWin);
  EXPECT_TRUE(f.Flying().empty());
  QuickTargetManager* markers = QuickTargetManager::Instance();
  ASSERT_NE(markers, nullptr);
  for (QuickTarget* m : markers->Targets) EXPECT_FALSE(m->Object()->ActiveSelf());
  EXPECT_FALSE(f.hud->_inventoryButton->ActiveSelf());
}

TEST(CrowdThrows, AnItemUsedFromTheInventoryIsReported) {
  CrowdFight f;
  ZorvItemData item;
  item.Name = ZorvItemName::Potion_Red;
  item.Level = 1;
  // Raises the inventory's event directly instead of opening the window; the fight has to be
  // listening for it.
  ZorvInventory::OnItemUsedInFight.Invoke(item);
  EXPECT_TRUE(f.Reported("Item used: "));
}

TEST(FightScreen, BackgroundsByChapterAndBossRooms) {
  CrowdFight f;
  ASSERT_NE(f.screen, nullptr);
  auto* bg = f.screen->_bg->GetComponent<SpriteRenderer>();
  // Each row names the list, the picture expected from it and the overlay. Ordinary fights choose
  // by seed, so 3 and 7 give picture 1 and 4 gives picture 0, and chapter 5 shares the last list.
  // Bosses ignore both: their kind gives the room, and overlay 3 serves them all.
  struct Case {
    int32_t story, seed;
    BoxerUnitType kind;
    const std::vector<SpritePtr>* list;
    size_t index, overlay;
  } cases[] = {{0, 3, BoxerUnitType::Default, &f.screen->_boxingBG_0, 1, 0},
               {1, 4, BoxerUnitType::Default, &f.screen->_boxingBG_1, 0, 1},
               {5, 7, BoxerUnitType::Default, &f.screen->_boxingBG_2, 1, 2},
               {0, 0, BoxerUnitType::Zorv_1, &f.screen->_bossRoom, 1, 3},
               {2, 9, BoxerUnitType::Zorv_2, &f.screen->_bossRoom, 2, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.story);
    f.screen->LoadBackground(c.story, c.seed, c.kind);
    EXPECT_EQ(bg->GetSprite(), (*c.list)[c.index]);
    EXPECT_EQ(f.screen->_overlapBG->GetSprite(), f.screen->_overlap_BG_Sprites[c.overlay]);
    EXPECT_EQ(Boxing_MiniGame::IsBoss, c.kind != BoxerUnitType::Default);
  }
  // A boss fight plays one of the boss tunes.
  auto clip = f.screen->MusicClip();
  // The last row of the table was a boss, so the screen still counts as a boss fight when the clip
  // is asked for.
  ASSERT_TRUE(clip);
  EXPECT_NE(clip->Name().find("boss_music"), std::string::npos);
  // Loading an ordinary background turns the static boss flag off again for the tests that follow.
  f.screen->LoadBackground(0, 0, BoxerUnitType::Default);
}

TEST(CrowdThrows, ScreenshotWithAThrowInTheAir) {
  CrowdFight f;
  ASSERT_NE(f.screen, nullptr);
  f.Boxer().GoldBonusMax = 100;
  f.screen->SetCombo(6);
  SpectatorObjectManager::Toss(K::Coin);
  SpectatorObjectManager::Toss(K::HP);
  SpectatorObjectManager::Toss(K::ARMOR);
  // Half a second is past the 0.375 s an object needs to reach full size and well short of its 4 s
  // life, so the picture shows all three whole.
  f.area.app->StepSeconds(0.5f);
  UI_Boxing::OnItemCaught(K::SP, 14);
  f.area.app->Step(1);
  EXPECT_EQ(f.Flying().size(), 3u);
  EXPECT_TRUE(f.area.app->Screenshot(platform::testing::OutputDir() + "/fight-crowd-throw.png"));
}

TEST(FightScreen, CheatKeysOnlyInDebugRuns) {
  CrowdFight f;
  ASSERT_NE(f.screen->Opponent, nullptr);
  // The debug setting is global, so it is kept here and put back at the end.
  const bool debug = Log::IsDebugBuild();
  Log::SetDebugBuild(false);
  // The same key is pressed with the setting off and then on, which shows that the setting, and
  // not the key, makes the difference.
  f.area.app->Key(KeyCode::Alpha3);
  EXPECT_FALSE(f.screen->Opponent->HasBuff(MiniGameEffectType::Buff_Burn));
  Log::SetDebugBuild(true);
  f.area.app->Key(KeyCode::Alpha3);
  EXPECT_TRUE(f.screen->Opponent->HasBuff(MiniGameEffectType::Buff_Burn));
  f.area.app->Key(KeyCode::Alpha4);
  EXPECT_TRUE(f.screen->Opponent->HasBuff(MiniGameEffectType::Buff_Poison));
  f.area.app->Key(KeyCode::Alpha9);
  EXPECT_FALSE(f.screen->Opponent->HasBuff(MiniGameEffectType::Buff_Burn));
  f.area.app->Key(KeyCode::Alpha2);
  EXPECT_TRUE(f.screen->Opponent->IsSleep);
  Log::SetDebugBuild(debug);
}
