/*
 * Runs the inventory window: a grid of item slots on the left and the chosen item with its actions
 * on the right. RefreshItems marks the slots stale, and Show refills them from the sorted
 * inventory, drops the spare ones and settles the selection. A selection passes through
 * OnItemSlotPressed to RefreshButtons, which copies the record into Item and sets up to three
 * action buttons. Actions work from that copy, so those that edit a record first find the real
 * entry through Stored. Opening the window during a boxing fight pauses it, and hiding the window
 * resumes it.
 */
#include "zorv/screens/ZorvInventory.h"

#include <algorithm>

#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/render/RichText.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/run/MiniGame.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/ZorvPlayerData.h"
#include "zorv/screens/ZorvItemSlot.h"
#include "zorv/screens/ZorvWindowManager.h"

using namespace platform;

namespace {
constexpr int Columns = 4;
constexpr Vector2 SlotSize{200, 220};
// Position of slot 0. Further slots step right by SlotSize.x and down by SlotSize.y, wrapping
// after Columns.
constexpr Vector2 FirstSlotAt{-735, 270};
// Upgrades are offered below this level, so from level 1 to 2 and from 2 to 3.
constexpr int MaxAddedLevel = 3;

void Equip() {
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot("equip", 1);
}
std::string Text(StringValueType key) { return GameStringPool::GetString(key); }

// Creates a centred, wrapping rich-text label whose font shrinks from the given size down to 16 to
// fit its box.
Label* SlotLabel(SceneObject* parent, const char* name, float size, Vector2 box, Vector2 at) {
  Label* l = DefaultControls::CreateLabel(parent, name, "", size, box);
  l->SetAlignment(TextAnchor::MiddleCenter);
  l->SetWordWrap(true);
  l->SetRichText(true);
  l->SetAutoSize(true, 16, size);
  RectTransform::Get(l->Object())->SetAnchoredPosition(at);
  return l;
}

}  // namespace

// One slot of the list, as the template lays it out; further slots are made the same way.
ZorvItemSlot* MakeInventorySlot(SceneObject* list, Vector2 at) {
    Image* slotBg = DefaultControls::CreateImage(list, "ItemSlot", {184, 214}, {0.2f, 0.21f, 0.28f, 1});
    RectTransform::Get(slotBg->Object())->SetAnchoredPosition(at);
    slotBg->Object()->AddComponent<Button>();
    auto* slot = slotBg->Object()->AddComponent<ZorvItemSlot>();
    slot->_slotBg = slotBg;
    slot->_itemImg = DefaultControls::CreateImage(slotBg->Object(), "Picture", {120, 120});
    RectTransform::Get(slot->_itemImg->Object())->SetAnchoredPosition({0, 22});
    slot->_title = SlotLabel(slotBg->Object(), "Name", 24, {176, 40}, {0, -70});
    // One line: a second one would run into the price.
    slot->_title->SetWordWrap(false);
    // Replaces the lower limit of 16 set by SlotLabel, so a long name may shrink to 12 to stay on
    // its single line.
    slot->_title->SetAutoSize(true, 12, 24);
    SceneObject* qty = DefaultControls::CreatePanel(slotBg->Object(), "Qty", {0, 0, 0, 0})->Object();
    slot->_qty = SlotLabel(qty, "Count", 26, {80, 34}, {52, 82});
    slot->_level = SlotLabel(slotBg->Object(), "Level", 22, {90, 30}, {-46, 84});
    SceneObject* price = DefaultControls::CreatePanel(slotBg->Object(), "Price", {0, 0, 0, 0})->Object();
    // This field keeps the label's object rather than the label, unlike the quantity and level
    // fields.
    slot->_price = SlotLabel(price, "Gold", 22, {176, 28}, {0, -96})->Object();
    slot->_equipedTag = DefaultControls::CreateImage(slotBg->Object(), "Equiped", {28, 28}, {0.78f, 0.32f, 0.84f, 1})->Object();
    RectTransform::Get(slot->_equipedTag.Get())->SetAnchoredPosition({-72, 40});
  return slot;
}


// Orders by gold cost, then gem cost, then the incoming order. The lesser key is sorted first, and
// the second stable pass keeps its order among equal gold costs. For A (100 gold, 2 gems), B (100,
// 0) and C (50, 5) the first pass gives B, A, C and the second C, B, A. Swapping the passes would
// make gems the main key. The list is taken by value, so the caller's order is untouched.
std::vector<ZorvItemData> ZorvInventory::Sorted(std::vector<ZorvItemData> items) {
  std::stable_sort(items.begin(), items.end(),
                   [](const ZorvItemData& a, const ZorvItemData& b) { return a.GetGemCost() < b.GetGemCost(); });
  std::stable_sort(items.begin(), items.end(),
                   [](const ZorvItemData& a, const ZorvItemData& b) { return a.GetCost() < b.GetCost(); });
  return items;
}

bool ZorvInventory::InFight() {
  MiniGame* screen = MiniGameManager::MiniGame();
  return screen && screen->IsBoxingFight();
}

void ZorvInventory::Initialise() {
  ZorvWindow::Initialise();
  Init();
}

// Called from both Initialise and OnShown; the flag makes the wiring happen once, whichever comes
// first. A second run would add the loot listener again.
void ZorvInventory::Init() {
  if (isInitialized) return;
  isInitialized = true;
  if (_closeButton)
    if (Button* close = _closeButton->GetComponentInChildren<Button>(true)) {
      close->onClick.Clear();
      close->onClick.Add(this, [this] { OnClose(); });
    }
  slots.clear();
  // Inactive slots count too, since the template slot is hidden while the inventory is empty. At
  // least one must exist, because CreateItemSlot takes its parent and scale from it.
  for (ZorvItemSlot* slot : Object()->GetComponentsInChildren<ZorvItemSlot>(true)) slots.emplace_back(slot);
  if (_description) _description->SetActive(false);
  ZorvGameManager::OnLootUpdated.Add(this, [this] { RefreshInventory(); });
}

void ZorvInventory::OnShown() {
  ZorvWindow::OnShown();
  Init();
  // The fight is paused before the list is built.
  TryToPauseBattle(true);
  Open();
}

void ZorvInventory::OnHidden() {
  ZorvWindow::OnHidden();
  TryToPauseBattle(false);
  // Clears the selection and hides the details, so the next opening starts with the first item.
  OnItemSlotPressed(nullptr);
}

void ZorvInventory::Open() {
  Log::Debug("Open Inventory");
  SoundPlayer::PlayClick();
  Object()->SetActive(true);
  RefreshItems();
}

// Closing only switches the object off; resuming a fight is left to OnHidden.
void ZorvInventory::OnClose() {
  SoundPlayer::PlayClick();
  Equip();
  Object()->SetActive(false);
}

// Marks every slot stale before the refill. Show treats slots that are still stale afterwards as
// unused, so calling Show without this step would keep slots of items that are gone.
void ZorvInventory::RefreshItems() {
  for (auto& slot : slots)
    if (slot) slot->IsFresh = false;
  Show();
}

// The player's sheet is recalculated before the event is raised, so that listeners reading
// attributes find the new values. The item list is rebuilt last and sets the buttons again for the
// final selection.
void ZorvInventory::RefreshInventory() {
  RefreshButtons();
  if (ZorvPlayerData* sheet = ZorvGameManager::GetPlayerData()) sheet->Refresh();
  ZorvGameManager::OnAttributesRefreshed.Invoke();
  RefreshItems();
}

void ZorvInventory::Show() {
  // Destroyed slots must go first: items are matched to slots by index, and the code below uses
  // the remaining handles without checking them.
  std::erase_if(slots, [](const Ref<ZorvItemSlot>& s) { return !s; });
  const std::vector<ZorvItemData> items = Sorted(ZorvGameManager::GetInventory());
  Log::Debug("Refreshing Items: " + std::to_string(items.size()));
  if (items.empty()) {
    if (_emptyTMP) {
      _emptyTMP->SetText(Text(StringValueType::ZORV_INVENTORY_EMPTY));
      _emptyTMP->Object()->SetActive(true);
    }
    if (_description) _description->SetActive(false);
    if (_descriptionPanel) _descriptionPanel->SetActive(false);
  } else {
    if (_emptyTMP) _emptyTMP->Object()->SetActive(false);
    if (_description) _description->SetActive(true);
    if (_descriptionPanel) _descriptionPanel->SetActive(true);
  }
  for (size_t i = 0; i < items.size(); ++i) {
    // Existing slots are reused in order, and a new one is made only when the items outnumber
    // them.
    ZorvItemSlot* slot = i < slots.size() ? slots[i].Get() : CreateItemSlot();
    // No slot can be made without a first one to copy from, so the fill ends here.
    if (!slot) break;
    slot->SetItem(items[i], nullptr);
    slot->SetInventory(this);
  }
  // Trailing slots the fill did not use go; the template stays, hidden.
  while (!slots.empty() && !slots.back()->IsFresh) {
    slots.back()->Object()->SetActive(false);
    if (slots.size() == 1) break;
    SceneObject::Destroy(slots.back()->Object());
    slots.pop_back();
  }
  // A selection survives only on a slot that was filled in this pass with a positive quantity.
  if (CurrentSlot && (!CurrentSlot->Item || CurrentSlot->Item->Qty <= 0 || !CurrentSlot->IsFresh)) CurrentSlot = nullptr;
  Log::Debug("refresh items, currentSlot: " + std::string(CurrentSlot ? CurrentSlot->Object()->Name() : "none"));
  // The selection belongs to the slot, not to the item. If the second of three items is sold, the
  // third moves into its slot and becomes the selected one. Pressing the slot again redraws the
  // details for whatever it now holds. Without a selection the first filled slot is pressed, and
  // with no items the details are cleared.
  if (CurrentSlot)
    OnItemSlotPressed(CurrentSlot.Get());
  else if (!slots.empty() && slots[0]->IsFresh)
    slots[0]->OnPressed();
  else
    OnItemSlotPressed(nullptr);
}

ZorvItemSlot* ZorvInventory::CreateItemSlot() {
  if (slots.empty() || !slots[0]) return nullptr;
  SceneObject* first = slots[0]->Object();
  // The number of slots so far is the index of the new one. Index 5 gives column 1 and row 1, so x
  // = -735 + 200 = -535 and y = 270 - 220 = 50.
  const int i = static_cast<int>(slots.size());
  ZorvItemSlot* slot = MakeInventorySlot(first->Parent(), {FirstSlotAt.x + SlotSize.x * static_cast<float>(i % Columns),
                                                           FirstSlotAt.y - SlotSize.y * static_cast<float>(i / Columns)});
  // MakeInventorySlot sets no scale, so it is copied to match the first slot.
  slot->Object()->SetLocalScale(first->LocalScale());
  slots.emplace_back(slot);
  return slot;
}

// Makes the slot the selection, or clears it when given null.
void ZorvInventory::OnItemSlotPressed(ZorvItemSlot* slot) {
  // Must precede RefreshButtons, which reads CurrentSlot to choose the item and its actions.
  CurrentSlot = slot;
  ZorvSounds::PlayClick();
  Log::Debug("On Slot Pressed: " + std::string(slot ? slot->Object()->Name() : "none"));
  RefreshButtons();
  if (slot) {
    if (_description) _description->SetActive(true);
    if (_itemImage) _itemImage->SetSprite(slot->GetSprite());
    if (_descriptionTMP) _descriptionTMP->SetText(slot->GetDescription());
    if (_titleTMP) _titleTMP->SetText(slot->GetTitle());
  } else {
    if (_description) _description->SetActive(false);
    if (_descriptionPanel) _descriptionPanel->SetActive(false);
  }
  // All slots are told about the pressed one, null included, so the previously marked slot hears
  // of the change as well.
  for (auto& s : slots)
    if (s) s->SetPressed(slot);
}

// Rebuilds the actions for the selected item: button 0 uses or equips it, button 1 sells it and
// button 2 upgrades it. Without a selection Item is emptied, which makes the action methods below
// return at once.
void ZorvInventory::RefreshButtons() {
  if (!CurrentSlot || !CurrentSlot->Item) {
    Item.reset();
    ScriptableItem = nullptr;
    if (_description) _description->SetActive(false);
    if (_descriptionPanel) _descriptionPanel->SetActive(false);
    return;
  }
  // All three are hidden first, because the cases below set only the buttons that apply. A button
  // left from the previous item would otherwise keep its old action.
  for (int i = 0; i < 3; ++i) SetButton(i, "", nullptr);
  Item = CurrentSlot->Item;
  ScriptableItem = ZorvGameManager::GetScriptableItem(Item->Name);
  const bool fight = InFight();
  // An item without a catalogue asset gets no action of its own but can still be offered for sale.
  const ZorvItemType type = ScriptableItem ? ScriptableItem->_itemType : ZorvItemType::Null;
  auto use = [this] { Use_Item(); };
  switch (type) {
    case ZorvItemType::Equippable:
      if (!fight && Item->IsUpgradable() && Item->Level < MaxAddedLevel)
        SetButton(2,
                  Text(StringValueType::UPGRADE) +
                      FormatText(GameStringPool::GetString(StringValueType::ZORV_UPGRADE_PRICE, " (<color={1}>{0} gold</color>)"),
                                 {ZorvThousands(GetUpgradePrice()), ZorvItemSlot::GoldColour}),
                  [this] { TryUpgradeItem(); });
      // Returning here skips the sell button, so equipment is not sold from this window.
      return;
    case ZorvItemType::Potion:
      // These two potions are thrown, so they need a fight. The others can be used in or out of
      // one.
      if (Item->Name == ZorvItemName::Potion_Orange || Item->Name == ZorvItemName::Potion_Purple) {
        if (fight) SetButton(0, Text(StringValueType::THROW), use);
      } else {
        SetButton(0, Text(StringValueType::USE), use);
      }
      break;
    case ZorvItemType::Throwable:
      if (fight) SetButton(0, Text(StringValueType::THROW), use);
      break;
    case ZorvItemType::Food:
      if (!fight) SetButton(0, Text(StringValueType::EAT), use);
      break;
    case ZorvItemType::Artifact:
      if (!fight)
        SetButton(0, Text(Item->ItemSlotId < 0 ? StringValueType::EQUIP : StringValueType::UNEQUIP),
                  [this] { TryEquipUnequip(); });
      break;
    case ZorvItemType::Chest:
      if (!fight) SetButton(0, Text(StringValueType::OPEN), use);
      break;
    case ZorvItemType::Scroll:
    case ZorvItemType::Tome:
      if (!fight) SetButton(0, Text(StringValueType::READ), use);
      break;
    default: break;
  }
  // Selling needs a shop and is not offered during a fight.
  if (!fight && ZorvGameManager::HAS_SHOP()) SetButton(1, Text(StringValueType::SELL), [this] { TrySellItem(); });
}

// Shows a button with a caption and an action, or hides it when the action is empty. An id outside
// the list, or one whose object is gone, is ignored.
void ZorvInventory::SetButton(int id, const std::string& buttonTitle, std::function<void()> m) {
  if (id < 0 || id >= static_cast<int>(_buttons.size()) || !_buttons[static_cast<size_t>(id)]) return;
  SceneObject* b = _buttons[static_cast<size_t>(id)].Get();
  if (!m) {
    b->SetActive(false);
    return;
  }
  b->SetActive(true);
  if (Label* caption = b->GetComponentInChildren<Label>(true)) caption->SetText(buttonTitle);
  if (Button* button = b->GetComponentInChildren<Button>(true)) {
    // The same button serves one item after another, so the previous item's action must be removed
    // or both would run.
    button->onClick.Clear();
    button->onClick.Add(this, std::move(m));
  }
}

std::string ZorvInventory::ButtonText(int id) const {
  if (id < 0 || id >= static_cast<int>(_buttons.size()) || !_buttons[static_cast<size_t>(id)]) return {};
  SceneObject* b = _buttons[static_cast<size_t>(id)].Get();
  // Tests the button's own switch, so its caption is returned even while a parent panel is hidden.
  if (!b->ActiveSelf()) return {};
  Label* caption = b->GetComponentInChildren<Label>(true);
  return caption ? caption->Text() : std::string();
}

// Price of the next level: level 1 asks the level-2 cost and level 2 the level-3 cost. Any other
// level, or no selected item, gives 0.
int32_t ZorvInventory::GetUpgradePrice() const {
  if (!Item || !ScriptableItem) return 0;
  if (Item->Level == 1) return ScriptableItem->_lvl_2_cost;
  if (Item->Level == 2) return ScriptableItem->_lvl_3_cost;
  return 0;
}

// Finds the run's own entry for the copy in Item by comparing whole records, and takes the first
// of several equal ones. Null means that the entry has changed or gone since it was selected. The
// pointer leads into the inventory list, so it must not be kept past a change to that list.
ZorvItemData* ZorvInventory::Stored() {
  auto& run = ZorvGameManager::GameData;
  if (!Item || !run || !run->Inventory) return nullptr;
  for (ZorvItemData& entry : *run->Inventory)
    if (entry == *Item) return &entry;
  return nullptr;
}

// Toggles the artifact between equipped and not equipped, editing the entry in the run's
// inventory.
void ZorvInventory::TryEquipUnequip() {
  ZorvItemData* item = Stored();
  if (!item) return;
  if (item->ItemSlotId < 0) {
    int32_t free = ZorvGameManager::GetAvailableArtifactSlot();
    if (free < 0) {
      // Every slot is taken: the artifact in the last one gives up its place.
      free = ZorvGameManager::ArtifactSlotCount() - 1;
      for (ZorvItemData& other : *ZorvGameManager::GameData->Inventory)
        if (other.ItemSlotId == free) other.ItemSlotId = -1;
    }
    if (free >= 0) item->ItemSlotId = free;
  } else {
    item->ItemSlotId = -1;
  }
  // The slot shows the changed record, so the selection follows it.
  if (CurrentSlot) CurrentSlot->Item = *item;
  Equip();
  RefreshInventory();
}

// Only asks for confirmation. The Yes button calls SellItem, which acts on the item selected at
// that moment and not on one remembered here.
void ZorvInventory::TrySellItem() {
  if (!Item) return;
  Log::Debug("SELL ITEM: " + EnumToString(Item->Name));
  const std::string text =
      FormatText(Text(StringValueType::ZORV_SELL_ITEM),
                 {RichText::Escape(Item->GetItemName()), std::to_string(Item->GetSellPrice()), ZorvItemSlot::GoldColour});
  if (ZorvWindowManager* windows = ZorvWindowManager::Instance())
    windows->ShowPopUp(text, Text(StringValueType::YES), [this] { SellItem(); }, Text(StringValueType::NO));
}

void ZorvInventory::SellItem() {
  if (!Item) return;
  ZorvGameManager::SellItem(*Item);
  RefreshItems();
}

// Asks in the same way as a sale, quoting the price of the next level.
void ZorvInventory::TryUpgradeItem() {
  if (!Item) return;
  const std::string text =
      FormatText(Text(StringValueType::ZORV_UPGRADE_ITEM),
                 {RichText::Escape(Item->GetItemName()), std::to_string(GetUpgradePrice()), ZorvItemSlot::GoldColour});
  if (ZorvWindowManager* windows = ZorvWindowManager::Instance())
    windows->ShowPopUp(text, Text(StringValueType::YES), [this] { UpgradeItem(); }, Text(StringValueType::NO));
}

// Looks the entry up again, since the answer to the question comes later. If it no longer matches,
// nothing is upgraded.
void ZorvInventory::UpgradeItem() {
  ZorvItemData* item = Stored();
  if (!item) return;
  ZorvGameManager::UpgradeItem(*item);
  // The upgrade is made on the stored entry, so the slot's copy is brought into line with it.
  if (CurrentSlot) CurrentSlot->Item = *item;
  RefreshItems();
}

void ZorvInventory::Use_Item() {
  if (!Item) return;
  // Kept as a separate copy because a loot update raised while the item is being used can refresh
  // the window and replace Item. The event still reports the item that was used.
  const ZorvItemData used = *Item;
  // Listeners hear only of a successful use, and only if a fight is on after it.
  if (ZorvGameManager::UseItem(used) && InFight()) OnItemUsedInFight.Invoke(used);
  RefreshItems();
}

// Outside a boxing fight this does nothing. An exception from the fight is logged and goes no
// further, so the window can still finish opening or closing.
void ZorvInventory::TryToPauseBattle(bool val) {
  try {
    if (InFight()) MiniGameManager::MiniGame()->SetPaused(val);
  } catch (const std::exception& e) {
    Log::Debug(std::string(" ERROR Caught: ") + e.what());
  }
}

// ---- Template ----

void RegisterZorvInventoryTemplate(const char* path) {
  Templates::Register(path, [](SceneObject& root) {
    // Built switched off; opening the window is what activates it.
    root.SetActive(false);
    auto* window = root.AddComponent<ZorvInventory>();
    window->_priority = 30;
    root.GetOrAddComponent<RectTransform>()->SetSizeDelta({1920, 1080});
    DefaultControls::CreatePanel(&root, "Dim", {0, 0, 0, 0.6f});
    Image* w = DefaultControls::CreateImage(&root, "Window", {1800, 980}, {0.13f, 0.14f, 0.2f, 1.f});
    auto label = [](SceneObject* parent, const char* name, float size, Vector2 box, Vector2 at) {
      Label* l = DefaultControls::CreateLabel(parent, name, "", size, box);
      l->SetAlignment(TextAnchor::MiddleCenter);
      l->SetWordWrap(true);
      l->SetRichText(true);
      l->SetAutoSize(true, 16, size);
      RectTransform::Get(l->Object())->SetAnchoredPosition(at);
      return l;
    };
    Label* title = label(w->Object(), "Title", 60, {800, 80}, {-435, 430});
    FollowLanguage(title->Object(), StringValueType::ZORV_INVENTORY);
    SceneObject* list = DefaultControls::CreatePanel(w->Object(), "List", {0, 0, 0, 0})->Object();
    // The one slot of the template. It stands at index 0, and CreateItemSlot places the others
    // beside it under the same parent.
    MakeInventorySlot(list, FirstSlotAt);
    window->_emptyTMP = label(list, "Empty", 48, {800, 90}, {-435, 0});
    // The detail area on the right.
    window->_descriptionPanel = DefaultControls::CreateImage(w->Object(), "DetailPanel", {780, 800}, {0.18f, 0.19f, 0.26f, 1})->Object();
    RectTransform::Get(window->_descriptionPanel.Get())->SetAnchoredPosition({480, 30});
    // The details sit inside the panel, so hiding the panel hides them too, while hiding the
    // details leaves the panel's background visible.
    window->_description = DefaultControls::CreatePanel(window->_descriptionPanel.Get(), "Detail", {0, 0, 0, 0})->Object();
    window->_itemImage = DefaultControls::CreateImage(window->_description.Get(), "Picture", {200, 200});
    RectTransform::Get(window->_itemImage->Object())->SetAnchoredPosition({0, 270});
    window->_titleTMP = label(window->_description.Get(), "ItemTitle", 44, {720, 70}, {0, 130});
    window->_descriptionTMP = label(window->_description.Get(), "Description", 30, {720, 260}, {0, -30});
    // The order follows the ids used by RefreshButtons: use or equip, sell, upgrade. The third
    // button is the widest because its caption also holds the price.
    const Vector2 at[] = {{-250, -260}, {0, -260}, {0, -360}};
    const Vector2 size[] = {{230, 84}, {230, 84}, {720, 84}};
    for (int i = 0; i < 3; ++i) {
      Button* b = DefaultControls::CreateButton(window->_description.Get(), "Action" + std::to_string(i), "", size[i]);
      RectTransform::Get(b->Object())->SetAnchoredPosition(at[i]);
      if (Label* caption = b->Object()->GetComponentInChildren<Label>(true)) {
        // The upgrade caption colours its price with a tag, which needs rich text.
        caption->SetRichText(true);
        caption->SetAutoSize(true, 16, caption->FontSize());
      }
      window->_buttons.emplace_back(b->Object());
    }
    Button* close = DefaultControls::CreateButton(w->Object(), "Close", "", {300, 80});
    RectTransform::Get(close->Object())->SetAnchoredPosition({250, -260});
    FollowLanguage(close->Object(), StringValueType::CONTINUE);
    RectTransform::Get(close->Object())->SetAnchoredPosition({480, -445});
    // Init looks for the Button in this object and attaches OnClose to it.
    window->_closeButton = close->Object();
  });
}
