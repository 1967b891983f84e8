#pragma once
// A group of item slots standing for one item location: it creates or adopts its slots, numbers
// them and routes each item to the slot of its slot id.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "arena/client/kit/items/ItemSlot.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

// The inventory's tabs, by their filter.
enum class InventoryTabType : int32_t { Null = -1, All = 0, Weapon = 1, Armor = 2, Ingredient = 3, Food = 4, Useable = 5 };

class ItemSlotPanel : public platform::Component {
 public:
  // The slot template every panel makes its slots from.
  static constexpr const char* ItemSlotPrefab = ItemSlot::TEMPLATE;
  // Layout.
  ItemLocation _itemLocation = ItemLocation::Inventory;
  uint8_t _ringSlotId = 0;
  bool _orderedSlots = true;
  platform::SpritePtr _specialSprite;

  std::vector<platform::Ref<ItemSlot>> ItemSlotArray;
  // The forge panel controller that owns this panel: told after each item placed.
  std::function<void()> OnItemPanelUpdated;
  // Inventory panel only: the item placed at each slot index.
  std::vector<std::shared_ptr<InventoryItem>> InventoryItems;
  int32_t _childCount = 0;
  int32_t _currentIndex = 0;
  bool IsNoneUsable = false;
  bool _initiated = false;
  int32_t _previousVisibleCount = -1;

  // The slot count for -1 follows from the location.
  void Init(int32_t childrenCount = -1);
  void AddItem(std::shared_ptr<InventoryItem> item);
  void AddEmpties();
  void ClearItems();
  void AddBattleItems(const std::vector<std::shared_ptr<InventoryItem>>& items);
  void LockPickUp();
  void SetEmptiesInteractable(bool on);
  void RefreshSlots();
  void RefreshInventoryPanel();
  void OnInventoryTab(InventoryTabType tab);
  void SetLocation(ItemLocation location) { _itemLocation = location; }
  ItemLocation Location() const { return _itemLocation; }
  bool IsInitiated() const { return _initiated; }

 private:
  ItemSlot* CreateSlot(uint8_t slotId);
};

// The layout's list of an equipment screen's panels; nothing reads it.
class ItemManager : public platform::Component {
 public:
  std::vector<platform::Ref<ItemSlotPanel>> panels;
  platform::Ref<platform::SceneObject> leftSide, rightSide;
};
