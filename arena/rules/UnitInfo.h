#pragma once
// The rule book over unit kinds: kind tests, creature and boss pickers, endless waves, spawn
// tables, summons, display names and immunities. Pure apart from its draws and the title data.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/ActionEventName.h"
#include "arena/rules/EffectEnums.h"
#include "foundation/records/UnitNameType.h"
#include "foundation/records/GameSpecs.h"

struct CharacterAppearanceData;

// A weighted spawn entry: Probability is the weight, Value stays 0.
struct UnitDrop : ProbabilitySet {
  ::UnitNameType UnitNameType = ::UnitNameType::Player;
  UnitDrop() = default;
  UnitDrop(::UnitNameType kind, int32_t weight) : UnitNameType(kind) { Probability = weight; }
};

class UnitInfo {
 public:
  // The kind tests run in every turn's choices and hits: kept in line.
  static bool IsPlayerLike(UnitNameType kind) {
    return kind == UnitNameType::Player || kind == UnitNameType::VarrinAI || kind == UnitNameType::PlayerAI;
  }
  static bool IsCreature(UnitNameType kind) { return static_cast<int32_t>(kind) < 475 && !IsPlayerLike(kind); }
  static bool IsBoss(UnitNameType kind) { return static_cast<int32_t>(kind) > 474; }
  static bool IsGiant(UnitNameType kind);
  static bool IsGiantCreature(UnitNameType kind);
  static bool IsTransformable(UnitNameType kind);
  static bool CanDropLoot(UnitNameType kind);

  // The kinds of endless wave w (0 first); from wave 5 on it depends on w modulo 11.
  static std::vector<UnitNameType> GetEnemyWave(int32_t wave);
  static UnitNameType GetWeakCreature();
  static UnitNameType GetMediumCreature();
  static UnitNameType GetMediumStrongCreature();
  static UnitNameType GetStrongCreature();
  static UnitNameType GetBossCreature();
  static UnitNameType GetMage();
  static std::vector<UnitNameType> GetMages(int32_t count);
  static std::vector<UnitNameType> GetVarrins(int32_t count);
  static UnitNameType GetBoss(int32_t bossNumber);
  // One weighted pick over the common spawns and those of the map (a MapType number);
  // EnumLength when nothing was picked.
  static UnitNameType GetArenaUnitType(int32_t mapType);
  // The spawn table itself, in pick order.
  static std::vector<UnitDrop> GetArenaSpawnTable(int32_t mapType);
  static UnitNameType GetSummonedUnitType();
  // The unit's display name; names of 32 characters or more are cut to 29 and "...".
  static std::string GeUnitName(UnitNameType kind, const std::optional<std::string>& name,
                                const CharacterAppearanceData* look);
  // A name of 32 characters or more cut to 29 and "..." (by characters, never inside one).
  static std::string LimitNameLength(const std::string& name);
  static bool IsImmuneToAction(UnitNameType target, ActionSubEvent subEvent, ActionEventName action) {
    return subEvent == ActionSubEvent::CollideWithTarget &&
           (action == ActionEventName::BodySlam || action == ActionEventName::DrkAng_Drop) && IsGiant(target);
  }
  static bool IsImmuneToEffect(UnitNameType target, EffectName effect);
};
