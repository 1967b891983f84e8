/*
 * Turns lists of stat records into totals per stat name, in two separate ways. The character
 * object keeps a table indexed by stat name: a refresh rebuilds it from zero, and the summed form
 * then lets each record change the entry of its name. Spell slots are derived from the finished
 * table, so that step comes last. The consolidating functions keep no state between calls and
 * return a new list. Both ways check a name's range before using it as an index and narrow their
 * totals through the same saturating conversion.
 */
#include "arena/data/stats/PlayerCharacterData.h"

#include <cmath>
#include <limits>

#include "foundation/records/GameSpecs.h"
#include "platform/base/Log.h"

namespace stats {

namespace {

bool KnownStatName(int32_t name, const char* where) {
  if (name >= 0 && name < StatNameCount) return true;
  platform::Log::Warning(std::string(where) + ": stat name " + std::to_string(name) + " has no summary; skipped");
  return false;
}

// NaN is tested first because it fails both comparisons below and would reach the cast, which is
// undefined for NaN and for values outside the target's range.
int32_t Saturated(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

}  // namespace

void StatSum::AddStat(const transfer::IStat& stat, TypeOfStat typeOfStat) {
  float* part;
  if (stat.StatType() == static_cast<uint8_t>(StatType::Multiplier)) part = &multiplier;
  else if (stat.StatType() == static_cast<uint8_t>(StatType::Adder)) part = &adderValue;
  else part = typeOfStat == TypeOfStat::Character ? &initialValue : &adderValue;
  *part += static_cast<float>(stat.Value());
  // Single precision, halves to the even neighbour (the default rounding mode).
  const float total = (initialValue + adderValue) * (multiplier + 1.0f);
  // Worked out afresh from the three parts after every stat: an adder of 7 with a multiplier of 1
  // gives (0 + 7) * (1 + 1) = 14.
  _sum = Saturated(std::nearbyint(total));
  const float sum = static_cast<float>(_sum);
  _colorCode = sum > initialValue ? ::ColorCode::Lime : sum < initialValue ? ::ColorCode::Red : ::ColorCode::White;
}

// RefreshAttributes reads the Intellect entry, so the table must have been built before it runs.
PlayerCharacterData::PlayerCharacterData(std::span<const transfer::IStat* const> stats) {
  RefreshStats(stats);
  RefreshAttributes();
}

PlayerCharacterData::PlayerCharacterData(const std::vector<transfer::StatObject>* stats) {
  RefreshStats(stats);
  RefreshAttributes();
}

// Entry i carries stat name i; the other methods index by name and depend on this.
void PlayerCharacterData::InitStatSum() {
  _statSum.clear();
  _statSum.reserve(StatNameCount);
  for (int32_t i = 0; i < StatNameCount; ++i) _statSum.emplace_back(static_cast<::StatName>(i));
}

void PlayerCharacterData::RefreshStats(std::span<const transfer::IStat* const> stats) {
  InitStatSum();
  for (const transfer::IStat* stat : stats) {
    if (!stat) continue;
    if (!KnownStatName(stat->StatName(), "PlayerCharacterData")) continue;
    _statSum[stat->StatName()].AddStat(*stat, TypeOfStat::Character);
  }
}

void PlayerCharacterData::RefreshStats(const std::vector<transfer::StatObject>*) {
  // The records are not summed (as before); only the summaries start again.
  InitStatSum();
}

void PlayerCharacterData::RefreshAttributes() {
  const int32_t intellect = _statSum[static_cast<size_t>(::StatName::Intellect)].Sum();
  // The cast drops the fraction: 17 gives 5.89, so 5 slots, and 18 gives 6.
  _spellSlotCount = static_cast<int32_t>(static_cast<float>(intellect) / 9.0f + 4.0f);
  if (_spellSlotCount > GameSpecs::EQUIPED_SPELLS_SIZE) _spellSlotCount = GameSpecs::EQUIPED_SPELLS_SIZE;
}

std::string StatNameConverter::Convert(::StatName statName) const {
  std::string text = EnumToString(statName);
  for (char& c : text)
    if (c == '_') c = ' ';
  // The search restarts at the front after each removal, so a "Max" formed by joining the
  // remaining pieces goes too.
  for (size_t at = text.find("Max"); at != std::string::npos; at = text.find("Max")) text.erase(at, 3);
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

namespace {

// Totals per stat name for the adders (kind 0) and the multipliers (kind 1); names in increasing
// order, totals of 0 left out.
std::vector<transfer::StatObject> Consolidate(const std::vector<transfer::StatObject>& stats, bool characterStats) {
  // 64-bit totals let 32-bit values add up without wrapping; they are clamped only when written
  // out.
  std::array<int64_t, StatNameCount> adders{}, multipliers{};
  for (const transfer::StatObject& stat : stats) {
    if (!KnownStatName(stat.stat_name, "StatsCalculator")) continue;
    if (stat.stat_type == 1) multipliers[stat.stat_name] += stat.stat_value;
    else if (stat.stat_type == 0 || !characterStats) adders[stat.stat_name] += stat.stat_value;
  }
  std::vector<transfer::StatObject> out;
  // The outer loop puts adders before multipliers, so a name with both appears twice. Ids are
  // written as 0, because a total no longer belongs to one record.
  for (uint8_t kind : {uint8_t{0}, uint8_t{1}}) {
    const auto& totals = kind == 0 ? adders : multipliers;
    for (int32_t name = 0; name < StatNameCount; ++name)
      if (totals[name] != 0)
        out.push_back(transfer::StatObject{0, static_cast<uint8_t>(name), kind, Saturated(static_cast<double>(totals[name]))});
  }
  return out;
}

}  // namespace

std::vector<transfer::StatObject> StatsCalculator::ConsolidateItemSpellStats(const std::vector<transfer::StatObject>& stats) {
  return Consolidate(stats, false);
}

std::vector<transfer::StatObject> StatsCalculator::ConsolidateCharacterStats(const std::vector<transfer::StatObject>& stats) {
  return Consolidate(stats, true);
}

}  // namespace stats
