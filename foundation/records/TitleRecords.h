#pragma once
// Records of the title data: entry looks and texts, effects, equipment pictures, the stat table,
// units and arena trophies. Fields named "number of X" hold the enumeration's number.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/CatalogRecords.h"

// Resource "Setup/TitleInternalData": record type name -> that record's JSON text.
struct TitleInternalData {
  platform::Dictionary<std::string, std::string> InternalData;
  bool operator==(const TitleInternalData&) const = default;
};
RECORD(TitleInternalData, InternalData)

// Look and texts of one catalogue entry; maps are language code -> text.
struct TitleCatalogItem {
  std::string ItemId;
  std::string SpriteId;
  platform::Dictionary<std::string, std::string> DisplayNames;
  platform::Dictionary<std::string, std::string> Descriptions;
  bool operator==(const TitleCatalogItem&) const = default;
};
RECORD(TitleCatalogItem, ItemId, SpriteId, DisplayNames, Descriptions)

struct TitleCatalog {
  platform::Dictionary<std::string, ::TitleCatalogItem> ItemDefinitions;
  bool operator==(const TitleCatalog&) const = default;
};
RECORD(TitleCatalog, ItemDefinitions)

// One effect definition; its amount is effectAttributeValue x the applier's effectAttribute stat.
struct EffectData {
  uint32_t version = 0;
  // EffectName
  int32_t effectName = 0;
  std::string sprite_id;
  // EffectType
  uint8_t effectType = 0;
  int32_t effectLength = 0;
  // DamageType
  uint8_t damageType = 0;
  // StatName
  uint8_t effectAttribute = 0;
  float effectAttributeValue = 0;
  int32_t effectValue = 0;
  ::Stats Stats;
  platform::Dictionary<std::string, std::string> DisplayNames;
  platform::Dictionary<std::string, std::string> Descriptions;
  bool operator==(const EffectData&) const = default;
};
RECORD(EffectData, version, effectName, sprite_id, effectType, effectLength, damageType, effectAttribute, effectAttributeValue, effectValue, Stats, DisplayNames, Descriptions)

// Effect number (decimal text) -> definition.
struct TitleEffectCatalog {
  platform::Dictionary<std::string, ::EffectData> Effects;
  bool operator==(const TitleEffectCatalog&) const = default;
};
RECORD(TitleEffectCatalog, Effects)

// One equipment picture.
struct EquipmentData {
  std::string SpriteID;
  bool HidesHair = false;
  bool operator==(const EquipmentData&) const = default;
};
RECORD(EquipmentData, SpriteID, HidesHair)

// Resource "Setup/EquipmentSpriteData".
struct EquipmentItemSpriteData {
  platform::Dictionary<std::string, std::string> ItemToEquipmentSprites;
  platform::Dictionary<std::string, ::EquipmentData> EquipmentData;
  bool operator==(const EquipmentItemSpriteData&) const = default;
};
RECORD(EquipmentItemSpriteData, ItemToEquipmentSprites, EquipmentData)

// One row of the stat growth table.
struct StatData {
  std::string StatName;
  // StatName number
  uint8_t GoverningStat = 0;
  float PerAttribute = 0;
  bool operator==(const StatData&) const = default;
};
RECORD(StatData, StatName, GoverningStat, PerAttribute)

// Stat number (decimal text) -> definition.
struct StatsData {
  platform::Dictionary<std::string, ::StatData> StatData;
  bool operator==(const StatsData&) const = default;
};
RECORD(StatsData, StatData)

// One unit definition.
struct GameUnitData {
  // UnitNameType
  int32_t UnitName = 0;
  std::string Name;
  std::string SpriteID;
  ::Stats Stats;
  int32_t GoldMin = 0;
  int32_t GoldMax = 0;
  int32_t Exp = 0;
  // ActionEventName numbers
  std::vector<int32_t> Spells;
  // may be absent
  std::optional<std::vector<::LootDropData>> LootDrop;
  platform::Dictionary<std::string, std::string> DisplayNames;
  platform::Dictionary<std::string, std::string> Descriptions;
  bool operator==(const GameUnitData&) const = default;
};
RECORD(GameUnitData, UnitName, Name, SpriteID, Stats, GoldMin, GoldMax, Exp, Spells, LootDrop, DisplayNames, Descriptions)

// Resource "Setup/GameUnitsData": unit number (decimal text) -> definition.
struct GameUnitsData {
  platform::Dictionary<std::string, ::GameUnitData> Data;
  bool operator==(const GameUnitsData&) const = default;
};
RECORD(GameUnitsData, Data)

// One arena trophy definition.
struct TrophyData {
  // TrophyName number
  int32_t TrophyName = 0;
  std::string SpriteId;
  bool Hidden = false;
  platform::Dictionary<std::string, std::string> DisplayNames;
  platform::Dictionary<std::string, std::string> Descriptions;
  bool operator==(const TrophyData&) const = default;
};
RECORD(TrophyData, TrophyName, SpriteId, Hidden, DisplayNames, Descriptions)

struct TrophiesData {
  platform::Dictionary<std::string, ::TrophyData> Data;
  bool operator==(const TrophiesData&) const = default;
};
RECORD(TrophiesData, Data)
