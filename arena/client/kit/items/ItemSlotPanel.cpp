/*
 * Builds and feeds the group of slots for one item location. Init settles the slot count and fills
 * ItemSlotArray, either adopting the slots already under the panel or making new ones from the
 * template. AddItem then finds the slot by the item's slot id, and runs Init itself if that has
 * not succeeded yet. Entries of ItemSlotArray can be null when the template could not be
 * instantiated, so the methods that walk it check before use. An inventory panel also records its
 * items in InventoryItems and can hide slots by inventory size.
 */
#include "arena/client/kit/items/ItemSlotPanel.h"

#include <string>

#include "arena/client/data/PlayerData.h"
#include "arena/rules/ItemInfo.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Graphic.h"

using namespace platform;

namespace {

// Inactive slots are collected too, since a tab filter may have hidden them. Slots already being
// destroyed are skipped, or a second Init soon after the first could adopt objects that are about
// to vanish.
std::vector<ItemSlot*> SlotsUnder(const SceneObject* panel) {
  std::vector<ItemSlot*> slots;
  for (ItemSlot* slot : panel->GetComponentsInChildren<ItemSlot>(true))
    if (!slot->Object()->IsDestroying()) slots.push_back(slot);
  return slots;
}

bool PassesTab(const InventoryItem* item, InventoryTabType tab) {
  switch (tab) {
    case InventoryTabType::Weapon: return ItemInfo::IsWeapon(item);
    case InventoryTabType::Armor: return ItemInfo::IsArmor(item);
    case InventoryTabType::Ingredient: return ItemInfo::IsIngredient(item);
    case InventoryTabType::Food: return ItemInfo::IsFood(item);
    case InventoryTabType::Useable: return ItemInfo::IsUsable(item);
    default: return true;
  }
}

// Has to name the same filters as PassesTab: one missing here would count as All and show every
// slot, empties included. Null and unlisted values behave like All.
bool ShowsAll(InventoryTabType tab) {
  return tab != InventoryTabType::Weapon && tab != InventoryTabType::Armor && tab != InventoryTabType::Ingredient &&
         tab != InventoryTabType::Food && tab != InventoryTabType::Useable;
}

}  // namespace

ItemSlot* ItemSlotPanel::CreateSlot(uint8_t slotId) {
  SceneObject* object = Templates::Instantiate(ItemSlotPrefab, Object());
  ItemSlot* slot = object ? object->GetComponent<ItemSlot>() : nullptr;
  if (!slot) {
    Log::Warning(std::string("The item slot template is missing: ") + ItemSlot::TEMPLATE);
    return nullptr;
  }
  slot->Init(_itemLocation, slotId, IsNoneUsable);
  return slot;
}

void ItemSlotPanel::Init(int32_t childrenCount) {
  int32_t count = childrenCount;
  if (count == -1) {
    switch (_itemLocation) {
      case ItemLocation::Ring: {
        // A ring panel is rebuilt on every default Init, with a single slot that carries
        // _ringSlotId rather than its array index 0.
        for (ItemSlot* slot : SlotsUnder(Object())) SceneObject::Destroy(slot->Object());
        ItemSlotArray.clear();
        _childCount = 1;
        if (ItemSlot* slot = CreateSlot(_ringSlotId)) {
          if (_specialSprite) slot->SetSpecialSprite(_specialSprite);
          slot->SetItem(nullptr);
          ItemSlotArray.emplace_back(slot);
        }
        _initiated = true;
        return;
      }
      case ItemLocation::Inventory: {
        PlayerData* store = PlayerData::Instance();
        // Without player data the inventory size is unknown. _initiated stays false, so the next
        // AddItem calls Init again.
        if (!store || !store->UserDefaultData()) return;
        count = store->InventorySize();
        break;
      }
      case ItemLocation::Crafting_1:
      case ItemLocation::Crafting_2:
      case ItemLocation::Crafting_3: count = GameSpecs::CRAFT_PANEL_SIZE; break;
      case ItemLocation::Loot:
      case ItemLocation::Chest: count = GameSpecs::LOOT_SIZE; break;
      default: count = 1; break;
    }
  }
  if (count < 0) count = 0;
  _childCount = count;
  std::vector<ItemSlot*> existing = SlotsUnder(Object());
  ItemSlotArray.assign(static_cast<size_t>(count), {});
  // Five existing slots and a count of 5 keep the same objects; a count of 3 replaces all five. A
  // single slot is always rebuilt, which takes it through the branch that applies _specialSprite.
  if (static_cast<int32_t>(existing.size()) == count && count != 1) {
    for (int32_t i = 0; i < count; ++i) {
      existing[i]->Init(_itemLocation, static_cast<uint8_t>(i), IsNoneUsable);
      ItemSlotArray[i] = existing[i];
    }
  } else {
    for (ItemSlot* slot : existing) SceneObject::Destroy(slot->Object());
    for (int32_t i = 0; i < count; ++i) {
      ItemSlot* slot = CreateSlot(static_cast<uint8_t>(i));
      // The entries not reached stay null in ItemSlotArray.
      if (!slot) break;
      if (i == 0 && _specialSprite) {
        slot->SetSpecialSprite(_specialSprite);
        slot->SetItem(nullptr);
      }
      ItemSlotArray[i] = slot;
    }
  }
  if (_itemLocation == ItemLocation::Inventory) {
    InventoryItems.assign(static_cast<size_t>(count), nullptr);
    _currentIndex = 0;
    RefreshSlots();
  }
  _initiated = true;
}

void ItemSlotPanel::AddItem(std::shared_ptr<InventoryItem> item) {
  if (!item) return;
  if (!_initiated) {
    Init(-1);
    if (!_initiated) Log::Debug("Failed to initiate!");
  }
  const int32_t slotId = item->SlotId();
  // Ordered panels use the slot id as the array index. A ring slot with id 1 sits at index 0 of a
  // one-slot array, where that index would be out of range, so such a panel needs _orderedSlots
  // off and is searched by SlotId.
  if (_orderedSlots) {
    if (slotId < 0 || slotId >= _childCount || slotId >= static_cast<int32_t>(ItemSlotArray.size())) {
      Log::Debug(FormatText("Location:  {0} - Slot id {1} - childCount = {2}",
                            {EnumToString(_itemLocation), std::to_string(slotId), std::to_string(_childCount)}));
    } else {
      if (_itemLocation == ItemLocation::Inventory && slotId < static_cast<int32_t>(InventoryItems.size()))
        InventoryItems[slotId] = item;
      if (ItemSlot* slot = ItemSlotArray[slotId].Get()) slot->SetItem(item);
    }
  } else {
    for (const auto& slot : ItemSlotArray)
      if (slot && slot->SlotId == slotId) slot->SetItem(item);
  }
  // Also runs when the slot id was out of range and nothing was placed; only a null item returns
  // before it.
  if (OnItemPanelUpdated) OnItemPanelUpdated();
}

void ItemSlotPanel::AddEmpties() {
  for (const auto& slot : ItemSlotArray)
    if (slot) slot->SetItem(nullptr);
}

void ItemSlotPanel::ClearItems() { AddEmpties(); }

void ItemSlotPanel::AddBattleItems(const std::vector<std::shared_ptr<InventoryItem>>& items) {
  for (const auto& item : items) {
    if (!item) continue;
    for (const auto& slot : ItemSlotArray) {
      // Each item takes the first empty slot, which is renumbered to the item's own slot id. Items
      // left over once the slots are full are not shown.
      if (!slot || !slot->IsEmpty) continue;
      slot->SlotId = static_cast<uint8_t>(item->SlotId());
      slot->SetItem(item);
      break;
    }
  }
}

void ItemSlotPanel::LockPickUp() {
  for (const auto& slot : ItemSlotArray)
    if (slot) slot->LockPickUp();
}

void ItemSlotPanel::SetEmptiesInteractable(bool on) {
  for (const auto& slot : ItemSlotArray)
    if (slot && slot->IsEmpty) slot->SetEnabled(on);
}

void ItemSlotPanel::RefreshSlots() {
  for (size_t i = 0; i < ItemSlotArray.size(); ++i)
    if (ItemSlotArray[i]) ItemSlotArray[i]->SlotId = static_cast<uint8_t>(_currentIndex + static_cast<int32_t>(i));
}

void ItemSlotPanel::RefreshInventoryPanel() {
  if (_itemLocation != ItemLocation::Inventory) return;
  PlayerData* store = PlayerData::Instance();
  if (!store) return;
  const int32_t size = store->InventorySize();
  // Acts only when the size changes, so repeated calls leave the visibility set by a tab filter
  // alone. The initial -1 lets the first call through.
  if (size == _previousVisibleCount) return;
  _previousVisibleCount = size;
  for (size_t i = 0; i < ItemSlotArray.size(); ++i)
    if (ItemSlotArray[i]) ItemSlotArray[i]->Object()->SetActive(static_cast<int32_t>(i) < size);
}

void ItemSlotPanel::OnInventoryTab(InventoryTabType tab) {
  const bool all = ShowsAll(tab);
  for (const auto& slot : ItemSlotArray) {
    if (!slot) continue;
    const bool shown = all || (!slot->IsEmpty && PassesTab(slot->InventoryItem.get(), tab));
    slot->Object()->SetActive(shown);
  }
}
