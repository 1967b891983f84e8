/*
 * Opens, closes and acts on the hub's item and spell descriptions. Calls enter through the
 * mediator, which resolves an item id to a catalogue entry and hands the item or spell to the
 * view; the view passes it to the matching window and remembers that window for closing. Sales and
 * grabs go the other way, from the mediator out through request signals. Selling everything waits
 * in _sellAll until a pop-up is confirmed. The view's Init has to run before its button sets can
 * be looked up.
 */
#include "arena/client/hub/descriptions/DescriptionManagerView.h"

#include "arena/client/hub/HubMediator.h"

#include <climits>

#include "arena/client/data/PlayerData.h"
#include "arena/client/hub/items/LootWindows.h"
#include "arena/client/kit/ports/DescriptionSeams.h"
#include "arena/client/kit/ports/ItemRequestSeams.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/ports/RequestCodes.h"
#include "arena/client/kit/ports/RequestSignals.h"
#include "arena/data/LobbyContent.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"

using namespace platform;

// --- view ---

std::map<DescriptionType, std::vector<DescriptionButtonType>> DescriptionManagerView::BuildButtonDictionary() {
  using D = DescriptionType;
  using B = DescriptionButtonType;
  // Each list holds the buttons for one type. Nothing, ItemBuy and SpellBuy have entries that are
  // empty, so Buttons returns an empty list for them and null just for a type missing here.
  return {
      {D::Nothing, {}},
      {D::ItemBuy, {}},
      {D::ItemSell, {B::Sell}},
      {D::ItemEquip, {B::Equip, B::Sell}},
      {D::ItemUnEquip, {B::Unequip, B::Sell}},
      {D::ItemRead, {B::Read, B::Sell}},
      {D::ItemUse, {B::Use, B::Sell}},
      {D::ItemUnlock, {B::Unlock, B::Sell}},
      {D::ItemUse_In_Battle, {B::Use}},
      {D::ItemThrow_InBattle, {B::Throw}},
      {D::ItemOpen, {B::Open, B::Sell}},
      {D::ItemEat, {B::Eat, B::Sell}},
      {D::Item_Equip_to_Battle, {B::EquipBattle, B::Sell}},
      {D::Item_Unequip_to_Battle, {B::UnequipBattle, B::Sell}},
      {D::Item_Equip_Secondary, {B::Equip, B::EquipSecondary, B::Sell}},
      {D::ItemLoot, {B::Grab, B::Sell}},
      {D::SpellSpellBook, {B::Learn}},
      {D::SpellEquiped, {B::Unlearn}},
      {D::SpellBuy, {}},
      {D::SpellChoose, {B::ChooseSpell}},
  };
}

void DescriptionManagerView::Init() {
  // Filled before the windows receive this view, so Buttons can answer from then on.
  ButtonDictionary = BuildButtonDictionary();
  if (ItemDescriptionView) ItemDescriptionView->Init(this);
  if (SpellDescriptionView) SpellDescriptionView->Init(this);
  if (CharacterDescription) CharacterDescription();
}

const std::vector<DescriptionButtonType>* DescriptionManagerView::Buttons(DescriptionType type) const {
  auto found = ButtonDictionary.find(type);
  // The pointer leads into ButtonDictionary and is not to be kept across another Init, which
  // replaces the map.
  return found == ButtonDictionary.end() ? nullptr : &found->second;
}

void DescriptionManagerView::ShowItemDescription(std::shared_ptr<InventoryItem> item, DescriptionType type) {
  // Returns before CurrentDescriptionView changes, so a failed request leaves the window opened
  // earlier as the one CloseDescription acts on.
  if (!item || !ItemDescriptionView) {
    Log::Debug("NULL ITEM");
    return;
  }
  CurrentDescriptionView = ItemDescriptionView;
  ItemDescriptionView->ShowItemDescription(std::move(item), type);
}

void DescriptionManagerView::ShowSpellDescription(const SpellDataExpanded* spell, DescriptionType type) {
  if (!spell || !SpellDescriptionView) {
    Log::Debug("NULL SPELL desc");
    return;
  }
  // From here CloseDescription acts on the spell window.
  CurrentDescriptionView = SpellDescriptionView;
  SpellDescriptionView->ShowSpellDescription(*spell, type);
}

void DescriptionManagerView::CloseDescription() {
  if (CurrentDescriptionView) CurrentDescriptionView->SetIsOpen(false);
}

// Type 1 grabs and any other value sells. The selector takes over completely when it is set, even
// for a single item.
void DescriptionManagerView::ShowQuantitySelector(std::shared_ptr<InventoryItem> item, int32_t selectorType) {
  if (!item) return;
  if (ItemQuantitySelector) return ItemQuantitySelector(std::move(item), selectorType);
  // Without a selector on this screen a single item goes at once; a stack waits for the selector.
  DescriptionManagerMediator* mediator = DescriptionManagerMediator::Instance();
  // A stack of 3 stops here, because without the selector nobody has said how many to move.
  if (!mediator || item->Quantity() != 1) {
    Log::Warning("No quantity selector to choose how many to take or sell");
    return;
  }
  const SlotData slot{1, item->SlotId(), item->Location(), item->CharacterId()};
  if (selectorType == 1)
    mediator->GrabItem(slot);
  else
    mediator->SellItem(slot);
}

// --- mediator ---

void DescriptionManagerMediator::OnRegister() {
  // Claims the shared instance first, so Instance() already answers while the view and its windows
  // are initialised.
  s_instance.Claim(this);
  DescriptionManagerView* view = GetView();
  if (view) view->Init();
  HubMediator::Serve(Object());
  // Lets code that does not know this class close the description through the seam.
  ItemRequestSeams::CloseDescription.Add(this, [this] { CloseDescription(); });
}

void DescriptionManagerMediator::OnRemove() {
  s_instance.Release(this);
}

void DescriptionManagerMediator::ShowItemDescription(const std::string& itemId, DescriptionType type) {
  if (itemId.empty()) {
    Log::Debug("Error!!");
    return;
  }
  CatalogItemExpanded::Ptr entry = LobbyContent::GetCatalogItem(itemId);
  if (!entry) {
    Log::Warning("ITEM not found: " + itemId);
    return;
  }
  // The item is built from the catalogue entry alone, so it has no owner's slot or level set here.
  ShowItemDescription(std::make_shared<InventoryItem>(entry), type);
}

void DescriptionManagerMediator::ShowItemDescription(std::shared_ptr<InventoryItem> item, DescriptionType type) {
  if (DescriptionManagerView* view = GetView()) view->ShowItemDescription(std::move(item), type);
}

void DescriptionManagerMediator::ShowSpellDescription(const SpellDataExpanded& spell, DescriptionType type) {
  if (DescriptionManagerView* view = GetView()) view->ShowSpellDescription(&spell, type);
}

void DescriptionManagerMediator::SendSale(const SlotData& slot) {
  if (auto* signal = Get<SellItemRequestSignal>())
    signal->Dispatch(LobbyMessageType::Sell_Item, slot);
  else
    Log::Warning("The description manager has no signal to send the sale");
}

void DescriptionManagerMediator::SellItem(const SlotData& slot) {
  // A real slot is sold at once; -1 continues to the confirmation.
  if (slot.SlotId != -1) return SendSale(slot);
  // Kept as a member because the answer arrives later, in a callback. A new request overwrites an
  // unanswered one.
  _sellAll = slot;
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  if (!popUps) {
    Log::Warning("No pop-up to confirm selling everything");
    return;
  }
  // The pop-up may outlive this mediator, so both callbacks hold a Ref and test it before touching
  // the object.
  Ref<DescriptionManagerMediator> self(this);
  popUps->ShowPopUp(
      WarningCategory::Warning, StringValueType::SELL_ALL, StringValueType::OK,
      [self] {
        if (self) self->ConfirmSellAll();
      },
      StringValueType::CANCEL,
      [self] {
        if (self) self->_sellAll.reset();
      });
}

void DescriptionManagerMediator::ConfirmSellAll() {
  if (!_sellAll) return;
  const SlotData slot = *_sellAll;
  // Copied and cleared before sending, so a second confirmation finds nothing pending and cannot
  // send the sale twice.
  _sellAll.reset();
  SendSale(slot);
}

void DescriptionManagerMediator::GrabItem(const SlotData& slot) {
  Log::Debug("Trying to grab: " + EnumToString(static_cast<ItemLocation>(slot.LocationId)));
  if (auto* signal = Get<GrabLootItemSignal>())
    signal->Dispatch(slot);
  else
    Log::Warning("The description manager has no signal to send the grab");
}

void DescriptionManagerMediator::CloseDescription() {
  Log::Debug("Close description");
  if (DescriptionManagerView* view = GetView()) view->CloseDescription();
}
