#pragma once
// The item economy of the main game: the shop's stock level by level, random rewards, treasure
// chests, and the inventory moves. Static operations only; everything it changes lives in the run.
#include <cstdint>
#include <vector>

#include "zorv/run/records/ZorvItemData.h"

class ZorvShopManager {
 public:
  // The reward kinds of the guess draw.
  enum class Possibilities : int32_t {
    HP_Pot = 0, MP_Pot, SP_Pot, Food, Pot, Chest, Artifact, SpellBook, Gold, Scroll, Bomb, Gems, Equipment, Size
  };
  enum class LootType : int32_t { Chest = 0, Node = 1 };

  // Restocking.
  static void UpdateLevelShop();
  static void RefreshShop();
  static void AddShopItems(int32_t level);
  static void AddItemToShop(ZorvItemName item, int32_t level);
  static void AddFood(int32_t count);
  static void AddRandomPotion(int32_t count);
  static void AddRandomScroll(int32_t count);
  static void AddEquipment(int32_t count);
  static void AddRandomArtifact(int32_t count);
  static void AddBomb(int32_t count);
  static void AddTome(int32_t count);
  static ZorvItemName RandomArtifact();
  static ZorvItemName RandomPotion();
  static ZorvItemName RandomScroll();
  static int32_t GetItemLevel();
  static int32_t GetArtifactLevel();

  // Rewards. The node-mode pool can run out; the list is then shorter than asked.
  static std::vector<ZorvItemData> GetGuessChestList(int32_t count, LootType lootType);
  static bool IsSuccessChest(int32_t possibility);
  static bool IsSuccessNode(int32_t possibility);
  static ZorvItemData GetPotion_Drinkable();
  static ZorvItemData GetPotion_Usable();
  static ZorvItemData GetFood();
  static ZorvItemData GetChest();
  static ZorvItemData GetRandomArtifact();
  static ZorvItemData GetSpellBook();
  static ZorvItemData GetTome();
  static ZorvItemData GetRandomScroll();
  static ZorvItemData GetRandomBomb();
  static ZorvItemData GetGem();
  static ZorvItemData GetGold();
  static ZorvItemData GetRandomEquipment();
  static void OpenChest();
  static void OpenChestAtEndOfFrame();

  // Inventory moves.
  // One unit of the stock entry moves to the inventory; the entry stays in the stock at 0.
  static void AddItemToInventoryFromShop(ZorvItemData& item);
  // One unit into the inventory: stacks on an equal entry, an artifact takes a free slot.
  static void AddToInventoryDirectly(const ZorvItemData& copy);
  static bool HasItemInInventory(ZorvItemName itemName);
  // One unit of an inventory entry; the entry goes when its last unit does.
  static void RemoveItemFromInventory(const ZorvItemData& item);
  static void SellItem(const ZorvItemData& item);
  // Uses one unit. A use that cannot take effect keeps the unit; a use that does is saved.
  // False when nothing was used.
  static bool UseItem(const ZorvItemData& item);
  static void Swallow();
  static void MakeDrinkingComment();
};
