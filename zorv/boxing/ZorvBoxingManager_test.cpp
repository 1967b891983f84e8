// The fight's balance: opponent figures by node, level and kind (halves to even), armour, the punch
// roll, spell and effect scaling, recovery, names and the effect table.
#include "zorv/boxing/ZorvBoxingManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/base/Resources.h"
#include "platform/testing/HeadlessApp.h"
#include "zorv/boxing/BoxingScreenFixture.h"

namespace {

// Chapter 0 spreads levels 1 to 10 over node ids 0 to 13. The expected values are the nearest
// whole numbers to 1 + 9 * id / 13: id 5 gives 4.46 and so 4, id 8 gives 6.54 and so 7.
TEST(FightFormulas, OpponentLevelFromTheNode) {
  const int chapter0[] = {1, 2, 2, 3, 4, 4, 5, 6, 7, 7, 8, 9, 9, 10};
  NodeData n;
  n.StoryId = 0;
  for (int id = 0; id < 14; ++id) {
    n.NodeId = id;
    EXPECT_EQ(ZorvBoxingManager::GetOpponentLevel(&n), chapter0[id]) << "node id " << id;
  }
  n.StoryId = 1;
  n.NodeId = 13;
  EXPECT_EQ(ZorvBoxingManager::GetOpponentLevel(&n), 20);
  n.StoryId = 2;
  n.NodeId = 14;
  EXPECT_EQ(ZorvBoxingManager::GetOpponentLevel(&n), 30);
  // Story 2 and node 14 are still set, so the end-game level goes on top of their 30: 30 + 3 = 33.
  n.EndGameLevel = 3;
  EXPECT_EQ(ZorvBoxingManager::GetOpponentLevel(&n), 33);
  // Set back to -1 so that the 3 above cannot leak into the unknown story, which must give 0. A
  // null node gives 1 instead.
  n.EndGameLevel = -1;
  n.StoryId = 5;
  EXPECT_EQ(ZorvBoxingManager::GetOpponentLevel(&n), 0);
  EXPECT_EQ(ZorvBoxingManager::GetOpponentLevel(nullptr), 1);
}

TEST(FightFormulas, OpponentHealthDamageAndArmour) {
  using K = BoxerUnitType;
  struct Case {
    int level;
    K kind;
    bool elite;
    int hp, dmg, arm;
  } cases[] = {
      {1, K::Default, false, 280, 20, 1},     {1, K::Default, true, 336, 21, 1},
      {2, K::Zorv_0, false, 560, 21, 2},      // 1.25 x 2 = 2.5 goes to 2
      {5, K::Default, false, 440, 25, 5},     {5, K::Default, true, 528, 26, 6},  // 5.5 goes to 6
      {6, K::Default, false, 660, 30, 6},     {6, K::Zorv_0, false, 1156, 30, 8},  // 577.5 goes to 578
      {7, K::Default, false, 720, 31, 7},     {8, K::Default, false, 780, 32, 8},
      {9, K::Default, false, 840, 33, 9},     {10, K::Default, false, 1300, 38, 10},
      {10, K::Default, true, 1560, 40, 11},   {10, K::Zorv_0, false, 2276, 38, 12},
      {10, K::Zorv_1, false, 2600, 38, 15},   {10, K::Zorv_2, false, 3250, 38, 20},
      {20, K::Default, false, 2900, 51, 20},  {20, K::Default, true, 3480, 55, 22},
      {25, K::Zorv_2, false, 8624, 56, 50},   // 4312.5 goes to 4312
      {30, K::Zorv_2, false, 10000, 60, 60},  {30, K::Default, false, 4000, 60, 30},
      {40, K::Default, false, 5100, 67, 40},
  };
  for (const Case& c : cases) {
    // Names the row in a failure message, since all rows share the same three checks.
    SCOPED_TRACE(::testing::Message() << "level " << c.level << " " << EnumToString(c.kind) << (c.elite ? " elite" : ""));
    EXPECT_EQ(ZorvBoxingManager::GetOpponent_HP(c.level, c.kind, c.elite), c.hp);
    EXPECT_EQ(ZorvBoxingManager::GetOpponent_DMG(c.level, c.kind, c.elite), c.dmg);
    EXPECT_EQ(ZorvBoxingManager::GetOpponent_ARM(c.level, c.kind, c.elite), c.arm);
  }
  // Levels 1..10 rise without a step back.
  for (int l = 2; l <= 10; ++l) {
    EXPECT_GE(ZorvBoxingManager::GetOpponent_HP(l, K::Default, false), ZorvBoxingManager::GetOpponent_HP(l - 1, K::Default, false));
    EXPECT_GE(ZorvBoxingManager::GetOpponent_DMG(l, K::Default, false), ZorvBoxingManager::GetOpponent_DMG(l - 1, K::Default, false));
  }
}

// The factor is the share of damage that remains, not the share taken off: 10 armour leaves
// 0.6667, so a hit of 30 becomes 20. The expected factors fit 1 - 0.75 * a / (a + 12.5), which
// nears 0.25 but does not fall below it, however high the armour.
TEST(FightFormulas, ArmourReduction) {
  struct Case {
    int armor;
    float factor;
  } cases[] = {{0, 1.f}, {10, 0.6667f}, {50, 0.4f}, {100, 0.3333f}, {100000, 0.25f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(ZorvBoxingManager::GetArmorReduction(c.armor), c.factor, 1e-3) << c.armor;
    // The tolerance is wider here because the rounding of the four-digit factor is multiplied by
    // 30.
    EXPECT_NEAR(ZorvBoxingManager::ApplyArmor(30, c.armor), 30 * c.factor, 1e-2) << c.armor;
  }
  // Negative armour counts as none: no reduction either way.
  EXPECT_FLOAT_EQ(ZorvBoxingManager::ApplyArmor(20, -5), 20);
  EXPECT_FLOAT_EQ(ZorvBoxingManager::GetArmorReduction(-5), 1.f);
  // Without a player the damage passes unchanged and a punch breaks one armour point.
  ZorvGameManager::GameData = nullptr;
  EXPECT_FLOAT_EQ(ZorvBoxingManager::ApplyPlayerArmor(12.5f), 12.5f);
  EXPECT_EQ(ZorvBoxingManager::GetDMG_ToArmor(), 1);
}

TEST(FightFormulas, PunchRollAndCritical) {
  ScriptedDice dice;
  // The critical flag is class-wide, so a hit rolled by an earlier test could still show here;
  // that hit is closed before the first roll.
  ZorvBoxingManager::OnHitFinished();
  // D = 10: the draw lies in 10..15 and is returned as it is.
  dice.floats = {12.5f};
  dice.successes = {false};
  EXPECT_FLOAT_EQ(ZorvBoxingManager::RollPunch(10, 0), 12.5f);
  EXPECT_FALSE(ZorvBoxingManager::CriticalFlag());
  // A critical multiplies by 1.5 and raises the flag, which reads true once.
  dice.floats = {15.f};
  dice.successes = {true};
  // The top draw of 15 times 1.5 gives 22.5, the highest punch possible for damage 10.
  EXPECT_FLOAT_EQ(ZorvBoxingManager::RollPunch(10, 50), 22.5f);
  EXPECT_TRUE(ZorvBoxingManager::CriticalFlag());
  EXPECT_FALSE(ZorvBoxingManager::CriticalFlag());
  // The real draw stays inside its range.
  FightDice::Set(nullptr);
  for (int i = 0; i < 200; ++i) {
    const float x = ZorvBoxingManager::RollPunch(10, 0);
    ZorvBoxingManager::OnHitFinished();
    // A plain roll ends at 15, so a higher value can only be a critical, whose ceiling is 22.5.
    // The bound leaves room for one even though the chance passed is 0.
    if (x > 15.f) {
      EXPECT_LE(x, 22.5f);
    }
    EXPECT_GE(x, 10.f);
    // A critical on damage 1 would give 1.5 to 2.25, so the bound of 1.5 checks that a chance of
    // -1 does not produce one.
    EXPECT_EQ(ZorvBoxingManager::RollPunch(1, -1) <= 1.5f, true);
  }
  FightDice::Set(&dice);
  // Both ends truncate separately from the unrounded damage: 10.9 gives 10, and 10.9 * 1.5 = 16.35
  // gives 16. Truncating first would make the upper end 15.
  EXPECT_EQ(ZorvBoxingManager::GetPlayerDmg(10.9f), std::make_pair(10, 16));
  // No player: the punch is 1.
  ZorvGameManager::GameData = nullptr;
  EXPECT_FLOAT_EQ(ZorvBoxingManager::Player_Punch_DMG(), 1.f);
  // The charge force is a one-read hand-off too.
  ZorvBoxingManager::SetChargeForce(0.7f);
  EXPECT_FLOAT_EQ(ZorvBoxingManager::ChargeForce(), 0.7f);
  EXPECT_FLOAT_EQ(ZorvBoxingManager::ChargeForce(), 0.f);
}

// The expected values fit base * player damage times 0.75 for a spell, 0.3 for an effect's start
// and 0.15 for an interval, then raised by the spell percent: 2 * 20 * 0.75 = 30, and 45 with 50
// percent.
TEST(FightFormulas, SpellAndEffectDamageScaling) {
  EXPECT_EQ(ZorvBoxingManager::GetSpellDmg(2, 20, 0), 30);
  EXPECT_EQ(ZorvBoxingManager::GetSpellDmg(2, 20, 50), 45);
  EXPECT_EQ(ZorvBoxingManager::GetSpellDmg(0, 20, 0), 0);
  // A base of zero or below is not scaled by the player's damage; scaling would turn -3 into -45.
  EXPECT_EQ(ZorvBoxingManager::GetSpellDmg(-3, 20, 0), -3);
  EXPECT_EQ(ZorvBoxingManager::GetPlayerEffectDmg(5, 20, 0), 30);
  EXPECT_EQ(ZorvBoxingManager::GetPlayerEffectDmg(5, 20, 10), 33);
  EXPECT_EQ(ZorvBoxingManager::GetPlayerEffectIntervalDmg(4, 20, 0), 12);
  EXPECT_EQ(ZorvBoxingManager::GetPlayerEffectIntervalDmg(1, 3, 0), 0);  // 0.45 truncates
  // Unscaled as well, but still truncated towards zero: -2.5 gives -2, not -3.
  EXPECT_EQ(ZorvBoxingManager::GetPlayerEffectIntervalDmg(-2.5f, 20, 0), -2);
  ZorvEffectScriptable burn;
  burn._dmgInitial = 5;
  burn._dmgPerInterval = 4;
  ZorvGameManager::GameData = nullptr;  // damage 1, no spell bonus
  // With damage 1 the start is 5 * 0.3 = 1.5, cut to 1, and the interval is 4 * 0.15 = 0.6, cut to
  // 0.
  EXPECT_EQ(ZorvBoxingManager::GetInitialDMG(burn), 1);
  EXPECT_EQ(ZorvBoxingManager::GetPerIntervalDMG(burn), 0);
}

TEST(FightFormulas, RecoveryAndBlockTime) {
  EXPECT_FLOAT_EQ(ZorvBoxingManager::RecoverySpeed(20, false), 10.f);
  EXPECT_FLOAT_EQ(ZorvBoxingManager::RecoverySpeed(20, true), 20.f);
  EXPECT_FLOAT_EQ(ZorvBoxingManager::RecoverySpeed(30, false), 15.f);
  EXPECT_FLOAT_EQ(ZorvBoxingManager::ManaRecoverySpeed(20), 0.2f);
  EXPECT_FLOAT_EQ(ZorvBoxingManager::ManaRecoverySpeed(50), 0.5f);
  EXPECT_FLOAT_EQ(ZorvBoxingManager::PlayerBlockTime(20), 0.075f);
  EXPECT_NEAR(ZorvBoxingManager::PlayerBlockTime(100), 0.01f, 1e-6);
  // Block time shrinks as speed grows but stops at 0.01, which speed 100 has already reached.
  EXPECT_FLOAT_EQ(ZorvBoxingManager::PlayerBlockTime(200), 0.01f);
  ZorvGameManager::GameData = nullptr;
  EXPECT_FLOAT_EQ(ZorvBoxingManager::PlayerBlockTime(), 0.f);
  // Repeated calls check that the bonus stays within 20 to 24, both ends included.
  for (int i = 0; i < 50; ++i) {
    const int coin = ZorvBoxingManager::GetBonusCoin();
    EXPECT_GE(coin, 20);
    EXPECT_LE(coin, 24);
  }
}

TEST(FightFormulas, NamesOfBossesAndFighters) {
  ZorvBoxingManager::SetBoxerNames({"Ann", "Bo", "Cid"});
  // Bosses have fixed names, so the id 7 plays no part in these three.
  EXPECT_EQ(ZorvBoxingManager::GetBoxerName(BoxerUnitType::Zorv_0, 7), "Baron of Hate");
  EXPECT_EQ(ZorvBoxingManager::GetBoxerName(BoxerUnitType::Zorv_1, 7), "Duke of Hate");
  EXPECT_EQ(ZorvBoxingManager::GetBoxerName(BoxerUnitType::Zorv_2, 7), "King of Hate");
  // Ids wrap round the list: 7 modulo 3 is 1, the second name. A negative id wraps from the end,
  // so -1 gives the last name; a bare C++ remainder would be -1 and point outside the list.
  EXPECT_EQ(ZorvBoxingManager::GetBoxerName(BoxerUnitType::Default, 7), "Bo");
  EXPECT_EQ(ZorvBoxingManager::GetBoxerName(BoxerUnitType::Default, -1), "Cid");
  // An empty list gives a stand-in instead of dividing by zero.
  ZorvBoxingManager::SetBoxerNames({});
  EXPECT_EQ(ZorvBoxingManager::GetBoxerName(BoxerUnitType::Default, 9999), "Varrin");
}

TEST(FightFormulas, EffectTableLoadsOnceAndKeepsTheFirstRowOfAType) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's directory.
  const fs::path root = fs::path(platform::testing::OutputDir()) / ("effect-table-" + std::to_string(::getpid()));
  fs::create_directories(root / "Setup" / "Varrin_Names");
  // Two rows share Buff_Burn but differ in damage type and timer, so the checks can tell which one
  // was kept.
  std::ofstream(root / "Setup" / "ZorvEffectData.json")
      << R"({"Effects":[{"_effect":"Buff_Burn","_dmgType":"Magic","timer":6,"interval_timer":2},)"
      << R"({"_effect":"Buff_Burn","_dmgType":"Normal","timer":9,"interval_timer":0},)"
      << R"({"_effect":"Buff_Stun","_dmgType":"Normal","timer":2,"interval_timer":0}]})";
  std::ofstream(root / "Setup" / "Varrin_Names" / "male_names.txt") << "Alpha\nBeta\n";
  // The resource root is shared by the whole process, so the old one is saved for restoring below.
  const std::string old = platform::Resources::Root();
  platform::Resources::SetRoot(root.string());
  // The table loads only once; without this, one loaded earlier would stay and the files written
  // above would be ignored.
  ZorvBoxingManager::Reset();
  ZorvBoxingManager::LoadData();
  const auto* table = ZorvBoxingManager::EffectDictionary();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Count(), 2u);
  const ZorvEffectInformation* burn = table->Find(MiniGameEffectType::Buff_Burn);
  ASSERT_NE(burn, nullptr);
  EXPECT_EQ(burn->_dmgType, ZorvDamageType::Magic);
  EXPECT_FLOAT_EQ(burn->timer, 6);
  EXPECT_FLOAT_EQ(burn->interval_timer, 0);  // a copy starts a fresh interval
  EXPECT_EQ(ZorvBoxingManager::BoxerNames().size(), 2u);
  // A second load keeps the table and reads the names again.
  std::ofstream(root / "Setup" / "ZorvEffectData.json") << R"({"Effects":[]})";
  std::ofstream(root / "Setup" / "Varrin_Names" / "male_names.txt") << "Gamma\n";
  ZorvBoxingManager::LoadData();
  EXPECT_EQ(ZorvBoxingManager::EffectDictionary()->Count(), 2u);
  ASSERT_EQ(ZorvBoxingManager::BoxerNames().size(), 1u);
  EXPECT_EQ(ZorvBoxingManager::BoxerNames()[0], "Gamma");
  platform::Resources::SetRoot(old);
  // Drops the temporary table, so that the next load really reads from the restored root.
  ZorvBoxingManager::Reset();
  fs::remove_all(root);
  // The authored table covers every effect asset.
  ZorvBoxingManager::LoadData();
  // A lower bound, so further effects can be added to the data without breaking the test.
  EXPECT_GE(ZorvBoxingManager::EffectDictionary()->Count(), 19u);
  EXPECT_FALSE(ZorvBoxingManager::BoxerNames().empty());
}

}  // namespace
