// Moves of items the player already owns: drags (swap, stack, split, wear, take off), equipping
// from the item window, the battle set, the identification lens and taking items from the trays.
#include <algorithm>

#include "arena/rules/ItemInfo.h"
#include "arena/server/player/CharacterInstance.h"
#include "arena/server/player/CharacterManager.h"
#include "arena/server/player/ClientReplies.h"
#include "arena/server/player/InventoryManager.h"
#include "arena/server/player/PlayerInstance.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"

namespace arena::server {

namespace {

constexpr int32_t kOK = static_cast<int32_t>(StringValueType::OK);
constexpr int32_t kError = static_cast<int32_t>(StringValueType::ERROR);
constexpr int32_t kFull = static_cast<int32_t>(StringValueType::INVENTORY_FULL);
constexpr int32_t kEquipFailed = static_cast<int32_t>(StringValueType::EQUIP_FAILED);
// A slot id, not a quantity: GrabLootItem reads it as a request for the whole tray.
constexpr int32_t kTakeAll = 2147483647;

int32_t Loc(ItemLocation location) { return static_cast<int32_t>(location); }
// Wider than what a drag accepts: SwapItems lets through 0 to 11 only.
bool IsEquipment(int32_t location) { return location >= 0 && location < 20; }
bool IsTray(int32_t location) {
  return location == Loc(ItemLocation::Loot) || location == Loc(ItemLocation::Chest) ||
         location == Loc(ItemLocation::DailyChest);
}
bool IsPanel(int32_t location) {
  return location >= Loc(ItemLocation::Crafting_1) && location <= Loc(ItemLocation::Crafting_3);
}

bool IsWeaponType(const InventoryItem& item) { return ItemInfo::IsWeapon(item.ItemType()); }

// Describes the whole stack where it lies, so a move built from it passes the quantity check in
// SwapItems.
SlotData SlotOf(const InventoryItem& item) {
  return SlotData{item.Quantity(), item.SlotId(), item.Location(), item.CharacterId()};
}

}  // namespace

// The acting fighter set by UnequipItem goes before the selected one. Lookups and location changes
// ask here, so they all follow the same fighter during one move.
std::string InventoryManager::SelectedId() const {
  if (_actingFighter) return *_actingFighter;
  CharacterInstance* selected = _owner->SelectedCharacter();
  return selected ? selected->CharacterId() : std::string();
}

std::vector<ItemInfoData> InventoryManager::SelectedWornInfo() const {
  std::vector<ItemPtr> worn;
  const std::string id = SelectedId();
  for (const ItemPtr& item : EquipedItems())
    if (item->CharacterId() == id) worn.push_back(item);
  return GetEquipmentInfo(worn);
}

// Takes the slots as requested, not the items' present places, because the items have already
// moved when this is called.
void InventoryManager::NotifyIfEquipment(const SlotData& a, const SlotData& b) {
  if (IsEquipment(a.LocationId) || IsEquipment(b.LocationId)) OnCharacterStatsUpdatedIfEquipmentChanged();
}

// A job is tied to a panel by its location, so one running job blocks all slots of that panel.
bool InventoryManager::IsBusyPanel(int32_t location) const {
  if (!IsPanel(location)) return false;
  for (const ItemCraftData& job : _owner->UserDefaultData.CraftingData.Items)
    if (job.Location == location) return true;
  return false;
}

// For equipment the fighter comes from SelectedId() and the id inside the slot data is not read.
// Without a fighter an equipment slot finds nothing.
InventoryManager::ItemPtr InventoryManager::GetPlayerItemsFromSlotData(const SlotData& slot) const {
  const std::string fighter = IsEquipment(slot.LocationId) ? SelectedId() : std::string();
  if (IsEquipment(slot.LocationId) && fighter.empty()) return nullptr;
  for (const ItemPtr& item : _inventory) {
    if (item->Location() != slot.LocationId || item->SlotId() != slot.SlotId) continue;
    if (IsEquipment(slot.LocationId) && item->CharacterId() != fighter) continue;
    return item;
  }
  return nullptr;
}

// Sets the fighter id together with the place: worn items carry one, all others an empty one.
// GrabLootItem and UnequipItem look for items with an empty id and would miss a taken-off item
// that kept its fighter.
void InventoryManager::ChangeItemLocation(InventoryItem& item, int32_t slot, int32_t location) {
  item.SetCharacterId(IsEquipment(location) ? SelectedId() : std::string());
  item.SetLocation(location);
  item.SetSlotId(slot);
}

// ---- drags

int32_t InventoryManager::SwapItems(const std::vector<SlotData>& slots) {
  // The order of the pair matters: the first slot is the source, the second the destination.
  if (slots.size() != 2) {
    ClientReplies::Instance().ShowErrorCode(static_cast<int32_t>(StringValueType::ERROR_CANNOT_SWAP));
    return kError;
  }
  return SwapItems(slots[0], slots[1]);
}

// Fills the four Src and Dst members that the helpers below work on, then refuses bad requests
// before anything owned is changed. What follows depends on the side of 20 the two locations lie
// on: putting on, taking off, changing hands, or a move outside the equipment.
int32_t InventoryManager::SwapItems(const SlotData& source, const SlotData& destination) {
  SrcSlot = source;
  DstSlot = destination;
  SrcItem = GetPlayerItemsFromSlotData(source);
  DstItem = GetPlayerItemsFromSlotData(destination);
  const int32_t from = source.LocationId, to = destination.LocationId;
  if (to == Loc(ItemLocation::Null) || !SrcItem) return kError;

  // Only the fighter's own slots, the grid, the forge panels and the trays take part in a drag;
  // the shop's stock and the purchase list are reached through a purchase only.
  auto movable = [](int32_t location) { return (location >= 0 && location < 12) || (location >= 20 && location <= 23) || IsTray(location); };
  if (!movable(from) || !movable(to)) {
    platform::Log::Warning("Refused a move between locations " + std::to_string(from) + " and " + std::to_string(to));
    return kError;
  }
  // A slot must lie inside its place: the grid's size, a panel's four slots, a tray's five, and in
  // the equipment slot 0 (a second ring in slot 1), so no fighter wears two helmets.
  auto inside = [this](int32_t location, int32_t slot) {
    if (slot < 0) return false;
    if (IsEquipment(location)) return slot == 0 || (location == Loc(ItemLocation::Ring) && slot == 1);
    if (location == Loc(ItemLocation::Inventory)) return slot < _inventorySize;
    if (IsPanel(location)) return slot < GameSpecs::CRAFT_PANEL_SIZE;
    return slot < GameSpecs::LOOT_SIZE;
  };
  // The source slot needs no such check, since an item was found there.
  if (!inside(to, destination.SlotId)) {
    platform::Log::Warning("Refused a move to slot " + std::to_string(destination.SlotId) + " of location " + std::to_string(to));
    return kError;
  }
  if (from == to && source.SlotId == destination.SlotId) return kError;
  // Items on a forge panel with a running job are the job's until it ends.
  if (IsBusyPanel(from) || IsBusyPanel(to)) {
    platform::Log::Warning("Refused a move on a busy forge panel");
    return kError;
  }
  // A request only moves units the source holds.
  const int32_t wanted = source.Quantity;
  // Checked against the stack as it is now, so the steps below can take wanted units without going
  // below 0.
  if (wanted < 1 || wanted > SrcItem->Quantity()) {
    platform::Log::Warning("Refused a move of " + std::to_string(wanted) + " units of a stack of " +
                           std::to_string(SrcItem->Quantity()));
    return kError;
  }

  // An empty destination becomes an item of quantity 0 that is not stored in the inventory. The
  // swap then has two sides to exchange, and afterwards this one reports the emptied source slot
  // to the client.
  if (!DstItem) {
    DstItem = std::make_shared<InventoryItem>();
    DstItem->ItemInstanceData()->Qty = 0;
    DstItem->SetSlotId(destination.SlotId);
    DstItem->SetLocation(to);
  }

  // A dropped lens acts on the destination instead of changing places with it, so this comes
  // before the rules for moves.
  if (SrcItem->IsIdentificationLens()) {
    IdentifyItem();
    return kOK;
  }

  CharacterInstance* fighter = _owner->SelectedCharacter();
  // Asks for level and total stats first, then whether the location suits the item, the class and
  // what is already worn.
  auto wearable = [&](const InventoryItem& item, int32_t location) {
    if (!fighter) return false;
    const CharacterCombinedData data = fighter->GetCombinedData();
    if (!item.CanBeEquipedBy(fighter->Level(), &data.TotalStats)) return false;
    const std::vector<ItemInfoData> worn = SelectedWornInfo();
    return ItemLocationFinder::IsTargetValid(location, &item, &worn, fighter->ClassType);
  };

  if (from >= 20 && to < 20) {
    // Equipment slots take single items, so a stack has to be split before one of it can be worn.
    if (SrcItem->Quantity() != 1 || !wearable(*SrcItem, to)) return kError;
    SwapItems();
    return kOK;
  }
  if (from < 20 && to >= 20) {
    if (DstItem->Quantity() == 0) {
      SwapItems();
      return kOK;
    }
    // Taking off onto an occupied slot is an exchange: the other item ends up worn, so it must
    // pass the same test as one being put on.
    if (!wearable(*DstItem, from)) return kError;
    SwapItems();
    return kOK;
  }
  if (from < 20 && to < 20) {
    // Between equipment slots only the two hands trade. A weapon may go from the shield hand to
    // the weapon hand even if that is empty; the other way needs another non-shield item to come
    // back. So a lone weapon stays in the weapon hand, and moving a ring between its two slots is
    // refused.
    const int32_t weapon = Loc(ItemLocation::Weapon), shield = Loc(ItemLocation::Shield);
    if (from == shield && to == weapon && SrcItem->Quantity() > 0 && IsWeaponType(*SrcItem)) return SwapItems();
    if (from == weapon && to == shield && SrcItem->Quantity() > 0 && DstItem->Quantity() > 0 &&
        DstItem->ItemType() != ItemType::Shield)
      return SwapItems();
    return kError;
  }

  // Both outside the equipment.
  if (SrcItem->ItemId() == DstItem->ItemId()) {
    if (SrcItem->IsStackable()) {
      // Stacks merge only when their status matches, otherwise unidentified units would take on
      // the status of identified ones. If the sum is too large nothing is merged in part: the two
      // stacks change places whole.
      if (SrcItem->Status() == DstItem->Status() && DstItem->Quantity() + wanted <= GameSpecs::ITEM_STACK_SIZE) {
        AddItemToDst(wanted);
        return kOK;
      }
      return SrcItem->Quantity() >= 1 ? SwapItems() : kError;
    }
    // Two items with one id that do not stack are still different instances, with their own HP and
    // stats, so they trade places.
    return SwapItems();
  }
  // What gets past this line is a part of a stack, and that needs an empty slot. Dragging 2 of 5
  // onto one leaves 3 and creates a stack of 2; onto a different item it is refused.
  if (SrcItem->Quantity() == 1 || wanted == SrcItem->Quantity()) return SwapItems();
  if (DstItem->Quantity() != 0) return kError;
  if (wanted <= GameSpecs::ITEM_STACK_SIZE) AddItemToDst(wanted);
  return kOK;
}

// Exchanges the places of SrcItem and DstItem, which the caller must have set. It adds to the
// results without restarting them, so a follow-up move is reported along with the first.
int32_t InventoryManager::SwapItems() {
  // Kept first, because the next line overwrites the source's place.
  const int32_t srcSlot = SrcItem->SlotId(), srcLocation = SrcItem->Location();
  ChangeItemLocation(*SrcItem, DstItem->SlotId(), DstItem->Location());
  ChangeItemLocation(*DstItem, srcSlot, srcLocation);
  AddToResults(SrcItem);
  AddToResults(DstItem);

  // True when the move took a weapon off. If a second weapon is left in the shield hand, EquipItem
  // looks for its proper place and that nested move sends the stats update. It cannot repeat: the
  // nested move stays inside the equipment, so this condition fails there. The first swap's
  // results survive, as EquipToBattle leaves before restarting them for an item outside the grid.
  if (DstItem->Location() < 20 && SrcItem->Location() >= 20 && SrcItem->Quantity() > 0 && IsWeaponType(*SrcItem)) {
    const std::string fighter = SelectedId();
    ItemPtr second = FindItemAt(Loc(ItemLocation::Shield), 0, fighter);
    if (!fighter.empty() && second && second->Quantity() > 0 && second->ItemType() != ItemType::Shield)
      return EquipItem(*second->ItemLocationData(), DescriptionType::ItemEquip);
  }
  NotifyIfEquipment(SrcSlot, DstSlot);
  return kOK;
}

// Moves units from SrcItem to DstItem, or to a new stack at DstSlot. SrcItem stays usable even if
// its last unit goes, because the member still holds it.
void InventoryManager::AddItemToDst(int32_t quantity) {
  DeleteItemById(SrcItem->Id, quantity);
  if (DstItem->Quantity() > 0) {
    DstItem->SetQuantity(DstItem->Quantity() + quantity);
  } else {
    const std::string fighter = IsEquipment(DstSlot.LocationId) ? SelectedId() : std::string();
    ItemPtr created = AddNewItemToInventory(SrcItem->ItemId(), DstSlot.SlotId, DstSlot.LocationId, fighter, quantity, false);
    if (created) {
      // A new item gets a status of its own when created, so the source's is copied over; a split
      // must not identify anything.
      created->SetStatus(SrcItem->Status());
      DstItem = created;
    }
  }
  // Restarted after the changes, so the reply holds just these two items.
  _resultItems.emplace();
  AddToResults(SrcItem);
  AddToResults(DstItem);
  NotifyIfEquipment(SrcSlot, DstSlot);
}

// Unlike the version above, the units taken and the units added may differ, and neither results
// nor a stats update follow. Without a filled destination the new stack is created at the source's
// place.
void InventoryManager::AddItemToDst(const ItemPtr& source, int32_t sourceQuantity, const ItemPtr& destination,
                                    int32_t destinationQuantity) {
  if (!source) return;
  DeleteItemById(source->Id, sourceQuantity);
  if (destination && destination->Quantity() > 0) {
    destination->SetQuantity(destination->Quantity() + destinationQuantity);
    return;
  }
  AddNewItemToInventory(source->ItemId(), source->SlotId(), source->Location(), source->CharacterId(),
                        destinationQuantity, false);
}

// Spends one lens unit and marks the destination as identified. The lens is reported too, so the
// client sees the smaller stack.
void InventoryManager::IdentifyItem() {
  DeleteItemById(SrcItem->Id, 1);
  DstItem->SetStatus(static_cast<int32_t>(ItemStatus::OK));
  DstItem->SetItemDropType(ItemDropType::ItemIdentified);
  DstItem->IdentifyItem();
  _resultItems.emplace();
  AddToResults(SrcItem);
  AddToResults(DstItem);
  NotifyIfEquipment(SrcSlot, DstSlot);
}

// ---- the item window

int32_t InventoryManager::EquipItem(const ItemLocationData& where, DescriptionType mode) {
  // Tries the battle set first and wears the item only if that refuses. Several items at one place
  // do not stop the battle set, which takes the first, but wearing needs a single match.
  std::vector<ItemPtr> found;
  for (const ItemPtr& item : _inventory)
    if (item->SlotId() == where.SId && item->Location() == where.LId && item->CharacterId() == where.CId)
      found.push_back(item);
  if (found.empty()) return kError;
  if (EquipToBattle(found.front()) == kOK) return kOK;
  if (found.size() != 1) return kError;
  CharacterInstance* fighter = _owner->SelectedCharacter();
  if (!fighter) return kError;
  const ItemPtr& item = found.front();
  const std::vector<ItemInfoData> worn = SelectedWornInfo();
  int32_t problem = 0;
  const int32_t location = ItemLocationFinder::FindEquipmentLocation(*item, &worn, mode, fighter->ClassType, problem);
  if (location == Loc(ItemLocation::Null)) {
    ClientReplies::Instance().ShowErrorCode(kEquipFailed);
    return kError;
  }
  SlotData destination{1, 0, location, fighter->CharacterId()};
  // With a ring already in slot 0 the new one goes to slot 1, trading places with a ring that lies
  // there.
  if (location == Loc(ItemLocation::Ring) && FindItemAt(location, 0, fighter->CharacterId())) destination.SlotId = 1;
  // Passes the whole quantity, so the rule against wearing stacks applies here as it does to a
  // drag.
  return SwapItems(SlotOf(*item), destination);
}

// Refuses before touching the results, which lets EquipItem go on to wear the item and keeps
// results already gathered.
int32_t InventoryManager::EquipToBattle(const ItemPtr& item) {
  if (!item || !item->IsBattleEquipable()) return kError;
  // Only the grid's own items join the battle set.
  if (item->Location() != Loc(ItemLocation::Inventory)) return kError;
  int32_t flagged = 0;
  ItemPtr first;
  for (const ItemPtr& each : _inventory) {
    if (!each->IsEquipedToBattle()) continue;
    // Flags beyond the size of the set are cleared on the way, yet still counted, so the
    // comparison below has to be "at least" and not "equal".
    if (++flagged > GameSpecs::BATTLE_EQUIPMENT_SIZE) {
      each->SetIsEquipedToBattle(false);
      continue;
    }
    if (!first) first = each;
  }
  _resultItems.emplace();
  // In a full set the first flagged item in list order makes room. An item already in the set
  // pushes nothing out.
  if (flagged >= GameSpecs::BATTLE_EQUIPMENT_SIZE && first && !item->IsEquipedToBattle()) {
    first->SetIsEquipedToBattle(false);
    first->SetItemDropType(ItemDropType::ItemDropOnEmpty);
    AddToResults(first);
  }
  item->SetIsEquipedToBattle(true);
  item->SetItemDropType(ItemDropType::ItemDropOnEmpty);
  AddToResults(item);
  return kOK;
}

// Returns OK for a battle item that was not in the set as well; the error means it is no battle
// item, which is UnequipItem's sign to go on.
int32_t InventoryManager::UnequipFromBattle(const ItemPtr& item) {
  if (!item || !item->IsBattleEquipable()) return kError;
  _resultItems.emplace();
  if (item->IsEquipedToBattle()) item->SetIsEquipedToBattle(false);
  item->SetItemDropType(ItemDropType::ItemDropOnEmpty);
  AddToResults(item);
  return kOK;
}

int32_t InventoryManager::UnequipItem(const ItemLocationData& where) {
  std::vector<ItemPtr> found;
  for (const ItemPtr& item : _inventory)
    if (item->SlotId() == where.SId && item->Location() == where.LId && item->CharacterId() == where.CId)
      found.push_back(item);
  if (found.empty()) return kError;
  if (UnequipFromBattle(found.front()) == kOK) return kOK;
  if (found.size() != 1) return kError;
  // The move goes through the fighter wearing the item, which need not be the selected one.
  struct Acting {
    std::optional<std::string>& slot;
    ~Acting() { slot.reset(); }
  } acting{_actingFighter};
  // Without this, SwapItems would look in the selected fighter's slot and find another item or
  // none.
  if (IsEquipment(found.front()->Location())) _actingFighter = found.front()->CharacterId();
  const int32_t grid = Loc(ItemLocation::Inventory);
  for (int32_t slot = 0; slot < _inventorySize; ++slot) {
    if (FindItemAt(grid, slot, std::string())) continue;
    // The slot is known to be free, so the swap meets an empty destination and needs no wearable
    // test.
    return SwapItems(SlotOf(*found.front()), SlotData{0, slot, grid, std::string()});
  }
  ClientReplies::Instance().ShowErrorCode(kFull);
  return kFull;
}

// Refuses every request and changes nothing.
int32_t InventoryManager::Discard(const ItemLocationData&) const { return kError; }

// ---- trays

int32_t InventoryManager::GrabLootItem(const SlotData* slot, bool startNewResults) {
  if (!slot) return kError;
  // Only the trays hand items out; the shop's stock is bought.
  if (!IsTray(slot->LocationId)) {
    platform::Log::Warning("Refused a grab from location " + std::to_string(slot->LocationId));
    return kError;
  }
  // Handled before the quantity check, as a request for the whole tray names no single stack.
  if (slot->SlotId == kTakeAll) return GrabAll(slot->LocationId);
  // GrabAll passes false, so the results of its separate grabs gather in one list.
  if (startNewResults) _resultItems.emplace();

  std::vector<ItemPtr> found;
  for (const ItemPtr& item : _inventory)
    if (item->Location() == slot->LocationId && item->SlotId() == slot->SlotId && item->CharacterId().empty())
      found.push_back(item);
  if (found.empty()) return kError;
  ItemPtr taken = found.front();
  int32_t wanted = slot->Quantity;
  if (wanted < 1 || wanted > taken->Quantity()) {
    platform::Log::Warning("Refused a grab of " + std::to_string(wanted) + " units of " + std::to_string(taken->Quantity()));
    return kError;
  }
  // Further items on the same tray slot are deleted, not moved. This waits until the quantity is
  // accepted, so a refused request deletes nothing.
  for (size_t i = 1; i < found.size(); ++i) DeleteItemById(found[i]->Id, found[i]->Quantity());
  const int32_t grid = Loc(ItemLocation::Inventory);
  const bool stackable = taken->IsStackable();

  if (stackable) {
    // First choice is one stack with room for all wanted units, wherever it lies in the grid, so
    // the units are not spread without need.
    ItemPtr stack;
    for (const ItemPtr& item : _inventory) {
      if (item->Location() != grid || item->ItemId() != taken->ItemId() || item->Status() != taken->Status()) continue;
      if (item->Quantity() + wanted > GameSpecs::ITEM_STACK_SIZE) continue;
      stack = item;
      break;
    }
    // Found first, changed after: taking units can remove the taken item from the list.
    if (stack) {
      DeleteItemById(taken->Id, wanted);
      stack->SetQuantity(stack->Quantity() + wanted);
      AddToResults(taken);
      AddToResults(stack);
      return kOK;
    }
  }
  // Otherwise the slots are walked in order: partly filled stacks take what fits and the first
  // empty slot takes the rest. With 5 wanted and room for 2 in a stack, 2 join it and 3 go on.
  for (int32_t i = 0; i < _inventorySize; ++i) {
    std::vector<ItemPtr> here;
    for (const ItemPtr& item : _inventory)
      if (item->Location() == grid && item->SlotId() == i) here.push_back(item);
    // Two items on one grid slot leave no clear target, so the grab stops there.
    if (here.size() > 1) return kError;
    if (here.size() == 1) {
      const ItemPtr& stack = here.front();
      if (stackable && stack->ItemId() == taken->ItemId() && stack->Status() == taken->Status() &&
          stack->Quantity() < GameSpecs::ITEM_STACK_SIZE) {
        const int32_t moved = std::min(wanted, GameSpecs::ITEM_STACK_SIZE - stack->Quantity());
        DeleteItemById(taken->Id, moved);
        stack->SetQuantity(stack->Quantity() + moved);
        wanted -= moved;
        AddToResults(taken);
        AddToResults(stack);
        if (wanted <= 0) return kOK;
      }
      continue;
    }
    if (taken->Quantity() < wanted) return kError;
    DeleteItemById(taken->Id, wanted);
    // Copying the item instead of creating one from its id keeps its HP. The copy still has the
    // tray's place and the reduced quantity, so place, fighter id and quantity are set next.
    ItemPtr copy = AddNewItemToInventory(*taken);
    copy->SetLocation(grid);
    copy->SetSlotId(i);
    copy->SetCharacterId(std::string());
    copy->SetQuantity(wanted);
    AddToResults(taken);
    AddToResults(copy);
    return kOK;
  }
  // Units that joined stacks on the way stay there and are in the results, even though the answer
  // is that the inventory is full.
  ClientReplies::Instance().ShowErrorCode(kFull);
  return kFull;
}

int32_t InventoryManager::GrabAll(int32_t location) {
  _resultItems.emplace();
  int32_t result = kOK;
  // ItemsAt returns a list of its own, so grabs may remove items from the inventory during the
  // loop.
  for (const ItemPtr& item : ItemsAt(location)) {
    const SlotData slot{item->Quantity(), item->SlotId(), location, item->CharacterId()};
    // Such a slot id would send GrabLootItem back here without end.
    if (slot.SlotId == kTakeAll) continue;
    const int32_t code = GrabLootItem(&slot, false);
    // One failed item does not stop the others. An error, once seen, stays the answer: full and
    // then error gives error, and so does error and then full.
    if (code != kOK && result != kError) result = code;
  }
  return result;
}

}  // namespace arena::server
