/*
 * Checks the stat arithmetic against numbers worked out by hand. Small helpers build stat sets and
 * growth tables from literals and read single entries back, so each test states its input and
 * expected result side by side. The groups follow the calculation: combining sets, converting to
 * and from single entries, then totals with growth, multiplier, cap and class. One test installs
 * the title data fixture, to cover the table used when the caller passes none.
 */
#include "arena/rules/StatBuilder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "arena/rules/CharacterSpecs.h"
#include "arena/rules/TitleDataFixture.h"

namespace {

// Each tuple is key, A, M. The order of the tuples becomes the order of the map's keys, which the
// order checks depend on.
Stats Set(std::initializer_list<std::tuple<int32_t, float, float>> entries) {
  Stats s;
  s.StatValues.emplace();
  for (auto [key, a, m] : entries) s.StatValues->Add(std::to_string(key), StatFloat{a, m});
  return s;
}

// An absent map or key reads as -999 in both halves, so a missing entry cannot pass for one that
// is zero.
StatFloat At(const Stats& s, int32_t key) {
  const StatFloat* e = s.StatValues ? s.StatValues->Find(std::to_string(key)) : nullptr;
  return e ? *e : StatFloat{-999, -999};
}

// Each tuple is the stat that grows, the number of its governing stat, and the growth per point of
// that stat.
StatsData Growth(std::initializer_list<std::tuple<int32_t, uint8_t, float>> rows) {
  StatsData table;
  for (auto [key, governing, per] : rows) {
    StatData row;
    row.GoverningStat = governing;
    row.PerAttribute = per;
    table.StatData.Add(std::to_string(key), row);
  }
  return table;
}

TEST(StatBuilderCombine, SumsPerKeyInFirstAppearanceOrderAndSkipsMissingSets) {
  Stats a = Set({{41, 10, 5}, {0, 2, 0}});
  Stats b = Set({{10, 3, 0}, {41, 1, 1}});
  Stats noMap;
  // Stat 41 is in both sets: 10 + 1 and 5 + 1 give {11, 6}. It keeps its place from the first set,
  // and 10, new in the second, goes last. The null set and the one without a map add nothing.
  Stats combined = StatBuilder::Combine(std::vector<const Stats*>{&a, nullptr, &noMap, &b});
  ASSERT_TRUE(combined.StatValues);
  std::vector<std::string> keys = combined.StatValues->Keys();
  EXPECT_EQ(keys, (std::vector<std::string>{"41", "0", "10"}));
  EXPECT_EQ(At(combined, 41), (StatFloat{11, 6}));
  EXPECT_EQ(At(combined, 10), (StatFloat{3, 0}));

  // The same set listed twice counts twice; Combine does not look for repeats.
  Stats doubled = StatBuilder::Combine(std::vector<const Stats*>{&a, &a});
  EXPECT_EQ(At(doubled, 41), (StatFloat{20, 10}));

  Stats empty = StatBuilder::Combine(std::vector<const Stats*>{&noMap, &noMap});
  // Even with nothing to sum, the result has a map.
  ASSERT_TRUE(empty.StatValues);
  EXPECT_TRUE(empty.StatValues->empty());
}

// Keys that are not plain stat numbers ("041", "300", text) are summed by their exact text, apart
// from the number they resemble; a first entry is taken as it is (a negative zero stays one).
TEST(StatBuilderCombine, KeysThatAreNoStatNumberAreSummedByTheirText) {
  Stats a;
  a.StatValues.emplace();
  a.StatValues->Add("041", StatFloat{1, 0});
  a.StatValues->Add("41", StatFloat{2, 0});
  a.StatValues->Add("haste", StatFloat{3, 1});
  // Three digits long but above 255, so it is summed by text; "255" below is the highest key that
  // goes by number.
  a.StatValues->Add("300", StatFloat{4, 0});
  a.StatValues->Add("7", StatFloat{-0.0f, 0});
  Stats b;
  b.StatValues.emplace();
  b.StatValues->Add("300", StatFloat{10, 0});
  b.StatValues->Add("haste", StatFloat{20, 2});
  b.StatValues->Add("255", StatFloat{5, 5});
  b.StatValues->Add("041", StatFloat{30, 0});
  const Stats combined = StatBuilder::Combine(std::vector<const Stats*>{&a, &b});
  ASSERT_TRUE(combined.StatValues);
  EXPECT_EQ(combined.StatValues->Keys(), (std::vector<std::string>{"041", "41", "haste", "300", "7", "255"}));
  EXPECT_EQ(*combined.StatValues->Find("041"), (StatFloat{31, 0}));
  EXPECT_EQ(*combined.StatValues->Find("41"), (StatFloat{2, 0}));
  EXPECT_EQ(*combined.StatValues->Find("haste"), (StatFloat{23, 3}));
  EXPECT_EQ(*combined.StatValues->Find("300"), (StatFloat{14, 0}));
  EXPECT_EQ(*combined.StatValues->Find("255"), (StatFloat{5, 5}));
  // The sign bit is tested because -0.0f == 0.0f, so an ordinary comparison would not notice a
  // lost sign.
  EXPECT_TRUE(std::signbit(combined.StatValues->Find("7")->A));
}

TEST(StatBuilderCombine, ResultsNeverShareEntriesWithInputs) {
  Stats a = Set({{41, 10, 5}});
  Stats combined = StatBuilder::Combine(std::vector<const Stats*>{&a});
  Stats copy = StatBuilder::CopyStats(&a);
  // Writing to the results and then reading the input shows that neither the combined set nor the
  // copy refers back to it.
  combined.StatValues->Find("41")->A = 99;
  copy.StatValues->Find("41")->M = 99;
  EXPECT_EQ(At(a, 41), (StatFloat{10, 5}));

  // A set with an absent map must be accepted by the readers as well: the value is 0 and the list
  // is empty.
  Stats none = StatBuilder::CopyStats(nullptr);
  EXPECT_FALSE(none.StatValues);
  EXPECT_EQ(StatBuilder::GetMainStatValue(StatName::HP_Max, &none), 0.0f);
  EXPECT_TRUE(StatBuilder::Decompress(none).empty());
}

TEST(StatBuilderCompress, RoundTripsAdderAndMultiplier) {
  // Type 0 fills A and type 1 fills M. Type 7 is neither, so stat 12 gets zeros and vanishes again
  // in Decompress: three entries go in and two come out.
  Stats s = StatBuilder::Compress({{41, 0, 5}, {41, 1, 10}, {12, 7, 3}});
  EXPECT_EQ(At(s, 41), (StatFloat{5, 10}));
  EXPECT_EQ(At(s, 12), (StatFloat{0, 0}));  // an unknown stat_type still makes the key

  std::vector<Stat> singles = StatBuilder::Decompress(s);
  EXPECT_EQ(singles, (std::vector<Stat>{{41, 0, 5}, {41, 1, 10}}));
}

// "300" is above the range, "-1" parses but is negative, and "abc" does not parse. Skipping them
// must leave the valid stat 2 in the output.
TEST(StatBuilderCompress, DecompressSkipsKeysThatAreNotByteStatNumbers) {
  Stats s = Set({{2, 4, 0}});
  s.StatValues->Add("300", StatFloat{1, 1});
  s.StatValues->Add("-1", StatFloat{1, 1});
  s.StatValues->Add("abc", StatFloat{1, 1});
  EXPECT_EQ(StatBuilder::Decompress(s), (std::vector<Stat>{{2, 0, 4}}));
}

TEST(StatBuilderTotals, MultiplierScalesGrowthAndAdder) {
  // Growth row {HP_Max governed by Strength, 7 per point}.
  StatsData table = Growth({{41, 0, 7}});
  Stats s = Set({{0, 10, 50}, {41, 20, 10}});
  // Strength is 1.5 * 10 = 15, so HP_Max grows by 15 * 7 = 105. Its total is 1.1 * (20 + 105) =
  // 137.5, which shows that the multiplier covers the growth as well as the adder.
  Stats totals = StatBuilder::CalculateStatsTotal(s, ClassType::Warrior, &table);
  EXPECT_FLOAT_EQ(At(totals, 0).A, 15.0f);
  EXPECT_FLOAT_EQ(At(totals, 41).A, 137.5f);
  EXPECT_EQ(At(totals, 41).M, 0.0f);
}

TEST(StatBuilderTotals, EmptySetGivesEveryStatMemberAtZero) {
  StatsData table = CharacterSpecs::GetStatsData();
  Stats totals = StatBuilder::CalculateStatsTotal(Stats{}, ClassType::Mage, &table);
  ASSERT_TRUE(totals.StatValues);
  // Every named member is present even for an empty set, and main stats of 0 make all growth 0
  // whatever the table holds. The gaps listed below are numbers without a member, with 103 just
  // past the last one.
  EXPECT_EQ(totals.StatValues->size(), 43u);
  for (const auto& [key, value] : *totals.StatValues) EXPECT_EQ(value, (StatFloat{0, 0})) << key;
  for (int32_t gap : {4, 9, 18, 39, 49, 59, 79, 99, 103}) EXPECT_FALSE(totals.StatValues->ContainsKey(std::to_string(gap)));
  std::vector<std::string> keys = totals.StatValues->Keys();
  EXPECT_EQ(keys.front(), "0");
  EXPECT_EQ(keys.back(), "102");
}

TEST(StatBuilderTotals, CapsComeLastAndBoundOnlyFromAbove) {
  Stats s = Set({{77, 150, 0}, {68, 30, 0}, {41, 10000, 0}, {63, -20, 0}, {10, 50, -100}});
  // An empty table rules out growth; passing null instead would fall back to the title data. What
  // remains is multiplier and cap: 150 is cut to 100 and 30 to 25, while -20 is left alone.
  StatsData none;
  Stats totals = StatBuilder::CalculateStatsTotal(s, ClassType::Warrior, &none);
  EXPECT_EQ(At(totals, 77).A, 100.0f);  // Splash
  EXPECT_EQ(At(totals, 68).A, 25.0f);   // Bounce_Missile_Chance
  EXPECT_EQ(At(totals, 41).A, 10000.0f);
  EXPECT_EQ(At(totals, 63).A, -20.0f);  // Evasion_Chance stays negative
  EXPECT_EQ(At(totals, 10).A, 0.0f);    // a multiplier of -100
}

TEST(StatBuilderTotals, ClassSpecificGrowthFollowsTheClassCategory) {
  StatsData table = Growth({{10, 102, 2}});
  // The main stats 1, 10 and 100 make the chosen one visible in the result: at 2 per point, damage
  // 2 means strength, 20 agility and 200 intellect. Unassigned and EnumLength end up with
  // strength.
  Stats s = Set({{0, 1, 0}, {1, 10, 0}, {2, 100, 0}});
  struct Case {
    ClassType cls;
    float damage;
  };
  for (Case c : {Case{ClassType::Unassigned, 2}, Case{ClassType::EnumLength, 2}, Case{ClassType::Knight, 2},
                 Case{ClassType::Ninja, 20}, Case{ClassType::Summmoner, 200}}) {
    Stats totals = StatBuilder::CalculateStatsTotal(s, c.cls, &table);
    EXPECT_FLOAT_EQ(At(totals, 10).A, c.damage) << EnumName(c.cls);
  }
  // A governing stat outside 0, 1, 2 and 102 grows nothing.
  StatsData odd = Growth({{10, 3, 2}});
  EXPECT_EQ(StatBuilder::GetPerLevelAdder(10, &odd, 1, 10, 100, ClassType::Warrior), 0.0f);
}

// The table is added after the fixture is installed, and the third call still sees it, so the
// lookup has to happen on each call. Strength 10 at 7 per point then gives 70.
TEST(StatBuilderTotals, WithoutATableTheTitleDataTableIsUsed) {
  Stats s = Set({{0, 10, 0}});
  EXPECT_EQ(At(StatBuilder::CalculateStatsTotal(s, ClassType::Warrior), 41).A, 0.0f);  // no title data
  TitleDataFixture fixture;
  fixture.Install();
  EXPECT_EQ(At(StatBuilder::CalculateStatsTotal(s, ClassType::Warrior), 41).A, 0.0f);  // title data without a table
  fixture.hasStatData = true;
  fixture.statData = Growth({{41, 0, 7}});
  EXPECT_EQ(At(StatBuilder::CalculateStatsTotal(s, ClassType::Warrior), 41).A, 70.0f);
}

TEST(StatBuilderTotals, CombineTotalsCarriesBothTotals) {
  Stats initial = Set({{41, 100, 7}, {10, 5, 0}});
  Stats updated = Set({{41, 120, 3}, {12, 4, 0}});
  Stats both = StatBuilder::CombineTotals(initial, updated);
  // The inputs' multipliers 7 and 3 appear nowhere; the second half is the updated adder. Stats 10
  // and 12, each in one input, have 0 in the other half.
  EXPECT_EQ(At(both, 41), (StatFloat{100, 120}));
  EXPECT_EQ(At(both, 10), (StatFloat{5, 0}));
  EXPECT_EQ(At(both, 12), (StatFloat{0, 4}));
}

TEST(StatBuilderBonuses, KnightBonusesAreMultipliersOnly) {
  EXPECT_EQ(At(StatBuilder::GetKnightDamageBonus(), 10), (StatFloat{0, 20}));
  EXPECT_EQ(At(StatBuilder::GetKnightArmorBonus(), 16), (StatFloat{0, 20}));
  EXPECT_EQ(StatBuilder::GetKnightDamageBonus().StatValues->size(), 1u);
}

TEST(StatNameInfo, PercentStats) {
  // 16 and 17 are the two reductions named one by one; 60 and 99 are the ends of the range, with
  // 59 and 100 just outside.
  for (int32_t n : {16, 17, 60, 78, 99}) EXPECT_TRUE(StatNameInfo::IsPercent(n)) << n;
  for (int32_t n : {12, 59, 100, 0}) EXPECT_FALSE(StatNameInfo::IsPercent(n)) << n;
}

}  // namespace
