/*
 * Fills the item slots of the list, artifact and loot displays and supplies the picture, number
 * and caption helpers they share. A list slot is reused: SetItem loads an item into it, rebinds
 * its button and resets its look. A press goes to the owning panel or inventory, and SetPressed
 * tells a slot which one is selected, so that it can highlight itself or return to normal.
 */
#include "zorv/screens/ZorvItemSlot.h"

#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/render/RichText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/screens/ZorvInventory.h"
#include "zorv/screens/ZorvShopInventoryPanel.h"

using namespace platform;

namespace {
// Slot backgrounds: the sprite pool lives above these windows, so the looks are tints.
constexpr Color SelectedTint{0.42f, 0.36f, 0.16f, 1};
constexpr Color PermanentTint{0.22f, 0.2f, 0.3f, 1};
constexpr Color DefaultTint{0.2f, 0.21f, 0.28f, 1};
}  // namespace

std::string ZorvThousands(int64_t value) { return Option::Count(value); }

// Returns null when the item has no sprite path, so callers may pass on an empty picture.
SpritePtr ZorvItemPicture(const ZorvItemData& item) {
  const std::string path = item.GetSprite();
  return path.empty() ? nullptr : Sprite::TryLoad(path);
}

// ---- Item slot ----

void ZorvItemSlot::SetItem(const std::optional<ZorvItemData>& item, ZorvShopInventoryPanel* panel) {
  if (!item || item->Qty <= 0) {
    Object()->SetActive(false);
    return;
  }
  // Must be set before SetState below, which reads it to choose between the permanent and the
  // default tint.
  ScriptableItem = ZorvGameManager::GetScriptableItem(item->Name);
  Log::Debug("Setting item " + item->ToString() + " _qty: " + std::to_string(item->Qty));
  Panel = panel;
  if (_price && !_cost) _cost = _price->GetComponentInChildren<Label>(true);
  if (_priceGems && !_cost_gems) _cost_gems = _priceGems->GetComponentInChildren<Label>(true);
  if (_itemImg) _itemImg->SetSprite(ZorvItemPicture(*item));
  if (Button* button = Object()->GetComponent<Button>()) {
    // Slots are refilled, so the old handler is removed first; otherwise one press would be
    // reported several times.
    button->onClick.Clear();
    button->onClick.Add(this, [this] { OnPressed(); });
  }
  // SetState ignores a change to the current state. Forgetting the state for a different item
  // forces the tint to be set again, for example when a slot in its default state goes from a
  // permanent item to an ordinary one. The comparison needs the old Item, so it comes before the
  // assignment.
  if (!Item || !(*Item == *item)) _state = SlotState::Null;
  Item = item;
  SetState(SlotState::Default);
  IsFresh = true;
  Object()->SetActive(true);
  Object()->SetName("ItemSlot_" + EnumToString(item->Name));
  if (_newTag) _newTag->SetActive(false);
  const bool equipment = ScriptableItem && ScriptableItem->IsPermanent();
  if (_equipedTag) {
    // Slot id 0 already counts as equipped; only negative ids do not. Permanent items carry the
    // tag too, but with the tag's own image disabled, while its child objects are left as they
    // are.
    _equipedTag->SetActive(item->ItemSlotId >= 0 || equipment);
    if (Image* own = _equipedTag->GetComponent<Image>()) own->SetEnabled(!equipment);
  }
  if (_title) _title->SetText(GameStringPool::GetZorvItemName(item->Name).value_or(""));
  SetCost(item->GetCost());
  SetCostGems(item->GetGemCost());
  if (_qty) {
    _qty->SetText("x" + std::to_string(item->Qty));
    // The label's parent is hidden along with it, so a single item shows no quantity box and three
    // items show "x3".
    if (SceneObject* parent = _qty->Object()->Parent()) parent->SetActive(item->Qty > 1);
  }
  SetLevel(*item);
}

void ZorvItemSlot::SetCost(int32_t value) {
  if (!_cost) return;
  _cost->SetText(FormatText("<color={1}>{0}</color>", {ZorvThousands(value), GoldColour}));
  // A price of 0 hides the label's parent object, not just the text.
  if (SceneObject* parent = _cost->Object()->Parent()) parent->SetActive(value > 0);
}

void ZorvItemSlot::SetCostGems(int32_t value) {
  if (!_cost_gems) return;
  _cost_gems->SetText(FormatText("<color={1}>{0}</color>", {ZorvThousands(value), GemColour}));
  if (SceneObject* parent = _cost_gems->Object()->Parent()) parent->SetActive(value > 0);
}

void ZorvItemSlot::SetLevel(const ZorvItemData& item) {
  if (!_level) return;
  const bool upgradable = item.GetItemType() == ZorvItemType::Equippable && item.IsUpgradable();
  // An equippable item that can be upgraded shows its level even at 0; other items show it only
  // from level 1.
  _level->Object()->SetActive(item.Level > 0 || upgradable);
  _level->SetText(FormatText(GameStringPool::GetString(StringValueType::ZORV_LV, "Lv: {0}"), {std::to_string(item.Level)}));
}

SpritePtr ZorvItemSlot::GetSprite() const { return Item ? ZorvItemPicture(*Item) : nullptr; }

std::string ZorvItemSlot::GetDescription() const { return Item ? Item->GetItemDescription() : "?"; }

std::string ZorvItemSlot::GetTitle() const {
  return Item ? GameStringPool::GetZorvItemName(Item->Name).value_or("?") : "?";
}

void ZorvItemSlot::OnPressed() {
  // Inventory is read after the panel's handler returns, so that handler must not destroy this
  // slot.
  if (Panel) Panel->OnItemSlotPressed(this);
  if (Inventory) Inventory->OnItemSlotPressed(this);
}

// Null matches no slot, so passing it clears the selection.
void ZorvItemSlot::SetPressed(const ZorvItemSlot* slot) { SetState(slot == this ? SlotState::Selected : SlotState::Default); }

void ZorvItemSlot::SetState(SlotState state) {
  if (state == _state) return;
  _state = state;
  if (state == SlotState::Selected) {
    Object()->SetLocalScale({1.025f, 1.025f});
    if (_slotBg) _slotBg->SetColor(SelectedTint);
  } else if (state == SlotState::Default) {
    Object()->SetLocalScale({1, 1});
    if (_slotBg && ScriptableItem) _slotBg->SetColor(ScriptableItem->IsPermanent() ? PermanentTint : DefaultTint);
  }
}

// ---- Artifact slot ----

void ZorvItemSlotArtifact::SetItem(const std::optional<ZorvItemData>& item) {
  // The icon is hidden whether or not an item is given, and even when there is no item image.
  if (_iconImg) _iconImg->Object()->SetActive(false);
  if (!_itemImage) return;
  _itemImage->Object()->SetActive(item.has_value());
  if (item) _itemImage->SetSprite(ZorvItemPicture(*item));
}

void ZorvItemSlotArtifact::SetLocked(bool usable) {
  // True means usable and gives full opacity; false dims the whole slot to 0.3.
  _opacity = usable ? 1.f : 0.3f;
  Object()->GetOrAddComponent<CanvasGroup>()->SetAlpha(_opacity);
}

// ---- Loot slot ----

void ZorvLootSlot::SetItem(const std::optional<ZorvItemData>& item) {
  // The first child must be the picture. Without children nothing changes, not even the caption.
  if (Object()->ChildCount() == 0) return;
  SceneObject* first = Object()->GetChild(0);
  Image* picture = first->GetComponent<Image>();
  if (picture) picture->SetSprite(item ? ZorvItemPicture(*item) : nullptr);
  first->SetActive(item.has_value());
  if (_name) _name->SetText(item ? ZorvItemCaption(*item) : std::string());
  // A slot without an item shows no empty box.
  if (_hideWhenEmpty) Object()->SetActive(item.has_value());
}

std::string ZorvItemCaption(const ZorvItemData& item) {
  // Currencies show their Value as the amount and ignore Qty. Other items show their name, with "
  // x3" added for a quantity of 3 and nothing for 1.
  if (item.Name == ZorvItemName::Gold || item.Name == ZorvItemName::Gems) {
    const StringValueType kind = item.Name == ZorvItemName::Gold ? StringValueType::GOLD : StringValueType::ZORV_GEMS;
    return ZorvThousands(item.Value) + " " + GameStringPool::GetString(kind);
  }
  std::string name = RichText::Escape(GameStringPool::GetZorvItemName(item.Name).value_or(EnumToString(item.Name)));
  if (item.Qty > 1) name += " x" + std::to_string(item.Qty);
  return name;
}

// Reads the flag that SetItem puts on the first child, not whether the slot itself is active.
bool ZorvLootSlot::ShowsItem() const { return Object()->ChildCount() > 0 && Object()->GetChild(0)->ActiveSelf(); }
