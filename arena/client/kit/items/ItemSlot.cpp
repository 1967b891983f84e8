/*
 * Draws one item in a square and turns pointer events into taps, holds and drags. SetItem is the
 * centre: it stores the item, plays what its annotation asks for, sets quantity and level, and
 * ends in OnItemSet, which writes the battle, broken and locked states over the level label. Many
 * of these steps read IsEmpty, so it has to be set before them. The pointer handlers share
 * PressAndHold, _holdTimer and _clicked to tell a tap from a drag, and hand pick-ups to the host
 * obtained from HubPort. Init comes first, since it finds the parts and installs an empty item.
 */
#include "arena/client/kit/items/ItemSlot.h"

#include <exception>

#include "arena/client/data/SpritePool.h"
#include "arena/client/kit/ports/DescriptionSeams.h"
#include "arena/client/kit/items/ItemHealthBar.h"
#include "arena/rules/GameColors.h"
#include "arena/rules/ItemInfo.h"
#include "arena/rules/ItemLocationFinder.h"
#include "foundation/GameStringPool.h"
#include "foundation/SceneLoaderView.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "arena/client/kit/ports/HubPort.h"
#include "arena/client/kit/menu/MenuTexts.h"
#include "platform/core/ResetList.h"

using namespace platform;

namespace {

constexpr int32_t kEffectSell = 0;
constexpr int32_t kEffectDrop = 1;
constexpr int32_t kEffectBurn = 4;
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
// The battle label is written in green, so its background is a darker green it can be read on.
constexpr Color kGreen{0, 0.35f, 0, 1};

std::string Coloured(const std::string& text, const char* colour) {
  return FormatText("<color={1}>{0}</color>", {text, colour});
}

}  // namespace

// --- marks ---

bool EnchantmentImage::Enabled() const {
  const Image* image = Object()->GetComponent<Image>();
  // With an image, both the component and its object must be on; a mark without an image goes by
  // its object alone.
  return image ? image->Enabled() && Object()->ActiveSelf() : Object()->ActiveSelf();
}

void EnchantmentImage::SetEnabled(bool on) {
  if (Image* image = Object()->GetComponent<Image>()) image->SetEnabled(on);
  Object()->SetActive(on);
}

// Each known mark answers to two effect numbers 250 apart, for example WE_Blue to 1501 and 1751.
bool EnchantmentImage::Matches(int32_t effect) const {
  switch (EffectName) {
    case ::EffectName::WE_Red: return effect == 1500 || effect == 1750;
    case ::EffectName::WE_Blue: return effect == 1501 || effect == 1751;
    case ::EffectName::WE_Dark: return effect == 1502 || effect == 1752;
    case ::EffectName::WE_Green: return effect == 1503 || effect == 1753;
    default:
      Log::Debug("UNKNOWN IMAGE EFFECT");
      return false;
  }
}

bool ItemSlotEnchantments::UpdateItemEnchantments(const InventoryItem* item) {
  const std::vector<ItemEffect> effects = item ? item->ItemEffects() : std::vector<ItemEffect>{};
  if (!item || effects.empty()) {
    Log::Debug("Destroying! " + (item ? item->DisplayName().value_or("") : std::string()));
    SceneObject::Destroy(Object());
    // Tells the caller that the marks are gone and its reference must be dropped, as
    // UpdateEnchantments does.
    return false;
  }
  std::vector<EnchantmentImage*> images = Object()->GetComponentsInChildren<EnchantmentImage>(true);
  if (images.empty()) {
    Log::Debug("NO ENCHANTMENT IMAGES!");
    return true;
  }
  // All marks go off first because the loop below reads Enabled as "already taken by an earlier
  // effect".
  for (EnchantmentImage* image : images) image->SetEnabled(false);
  for (const ItemEffect& effect : effects) {
    for (EnchantmentImage* image : images) {
      // Two effects with the same number take two separate marks of that kind; once none is free,
      // the further effect gets no mark.
      if (image->Enabled() || !image->Matches(effect.N)) continue;
      image->SetEnabled(true);
      // Moving each mark to the end as it is taken builds the effects' order: for effects 1501
      // then 1500, blue goes last, then red goes behind it.
      image->Object()->SetAsLastSibling();
      break;
    }
  }
  // The unused marks then move behind the shown ones, so the shown ones lead the row.
  for (EnchantmentImage* image : images)
    if (!image->Enabled()) image->Object()->SetAsLastSibling();
  return true;
}

// --- the slot ---

void ItemSlot::Init(ItemLocation location, uint8_t slotId, bool isNoneUsable) {
  // Location and SlotId are stored first because the SetItem call at the end copies them into the
  // empty item, and the choice of background depends on the location.
  Location = location;
  SlotId = slotId;
  IsNoneUsable = isNoneUsable;
  BattleEquipmentColor = "#00ff00ff";
  if (!ItemSlotEnchantments && _marksParent)
    ItemSlotEnchantments = _marksParent->GetComponentInChildren<::ItemSlotEnchantments>(true);
  if (!ItemHealthBar) ItemHealthBar = Object()->GetComponentInChildren<::ItemHealthBar>(true);
  if (ItemHealthBar) ItemHealthBar->Init();
  if (!_animator) _animator = Object()->GetComponent<Animator>();
  // These fallbacks go by child position: in the first child, 0 is the background, 1 the item
  // image and 3 the status icon. Reordering the layout breaks them unless the references are set
  // there.
  if (SceneObject* frame = Object()->GetChild(0)) {
    if (!ItemBackgroundImage && frame->GetChild(0)) ItemBackgroundImage = frame->GetChild(0)->GetComponent<Image>();
    if (!_itemImageObject && frame->GetChild(1)) _itemImageObject = frame->GetChild(1);
    if (!StatusIcon && frame->GetChild(3)) StatusIcon = frame->GetChild(3)->GetComponent<Image>();
  }
  if (!ItemImage && _itemImageObject) ItemImage = _itemImageObject->GetComponent<Image>();
  if (StatusIcon) StatusIcon->Object()->SetActive(false);
  if (ItemBackgroundImage) {
    const SpritePtr& background = IsEquipmentLocation() ? _equipmentBackground : _inventoryBackground;
    if (background) ItemBackgroundImage->SetSprite(background);
  }
  if (_battleMarker) _battleMarker->SetColor(GameColors::GetColor(BattleEquipmentColor));
  if (!ItemLvlBG && _levelText && _levelText->Object()->Parent())
    ItemLvlBG = _levelText->Object()->Parent()->GetComponent<Image>();
  ItemLvlColor = GameColors::GetColor(_slotColor);
  // Runs after the lookups, so that the parts just found are put into their empty state.
  SetItem(nullptr);
  if (_battleMarker) _battleMarker->Object()->SetActive(false);
}

void ItemSlot::SetItem(std::shared_ptr<::InventoryItem> item) {
  // A null item is replaced by one with quantity 0, so InventoryItem is not null once SetItem has
  // run.
  if (!item) {
    item = std::make_shared<::InventoryItem>();
    item->SetSlotId(SlotId);
    item->SetLocation(static_cast<int32_t>(Location));
    item->SetQuantity(0);
  }
  InventoryItem = item;
  UpdateEnchantments();
  const std::optional<::Annotation> annotation = item->Annotation();
  const auto drop = annotation ? static_cast<ItemDropType>(annotation->DropType) : ItemDropType::Nothing;
  if (item->Quantity() <= 0) {
    if (_itemImageObject) _itemImageObject->SetActive(false);
    // A failing effect must not stop the slot from being emptied, so the exception is logged and
    // the steps below still run.
    try {
      if (drop == ItemDropType::ItemSold) PlayEffect(kEffectSell, annotation->Price);
      if (drop == ItemDropType::BookRead) PlayEffect(kEffectDrop, std::nullopt);
    } catch (const std::exception& e) {
      Log::Debug(std::string("Emptied slot's animation failed: ") + e.what());
    }
    // Set before SetQuantity, SetLevel and SetGhostItem: the first then restores an equipment
    // slot's SpecialSprite, the second skips the item kind check, and the third does nothing on a
    // filled slot.
    IsEmpty = true;
    SetQuantity(0);
    SetLevel(0);
    if (_ghost) SetGhostItem(nullptr);
    if (ItemBackgroundImage) ItemBackgroundImage->SetRaycastTarget(false);
  } else {
    if (ItemImage) {
      ItemImage->SetSprite(SpritePool::GetItemSprite(item->SpriteId().value_or("")));
      ItemImage->SetColor(Color::White());
    }
    if (_itemImageObject) _itemImageObject->SetActive(true);
    IsEmpty = false;
    switch (drop) {
      case ItemDropType::ItemDropOnEmpty:
        Play_DropItemOnEmpty_Animation();
        ShakeCraftingPanel();
        break;
      case ItemDropType::ItemDropOnStack:
        Play_DropItemOnStack_Animation();
        ShakeCraftingPanel();
        break;
      case ItemDropType::ItemSold: PlayEffect(kEffectSell, annotation->Price); break;
      case ItemDropType::ItemUnlocked: Play_Unlock_Animation(); break;
      case ItemDropType::Burn: Play_Burn_Animation(); break;
      case ItemDropType::ItemIdentified:
        Play_Identify_Animation();
        ShakeCraftingPanel();
        break;
      default: break;
    }
    RefreshHPBar();
    if (ItemBackgroundImage) ItemBackgroundImage->SetRaycastTarget(true);
    SetQuantity(item->Quantity());
    SetLevel(item->Level());
  }
  // The annotation is used up once, so setting the same item again does not replay its animation.
  // The local copy and drop stay valid for the check below.
  if (annotation) item->ClearAnnotation();
  // Has to follow SetLevel, which would otherwise overwrite the state texts written here.
  OnItemSet();
  if (drop == ItemDropType::ItemUnlocked) ShowDescription();
}

void ItemSlot::SetQuantity(int32_t value) {
  if (_quantityText) {
    if (value != 0) {
      // A single item shows its picture without a number: 1 hides the label, 5 shows "5", and 0
      // hides label and picture.
      _quantityText->Object()->SetActive(value != 1);
      _quantityText->SetText(std::to_string(value));
      ShowItemImage(true);
    } else {
      _quantityText->Object()->SetActive(false);
      ShowItemImage(false);
    }
  }
  _quantity = value;
  // Covers the emptied equipment slot. While IsEmpty is still false, ShowItemImage makes the same
  // swap to SpecialSprite.
  if (IsEquipmentLocation() && IsEmpty && value <= 0 && ItemImage) ItemImage->SetSprite(SpecialSprite);
}

void ItemSlot::ShowItemImage(bool visible) {
  if (!IsEmpty && InventoryItem && InventoryItem->IsBattleEquipable() && _battleMarker)
    _battleMarker->Object()->SetActive(visible);
  if (_marksParent) _marksParent->SetActive(visible);
  // Outside the equipment locations the picture's object is switched off. An equipment slot keeps
  // it on and swaps the sprite, so its placeholder stays visible.
  if (!IsEquipmentLocation()) {
    if (_itemImageObject) _itemImageObject->SetActive(visible);
  } else if (!IsEmpty && ItemImage) {
    ItemImage->SetSprite(visible ? SpritePool::GetItemSprite(InventoryItem->SpriteId().value_or("")) : SpecialSprite);
  }
  if (visible) {
    CheckStatus();
  } else {
    if (StatusIcon) StatusIcon->Object()->SetActive(false);
    if (ItemHealthBar) ItemHealthBar->SetIsOn(false);
    SetLevel(0);
  }
}

void ItemSlot::SetLevel(int32_t value) {
  _level = value;
  int32_t shown = value;
  if (!IsEmpty) {
    try {
      // Kinds that display no level show 0 while _level keeps the real value. If the check throws,
      // the level is shown as given.
      if (!ItemInfo::ItemDisplaysLevel(ItemType())) shown = 0;
    } catch (const std::exception& e) {
      Log::Debug(std::string("Level display failed: ") + e.what());
    }
  }
  _shownLevel = shown;
  if (!_levelText) return;
  if (shown != 0) {
    _levelText->SetText(kit::LevelText(shown));
    _levelText->SetEnabled(true);
    // This switches the component only, whereas the branch below switches off the whole object.
    // After a level of 0, a level of 7 gets its background back when OnItemSet activates the
    // object again.
    if (ItemLvlBG) ItemLvlBG->SetEnabled(!IsEquipmentLocation());
  } else {
    _levelText->SetText("");
    _levelText->SetEnabled(false);
    if (ItemLvlBG) ItemLvlBG->Object()->SetActive(false);
  }
}

// Changes the label alone; _level and _shownLevel stay, so SetLevel can bring the number back.
void ItemSlot::SetLevelText(const std::string& text) {
  if (!_levelText) return;
  _levelText->SetText(text);
  _levelText->SetEnabled(true);
}

void ItemSlot::OnItemSet() {
  // The checks write to the same label and the last match wins: an item both broken and locked
  // reads as locked, though CheckStatus gives it the broken icon.
  CheckBattleEquiped();
  if (!IsEmpty) {
    CheckIfBroken();
    CheckIfLocked();
  }
  // A state text needs the background too, even where the shown level is 0.
  if (ItemLvlBG && _levelText)
    ItemLvlBG->Object()->SetActive(!_levelText->Text().empty() || _shownLevel != 0);
  CheckStatus();
  // SetItem switched this object off for the empty item; an equipment slot needs it on to show its
  // SpecialSprite.
  if (IsEmpty && IsEquipmentLocation() && _itemImageObject) _itemImageObject->SetActive(true);
}

void ItemSlot::CheckBattleEquiped() {
  const bool hub = SceneLoaderMediator::CurrentScene() == SceneCode::Main;
  const bool carries = !IsEmpty && InventoryItem && InventoryItem->IsBattleEquipable();
  const bool equipped = carries && InventoryItem->IsEquipedToBattle();
  if (equipped)
    SetLevelText(Coloured(GameStringPool::GetString(StringValueType::BATTLE), BattleEquipmentColor.c_str()));
  const Color levelColour = equipped ? kGreen : ItemLvlColor;
  if (_battleMarker) {
    // The marker appears only in the Main scene, while the battle text and its background colour
    // do not depend on the scene.
    _battleMarker->Object()->SetActive(carries && hub);
    if (equipped) {
      _battleMarker->SetSprite(_inBattleSprite);
      _battleMarker->SetColor(GameColors::GetColor(BattleEquipmentColor));
    } else {
      _battleMarker->SetSprite(_canCarrySprite);
      _battleMarker->SetColor(GameColors::GetColor("#ffd200ff"));
    }
  }
  if (ItemLvlBG) ItemLvlBG->SetColor(levelColour);
}

void ItemSlot::CheckIfBroken() {
  // Reads InventoryItem without a null check, so it may be called only for a filled slot, as
  // OnItemSet does.
  if (InventoryItem->IsBroken()) {
    SetLevelText(Coloured(GameStringPool::GetString(StringValueType::BROKEN), "#ff0000ff"));
    if (ItemImage) ItemImage->SetColor(kGrey);
  } else if (ItemImage) {
    // Takes back the grey tint, which would otherwise remain after the item is repaired.
    ItemImage->SetColor(Color::White());
  }
}

void ItemSlot::CheckIfLocked() {
  if (InventoryItem->IsRewardLocked())
    SetLevelText(Coloured(GameStringPool::GetString(StringValueType::LOCKED), "#808080ff"));
}

void ItemSlot::CheckStatus() {
  if (!StatusIcon) return;
  if (IsEmpty || !InventoryItem) {
    StatusIcon->Object()->SetActive(false);
  } else if (InventoryItem->IsBroken()) {
    StatusIcon->SetSprite(_brokenSprite);
    StatusIcon->SetColor(GameColors::GetColor("#ff0000ff"));
    StatusIcon->Object()->SetActive(true);
  } else if (InventoryItem->IsRewardLocked()) {
    StatusIcon->SetSprite(_lockedSprite);
    StatusIcon->SetColor(GameColors::GetColor("#ffd200ff"));
    StatusIcon->Object()->SetActive(true);
  } else {
    StatusIcon->Object()->SetActive(false);
  }
}

void ItemSlot::ShowDescription() {
  if (!InventoryItem) return;
  try {
    DescriptionType type = DescriptionType::Nothing;
    // A slot that allows no use keeps the type Nothing; otherwise the type follows from location,
    // item kind, scene and battle state.
    if (!IsNoneUsable)
      type = DescriptionTypeConverter::GetItemDescriptionType(
          static_cast<int32_t>(Location), ItemType(), ItemSubType(),
          SceneLoaderMediator::CurrentScene() == SceneCode::Battle, IsBattleEquiped());
    if (!HubPort::IsLent()) Log::Debug("No description window to show the item in");
    HubPort::Get().ShowItemDescription(InventoryItem, type);
  } catch (const std::exception& e) {
    Log::Debug(std::string("Error caught: ") + e.what() + " StackTrace: ");
  }
}

void ItemSlot::UpdateEnchantments() {
  // Marks are created from the template only when an item with effects arrives and the slot has
  // none; existing marks are reused.
  if (InventoryItem && !InventoryItem->ItemEffects().empty() && !ItemSlotEnchantments) {
    if (!Templates::Exists(ItemSlotEnchantments::TEMPLATE)) {
      Log::Debug("NULL PREFAB");
      return;
    }
    if (SceneObject* marks =
            Templates::Instantiate(ItemSlotEnchantments::TEMPLATE, _marksParent ? _marksParent.Get() : Object()))
      ItemSlotEnchantments = marks->GetComponent<::ItemSlotEnchantments>();
  }
  // An item without effects makes the marks destroy themselves, so the reference is cleared and a
  // later enchanted item builds new ones.
  if (ItemSlotEnchantments && !ItemSlotEnchantments->UpdateItemEnchantments(InventoryItem.get()))
    ItemSlotEnchantments = nullptr;
}

void ItemSlot::RefreshHPBar() {
  if (!InventoryItem || !ItemHealthBar) return;
  if (ItemInfo::HasHP(InventoryItem->ItemType())) {
    ItemHealthBar->SetIsOn(true);
    // The bar itself stays up only while the item is damaged.
    ItemHealthBar->SetHP(static_cast<float>(InventoryItem->HP()) / 100.f);
  } else {
    ItemHealthBar->SetIsOn(false);
  }
}

void ItemSlot::OnItemDropped() {
  // Rewrites the number first, because OnItemSet may then replace it with a state text.
  SetLevel(_level);
  RefreshHPBar();
  OnItemSet();
}

void ItemSlot::SetGhostItem(SpritePtr sprite) {
  // A ghost is a faint preview at 0.3 opacity for empty slots only; a null sprite ends it and
  // restores SpecialSprite in full white.
  if (!IsEmpty || !ItemImage) return;
  if (sprite) {
    ItemImage->SetSprite(std::move(sprite));
    ItemImage->SetColor({1, 1, 1, 0.3f});
    _ghost = true;
  } else {
    _ghost = false;
    ItemImage->SetSprite(SpecialSprite);
    ItemImage->SetColor(Color::White());
  }
}

void ItemSlot::Trigger(const char* trigger, const char* sound) {
  if (_animator) _animator->SetTrigger(trigger);
  if (sound)
    if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot(sound);
}

void ItemSlot::PlayEffect(int32_t kind, std::optional<int32_t> amount) {
  HubPort::Get().PlayItemEffect(kind, Object(), amount);
}

void ItemSlot::Play_DropItemOnEmpty_Animation() {
  Trigger("drop", "equip");
  PlayEffect(kEffectDrop, std::nullopt);
}

void ItemSlot::Play_DropItemOnStack_Animation() {
  Trigger("drop_on_stack", "equip");
  PlayEffect(kEffectDrop, std::nullopt);
}

void ItemSlot::Play_Identify_Animation() {
  Trigger("identify", "success_sound");
  PlayEffect(kEffectDrop, std::nullopt);
}

void ItemSlot::Play_Unlock_Animation() {
  Trigger("drop", "chest_open");
  PlayEffect(kEffectDrop, std::nullopt);
}

void ItemSlot::Play_Burn_Animation() {
  Trigger("drop_on_stack", nullptr);
  PlayEffect(kEffectBurn, std::nullopt);
}

void ItemSlot::ShakeCraftingPanel() {
  ItemSlotHost* view = HubPort::Get().ItemDragHost();
  if (!view) return;
  const auto location = static_cast<int32_t>(Location);
  // Equipment locations lie below 20 and shake the character's surroundings; the three crafting
  // cells pass their location on, and other locations do nothing.
  if (location < 20)
    view->ShakeCharacterSurroundings();
  else if (Location == ItemLocation::Crafting_1 || Location == ItemLocation::Crafting_2 ||
           Location == ItemLocation::Crafting_3)
    view->DropItemOnCraftingPanel(Location);
}

ItemType ItemSlot::ItemType() const { return InventoryItem ? InventoryItem->ItemType() : ::ItemType{}; }
ItemSubType ItemSlot::ItemSubType() const { return InventoryItem ? InventoryItem->ItemSubType() : ::ItemSubType{}; }
bool ItemSlot::IsBattleEquiped() const { return InventoryItem && InventoryItem->IsEquipedToBattle(); }
SpritePtr ItemSlot::ItemSprite() const { return ItemImage ? ItemImage->Sprite() : nullptr; }

void ItemSlot::SetEnabled(bool on) {
  if (ItemBackgroundImage) ItemBackgroundImage->SetRaycastTarget(on);
}

std::pair<float, float> ItemSlot::ScreenScale() {
  if (!_scaleLooked) {
    // Looked up once, even if no canvas is found, so a later change of the canvas scale is not
    // picked up. A factor of 2 gives 0.5 on both axes; no canvas or a factor of 0 leaves 1.
    _scaleLooked = true;
    if (const Canvas* canvas = Object()->GetComponentInParent<Canvas>()) {
      const float factor = canvas->ScaleFactor();
      if (factor > 0) _screenScale = {1 / factor, 1 / factor};
    }
  }
  return _screenScale;
}

// --- pointer ---

void ItemSlot::OnPointerDown(PointerEventData&) {
  PressAndHold = true;
  TimeDown = Time::GameTime();
  // Treats the press as a tap until OnBeginDrag says otherwise.
  _clicked = true;
  if (!IsEmpty) _holdTimer = 0;
}

void ItemSlot::Tick() {
  if (!PressAndHold || IsEmpty || pickUpLocked) return;
  _holdTimer += Time::DeltaTime();
  // With the default delay of 0.2 and frames of 0.06 seconds, three frames reach 0.18 and the
  // fourth, at 0.24, picks up the entire stack.
  if (_holdTimer > _pickUpDelay) {
    // Cleared before the pick-up so that one press triggers it once.
    PressAndHold = false;
    if (ItemSlotHost* view = HubPort::Get().ItemDragHost()) view->PickUp(this, true);
  }
}

void ItemSlot::OnBeginDrag(PointerEventData&) {
  PressAndHold = false;
  ItemSlotHost* view = HubPort::Get().ItemDragHost();
  if (!view) return;
  // Comes after the host check, so without a host a drag does not suppress the description.
  _clicked = false;
  if (pickUpLocked || IsEmpty) return;
  // A hold may already have picked the item up. Dragging asks for a pick-up with entireStack
  // false, unlike holding.
  if (!view->IsHoldingItem()) view->PickUp(this, false);
}

void ItemSlot::OnDrag(PointerEventData&) { PressAndHold = false; }

void ItemSlot::OnPointerEnter(PointerEventData&) {
  ItemSlotHost* view = HubPort::Get().ItemDragHost();
  if (!view) return;
  view->SetCurrentSlot(this);
  // Entering a filled slot restarts the hold time from zero.
  if (!IsEmpty) _holdTimer = 0;
}

void ItemSlot::OnPointerExit(PointerEventData&) {
  ItemSlotHost* view = HubPort::Get().ItemDragHost();
  const Image* root = Object()->GetComponent<Image>();
  // The current slot is cleared only if this slot's own root image takes raycasts; otherwise the
  // host keeps it.
  if (view && root && root->RaycastTarget()) view->SetCurrentSlot(nullptr);
}

// A quick release used to open the description here as well as on the click that follows; the
// click alone opens it, so one tap opens one window.
void ItemSlot::OnPointerUp(PointerEventData&) {
  PressAndHold = false;
  // Called on any release, whether or not this slot started a pick-up, so the host decides what
  // there is to drop.
  if (ItemSlotHost* view = HubPort::Get().ItemDragHost()) view->Drop();
}

void ItemSlot::OnPointerClick(PointerEventData&) {
  PressAndHold = false;
  if (IsEmpty) return;
  // After a drag _clicked is false, so the click ending it opens nothing; the next line rearms the
  // slot for the following tap.
  if (_clicked) ShowDescription();
  _clicked = true;
}

namespace {
// A run's clock starts at zero again.
const bool kReset = platform::ResetList::Add("item slot press time", [] { ItemSlot::TimeDown = 0; });
}  // namespace
