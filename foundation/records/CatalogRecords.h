#pragma once
// Records of the catalogue: stats, item and spell entries with their custom data, loot chances.
// Fields named "number of X" in the data hold the enumeration's number, not its name.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/BackendRecords.h"
#include "platform/base/Record.h"
#include "platform/base/Dictionary.h"

// One stat value: the effective value is (1 + M/100) * A.
struct StatFloat {
  float A = 0;
  float M = 0;
  bool operator==(const StatFloat&) const = default;
};
RECORD(StatFloat, A, M)

// A stat set keyed by the stat number as decimal text ("3" for Level). A new set has no map.
struct Stats {
  // Keyed by stat number text; looked up by hash however few entries a set has.
  std::optional<platform::Dictionary<std::string, ::StatFloat, platform::TextKeyHash>> StatValues;
  bool operator==(const Stats&) const = default;
};
RECORD(Stats, StatValues)

// One stat entry as the authoring tool edits it; stat_type 0 adder, 1 multiplier.
struct Stat {
  uint8_t stat_name = 0;
  uint8_t stat_type = 0;
  float stat_value = 0;
  bool operator==(const Stat&) const = default;
};
RECORD(Stat, stat_name, stat_type, stat_value)

// N: effect number; C: its count or strength.
struct ItemEffect {
  int32_t N = 0;
  float C = 0;
  bool operator==(const ItemEffect&) const = default;
};
RECORD(ItemEffect, N, C)

struct ItemEffects {
  std::vector<::ItemEffect> Effects;
  bool operator==(const ItemEffects&) const = default;
};
RECORD(ItemEffects, Effects)

// The arena catalogue: resource "Setup/Catalog" and the backend catalogue.
struct CatalogData {
  std::string CatalogVersion;
  std::vector<::CatalogItem> Catalog;
  bool operator==(const CatalogData&) const = default;
};
RECORD(CatalogData, CatalogVersion, Catalog)

// A compact catalogue entry of the authoring tool.
struct CatalogItemCompressed {
  std::string DisplayName;
  std::string CustomData;
  std::string ItemClass;
  std::string ItemId;
  platform::Dictionary<std::string, uint32_t> RealCurrencyPrices;
  platform::Dictionary<std::string, uint32_t> VirtualCurrencyPrices;
  bool operator==(const CatalogItemCompressed&) const = default;
};
RECORD(CatalogItemCompressed, DisplayName, CustomData, ItemClass, ItemId, RealCurrencyPrices, VirtualCurrencyPrices)

// Custom data of an item entry; the byte kinds hold enumeration numbers.
struct CustomCatalogItemData {
  uint32_t version = 0;
  // ItemType
  uint8_t type = 0;
  // ItemSubType
  uint8_t sub_type = 0;
  // RarityType
  uint8_t rarity = 0;
  uint8_t purchasable = 0;
  std::string purchExpire;
  int32_t discount = 0;
  std::string discountExpire;
  ::Stats Stats;
  ::ItemEffects Effects;
  std::vector<std::string> ingredientIds;
  bool operator==(const CustomCatalogItemData&) const = default;
};
RECORD(CustomCatalogItemData, version, type, sub_type, rarity, purchasable, purchExpire, discount, discountExpire, Stats, Effects, ingredientIds)

// Custom data of a spell entry.
struct CustomCatalogSpellData {
  uint32_t version = 0;
  // ActionEventName
  int32_t actionName = 0;
  int32_t cooldown = 0;
  // SpellType
  uint8_t type = 0;
  float damage = 0;
  float damagePerAttribute = 0;
  // StatName
  int32_t governingAttribute = 0;
  // SpellDamageType
  uint8_t damage_type = 0;
  // SpellTarget
  uint8_t target = 0;
  uint8_t rarity = 0;
  int32_t hp_cost = 0;
  int32_t mp_cost = 0;
  int32_t sp_cost = 0;
  ::ItemEffects Effects;
  ::Stats Stats;
  bool operator==(const CustomCatalogSpellData&) const = default;
};
RECORD(CustomCatalogSpellData, version, actionName, cooldown, type, damage, damagePerAttribute, governingAttribute, damage_type, target, rarity, hp_cost, mp_cost, sp_cost, Effects, Stats)

// Custom data of a character-class entry.
struct CustomCatalogCharacterData {
  uint32_t version = 0;
  // ClassType
  uint8_t class_name = 0;
  ::Stats Stats;
  // ActionEventName numbers
  std::vector<int32_t> Spells;
  bool operator==(const CustomCatalogCharacterData&) const = default;
};
RECORD(CustomCatalogCharacterData, version, class_name, Stats, Spells)

// One catalogue entry with its parsed custom data.
struct CatalogItemData {
  ::CatalogItem CatalogItem;
  ::CustomCatalogItemData CustomCatalogItemData;
  ::CustomCatalogSpellData CustomCatalogSpellData;
  ::CustomCatalogCharacterData CustomCatalogCharacterData;
  bool operator==(const CatalogItemData&) const = default;
};
RECORD(CatalogItemData, CatalogItem, CustomCatalogItemData, CustomCatalogSpellData, CustomCatalogCharacterData)

// One loot chance.
struct LootDropData {
  std::string ItemID;
  int32_t Percent = 0;
  // Text form; with the catalogue entry's own text when the id is known.
  std::string ToString() const;
  std::string ToString(std::string_view catalogEntry) const;
  bool operator==(const LootDropData&) const = default;
};
RECORD(LootDropData, ItemID, Percent)

// Names of the live and the test catalogue versions.
struct CatalogVersionName {
  std::string Main;
  std::string Beta;
  bool operator==(const CatalogVersionName&) const = default;
};
RECORD(CatalogVersionName, Main, Beta)
