/*
 * Builds the row of item slots, keeps it in step with the battle's entries and leads a tap on a
 * slot to the use of its item. UpdateItems drives each refresh: it makes the slots once, fills
 * those whose place an entry names, then clears the slots no entry mentioned, with IsFresh as the
 * mark between the passes. A tap hands the slot's InventoryItem to the hub's port if one is lent,
 * otherwise to BattleItemWindow, which passes it to the mediator. BattleItemSlotPanel::UseItem
 * finds the slot again by that same object, so its identity must survive the trip.
 */
#include "arena/client/battle/hud/BattleItemSlotPanel.h"

#include "arena/client/battle/BattleMediator.h"
#include "arena/client/data/SpritePool.h"
#include "arena/client/kit/ports/DescriptionSeams.h"
#include "arena/data/LobbyContent.h"
#include "arena/rules/ItemEnums.h"
#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/RectTransform.h"
#include "arena/client/kit/ports/HubPort.h"

using namespace platform;

namespace {
constexpr Color kUnavailable{0, 0, 1, 1};
constexpr float kSlotSize = 130, kGap = 12;

// An empty value also deactivates the label's object, and QuantityShown and CooldownShown rely on
// that active flag. A missing label is skipped.
void Shown(const Ref<Label>& text, const std::string& value) {
  if (!text) return;
  text->SetText(value);
  text->Object()->SetActive(!value.empty());
}

// Builds the objects and wires the references only. The slot has no place number or tap handler
// until Init runs on it.
BattleItemSlot* BuildSlot(SceneObject* parent, int32_t id) {
  Button* button = DefaultControls::CreateButton(parent, "ItemSlot" + std::to_string(id), "", {kSlotSize, kSlotSize});
  if (SceneObject* text = button->Object()->FindChild("Text")) SceneObject::Destroy(text);
  static_cast<Image*>(button->TargetGraphic())->SetColor({0.2f, 0.16f, 0.12f, 0.9f});
  Image* icon = DefaultControls::CreateImage(button->Object(), "Icon", {kSlotSize - 16, kSlotSize - 16});
  // The icon and both labels lie over the button, so they are kept out of raycasts and the pointer
  // meets the button's own graphic.
  icon->SetRaycastTarget(false);
  Label* cooldown = DefaultControls::CreateLabel(button->Object(), "Cooldown", "", 64, {kSlotSize, kSlotSize});
  cooldown->SetAlignment(TextAnchor::MiddleCenter);
  cooldown->SetBold(true);
  cooldown->SetRaycastTarget(false);
  Label* quantity = DefaultControls::CreateLabel(button->Object(), "Quantity", "", 36, {kSlotSize - 12, kSlotSize - 8});
  quantity->SetAlignment(TextAnchor::LowerRight);
  quantity->SetBold(true);
  quantity->SetRaycastTarget(false);
  // Centres the row on its parent with a pitch of 130 + 12 = 142. In a row of four, ids 0 to 3
  // would sit at -213, -71, 71 and 213.
  RectTransform::Get(button->Object())
      ->SetAnchoredPosition({(static_cast<float>(id) - (GameSpecs::BATTLE_EQUIPMENT_SIZE - 1) / 2.f) * (kSlotSize + kGap), 0});
  auto* slot = button->Object()->AddComponent<BattleItemSlot>();
  slot->_itemImage = Ref<Image>(icon);
  slot->_cooldownText = Ref<Label>(cooldown);
  slot->_quantityText = Ref<Label>(quantity);
  slot->_button = Ref<Button>(button);
  return slot;
}
}  // namespace

// --- Slot ------------------------------------------------------------------------------------

void BattleItemSlot::Init(int32_t slotId) {
  SlotId = slotId;
  MakeEmpty();
  // Init may run again on the same slot. The flag keeps the handler from being added twice, which
  // would open the description twice for one tap.
  if (_button && !_hooked) {
    _hooked = true;
    _button->onClick.Add(this, [this] { ShowBattleItemDescription(); });
  }
}

// Hides the visuals only. InventoryItem, ItemId and the catalogue copy stay; use Clear to drop the
// item as well.
void BattleItemSlot::MakeEmpty() {
  if (_itemImage) _itemImage->Object()->SetActive(false);
  Shown(_cooldownText, "");
  Shown(_quantityText, "");
}

void BattleItemSlot::Clear() {
  MakeEmpty();
  // Without the item, a tap opens no description and the panel's UseItem can no longer match this
  // slot.
  InventoryItem.reset();
}

void BattleItemSlot::InitializeItem(const ::BattleSpellData* entry) {
  if (!entry || entry->M <= 0) return MakeEmpty();
  CatalogItemExpanded::Ptr catalog = LobbyContent::GetCatalogItemExpanded(entry->ID);
  if (!catalog) {
    Log::Warning("An item '" + entry->ID + "' the catalogue does not know keeps its slot as it was");
    return;
  }
  // The conversion below works on this copy, so the catalogue's shared entry keeps its own form.
  // The leading :: is needed because the member of the same name hides the type inside the class.
  CatalogItemExpanded = std::make_shared<::CatalogItemExpanded>(*catalog);
  InventoryItem = std::make_shared<::InventoryItem>(catalog);
  // The status is set before the conversion and the sprite lookup, since both work from this item.
  if (!entry->I) InventoryItem->SetStatus(static_cast<int32_t>(ItemStatus::Unknown));
  CatalogItemExpanded->ConvertItemToSpell(*InventoryItem);
  ItemId = entry->ID;
  if (_itemImage) {
    _itemImage->SetSprite(SpritePool::GetItemSprite(InventoryItem->SpriteId().value_or("")));
    _itemImage->Object()->SetActive(true);
  }
  UpdateAvailability(*entry);
  // Quantity comes last so that its emptying wins. An M of 0.5 passes the check at the top but
  // truncates to 0, and UpdateQuantity then hides the icon and cooldown just shown.
  UpdateQuantity(static_cast<int32_t>(entry->M));
  IsFresh = true;
}

void BattleItemSlot::UpdateBattleSpellData(const ::BattleSpellData* entry) {
  // Marked before any early return, so an entry with nothing left still counts as listed. With M
  // at 0 the slot is hidden but not cleared, and it keeps its item.
  IsFresh = true;
  if (!entry) return MakeEmpty();
  // A slot that was never filled has no catalogue copy, so there is nothing to refresh.
  if (!CatalogItemExpanded) return;
  UpdateAvailability(*entry);
  UpdateQuantity(static_cast<int32_t>(entry->M));
}

// The cooldown text depends on C alone and the tint on A alone: C = 150 shows "150" whether or not
// the item is available.
void BattleItemSlot::UpdateAvailability(const ::BattleSpellData& entry) {
  IsAvailable = entry.A;
  Shown(_cooldownText, entry.C != 0 ? std::to_string(entry.C) : std::string());
  if (_itemImage) _itemImage->SetColor(IsAvailable ? Color::White() : kUnavailable);
}

// A single piece shows no number: 3 gives "3", 1 gives a blank label and 0 empties the slot. The
// icon is never switched on here; InitializeItem does that.
void BattleItemSlot::UpdateQuantity(int32_t qty) {
  if (qty <= 0) return MakeEmpty();
  Shown(_quantityText, qty >= 2 ? std::to_string(qty) : std::string());
}

std::string BattleItemSlot::QuantityShown() const {
  return _quantityText && _quantityText->Object()->ActiveSelf() ? _quantityText->Text() : std::string();
}

std::string BattleItemSlot::CooldownShown() const {
  return _cooldownText && _cooldownText->Object()->ActiveSelf() ? _cooldownText->Text() : std::string();
}

void BattleItemSlot::OnShown() {
  if (!InventoryItem || !InventoryItem->IsPotion()) return;
  // Only a potion that is identified but not yet marked OK goes on. The status changes before the
  // sprite is looked up again, so the lookup sees the new status.
  if (InventoryItem->Status() == static_cast<int32_t>(ItemStatus::OK) || !InventoryItem->IsPotionIdentified()) return;
  InventoryItem->SetStatus(static_cast<int32_t>(ItemStatus::OK));
  if (_itemImage) _itemImage->SetSprite(SpritePool::GetItemSprite(InventoryItem->SpriteId().value_or("")));
}

void BattleItemSlot::ShowBattleItemDescription() {
  // Checked before the item, so a slot that was never filled also answers with the sound, as
  // IsAvailable starts out false.
  if (!IsAvailable) {
    if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->PlayOneShot("bubble", 1);
    return;
  }
  if (!InventoryItem) return;
  if (HubPort::IsLent()) {
    HubPort::Get().ShowItemDescription(InventoryItem, DescriptionType::ItemUse_In_Battle);
    return;
  }
  if (BattleItemWindow* window = BattleItemWindow::Instance()) window->Show(InventoryItem);
  else Log::Warning("No item window in the battle: the item cannot be used");
}

void BattleItemSlot::UseItem() {
  BattleMediator* mediator = BattleMediator::Instance();
  if (!mediator || !CatalogItemExpanded) return;
  // The action gets the slot's converted copy, its place and the original item object.
  mediator->SetActionEvent(CatalogItemExpanded, SlotId, InventoryItem);
}

// --- Panel -----------------------------------------------------------------------------------

BattleItemSlotPanel* BattleItemSlotPanel::Create(SceneObject* parent) {
  SceneObject* root = SceneObject::Create("BattleItemSlotPanel", parent);
  RectTransform::Get(root)->SetSizeDelta({GameSpecs::BATTLE_EQUIPMENT_SIZE * (kSlotSize + kGap), kSlotSize + kGap});
  auto* panel = root->AddComponent<BattleItemSlotPanel>();
  // Slot 0 is built here and doubles as the template. Init later numbers it and adds the others.
  panel->BattleItemSlotTemplate = Ref<BattleItemSlot>(BuildSlot(root, 0));
  return panel;
}

void BattleItemSlotPanel::Init() {
  if (isInitialized) return;
  // Set before the search for a template, so a failed setup is not retried. The error is logged
  // once, Slots stays empty and UpdateItems returns early.
  isInitialized = true;
  if (!BattleItemSlotTemplate)
    if (auto* first = Object()->GetComponentInChildren<BattleItemSlot>(true))
      BattleItemSlotTemplate = Ref<BattleItemSlot>(first);
  if (!BattleItemSlotTemplate) {
    Log::Error("The battle's item bar has no slot to copy");
    return;
  }
  BattleItemSlotTemplate->Init(0);
  // The template takes place 0 and the loop starts at 1, so index and SlotId agree in Slots.
  Slots.push_back(BattleItemSlotTemplate);
  for (int32_t id = 1; id < GameSpecs::BATTLE_EQUIPMENT_SIZE; ++id) CreateSlot(id);
}

BattleItemSlot* BattleItemSlotPanel::CreateSlot(int32_t id) {
  BattleItemSlot* slot = BuildSlot(Object(), id);
  slot->Init(id);
  Slots.emplace_back(slot);
  return slot;
}

void BattleItemSlotPanel::LinkSlotsToItems(const std::vector<::BattleSpellData>& entries) {
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i > Slots.size()) break;
    // An entry finds its slot by place, not by its position in the list. H is a float, so place 2
    // matches exactly 2.0, and an H that equals no SlotId is ignored.
    for (Ref<BattleItemSlot>& slot : Slots)
      if (slot && static_cast<float>(slot->SlotId) == entries[i].H) {
        slot->InitializeItem(&entries[i]);
        break;
      }
  }
}

void BattleItemSlotPanel::UpdateItems(const std::vector<::BattleSpellData>* entries) {
  Init();
  // Filling must come before the refresh below, because UpdateBattleSpellData leaves a slot
  // without a catalogue copy untouched.
  if (entries) LinkSlotsToItems(*entries);
  if (Slots.empty()) return;
  if (!entries) {
    for (Ref<BattleItemSlot>& slot : Slots)
      if (slot) slot->MakeEmpty();
    return;
  }
  for (Ref<BattleItemSlot>& slot : Slots) {
    if (!slot) continue;
    // Drops any mark left by the filling pass or an earlier update, so only a matching entry in
    // this loop can set it again.
    slot->IsFresh = false;
    for (const ::BattleSpellData& entry : *entries)
      if (static_cast<float>(slot->SlotId) == entry.H) {
        slot->UpdateBattleSpellData(&entry);
        break;
      }
  }
  // A potion at place 2 that the new list omits leaves slot 2 unmarked, and it loses its item here
  // as well as its picture.
  for (Ref<BattleItemSlot>& slot : Slots)
    if (slot && !slot->IsFresh) slot->Clear();
}

void BattleItemSlotPanel::UseItem(const std::shared_ptr<::InventoryItem>& item) {
  if (!item) {
    Log::Debug("No item to use in the battle");
    return;
  }
  // Compares pointers, not ids, so another object for the same kind of item matches nothing.
  // InitializeItem gives each slot its own object, which keeps two slots with equal potions apart.
  for (auto it = Slots.rbegin(); it != Slots.rend(); ++it)
    if (*it && (*it)->InventoryItem == item) (*it)->UseItem();
}

// --- Window ----------------------------------------------------------------------------------

BattleItemWindow* BattleItemWindow::Create(SceneObject* canvas) {
  Image* panel = DefaultControls::CreatePanel(canvas, "BattleItemWindow", {0.1f, 0.09f, 0.12f, 1});
  SceneObject* root = panel->Object();
  RectTransform* box = RectTransform::Get(root);
  // Both anchors sit at the canvas centre, so the size is absolute and the position is an offset
  // from that centre.
  box->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  box->SetSizeDelta({560, 420});
  box->SetAnchoredPosition({0, 60});
  Image* icon = DefaultControls::CreateImage(root, "Icon", {160, 160});
  RectTransform::Get(icon->Object())->SetAnchoredPosition({0, 90});
  Label* name = DefaultControls::CreateLabel(root, "Name", "", 40, {520, 70});
  name->SetAlignment(TextAnchor::MiddleCenter);
  RectTransform::Get(name->Object())->SetAnchoredPosition({0, -30});
  Button* use = DefaultControls::CreateButton(root, "Use", GameStringPool::GetString(StringValueType::USE), {280, 80});
  RectTransform::Get(use->Object())->SetAnchoredPosition({0, -140});
  auto* window = root->AddComponent<BattleItemWindow>();
  // Claimed here: the window is made hidden, so it never starts before the first item asks for it.
  s_instance.Claim(window);
  window->_icon = Ref<Image>(icon);
  window->_name = Ref<Label>(name);
  window->_useButton = Ref<Button>(use);
  use->onClick.Add(window, [window] { window->Use(); });
  root->SetActive(false);
  return window;
}

void BattleItemWindow::Show(std::shared_ptr<::InventoryItem> item) {
  Item = std::move(item);
  // Showing no item amounts to closing, so the window is never opened without one.
  if (!Item) return Close();
  if (_icon) _icon->SetSprite(SpritePool::GetItemSprite(Item->SpriteId().value_or("")));
  if (_name) _name->SetText(Item->DisplayName().value_or(std::string()));
  // Moved behind its siblings in the order, so that it is drawn over them.
  Object()->SetAsLastSibling();
  Object()->SetActive(true);
}

void BattleItemWindow::Close() {
  Item.reset();
  // The window is hidden, not destroyed, so Instance stays valid and the next Show reuses it.
  Object()->SetActive(false);
}

void BattleItemWindow::Use() {
  // Close resets Item, so a copy is taken first to keep the object alive for the mediator. The
  // window is already hidden when the mediator starts on the item.
  std::shared_ptr<::InventoryItem> item = Item;
  Close();
  if (!item) return;
  if (BattleMediator* mediator = BattleMediator::Instance()) mediator->UseItem(item);
}
