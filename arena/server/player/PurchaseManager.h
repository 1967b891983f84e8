#pragma once
// One purchase with gold or gems: an item of the shop's stock, or a special purchase (an upgrade or
// unlock, always paid in gems). Lives for one request; answers the client itself.
#include <cstdint>
#include <memory>
#include <string>

#include "arena/rules/InventoryItem.h"
#include "arena/rules/ItemInfo.h"
#include "foundation/records/PlayerRecords.h"

namespace arena::server {

class PlayerInstance;

namespace LocalServer {

class PurchaseManager {
 public:
  static constexpr int32_t kBuyWithGold = 3050;
  static constexpr int32_t kBuyWithGems = 3051;
  static constexpr int32_t kBuyWithMoney = 3052;

  explicit PurchaseManager(server::PlayerInstance* buyer) : PlayerInstance(buyer) {}

  // item: the shop item itself, or a new item of a special purchase's entry; saved once before the
  // answer. False when refused (one pop-up shown, nothing changed).
  bool BuyItem(std::shared_ptr<InventoryItem> item, int32_t requestCode);
  bool IsPurchaseValid(const CatalogItemExpanded& entry) const;
  // A product paid in the platform store (a gem pack): credits its currency unless that
  // transaction was credited before. False for an id that is no store product or an empty
  // transaction; the caller saves, then replies.
  bool RedeemProduct(const std::string& itemId, const std::string& transactionId);
  void GetTargetSlotAndLocation();
  void UpdateCurrency();
  void AddAndSendItem();

  server::PlayerInstance* PlayerInstance;
  std::shared_ptr<InventoryItem> ItemInstanceBeingStacked;
  std::shared_ptr<InventoryItem> ItemBeingPurchased;
  ::CurrencyType CurrencyType = ::CurrencyType::Gold;
  int32_t TargetLocation = 20;
  std::string ItemId;
  int32_t SlotId = 0;
  CatalogEntryPtr ItemPurchased;
  std::string CurrentCurrencyName;
  int32_t ItemPrice = 0;
  ::PlayerCombinedPayLoad PlayerCombinedPayLoad;
};

}  // namespace LocalServer
}  // namespace arena::server
