#pragma once
// The hub's inventory screen: the selected fighter among its equipment slots, the inventory grid
// with its tabs, the forge, the loot and chest windows, the helmet toggle. The mediator is the one
// entry through which the stores' changes and the request replies reach the screen; the screen's
// drags, forge and loot controls send their requests through it.
#include <cstdint>
#include <functional>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "arena/client/hub/items/ItemHolderBase.h"
#include "arena/client/kit/ports/ItemSignals.h"
#include "arena/client/kit/items/ItemSlot.h"
#include "arena/client/kit/items/ItemSlotPanel.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiForward.h"

class CharacterBodyManager;
class UIAnimationManager;
class LootWindow;
class ChestPanelManager;
namespace hub {
class CraftingManager;
class CraftingBooster;
class ForgeTitleManager;
}  // namespace hub

class InventoryTabManager;

class InventoryTab : public platform::Component {
 public:
  InventoryTabType type = InventoryTabType::All;
  platform::Ref<InventoryTabManager> Manager;
  bool IsSelected = false;

  void Init(InventoryTabManager* manager);
  void SetSelected(bool value);
  void OnPressed();
};

class InventoryTabManager : public platform::Component {
 public:
  std::vector<platform::Ref<InventoryTab>> Tabs;
  platform::Ref<InventoryTab> CurrentTab;
  platform::Ref<::ItemSlotPanel> ItemSlotPanel;
  InventoryTabType LastTab = InventoryTabType::Null;

  void Init();
  void OnTabPressed(InventoryTab* tab);
  void OnItemPickedUp();
  void OnItemDrop();

 protected:
  void OnFirstFrame() override { OnTabPressed(nullptr); }
  void OnHidden() override { OnTabPressed(nullptr); }
};

class HelmetOnOffButton : public platform::Component {
 public:
  static HelmetOnOffButton* Instance() { return s_instance.Get(); }
  bool _initialised = false;
  platform::SpritePtr _onSprite, _offSprite;
  platform::Ref<platform::Image> BgImage;

  void Init();
  void RefreshHelmetButton();
  void SetHelmet(bool on);
  void ToggleHelmet();

 protected:
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  static inline platform::SingleInstance<HelmetOnOffButton> s_instance;
};

// The item lifted from a slot, drawn above and left of the finger, and the glow on the drop target.
class ItemHolder : public ItemHolderBase, public platform::IPointerUpHandler {
 public:
  static ItemHolder* Instance() { return s_instance.Get(); }
  // Layout: the image at the finger (its first child the held count) and the glow.
  platform::Ref<platform::Image> _itemImage;
  platform::Ref<::ItemSlot> ItemSlot;
  std::shared_ptr<::InventoryItem> Item;
  int32_t QuantityHeld = 0;
  int32_t InitialQuantity = 0;

  ::ItemType ItemType() const;
  ::ItemSubType ItemSubType() const;

  void PickUp(::ItemSlot* slot, bool entireStack);
  void Drop(bool withAnimation);
  void ReturnToParent();
  void OnPointerUp(platform::PointerEventData& data) override;

 protected:
  platform::Image* HeldImage() const override { return _itemImage.Get(); }
  void Initialise() override;
  void Tick() override;
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  static inline platform::SingleInstance<ItemHolder> s_instance;
};

// An invisible area that picks a target by itself while an item passes over it.
class EquipmentArea : public platform::Component,
                      public platform::IPointerEnterHandler,
                      public platform::IPointerExitHandler {
 public:
  enum class EquipmentAreaType : int32_t { Equipment = 0, Blacksmith = 1 };
  EquipmentAreaType _type = EquipmentAreaType::Equipment;
  void OnPointerEnter(platform::PointerEventData& data) override;
  void OnPointerExit(platform::PointerEventData& data) override;
};

class InventoryView : public platform::Component, public ItemSlotHost {
 public:
  // Layout.
  platform::Ref<platform::SceneObject> _bodyParent;
  platform::Ref<::ItemHolder> _holder;
  platform::Ref<platform::SceneObject> _equipmentGlow, _inventoryGlow, _forgeGlow;
  platform::Ref<platform::Button> _statsAllocatorButton;
  platform::Ref<platform::Button> _lootButton, _chestButton;
  platform::Ref<::LootWindow> LootWindow;
  platform::Ref<::ChestPanelManager> ChestPanelManager;
  platform::Ref<::HelmetOnOffButton> _helmetButton;
  platform::Ref<platform::Animator> _characterBackground;
  platform::Ref<hub::CraftingBooster> _craftingBooster;
  platform::Ref<platform::Button> _forgeUpgradeButton;
  platform::Ref<hub::ForgeTitleManager> _forgeTitle;
  platform::Ref<platform::SceneObject> _spellSelector;

  platform::Ref<::CharacterBodyManager> CharacterBodyManager;
  platform::Ref<::InventoryTabManager> InventoryTabManager;
  std::vector<platform::Ref<::ItemSlotPanel>> SlotPanelArray;
  std::vector<platform::Ref<hub::CraftingManager>> CraftingManagers;
  platform::Ref<::UIAnimationManager> UIAnimationManager;

  // Drag state.
  bool _isHoldingItem = false;
  platform::Ref<ItemSlot> _currentSlot;
  platform::Ref<ItemSlot> TempEquipmentSlot;

  // What the screen sends (the mediator's road to the requests); unset sends nothing.
  std::function<void(std::vector<SwapSlot>, int32_t)> SwapItemSignal;
  // The forge's requests (craft 3400, completed 3401, cancel 3402) for a forge location.
  std::function<void(int16_t /*code*/, int32_t /*location*/)> CraftSignal;

  void Init();
  void AddItems(const std::vector<std::shared_ptr<InventoryItem>>& items);
  void AddItemsList(const std::vector<std::shared_ptr<InventoryItem>>& items);
  void AddItem(const std::shared_ptr<InventoryItem>& item);
  void CheckTwoHandedWeapon(ItemLocation location, const InventoryItem& item);
  void OnCharacterUpdated();
  void OnUserDefaultDataUpdate();
  void OnPurchaseUpdated();
  void OpenCraftUpgrade();
  void ShakeCharacterSurroundings() override;
  void PlayEatAnimation(const platform::SpritePtr& sprite, bool isFood, const std::string& message);
  void PlayEquipAnimation();
  bool HasLoot() const;
  bool HasChest() const;
  bool HasPotion() const;
  bool HasThrowable() const;
  void TryShowSpellSelection();
  ItemHolder* Holder() const { return _holder.Get(); }
  platform::Button* StatsAllocatorButton() const { return _statsAllocatorButton.Get(); }

  // Loot and chests.
  void RefreshLootAndChest();
  void OnLootWindowOpen(bool opened);
  void OnLootOpenClicked();
  void OnChestOpenClicked();
  void OnChestOpenned(const InventoryItem* chest);
  void OnChestWindowClosed();
  void SetChestSpriteID(const std::string& spriteId);

  // Drag and drop.
  void PickUp(ItemSlot* slot, bool entireStack) override;
  void Drop() override;
  void SetCurrentSlot(ItemSlot* slot) override;
  ItemSlot* CurrentSlot() const { return _currentSlot.Get(); }
  bool IsHoldingItem() const override { return _isHoldingItem; }
  void DropItemOnCraftingPanel(ItemLocation location) override;
  void RequestItemSwitch(ItemSlot* source, ItemSlot* target, int32_t quantity);
  void EnteredEquipmentArea(EquipmentArea::EquipmentAreaType type);
  void ExitEquipmentArea(EquipmentArea::EquipmentAreaType type);
  void ReturnItemToInventory(const InventoryItem* item);
  void UpdateItemPosition(platform::Vector3 world);
  void ActivateGlow(const ItemSlot* slot);
  void LockEquipmentSlots();
  void UnlockEquipmentSlots();

 protected:
  void OnShown() override;

 private:
  ItemSlotPanel* PanelOf(ItemLocation location) const;
  std::vector<ItemSlotPanel*> PanelsOf(ItemLocation location) const;
  bool AnyFilled(ItemLocation location) const;
  void SetGlows(bool equipment, bool inventory, bool forge);
  bool _initialised = false;
};

// The screen's entry: registered while its screen exists.
class InventoryMediator : public platform::Component {
 public:
  static InventoryMediator* Instance() { return s_instance.Get(); }
  platform::Ref<InventoryView> View;

  void OnRegister();
  void OnRemove();
  void AddItemsToInventory(const std::vector<std::shared_ptr<InventoryItem>>& items);
  void OnCharacterUpdate();
  void OnPurchaseUpdated();
  void OnUserDefaultDataUpdate();
  void OnLootWindowOpen(bool opened);
  void RefreshLootAndChest();
  void OnChestWindowClosed();
  void OnChestOpenned(const InventoryItem* chest);
  void RequestCraft(hub::CraftingManager* forge);
  void RequestCraftCompleted(hub::CraftingManager* forge);
  void RequestCraftCancel(hub::CraftingManager* forge);
  void DropItemOnCraftingPanel(ItemLocation location);
  void PlayEatAnimation(const platform::SpritePtr& sprite, bool isFood, const std::string& message);
  void ShakeCharacterSurroundings();
  void PlayEquipAnimation();
  void OnDisconnect();
  void TryShowSpellSelection();
  void GrabAllItems(ItemLocation location);
  void SellAllItems(ItemLocation location);
  void OnCraftingCompleted(int32_t location);
  void OnFailedToCraft(int32_t location);

 protected:
  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  bool _registered = false;
  static inline platform::SingleInstance<InventoryMediator> s_instance;
};

// Sends a request through the hub's scene context, where the request commands are bound (the menus
// live in the menu shell's own context); false when the hub holds none (a screen shown alone).
#include "arena/client/hub/descriptions/DescriptionManagerView.h"

template <class S, class... A>
bool SendHubRequest(A&&... args) {
  DescriptionManagerMediator* hub = DescriptionManagerMediator::Instance();
  S* signal = hub ? hub->template Get<S>() : nullptr;
  if (!signal) return false;
  signal->Dispatch(std::forward<A>(args)...);
  return true;
}
