/*
 * Connects the loot window, the chest panel and the quantity selector to the mediators that move
 * the items. Grab-all and sell-all pass an ItemLocation to InventoryMediator, and that location is
 * what tells loot and chest apart. The loot window also goes through SequentialObjectManager: its
 * first activation queues it, and a later one shows it. The selector keeps an item and a count
 * between Show and OnAccept, then hands both to DescriptionManagerMediator as a SlotData. Each
 * singleton is looked up at the moment of use, and a null one makes that step do nothing.
 */
#include "arena/client/hub/items/LootWindows.h"

#include <cmath>
#include <limits>

#include "arena/client/data/PlayerData.h"
#include "arena/client/data/SpritePool.h"
#include "arena/client/hub/items/InventoryView.h"
#include "arena/client/kit/ports/DescriptionSeams.h"
#include "foundation/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "arena/client/kit/ports/HubPort.h"

using namespace platform;

// --- loot ---

void LootWindow::Init() {
  _priority = 100;
  if (_grabAllButton) _grabAllButton->onClick.Add(this, [this] { GrabAllItems(); });
  if (_sellAllButton) _sellAllButton->onClick.Add(this, [this] { SellAllItems(); });
}

void LootWindow::OnShown() {
  if (InventoryMediator* mediator = InventoryMediator::Instance()) mediator->OnLootWindowOpen(true);
}

void LootWindow::OnHidden() {
  if (InventoryMediator* mediator = InventoryMediator::Instance()) mediator->OnLootWindowOpen(false);
  // Leaving the queue clears _isRegistered, so the next ActivateSequence(true) queues the window
  // afresh instead of showing it at once.
  UnregisterWindow();
}

bool LootWindow::RegisterWindow() {
  SequentialObjectManager* manager = SequentialObjectManager::Instance();
  if (!manager) {
    Log::Debug("SeqManager is nULL return");
    return false;
  }
  Log::Debug("<color=lime>Registering LootWindow</color>");
  // Set before Register, so that if the manager activates the window from inside that call,
  // ActivateSequence finds it registered and shows it rather than registering a second time.
  _isRegistered = true;
  manager->Register(this);
  return true;
}

bool LootWindow::UnregisterWindow() {
  SequentialObjectManager* manager = SequentialObjectManager::Instance();
  if (!manager) {
    Log::Debug("SeqManager is nULL return");
    return false;
  }
  _isRegistered = false;
  Log::Debug("Unregistering LootWindow");
  manager->UnRegister(this);
  return true;
}

// Works in two stages. A call with true on an unregistered window queues it and leaves the object
// as it was; once registered, the same call makes the object active. A call with false hides the
// object whether it is registered or not.
bool LootWindow::ActivateSequence(bool value) {
  Log::Debug(std::string("Activate LootWindow: ") + (value ? "true" : "false"));
  if (value) Log::Debug(std::string("Is Registered: ") + (_isRegistered ? "true" : "false"));
  if (value && !_isRegistered) {
    RegisterWindow();
    return true;
  }
  // Skips the switch when the object is already in the wanted state.
  if (Object()->ActiveSelf() != value) Object()->SetActive(value);
  return true;
}

void LootWindow::GrabAllItems() {
  if (InventoryMediator* mediator = InventoryMediator::Instance()) mediator->GrabAllItems(ItemLocation::Loot);
}

void LootWindow::SellAllItems() {
  if (InventoryMediator* mediator = InventoryMediator::Instance()) mediator->SellAllItems(ItemLocation::Loot);
}

// --- chest ---

void ChestPanelManager::Init() {
  if (_grabAllButton) _grabAllButton->onClick.Add(this, [this] { GrabAllItems(); });
  if (_sellAllButton) _sellAllButton->onClick.Add(this, [this] { SellAllItems(); });
}

void ChestPanelManager::SetChestSpriteId(const std::string& id) {
  if (_chestImage) _chestImage->SetSprite(SpritePool::GetItemSprite(id));
}

void ChestPanelManager::SetActive(bool value) {
  // Without this early return, a repeated SetActive(true) on an open chest would play the opening
  // sound again.
  if (Object()->ActiveSelf() == value) return;
  Object()->SetActive(value);
  if (value)
    if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot("chest_open");
}

void ChestPanelManager::OnHidden() {
  if (InventoryMediator* mediator = InventoryMediator::Instance()) mediator->OnChestWindowClosed();
}

void ChestPanelManager::GrabAllItems() {
  if (InventoryMediator* mediator = InventoryMediator::Instance()) mediator->GrabAllItems(ItemLocation::Chest);
}

void ChestPanelManager::SellAllItems() {
  if (InventoryMediator* mediator = InventoryMediator::Instance()) mediator->SellAllItems(ItemLocation::Chest);
}

// --- quantity selector ---

void ItemQuantitySelector::Init() {
  // The buttons are told apart by their order among the children: the first confirms, the second
  // cancels. Swapping them in the prefab swaps their meaning. Passing true finds inactive children
  // too.
  std::vector<Button*> buttons = Object()->GetComponentsInChildren<Button>(true);
  if (buttons.size() != 2) Log::Debug("Error more than 2 buttons found");
  if (buttons.size() >= 1) ConfirmBtn = buttons[0];
  if (buttons.size() >= 2) CancelBtn = buttons[1];
  if (!QuantityTxt) QuantityTxt = Object()->GetComponentInChildren<Label>(true);
  // The type needs its namespace here because the member of the same name hides it inside the
  // class.
  Slider = Object()->GetComponentInChildren<platform::Slider>(true);
  if (ConfirmBtn) ConfirmBtn->onClick.Add(this, [this] { OnAccept(); });
  if (CancelBtn) CancelBtn->onClick.Add(this, [this] { OnCancel(); });
  if (Slider) Slider->onValueChanged.Add(this, [this](float value) { OnSliderUpdated(value); });
  Object()->SetActive(false);
}

void ItemQuantitySelector::Show(std::shared_ptr<::InventoryItem> item, ItemQuantitySelectorType type) {
  if (!item) return;
  // Stored before the slider is touched: OnSliderUpdated reads the stack size from this item and
  // ignores changes while there is none.
  InventoryItem = std::move(item);
  Type = type;
  if (Slider) Slider->SetValue(0);
  // Sets the count directly because OnSliderUpdated returns early for a stack of one, which would
  // otherwise keep the count of the item shown before.
  SetQuantity(1);
  if (Slider) Slider->SetValue(2147483648.f);
  // Grabbing a single item leaves nothing to choose, so it is accepted without showing the
  // selector or closing the description. Selling a single item still opens the selector, which
  // leaves room to cancel.
  if (Type == ItemQuantitySelectorType::Grab && InventoryItem->Quantity() == 1) {
    OnAccept();
    return;
  }
  // The item window it came from has done its part; the selector takes the screen.
  HubPort::Get().CloseDescription();
  Object()->SetActive(true);
}

void ItemQuantitySelector::OnAccept() {
  if (InventoryItem) GrabItemFrom(_quantity, "", *InventoryItem, Type);
  Object()->SetActive(false);
}

void ItemQuantitySelector::OnCancel() { Object()->SetActive(false); }

// Turns the slider's share of the stack into a count from 1 to the stack size. With a stack of 5,
// 0.5 gives 2.5 and rounds to 2; with a stack of 7 it gives 3.5 and rounds to 4. With a stack of
// 10, 0.04 gives 0.4, which rounds to 0 and is raised to 1.
void ItemQuantitySelector::OnSliderUpdated(float value) {
  if (!InventoryItem) return;
  const int32_t stack = InventoryItem->Quantity();
  if (stack <= 1) return;
  // Halves go to the even neighbour, as the stack's share is counted everywhere else.
  auto count = static_cast<int32_t>(std::nearbyint(static_cast<double>(stack) * static_cast<double>(value)));
  if (count == 0) count = 1;
  SetQuantity(std::min(count, stack));
}

void ItemQuantitySelector::SetQuantity(int32_t value) {
  _quantity = value;
  if (QuantityTxt) QuantityTxt->SetText(std::to_string(value));
}

void ItemQuantitySelector::GrabItemFrom(int32_t quantity, const std::string&, const ::InventoryItem& item,
                                        ItemQuantitySelectorType type) {
  PlayerData* store = PlayerData::Instance();
  const CharacterDataExpanded* fighter = store ? store->Character() : nullptr;
  // The slot names its owner by the current character's id from PlayerData; with no store or no
  // character the id is empty and the request still goes out.
  const SlotData slot{quantity, item.SlotId(), item.Location(), fighter ? fighter->CombinedData.CharacterId : std::string()};
  DescriptionManagerMediator* descriptions = DescriptionManagerMediator::Instance();
  if (!descriptions) return;
  if (type == ItemQuantitySelectorType::Grab)
    descriptions->GrabItem(slot);
  else if (type == ItemQuantitySelectorType::Sell)
    descriptions->SellItem(slot);
}
