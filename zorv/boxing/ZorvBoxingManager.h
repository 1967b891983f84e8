#pragma once
// The balance of the boxing fight, all class-wide: stamina constants; the opponent's level, health,
// damage and armour for a map node; the armour reduction of every hit; the player's punch roll with
// its critical flag; spell and effect damage scaled by the player's damage; recovery speeds; names;
// and the one-time load of the effect table. Opponent figures round half to even; every other
// figure truncates towards zero.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Dictionary.h"
#include "zorv/map/BoxerData.h"
#include "zorv/map/NodeData.h"
#include "zorv/run/records/MiniGameEffectType.h"
#include "zorv/run/records/ZorvEffectInformation.h"
#include "zorv/run/records/ZorvEffectScriptable.h"

class ZorvBoxingManager {
 public:
  static constexpr float _spRecoverSpeed = 10;
  static constexpr float _manaRecoverySpeed = 0.2f;
  static constexpr float _blockRecoverySpeed = -10;
  static constexpr float _punchCost = 10;
  static constexpr float _blockCost = 4;
  static constexpr float _missCost = 6;
  static constexpr float _blockPenalty = 2;
  static constexpr int32_t _blockDmgMax = 6;
  static constexpr const char* EffectDataPath = "Setup/ZorvEffectData";

  static float BlockRecoverySpeed() { return _blockRecoverySpeed; }
  static float PunchCost() { return _punchCost; }
  static float BlockCost() { return _blockCost; }
  static float MissCost() { return _missCost; }
  static float BlockPenalty() { return _blockPenalty; }
  static int32_t BlockDmgMax() { return _blockDmgMax; }

  // Loads the effect table once and the fighter names on every call.
  static void LoadData();
  static const std::vector<std::string>& BoxerNames() { return s_names; }
  static void SetBoxerNames(std::vector<std::string> names) { s_names = std::move(names); }
  // Null until the first LoadData.
  static const platform::Dictionary<MiniGameEffectType, ZorvEffectInformation>* EffectDictionary();
  // Drops the table and the names (tests).
  static void Reset();

  static std::string GetBoxerName(BoxerUnitType kind, int32_t id);

  static int32_t GetOpponentLevel(const NodeData* node);
  static int32_t GetOpponent_HP(int32_t level, BoxerUnitType kind, bool isElite);
  static int32_t GetOpponent_DMG(int32_t level, BoxerUnitType kind, bool isElite);
  static int32_t GetOpponent_ARM(int32_t level, BoxerUnitType kind, bool isElite);

  static float ApplyArmor(float damage, int32_t armor);
  static float ApplyPlayerArmor(float damage);
  static float GetArmorReduction(int32_t armor);
  static int32_t GetDMG_ToArmor();

  // The roll of one landed punch: the player's damage to 1.5 times it, times 1.5 on a critical
  // (which raises the critical flag). 1 without a player.
  static float Player_Punch_DMG();
  // The same roll for a damage D and a critical chance C.
  static float RollPunch(int32_t damage, int32_t critical);
  static std::pair<int32_t, int32_t> GetPlayerDmg(float damage);
  // Read and cleared.
  static bool CriticalFlag();
  static float ChargeForce();
  static void SetChargeForce(float force) { s_chargeForce = force; }
  static void OnHitFinished();

  // Scaled by the player's damage and spell percent (with explicit values for a given sheet).
  static int32_t GetSpellDmg(float base);
  static int32_t GetSpellDmg(float base, int32_t playerDmg, float spellPercent);
  static int32_t GetSpellDmgPercent();
  static int32_t GetPlayerEffectDmg(float base);
  static int32_t GetPlayerEffectDmg(float base, int32_t playerDmg, float spellPercent);
  static int32_t GetPlayerEffectIntervalDmg(float base);
  static int32_t GetPlayerEffectIntervalDmg(float base, int32_t playerDmg, float spellPercent);
  // An effect asset's damage when it starts and per interval.
  static int32_t GetInitialDMG(const ZorvEffectScriptable& effect) { return GetPlayerEffectDmg(effect._dmgInitial); }
  static int32_t GetPerIntervalDMG(const ZorvEffectScriptable& effect) {
    return GetPlayerEffectIntervalDmg(effect._dmgPerInterval);
  }

  static float RecoverySpeed();
  static float RecoverySpeed(float staminaRegen, bool haste) { return staminaRegen / 20 * _spRecoverSpeed * (haste ? 2.f : 1.f); }
  static float ManaRecoverySpeed();
  static float ManaRecoverySpeed(float mpRegen) { return mpRegen / 20 * _manaRecoverySpeed; }
  static float PlayerBlockTime();
  static float PlayerBlockTime(int32_t speed);
  static int32_t GetBonusCoin();

  static std::shared_ptr<const ZorvEffectScriptable> GetEffectInformation(MiniGameEffectType type);
  static int32_t GetEffectInitialDmg(MiniGameEffectType type);
  static int32_t GetEffectIntervalDmg(MiniGameEffectType type);
  static float GetEffectLength(MiniGameEffectType type);
  static float GetEffectInterval(MiniGameEffectType type);

  // Nearest whole number, halves to even (opponent figures).
  static int32_t RoundHalfEven(float value);
  // Towards zero, clamped to the int range.
  static int32_t Truncate(float value);

 private:
  static inline bool s_critical = false;
  static inline float s_chargeForce = 0;
  static inline std::vector<std::string> s_names;
  static inline std::optional<platform::Dictionary<MiniGameEffectType, ZorvEffectInformation>> s_effects;
};
