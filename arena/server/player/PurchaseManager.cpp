/*
 * Takes one purchase from request to reply, with the members of PurchaseManager carrying its state
 * from step to step. BuyItem settles the item, currency, price and balance first, and the gold or
 * gems are taken only once every check has passed. Stock items then go through
 * GetTargetSlotAndLocation and UpdateCurrency, while special purchases are debited and recorded in
 * BuyItem itself. Both paths end in AddAndSendItem, which places the item, applies account
 * effects, saves and answers the client. RedeemProduct stands apart: it only credits currency for
 * a store transaction and leaves saving and replying to its caller.
 */
#include "arena/server/player/PurchaseManager.h"

#include "arena/rules/ItemCatalog.h"
#include "arena/rules/ShopManager.h"
#include "arena/server/player/ClientReplies.h"
#include "arena/server/player/CraftingManager.h"
#include "arena/server/player/CurrencyManager.h"
#include "arena/server/player/InventoryManager.h"
#include "arena/server/player/PlayerInstance.h"
#include "arena/rules/ItemInfo.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Guid.h"
#include "platform/base/Log.h"

namespace arena::server::LocalServer {

namespace {
constexpr float kLoadingTimeout = 8.f;
int32_t Loc(ItemLocation location) { return static_cast<int32_t>(location); }
}  // namespace

// Each refusal returns before any currency is taken, so a refused request needs no rollback. The
// members are filled in as the checks go on, and later steps read them, so an instance that
// refused a request still holds that request's values.
bool PurchaseManager::BuyItem(std::shared_ptr<InventoryItem> item, int32_t requestCode) {
  ClientReplies& client = ClientReplies::Instance();
  if (!item) return false;
  ItemBeingPurchased = std::move(item);
  ItemId = ItemBeingPurchased->ItemId();
  // Only gold and gems are paid here, so kBuyWithMoney is refused like an unknown code. The
  // two-way choice of currency below relies on this check, as it treats whatever is not gold as
  // gems.
  if (requestCode != kBuyWithGold && requestCode != kBuyWithGems) {
    platform::Log::Warning("Refused a purchase with request code " + std::to_string(requestCode));
    client.ShowErrorCode(static_cast<int32_t>(StringValueType::ERROR_BUYING_ITEM));
    return false;
  }
  CurrencyType = requestCode == kBuyWithGold ? ::CurrencyType::Gold : ::CurrencyType::Gem;
  CurrentCurrencyName = std::string(CurrencyInfo::GetCurrency(static_cast<int32_t>(CurrencyType)));
  TargetLocation = Loc(ItemLocation::Inventory);

  const ItemCatalog* catalog = ItemCatalog::Instance();
  // ItemPurchased is the catalogue entry, which describes the item; ItemBeingPurchased is the item
  // object that was asked for. Type, stackability and class come from the entry, price and
  // quantity from the object.
  ItemPurchased = catalog ? catalog->Get(ItemId) : nullptr;
  if (!ItemPurchased || !ItemPurchased->CustomCatalogItemData) {
    platform::Log::Warning("Item not in the catalogue: " + ItemId);
    client.ShowErrorCode(static_cast<int32_t>(StringValueType::ITEM_ID_NOT_FOUND));
    return false;
  }
  const bool special = ItemPurchased->IsSpecialPurchase();
  // A special purchase is priced and paid in gems whatever currency the request names, so a gem
  // upgrade is never checked against a gold cost of 0.
  if (special) {
    CurrencyType = ::CurrencyType::Gem;
    CurrentCurrencyName = std::string(CurrencyInfo::Gem);
  }
  const int32_t* balance = PlayerInstance->CurrencyManager->GetCurrency().Find(CurrentCurrencyName);
  if (!balance) {
    platform::Log::Warning("Currency not found: " + CurrentCurrencyName);
    client.ShowErrorCode(static_cast<int32_t>(StringValueType::ERROR_BUYING_ITEM));
    return false;
  }
  ItemPrice = CurrencyType == ::CurrencyType::Gem ? ItemBeingPurchased->GemCost() : ItemBeingPurchased->GoldCost();
  // An item without a price in that currency is not for sale in it: a price of 0 would hand it
  // out for nothing.
  if (ItemPrice <= 0) {
    platform::Log::Warning("Item " + ItemId + " has no price in " + CurrentCurrencyName);
    client.ShowErrorCode(static_cast<int32_t>(StringValueType::ERROR_BUYING_ITEM));
    return false;
  }
  // The full price must be covered: with a balance of 50, a price of 50 passes and leaves 0, while
  // 51 is refused.
  if (*balance < ItemPrice) {
    client.ShowErrorCode(static_cast<int32_t>(CurrencyType == ::CurrencyType::Gem ? StringValueType::FAILED_BUY_NOT_ENOUGH_GEMS
                                                                                  : StringValueType::FAILED_BUY_NOT_ENOUGH_GOLD));
    return false;
  }

  if (special) {
    // Ownership and level limits are checked before the gems are taken, because nothing further
    // down can refuse the purchase.
    if (!IsPurchaseValid(*ItemPurchased)) {
      platform::Log::Error("Invalid Purchase");
      client.ShowErrorCode(static_cast<int32_t>(StringValueType::ERROR_BUYING_ITEM));
      return false;
    }
    client.ShowLoadingPopUp(kLoadingTimeout);
    PlayerInstance->CurrencyManager->AddCurrency(::CurrencyType::Gem, -ItemPrice);
    client.CloseLoadingPopUp();
    // This location is what tells AddAndSendItem to skip inventory placement and to send the gem
    // purchases with the reply. It has to be set before that call.
    TargetLocation = Loc(ItemLocation::Purchase);
    ItemInstance record;
    record.ItemId = ItemId;
    record.ItemInstanceId = platform::Guid::NewGuid();
    record.ItemClass = ItemPurchased->CatalogItem() ? ItemPurchased->CatalogItem()->ItemClass : std::string(ItemClass::Item);
    record.DisplayName = ItemPurchased->DisplayName();
    PlayerInstance->AddPurchasedItem(record);
    // A leftover stack would take precedence over the location in AddAndSendItem and grow by one.
    ItemInstanceBeingStacked.reset();
    SlotId = 0;
    AddAndSendItem();
    return true;
  }

  // The slot is found before UpdateCurrency takes the price, so a full inventory costs the player
  // nothing.
  GetTargetSlotAndLocation();
  platform::Log::Debug("Found slot for item, Index = " + std::to_string(SlotId));
  if (SlotId < 0) {
    client.ShowErrorCode(static_cast<int32_t>(StringValueType::INVENTORY_FULL));
    return false;
  }
  UpdateCurrency();
  return true;
}

// Works out the currency and amount from the product id, then credits them at most once per
// transaction id. False means the purchase stays pending; true means the caller can go on to save
// and reply.
bool PurchaseManager::RedeemProduct(const std::string& itemId, const std::string& transactionId) {
  ItemId = itemId;
  const auto [amount, currency] = ItemInfo::CheckCurrencyItem(itemId);
  if (amount == 0) {
    platform::Log::Warning("Store product " + itemId + " is no currency pack; it stays pending");
    return false;
  }
  if (transactionId.empty()) {
    platform::Log::Warning("A store purchase without a transaction id stays pending");
    return false;
  }
  PurchaseLedger ledger(PlayerInstance->CreditedPurchases.TransactionIds);
  // A repeated transaction still returns true, so that the caller saves again and can finish it,
  // but no currency is added a second time.
  if (ledger.WasCredited(transactionId)) {
    platform::Log::Info("Store transaction credited before; only the save is renewed");
    return true;
  }
  PlayerInstance->CurrencyManager->AddCurrency(currency, amount);
  ledger.MarkCredited(transactionId);
  return true;
}

// Applies the ownership rules of special purchases without changing anything. A unique item may be
// owned once, and the craft and inventory upgrades stop when the number already bought reaches
// their maximum level. Other stackable items have no limit here.
bool PurchaseManager::IsPurchaseValid(const CatalogItemExpanded& entry) const {
  const InventoryManager& inventory = *PlayerInstance->InventoryManager;
  const int32_t owned = inventory.PurchaseCount(entry.ItemId());
  switch (entry.ItemType()) {
    case ItemType::Purchasable_Unique:
      if (owned > 0) {
        platform::Log::Debug("Item already found in purchases!");
        return false;
      }
      break;
    case ItemType::Purchasable_Real_Money:
    case ItemType::Purchasable_Stackable:
      if ((entry.ItemId() == ItemInfo::CRAFT_UPGRADE && owned >= GameSpecs::CRAFT_LVL_MAX) ||
          (entry.ItemId() == ItemInfo::INVENTORY_UPGRADE && owned >= GameSpecs::INVENTORY_LVL_MAX)) {
        platform::Log::Debug("Max Lvl Reached.");
        return false;
      }
      break;
    default: break;
  }
  // A boost bought while none may be taken would be paid for and do nothing.
  if (entry.ItemId() == ItemInfo::CRAFT_BOOST && !PlayerInstance->UserDefaultData.CraftingData.CraftBoostAvailable) {
    platform::Log::Debug("No craft boost is available");
    return false;
  }
  return true;
}

// Chooses where a stock item goes. A stackable item joins the first stack of the same id that has
// no character, lies in the inventory and has room; otherwise the lowest free slot is taken. With
// slots 0 and 1 filled and 2 free, SlotId becomes 2. It becomes -1 when no slot is free, which
// BuyItem must check before debiting.
void PurchaseManager::GetTargetSlotAndLocation() {
  ItemInstanceBeingStacked.reset();
  SlotId = 0;
  const InventoryManager& inventory = *PlayerInstance->InventoryManager;
  if (ItemPurchased->IsStackable()) {
    TargetLocation = Loc(ItemLocation::Inventory);
    for (const auto& item : inventory.Inventory()) {
      // Items held by a character are passed over, so a purchase never adds to a stack a fighter
      // carries.
      if (item->ItemId() != ItemId || !item->CharacterId().empty() || item->Location() != TargetLocation) continue;
      if (item->Quantity() < GameSpecs::ITEM_STACK_SIZE) {
        ItemInstanceBeingStacked = item;
        SlotId = item->SlotId();
        return;
      }
    }
  }
  for (int32_t slot = 0; slot < inventory.InventorySize(); ++slot)
    if (!inventory.FindItemAt(TargetLocation, slot, std::string())) {
      SlotId = slot;
      return;
    }
  SlotId = -1;
}

// The price is stored as a positive number and negated here: a price of 30 is added as -30. It
// must run after the slot search, since AddAndSendItem uses SlotId and the stack found there.
void PurchaseManager::UpdateCurrency() {
  PlayerInstance->CurrencyManager->AddCurrency(
      CurrentCurrencyName == CurrencyInfo::Gold ? ::CurrencyType::Gold : ::CurrencyType::Gem, -ItemPrice);
  AddAndSendItem();
}

void PurchaseManager::AddAndSendItem() {
  ClientReplies& client = ClientReplies::Instance();
  InventoryManager& inventory = *PlayerInstance->InventoryManager;
  if (ItemBeingPurchased->Quantity() == 1) client.CloseDescription();
  std::vector<InventoryItem*> changed;
  // Declared outside the branches because `changed` holds raw pointers: this keeps a newly made
  // item alive until the payload has been built from them.
  std::shared_ptr<InventoryItem> added;
  if (ItemInstanceBeingStacked) {
    ItemInstanceBeingStacked->SetQuantity(ItemInstanceBeingStacked->Quantity() + 1);
    changed.push_back(ItemInstanceBeingStacked.get());
    ShopManager::RemoveItem(*ItemBeingPurchased);
  } else if (TargetLocation != Loc(ItemLocation::Purchase)) {
    if (ItemBeingPurchased->Quantity() > 1) {
      ShopManager::RemoveItem(*ItemBeingPurchased);
      added = inventory.AddNewItemToInventory(ItemId, SlotId, TargetLocation, std::string(), 1, false);
      if (added) changed.push_back(added.get());
    } else {
      // The last unit in stock is not copied: the shop's own item object becomes the player's by
      // taking the new location and slot and an empty character id.
      ItemBeingPurchased->SetLocation(TargetLocation);
      ItemBeingPurchased->SetSlotId(SlotId);
      ItemBeingPurchased->SetCharacterId(std::string());
      changed.push_back(ItemBeingPurchased.get());
    }
  }
  PlayerInstance->CurrencyManager->CheckToAddCurrency(ItemId);

  bool accountChanged = false;
  ::UserDefaultData& account = PlayerInstance->UserDefaultData;
  if (ItemId == ItemInfo::CRAFT_BOOST) {
    CraftingManager(PlayerInstance).AddCraftBoost(GameSpecs::CRAFT_BOOST);
    accountChanged = true;
  } else if (ItemId == ItemInfo::CRAFT_UPGRADE) {
    // Capped so that a purchase can't raise the level past the maximum.
    account.CraftingData.CraftingLvl = std::min(account.CraftingData.CraftingLvl + 1, GameSpecs::CRAFT_LVL_MAX);
    accountChanged = true;
  } else if (ItemId == ItemInfo::MASTER_RECIPE) {
    account.HasAllIngredients = true;
    accountChanged = true;
  }

  // Built after the account changes above, so the copy in DefaultData already shows them. The
  // account is included only when this purchase altered it, and for a special purchase the list of
  // changed items is empty.
  PlayerCombinedPayLoad = {};
  if (accountChanged) PlayerCombinedPayLoad.DefaultData = account;
  PlayerCombinedPayLoad.Inventory = InventoryItem::GetCompressedItems(&changed);
  const bool special = TargetLocation == Loc(ItemLocation::Purchase);
  // Saved before the answer, in one write: a purchase the player was shown is on the device.
  if (!PlayerInstance->SavePlayerDataLocally()) platform::Log::Error("The purchase of " + ItemId + " could not be saved");
  client.BuyItemRequest(ItemId, PlayerCombinedPayLoad, special ? &inventory.GemPurchases() : nullptr);
}

}  // namespace arena::server::LocalServer
