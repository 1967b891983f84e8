#pragma once
// Item widgets of the Zorv windows: a slot of an item list (shop stock, inventory), an artifact slot
// and a loot slot. Their pictures and labels are set by the window templates.
#include <memory>
#include <optional>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"
#include "zorv/run/records/ZorvItemData.h"

namespace platform {
class Image;
class Label;
class CanvasGroup;
}  // namespace platform
class ZorvInventory;
class ZorvShopInventoryPanel;

class ZorvItemSlot : public platform::Component {
 public:
  enum class SlotState { Null = 0, Default = 1, Selected = 2 };
  static constexpr const char* GoldColour = "#ffd200ff";
  static constexpr const char* GemColour = "#ffffffff";

  platform::Ref<platform::Image> _slotBg;
  platform::Ref<platform::Image> _itemImg;
  platform::Ref<platform::SceneObject> _price, _priceGems;
  platform::Ref<platform::Label> _title, _level, _qty;
  platform::Ref<platform::SceneObject> _newTag, _equipedTag;
  std::optional<ZorvItemData> Item;
  std::shared_ptr<const ZorvItemScriptable> ScriptableItem;
  platform::Ref<platform::Label> _cost, _cost_gems;
  ZorvShopInventoryPanel* Panel = nullptr;
  ZorvInventory* Inventory = nullptr;
  bool IsFresh = false;

  // Hides the slot for no item or an item with nothing left.
  void SetItem(const std::optional<ZorvItemData>& item, ZorvShopInventoryPanel* panel);
  void SetCost(int32_t value);
  void SetCostGems(int32_t value);
  void SetLevel(const ZorvItemData& item);
  platform::SpritePtr GetSprite() const;
  std::string GetDescription() const;
  std::string GetTitle() const;
  void SetInventory(ZorvInventory* inventory) { Inventory = inventory; }
  void OnPressed();
  void SetPressed(const ZorvItemSlot* slot);
  SlotState State() const { return _state; }
  void SetState(SlotState state);

 private:
  SlotState _state = SlotState::Null;
};

class ZorvItemSlotArtifact : public platform::Component {
 public:
  platform::Ref<platform::Image> _itemImage, _iconImg;
  void SetItem(const std::optional<ZorvItemData>& item);
  // A usable slot is drawn in full, one beyond the usable count faded.
  void SetLocked(bool usable);
  float Opacity() const { return _opacity; }

 private:
  float _opacity = 1;
};

class ZorvLootSlot : public platform::Component {
 public:
  // The item's name under its picture; optional.
  platform::Ref<platform::Label> _name;
  bool _hideWhenEmpty = false;
  void SetItem(const std::optional<ZorvItemData>& item);
  bool ShowsItem() const;
};

// What a reward slot says of an item: its name (and count), or the amount of gold or gems.
std::string ZorvItemCaption(const ZorvItemData& item);

// The picture of an item, or none without one.
platform::SpritePtr ZorvItemPicture(const ZorvItemData& item);
// Whole numbers grouped in threes as the player's language groups them ("1,234", "1.234", "1 234").
std::string ZorvThousands(int64_t value);
