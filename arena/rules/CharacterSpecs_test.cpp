/*
 * Checks the progression rules against worked numbers, mostly as tables of cases run through one
 * loop, with the failing case named in the message. Caps, slots, experience, armour and the growth
 * table need no setup. The gold test drives the shared random source, saving and restoring its
 * state to count draws. The name tests install title data through a fixture and then change its
 * language or lists to reach the fallbacks.
 */
#include "arena/rules/CharacterSpecs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "arena/rules/TitleDataFixture.h"
#include "platform/base/Random.h"

namespace {

// Covers values above, at and below a cap, a negative one, and HP_Max, which has no cap.
TEST(CharacterSpecsCaps, BoundFromAboveOnly) {
  struct Case {
    StatName stat;
    float value;
    float expected;
  };
  for (Case c : {Case{StatName::Splash, 150, 100}, Case{StatName::Bounce_Missile_Chance, 30, 25},
                 Case{StatName::HP_Max, 10000, 10000}, Case{StatName::Evasion_Chance, -5, -5},
                 Case{StatName::Evasion_Chance, 61, 60}, Case{StatName::Dmg_Reduction, 50, 50},
                 Case{StatName::Magic_Dmg_Reduction, 80, 55}, Case{StatName::SP_Max, 120, 100},
                 Case{StatName::Stun_Chance, 31, 30}, Case{StatName::Bonus_Critical_Dmg, 500, 200},
                 Case{StatName::Block_Spell_Chance, 51, 50}}) {
    EXPECT_EQ(CharacterSpecs::GetStatCap(c.stat, c.value), c.expected) << EnumName(c.stat);
  }
  EXPECT_EQ(CharacterSpecs::GetEffectCap(EffectName::Destabilize, 90), 60);
  EXPECT_EQ(CharacterSpecs::GetEffectCap(EffectName::Stun, 90), 30);
  EXPECT_EQ(CharacterSpecs::GetEffectCap(EffectName::Bleed, 90), 90);
}

TEST(CharacterSpecsSpellSlots, IntellectAndLevelAddersOnly) {
  // Fills just the two entries the function reads; the third argument sets the multiplier to show
  // that it changes nothing.
  auto slots = [](float intellect, float level, float intellectMultiplier = 0) {
    Stats s;
    s.StatValues.emplace();
    s.StatValues->Add("2", StatFloat{intellect, intellectMultiplier});
    s.StatValues->Add("3", StatFloat{level, 0});
    return CharacterSpecs::GetSpellSlotCount(&s);
  };
  EXPECT_EQ(CharacterSpecs::GetSpellSlotCount(nullptr), 1);
  EXPECT_EQ(slots(0, 1), 1);
  EXPECT_EQ(slots(10, 1), 2);
  // 2.5 + 1 + 5 = 8.5, truncated to 8.
  EXPECT_EQ(slots(25, 50), 8);
  EXPECT_EQ(slots(10, 1, 500), 2);      // multipliers are not read
  EXPECT_EQ(slots(-100, 1), 1);         // at least one
  EXPECT_EQ(slots(5000, 60), 100);      // at most CAP_SPELL_COUNT
  // No values are added here, so both inputs stay at 0 and the base of one slot remains.
  Stats empty;
  EXPECT_EQ(CharacterSpecs::GetSpellSlotCount(&empty), 1);
}

TEST(CharacterSpecsExperience, RequiredPerLevel) {
  struct Case {
    float level;
    int32_t required;
  };
  // Level 0 gives 0 because of the early return, not the formula. Level 2 is (1 + 2/24) * 4 * 60 =
  // 260.
  for (Case c : {Case{0, 0}, Case{1, 0}, Case{2, 260}, Case{3, 675}, Case{4, 1260}, Case{10, 9180},
                 Case{59, 734135}, Case{60, 768180}}) {
    EXPECT_EQ(static_cast<int32_t>(CharacterSpecs::GetRequired_EXP(c.level)), c.required) << c.level;
  }
}

TEST(CharacterSpecsExperience, LevelUpCarriesTheRemainder) {
  struct Case {
    float level, current, added;
    int32_t newLevel, remainder;
  };
  // The pairs 260 and 261, and 768180 and 768181, sit on either side of a level-up, which needs
  // more than the price. The 0.5 + 0.6 case shows that fractions are summed before truncation. The
  // last case expects the lowest 32-bit integer, where the saturating cast holds -1e30.
  for (Case c : {Case{1, 0, 260, 1, 260}, Case{1, 0, 261, 2, 1}, Case{1, 0, 1000, 3, 65}, Case{1, 200, 61, 2, 1},
                 Case{60, 0, 5000000, 60, 768180}, Case{60, 0, 0, 60, 768180}, Case{59, 0, 768181, 60, 734135},
                 Case{59, 0, 768180, 59, 768180}, Case{58, 0, 50000000, 60, 734135},
                 Case{1, 0.5f, 0.6f, 1, 1}, Case{2, 674.9f, 0.5f, 2, 675}, Case{0, 0, 261, 2, 1},
                 Case{-1e30f, 0, 5, -2147483647 - 1, 5}}) {
    // Starting at -1, which no case expects, makes an output that was never written show up as a
    // failure.
    int32_t level = -1, remainder = -1;
    CharacterSpecs::Adjust_Level_Exp(c.level, c.current, c.added, level, remainder);
    EXPECT_EQ(level, c.newLevel) << c.level << " + " << c.added;
    EXPECT_EQ(remainder, c.remainder) << c.level << " + " << c.added;
  }
}

TEST(CharacterSpecsExperience, UnitExperienceByLevelAndKind) {
  struct Case {
    float level;
    UnitNameType kind;
    float expected;
  };
  // A Rat at level 5 gives 0.75 * 300 = 225 and a level 1 boss 3.75 * 100 = 375. Public is
  // expected to earn at the boss ratio as well.
  for (Case c : {Case{5, UnitNameType::Rat, 225}, Case{1, UnitNameType::Boss_Orcus, 375},
                 Case{10, UnitNameType::Boss_Collector_0, 0}, Case{10, UnitNameType::Dark_Champion, 0},
                 Case{1, UnitNameType::Player, 100}, Case{2, UnitNameType::VarrinAI, 120},
                 Case{3, UnitNameType::Dummy, 160}, Case{4, UnitNameType::Player, 220},
                 Case{6, UnitNameType::Player, 405}, Case{55, UnitNameType::Player, 5550},
                 Case{0, UnitNameType::Boss_Lich, 0}, Case{1, UnitNameType::Public, 375}}) {
    // Compares with a tolerance of a few float steps, since the ratios and bases are multiplied as
    // floats.
    EXPECT_FLOAT_EQ(CharacterSpecs::GetUnit_EXP(c.level, c.kind), c.expected)
        << c.level << " " << EnumName(c.kind);
  }
}

TEST(CharacterSpecsGold, DrawsOnceWithinTheQuarterRange) {
  struct Case {
    float level;
    UnitNameType kind;
    float low, high;
  };
  // The bounds are 0.75 and 1.25 times the base, times the kind's factor: at level 5 the base is
  // 50, so 37.5 to 62.5. The two zero ranges check that a draw is still made when nothing is
  // earned.
  for (Case c : {Case{5, UnitNameType::Rat, 0.65f * 37.5f, 0.65f * 62.5f},
                 Case{1, UnitNameType::Boss_Orcus, 3 * 7.5f, 3 * 12.5f},
                 Case{10, UnitNameType::VarrinAI, 0.95f * 0.75f * 66, 0.95f * 1.25f * 66},
                 Case{4, UnitNameType::Player, 30, 50}, Case{7, UnitNameType::Boss_Collector_0, 0, 0},
                 Case{0, UnitNameType::Player, 0, 0}}) {
    // A fixed seed makes the spread checks below repeatable.
    platform::Random::Seed(1234);
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 400; ++i) {
      // The saved state lets the same draw be replayed: once as a bare Next, to learn where a
      // single draw leaves the source, and once through the function.
      platform::Random::State before = platform::Random::GetState();
      float gold = CharacterSpecs::GetUnit_GOLD(c.level, c.kind);
      lowest = std::min(lowest, gold);
      highest = std::max(highest, gold);
      // Exactly one draw per call, whatever the kind.
      platform::Random::SetState(before);
      platform::Random::Next();
      platform::Random::State after = platform::Random::GetState();
      platform::Random::SetState(before);
      EXPECT_EQ(CharacterSpecs::GetUnit_GOLD(c.level, c.kind), gold);
      platform::Random::State now = platform::Random::GetState();
      // Both states must match byte for byte. ASSERT ends the test at the first mismatch instead
      // of reporting up to 400 of them.
      ASSERT_EQ(std::memcmp(&after, &now, sizeof after), 0);
    }
    // The small slack absorbs float rounding at the edges of the range.
    EXPECT_GE(lowest, c.low - 1e-4f) << EnumName(c.kind);
    EXPECT_LE(highest, c.high + 1e-4f) << EnumName(c.kind);
    // The draws spread over the range.
    EXPECT_LT(lowest, c.low + (c.high - c.low) * 0.1f + 1e-4f);
    // With 400 draws, missing the outer tenth of the range is practically impossible for an even
    // spread. The slack also lets the strict comparison hold when low and high are both 0.
    EXPECT_GT(highest, c.high - (c.high - c.low) * 0.1f - 1e-4f);
  }
  // The same seed gives the same gold.
  platform::Random::Seed(77);
  float first = CharacterSpecs::GetUnit_GOLD(12, UnitNameType::Goblin_Archer);
  platform::Random::Seed(77);
  EXPECT_EQ(CharacterSpecs::GetUnit_GOLD(12, UnitNameType::Goblin_Archer), first);
}

TEST(CharacterSpecsArmor, ReductionCurves) {
  struct Case {
    float armor;
    float normal;
    float magic;
  };
  // At 100 the two curves part: 3 / (3 + 1.75) against 3 / (3.5 + 2.5). Below zero they share one
  // formula, so both columns are equal.
  for (Case c : {Case{0, 1, 1}, Case{-100, 1.75f, 1.75f}, Case{100, 1 - 3.0f / 4.75f, 1 - 3.0f / 6.0f},
                 Case{50, 1 - 1.5f / 3.25f, 1 - 1.5f / 4.25f}, Case{-10, 1 + 0.3f / 1.3f, 1 + 0.3f / 1.3f}}) {
    EXPECT_FLOAT_EQ(CharacterSpecs::ArmorReduction(c.armor), c.normal) << c.armor;
    EXPECT_FLOAT_EQ(CharacterSpecs::MagicArmorReduction(c.armor), c.magic) << c.armor;
  }
  // Positive armour falls towards 0, negative armour grows towards 2.
  EXPECT_LT(CharacterSpecs::ArmorReduction(100000), 0.01f);
  // Here x is 3000, so the factor is 1 + 3000/3001: close to 2 but still under it.
  EXPECT_GT(CharacterSpecs::ArmorReduction(-100000), 1.99f);
  EXPECT_LT(CharacterSpecs::ArmorReduction(-100000), 2.0f);
}

TEST(CharacterSpecsGrowth, DefaultTableRowsInOrder) {
  StatsData table = CharacterSpecs::GetStatsData();
  std::vector<std::string> keys = table.StatData.Keys();
  // The keys are stat numbers in the order of the rows in GetStatsData, so moving a row there
  // breaks this check as surely as removing one.
  EXPECT_EQ(keys, (std::vector<std::string>{"41", "44", "47", "42", "45", "48", "10", "11", "12", "13", "75", "63", "61"}));
  const StatData* damage = table.StatData.Find("10");
  // Ends the test on a missing row, before the pointer is used below.
  ASSERT_TRUE(damage);
  EXPECT_EQ(damage->StatName, "ClassSpecificAttribute");
  EXPECT_EQ(damage->GoverningStat, 102);
  EXPECT_EQ(damage->PerAttribute, 1.0f);
  EXPECT_EQ(table.StatData.Find("41")->StatName, "Strength");
  EXPECT_EQ(table.StatData.Find("13")->PerAttribute, 0.4f);
  EXPECT_EQ(table.StatData.Find("48")->StatName, "Agility");
}

class VarrinNameTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new object for each test, so every test starts from a freshly constructed
  // fixture that is installed before its body runs.
  void SetUp() override { fixture.Install(); }
  TitleDataFixture fixture;
};

TEST_F(VarrinNameTest, SixDigitCodesPickNameAndTitle) {
  // Fixture lists: 5 English male names, 3 female, 7 titles.
  EXPECT_EQ(CharacterSpecs::GetVarrinName("012034", 0), "Corvin the Bold");    // 12 % 5, 34 % 7
  // 001 takes index 1 of the three female names and 000 the first title.
  EXPECT_EQ(CharacterSpecs::GetVarrinName("001000", 1), "Mira the Swift");     // female list
  EXPECT_EQ(CharacterSpecs::GetVarrinName("999998", 0), "Edric of the Vale");  // 999 % 5, 998 % 7
  // Names and titles look up the language separately, so one result can mix two languages.
  fixture.language = "POR";  // Portuguese male names exist; the titles fall back to English
  EXPECT_EQ(CharacterSpecs::GetVarrinName("012034", 0), "Tiago the Bold");
}

TEST_F(VarrinNameTest, AnythingElseIsALiteralName) {
  // Several of these are six characters long, such as "-12345" and " 12345", so the digit check
  // has to reject them, not the length. std::stoi alone would accept a sign or a leading space.
  for (const char* name : {"Gregor", "123", "12345", "1234567", "-12345", "+12345", " 12345", "12a456", ""})
    EXPECT_EQ(CharacterSpecs::GetVarrinName(name, 0), name);
}

TEST_F(VarrinNameTest, EmptyListsGiveEmptyParts) {
  // With the titles gone, neither the language nor English is found, and the title part is empty
  // while the separating space stays.
  fixture.varrinNames.Title.Clear();
  EXPECT_EQ(CharacterSpecs::GetVarrinName("012034", 0), "Corvin ");
  // Without any title data both parts are empty, yet the code itself is not returned as a name.
  TitleData::Set(nullptr);
  EXPECT_EQ(CharacterSpecs::GetVarrinName("012034", 0), " ");
}

}  // namespace
