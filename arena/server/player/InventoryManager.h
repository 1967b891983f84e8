#pragma once
// Every item the signed-in player owns, wherever it lies: fighters' equipment, the grid, the forge
// panels, the loot, chest and daily-chest trays and the shop's stock. Each item wraps its own saved
// entry, so a change made through an item is a change of what is saved; PlayerInventoryData()
// builds the saved record from them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arena/rules/InventoryItem.h"
#include "arena/rules/ItemLocationFinder.h"
#include "foundation/records/BackendRecords.h"
#include "foundation/records/PlayerRecords.h"
#include "platform/base/Dictionary.h"

namespace arena::server {

class PlayerInstance;

// The saved record's fields over the items' own entries, so a save writes them without copying
// them first: its text reads as PlayerInventoryData's.
struct SavedInventory {
  platform::Dictionary<std::string, std::shared_ptr<const InventoryData>> Inventory;
};
RECORD(SavedInventory, Inventory)

class InventoryManager {
 public:
  using ItemPtr = std::shared_ptr<InventoryItem>;

  explicit InventoryManager(server::PlayerInstance* owner) : _owner(owner) {}

  // Items in equipment slots with a quantity above 0, every fighter.
  std::vector<ItemPtr> EquipedItems() const;
  std::vector<ItemPtr> ShopItems() const;
  int32_t InventorySize() const { return _inventorySize; }
  const std::vector<ItemPtr>& Inventory() const { return _inventory; }

  // purchases: the backend's inventory (none without a login payload); saved: the list the
  // player's save kept.
  void InitializePurchases(const std::vector<ItemInstance>* purchases, const std::vector<ItemInstance>* saved = nullptr);
  void UpdateInventorySize();
  int32_t PurchaseCount(const std::string& itemId) const;
  bool HasPurchase(const std::string& itemId) const;
  void AddPurchasableItem(const ItemInstance& item);
  const std::vector<ItemInstance>& GemPurchases() const { return _gemPurchases; }
  const std::vector<ItemInstance>& ItemCharacters() const { return _itemCharacters; }

  void InitPlayerInventoryData(const ::PlayerInventoryData* record);
  void ResetInventory() { InitPlayerInventoryData(nullptr); }
  // The saved record: every listed item's entry, and the entries kept aside at load.
  ::PlayerInventoryData PlayerInventoryData() const;
  // The same for the save's text, sharing the entries; valid while this manager lives unchanged.
  SavedInventory SavedRecords() const;
  // Every potion shows again whether it is known (after the known potions are loaded).
  void RefreshPotionIdentification();

  ItemPtr AddNewItemToInventory(const std::string& itemId, int32_t slot, int32_t location,
                                const std::string& characterId, int32_t quantity, bool isPurchase, int32_t level = 0);
  // A copy of the item under a new instance id.
  ItemPtr AddNewItemToInventory(const InventoryItem& item);
  // False when every slot of the tray is taken (the unit was not placed).
  bool AddItemToLocation(const std::string& itemId, int32_t location, std::vector<ItemPtr>* output);
  // False when the grid has no free slot.
  bool AddItemToInventoryQuick(const std::string& itemId, int32_t quantity, bool isPurchase, int32_t level = 0);
  ItemPtr AddItemToShop(const std::string& itemId, int32_t slot, int32_t quantity);
  ItemPtr AddDailyChest();
  // The loot tray holds five slots; loot beyond them goes to free slots of the grid, and only what
  // finds no place there either is lost (logged).
  void CreateLootItems(const std::vector<std::string>& itemIds);
  std::optional<std::vector<ItemPtr>> CreateChestItems(const InventoryItem& chest);
  // The contents join what the chest tray already holds (the tray's free slots, then the grid's).
  std::optional<std::vector<ItemPtr>> CreateChestItems(const std::vector<std::string>& itemIds);
  std::vector<ItemPtr> ClearLoot();
  std::vector<ItemPtr> ClearChest();
  std::vector<ItemPtr> ClearItemsFrom(int32_t location);
  void ClearItemsAtLocation(int32_t location, const std::string* keepId, std::vector<ItemPtr>* output);
  ItemPtr DeleteItemById(const std::string& instanceId, int32_t quantity);
  void OnCharacterStatsUpdatedIfEquipmentChanged();
  // False when the request is refused (nothing changed).
  bool SellItem(const SlotData& slot);
  void DegradeEquipment(int32_t hitsGiven, int32_t hitsReceived, InventoryItem::ItemDegradeType kind,
                        const std::string& characterId);
  void BurnFood();
  void CheckToAddCurrency(const std::string& itemId);
  std::vector<ItemPtr> GetResultItems();
  // Forgets the results of a refused request.
  void DropResultItems() { _resultItems.reset(); }

  // Moves of owned items (drag, equip, battle set, lens, trays). Codes are StringValueType numbers.
  using ClientMap = platform::Dictionary<std::string, InventoryData>;
  int32_t SwapItems(const std::vector<SlotData>& slots);
  int32_t SwapItems(const SlotData& source, const SlotData& destination);
  int32_t SwapItems();
  ItemPtr GetPlayerItemsFromSlotData(const SlotData& slot) const;
  void ChangeItemLocation(InventoryItem& item, int32_t slot, int32_t location);
  void AddItemToDst(int32_t quantity);
  void AddItemToDst(const ItemPtr& source, int32_t sourceQuantity, const ItemPtr& destination,
                    int32_t destinationQuantity);
  void IdentifyItem();
  int32_t EquipItem(const ItemLocationData& where, DescriptionType mode);
  int32_t EquipToBattle(const ItemPtr& item);
  int32_t UnequipItem(const ItemLocationData& where);
  int32_t UnequipFromBattle(const ItemPtr& item);
  int32_t Discard(const ItemLocationData&) const;
  int32_t GrabLootItem(const SlotData* slot, bool startNewResults);
  int32_t GrabAll(int32_t location);
  // A forge panel with a running job: nothing moves onto or off it until the job ends.
  bool IsBusyPanel(int32_t location) const;

  // Using items and learning recipes.
  std::optional<ClientMap> UseItem(const SlotData* slot);
  ClientMap ReadStatBook();
  ClientMap ReadUnlearningTome();
  ClientMap ReadBook();
  ClientMap ReadScroll();
  ClientMap UsePotion();
  ClientMap EatFood();
  ClientMap OpenChest();
  std::nullopt_t CannotUse();
  ClientMap PrepareUsedItems(const std::vector<ItemPtr>* items);
  void ClearUsedItem();
  std::optional<std::string> GetRandomIngredient() const;
  std::optional<std::string> LearnRandomIngredient();
  bool AddNewIngredient(const std::string& itemId);
  void LearnNewIngredient(const std::string& itemId, bool showAnimation);
  void CheckDefaultIngredients();
  std::vector<ItemInfoData> GetEquipmentInfo(const std::vector<ItemPtr>& items) const;
  void AddRevokedItem(const ItemInstance&) {}
  void ClearRevokedItems() {}
  void DiscoverPotion(const InventoryItem&) {}

  // Lookups (linear: a few hundred items at most).
  ItemPtr FindItem(const std::string& instanceId) const;
  // The item at a slot; equipment slots also match the fighter id.
  ItemPtr FindItemAt(int32_t location, int32_t slot, const std::string& characterId) const;
  std::vector<ItemPtr> ItemsAt(int32_t location) const;

  bool weaponDegraded_TutorialFound = false;
  // Nothing fills it: revoked purchases are not tracked.
  std::vector<ItemInstance> RevokedItems;
  // The move in progress (one at a time: the facade collects its results before the next).
  ItemPtr SrcItem, DstItem;
  SlotData SrcSlot, DstSlot;
  // The item being used; one slot for the whole class, as only one request runs at a time.
  static inline ItemPtr _itemUsed;

 private:
  void Store(const ItemPtr& item);
  void Remove(const ItemPtr& item);
  void AddToResults(const ItemPtr& item);
  // The selected fighter's id, or empty.
  std::string SelectedId() const;
  std::vector<ItemInfoData> SelectedWornInfo() const;
  void NotifyIfEquipment(const SlotData& a, const SlotData& b);

  server::PlayerInstance* _owner;
  std::vector<ItemInstance> _gemPurchases;
  std::vector<ItemInstance> _itemCharacters;
  std::vector<ItemPtr> _inventory;
  // Saved entries whose item the catalogue does not know: kept as they are, never listed, so a
  // partial catalogue never loses items.
  platform::Dictionary<std::string, InventoryData> _unlisted;
  std::optional<std::vector<ItemPtr>> _resultItems;
  // The fighter a move acts for when it is not the selected one (taking off another's item).
  std::optional<std::string> _actingFighter;
  int32_t _inventorySize = 30;
};

}  // namespace arena::server
