/*
 * Runs the inventory screen: it fills slot panels with copies of the store's items, lets the
 * player drag them between slots, and keeps the forges, loot, chest, helmet and tab controls in
 * step with the store. Store signals reach the mediator, which passes them to the view, and the
 * view hands items to panels by their location. A drag starts in the view's PickUp, which loads
 * the holder and sets a current slot. Entering or leaving an area changes that slot, and Drop
 * turns it into a swap request. The holder keeps the source slot and its first amount, so a
 * refused move can be undone.
 */
#include "arena/client/hub/items/InventoryView.h"
#include "arena/client/kit/ports/ShellPort.h"

#include "arena/client/hub/HubMediator.h"

#include <climits>
#include <optional>

#include "arena/client/data/PlayerData.h"
#include "arena/client/data/SpritePool.h"
#include "arena/client/hub/characters/AttributeAllocator.h"
#include "arena/client/hub/items/Forge.h"
#include "arena/client/hub/items/LootWindows.h"
#include "arena/client/kit/body/CharacterBodyManager.h"
#include "arena/client/kit/body/CharacterImageAnimator.h"
#include "arena/client/kit/ports/DescriptionSeams.h"
#include "arena/client/kit/ports/ItemRequestSeams.h"
#include "arena/client/kit/ports/LobbySeams.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/ports/RequestCodes.h"
#include "arena/client/kit/ports/RequestSignals.h"
#include "arena/client/kit/ports/ShellSeams.h"
#include "arena/client/kit/popups/UIAnimationManager.h"
#include "arena/data/LobbyContent.h"
#include "arena/rules/ItemInfo.h"
#include "arena/rules/ItemLocationFinder.h"
#include "foundation/Option.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/TextFormat.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "arena/client/kit/ports/HubPort.h"
#include "foundation/GameStringPool.h"
#include "foundation/records/StringValueType.h"

using namespace platform;

namespace {

// Stays silent when there is no sound player, so callers needn't check for one.
void Play(std::string_view sound, float volume = 1) {
  if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot(sound, volume);
}

// Worn-item locations are those numbered below 20. The drag rules, the slot locks and the panel
// clearing in OnCharacterUpdated all rest on this split, so a new location that isn't worn must be
// numbered 20 or more.
bool IsEquipment(ItemLocation location) { return static_cast<int32_t>(location) < 20; }
bool IsForge(ItemLocation location) {
  return location == ItemLocation::Crafting_1 || location == ItemLocation::Crafting_2 ||
         location == ItemLocation::Crafting_3;
}

// Accepts null and leaves an object alone when it is already in the wanted state, so repeated
// refreshes don't activate it again.
void Show(SceneObject* object, bool on) {
  if (object && object->ActiveSelf() != on) object->SetActive(on);
}

// What the equipment rules read of the selected fighter: its worn items and its class.
struct Wearer {
  std::vector<ItemInfoData> worn;
  ClassType classType = ClassType::Unassigned;
};

// Builds a fresh snapshot at each call, so the rules see the equipment as it is now. Without a
// store it is empty and unassigned; without a fighter the class stays Unassigned.
Wearer CurrentWearer() {
  Wearer w;
  PlayerData* store = PlayerData::Instance();
  if (!store) return w;
  for (const InventoryItem& item : store->CharacterEquipement()) w.worn.push_back(InventoryItem::GetItemInfoData(item));
  if (const CharacterDataExpanded* fighter = store->Character())
    w.classType = static_cast<ClassType>(fighter->CombinedData.ClassId);
  return w;
}

// Wraps a copy of each item, so what a panel does to its item doesn't reach the vector that was
// passed in. The order is kept.
std::vector<std::shared_ptr<InventoryItem>> Shared(const std::vector<InventoryItem>& items) {
  std::vector<std::shared_ptr<InventoryItem>> out;
  out.reserve(items.size());
  for (const InventoryItem& item : items) out.push_back(std::make_shared<InventoryItem>(item));
  return out;
}

// The store's items (only those at `only`, when given), each a copy of its own for the panels.
std::vector<std::shared_ptr<InventoryItem>> StoredItems(const PlayerData& store,
                                                        std::optional<ItemLocation> only = std::nullopt) {
  std::vector<std::shared_ptr<InventoryItem>> out;
  // A store that has no item map yet gives an empty list, not an error.
  if (!store.InventoryItems) return out;
  for (const auto& [id, item] : *store.InventoryItems)
    if (!only || item.Location() == static_cast<int32_t>(*only)) out.push_back(std::make_shared<InventoryItem>(item));
  return out;
}

CharacterImageAnimator* ImageAnimatorOf(::CharacterBodyManager* body) {
  return body ? body->CharacterImageAnimator() : nullptr;
}

}  // namespace

// --- tabs ---

void InventoryTab::Init(InventoryTabManager* manager) {
  Manager = manager;
  if (auto* button = Object()->GetComponent<Button>()) button->onClick.Add(this, [this] { OnPressed(); });
  SetSelected(false);
}

// Applies both looks in full, so it can be called again with the same value. A selected tab is
// scaled to 1.1 and the others to 0.9.
void InventoryTab::SetSelected(bool value) {
  IsSelected = value;
  const float scale = value ? 1.1f : 0.9f;
  Object()->SetLocalScale({scale, scale});
  bool first = true;
  for (Image* image : Object()->GetComponentsInChildren<Image>(true)) {
    // The first image found takes the full tint, white or mid grey. The images after it keep their
    // own colour and change only in alpha, 1 or 0.5, so icons aren't recoloured.
    if (first) {
      image->SetColor(value ? Color::White() : Color{0.5f, 0.5f, 0.5f, 1});
      first = false;
      continue;
    }
    Color c = image->GetColor();
    c.a = value ? 1.f : 0.5f;
    image->SetColor(c);
  }
  // The caption reads on either face: dark on the selected tab's white, white on the others' grey.
  for (Label* caption : Object()->GetComponentsInChildren<Label>(true))
    caption->SetColor(value ? Color{0.1f, 0.11f, 0.16f, 1} : Color::White());
}

void InventoryTab::OnPressed() {
  if (Manager) Manager->OnTabPressed(this);
}

void InventoryTabManager::Init() {
  Tabs.clear();
  for (InventoryTab* tab : Object()->GetComponentsInChildren<InventoryTab>(true)) Tabs.emplace_back(tab);
  // The panel is looked up from the parent, as it sits beside the tabs and not under them. Without
  // a parent the tabs still light up but filter nothing.
  if (SceneObject* parent = Object()->Parent()) ItemSlotPanel = parent->GetComponentInChildren<::ItemSlotPanel>(true);
  for (const auto& tab : Tabs)
    if (tab) tab->Init(this);
}

// A null tab stands for the first one, which lets a caller ask for the default without knowing it.
void InventoryTabManager::OnTabPressed(InventoryTab* tab) {
  if (Tabs.empty()) return;
  if (!tab) tab = Tabs.front().Get();
  if (!tab) return;
  CurrentTab = tab;
  // Pressing the tab type that is already showing ends here, after CurrentTab is set, so there is
  // no sound and the panel isn't filtered again.
  if (tab->type == LastTab) return;
  Play("equip");
  LastTab = tab->type;
  if (ItemSlotPanel) ItemSlotPanel->OnInventoryTab(tab->type);
  for (const auto& other : Tabs)
    if (other) other->SetSelected(other.Get() == tab);
}

// The tabs are hidden while an item is held and come back in OnItemDrop. InventoryView calls the
// two as a pair, from its own PickUp and Drop.
void InventoryTabManager::OnItemPickedUp() {
  if (Object()->ActiveSelf()) Object()->SetActive(false);
}

void InventoryTabManager::OnItemDrop() {
  if (!Object()->ActiveSelf()) Object()->SetActive(true);
}

// --- helmet ---

void HelmetOnOffButton::Init() {
  // The guard keeps a second Init from adding the click listener again, which would send two
  // toggles for one click.
  if (_initialised) return;
  _initialised = true;
  s_instance.Claim(this);
  if (auto* button = Object()->GetComponent<Button>()) button->onClick.Add(this, [this] { ToggleHelmet(); });
}

// Brings the button in line with the store. With no account it is hidden; otherwise its look is
// set first and it is shown only to an owner of the helmet option.
void HelmetOnOffButton::RefreshHelmetButton() {
  PlayerData* store = PlayerData::Instance();
  ::UserDefaultData* account = store ? store->UserDefaultData() : nullptr;
  if (!account) {
    Object()->SetActive(false);
    return;
  }
  const bool owned = store->HasHelmetOption();
  // Without the option the helmet always shows; the forced value is saved at once.
  if (!owned && !account->HelmetVisible) store->EditUserDefaultData([](::UserDefaultData& d) { d.HelmetVisible = true; });
  SetHelmet(account->HelmetVisible);
  Show(Object(), owned);
}

// Changes the button's look and saves nothing. The caption is wrapped in a colour tag, and the
// background stays as it was when the sprite for that state isn't set.
void HelmetOnOffButton::SetHelmet(bool on) {
  if (!BgImage) BgImage = Object()->GetComponent<Image>();
  if (Label* text = Object()->GetComponentInChildren<Label>(true))
    text->SetText(FormatText("<color={0}>{1}</color>",
                             {on ? "#45bb25ff" : "#ffd200ff",
                              GameStringPool::GetString(on ? StringValueType::SWITCH_ON : StringValueType::SWITCH_OFF)}));
  if (BgImage && (on ? _onSprite : _offSprite)) BgImage->SetSprite(on ? _onSprite : _offSprite);
}

// Passes the wish on to the shell and leaves the look alone; the caption and sprite change when
// RefreshHelmetButton next reads the account.
void HelmetOnOffButton::ToggleHelmet() {
  Log::Debug("Helmet toggled");
  Play("click");
  ShellPort::Get().ToggleHelmet();
}

// --- holder ---

void ItemHolder::Initialise() {
  s_instance.Claim(this);
  ItemHolderBase::Initialise();
}

// With nothing held the type is the enum's zero value and the subtype is NoneConsumable, so
// callers needn't test Item first.
ItemType ItemHolder::ItemType() const { return Item ? Item->ItemType() : static_cast<::ItemType>(0); }
ItemSubType ItemHolder::ItemSubType() const { return Item ? Item->ItemSubType() : ::ItemSubType::NoneConsumable; }

// Takes one item or the whole stack out of a slot and shows it at the pointer. A null slot empties
// the hand instead: the image, source slot and glow go and the object is switched off. Drop uses
// that form.
void ItemHolder::PickUp(::ItemSlot* slot, bool entireStack) {
  if (!slot) {
    HideImage();
    ItemSlot.Reset();
    Object()->SetActive(false);
    SetGlowOn(nullptr);
    return;
  }
  if (_itemImage) CalculateWidthAndHeight(RectTransform::Get(_itemImage->Object()));
  // From a slot of 5, the entire stack means 5 held and 0 left; a single pick means 1 held and 4
  // left.
  QuantityHeld = entireStack ? slot->Quantity() : 1;
  Label* count = _itemImage ? _itemImage->Object()->GetComponentInChildren<Label>(true) : nullptr;
  if (entireStack && QuantityHeld > 1) {
    if (count) {
      count->Object()->SetActive(true);
      count->SetText(std::to_string(QuantityHeld));
    }
    PlayBubbleSound();
    // A stack of two or more adds two further bubbles, 0.03 and 0.05 seconds later, where a single
    // item makes one sound.
    Updater::InvokeOnDelay([] { Play("bubble"); }, 0.03f, this);
    Updater::InvokeOnDelay([] { Play("bubble"); }, 0.05f, this);
  } else {
    PlayBubbleSound();
    if (count) count->Object()->SetActive(false);
  }
  ItemSlot = slot;
  Item = slot->InventoryItem;
  ShowImage(slot->ItemSprite());
  // Must be read before the slot's quantity is lowered on the next line. ReturnToParent writes
  // this number back, so reading it later would lose the items in hand.
  InitialQuantity = slot->Quantity();
  slot->SetQuantity(entireStack ? 0 : slot->Quantity() - 1);
  Object()->SetActive(true);
}

void ItemHolder::Drop(bool withAnimation) {
  if (withAnimation && ItemSlot) {
    // The animation follows the slot's amount at this moment, so the quantity has to be settled
    // before the call. A slot back at 3 plays the stack drop, one back at 1 the drop on an empty
    // slot.
    if (ItemSlot->Quantity() > 1)
      ItemSlot->Play_DropItemOnStack_Animation();
    else
      ItemSlot->Play_DropItemOnEmpty_Animation();
  }
  PickUp(nullptr, false);
}

// Undoes a pick-up: the source slot gets its first amount back, then the hand is emptied. If the
// hand was emptied before, ItemSlot is null and no quantity is touched, so a second call can't add
// items twice.
void ItemHolder::ReturnToParent() {
  if (ItemSlot) {
    ItemSlot->SetQuantity(InitialQuantity);
    ItemSlot->OnItemDropped();
  }
  Drop(true);
}

// Letting go of the pointer ends the drag through the view and not here, because the view knows
// the target slot and has the locks and glows to clear.
void ItemHolder::OnPointerUp(PointerEventData&) {
  if (InventoryMediator* mediator = InventoryMediator::Instance())
    if (mediator->View) mediator->View->Drop();
}

// Follows the pointer each tick, through the view when there is one and directly when there isn't.
void ItemHolder::Tick() {
  const Vector3 world = PointerWorld();
  if (InventoryMediator* mediator = InventoryMediator::Instance())
    if (mediator->View) return mediator->View->UpdateItemPosition(world);
  UpdatePosition(world);
}

// --- areas ---

void EquipmentArea::OnPointerEnter(PointerEventData&) {
  if (InventoryMediator* mediator = InventoryMediator::Instance())
    if (mediator->View) mediator->View->EnteredEquipmentArea(_type);
}

void EquipmentArea::OnPointerExit(PointerEventData&) {
  if (InventoryMediator* mediator = InventoryMediator::Instance())
    if (mediator->View) mediator->View->ExitEquipmentArea(_type);
}

// --- view ---

void InventoryView::Init() {
  if (_initialised) return;
  _initialised = true;
  Log::Debug("<color=lime>Initializing Inventory View</color>");
  if (_craftingBooster) _craftingBooster->Init();
  if (!InventoryTabManager) InventoryTabManager = Object()->GetComponentInChildren<::InventoryTabManager>(true);
  if (InventoryTabManager) InventoryTabManager->Init();
  if (_forgeUpgradeButton) _forgeUpgradeButton->onClick.Add(this, [this] { OpenCraftUpgrade(); });
  if (_lootButton) _lootButton->onClick.Add(this, [this] { OnLootOpenClicked(); });
  if (LootWindow) LootWindow->Init();
  if (_chestButton) _chestButton->onClick.Add(this, [this] { OnChestOpenClicked(); });
  // Brings back the chest picture that was saved last, so the chest button has the right image
  // before any chest is opened.
  if (Option* option = Option::Instance()) SetChestSpriteID(option->LastChestSpriteId());
  if (_bodyParent) CharacterBodyManager = _bodyParent->GetComponentInChildren<::CharacterBodyManager>(true);
  if (_helmetButton) _helmetButton->Init();
  if (ChestPanelManager) ChestPanelManager->Init();
  if (!UIAnimationManager) {
    UIAnimationManager = Object()->GetComponentInChildren<::UIAnimationManager>(true);
    if (UIAnimationManager) UIAnimationManager->Init();
  }
  // The search runs only when the list is empty, so forges assigned beforehand keep their order.
  // The slot panels below follow the same rule.
  if (CraftingManagers.empty())
    for (hub::CraftingManager* forge : Object()->GetComponentsInChildren<hub::CraftingManager>(true))
      CraftingManagers.emplace_back(forge);
  if (SlotPanelArray.empty())
    for (ItemSlotPanel* panel : Object()->GetComponentsInChildren<ItemSlotPanel>(true)) SlotPanelArray.emplace_back(panel);
  for (const auto& panel : SlotPanelArray) {
    if (!panel) continue;
    panel->Init(-1);
    // Empty slots react only during a drag: PickUp turns them on and Drop turns them off again.
    panel->SetEmptiesInteractable(false);
  }
  if (_holder) _holder->Object()->SetActive(true);
  for (const auto& forge : CraftingManagers)
    if (forge) forge->Init();
  SetGlows(false, false, false);
}

void InventoryView::OnShown() {
  PlayerData* store = PlayerData::Instance();
  if (store && store->GameProgress()) {
    PlayerGameProgress* progress = store->GameProgress();
    // The flag is saved before the cinematic is asked for, so the next showing doesn't ask again.
    // The potion may lie in any panel, worn or stored. If a throwable is there too, both
    // cinematics are asked for in the same showing.
    if (!progress->TutSeen_Pot && HasPotion()) {
      store->EditGameProgress([](PlayerGameProgress& p) { p.TutSeen_Pot = true; });
      ShellPort::Get().TryShowCinematic(2107, false);
    }
    if (!progress->TutSeen_Throw && HasThrowable()) {
      store->EditGameProgress([](PlayerGameProgress& p) { p.TutSeen_Throw = true; });
      ShellPort::Get().TryShowCinematic(2108, false);
    }
  }
  if (_helmetButton) _helmetButton->RefreshHelmetButton();
  // The item window's quantity choice is this screen's while it is shown.
  if (DescriptionManagerMediator* descriptions = DescriptionManagerMediator::Instance())
    if (DescriptionManagerView* descriptionView = descriptions->GetView()) {
      // The callback holds a Ref and asks it at each call instead of keeping a bare pointer. With
      // no selector found, the call does nothing.
      Ref<ItemQuantitySelector> selector(Object()->GetComponentInChildren<ItemQuantitySelector>(true));
      descriptionView->ItemQuantitySelector = [selector](std::shared_ptr<InventoryItem> item, int32_t type) {
        if (ItemQuantitySelector* s = selector.Get())
          s->Show(std::move(item), static_cast<ItemQuantitySelector::ItemQuantitySelectorType>(type));
      };
    }
  for (const auto& panel : SlotPanelArray)
    if (panel) panel->RefreshInventoryPanel();
  if (CharacterImageAnimator* animator = ImageAnimatorOf(CharacterBodyManager.Get())) {
    animator->Animate(true);
    animator->SetSpotLight(true);
  }
}

// Use this when the batch is complete: loot and chest windows are judged from the filled slots, so
// they are refreshed after the last item and not once per item.
void InventoryView::AddItems(const std::vector<std::shared_ptr<InventoryItem>>& items) {
  AddItemsList(items);
  RefreshLootAndChest();
}

void InventoryView::AddItemsList(const std::vector<std::shared_ptr<InventoryItem>>& items) {
  for (const auto& item : items) AddItem(item);
}

// Offers the item to each panel at its location, as several panels can share one, such as the
// rings. An item whose location has no panel isn't shown.
void InventoryView::AddItem(const std::shared_ptr<InventoryItem>& item) {
  if (!item) return;
  const auto location = static_cast<ItemLocation>(item->Location());
  for (const auto& panel : SlotPanelArray) {
    if (!panel || panel->Location() != location) continue;
    CheckTwoHandedWeapon(location, *item);
    panel->AddItem(item);
  }
}

// Shows a two-handed weapon's sprite as a ghost in the first slot of each shield panel. Any other
// weapon passes an empty sprite, so the ghost of the last one doesn't stay. Items at other
// locations change nothing.
void InventoryView::CheckTwoHandedWeapon(ItemLocation location, const InventoryItem& item) {
  if (location != ItemLocation::Weapon || item.ItemId().empty()) return;
  SpritePtr ghost;
  if (item.CatalogItemExpanded() && item.ItemType() == ItemType::Weapon_Two_Hand)
    ghost = SpritePool::GetItemSprite(item.SpriteId().value_or(""));
  for (ItemSlotPanel* shield : PanelsOf(ItemLocation::Shield))
    if (!shield->ItemSlotArray.empty() && shield->ItemSlotArray.front()) shield->ItemSlotArray.front()->SetGhostItem(ghost);
}

// Without a fighter, each panel and forge is first reset and refilled from the store. In both
// cases the worn-item panels are then cleared and filled from the current equipment, so nothing of
// the last fighter remains in them.
void InventoryView::OnCharacterUpdated() {
  Log::Debug("Updating Character Equipment");
  PlayerData* store = PlayerData::Instance();
  if (!store) return;
  if (!store->Character()) {
    for (const auto& panel : SlotPanelArray) {
      if (!panel) continue;
      panel->Init(-1);
      panel->AddEmpties();
      panel->SetEmptiesInteractable(false);
    }
    for (const auto& forge : CraftingManagers)
      if (forge) forge->Init();
    if (store->InventoryItems) {
      AddItemsList(StoredItems(*store));
      RefreshLootAndChest();
    }
  }
  for (const auto& panel : SlotPanelArray)
    if (panel && IsEquipment(panel->Location())) panel->ClearItems();
  AddItemsList(Shared(store->CharacterEquipement()));
  RefreshLootAndChest();
  // The body is drawn after the slots are filled; with no fighter it is given a null appearance.
  if (CharacterBodyManager) {
    const CharacterDataExpanded* fighter = store->Character();
    CharacterBodyManager->UpdateAppearance(fighter ? &fighter->AppearanceData : nullptr, true);
  }
}

// Compares the account's data with the panels. An inventory panel whose slot count differs from
// the store's size is rebuilt, and each forge panel is matched with its crafting entry.
void InventoryView::OnUserDefaultDataUpdate() {
  PlayerData* store = PlayerData::Instance();
  ::UserDefaultData* account = store ? store->UserDefaultData() : nullptr;
  // Gives the reference below something to bind to when there is no account. It has to outlive the
  // loop, and the forges then find no entry.
  const std::vector<ItemCraftData> none;
  const std::vector<ItemCraftData>& entries = account ? account->CraftingData.Items : none;
  if (_craftingBooster) _craftingBooster->OnCraftingDataUpdated();
  for (const auto& panel : SlotPanelArray) {
    if (!panel) continue;
    const ItemLocation location = panel->Location();
    if (location == ItemLocation::Inventory) {
      if (!store) continue;
      // Rebuilding drops the slots' contents, so the inventory items are added again at once. With
      // 20 slots and a store size of 25 the panel is rebuilt; with equal numbers it is left alone,
      // which spares a rebuild at each account change.
      if (panel->ItemSlotArray.empty() || static_cast<int32_t>(panel->ItemSlotArray.size()) != store->InventorySize()) {
        Log::Debug("<color=lime>Inventory Size Changed!!</color>");
        panel->Init(-1);
        if (store->InventoryItems) {
          AddItemsList(StoredItems(*store, ItemLocation::Inventory));
          RefreshLootAndChest();
        }
      }
    } else if (IsForge(location)) {
      hub::CraftingManager* forge = nullptr;
      for (const auto& candidate : CraftingManagers)
        if (candidate && candidate->Location() == location) forge = candidate.Get();
      if (!forge) continue;
      // The subtraction turns the location into an index from zero. With a limit of 2, locations
      // 21 and 22 give 0 and 1 and are shown, while 23 gives 2 and is hidden.
      Show(forge->Object(), static_cast<int32_t>(location) - 21 < GameSpecs::CRAFT_PANEL_COUNT_LIMIT);
      const ItemCraftData* entry = nullptr;
      // The loop runs to the end, so if two entries name the same location the later one is used.
      for (const ItemCraftData& candidate : entries)
        if (candidate.Location == static_cast<int32_t>(location)) entry = &candidate;
      // A forge with no entry has no job to show and is put back to its starting state through
      // Init.
      if (entry) {
        forge->OnUpdateCraftingData(entry);
      } else {
        Log::Debug("<color=yellow>Try update craftPanel</color>");
        forge->Init();
      }
    }
  }
}

// The upgrade button disappears once the craft level reaches the maximum. The title is refreshed
// even when there is no account.
void InventoryView::OnPurchaseUpdated() {
  PlayerData* store = PlayerData::Instance();
  if (store && store->UserDefaultData() && _forgeUpgradeButton)
    Show(_forgeUpgradeButton->Object(), store->CraftLevel() < GameSpecs::CRAFT_LVL_MAX);
  if (_forgeTitle) _forgeTitle->Refresh();
}

void InventoryView::OpenCraftUpgrade() { HubPort::Get().ShowCatalogItemDescription("374", DescriptionType::ItemBuy); }

void InventoryView::ShakeCharacterSurroundings() {
  if (_characterBackground) _characterBackground->SetTrigger("Shake");
}

void InventoryView::PlayEatAnimation(const SpritePtr& sprite, bool isFood, const std::string& message) {
  if (CharacterImageAnimator* animator = ImageAnimatorOf(CharacterBodyManager.Get())) animator->Eat(sprite, isFood, message);
}

void InventoryView::PlayEquipAnimation() {
  if (CharacterImageAnimator* animator = ImageAnimatorOf(CharacterBodyManager.Get())) animator->Equip();
}

// Reads the slots on screen and not the store, so the answer is right only once the items have
// been added to the panels.
bool InventoryView::AnyFilled(ItemLocation location) const {
  for (ItemSlotPanel* panel : PanelsOf(location))
    for (const auto& slot : panel->ItemSlotArray)
      if (slot && !slot->IsEmpty) return true;
  return false;
}

bool InventoryView::HasLoot() const { return AnyFilled(ItemLocation::Loot); }
bool InventoryView::HasChest() const { return AnyFilled(ItemLocation::Chest); }

bool InventoryView::HasPotion() const {
  for (const auto& panel : SlotPanelArray)
    if (panel)
      for (const auto& slot : panel->ItemSlotArray)
        if (slot && !slot->IsEmpty && slot->InventoryItem && slot->InventoryItem->IsPotion()) return true;
  return false;
}

bool InventoryView::HasThrowable() const {
  for (const auto& panel : SlotPanelArray)
    if (panel)
      for (const auto& slot : panel->ItemSlotArray)
        if (slot && !slot->IsEmpty && slot->InventoryItem && slot->InventoryItem->IsThrowable()) return true;
  return false;
}

// Opens the selector only while the store holds at least one spell choice. It is safe to ask
// repeatedly, since it changes no choices.
void InventoryView::TryShowSpellSelection() {
  PlayerData* store = PlayerData::Instance();
  if (store && store->TempSpellChoices && !store->TempSpellChoices->empty() && _spellSelector)
    _spellSelector->SetActive(true);
}

// Returns the first panel at the location, or null. Use PanelsOf where several panels share a
// location, as with the rings.
ItemSlotPanel* InventoryView::PanelOf(ItemLocation location) const {
  for (const auto& panel : SlotPanelArray)
    if (panel && panel->Location() == location) return panel.Get();
  return nullptr;
}

std::vector<ItemSlotPanel*> InventoryView::PanelsOf(ItemLocation location) const {
  std::vector<ItemSlotPanel*> panels;
  for (const auto& panel : SlotPanelArray)
    if (panel && panel->Location() == location) panels.push_back(panel.Get());
  return panels;
}

// Sets the three area glows together, so lighting one puts out the others and three false values
// clear them.
void InventoryView::SetGlows(bool equipment, bool inventory, bool forge) {
  Show(_equipmentGlow.Get(), equipment);
  Show(_inventoryGlow.Get(), inventory);
  Show(_forgeGlow.Get(), forge);
}

// --- loot and chests ---

void InventoryView::RefreshLootAndChest() {
  const bool loot = HasLoot();
  SceneObject* lootWindow = LootWindow ? LootWindow->Object() : nullptr;
  SceneObject* lootButton = _lootButton ? _lootButton->Object() : nullptr;
  if (Object()->ActiveInHierarchy()) {
    if (loot) {
      Show(lootButton, !(lootWindow && lootWindow->ActiveSelf()));
    } else {
      Show(lootWindow, false);
      Show(lootButton, false);
    }
  } else {
    if (LootWindow) LootWindow->ActivateSequence(loot);
    Show(lootButton, false);
  }
  SceneObject* chestWindow = ChestPanelManager ? ChestPanelManager->Object() : nullptr;
  SceneObject* chestButton = _chestButton ? _chestButton->Object() : nullptr;
  const bool chestOpen = chestWindow && chestWindow->ActiveSelf();
  // Unlike loot, a chest opens its window by itself: a filled chest slot with the window closed
  // shows the window, not the button. With no chest left, an open window is closed.
  if (HasChest()) {
    if (chestOpen)
      Show(chestButton, false);
    else
      Show(chestWindow, true);
  } else {
    if (chestOpen)
      Show(chestWindow, false);
    else
      Show(chestButton, false);
  }
}

// The button is the way back to a closed window, so it returns only if loot is still there.
void InventoryView::OnLootWindowOpen(bool opened) {
  SceneObject* lootButton = _lootButton ? _lootButton->Object() : nullptr;
  if (opened) {
    Play("item_bought");
    Play("equip");
    Show(lootButton, false);
  } else {
    Show(lootButton, HasLoot());
  }
}

void InventoryView::OnLootOpenClicked() {
  if (LootWindow) LootWindow->ActivateSequence(true);
  if (_lootButton) Show(_lootButton->Object(), false);
}

void InventoryView::OnChestOpenClicked() {
  if (ChestPanelManager) ChestPanelManager->SetActive(true);
  if (_chestButton) Show(_chestButton->Object(), false);
}

// The window stays open only while another chest is left in the slots. The opened chest's picture
// is kept as the last one; with a null chest the picture doesn't change.
void InventoryView::OnChestOpenned(const InventoryItem* chest) {
  Log::Debug(std::string("Chest was openned! ") + (HasChest() ? "true" : "false"));
  if (ChestPanelManager) ChestPanelManager->SetActive(HasChest());
  if (chest) SetChestSpriteID(chest->SpriteId().value_or(""));
}

void InventoryView::OnChestWindowClosed() {
  if (_chestButton) Show(_chestButton->Object(), HasChest());
}

// Keeps the chest panel, the button's picture and the saved option on the same sprite. The picture
// is expected on the button's second child; without that child or its image, the button is
// skipped.
void InventoryView::SetChestSpriteID(const std::string& spriteId) {
  if (ChestPanelManager) ChestPanelManager->SetChestSpriteId(spriteId);
  if (_chestButton)
    if (SceneObject* second = _chestButton->Object()->GetChild(1))
      if (Image* image = second->GetComponent<Image>()) image->SetSprite(SpritePool::GetItemSprite(spriteId));
  if (Option* option = Option::Instance()) option->SetLastChestSpriteId(spriteId);
}

// --- drag and drop ---

void InventoryView::PickUp(ItemSlot* slot, bool entireStack) {
  if (!slot) return;
  _isHoldingItem = true;
  if (_holder) _holder->PickUp(slot, entireStack);
  // The source is the first target, so letting go without moving counts as a drop on the same slot
  // and puts the item back.
  SetCurrentSlot(slot);
  for (const auto& panel : SlotPanelArray)
    if (panel) panel->SetEmptiesInteractable(true);
  if (InventoryTabManager) InventoryTabManager->OnItemPickedUp();
}

// Sets where a release would land. When nothing is held it only stores the slot. While dragging it
// also moves the glow, and for a worn-item slot it locks the equipment against the pointer.
void InventoryView::SetCurrentSlot(ItemSlot* slot) {
  ItemHolder* holder = _holder.Get();
  if (!_isHoldingItem || !slot || !holder) {
    _currentSlot = slot;
    return;
  }
  if (IsEquipment(slot->Location)) {
    const Wearer wearer = CurrentWearer();
    // A worn-item slot that the rules refuse still becomes the current slot, but it gets no glow
    // and no lock.
    if (!ItemLocationFinder::IsTargetValid(static_cast<int32_t>(slot->Location), holder->Item.get(), &wearer.worn,
                                           wearer.classType)) {
      _currentSlot = slot;
      return;
    }
  }
  holder->SetGlowOn(slot->_glowParent.Get());
  if (IsEquipment(slot->Location)) {
    // Must be set before the lock: LockEquipmentSlots does nothing without it, and
    // UnlockEquipmentSlots uses it to tell whether a lock is in force.
    TempEquipmentSlot = slot;
    LockEquipmentSlots();
  }
  ActivateGlow(slot);
  _currentSlot = slot;
}

void InventoryView::ActivateGlow(const ItemSlot* slot) {
  if (!slot) return;
  if (IsEquipment(slot->Location))
    SetGlows(true, false, false);
  else if (slot->Location == ItemLocation::Inventory)
    SetGlows(false, true, false);
  else if (slot->Location == ItemLocation::Crafting_1 || slot->Location == ItemLocation::Crafting_2)
    SetGlows(false, false, true);
}

// Takes the first slot of each equipment panel out of pointer hits, so the slots don't catch the
// pointer over the area during the drag. UnlockEquipmentSlots has to follow, or they stay dead to
// clicks.
void InventoryView::LockEquipmentSlots() {
  if (!TempEquipmentSlot) return;
  for (const auto& panel : SlotPanelArray)
    if (panel && IsEquipment(panel->Location()) && !panel->ItemSlotArray.empty() && panel->ItemSlotArray.front())
      if (Image* root = panel->ItemSlotArray.front()->Object()->GetComponent<Image>()) root->SetRaycastTarget(false);
}

void InventoryView::UnlockEquipmentSlots() {
  if (!TempEquipmentSlot) return;
  for (const auto& panel : SlotPanelArray)
    if (panel && !panel->ItemSlotArray.empty() && panel->ItemSlotArray.front())
      if (Image* root = panel->ItemSlotArray.front()->Object()->GetComponent<Image>()) root->SetRaycastTarget(true);
  // Cleared last, as the check at the top relies on it. Further calls then do nothing until a new
  // lock.
  TempEquipmentSlot.Reset();
}

// Picks a target for the held item when the pointer enters an area, so the player needn't hit the
// exact slot.
void InventoryView::EnteredEquipmentArea(EquipmentArea::EquipmentAreaType type) {
  ItemHolder* holder = _holder.Get();
  if (!_isHoldingItem || !holder || !holder->Item) return;
  if (type == EquipmentArea::EquipmentAreaType::Blacksmith) {
    // An item that came from the forge is sent the other way, so entering the forge with it aims
    // at the inventory. Other items aim at the first empty slot of the Crafting_1 panel; if that
    // is full, the current slot stays.
    if (holder->ItemSlot && IsForge(holder->ItemSlot->Location)) return ReturnItemToInventory(holder->Item.get());
    if (ItemSlotPanel* forge = PanelOf(ItemLocation::Crafting_1))
      for (const auto& slot : forge->ItemSlotArray)
        if (slot && slot->IsEmpty) return SetCurrentSlot(slot.Get());
    return;
  }
  const Wearer wearer = CurrentWearer();
  // Here 255 means none, both for the blocking slot and for the location found. The finder
  // overwrites it when a worn item stands in the way.
  int32_t problem = 255;
  const int32_t location = ItemLocationFinder::FindEquipmentLocation(*holder->Item, &wearer.worn, DescriptionType::ItemEquip,
                                                                     wearer.classType, problem);
  Log::Debug("Entered equipment area: Target Location: " + std::string(EnumToString(static_cast<ItemLocation>(location))));
  // The slot in the way glows red and the target isn't changed, so a release goes to whichever
  // slot was current before.
  if (problem != 255 && IsEquipment(static_cast<ItemLocation>(problem))) {
    if (ItemSlotPanel* panel = PanelOf(static_cast<ItemLocation>(problem)))
      if (!panel->ItemSlotArray.empty() && panel->ItemSlotArray.front())
        holder->SetRedGlowOn(panel->ItemSlotArray.front()->_glowParent.Get());
    return;
  }
  if (location == 255) return;
  if (static_cast<ItemLocation>(location) != ItemLocation::Ring) {
    if (ItemSlotPanel* panel = PanelOf(static_cast<ItemLocation>(location)))
      if (!panel->ItemSlotArray.empty() && panel->ItemSlotArray.front()) SetCurrentSlot(panel->ItemSlotArray.front().Get());
    return;
  }
  // Rings have several panels. The first empty one is taken; if none is empty, the last one found
  // is the target. With two rings worn, the second panel's slot is aimed at.
  ItemSlot* last = nullptr;
  for (ItemSlotPanel* ring : PanelsOf(ItemLocation::Ring)) {
    if (ring->ItemSlotArray.empty() || !ring->ItemSlotArray.front()) continue;
    last = ring->ItemSlotArray.front().Get();
    if (last->IsEmpty) return SetCurrentSlot(last);
  }
  if (last) SetCurrentSlot(last);
}

// Leaving an area undoes its choice by aiming back at the inventory, whichever area it was.
void InventoryView::ExitEquipmentArea(EquipmentArea::EquipmentAreaType) {
  if (_isHoldingItem && _holder) ReturnItemToInventory(_holder->Item.get());
}

// Moves nothing yet: it only picks the inventory slot where a release would land. With no suitable
// slot the current one stays.
void InventoryView::ReturnItemToInventory(const InventoryItem* item) {
  if (!item) return;
  ItemSlotPanel* inventory = PanelOf(ItemLocation::Inventory);
  if (!inventory) return;
  // A started stack of the same item comes before an empty slot. With a stack size of 10, slots
  // holding 1 to 9 qualify. The lower bound leaves out the slot whose whole stack was just picked
  // up, as that one is at 0.
  if (item->IsStackable())
    for (const auto& slot : inventory->ItemSlotArray)
      if (slot && !slot->IsEmpty && slot->InventoryItem && slot->InventoryItem->ItemId() == item->ItemId() &&
          slot->Quantity() >= 1 && slot->Quantity() < GameSpecs::ITEM_STACK_SIZE)
        return SetCurrentSlot(slot.Get());
  for (const auto& slot : inventory->ItemSlotArray)
    if (slot && slot->IsEmpty) return SetCurrentSlot(slot.Get());
}

void InventoryView::UpdateItemPosition(Vector3 world) {
  if (_holder) _holder->UpdatePosition(world);
}

// Ends a drag. The tabs, locks, flag and glows are reset even when nothing was held, so a stray
// call leaves the screen in its resting state.
void InventoryView::Drop() {
  if (_isHoldingItem && _holder) {
    if (ItemSlot* target = _currentSlot.Get()) {
      RequestItemSwitch(_holder->ItemSlot.Get(), target, _holder->QuantityHeld);
      _holder->SetGlowOn(nullptr);
    } else {
      _holder->ReturnToParent();
    }
    for (const auto& panel : SlotPanelArray)
      if (panel) panel->SetEmptiesInteractable(false);
  }
  if (InventoryTabManager) InventoryTabManager->OnItemDrop();
  UnlockEquipmentSlots();
  _isHoldingItem = false;
  SetGlows(false, false, false);
}

// Asks for a move and changes no slot itself. The target must not be null; Drop checks that
// beforehand. A missing source or a drop on the same slot sends nothing and puts the item back.
void InventoryView::RequestItemSwitch(ItemSlot* source, ItemSlot* target, int32_t quantity) {
  if (!source || source == target) {
    Log::Debug("Drop on same");
    if (_holder) _holder->ReturnToParent();
    return;
  }
  // Only the image goes here. The holder keeps its source slot and first amount, so ReturnToParent
  // can still restore them if the move is undone later.
  if (_holder) _holder->HideImage();
  Log::Debug(FormatText("\tRequesting item slot FROM \t{0} \t{1}", {EnumToString(source->Location), std::to_string(source->SlotId)}));
  Log::Debug(FormatText("\tRequesting item slot TO \t{0} \t{1}", {EnumToString(target->Location), std::to_string(target->SlotId)}));
  // The order matters: the source comes first and the target second.
  std::vector<SwapSlot> slots{{source->SlotId, static_cast<int32_t>(source->Location)},
                              {target->SlotId, static_cast<int32_t>(target->Location)}};
  // A handler set on the view takes the request in place of the hub, and its outcome isn't checked
  // here.
  if (SwapItemSignal) {
    SwapItemSignal(std::move(slots), quantity);
  } else if (!SendHubRequest<::SwapItemSignal>(slots, quantity)) {
    // Nothing could carry the request: the item goes back at once.
    Log::Warning("No hub context to send the item swap; the item goes back");
    if (_holder) _holder->ReturnToParent();
  }
}

void InventoryView::DropItemOnCraftingPanel(ItemLocation location) {
  for (const auto& forge : CraftingManagers)
    if (forge && forge->Location() == location) forge->DropShake();
}

// --- mediator ---

void InventoryMediator::OnFirstFrame() {
  if (!_registered) OnRegister();
}

void InventoryMediator::OnDestroyed() { OnRemove(); }

// Prepares the view, then subscribes to the store and the request seams, and last shows what the
// store already holds. The view comes first because the handlers lead straight into it.
void InventoryMediator::OnRegister() {
  if (_registered) return;
  // Set before the work starts, so a nested or second call can't subscribe twice and run each
  // handler double.
  _registered = true;
  s_instance.Claim(this);
  if (!View) View = Object()->GetComponent<InventoryView>();
  if (View) View->Init();
  PlayerData::InventoryItemsChanged.Add(this, [this](const std::vector<InventoryItem>& items) { AddItemsToInventory(Shared(items)); });
  PlayerData::EquipmentChanged.Add(this, [this] { PlayEquipAnimation(); });
  PlayerData::CharacterChanged.Add(this, [this] { OnCharacterUpdate(); });
  PlayerData::UserDefaultDataChanged.Add(this, [this] { OnUserDefaultDataUpdate(); });
  PlayerData::PurchasesChanged.Add(this, [this] { OnPurchaseUpdated(); });
  PlayerData::PurchasesChecked.Add(this, [this] {
    if (HelmetOnOffButton* helmet = HelmetOnOffButton::Instance()) helmet->RefreshHelmetButton();
  });
  ItemRequestSeams::ReturnToParent.Add(this, [] {
    if (ItemHolder* holder = ItemHolder::Instance()) holder->ReturnToParent();
  });
  ItemRequestSeams::RefreshHelmetButton.Add(this, [] {
    if (HelmetOnOffButton* helmet = HelmetOnOffButton::Instance()) helmet->RefreshHelmetButton();
  });
  ItemRequestSeams::PlayEatAnimation.Add(this, [this](const std::string& itemId, bool isFood, const std::string& message) {
    SpritePtr sprite;
    // The catalog entry is wrapped in a temporary item just to read its sprite id. An unknown item
    // id leaves the sprite empty, and the animation still plays.
    if (CatalogEntryPtr entry = LobbyContent::GetCatalogItem(itemId))
      sprite = SpritePool::GetItemSprite(InventoryItem(entry).SpriteId().value_or(""));
    PlayEatAnimation(sprite, isFood, message);
  });
  ItemRequestSeams::TryShowSpellSelection.Add(this, [this] { TryShowSpellSelection(); });
  ItemRequestSeams::OnChestOpenned.Add(this, [this](const std::shared_ptr<InventoryItem>& chest) { OnChestOpenned(chest.get()); });
  HubMediator::Serve(Object());
  AttributeAllocator::AllocatorButtonArrived.Invoke();
  // The store may hold a player already: show what it has.
  if (PlayerData* store = PlayerData::Instance()) {
    // Goes before the items, since it can rebuild the inventory panel to the store's size; items
    // added earlier would go into slots about to be replaced.
    OnUserDefaultDataUpdate();
    OnPurchaseUpdated();
    if (store->InventoryItems && View) View->AddItems(StoredItems(*store));
    OnCharacterUpdate();
    // A choice offered before this screen was made (the lobby entry after a restart) waits here.
    TryShowSpellSelection();
  }
}

// Does nothing unless registered, so it can be called by hand and again on destruction.
void InventoryMediator::OnRemove() {
  if (!_registered) return;
  _registered = false;
  s_instance.Release(this);
}

void InventoryMediator::AddItemsToInventory(const std::vector<std::shared_ptr<InventoryItem>>& items) {
  if (View) View->AddItems(items);
}
void InventoryMediator::OnCharacterUpdate() {
  if (View) View->OnCharacterUpdated();
}
void InventoryMediator::OnPurchaseUpdated() {
  if (View) View->OnPurchaseUpdated();
}
void InventoryMediator::OnUserDefaultDataUpdate() {
  if (View) View->OnUserDefaultDataUpdate();
}
void InventoryMediator::OnLootWindowOpen(bool opened) {
  if (View) View->OnLootWindowOpen(opened);
}
void InventoryMediator::RefreshLootAndChest() {
  if (View) View->RefreshLootAndChest();
}
void InventoryMediator::OnChestWindowClosed() {
  if (View) View->OnChestWindowClosed();
}
void InventoryMediator::OnChestOpenned(const InventoryItem* chest) {
  if (View) View->OnChestOpenned(chest);
}

// Sends the forge's location through the view's CraftSignal if one is set, otherwise as a hub
// request. The cancel request below works the same way.
void InventoryMediator::RequestCraft(hub::CraftingManager* forge) {
  if (!forge) return;
  const auto location = static_cast<int32_t>(forge->Location());
  if (View && View->CraftSignal) return View->CraftSignal(LobbyMessageType::Craft_Item, location);
  SendHubRequest<CraftItemSignal>(location);
}
void InventoryMediator::RequestCraftCompleted(hub::CraftingManager* forge) {
  // A forge whose completion request is still running is skipped, so a handler that asks again
  // from inside the call can't send a second one.
  if (!forge || forge->CraftingCompletedMessageInProgress) return;
  const auto location = static_cast<int32_t>(forge->Location());
  // The offline server answers within the call, so the flag is down again at once.
  forge->CraftingCompletedMessageInProgress = true;
  if (View && View->CraftSignal)
    View->CraftSignal(LobbyMessageType::Craft_Completed, location);
  else
    SendHubRequest<CraftCompletedSignal>(location);
  // Both ways of sending come back to this line, so neither branch may return early, or the forge
  // could never ask again.
  forge->CraftingCompletedMessageInProgress = false;
}
void InventoryMediator::RequestCraftCancel(hub::CraftingManager* forge) {
  if (!forge) return;
  const auto location = static_cast<int32_t>(forge->Location());
  if (View && View->CraftSignal) return View->CraftSignal(LobbyMessageType::Craft_Cancel, location);
  SendHubRequest<CraftCancelSignal>(location);
}

void InventoryMediator::DropItemOnCraftingPanel(ItemLocation location) {
  if (View) View->DropItemOnCraftingPanel(location);
}
// Eating also shakes the background. The shake belongs here and not in the view's method, so
// calling the view directly plays the animation alone.
void InventoryMediator::PlayEatAnimation(const SpritePtr& sprite, bool isFood, const std::string& message) {
  if (!View) return;
  View->PlayEatAnimation(sprite, isFood, message);
  View->ShakeCharacterSurroundings();
}
void InventoryMediator::ShakeCharacterSurroundings() {
  if (View) View->ShakeCharacterSurroundings();
}
void InventoryMediator::PlayEquipAnimation() {
  if (View) View->PlayEquipAnimation();
}
// Runs the completion step on each forge, wherever it is, so no panel is left showing a running
// job.
void InventoryMediator::OnDisconnect() {
  if (View)
    for (const auto& forge : View->CraftingManagers)
      if (forge) forge->OnCompletedCrafting();
}
void InventoryMediator::TryShowSpellSelection() {
  if (View) View->TryShowSpellSelection();
}

// Covers a whole location with one request: INT_MAX goes where SellAllItems passes -1, so the two
// markers must not be swapped.
void InventoryMediator::GrabAllItems(ItemLocation location) {
  if (DescriptionManagerMediator* descriptions = DescriptionManagerMediator::Instance())
    descriptions->GrabItem(SlotData{0, INT_MAX, static_cast<int32_t>(location), {}});
}

void InventoryMediator::SellAllItems(ItemLocation location) {
  Log::Debug("Trying to sell all!");
  if (DescriptionManagerMediator* descriptions = DescriptionManagerMediator::Instance())
    descriptions->SellItem(SlotData{0, -1, static_cast<int32_t>(location), {}});
}

void InventoryMediator::OnCraftingCompleted(int32_t location) {
  if (View)
    for (const auto& forge : View->CraftingManagers)
      if (forge && static_cast<int32_t>(forge->Location()) == location) forge->OnCompletedCrafting();
}

// A failed craft takes the same path as a cancelled one, for the forges at that location; the
// others aren't touched.
void InventoryMediator::OnFailedToCraft(int32_t location) {
  if (View)
    for (const auto& forge : View->CraftingManagers)
      if (forge && static_cast<int32_t>(forge->Location()) == location) forge->OnCancelCrafting();
}
