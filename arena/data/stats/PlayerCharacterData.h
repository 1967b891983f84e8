#pragma once
// The older stat model: a character's stats summed per stat name into 103 summaries, the number of
// spell slots from the Intellect sum, the stat names as display text, and the merging of stat
// lists per name and kind. Kept apart from the saved arena record of the same name.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "arena/data/transfer/IStat.h"
#include "arena/data/transfer/TransferObjects.h"
#include "foundation/records/ColorCode.h"
#include "foundation/records/LobbyRecords.h"
#include "foundation/records/StatName.h"
#include "platform/base/Record.h"

namespace stats {

#define TYPE_OF_STAT_MEMBERS(X) X(Character, 0) X(Item, 1) X(Spell, 2)
NAMED_ENUM(TypeOfStat, int32_t, TYPE_OF_STAT_MEMBERS)

// Stat names 0 to 102 have a summary; a larger one is skipped with a log line.
inline constexpr int32_t StatNameCount = static_cast<int32_t>(::StatName::Size);

class StatSum {
 public:
  StatSum() = default;
  explicit StatSum(::StatName statName) : _statName(statName) {}

  float initialValue = 0;
  float adderValue = 0;
  float multiplier = 0;

  int32_t Sum() const { return _sum; }
  void SetSum(int32_t value) { _sum = value; }
  ::StatName StatName() const { return _statName; }
  ::ColorCode ColorCode() const { return _colorCode; }
  void SetColorCode(::ColorCode value) { _colorCode = value; }

  // Adds the stat to the part its kind selects and works the sum and its colour out again.
  void AddStat(const transfer::IStat& stat, TypeOfStat typeOfStat);

 private:
  int32_t _sum = 0;
  ::StatName _statName = ::StatName::Strength;
  ::ColorCode _colorCode = ::ColorCode::Aqua;
};

class PlayerCharacterData {
 public:
  // An absent list counts as empty; an absent entry is skipped.
  explicit PlayerCharacterData(std::span<const transfer::IStat* const> stats = {});
  // The summaries start again at 0 and nothing is added from these records.
  explicit PlayerCharacterData(const std::vector<transfer::StatObject>* stats);

  float Health() const { return _health; }
  float Damage() const { return _damage; }
  int32_t SpellSlotCount() const { return _spellSlotCount; }
  std::vector<StatSum>& StatSums() { return _statSum; }
  const std::vector<StatSum>& StatSums() const { return _statSum; }

  void RefreshStats(std::span<const transfer::IStat* const> stats);
  void RefreshStats(const std::vector<transfer::StatObject>* stats);

 private:
  void InitStatSum();
  void RefreshAttributes();

  float _health = 0;
  float _damage = 0;
  int32_t _spellSlotCount = 0;
  std::vector<StatSum> _statSum;
};

class StatNameConverter {
 public:
  // "HP_Max" -> "HP", "Magic_Dmg_Reduction" -> "Magic Dmg Reduction", an unnamed 5 -> "5".
  std::string Convert(::StatName statName) const;
};

class StatsCalculator {
 public:
  // Kind 1 goes to the multipliers, every other kind to the adders.
  static std::vector<transfer::StatObject> ConsolidateItemSpellStats(const std::vector<transfer::StatObject>& stats);
  // Kind 0 to the adders, kind 1 to the multipliers; others are dropped.
  static std::vector<transfer::StatObject> ConsolidateCharacterStats(const std::vector<transfer::StatObject>& stats);
};

// Plain holders nothing reads.
struct Damage {
  ::DamageType DamgeType = ::DamageType::Normal;
  int32_t DamageValue = 0;
};

struct DamageContainer {
  std::optional<std::vector<int32_t>> DamageValue;
  std::optional<std::vector<uint8_t>> DamageType;
  std::optional<std::vector<int32_t>> DamageTargetId;
  int32_t Length() const { return DamageValue ? static_cast<int32_t>(DamageValue->size()) : 0; }
};

struct Game {
  int32_t GameId = 0;
  int32_t OpponentId = 0;
  std::string OpponentName;
  int32_t OpponentLevel = 0;
};

struct PlayerDataContainer {
  std::optional<std::vector<int32_t>> Id;
  std::optional<std::vector<std::string>> Name;
  std::optional<std::vector<int32_t>> Level;
  std::optional<std::vector<float>> HealthPercent;
  std::optional<std::vector<float>> ManaPercent;
};

}  // namespace stats
