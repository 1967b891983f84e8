/*
 * Feeds small hand-made stat lists through the summaries, the spell slot formula, the display
 * names and the list merging, and compares exact results. Most cases build stats with the two
 * helpers below and then read the table by position, which works because an entry's position is
 * its stat name. Casts to the enums and direct writes to public fields produce kinds, names and
 * multipliers that the named values or whole-number records cannot express.
 */
#include "arena/data/stats/PlayerCharacterData.h"

#include <gtest/gtest.h>

#include "platform/base/Log.h"

namespace stats {
namespace {

transfer::Stat MakeStat(StatName name, StatType type, int32_t value) {
  transfer::Stat stat;
  stat.SetStatName(static_cast<uint8_t>(name));
  stat.SetStatType(static_cast<uint8_t>(type));
  stat.SetValue(value);
  return stat;
}

// The pointers refer into the caller's list and are needed only during construction, since the
// result keeps sums and not the records. A temporary list as argument is therefore enough.
PlayerCharacterData FromStats(const std::vector<transfer::Stat>& list) {
  std::vector<const transfer::IStat*> pointers;
  for (const transfer::Stat& s : list) pointers.push_back(&s);
  return PlayerCharacterData(std::span<const transfer::IStat* const>(pointers));
}

TEST(PlayerCharacterData, NoStatsGiveZeroSummariesAndFourSpellSlots) {
  const PlayerCharacterData data;
  ASSERT_EQ(data.StatSums().size(), 103u);
  for (size_t i = 0; i < data.StatSums().size(); ++i) {
    EXPECT_EQ(data.StatSums()[i].Sum(), 0);
    // Aqua is the colour before the first AddStat, which sets Lime, Red or White.
    EXPECT_EQ(data.StatSums()[i].ColorCode(), ColorCode::Aqua);
    EXPECT_EQ(static_cast<size_t>(data.StatSums()[i].StatName()), i);
  }
  EXPECT_EQ(data.SpellSlotCount(), 4);
  // The records' constructor starts the summaries again and adds nothing from them.
  const std::vector<transfer::StatObject> records{{1, 2, 0, 50}};
  EXPECT_EQ(PlayerCharacterData(&records).StatSums()[2].Sum(), 0);
  // A null list is accepted because the records' overload never looks at its argument.
  EXPECT_EQ(PlayerCharacterData(static_cast<const std::vector<transfer::StatObject>*>(nullptr)).SpellSlotCount(), 4);
}

TEST(PlayerCharacterData, IntellectGivesTheSpellSlotsUpToSix) {
  const struct {
    std::vector<int32_t> intellect;
    int32_t sum, slots;
  } cases[] = {{{8}, 8, 4}, {{9}, 9, 5}, {{17}, 17, 5}, {{10, 8}, 18, 6}, {{45}, 45, 6}};
  // 8 / 9 + 4 is 4.89 and truncates to 4, while 9 gives exactly 5. The pair 10 and 8 reaches 6
  // only as a sum, since 10 alone gives 5. 45 would give 9 and is cut to 6.
  for (const auto& c : cases) {
    std::vector<transfer::Stat> list;
    for (int32_t v : c.intellect) list.push_back(MakeStat(StatName::Intellect, StatType::Adder, v));
    const PlayerCharacterData data = FromStats(list);
    EXPECT_EQ(data.StatSums()[2].Sum(), c.sum);
    EXPECT_EQ(data.SpellSlotCount(), c.slots) << c.sum;
  }
}

TEST(PlayerCharacterData, SumsMultiplyTheAddersAndColourTheResult) {
  const PlayerCharacterData data = FromStats({MakeStat(StatName::Strength, StatType::Adder, 7),
                                              MakeStat(StatName::Strength, StatType::Multiplier, 1),
                                              MakeStat(StatName::Agility, StatType::Adder, -3)});
  EXPECT_EQ(data.StatSums()[0].Sum(), 14);
  // The colour compares the sum with the initial value, which adders leave at 0, so 14 counts as
  // raised and the -3 below as lowered.
  EXPECT_EQ(data.StatSums()[0].ColorCode(), ColorCode::Lime);
  EXPECT_EQ(data.StatSums()[1].Sum(), -3);
  EXPECT_EQ(data.StatSums()[1].ColorCode(), ColorCode::Red);
  EXPECT_EQ(data.StatSums()[3].ColorCode(), ColorCode::Aqua) << "an untouched summary keeps its default";
}

TEST(StatSum, KindsChooseTheirPartAndHalvesRoundToEven) {
  // An unknown kind is the base of a character's stat and an addition to an item's or spell's.
  StatSum character(StatName::Armor);
  character.AddStat(MakeStat(StatName::Armor, static_cast<StatType>(5), 10), TypeOfStat::Character);
  EXPECT_EQ(character.initialValue, 10);
  EXPECT_EQ(character.Sum(), 10);
  // The unknown kind went into the initial value itself, so the sum equals its base and is White.
  // For the item below the base stays 0, and the same 10 shows as Lime.
  EXPECT_EQ(character.ColorCode(), ColorCode::White);
  StatSum item(StatName::Armor);
  item.AddStat(MakeStat(StatName::Armor, static_cast<StatType>(5), 10), TypeOfStat::Item);
  EXPECT_EQ(item.adderValue, 10);
  EXPECT_EQ(item.ColorCode(), ColorCode::Lime);

  const struct {
    int32_t adder;
    int32_t halves;  // the multiplier in steps of 0.5
    int32_t sum;
  } cases[] = {{5, 1, 8}, {3, 1, 4}, {1, 1, 2}, {7, -1, 4}};  // 7.5 -> 8, 4.5 -> 4, 1.5 -> 2, 3.5 -> 4
  for (const auto& c : cases) {
    StatSum sum(StatName::Damage);
    // Set directly because a record's value is a whole number and could not give a half. The
    // AddStat that follows works the sum out with it: 5 * 1.5 = 7.5.
    sum.multiplier = 0.5f * static_cast<float>(c.halves);
    sum.AddStat(MakeStat(StatName::Damage, StatType::Adder, c.adder), TypeOfStat::Character);
    EXPECT_EQ(sum.Sum(), c.sum) << c.adder;
  }
}

// A stat name past the last summary is skipped instead of writing past the table.
TEST(PlayerCharacterData, SkipsStatNamesWithoutASummaryAndAbsentEntries) {
  platform::LogCapture log;
  transfer::Stat beyond = MakeStat(StatName::Intellect, StatType::Adder, 30);
  // 103 is the first name past the table. Had the 30 still counted as Intellect, the sum would be
  // 39 and the slots 6 instead of 5.
  beyond.SetStatName(103);
  transfer::Stat intellect = MakeStat(StatName::Intellect, StatType::Adder, 9);
  // The null entry stands before the valid one, so the test also shows that the loop goes on after
  // a skip.
  const transfer::IStat* list[] = {&beyond, nullptr, &intellect};
  const PlayerCharacterData data{std::span<const transfer::IStat* const>(list)};
  EXPECT_EQ(data.SpellSlotCount(), 5);
  EXPECT_TRUE(log.Contains("stat name 103"));

  const std::vector<transfer::StatObject> records{{0, 200, 0, 4}, {0, 0, 0, 2}};
  EXPECT_EQ(StatsCalculator::ConsolidateCharacterStats(records), (std::vector<transfer::StatObject>{{0, 0, 0, 2}}));
}

TEST(StatNameConverter, GivesDisplayTexts) {
  const StatNameConverter converter;
  EXPECT_EQ(converter.Convert(StatName::HP_Max), "HP");
  EXPECT_EQ(converter.Convert(StatName::Magic_Dmg_Reduction), "Magic Dmg Reduction");
  EXPECT_EQ(converter.Convert(static_cast<StatName>(5)), "5");
  EXPECT_EQ(converter.Convert(StatName::Experience_Required), "Experience Required");
}

TEST(StatsCalculator, MergesPerNameAndKindInNameOrder) {
  using Stats = std::vector<transfer::StatObject>;
  const Stats strength{{1, 0, 0, 2}, {2, 0, 0, 3}, {3, 0, 1, 1}};
  EXPECT_EQ(StatsCalculator::ConsolidateCharacterStats(strength), (Stats{{0, 0, 0, 5}, {0, 0, 1, 1}}));
  // 2 and -2 cancel, and a total of 0 produces no record at all.
  EXPECT_TRUE(StatsCalculator::ConsolidateCharacterStats(Stats{{1, 0, 0, 2}, {2, 0, 0, -2}}).empty());

  // Kinds 7 and 2 separate the two functions: the character form drops both records, while the
  // item form adds them to the adders, giving name 12 a total of 4 + 1 = 5. Name 41 comes first in
  // the input but last in the output, as multipliers follow adders.
  const Stats mixed{{9, 41, 1, 3}, {9, 12, 0, 4}, {9, 2, 7, 6}, {9, 12, 2, 1}};
  EXPECT_EQ(StatsCalculator::ConsolidateCharacterStats(mixed), (Stats{{0, 12, 0, 4}, {0, 41, 1, 3}}));
  EXPECT_EQ(StatsCalculator::ConsolidateItemSpellStats(mixed), (Stats{{0, 2, 0, 6}, {0, 12, 0, 5}, {0, 41, 1, 3}}));
}

TEST(Holders, DamageContainerLengthFollowsItsValues) {
  DamageContainer container;
  EXPECT_EQ(container.Length(), 0);
  container.DamageValue = std::vector<int32_t>{4, 5};
  EXPECT_EQ(container.Length(), 2);
}

}  // namespace
}  // namespace stats
