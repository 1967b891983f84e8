#pragma once
// Random character of new items the player did not buy: extra stats drawn from a table per type
// and subtype, scaled by the item's level, a small random level bonus, and the resulting price.
#include <cstdint>
#include <vector>

#include "arena/rules/EffectEnums.h"
#include "arena/rules/ItemEnums.h"
#include "foundation/records/StatName.h"
#include "foundation/records/BackendRecords.h"

class InventoryItem;

class ServerItemGenerator {
 public:
  // One possible stat: value Base at item level 0, growing by Multiplier per level.
  struct StatNameMultiplier {
    ::StatName StatName = ::StatName::Strength;
    float Multiplier = 0;
    float Base = 0;
    int32_t Chance = 0;
    bool IsAdder = true;

    StatNameMultiplier() = default;
    // From ranges: base drawn in [baseMin, baseMax] (baseMin when baseMax is 0), the value at the
    // top level drawn in [topMin, topMax] (topMin when topMax is 0; no growth when topMin <= 0).
    StatNameMultiplier(::StatName stat, float baseMin, float baseMax, float topMin, float topMax, int32_t chance,
                       StatType kind);
    // Directly.
    StatNameMultiplier(::StatName stat, float multiplier, float base, StatType kind, int32_t chance)
        : StatName(stat), Multiplier(multiplier), Base(base), Chance(chance), IsAdder(kind == StatType::Adder) {}
  };

  struct EffectNameMultiplier {
    ::EffectName EffectName = ::EffectName::Null;
    float Multiplier = 0;
    float Base = 0;
    float Chance = 0;
    EffectNameMultiplier(::EffectName effect, float multiplier, float base, float chance)
        : EffectName(effect), Multiplier(multiplier), Base(base), Chance(chance) {}
  };

  // Not read by the rules.
  std::vector<::CatalogItem> Catalog;

  static void UpdateInventoryItem(InventoryItem& item);
  static void UpdateItem(InventoryItem& item, int32_t statCount, int32_t enchantmentCount = 0);
  static std::vector<StatNameMultiplier> GetPossibleStats(ItemType type, ItemSubType subType, int32_t level = 0);
  static RarityType GetRarity(int32_t level);
  static int32_t GetItemLevel(const InventoryItem& item);
  // How many stat draws a new item of that level makes (percent draws by level band).
  static int32_t StatCount(int32_t level);
  // The level bonus of a percent draw r (0 to 100).
  static int32_t LevelBonus(int32_t r);
};
