/*
 * Answers calls from outside the hub by passing them to the hub screen concerned. Serve puts one
 * mediator on the scene's root and lends it through HubPort; the lease lives in the mediator and
 * is given up when that is destroyed. Nearly every method looks its target up afresh and does
 * nothing, or returns a neutral value, when it is absent, so no pointer to a screen is kept
 * between calls. The functions in namespace hub give the hub's own screens the same kind of access
 * without going through the port.
 */
#include "arena/client/hub/HubMediator.h"

#include "arena/client/hub/characters/AttributeAllocator.h"
#include "arena/client/hub/characters/CharacterSelectionView.h"
#include "arena/client/hub/characters/CharacterLobbyManager.h"
#include "arena/client/hub/characters/CharacterSubMenuManager.h"
#include "arena/client/kit/menu/SubMenu.h"
#include "arena/client/hub/characters/ClassSlot.h"
#include "arena/client/hub/characters/SpellHolder.h"
#include "arena/client/hub/characters/SpellManagerView.h"
#include "arena/client/hub/characters/SpellSelectManager.h"
#include "arena/client/hub/descriptions/DescriptionManagerView.h"
#include "arena/client/hub/descriptions/ShopView.h"
#include "arena/client/hub/items/InventoryView.h"
#include "arena/client/hub/items/LootWindows.h"
#include "arena/client/hub/menu/ButtonManager.h"
#include "arena/client/hub/menu/LobbyBackgroundsManager.h"
#include "arena/client/kit/popups/UIAnimationManager.h"

using platform::SceneObject;

namespace {

// Stricter than Inventory(): the view must also be active together with all its parents. Use it
// where a hidden inventory must count as none, as for dragging.
InventoryView* ShownInventory() {
  InventoryMediator* inventory = InventoryMediator::Instance();
  InventoryView* view = inventory ? inventory->View.Get() : nullptr;
  return view && view->Object()->ActiveInHierarchy() ? view : nullptr;
}

// Returns the view even while it is hidden, so held items can be dropped and state can be asked
// for when the screen is closed. The mediator may exist without a view, hence two checks.
InventoryView* Inventory() {
  InventoryMediator* inventory = InventoryMediator::Instance();
  return inventory ? inventory->View.Get() : nullptr;
}

}  // namespace

void HubMediator::Serve(SceneObject* screen) {
  // The first caller wins. A second hub screen in the same scene finds the port lent and stops
  // here, so Serve can be called by every screen in any order.
  if (!screen || HubPort::IsLent()) return;
  SceneObject* root = screen;
  while (root->Parent()) root = root->Parent();
  // A mediator already on the root is used again rather than doubled. Storing the lease in it ties
  // the loan to the root's life, not to that of the screen that happened to call first.
  HubMediator* mediator = root->GetComponent<HubMediator>();
  if (!mediator) mediator = root->AddComponent<HubMediator>();
  mediator->_portLease = HubPort::Lend(mediator);
}

// --- descriptions

void HubMediator::ShowItemDescription(std::shared_ptr<InventoryItem> item, DescriptionType type) {
  if (auto* descriptions = DescriptionManagerMediator::Instance()) descriptions->ShowItemDescription(std::move(item), type);
}

void HubMediator::ShowCatalogItemDescription(const std::string& itemId, DescriptionType type) {
  if (auto* descriptions = DescriptionManagerMediator::Instance()) descriptions->ShowItemDescription(itemId, type);
}

void HubMediator::ShowSpellDescription(const SpellDataExpanded& spell, DescriptionType type) {
  if (auto* descriptions = DescriptionManagerMediator::Instance()) descriptions->ShowSpellDescription(spell, type);
}

void HubMediator::CloseDescription() {
  if (auto* descriptions = DescriptionManagerMediator::Instance()) descriptions->CloseDescription();
}

// The result says whether the step was used up here. False means no description was on show, so a
// caller can try the next thing that could step back.
bool HubMediator::StepBackDescription() {
  CharacterDescription* description = CharacterDescription::Instance();
  if (!description || !description->IsShown()) return false;
  description->GoToPreviousDescription();
  return true;
}

bool HubMediator::StepBackCharacterTab() {
  CharacterSubMenuManager* tabs = CharacterSubMenuManager::Instance();
  // Being on the Character tab already counts as nothing to step back from. From any other visible
  // tab the step leads to Character and not to the tab visited before.
  if (!tabs || !tabs->Object()->ActiveInHierarchy() || tabs->TabType() == kit::Tab::TabType::Character) return false;
  // The second argument is false here, whereas the two SelectCharacterTab functions pass true to
  // select without a sound.
  tabs->SelectTab(kit::Tab::TabType::Character, false);
  return true;
}

bool HubMediator::GrabItemFrom(int32_t quantity, const std::string& characterId, const InventoryItem& item) {
  // The selector is reached through a static function, so there is no instance to check, and the
  // answer is true whatever becomes of the request.
  ItemQuantitySelector::GrabItemFrom(quantity, characterId, item, ItemQuantitySelector::ItemQuantitySelectorType::Grab);
  return true;
}

// --- inventory

bool HubMediator::InventoryHasChest() {
  InventoryView* view = Inventory();
  return view && view->HasChest();
}

// Three answers: empty when there is no inventory view, otherwise true or false.
// InventoryHasChest, by contrast, folds a missing view into false.
std::optional<bool> HubMediator::InventoryIsHoldingItem() {
  InventoryView* view = Inventory();
  if (!view) return std::nullopt;
  return view->IsHoldingItem();
}

// Only an inventory on screen can take part in a drag; a hidden one yields null, which callers
// have to expect.
ItemSlotHost* HubMediator::ItemDragHost() { return ShownInventory(); }

void HubMediator::PlayItemEffect(int32_t kind, SceneObject* at, std::optional<int32_t> amount) {
  InventoryView* view = Inventory();
  ::UIAnimationManager* effects = view ? view->UIAnimationManager.Get() : nullptr;
  // The number is cast without a range check, so kind must be a value of AnimationEffectType. A
  // missing view, manager or effect ends in silence.
  if (UIAnimationEffect* effect = effects ? effects->GetEffect(static_cast<UIAnimationEffect::AnimationEffectType>(kind)) : nullptr)
    effect->Play(at, amount);
}

void HubMediator::DropHeldItems() {
  if (InventoryView* view = Inventory()) view->Drop();
}

void HubMediator::InventoryOnDisconnect() {
  if (auto* inventory = InventoryMediator::Instance()) inventory->OnDisconnect();
}

// This and the neighbouring notices go to the mediator, not the view, so they arrive even when no
// view is attached.
void HubMediator::FailedToCraft(int32_t location) {
  if (auto* inventory = InventoryMediator::Instance()) inventory->OnFailedToCraft(location);
}

void HubMediator::CraftingCompleted(int32_t location) {
  if (auto* inventory = InventoryMediator::Instance()) inventory->OnCraftingCompleted(location);
}

void HubMediator::InventoryUserDataUpdated() {
  if (auto* inventory = InventoryMediator::Instance()) inventory->OnUserDefaultDataUpdate();
}

// --- fighter pages

void HubMediator::SelectCharacterTab(SubMenu* page, int32_t tab) {
  CharacterSubMenuManager* characters = CharacterSubMenuManager::Instance();
  if (!characters) return;
  // A given page must be the object of the tab manager or one of its ancestors. This keeps a tab
  // change meant for another submenu from moving the fighter's tabs; a null page skips the test.
  if (page && page->Object() != characters->Object() && !characters->Object()->IsChildOf(page->Object())) return;
  characters->SelectTab(static_cast<kit::Tab::TabType>(tab), true);
}

bool HubMediator::TapFighter(SceneObject* tapped) { return CharacterLobbyManager::TapFighter(tapped); }

void HubMediator::AutoSelectCharacter() {
  if (auto* selection = CharacterSelectionMediator::Instance())
    if (CharacterSelectionView* view = selection->GetView()) view->AutoSelectCharacter();
}

void HubMediator::CloseSpellSelection() { SpellSelectManager::Close(); }

void HubMediator::DropHeldSpell() {
  // Mediator, view and holder are checked in turn, because each can be missing while the one
  // before it exists.
  if (auto* spells = SpellManagerMediator::Instance())
    if (spells->View && spells->View->SpellHolder) spells->View->SpellHolder->Drop();
}

void HubMediator::HideAllocatorButton() {
  if (AttributeAllocator* allocator = AttributeAllocator::Instance()) allocator->HideButton();
}

void HubMediator::CloseNextClassSelection() {
  if (NextClassSelectionManager* next = NextClassSelectionManager::Instance()) next->Close();
}

// --- shop

void HubMediator::ShopUpdateCatalog(bool changeTab) {
  // Redrawing the catalogue needs a view, so this call goes one step further than the two notices
  // below, which end at the mediator.
  if (auto* shop = ShopMediator::Instance())
    if (ShopView* view = shop->View()) view->UpdateCatalog(changeTab);
}

void HubMediator::ShopCatalogReceived() {
  if (auto* shop = ShopMediator::Instance()) shop->OnCatalogReceived();
}

void HubMediator::ShopCatalogUpdated() {
  if (auto* shop = ShopMediator::Instance()) shop->OnCatalogUpdated();
}

// --- lobby

void HubMediator::AddButtonNotification(int32_t button) {
  // The port carries the button as a plain number; it has to be a valid ButtonManagerType, as
  // nothing here checks it.
  if (auto* badges = ButtonNotificationManager::Instance())
    badges->AddNotification(static_cast<ButtonManager::ButtonManagerType>(button));
}

void HubMediator::ShowRate() {
  if (auto* badges = ButtonNotificationManager::Instance()) badges->ShowRate();
}

void HubMediator::SetBackgroundsVisible(bool visible) {
  if (auto* backdrops = LobbyBackgroundsManager::Instance()) backdrops->SetVisible(visible);
}

void HubMediator::ActivateBackgrounds() {
  if (auto* backdrops = LobbyBackgroundsManager::Instance()) backdrops->Activate();
}

namespace hub {

int32_t CurrentCharacterTab() {
  CharacterSubMenuManager* page = CharacterSubMenuManager::Instance();
  return page ? static_cast<int32_t>(page->TabType()) : 0;
}

// Unlike the port's method of the same name it takes no page and acts on whichever tab manager
// exists.
void SelectCharacterTab(int32_t tab) {
  if (CharacterSubMenuManager* page = CharacterSubMenuManager::Instance())
    page->SelectTab(static_cast<kit::Tab::TabType>(tab), true);
}

// True as soon as the mediator exists, even with no view attached or with the view hidden.
// InventoryShown is the test for an inventory on screen.
bool InventoryExists() { return InventoryMediator::Instance() != nullptr; }

bool InventoryShown() { return ShownInventory() != nullptr; }

// Asks the view even while it is hidden, so loot left in a closed inventory still counts.
bool InventoryHasLootOrChest() {
  InventoryView* view = Inventory();
  return view && (view->HasLoot() || view->HasChest());
}

void UpdateShopItems() {
  if (auto* shop = ShopMediator::Instance()) shop->UpdateShopItems();
}

}  // namespace hub
