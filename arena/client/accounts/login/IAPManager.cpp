/*
 * Carries real-money purchases between the platform store and the game. The store service is
 * started once for the process, and its flags and product cache are static, so they do not belong
 * to one component. A delivered purchase passes the checks of ProcessPurchase in order, then
 * OnPurchaseApproved has the shell redeem it. The answer Complete lets the store forget the
 * purchase, while Pending keeps it there. A delivery that must wait for its player, or whose grant
 * failed, sets a retry flag, and Tick later asks the store to deliver again.
 */
#include "arena/client/accounts/login/IAPManager.h"

#include "arena/data/LobbyContent.h"
#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/ports/DescriptionSeams.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/ports/ShellPort.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/records/LoginMessage.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "foundation/records/StringValueType.h"
#include "platform/core/ResetList.h"

using platform::Log;
using platform::PurchaseProcessingResult;

void IAPManager::Initialise() {
  s_instance.Claim(this);
  _portLease = PurchasesPort::Lend(this);
  LobbyContent::InitializePurchasing.Set(this, [this] { StartPurchaseService(); });
  LobbyContent::StoreProducts.Set(this, []() -> const std::vector<platform::Product>* {
    // Purchases() is called here to fill the cache, and its returned copy is dropped. The pointer
    // leads into the static cache, so it must not be held past the next OnInitialized, which
    // empties that cache.
    return Purchases() ? &*s_purchases : nullptr;
  });
  DescriptionSeams::BuyWithMoney.Add(this, [this](const std::shared_ptr<InventoryItem>& item) { BuyItemWithMoney(item); });
}

void IAPManager::OnDestroyed() {
  _portLease = {};
  s_instance.Release(this);
}

// With the service already up, the lobby is only told again. Otherwise a new start is tried, which
// does nothing while an earlier one is still waiting for its answer.
void IAPManager::RetryPurchasing() {
  if (IsInitialized())
    LobbyContent::OnPurchasesInitialized();
  else
    StartPurchaseService();
}

// Clears the five flags and the product cache, which would otherwise carry over from one test to
// the next. The platform service itself is not touched.
void IAPManager::ResetForTests() {
  s_initialized = s_initializing = false;
  s_retryWhenReady = s_retryAtSignIn = s_wasReady = false;
  s_purchases.reset();
}

bool IAPManager::IsInitialized() { return s_initialized && platform::Purchases::Instance().IsInitialized(); }

// The list is fetched at the first call after the initialisation and then kept, so later calls
// return copies of that same answer until OnInitialized drops it.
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
  // Consumable products can be bought again once a purchase is completed, which a gem pack needs.
  for (const std::string& id : kProducts) products.push_back({id, {}, platform::ProductType::Consumable});
  // Set before the call, because an answer arriving inside Initialize clears it. Setting it
  // afterwards would leave it true and block later starts.
  s_initializing = true;
  platform::Purchases::Instance().Initialize(this, this, products);
}

// The flags and the cache are settled before the lobby is told, because the StoreProducts hook
// gives null until s_initialized is true and would give old products from an uncleared cache.
void IAPManager::OnInitialized() {
  s_initializing = false;
  s_initialized = true;
  s_purchases.reset();
  // The catalogue's real-money entries take their price texts from the store's products.
  LobbyContent::OnPurchasesInitialized();
}

namespace {
// What a player is told when the store could not start, in the player's language.
StringValueType InitializeFailureText(platform::InitializationFailureReason reason) {
  using R = platform::InitializationFailureReason;
  switch (reason) {
    case R::NoProductsAvailable: return StringValueType::ERROR_IAP_NO_PRODUCTS;
    case R::AppNotKnown: return StringValueType::ERROR_IAP_APP_NOT_KNOWN;
    case R::PurchasingUnavailable: break;
  }
  return StringValueType::ERROR_IAP_UNAVAILABLE;
}
}  // namespace

// Clearing s_initializing is what lets a later retry or purchase start the service again.
void IAPManager::OnInitializeFailed(platform::InitializationFailureReason reason, const std::string&) {
  s_initializing = false;
  Log::Debug(std::string("OnInitializeFailed InitializationFailureReason:") + platform::InitializationFailureReasonName(reason));
  ShowError(GameStringPool::GetString(InitializeFailureText(reason)));
}

// The start comes first so that a store that failed earlier gets another try with each purchase.
// On an unregistered device the last saved login decides: none ends the attempt, a Device login
// leads to the registration prompt, and other login types go on to buy.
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
      ShellPort::Get().PromptRegisterDevice(StringValueType::REGISTER_PROMPT);
      return;
    }
  }
  BuyProductID(item->ItemId());
}

void IAPManager::BuyProductID(const std::string& productId) {
  if (!IsInitialized()) {
    ShowError(GameStringPool::GetString(StringValueType::ERROR_IAP_NOT_INITIALIZED));
    return;
  }
  // The purchase belongs to the player who pays: a later start keeps it for that player.
  const PlayerData* store = PlayerData::Instance();
  // Without a player record the account id is empty, and CanDeliverTo lets a product with an empty
  // AccountId go to whichever player is ready.
  platform::Purchases::Instance().InitiatePurchaseFor(productId, store ? store->BackendId : std::string());
}

bool IAPManager::PlayerReady() {
  const PlayerData* store = PlayerData::Instance();
  return store && store->Currencies() != nullptr;
}

bool IAPManager::CanDeliverTo(const platform::Product& product) {
  if (!PlayerReady()) return false;
  // PlayerReady has already shown the instance to be non-null, so it is used here without a test.
  return product.AccountId.empty() || product.AccountId == PlayerData::Instance()->BackendId;
}

void IAPManager::Tick() {
  const bool ready = PlayerReady();
  // True only on the tick where readiness begins: ready values of false, true, true give signedIn
  // false, true, false. s_retryWhenReady acts on any ready tick, but s_retryAtSignIn needs this
  // change, so a failed grant is not asked for again every tick.
  const bool signedIn = ready && !s_wasReady;
  s_wasReady = ready;
  if (!ready || !IsInitialized()) return;
  if (!s_retryWhenReady && !(signedIn && s_retryAtSignIn)) return;
  // Cleared before the request, because a delivery handled inside DeliverPending may set a flag
  // again, and clearing afterwards would lose it.
  s_retryWhenReady = s_retryAtSignIn = false;
  platform::Purchases::Instance().DeliverPending();
}

void IAPManager::LeaveForNextSignIn(const std::string& why) {
  Log::Warning("purchases: " + why + "; the purchase stays pending for the next sign-in");
  // The player is normally signed in already when a grant fails. Setting s_retryWhenReady instead
  // would repeat the delivery, and this pop-up, on the next tick.
  s_retryAtSignIn = true;
  std::string text = GameStringPool::GetString("PURCHASE_DELIVERED_LATER");
  // Used when the string pool has no text under this key, so the player is not shown an empty
  // pop-up.
  if (text.empty()) text = "Your purchase could not be delivered yet. Nothing is lost: it is kept and delivered the next time you sign in.";
  ShowError(text);
}

PurchaseProcessingResult IAPManager::ProcessPurchase(const platform::Product& product) {
  // Not ready for the grant: the store delivers it again at a later start.
  if (!IsInitialized()) return PurchaseProcessingResult::Pending;
  // Nothing can be granted without a product id, and Pending would only bring the same delivery
  // back, so it is completed. A missing receipt is treated the same way below.
  if (product.Definition.Id.empty()) {
    Log::Debug("Attempted to process purchase with unknown product. Ignoring");
    ShowError(GameStringPool::GetString(StringValueType::ERROR_PURCHASE_UNKNOWN_PRODUCT));
    return PurchaseProcessingResult::Complete;
  }
  if (!product.HasReceipt()) {
    Log::Debug("Attempted to process purchase with no receipt: ignoring");
    ShowError(GameStringPool::GetString(StringValueType::ERROR_PURCHASE_NO_RECEIPT));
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
  // Nobody to credit yet (the store delivers at start, before the sign-in), or the purchase is
  // another player's: it waits at the store without a word and comes again once its player is in.
  if (!CanDeliverTo(product)) {
    Log::Info("purchases: a store purchase of " + product.Definition.Id + " waits for its player");
    // With a player ready, the purchase names someone else, so asking again makes sense only after
    // another sign-in. With nobody ready, the first tick that finds a player asks for it.
    if (PlayerReady())
      s_retryAtSignIn = true;
    else
      s_retryWhenReady = true;
    return PurchaseProcessingResult::Pending;
  }
  Log::Debug("Processing transaction: " + product.TransactionId);
  return OnPurchaseApproved(product) ? PurchaseProcessingResult::Complete : PurchaseProcessingResult::Pending;
}

// Returns true only when the shell reports the transaction as granted, now or earlier. A missing
// catalog entry or a refused grant tells the player and waits for the next sign-in; a missing
// shell only logs and sets no retry flag.
bool IAPManager::OnPurchaseApproved(const platform::Product& product) {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->CloseLoadingPopUp();
  const std::string& itemId = product.Definition.Id;
  if (!LobbyContent::GetCatalogItem(itemId)) {
    LeaveForNextSignIn("the store product " + itemId + " is not in the catalog");
    return false;
  }
  if (!ShellPort::IsLent()) {
    // No shell to grant it (a test or a tool): it waits for a start that has one.
    Log::Warning("purchases: nothing grants store purchases here; it stays pending");
    return false;
  }
  const int32_t result = ShellPort::Get().RedeemPurchase(itemId, product.TransactionId);
  // kAlreadyGranted counts as success: a transaction delivered again after its grant must still be
  // completed, or the store would keep sending it.
  if (result == ShellPort::kGranted || result == ShellPort::kAlreadyGranted) return true;
  LeaveForNextSignIn("the store purchase of " + itemId + " was not credited");
  return false;
}

void IAPManager::OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailureReason reason) {
  using R = platform::PurchaseFailureReason;
  // The player closed the purchase on purpose, so no error is shown.
  if (reason == R::UserCancelled) return;
  if (reason == R::Unknown) {
    // The second text fills the placeholder of the first.
    ShowError(FormatText(GameStringPool::GetString(StringValueType::ERROR_UNKNOWN_DETAIL),
                         {GameStringPool::GetString(StringValueType::ERROR_PURCHASE_TOO_LONG)}));
    return;
  }
  const std::string id = product.Definition.StoreSpecificId.empty() ? product.Definition.Id : product.Definition.StoreSpecificId;
  Log::Debug(FormatText("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}",
                        {id, platform::PurchaseFailureReasonName(reason)}));
  ShowError(GameStringPool::GetString(StringValueType::ERROR_PURCHASE_FAILED));
}

void IAPManager::ShowError(const std::string& text) {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->ShowErrorPopUp(text);
}

namespace {
// The initialiser does the registering while the program loads; the constant exists only to run
// it.
const bool kReset = platform::ResetList::Add("IAPManager purchases", &IAPManager::ResetForTests);
}  // namespace
