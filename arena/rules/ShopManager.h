#pragma once
// The arena shop's stock: ordinary items of the signed-in player's inventory lying at the Shop
// location, saved with the inventory. Generated once per shop level from the catalogue.
#include <cstdint>
#include <string>
#include <vector>

#include "arena/rules/CatalogItemExpanded.h"
#include "arena/rules/ItemEnums.h"
#include "foundation/records/PlayerRecords.h"

class InventoryItem;

// What the shop needs of the signed-in player; the player instance installs it.
class ShopStock {
 public:
  virtual ~ShopStock() = default;
  // The player's shop levels; none without a player or its account record.
  virtual ShopData* GetShopData() = 0;
  virtual int32_t LastArenaID() const = 0;
  // The player's items at Shop.
  virtual std::vector<InventoryItem*> ShopItems() = 0;
  // A new item at that slot of Shop with random stats (the inventory may drop it).
  virtual void AddItemToShop(const std::string& itemId, int32_t slot, int32_t quantity) = 0;
  // Takes units of the item away; removes it at 0.
  virtual void DeleteItemById(const std::string& instanceId, int32_t quantity) = 0;

  static void SetInstance(ShopStock* stock);
  static ShopStock* Instance();
};

class ShopManager {
 public:
  using Entries = std::vector<const CatalogItemExpanded*>;

  static bool UpdateShopItems();
  static void UpdateShopItems(int32_t shopLevel);
  static std::vector<InventoryItem*> ShopList();
  static void AddItemToShop(const std::string& itemId, int32_t quantity);
  static void RemoveItem(const InventoryItem& item);
  static const CatalogItemExpanded* SelectItemFromList(const Entries* list);
  static void AddItems(const Entries& list, int32_t count);
  static void GetMinMax(int32_t& lowest, int32_t& highest);
  static void GenerateDagger(int32_t count);
  static void GenerateBooks(int32_t count);
  static void GeneratePotion(int32_t count);
  static void GenerateIdentification(int32_t count);
  static void GenerateAttributeBook(int32_t count);
  static const CatalogItemExpanded* GenerateItem(ItemType type, ItemSubType subType, int32_t lowest, int32_t highest);
  static const CatalogItemExpanded* GenerateItem(ItemType type, ItemSubType subType, RarityType rarity);
  static void GenerateWeapon(int32_t count);
  static void GenerateArmor(int32_t count);
  static void GenerateStaff(int32_t count);
  static void GenerateIngredient(int32_t count);
  static void GenerateAttributeTome(int32_t count);
  static void GetSword(int32_t) {}
};
