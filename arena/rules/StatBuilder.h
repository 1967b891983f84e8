#pragma once
// Arithmetic over stat sets: every number of fighters, units, items and effects is a Stats map
// from stat key ("41") to an adder and a percent multiplier. Nothing here keeps state or changes
// its inputs; every result is a fresh set.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/ClassType.h"
#include "foundation/records/StatName.h"
#include "foundation/records/CatalogRecords.h"
#include "foundation/records/TitleRecords.h"

class StatBuilder {
 public:
  // Per key, the sum of the adders and of the multipliers; missing sets and absent maps are skipped.
  // Keys keep the order of their first appearance.
  static Stats Combine(const std::vector<const Stats*>& sets);
  static Stats Combine(const std::vector<Stats>& sets);
  // An independent copy; for no set, a set whose map is absent.
  static Stats CopyStats(const Stats* stats);
  static Stats Compress(const std::vector<Stat>& entries);
  // One single entry per non-zero adder, then per non-zero multiplier. Keys that are not stat
  // numbers from 0 to 255 are skipped.
  static std::vector<Stat> Decompress(const Stats& stats);
  // One entry per StatName member 0 to 102: (1 + M/100) * (A + growth), capped, in A.
  // Without a table the title data's growth table is used (no growth when it has none).
  static Stats CalculateStatsTotal(const Stats& stats, ClassType classType, const StatsData* table = nullptr);
  // (1 + M/100) * A of the stat; 0 when the set, its map or the entry is absent.
  static float GetMainStatValue(int32_t stat, const Stats* stats);
  static float GetMainStatValue(StatName stat, const Stats* stats) {
    return GetMainStatValue(static_cast<int32_t>(stat), stats);
  }
  static float GetPerLevelAdder(int32_t stat, const StatsData* table, float strength, float agility, float intellect,
                                ClassType classType);
  // A holds the initial totals, M the updated totals (not a percentage; never fed back).
  static Stats CombineTotals(const Stats& initial, const Stats& updated);
  static Stats GetKnightDamageBonus();
  static Stats GetKnightArmorBonus();

  // The stat key of a stat number: decimal text without sign or leading zeros.
  static std::string Key(int32_t stat) { return std::to_string(stat); }
  static std::string Key(StatName stat) { return std::to_string(static_cast<int32_t>(stat)); }
};

class StatNameInfo {
 public:
  // Shown as percentages: Dmg_Reduction, Magic_Dmg_Reduction and every number from 60 to 99.
  static bool IsPercent(int32_t stat);
  static bool IsPercent(StatName stat) { return IsPercent(static_cast<int32_t>(stat)); }
};
