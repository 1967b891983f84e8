#pragma once
// The main game's character sheet: base attribute entries, and the derived values built from
// them with equipment, buffs, passives, per-point rules and percentage bonuses. Current health,
// armour points, stamina and mana are kept as ratios of their maxima.
#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/base/Record.h"
#include "platform/base/Dictionary.h"
#include "platform/base/Saturate.h"
#include "zorv/run/records/ZorvAttribute.h"
#include "zorv/run/records/ZorvEffectInformation.h"

struct DiceData;
namespace record_json {
class Writer;
class Value;
struct ReadContext;
}  // namespace record_json

struct ZorvPlayerData {
  // Derived rules: value = per point * governing attribute + base.
  static constexpr float DMG_PER_LEVEL = 0.4f;
  static constexpr float DMG_INITIAL = 15;
  static constexpr float HP_PER_LEVEL = 15;
  static constexpr float HP_INITIAL = 150;
  static constexpr float ARM_PER_LEVEL = 0.2f;
  static constexpr float ARM_INITIAL = 4;
  static constexpr float ARMOR_PER_LEVEL = 0.4f;
  static constexpr float ARMOR_INITIAL = 3;
  static constexpr float SPEED_PER_LEVEL = 0;
  static constexpr float SPEED_INITIAL = 0;
  static constexpr float STAMINA_PER_LEVEL = 1;
  static constexpr float STAMINA_MAX = 60;
  static constexpr float STAMINA_REGEN_PER_LEVEL = 0.5f;
  static constexpr float STAMINA_REGEN = 20;
  static constexpr float MANA_PER_LEVEL = 3;
  static constexpr float MANA_INITIAL = 50;
  static constexpr float MANA_REGEN_PER_LEVEL = 2;
  static constexpr float MANA_REGEN = 20;
  static constexpr float MAGIC_POWER_PER_LEVEL = 5;
  static constexpr float MAGIC_POWER_INITIAL = 0;
  static constexpr int32_t MAX_LEVEL = 100;

  float HPRatio = 1;
  float MPRatio = 1;
  float SPRatio = 1;
  float ARMRatio = 1;
  int32_t ItemsUsed = 0;
  int32_t TotalHits_Landed = 0;
  int32_t TotalHits = 0;
  int32_t TotalHits_Received = 0;
  // Recomputed with the level; not stored.
  float ExpRequired = 0;
  float Exp = 0;
  std::vector<ZorvAttributeData> Attributes;
  bool HasLevelUp = false;
  // Rebuilt by RefreshDictionary; not stored.
  platform::Dictionary<ZorvAttribute, ZorvAttributeData> AttributesDictionary;
  std::optional<std::vector<ZorvEffectInformation>> Buffs;
  std::optional<std::vector<ZorvEffectInformation>> Passives;
  // Buffs then passives by effect type, the first of a type winning; not stored.
  platform::Dictionary<MiniGameEffectType, ZorvEffectInformation> BuffDictionary;

  // A new sheet; the stat-point dice go to diceOut (the current run's dice when null).
  void Reset();
  void Reset(std::vector<DiceData>* diceOut);
  void RefreshDictionary(bool keepRatio = true);
  float GetValue(ZorvAttribute attribute) const;
  float GetAttributeValue(ZorvAttribute attribute) const { return GetValue(attribute); }
  ZorvAttributeData* FindAttribute(ZorvAttribute attribute);
  const ZorvAttributeData* FindAttribute(ZorvAttribute attribute) const;
  void CreateData(ZorvAttribute attribute, float qty);
  void SetAttribute(ZorvAttribute attribute, int32_t value);
  // A lasting change of a base entry.
  void AddAttribute(ZorvAttribute attribute, float value, bool keepRatios = true);
  // A change of the derived value only; current values keep it through their ratios.
  void AddTempAttribute(ZorvAttribute attribute, float value);
  void RefreshHealthStamina();
  void RefreshLevel(bool keepRatios = true);
  void LevelUp();
  // Level, experience within it, experience required for the next.
  std::tuple<float, float, float> GetLevelExp();

  void AddStatToAttribute(ZorvAttribute attribute, float amount);
  void OnConfirmStatChange();
  void OnClearStatChanges();
  void Refresh();

  void AddBuff(const std::optional<ZorvEffectInformation>& buff);
  void RemoveBuff(const std::optional<ZorvEffectInformation>& buff);
  void RefreshBuffs();
  bool HasBuffOrPassive(MiniGameEffectType effectType) const;

  static void AddValueToDictionary(const ZorvAttributeData& entry,
                                   platform::Dictionary<ZorvAttribute, ZorvAttributeData>* dictionary, bool isInitial);
  struct GovernedRule {
    ZorvAttribute governing = ZorvAttribute::Null;
    float perPoint = 0;
    float base = 0;
  };
  static GovernedRule GetGovernedAttribute(ZorvAttribute attribute);

  // After reading: the level within 1 .. MAX_LEVEL, experience and pending points not negative,
  // ratios within -1 .. 1 (a ratio that is no number reads as full).
  void ClampStoredValues();

  // Derived values.
  int32_t Level() const;
  int32_t ExpTotal() const;
  int32_t HP() const;
  int32_t HPMax() const;
  int32_t MPMax() const;
  int32_t ARM() const;
  int32_t ARMMax() const;
  int32_t Speed() const;
  int32_t Stats() const;
  int32_t SpellSlotCount() const;
  int32_t ArtifactSlotCount() const;
  int32_t WeakSpotDropPercent() const;
  int32_t GoldBonus() const;
  float SP() const;
  float SPMax() const;
  float MP() const;
  int32_t DMG() const;
  int32_t ARMOR() const;
  int32_t CRITICAL() const;
  float StaminaRegen() const;
  float MPRegen() const;
  float CastTimeAdjust() const;
  float CooldownAdjust() const;

 private:
  int32_t Whole(ZorvAttribute attribute) const { return platform::SaturateCast<int32_t>(GetValue(attribute)); }
  void SetRatioFrom(ZorvAttribute attribute, float value);
};
RECORD(ZorvPlayerData, HPRatio, MPRatio, SPRatio, ARMRatio, ItemsUsed, TotalHits_Landed, TotalHits, TotalHits_Received,
       Attributes, HasLevelUp, Buffs, Passives)

// The stored form also carries the derived values and the derived dictionary for readers of the
// saved text; reading takes the stored fields only (the sheet rebuilds the rest).
void RecordWriteValue(record_json::Writer& w, const ZorvPlayerData& sheet);
bool RecordReadValue(const record_json::Value& v, ZorvPlayerData& sheet, record_json::ReadContext& ctx);
