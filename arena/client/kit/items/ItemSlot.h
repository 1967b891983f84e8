#pragma once
// One item shown as a square: an equipment slot, a cell of the inventory, a forge, loot or chest
// panel. It draws the item with its quantity, level, marks and state, plays the short animation a
// reply's annotation asks for, opens the item's description on a tap and starts a pick-up when held
// or dragged.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "arena/rules/InventoryItem.h"
#include "arena/rules/EffectEnums.h"
#include "arena/rules/ItemEnums.h"
#include "platform/base/Event.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"
#include "platform/ui/EventSystem.h"

namespace platform {
class Animator;
class Image;
class Label;
}  // namespace platform

class ItemHealthBar;
class ItemSlot;

// What a slot asks of the screen that holds it for dragging (the inventory): picking up, dropping,
// the slot under the finger, and the shakes a drop starts.
class ItemSlotHost {
 public:
  virtual ~ItemSlotHost() = default;
  virtual void PickUp(ItemSlot* slot, bool entireStack) = 0;
  virtual void Drop() = 0;
  virtual void SetCurrentSlot(ItemSlot* slot) = 0;
  virtual bool IsHoldingItem() const = 0;
  virtual void ShakeCharacterSurroundings() {}
  virtual void DropItemOnCraftingPanel(ItemLocation) {}
};

// One enchantment mark; WE_Red also stands for AE_Red, and so on.
class EnchantmentImage : public platform::Component {
 public:
  ::EffectName EffectName = ::EffectName::WE_Red;
  bool Enabled() const;
  void SetEnabled(bool on);
  // Whether the mark stands for the effect number.
  bool Matches(int32_t effect) const;
};

// The marks of one item: the shown marks lead, in the order of the item's effects.
class ItemSlotEnchantments : public platform::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/UI_Prefabs/ItemSlotEnchantments";
  // False after destroying its own object when the item has no effects.
  bool UpdateItemEnchantments(const InventoryItem* item);
};

class ItemSlot : public platform::Component,
                 public platform::IPointerDownHandler,
                 public platform::IPointerUpHandler,
                 public platform::IPointerClickHandler,
                 public platform::IBeginDragHandler,
                 public platform::IDragHandler,
                 public platform::IPointerEnterHandler,
                 public platform::IPointerExitHandler {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/UI_Prefabs/MainitemSlot";
  static constexpr float kPickUpDelay = 0.2f;
  // Game time of the last press on any slot.
  static inline float TimeDown = 0;

  uint8_t SlotId = 0;
  bool IsEmpty = true;
  std::shared_ptr<::InventoryItem> InventoryItem;
  platform::Ref<platform::Image> ItemImage, ItemBackgroundImage, StatusIcon;
  platform::Ref<platform::SceneObject> _itemImageObject;
  platform::Ref<platform::Animator> _animator;
  float _holdTimer = 0;
  float _pickUpDelay = kPickUpDelay;
  bool PressAndHold = false;
  bool _clicked = true;
  // Layout.
  platform::Ref<platform::SceneObject> _glowParent;
  platform::Ref<platform::Image> _battleMarker;
  platform::Ref<platform::Label> _quantityText, _levelText;
  platform::Ref<platform::Image> ItemLvlBG;
  std::string _slotColor = "#000000";
  platform::Color ItemLvlColor{0, 0, 0, 1};
  platform::Ref<platform::SceneObject> _marksParent;
  platform::SpritePtr _inBattleSprite, _canCarrySprite, _brokenSprite, _lockedSprite, _inventoryBackground,
      _equipmentBackground;
  platform::SpritePtr SpecialSprite;
  // The durability bar found below the slot, or none.
  platform::Ref<::ItemHealthBar> ItemHealthBar;
  platform::Ref<::ItemSlotEnchantments> ItemSlotEnchantments;
  ItemLocation Location = ItemLocation::Inventory;
  std::string BattleEquipmentColor;
  bool pickUpLocked = false;
  bool IsNoneUsable = false;
  bool _ghost = false;

  void Init(ItemLocation location, uint8_t slotId, bool isNoneUsable);
  void SetItem(std::shared_ptr<::InventoryItem> item);
  int32_t Quantity() const { return _quantity; }
  void SetQuantity(int32_t value);
  int32_t Level() const { return _level; }
  void SetLevel(int32_t value);
  void ShowDescription();
  void UpdateEnchantments();
  void RefreshHPBar();
  void OnItemDropped();
  void SetGhostItem(platform::SpritePtr sprite);
  void Play_DropItemOnEmpty_Animation();
  void Play_DropItemOnStack_Animation();
  void Play_Identify_Animation();
  void Play_Unlock_Animation();
  void Play_Burn_Animation();
  void ShakeCraftingPanel();
  ::ItemType ItemType() const;
  ::ItemSubType ItemSubType() const;
  bool IsBattleEquiped() const;
  platform::SpritePtr ItemSprite() const;
  void LockPickUp() { pickUpLocked = true; }
  void SetEnabled(bool on);
  void SetSpecialSprite(platform::SpritePtr sprite) { SpecialSprite = std::move(sprite); }
  void ChangeSlotId(uint8_t id) { SlotId = id; }
  void RefreshSlot(uint8_t id) { SlotId = id; }
  bool IsParentOf(const platform::SceneObject* object) const { return object && object == _itemImageObject.Get(); }
  std::pair<float, float> ScreenScale();
  bool IsEquipmentLocation() const { return static_cast<int32_t>(Location) < 20; }

  void OnPointerDown(platform::PointerEventData& data) override;
  void OnPointerUp(platform::PointerEventData& data) override;
  void OnPointerClick(platform::PointerEventData& data) override;
  void OnBeginDrag(platform::PointerEventData& data) override;
  void OnDrag(platform::PointerEventData& data) override;
  void OnPointerEnter(platform::PointerEventData& data) override;
  void OnPointerExit(platform::PointerEventData& data) override;

 protected:
  void Tick() override;

 private:
  void ShowItemImage(bool visible);
  void OnItemSet();
  void CheckBattleEquiped();
  void CheckIfBroken();
  void CheckIfLocked();
  void CheckStatus();
  void PlayEffect(int32_t kind, std::optional<int32_t> amount);
  void Trigger(const char* trigger, const char* sound);
  void SetLevelText(const std::string& text);

  int32_t _quantity = 0;
  int32_t _level = 0;
  // The level as the label shows it: 0 for kinds that show none, whose background then stays hidden.
  int32_t _shownLevel = 0;
  bool _scaleLooked = false;
  std::pair<float, float> _screenScale{1, 1};
};
