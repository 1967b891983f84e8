/*
 * Holds the player's items in one flat list, where an item's place is data on the item itself:
 * location, slot and, for worn gear, character. Grid, shop, trays and equipment are views filtered
 * from that list, so moving an item needs no second container to be kept in step. Adding an item
 * starts with a search for a free slot or an open stack, and the gem purchases set the grid size
 * that bounds the search there. Sales collect the items they touch in a result list that is handed
 * out once. Loading sets aside entries the catalogue does not know, and both save methods write
 * them back.
 */
#include "arena/server/player/InventoryManager.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "arena/rules/DropGenerator.h"
#include "arena/rules/ItemCatalog.h"
#include "arena/rules/ItemInfo.h"
#include "arena/rules/ServerItemGenerator.h"
#include "arena/server/player/CharacterInstance.h"
#include "arena/server/player/ClientReplies.h"
#include "arena/server/player/CurrencyManager.h"
#include "arena/server/player/PlayerInstance.h"
#include "arena/server/player/PlayerProgressManager.h"
#include "arena/server/player/TrophyManager.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Guid.h"
#include "platform/base/Log.h"

namespace arena::server {

namespace {

int32_t Loc(ItemLocation location) { return static_cast<int32_t>(location); }

// Locations 0 to 19 are worn places. Characters share these numbers, so a worn item is identified
// by its character as well as by location and slot.
bool IsEquipmentLocation(int32_t location) { return location >= 0 && location < 20; }

// Brings a 64-bit amount into the range of a balance: below 0 becomes 0, and too large becomes the
// largest int.
int32_t ClampToInt(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

// ---- views

std::vector<InventoryManager::ItemPtr> InventoryManager::EquipedItems() const {
  // Gear of every character is included; a caller interested in one of them filters by character
  // id, as DegradeEquipment does.
  std::vector<ItemPtr> worn;
  for (const ItemPtr& item : _inventory)
    if (item->Location() < 20 && item->Quantity() > 0) worn.push_back(item);
  return worn;
}

std::vector<InventoryManager::ItemPtr> InventoryManager::ShopItems() const { return ItemsAt(Loc(ItemLocation::Shop)); }

// The result is a separate list, so a caller may erase from the inventory while walking it, as the
// sale of a whole location does.
std::vector<InventoryManager::ItemPtr> InventoryManager::ItemsAt(int32_t location) const {
  std::vector<ItemPtr> found;
  for (const ItemPtr& item : _inventory)
    if (item->Location() == location) found.push_back(item);
  return found;
}

InventoryManager::ItemPtr InventoryManager::FindItem(const std::string& instanceId) const {
  for (const ItemPtr& item : _inventory)
    if (item->Id == instanceId) return item;
  return nullptr;
}

// The character id is compared for worn locations alone. For the grid and the trays it is ignored,
// which is why callers there pass an empty string. Null means the slot is free.
InventoryManager::ItemPtr InventoryManager::FindItemAt(int32_t location, int32_t slot,
                                                       const std::string& characterId) const {
  for (const ItemPtr& item : _inventory) {
    if (item->Location() != location || item->SlotId() != slot) continue;
    if (IsEquipmentLocation(location) && item->CharacterId() != characterId) continue;
    return item;
  }
  return nullptr;
}

// ---- purchases and capacity

int32_t InventoryManager::PurchaseCount(const std::string& itemId) const {
  // An entry without a use count is worth one: an entry with 3 uses left and one with no count
  // give 4.
  int32_t count = 0;
  for (const ItemInstance& item : _gemPurchases)
    if (item.ItemId == itemId) count += item.RemainingUses ? *item.RemainingUses : 1;
  return count;
}

// Looks for an entry and ignores its uses, so a purchase with 0 uses left is still found here
// while it adds nothing to PurchaseCount.
bool InventoryManager::HasPurchase(const std::string& itemId) const {
  return std::any_of(_gemPurchases.begin(), _gemPurchases.end(),
                     [&](const ItemInstance& item) { return item.ItemId == itemId; });
}

void InventoryManager::UpdateInventorySize() {
  const int32_t upgrades = PurchaseCount(std::string(ItemInfo::INVENTORY_UPGRADE));
  // Past five upgrades the grid stays at its largest size: shrinking it would strand the items
  // lying beyond the smaller grid.
  const int32_t steps = std::clamp(upgrades, 0, 5);
  // Each step adds the difference between the first two sizes: no upgrade gives INVENTORY_SIZE_0,
  // one gives INVENTORY_SIZE_1, and seven give the same as five.
  _inventorySize = GameSpecs::INVENTORY_SIZE_0 + steps * (GameSpecs::INVENTORY_SIZE_1 - GameSpecs::INVENTORY_SIZE_0);
}

void InventoryManager::InitializePurchases(const std::vector<ItemInstance>* purchases,
                                           const std::vector<ItemInstance>* saved) {
  // Both lists are rebuilt from nothing, so calling this again does not count a purchase twice.
  _gemPurchases.clear();
  _itemCharacters.clear();
  if (purchases) {
    for (const ItemInstance& item : *purchases) {
      if (item.ItemClass == ItemClass::Item) _gemPurchases.push_back(item);
      if (item.ItemClass == ItemClass::Character) _itemCharacters.push_back(item);
    }
  }
  // The saved list is the purchases as this player made them; one the backend also lists (same
  // instance id) counts once.
  if (saved) {
    for (const ItemInstance& item : *saved) {
      const bool listed = std::any_of(_gemPurchases.begin(), _gemPurchases.end(), [&](const ItemInstance& held) {
        // An entry without an instance id can be recognised only by comparing it whole. The search
        // also covers saved entries added earlier in this loop, so a repeat within the saved list
        // is dropped too.
        return item.ItemInstanceId.empty() ? held == item : held.ItemInstanceId == item.ItemInstanceId;
      });
      if (!listed) _gemPurchases.push_back(item);
    }
  }
  // Must follow the merge, or upgrades known only from the saved list would not enlarge the grid.
  UpdateInventorySize();
  ::UserDefaultData& account = _owner->UserDefaultData;
  account.InventoryLevel = _inventorySize;
  account.CraftingData.CraftingLvl = PurchaseCount(std::string(ItemInfo::CRAFT_UPGRADE));
  // Hiding the helmet depends on a purchase. Without it the helmet is forced visible; with it the
  // player's saved choice stands.
  if (!HasPurchase(std::string(ItemInfo::OPTIONAL_HELMET))) account.HelmetVisible = true;
}

// Appends without looking for a duplicate, so it must be called once per purchase.
void InventoryManager::AddPurchasableItem(const ItemInstance& item) {
  _gemPurchases.push_back(item);
  UpdateInventorySize();
  // The saved grid size follows at once, as the next sign-in would set it.
  _owner->UserDefaultData.InventoryLevel = _inventorySize;
  if (_owner->TrophyManager) _owner->TrophyManager->Update_Tokens();
}

// ---- loading and the saved record

void InventoryManager::InitPlayerInventoryData(const ::PlayerInventoryData* record) {
  // Cleared before the null check, so a missing record leaves an empty inventory and not the
  // previous one.
  _inventory.clear();
  _unlisted.Clear();
  _resultItems.reset();
  if (!record) return;
  for (const auto& [id, entry] : record->Inventory) {
    if (entry.ItemInstanceData.ItemId.empty()) {
      platform::Log::Warning("Dropping an inventory entry without an item id: " + id);
      continue;
    }
    // The item gets its own copy of the entry, so later changes to it do not reach the record
    // passed in.
    auto item = std::make_shared<InventoryItem>(id, std::make_shared<InventoryData>(entry));
    if (!item->CatalogItemExpanded()) {
      platform::Log::Warning("Inventory item " + entry.ItemInstanceData.ItemId + " is not in the catalogue; kept unlisted");
      // The raw entry stays out of the item list, and so out of the views and sales, but goes back
      // into the next save. The player keeps it if the catalogue lists it again at a later load.
      _unlisted.Set(id, entry);
      continue;
    }
    _inventory.push_back(std::move(item));
  }
}

void InventoryManager::RefreshPotionIdentification() {
  for (const ItemPtr& item : _inventory) item->CheckIfIdentified();
}

::PlayerInventoryData InventoryManager::PlayerInventoryData() const {
  ::PlayerInventoryData record;
  // Copies each record, so the result stays as it is when items change afterwards. A live item
  // wins over an unlisted entry with the same id.
  for (const ItemPtr& item : _inventory) record.Inventory.Set(item->Id, *item->Record());
  for (const auto& [id, entry] : _unlisted)
    if (!record.Inventory.ContainsKey(id)) record.Inventory.Set(id, entry);
  return record;
}

// Shares the records where PlayerInventoryData copies them. A change to a record after this call
// shows in the result, and the pointers to unlisted entries hold only until that map is changed or
// cleared, so use the result before touching the inventory again.
SavedInventory InventoryManager::SavedRecords() const {
  SavedInventory saved;
  for (const ItemPtr& item : _inventory) saved.Inventory.Set(item->Id, item->Record());
  // The entries kept aside stay this manager's: pointed at, not owned.
  for (const auto& [id, entry] : _unlisted)
    if (!saved.Inventory.ContainsKey(id)) saved.Inventory.Set(id, std::shared_ptr<const InventoryData>(std::shared_ptr<void>(), &entry));
  return saved;
}

void InventoryManager::Store(const ItemPtr& item) { _inventory.push_back(item); }

// Matches the pointer, not the id: a marker made with the same id removes nothing.
void InventoryManager::Remove(const ItemPtr& item) {
  _inventory.erase(std::remove(_inventory.begin(), _inventory.end(), item), _inventory.end());
}

void InventoryManager::AddToResults(const ItemPtr& item) {
  if (!_resultItems) _resultItems.emplace();
  // The same item is listed once, even when several sales take units from one stack.
  if (std::find(_resultItems->begin(), _resultItems->end(), item) == _resultItems->end()) _resultItems->push_back(item);
}

// ---- creation and placement

InventoryManager::ItemPtr InventoryManager::AddNewItemToInventory(const std::string& itemId, int32_t slot,
                                                                  int32_t location, const std::string& characterId,
                                                                  int32_t quantity, bool isPurchase,
                                                                  int32_t /*level*/) {
  if (itemId.empty()) return nullptr;
  const std::string instanceId = platform::Guid::NewGuid();
  const ItemCatalog* catalog = ItemCatalog::Instance();
  CatalogEntryPtr entry = catalog ? catalog->Get(itemId) : nullptr;
  // Unknown ids and catalogue entries of another class, such as characters, create nothing.
  // Callers must be ready for null.
  if (!entry || !entry->CatalogItem() || entry->CatalogItem()->ItemClass != ItemClass::Item) return nullptr;

  auto record = std::make_shared<InventoryData>();
  record->ItemLocationData.CId = characterId;
  record->ItemLocationData.LId = location;
  record->ItemLocationData.SId = slot;
  record->ItemLocationData.Status = 0;
  record->ItemInstanceData.ItemId = itemId;
  record->ItemInstanceData.Qty = quantity;
  record->ItemInstanceData.Stats.StatValues.emplace();
  record->ItemInstanceData.HP = static_cast<float>(GameSpecs::ITEM_HP_MAX);
  auto item = std::make_shared<InventoryItem>(instanceId, record);
  record->ItemInstanceData.Name = item->DisplayName().value_or(std::string());
  // A purchased item skips the generator and keeps the plain record made above, with an empty stat
  // map and full HP.
  if (!isPurchase) ServerItemGenerator::UpdateInventoryItem(*item);

  // The shop holds one item per id and level. The test waits until the generator has run, because
  // it compares the finished item's level, and comes before Store, so a rejected item leaves no
  // trace in the list.
  if (location == Loc(ItemLocation::Shop)) {
    for (const ItemPtr& stock : ShopItems())
      if (stock->ItemId() == itemId && stock->Level() == item->Level()) return nullptr;
  }
  Store(item);
  // Loot arrives unidentified, except that a potion goes through its own check instead. Shop
  // potions get an identification attempt, and other shop stock is left as generated.
  if (location == Loc(ItemLocation::Loot)) {
    if (item->IsPotion())
      item->CheckIfIdentified();
    else
      item->UnidentifyItem();
  } else if (location == Loc(ItemLocation::Shop) && item->IsPotion()) {
    item->TryIdentifyPotion();
  }
  return item;
}

// Duplicates an existing item under a new instance id, with no catalogue check and no generator
// run. The copy takes over the source's location and slot too, so the caller has to see that the
// two do not stay in one place.
InventoryManager::ItemPtr InventoryManager::AddNewItemToInventory(const InventoryItem& source) {
  auto record = std::make_shared<InventoryData>();
  record->ItemLocationData.CId = source.CharacterId();
  record->ItemLocationData.LId = source.Location();
  record->ItemLocationData.SId = source.SlotId();
  record->ItemLocationData.Status = source.Status();
  record->ItemInstanceData.ItemId = source.ItemId();
  record->ItemInstanceData.Name = source.DisplayName().value_or(std::string());
  record->ItemInstanceData.Qty = source.Quantity();
  if (const auto& instance = source.ItemInstanceData()) {
    record->ItemInstanceData.Effects = instance->Effects;
    record->ItemInstanceData.Stats = instance->Stats;
  }
  // A source without stats still gives the copy an empty stat map, as newly created items have.
  if (!record->ItemInstanceData.Stats.StatValues) record->ItemInstanceData.Stats.StatValues.emplace();
  record->ItemInstanceData.HP = source.HP();
  auto item = std::make_shared<InventoryItem>(platform::Guid::NewGuid(), record);
  Store(item);
  return item;
}

// Adds one unit, first to an open stack and then to a free slot. False means that no stack had
// room and that all LOOT_SIZE slots are taken; callers then try the grid.
bool InventoryManager::AddItemToLocation(const std::string& itemId, int32_t location, std::vector<ItemPtr>* output) {
  std::vector<ItemPtr> same;
  for (const ItemPtr& item : ItemsAt(location))
    if (item->ItemId() == itemId) same.push_back(item);
  // The items here share one id, so the first one answers for them all whether they stack.
  if (!same.empty() && same.front()->IsStackable()) {
    for (const ItemPtr& stack : same) {
      if (stack->Quantity() < GameSpecs::ITEM_STACK_SIZE) {
        stack->SetQuantity(stack->Quantity() + 1);
        return true;
      }
    }
  }
  for (int32_t slot = 0; slot < GameSpecs::LOOT_SIZE; ++slot) {
    if (FindItemAt(location, slot, std::string())) continue;
    ItemPtr created = AddNewItemToInventory(itemId, slot, location, std::string(), 1, false);
    if (created && output) output->push_back(created);
    return true;
  }
  return false;
}

// Puts the whole quantity into the first free grid slot and does not top up stacks already there.
// False means the grid is full at its current size.
bool InventoryManager::AddItemToInventoryQuick(const std::string& itemId, int32_t quantity, bool isPurchase,
                                               int32_t /*level*/) {
  const int32_t grid = Loc(ItemLocation::Inventory);
  for (int32_t slot = 0; slot < _inventorySize; ++slot) {
    if (FindItemAt(grid, slot, std::string())) continue;
    AddNewItemToInventory(itemId, slot, grid, std::string(), quantity, isPurchase);
    return true;
  }
  return false;
}

InventoryManager::ItemPtr InventoryManager::AddItemToShop(const std::string& itemId, int32_t slot, int32_t quantity) {
  return AddNewItemToInventory(itemId, slot, Loc(ItemLocation::Shop), std::string(), quantity, false);
}

InventoryManager::ItemPtr InventoryManager::AddDailyChest() {
  const int32_t tray = Loc(ItemLocation::DailyChest);
  // One daily chest at a time: until the old one leaves the tray, no other is made.
  if (!ItemsAt(tray).empty()) return nullptr;
  return AddNewItemToInventory(std::string(ItemInfo::CHEST_0), 0, tray, std::string(), 1, true);
}

void InventoryManager::CreateLootItems(const std::vector<std::string>& itemIds) {
  // Loot left from before is discarded, unlike chest contents, which stay in their tray.
  ClearItemsFrom(Loc(ItemLocation::Loot));
  for (const std::string& id : itemIds) {
    if (AddItemToLocation(id, Loc(ItemLocation::Loot), nullptr)) continue;
    if (!AddItemToInventoryQuick(id, 1, false))
      platform::Log::Error("Loot tray and inventory are full; loot item " + id + " is lost");
  }
}

std::optional<std::vector<InventoryManager::ItemPtr>> InventoryManager::CreateChestItems(const InventoryItem& chest) {
  const std::string id = chest.ItemId();
  std::vector<std::string> contents;
  static constexpr std::string_view kChests[] = {ItemInfo::CHEST_0, ItemInfo::CHEST_1, ItemInfo::CHEST_2,
                                                 ItemInfo::CHEST_3, ItemInfo::CHEST_4};
  // Chest levels start at 1 and the array at 0, so CHEST_2 is opened as level 3.
  for (int32_t level = 1; level <= 5; ++level)
    if (id == kChests[level - 1]) contents = DropGenerator::GetChestDrop(level);
  if (id == ItemInfo::POTION_CHEST) {
    // Three of each kind, nine potions in all. An id that matches no chest leaves the contents
    // empty, and the call below then returns none.
    for (std::string_view potion : {ItemInfo::POTION_HEAL_1, ItemInfo::POTION_MANA_1, ItemInfo::POTION_SP_1})
      for (int i = 0; i < 3; ++i) contents.emplace_back(potion);
  } else if (id == ItemInfo::BOMB_CHEST) {
    contents = {std::string(ItemInfo::BOMB), std::string(ItemInfo::BOMB), std::string(ItemInfo::TNT),
                std::string(ItemInfo::TNT)};
  }
  return CreateChestItems(contents);
}

std::optional<std::vector<InventoryManager::ItemPtr>> InventoryManager::CreateChestItems(
    const std::vector<std::string>& itemIds) {
  // What still lies in the tray from an earlier chest stays: the new contents take the free slots,
  // then free slots of the grid, and only what finds no place at all is lost (logged).
  if (itemIds.empty()) return std::nullopt;
  std::vector<ItemPtr> output;
  const int32_t grid = Loc(ItemLocation::Inventory);
  for (const std::string& id : itemIds) {
    if (AddItemToLocation(id, Loc(ItemLocation::Chest), &output)) continue;
    // The search is written out here because AddItemToInventoryQuick reports only success, while
    // the output list needs the item itself.
    ItemPtr placed;
    for (int32_t slot = 0; slot < _inventorySize && !placed; ++slot)
      if (!FindItemAt(grid, slot, std::string()))
        placed = AddNewItemToInventory(id, slot, grid, std::string(), 1, false);
    if (placed)
      output.push_back(placed);
    else
      platform::Log::Error("Chest tray and inventory are full; chest item " + id + " is lost");
  }
  return output;
}

// ---- removal

std::vector<InventoryManager::ItemPtr> InventoryManager::ClearLoot() { return ClearItemsFrom(Loc(ItemLocation::Loot)); }

std::vector<InventoryManager::ItemPtr> InventoryManager::ClearChest() { return ClearItemsFrom(Loc(ItemLocation::Chest)); }

std::vector<InventoryManager::ItemPtr> InventoryManager::ClearItemsFrom(int32_t location) {
  std::vector<ItemPtr> removed;
  // Walks from the end, so an erase shifts only items already visited.
  for (size_t i = _inventory.size(); i-- > 0;) {
    ItemPtr item = _inventory[i];
    if (item->Location() != location) continue;
    _inventory.erase(_inventory.begin() + static_cast<std::ptrdiff_t>(i));
    // The removed items are returned with quantity 0, which tells the receiver that they are gone.
    item->SetQuantity(0);
    removed.push_back(item);
  }
  return removed;
}

// Empties a location, sparing the item whose id is given, if there is one. Unlike ClearItemsFrom
// it leaves the removed items' quantities alone.
void InventoryManager::ClearItemsAtLocation(int32_t location, const std::string* keepId, std::vector<ItemPtr>* output) {
  for (size_t i = _inventory.size(); i-- > 0;) {
    ItemPtr item = _inventory[i];
    if (item->Location() != location || (keepId && item->Id == *keepId)) continue;
    _inventory.erase(_inventory.begin() + static_cast<std::ptrdiff_t>(i));
    if (!output) continue;
    // What is reported is a stand-alone marker with the item's id, its old place and quantity 0.
    // Code that still holds the real item sees its quantity unchanged.
    auto marker = std::make_shared<InventoryData>();
    marker->ItemLocationData.LId = item->Location();
    marker->ItemLocationData.SId = item->SlotId();
    marker->ItemLocationData.CId = item->CharacterId();
    marker->ItemInstanceData.ItemId = item->ItemId();
    marker->ItemInstanceData.Qty = 0;
    output->push_back(std::make_shared<InventoryItem>(item->Id, marker));
  }
  if (IsEquipmentLocation(location)) OnCharacterStatsUpdatedIfEquipmentChanged();
}

// Takes units from a stack and erases the item once none are left: 3 from a stack of 5 leaves 2,
// and 5 removes it. The item is returned in both cases, and null means the id was not found.
InventoryManager::ItemPtr InventoryManager::DeleteItemById(const std::string& instanceId, int32_t quantity) {
  ItemPtr item = FindItem(instanceId);
  if (!item) return nullptr;
  item->SetQuantity(item->Quantity() - quantity);
  if (item->Quantity() <= 0) {
    Remove(item);
    // Location can still be read after the removal, since the local pointer keeps the item alive.
    if (item->Location() < 20) OnCharacterStatsUpdatedIfEquipmentChanged();
  }
  return item;
}

// Makes no check of its own that equipment changed; the callers do that before calling. Without a
// selected character nothing is sent.
void InventoryManager::OnCharacterStatsUpdatedIfEquipmentChanged() {
  CharacterInstance* selected = _owner->SelectedCharacter();
  if (!selected) return;
  ClientReplies::Instance().ReceiveCharacterUpdate({selected->CharacterDataExpanded()});
}

// ---- sale, wear, food, currency

bool InventoryManager::SellItem(const SlotData& slot) {
  // The shop's stock and the purchase target hold nothing the player owns.
  if (slot.LocationId == Loc(ItemLocation::Shop) || slot.LocationId == Loc(ItemLocation::Purchase)) {
    platform::Log::Warning("Refused a sale from location " + std::to_string(slot.LocationId));
    return false;
  }
  // A running forge job owns its panel's items.
  if (IsBusyPanel(slot.LocationId)) {
    platform::Log::Warning("Refused a sale from a busy forge panel");
    return false;
  }
  // Created before the slot is looked up, so GetResultItems after a sale that fails further down
  // returns an empty list without logging an error.
  if (!_resultItems) _resultItems.emplace();
  // Slot -1 sells everything at the location and ignores the quantity in the request.
  if (slot.SlotId == -1) {
    std::vector<ItemPtr> items = ItemsAt(slot.LocationId);
    int64_t sum = 0;
    for (size_t i = items.size(); i-- > 0;) {
      const ItemPtr& item = items[i];
      // Worked out before DeleteItemById, which brings the quantity down to 0.
      const int32_t line = ClampToInt(static_cast<int64_t>(item->Quantity()) * item->SellPrice());
      item->SetItemDropType(ItemDropType::ItemSold);
      item->SetItemPrice(line);
      AddToResults(item);
      DeleteItemById(item->Id, item->Quantity());
      sum += line;
    }
    // The lines are summed in 64 bits and paid in one call, after the items have left the list.
    _owner->AddCurrency(CurrencyType::Gold, ClampToInt(sum));
    return true;
  }
  ItemPtr item = FindItemAt(slot.LocationId, slot.SlotId, slot.CharacterId);
  if (!item) return false;
  // Only a quantity the slot really holds can be sold: a negative one would pay for units the
  // sale then adds to the stack.
  if (slot.Quantity < 1 || slot.Quantity > item->Quantity()) {
    platform::Log::Error("<color=red>Trying to sell to large a quanity</color>");
    return false;
  }
  // Widened before multiplying: 50,000 units at 50,000 make 2,500,000,000, which does not fit an
  // int and is paid as 2,147,483,647.
  const int32_t value = ClampToInt(std::llabs(static_cast<int64_t>(item->SellPrice()) * slot.Quantity));
  _owner->AddCurrency(CurrencyType::Gold, value);
  item->SetItemDropType(ItemDropType::ItemSold);
  item->SetItemPrice(value);
  AddToResults(item);
  // A partial sale leaves the rest in its slot: 4 sold from 10 leaves 6, and the result list
  // points to that same item.
  DeleteItemById(item->Id, slot.Quantity);
  return true;
}

void InventoryManager::DegradeEquipment(int32_t hitsGiven, int32_t hitsReceived, InventoryItem::ItemDegradeType kind,
                                        const std::string& characterId) {
  for (const ItemPtr& item : EquipedItems()) {
    if (item->CharacterId() != characterId) continue;
    item->DegradeItem(hitsGiven, hitsReceived, kind);
    // The tutorial is tried when a worn item falls below a third of full HP. The flag is tested
    // first, so once TryAddCinematic has succeeded it is not asked again; after a failure the next
    // worn-down item tries once more.
    if (!weaponDegraded_TutorialFound && item->HP() < static_cast<float>(GameSpecs::ITEM_HP_MAX / 3) &&
        _owner->PlayerProgressManager)
      weaponDegraded_TutorialFound = _owner->PlayerProgressManager->TryAddCinematic(CinematicName::Tutorial_Broken_Item);
  }
}

void InventoryManager::BurnFood() {
  for (const ItemPtr& item : _inventory)
    if (std::optional<std::string> burnt = ItemInfo::BurnItem(item->ItemId())) item->ConvertFoodItem(*burnt);
}

void InventoryManager::CheckToAddCurrency(const std::string& itemId) {
  const auto [amount, type] = ItemInfo::CheckCurrencyItem(itemId);
  if (amount != 0) _owner->AddCurrency(type, amount);
}

std::vector<InventoryManager::ItemPtr> InventoryManager::GetResultItems() {
  if (!_resultItems) {
    platform::Log::Error("Returning NULL items");
    return {};
  }
  // Hands the list over and returns to the state of having none, so results are reported once. The
  // reset is needed because moving from the vector leaves the optional still set.
  std::vector<ItemPtr> items = std::move(*_resultItems);
  _resultItems.reset();
  return items;
}

// Null entries are skipped, so the result can be shorter than the input and positions need not
// match.
std::vector<ItemInfoData> InventoryManager::GetEquipmentInfo(const std::vector<ItemPtr>& items) const {
  std::vector<ItemInfoData> info;
  for (const ItemPtr& item : items)
    if (item) info.push_back(InventoryItem::GetItemInfoData(*item));
  return info;
}

}  // namespace arena::server
