// The opponent: set-up tables, the damage pipeline, interrupts, buffs through the display's slots,
// death, and a headless fight in which it idles, decides, punches in slow motion, feints, charges,
// grabs a stub player and is knocked out.
#include "zorv/boxing/Boxer_Opponent.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/Physics2D.h"
#include "zorv/boxing/BoxerRigs.h"
#include "zorv/boxing/BoxingScreenFixture.h"
#include "zorv/boxing/ZorvArmor.h"

namespace {

using St = Boxer_Opponent::BoxerState;
using K = BoxerUnitType;

// Chapter and node id of a fight node of that level.
std::shared_ptr<NodeData> NodeOfLevel(int level, K kind = K::Default, bool elite = false) {
  struct Place {
    int level, story, id;
  } places[] = {{1, 0, 0}, {5, 0, 6}, {10, 0, 13}, {15, 1, 6}, {20, 1, 13}, {25, 2, 6}, {30, 2, 14}};
  for (const Place& p : places)
    if (p.level == level) return BoxingScene::FightNode(p.story, p.id, kind, elite);
  ADD_FAILURE() << "no place for level " << level;
  return BoxingScene::FightNode(0, 0, kind, elite);
}

void Frames(BoxingScene& s, int n) { s.app.Step(n); }
bool Until(BoxingScene& s, const std::function<bool()>& f, int frames = 900) { return s.app.StepUntil(f, frames); }

TEST(OpponentSetUp, FiguresArmourRollAndGoldCapFromTheNode) {
  struct Case {
    const char* name;
    int level;
    bool elite;
    std::deque<int32_t> ints;     // gold, then the armour points
    std::deque<bool> successes;   // the 50 % chest chance of levels 10..19
    int helmet, chest, gold;
  } cases[] = {
      {"elite 5: chest only", 5, true, {160, 6}, {}, 0, 6, 260},
      {"elite 15 with chest", 15, true, {200, 9, 11}, {true}, 9, 11, 300},
      {"elite 15 without chest", 15, true, {200, 10}, {false}, 10, 0, 300},
      {"ordinary 15 draws the chance too", 15, false, {170}, {true}, 0, 0, 170},
      {"elite 25", 25, true, {150, 14, 8}, {}, 14, 8, 250},
      {"elite 30: none", 30, true, {249}, {}, 0, 0, 349},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedDice dice;
    dice.ints = c.ints;
    dice.successes = c.successes;
    auto node = NodeOfLevel(c.level, K::Default, c.elite);
    BoxingScene scene(node);
    EXPECT_EQ(scene.opponent->Level(), c.level);
    EXPECT_EQ(node->BoxerData->Helmet_Armor, c.helmet);
    EXPECT_EQ(node->BoxerData->Chest_Armor, c.chest);
    EXPECT_EQ(node->BoxerData->GoldBonusMax, c.gold);
    EXPECT_TRUE(dice.successes.empty());
    EXPECT_EQ(scene.opponent->HP_Max, ZorvBoxingManager::GetOpponent_HP(c.level, K::Default, c.elite));
    EXPECT_FLOAT_EQ(scene.opponent->dmg, static_cast<float>(ZorvBoxingManager::GetOpponent_DMG(c.level, K::Default, c.elite)));
    EXPECT_EQ(scene.opponent->ARM, ZorvBoxingManager::GetOpponent_ARM(c.level, K::Default, c.elite));
    // A piece is shown only with points.
    EXPECT_EQ(scene.opponent->_maskArmor->Object()->ActiveSelf(), c.helmet > 0);
    EXPECT_EQ(scene.opponent->_bodyArmor->Object()->ActiveSelf(), c.chest > 0);
  }
}

TEST(OpponentSetUp, RolledArmourStaysAndHealthFollowsTheRatio) {
  auto node = NodeOfLevel(25, K::Default, true);
  node->BoxerData->Helmet_Armor = 3;
  node->BoxerData->Chest_Armor = 0;
  node->BoxerData->HP_Ratio = 0.5f;
  node->BoxerData->GoldBonusMax = 180;
  BoxingScene scene(node);
  EXPECT_EQ(node->BoxerData->Helmet_Armor, 3);
  EXPECT_EQ(node->BoxerData->GoldBonusMax, 180);
  EXPECT_EQ(scene.opponent->HP, scene.opponent->HP_Max / 2);
  EXPECT_EQ(scene.opponent->trueHP, scene.opponent->HP);
}

TEST(OpponentSetUp, ANodeWithoutARecordGetsOne) {
  auto node = NodeOfLevel(5);
  node->BoxerData = nullptr;
  BoxingScene scene(node);
  ASSERT_NE(node->BoxerData, nullptr);
  EXPECT_EQ(node->BoxerData->Type, K::Default);
  EXPECT_EQ(scene.opponent->HP, scene.opponent->HP_Max);
  EXPECT_GE(node->BoxerData->Helmet_Armor, 0);
}

TEST(OpponentSetUp, SizeAndPlacementByKind) {
  struct Case {
    K kind;
    bool elite;
    float scale, down;
  } cases[] = {{K::Default, false, 8, 0}, {K::Default, true, 9.6f, 1}, {K::Zorv_0, false, 9.6f, 2},
               {K::Zorv_1, false, 10.4f, 3}, {K::Zorv_2, false, 10.4f, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumToString(c.kind));
    BoxingScene scene(NodeOfLevel(10, c.kind, c.elite));
    EXPECT_FLOAT_EQ(std::fabs(scene.opponent->Object()->LocalScale().x), c.scale);
    EXPECT_FLOAT_EQ(scene.opponent->Object()->LocalScale().y, c.scale);
    EXPECT_FLOAT_EQ(scene.opponent->Object()->Parent()->LocalPosition().y, -c.down);
    EXPECT_FLOAT_EQ(scene.opponent->Object()->LocalPosition().y, -6.67f);
    EXPECT_EQ(scene.opponent->Object()->SiblingIndex(), 0u);
    // Bosses speak higher (the first) and wear their own body.
    if (c.kind == K::Zorv_0) {
      EXPECT_FLOAT_EQ(scene.opponent->AudioSource->pitch, 1.08f);
    }
    EXPECT_EQ(scene.opponent->BoxerBody->alternateIndex, c.kind == K::Default ? -1 : static_cast<int>(c.kind));
  }
}

TEST(OpponentSetUp, SlowMotionSamples) {
  struct Case {
    int level;
    float time, bossTime, speed, bossSpeed;
  } cases[] = {{1, 0.05f, 0.04545f, 1.f, 1.1f},
               {10, 0.0270f, 0.0245f, 1.2303f, 1.3533f},
               {20, 0.02f, 0.02f, 1.2996f, 1.4295f},
               {40, 0.02f, 0.02f, 1.3689f, 1.5058f}};
  for (const Case& c : cases) {
    const auto plain = Boxer_Opponent::SlowMotionFor(c.level, false, false);
    const auto boss = Boxer_Opponent::SlowMotionFor(c.level, true, false);
    EXPECT_NEAR(plain.first, c.time, 1e-4) << c.level;
    EXPECT_NEAR(boss.first, c.bossTime, 1e-4) << c.level;
    EXPECT_NEAR(plain.second, c.speed, 1e-4) << c.level;
    EXPECT_NEAR(boss.second, c.bossSpeed, 1e-4) << c.level;
    // On phones the window is longer and slower.
    EXPECT_GE(Boxer_Opponent::SlowMotionFor(c.level, false, true).first, plain.first);
  }
  // The real window for a player of speed 0: about half a second at level 1.
  const auto [t, speed] = Boxer_Opponent::SlowMotionFor(1, false, false);
  EXPECT_NEAR(t / (speed * 0.1f), 0.5f, 1e-3);
}

class OpponentHits : public ::testing::Test {
 protected:
  void SetUp() override {
    ZorvGameManager::GameData = std::make_shared<ZorvGameData>();
    ZorvGameManager::GameData->CreateNewGame();
    scene = std::make_unique<BoxingScene>(NodeOfLevel(10));
    scene->Start();
    scene->screen->SetPaused(true);  // no decisions of its own
    o = scene->opponent;
    o->actionTimer = 0;
  }
  void TearDown() override {
    scene.reset();
    ZorvGameManager::GameData = nullptr;
  }
  std::unique_ptr<BoxingScene> scene;
  Boxer_Opponent* o = nullptr;
  ScriptedDice dice;
};

TEST_F(OpponentHits, DamagePipeline) {
  struct Case {
    const char* name;
    float roll;
    bool critical, head, weak;
    int armor;
    int n;
    std::string text;
  } cases[] = {
      {"head", 10, false, true, false, 0, 10, "-10"},
      {"body x 0.8", 10, false, false, false, 0, 8, "-8"},
      {"weak spot x 2.5", 10, false, true, true, 0, 25, "<color=red>-25!</color>"},
      {"critical x 1.5", 10, true, true, false, 0, 15, "<color=red>CRITICAL X2\n-15!</color>"},
      {"armour 10", 10, false, true, false, 10, 7, "-7"},
      {"armour 10 on the body", 10, false, false, false, 10, 5, "-5"},
      {"2.5 goes to 2", 2.5f, false, true, false, 0, 2, "-2"},
      {"3.5 goes to 4", 3.5f, false, true, false, 0, 4, "-4"},
      {"0.4 does nothing", 0.4f, false, true, false, 0, 0, "-0"},
      {"nothing at all still hurts 1", 0, false, true, false, 0, 1, "-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    o->HP = o->trueHP = o->HP_Max;
    o->ARM = c.armor;
    scene->screen->texts.clear();
    dice.floats = {c.roll, 0};
    dice.successes = {c.critical};
    EXPECT_EQ(o->OnGetPunched(0, 0, c.head, c.weak), c.n);
    EXPECT_EQ(o->HP, o->HP_Max - c.n);
    ASSERT_FALSE(scene->screen->texts.empty());
    EXPECT_EQ(scene->screen->texts.front().first, c.text);
  }
  // The number of a plain hit grows with it, and never vanishes (ln 1 = 0, ln 0 has no size).
  EXPECT_FLOAT_EQ(Boxer_Opponent::PlainHitScale(0), 0.3f);
  EXPECT_FLOAT_EQ(Boxer_Opponent::PlainHitScale(1), 0.3f);
  EXPECT_NEAR(Boxer_Opponent::PlainHitScale(100), std::log(100.f) * 0.3f, 1e-5);
}

TEST_F(OpponentHits, ZonesArmourPiecesAndMisses) {
  o->HP = o->trueHP = o->HP_Max;
  // The helmet soaks punches to the head until it breaks; the punch that breaks it does nothing.
  o->BoxerData()->Helmet_Armor = 2;
  o->RefreshArmor(*o->BoxerData());
  Frames(*scene, 1);
  const platform::Vector2 head = o->_headCol->Bounds().Center();
  o->Hit(head.x, head.y, true, false);
  EXPECT_EQ(o->HP, o->HP_Max);
  EXPECT_EQ(o->BoxerData()->Helmet_Armor, 1);
  EXPECT_TRUE(o->_maskArmor->ArmorBarParent->ActiveSelf());
  EXPECT_FLOAT_EQ(o->_maskArmor->FillAmount, 0.5f);
  o->Hit(head.x, head.y, true, false);
  EXPECT_EQ(o->HP, o->HP_Max);
  EXPECT_FALSE(o->_maskArmor->Object()->ActiveSelf());
  dice.floats = {10, 0};
  dice.successes = {false};
  o->Hit(head.x, head.y, true, false);
  EXPECT_LT(o->HP, o->HP_Max);
  EXPECT_EQ(scene->screen->Record.Record().back().Action, PlayerAction::Head_Punch);
  // The chest only hurts on a weak spot; otherwise it is a miss and ends the combo.
  scene->screen->ComboCount = 3;
  const platform::Vector2 chest = o->GetBodyCenter();
  const int before = o->HP;
  o->Hit(chest.x, chest.y, false, false);
  EXPECT_EQ(o->HP, before);
  EXPECT_EQ(scene->screen->ComboCount, 0);
  EXPECT_EQ(scene->screen->Record.Record().back().Action, PlayerAction::Miss);
  // Beside the opponent: a miss the player hears of.
  o->Hit(9, 9, true, false);
  EXPECT_EQ(scene->player.Count("miss"), 1);
  // The arms guard while blocking: the punch is logged as blocked.
  o->Block(Direction::Up, 3);
  Frames(*scene, 2);
  const platform::Vector2 glove = o->LeftArmCol->Bounds().Center();
  o->Hit(glove.x, glove.y, true, false);
  EXPECT_EQ(scene->screen->Record.Record().back().Action, PlayerAction::Blocked_By_Opponent);
}

TEST_F(OpponentHits, InterruptsStunsAndSleep) {
  // A short interrupt stuns without the stun's text; it ends when its slot runs out.
  o->Interrupt(0.5f);
  EXPECT_EQ(o->State(), St::Stunned);
  EXPECT_TRUE(o->IsStunned);
  EXPECT_TRUE(scene->screen->texts.empty());
  o->Hit(Direction::Down);  // refused while stunned
  EXPECT_EQ(o->State(), St::Stunned);
  ASSERT_TRUE(Until(*scene, [&] { return !o->IsStunned; }, 60)) << "the short stun never ended";
  EXPECT_EQ(o->State(), St::Idle);
  // One of a second or more shows it.
  o->Interrupt(1.2f);
  ASSERT_FALSE(scene->screen->texts.empty());
  EXPECT_NE(scene->screen->texts.back().first.find("00ffffff"), std::string::npos);
  ASSERT_TRUE(Until(*scene, [&] { return !o->IsStunned; }, 120)) << "the long stun never ended";
  // Sleep: a punch does its damage and wakes it.
  o->SetSleep();
  EXPECT_EQ(o->State(), St::Sleep);
  EXPECT_TRUE(o->IsSleep);
  Frames(*scene, 12);
  dice.floats = {10, 0};
  dice.successes = {false};
  const int before = o->HP;
  o->OnGetPunched(0, 0, true, false);
  EXPECT_LT(o->HP, before);
  EXPECT_FALSE(o->IsSleep);
  EXPECT_NE(o->State(), St::Sleep);
}

TEST_F(OpponentHits, BuffsTickThroughTheSlotsAndExpire) {
  // Burn: damage every interval, the record in the node, then gone.
  const auto burn = ZorvGameManager::GetScriptableEffect(MiniGameEffectType::Buff_Burn);
  ASSERT_NE(burn, nullptr);
  o->HP = o->trueHP = o->HP_Max;
  o->AddEffect(MiniGameEffectType::Buff_Burn);
  ASSERT_TRUE(o->BoxerData()->Buffs);
  EXPECT_TRUE(o->HasBuff(MiniGameEffectType::Buff_Burn));
  const int before = o->HP;
  scene->app.StepSeconds(burn->_length + 0.5f);
  EXPECT_FALSE(o->HasBuff(MiniGameEffectType::Buff_Burn));
  for (const auto& r : *o->BoxerData()->Buffs) EXPECT_NE(r._effect, MiniGameEffectType::Buff_Burn);
  // One tick per interval; the last one falls in the ending frame or just misses it (frame steps
  // of 1/60 s do not add up to whole seconds exactly).
  const int ticks = static_cast<int>(burn->_length / burn->_interval);
  const int perTick = ZorvBoxingManager::GetEffectIntervalDmg(MiniGameEffectType::Buff_Burn);
  ASSERT_GT(perTick, 0);
  EXPECT_EQ((before - o->HP) % perTick, 0);
  EXPECT_GE((before - o->HP) / perTick, ticks - 1);
  EXPECT_LE((before - o->HP) / perTick, ticks);
  // A renewed buff keeps one record with the new time.
  o->AddEffect(MiniGameEffectType::Buff_Weaken);
  o->BoxerData()->Buffs->front().timer = 0.5f;
  o->AddEffect(MiniGameEffectType::Buff_Weaken);
  int weakens = 0;
  for (const auto& r : *o->BoxerData()->Buffs) weakens += r._effect == MiniGameEffectType::Buff_Weaken;
  EXPECT_EQ(weakens, 1);
  // Weakened punches are half as strong (draw 20 -> 10).
  o->dmg = 20;
  dice.floats = {20};
  EXPECT_EQ(o->DMG(), 10);
  // Saved buffs come back at the next start.
  o->RemoveAllBuffs();
  EXPECT_FALSE(o->HasBuff(MiniGameEffectType::Buff_Weaken));
  o->BoxerData()->Buffs->push_back(ZorvEffectInformation{MiniGameEffectType::Buff_Weaken, ZorvDamageType::Normal, 3, 0});
  o->LoadBuffs();
  EXPECT_TRUE(o->HasBuff(MiniGameEffectType::Buff_Weaken));
}

TEST_F(OpponentHits, RestAndGuardTimesByLevel) {
  FightDice::Set(nullptr);  // real draws
  struct Case {
    int level;
    float restMin, restMax, guardMin, guardMax;
  } cases[] = {{1, 0.1f, 0.6f, 0.7f, 1.5f}, {12, 0.35f, 0.8f, 0.6f, 1.2f}, {26, 0.25f, 0.5f, 0.5f, 1.0f}};
  for (const Case& c : cases) {
    o->boxerLevel = c.level;
    for (int i = 0; i < 60; ++i) {
      o->Rest(0);
      EXPECT_GE(o->actionTimer, c.restMin);
      EXPECT_LE(o->actionTimer, c.restMax);
      o->Block();
      const float full = o->blockDirection == Direction::Up ? o->actionTimer : o->actionTimer * 2;
      EXPECT_GE(full, c.guardMin - 1e-5f) << c.level;
      EXPECT_LE(full, c.guardMax + 1e-5f) << c.level;
      EXPECT_EQ(o->State(), St::Blocking);
      const int v = o->Animator->GetInteger(Boxer_Opponent::BOXER_DIRECTION);
      if (c.level < 10) {
        EXPECT_TRUE(v == 0 || v == 3);
      }
    }
  }
  // A rest of a given length is kept; the guard chosen from punches follows the counters.
  o->Rest(2);
  EXPECT_FLOAT_EQ(o->actionTimer, 2);
  FightDice::Set(&dice);
  o->headPunchCount = 0;
  o->stomachPunchCount = 3;
  dice.ints = {1};
  dice.floats = {1.0f};
  o->boxerLevel = 5;
  o->Block();
  EXPECT_EQ(o->blockDirection, Direction::Down);
  EXPECT_FLOAT_EQ(o->actionTimer, 0.5f);
}

TEST_F(OpponentHits, FreezeSlowsTheClipsUntilItEnds) {
  const auto freeze = ZorvGameManager::GetScriptableEffect(MiniGameEffectType::Buff_Freeze);
  ASSERT_NE(freeze, nullptr);
  ASSERT_GT(freeze->_length, 0);
  o->AddEffect(MiniGameEffectType::Buff_Freeze);
  EXPECT_TRUE(o->isFrozen);
  EXPECT_FLOAT_EQ(o->Animator->speed, 0.75f);
  EXPECT_LT(o->BoxerHead->SpriteRenderer->GetColor().r, 1.f);
  scene->app.StepSeconds(freeze->_length + 0.3f);
  EXPECT_FALSE(o->isFrozen);
  EXPECT_NEAR(o->Animator->speed, 1.f, 1e-5);
  EXPECT_NEAR(o->BoxerHead->SpriteRenderer->GetColor().r, 1.f, 1e-5);
}

TEST_F(OpponentHits, BombsBreakArmourAndStunByLevel) {
  struct Case {
    int level;
    float stun;
  } cases[] = {{0, 2}, {1, 2}, {2, 4}, {3, 6}, {7, 6}};
  for (const Case& c : cases) {
    o->RemoveAllBuffs();
    o->HP = o->trueHP = o->HP_Max;
    o->BoxerData()->Chest_Armor = 4;
    o->Explode(30, c.level);
    EXPECT_EQ(o->HP, o->HP_Max - 30) << c.level;
    EXPECT_EQ(o->BoxerData()->Chest_Armor, 0);
    ASSERT_TRUE(o->BoxerData()->Buffs);
    ASSERT_FALSE(o->BoxerData()->Buffs->empty());
    EXPECT_FLOAT_EQ(o->BoxerData()->Buffs->front().timer, c.stun) << c.level;
  }
  // A bomb on a stunned opponent does its damage but does not extend the stun.
  const float left = o->BoxerData()->Buffs->front().timer;
  o->Explode(5, 3);
  EXPECT_FLOAT_EQ(o->BoxerData()->Buffs->front().timer, left);
}

TEST_F(OpponentHits, HealingIsCappedAndDeathPicksTheKnockout) {
  o->HP = o->trueHP = 50;
  o->UpdateHp(-o->HP_Max);
  EXPECT_EQ(o->HP, o->HP_Max);
  EXPECT_EQ(o->trueHP, o->HP_Max);
  EXPECT_EQ(Boxer_Opponent::KnockoutVariant(0.1f), 0);
  EXPECT_EQ(Boxer_Opponent::KnockoutVariant(0.2f), 1);
  EXPECT_EQ(Boxer_Opponent::KnockoutVariant(0.4f), 2);
  // 10 of the maximum left, hit for half the maximum more: overkill ratio 0.4.
  o->HP = o->trueHP = o->HP_Max / 10;
  o->AddEffect(MiniGameEffectType::Buff_Weaken);
  o->UpdateHp(o->HP_Max / 2);
  EXPECT_EQ(o->State(), St::Die);
  EXPECT_EQ(o->HP, 0);
  EXPECT_EQ(o->trueHP, -(o->HP_Max * 4 / 10));
  EXPECT_EQ(o->Animator->GetInteger(Boxer_Opponent::IDLE_INT), 2);
  EXPECT_FALSE(o->HasBuff(MiniGameEffectType::Buff_Weaken));
  EXPECT_TRUE(o->BoxerData()->Buffs->empty());
  Frames(*scene, 2);
  EXPECT_EQ(o->Animator->CurrentState().name, "Die_2");
  // Dead is final.
  o->Interrupt(2);
  o->Kill();
  EXPECT_EQ(o->State(), St::Die);
  EXPECT_FALSE(o->IsStunned);
  EXPECT_TRUE(scene->screen->IsWin);
}

TEST(OpponentFight, IdlesDecidesPunchesFeintsChargesGrabsAndIsKnockedOut) {
  BoxingScene scene(NodeOfLevel(10));
  Boxer_Opponent* o = scene.opponent;
  StubBoxingPlayer& player = scene.player;
  scene.Start();
  EXPECT_EQ(o->State(), St::Idle);
  EXPECT_EQ(scene.hud.title.rfind(ZorvBoxingManager::GetBoxerName(K::Default, 3), 0), 0u);
  EXPECT_NE(scene.hud.title.find("Lv: 10"), std::string::npos);
  EXPECT_EQ(scene.hud.barHp, o->HP_Max);
  // The first decision comes a second into the bout.
  Frames(scene, 50);
  EXPECT_EQ(o->BoxerAi->ActionCount(), -1);
  Frames(scene, 30);
  EXPECT_GE(o->BoxerAi->ActionCount(), 0);
  // It keeps deciding on its own.
  scene.app.StepSeconds(6);
  EXPECT_GE(o->BoxerAi->ActionCount(), 2);
  // From here on the tests drive it: the screen stops asking for decisions.
  scene.screen->SetPaused(true);
  ASSERT_TRUE(Until(scene, [&] { return o->IsIdling() && o->actionTimer <= 0 && !o->InSlowMotion(); }, 1200));
  player.calls.clear();

  // A straight punch: slow motion before it lands, the player warned, then the contact.
  o->Hit(Direction::Down);
  EXPECT_EQ(o->State(), St::Punch);
  ASSERT_TRUE(Until(scene, [&] { return o->InSlowMotion(); }, 120));
  EXPECT_LT(platform::Time::TimeScale(), 0.2f);
  EXPECT_EQ(player.incoming, Direction::Down);
  EXPECT_FLOAT_EQ(player.warnedSlowMotion, o->SlowMotionTime);
  ASSERT_TRUE(Until(scene, [&] { return player.Count("front") == 1; }, 240));
  EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1);
  ASSERT_TRUE(Until(scene, [&] { return o->IsIdling(); }, 120));
  EXPECT_TRUE(Until(scene, [&] { return o->Animator->CurrentState().name == "Idle"; }, 5));

  // Hooks and the head punch land on their sides.
  struct Side {
    Direction d;
    const char* lands;
  } sides[] = {{Direction::Right, "left"}, {Direction::Left, "right"}, {Direction::Up, "up"}};
  for (const Side& s : sides) {
    o->Hit(s.d);
    ASSERT_TRUE(Until(scene, [&] { return player.Count(s.lands) == 1; }, 240)) << s.lands;
    ASSERT_TRUE(Until(scene, [&] { return o->IsIdling(); }, 120));
  }

  // A feint: three punches are shown, two contacts only start the next, the third lands.
  player.calls.clear();
  o->fakeHitFlag = 2;
  o->Hit();
  ASSERT_TRUE(Until(scene, [&] { return o->IsIdling(); }, 600));
  int warnings = 0, landed = 0;
  for (const auto& c : player.calls) {
    warnings += c.rfind("warned", 0) == 0;
    landed += c == "front" || c == "up" || c == "left" || c == "right";
  }
  EXPECT_EQ(warnings, 3);
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(o->fakeHitFlag, 0);

  // A charge: dimmed, shaking, spots up, thrown after 2 s with double damage, lands as a hook.
  player.calls.clear();
  o->ChargePunch(Direction::Up);
  EXPECT_EQ(o->State(), St::ChargingPunch);
  EXPECT_EQ(o->BoxerDirection, Direction::Right);
  EXPECT_EQ(scene.spots.chargeSpots, 3);
  EXPECT_TRUE(scene.screen->Dimmed());
  EXPECT_TRUE(scene.screen->CameraShaking());
  scene.app.StepSeconds(1.9f);
  EXPECT_EQ(o->State(), St::ChargingPunch);
  ASSERT_TRUE(Until(scene, [&] { return o->State() == St::ChargePunch; }, 30));
  EXPECT_FALSE(scene.screen->CameraShaking());
  EXPECT_TRUE(scene.screen->Dimmed());
  o->dmg = 20;
  for (int i = 0; i < 20; ++i) {
    const int d = o->DMG();
    EXPECT_GE(d, 36);
    EXPECT_LE(d, 44);
  }
  ASSERT_TRUE(Until(scene, [&] { return player.Count("left") == 1; }, 240));
  ASSERT_TRUE(Until(scene, [&] { return o->IsIdling(); }, 120));
  EXPECT_FALSE(scene.screen->Dimmed());

  // A grab: no damage for 2 s, then every 0.35 s; its spot's time ends it after 5 s.
  player.calls.clear();
  const int hpBefore = player.hp;
  o->GrabPlayer();
  EXPECT_EQ(o->State(), St::Grabbing);
  EXPECT_EQ(player.Count("grabbed"), 1);
  EXPECT_EQ(scene.spots.grabSpots, 1);
  scene.app.StepSeconds(1.9f);
  EXPECT_EQ(player.hp, hpBefore);
  scene.app.StepSeconds(1.1f);
  EXPECT_LT(player.hp, hpBefore);
  const int squeezes = static_cast<int>(player.calls.size()) - 1;
  EXPECT_GE(squeezes, 2);
  EXPECT_LE(squeezes, 4);
  ASSERT_TRUE(Until(scene, [&] { return o->IsIdling(); }, 240));
  EXPECT_TRUE(Until(scene, [&] { return o->Animator->CurrentState().name == "Idle"; }, 5));

  // Knocked out by a blow far past its health: the third knockout, time back to normal.
  o->Hit(Direction::Down);
  ASSERT_TRUE(Until(scene, [&] { return o->InSlowMotion(); }, 120));
  o->UpdateHp(o->HP + o->HP_Max / 2);
  EXPECT_EQ(o->State(), St::Die);
  EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1);
  Frames(scene, 3);
  EXPECT_EQ(o->Animator->CurrentState().name, "Die_2");
  scene.app.StepSeconds(2);
  EXPECT_EQ(o->State(), St::Die);
  EXPECT_TRUE(scene.screen->IsWin);
}

TEST(OpponentFight, ScreenshotMidPunch) {
  for (K kind : {K::Default, K::Zorv_1}) {
    BoxingScene scene(NodeOfLevel(kind == K::Default ? 15 : 20, kind, kind == K::Default));
    scene.Start();
    scene.screen->SetPaused(true);
    scene.opponent->actionTimer = 0;
    scene.opponent->Hit(Direction::Right);
    ASSERT_TRUE(scene.app.StepUntil([&] { return scene.opponent->InSlowMotion(); }, 120));
    scene.app.Step(3);
    EXPECT_TRUE(scene.opponent->InSlowMotion());
    const std::string path = platform::testing::OutputDir() + "/boxing-mid-punch-" + EnumToString(kind) + ".png";
    EXPECT_TRUE(scene.app.Screenshot(path)) << path;
  }
}

}  // namespace

namespace {

TEST(OpponentFight, SlowMotionNeverOutlivesTheFight) {
  // Hidden mid-window: time runs normally again.
  {
    BoxingScene scene(NodeOfLevel(1));
    scene.Start();
    scene.screen->SetPaused(true);
    scene.opponent->Hit(Direction::Down);
    ASSERT_TRUE(scene.app.StepUntil([&] { return scene.opponent->InSlowMotion(); }, 120));
    EXPECT_LT(platform::Time::TimeScale(), 1);
    scene.screen->Object()->SetActive(false);
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1);
  }
  // Destroyed mid-window, or finished.
  {
    BoxingScene scene(NodeOfLevel(1));
    scene.Start();
    scene.screen->SetPaused(true);
    scene.opponent->Hit(Direction::Up);
    ASSERT_TRUE(scene.app.StepUntil([&] { return scene.opponent->InSlowMotion(); }, 120));
    scene.screen->FinishGame();
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1);
    platform::Time::SetTimeScale(0.1f);
    platform::SceneObject::Destroy(scene.opponent->Object());
    scene.app.Step(1);
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1);
  }
}

}  // namespace
