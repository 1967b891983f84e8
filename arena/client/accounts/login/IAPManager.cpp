#include "arena/client/accounts/login/IAPManager.h"

#include "arena/data/LobbyContent.h"
#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/DescriptionSeams.h"
#include "arena/client/kit/PopUpSubHandler.h"
#include "arena/client/kit/PurchaseSeams.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/records/LoginMessage.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"

using platform::Log;
using platform::PurchaseProcessingResult;

void IAPManager::Initialise() {
  s_instance.Claim(this);
  PurchaseSeams::InitializePurchasing.Set(this, [this] { StartPurchaseService(); });
  PurchaseSeams::IsInitialized.Set(this, [] { return IsInitialized(); });
  // The catalogue's real-money entries take their price texts from the store's products.
  PurchaseSeams::OnPurchasesInitialized.Set(this, [] { LobbyContent::OnPurchasesInitialized(); });
  LobbyContent::InitializePurchasing.Set(this, [this] { StartPurchaseService(); });
  LobbyContent::StoreProducts.Set(this, []() -> const std::vector<platform::Product>* {
    return Purchases() ? &*s_purchases : nullptr;
  });
  DescriptionSeams::BuyWithMoney.Add(this, [this](const std::shared_ptr<InventoryItem>& item) { BuyItemWithMoney(item); });
}

void IAPManager::OnDestroyed() { s_instance.Release(this); }

void IAPManager::ResetForTests() {
  s_initialized = s_initializing = false;
  s_purchases.reset();
}

bool IAPManager::IsInitialized() { return s_initialized && platform::Purchases::Instance().IsInitialized(); }

std::optional<std::vector<platform::Product>> IAPManager::Purchases() {
  if (!IsInitialized()) return std::nullopt;
  if (!s_purchases) s_purchases = platform::Purchases::Instance().All();
  return s_purchases;
}

void IAPManager::StartPurchaseService() {
  if (IsInitialized()) {
    Log::Debug("PURCHASES ALREADY INITIALIZED!");
    return;
  }
  // One initialisation at a time: a second start would register a second listener.
  if (s_initializing) return;
  Log::Debug("Initializing Purchases!");
  std::vector<platform::ProductDefinition> products;
  for (const std::string& id : kProducts) products.push_back({id, {}, platform::ProductType::Consumable});
  s_initializing = true;
  platform::Purchases::Instance().Initialize(this, this, products);
}

void IAPManager::OnInitialized() {
  s_initializing = false;
  s_initialized = true;
  s_purchases.reset();
  PurchaseSeams::OnPurchasesInitialized();
}

void IAPManager::OnInitializeFailed(platform::InitializationFailureReason reason, const std::string&) {
  s_initializing = false;
  const std::string text =
      std::string("OnInitializeFailed InitializationFailureReason:") + platform::InitializationFailureReasonName(reason);
  Log::Debug(text);
  ShowError(text);
}

void IAPManager::BuyItemWithMoney(const std::shared_ptr<InventoryItem>& item) {
  if (!item) return;
  StartPurchaseService();
  const PlayerData* store = PlayerData::Instance();
  if (!store || !store->IsDeviceRegistered()) {
    Option* option = Option::Instance();
    const std::optional<LoginMessage> last = option ? option->LastSavedLoginMessage() : std::nullopt;
    if (!last) {
      Log::Debug("Last login is null!");
      return;
    }
    if (last->LoginType == static_cast<int32_t>(LoginType::Device)) {
      PurchaseSeams::PromptRegisterDevice(StringValueType::REGISTER_PROMPT);
      return;
    }
  }
  BuyProductID(item->ItemId());
}

void IAPManager::BuyProductID(const std::string& productId) {
  if (!IsInitialized()) {
    ShowError("IAP Service is not initialized!");
    return;
  }
  platform::Purchases::Instance().InitiatePurchase(productId);
}

PurchaseProcessingResult IAPManager::ProcessPurchase(const platform::Product& product) {
  // Not ready for the grant: the store delivers it again at a later start.
  if (!IsInitialized()) return PurchaseProcessingResult::Pending;
  if (product.Definition.Id.empty()) {
    Log::Debug("Attempted to process purchase with unknown product. Ignoring");
    ShowError("Attempted to process purchase with unknown product. Ignoring");
    return PurchaseProcessingResult::Complete;
  }
  if (!product.HasReceipt()) {
    Log::Debug("Attempted to process purchase with no receipt: ignoring");
    ShowError("Attempted to process purchase with no receipt: ignoring");
    return PurchaseProcessingResult::Complete;
  }
  switch (platform::Purchases::CheckReceipt(product)) {
    case platform::ReceiptCheck::Valid: break;
    case platform::ReceiptCheck::Forged:
      Log::Error("Refused the purchase of " + product.Definition.Id + ": its receipt does not verify; nothing is granted");
      return PurchaseProcessingResult::Complete;
    case platform::ReceiptCheck::Unverifiable:
      // A build without the store key cannot judge it: keep it for a start that can.
      Log::Error("The purchase of " + product.Definition.Id + " waits: its receipt cannot be checked");
      return PurchaseProcessingResult::Pending;
  }
  Log::Debug("Processing transaction: " + product.TransactionId);
  return OnPurchaseApproved(product) ? PurchaseProcessingResult::Complete : PurchaseProcessingResult::Pending;
}

bool IAPManager::OnPurchaseApproved(const platform::Product& product) {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->CloseLoadingPopUp();
  const std::string& itemId = product.Definition.Id;
  if (!LobbyContent::GetCatalogItem(itemId)) {
    ShowError("Purchase ERROR 808. Please contact support.");
    return false;
  }
  if (!PurchaseSeams::RedeemPurchase) return false;
  const int32_t result = PurchaseSeams::RedeemPurchase(itemId, product.TransactionId);
  return result == PurchaseSeams::kGranted || result == PurchaseSeams::kAlreadyGranted;
}

void IAPManager::OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailureReason reason) {
  using R = platform::PurchaseFailureReason;
  if (reason == R::UserCancelled) return;
  if (reason == R::Unknown) {
    ShowError("Unknown Error - " + GameStringPool::GetString(StringValueType::ERROR_PURCHASE_TOO_LONG));
    return;
  }
  const std::string id = product.Definition.StoreSpecificId.empty() ? product.Definition.Id : product.Definition.StoreSpecificId;
  const std::string text = FormatText("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}",
                                      {id, platform::PurchaseFailureReasonName(reason)});
  Log::Debug(text);
  ShowError(text);
}

void IAPManager::ShowError(const std::string& text) {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->ShowErrorPopUp(text);
}
