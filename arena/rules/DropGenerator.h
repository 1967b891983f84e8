#pragma once
// The loot rule book of the offline server: what a defeated unit drops, the player's share of a
// battle's loot, and what a chest holds. Answers are catalogue item ids; every call draws from
// the shared random source in a fixed order and searches the installed ItemCatalog's indexes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/ClassType.h"
#include "arena/rules/ItemEnums.h"
#include "foundation/records/ProbabilitySet.h"
#include "foundation/records/CatalogRecords.h"

class DropGenerator {
 public:
  // One drop being built; in weighted lists Probability is the weight and Value the number chosen.
  struct ItemDrop : ProbabilitySet {
    std::string ItemID;
    ::DropType DropType = ::DropType::Null;
    ::ItemType ItemType = ::ItemType::Size;
    ::ItemSubType ItemSubType = ::ItemSubType::Size;
    ::RarityType RarityType = ::RarityType::CommonOrDefault;
  };

  static constexpr int32_t kChestAttempts = 1002;
  static constexpr int32_t kLootSteps = 1000;

  static std::vector<LootDropData> GetLootDrop(int32_t unitLevel, ClassType unitClass,
                                               const std::vector<LootDropData>* ownDrops);
  // Shuffles the possible loot in place and answers its head.
  static std::vector<LootDropData> GetSelectedLoot(int32_t level, std::vector<LootDropData>* possibleLoot, bool won);
  static std::vector<std::string> GetChestDrop(int32_t chestLevel);
  static RarityType ConvertUnitLevelToRarity(int32_t level);
  static int32_t GetItemCount(RarityType rarity);
  static std::optional<ItemDrop> GenerateRandomDrop(RarityType rarity, ClassType classType);
  static std::optional<ItemDrop> Get_Drop(::DropType kind, RarityType rarity, ClassType classType, bool forChest);
  static std::optional<ItemDrop> Get_Ingredient(RarityType rarity);
  static std::optional<ItemDrop> Get_Food(RarityType rarity);
  static std::optional<ItemDrop> Get_Potion(RarityType rarity);
  static std::optional<ItemDrop> Get_Throwable(RarityType rarity);
  static std::optional<ItemDrop> Get_Chest(RarityType rarity);
  static std::optional<ItemDrop> Get_Ring_Necklace(RarityType rarity);
  static std::optional<ItemDrop> Get_Armor(RarityType rarity, ClassType classType);
  static std::optional<ItemDrop> Get_Weapon(RarityType rarity, ClassType classType);
  // The rarity drawn for one item; none for a rarity above EpicOrBoss.
  static std::optional<ItemDrop> GetDropRarityPartition(RarityType rarity);
  static std::optional<ItemDrop> GetShortRaritySpread(RarityType rarity, ::ItemType type);
  static bool UsesShortPartition(::DropType kind) { return kind == ::DropType::Throwable || kind == ::DropType::Chest; }
  static std::vector<LootDropData> GenerateLootIDs(std::vector<ItemDrop> drops);
  static std::optional<std::string> Get_Drop_ItemID(const ItemDrop& drop);
  static const ItemDrop* GetDropFromList(const std::vector<ItemDrop>* list);
  static int32_t GetDropRate(::DropType kind);
  static int32_t GetChestLootRate_Percent(::DropType kind);
  static std::vector<LootDropData> GetLootFromList(const std::vector<LootDropData>* possible);
};
