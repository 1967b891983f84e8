/*
 * Sells products from a store kept in a SQLite table and hands each bought transaction to the
 * game's listener until it is confirmed. A purchase is signed, committed as an unconfirmed row and
 * then delivered from the main loop, so a run that ends in between leaves a row that the next
 * start offers again. Initialize has to finish its posted half before purchases are accepted. The
 * shared State holds the database, the listener and the product list; posted answers reach it
 * through weak pointers. Receipts are made with a signing seed and checked against a public key,
 * both taken from the build settings.
 */
#include "platform/services/Purchases.h"

#include <sodium.h>

#include <nlohmann/json.hpp>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/MainLoop.h"
#include "platform/base/BuildSettings.h"
#include "platform/services/PurchasesLocal.h"
#include "platform/services/ServiceScreens.h"
#include "platform/services/ServiceSupport.h"
#include "platform/store/DataDirectory.h"

namespace platform {
namespace {

// A transaction is pending while confirmed is 0, and confirmed_at stays NULL until then. The index
// serves the pending query, which filters on confirmed and sorts by created. An account has its
// own table and gets a row only when the buyer gave one.
const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS transactions(
  transaction_id TEXT PRIMARY KEY NOT NULL,
  product_id TEXT NOT NULL,
  receipt TEXT NOT NULL,
  confirmed INTEGER NOT NULL DEFAULT 0,
  created INTEGER NOT NULL,
  confirmed_at INTEGER);
CREATE INDEX IF NOT EXISTS transactions_pending ON transactions(confirmed, created);
CREATE TABLE IF NOT EXISTS transaction_accounts(
  transaction_id TEXT PRIMARY KEY NOT NULL,
  account TEXT NOT NULL);
)sql";

int64_t NowMicros() { return Clock::UtcNow().time_since_epoch().count(); }

// A key setting's bytes; false when it is missing or not hex of the exact length. The value is
// never logged.
bool KeyFromSetting(const char* key, unsigned char* out, size_t size) {
  const std::string hex = BuildSettings::Get().Text(key);
  size_t length = 0;
  // sodium_hex2bin accepts a shorter string and reports how much it decoded, so the length is
  // compared too: a 32-byte key needs exactly 64 hex digits, and 62 valid digits would decode to
  // 31 bytes and be refused here.
  if (hex.empty() || sodium_hex2bin(out, size, hex.data(), hex.size(), nullptr, &length, nullptr) != 0 ||
      length != size) {
    Log::Error(std::string("purchases: the build setting ") + key + " is missing or not a key");
    return false;
  }
  return true;
}

std::string ToHex(const unsigned char* bytes, size_t size) {
  // sodium_bin2hex writes two digits per byte and a terminating zero, which pop_back removes
  // again: a 64-byte signature needs 129 characters here and returns 128.
  std::string hex(size * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), bytes, size);
  hex.pop_back();
  return hex;
}

}  // namespace

// Returns an empty string when libsodium or the seed is unavailable, which Buy turns into
// PurchasingUnavailable. The signed payload travels as a string inside the outer JSON, so
// CheckReceipt verifies exactly the bytes signed here, whatever key order or spacing the JSON
// library chooses.
std::string SignedLocalReceipt(const std::string& transactionId, const std::string& productId) {
  if (sodium_init() < 0) return {};
  unsigned char seed[crypto_sign_SEEDBYTES];
  if (!KeyFromSetting("Purchases.LocalStore.SigningSeed", seed, sizeof seed)) return {};
  unsigned char publicKey[crypto_sign_PUBLICKEYBYTES], secretKey[crypto_sign_SECRETKEYBYTES];
  // The key pair follows entirely from the seed, so receipts pass CheckReceipt only while
  // Purchases.ReceiptKey holds the public half belonging to this seed. Changing one setting means
  // changing the other.
  crypto_sign_seed_keypair(publicKey, secretKey, seed);
  // sodium_memzero is used because a plain memset on a buffer that is not read again may be
  // optimised away.
  sodium_memzero(seed, sizeof seed);
  const std::string payload =
      nlohmann::json{{"Store", "LocalStore"}, {"TransactionID", transactionId}, {"ProductId", productId}}.dump();
  unsigned char signature[crypto_sign_BYTES];
  crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(payload.data()), payload.size(),
                       secretKey);
  sodium_memzero(secretKey, sizeof secretKey);
  return nlohmann::json{{"Store", "LocalStore"}, {"Payload", payload}, {"Signature", ToHex(signature, sizeof signature)}}
      .dump();
}

// Unverifiable means the check itself could not run, for lack of libsodium or the key, and says
// nothing about the receipt. Forged means the check ran and the receipt failed it. Callers should
// keep the two apart.
ReceiptCheck Purchases::CheckReceipt(const Product& product) {
  if (sodium_init() < 0) return ReceiptCheck::Unverifiable;
  unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
  if (!KeyFromSetting("Purchases.ReceiptKey", publicKey, sizeof publicKey)) return ReceiptCheck::Unverifiable;
  const std::string& tid = product.TransactionId;
  auto forged = [&](const char* why) {
    Log::Warning("purchases: the receipt of transaction " + tid + " " + why);
    return ReceiptCheck::Forged;
  };
  // With exceptions turned off, bad JSON gives a discarded value that is not an object, so an
  // empty or broken receipt ends in the same branch as one with fields missing.
  const nlohmann::json receipt = nlohmann::json::parse(product.Receipt, nullptr, false);
  if (!receipt.is_object() || !receipt.contains("Payload") || !receipt["Payload"].is_string() ||
      !receipt.contains("Signature") || !receipt["Signature"].is_string())
    return forged("is not a signed receipt");
  const std::string payload = receipt["Payload"].get<std::string>();
  const std::string hex = receipt["Signature"].get<std::string>();
  unsigned char signature[crypto_sign_BYTES];
  size_t length = 0;
  if (sodium_hex2bin(signature, sizeof signature, hex.data(), hex.size(), nullptr, &length, nullptr) != 0 ||
      length != sizeof signature)
    return forged("has no readable signature");
  if (crypto_sign_verify_detached(signature, reinterpret_cast<const unsigned char*>(payload.data()), payload.size(),
                                  publicKey) != 0)
    return forged("is not signed by the store");
  // The payload is parsed only after its signature has been verified, so the fields compared below
  // are ones the key holder signed.
  const nlohmann::json statement = nlohmann::json::parse(payload, nullptr, false);
  auto names = [&](const char* field, const std::string& value) {
    return statement.is_object() && statement.contains(field) && statement[field].is_string() &&
           statement[field].get<std::string>() == value;
  };
  // A good signature alone would let the receipt of one purchase stand for another, so both ids
  // must match the product at hand. An empty transaction id is refused first, since it could
  // otherwise match a payload that names none.
  if (tid.empty() || !names("TransactionID", tid) || !names("ProductId", product.Definition.Id))
    return forged("names another transaction or product");
  return ReceiptCheck::Valid;
}

// The switch has no default, so compilers that check enum switches can point out a value added
// later; a number outside the enum falls through to "Unknown".
const char* InitializationFailureReasonName(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
  }
  return "Unknown";
}

const char* PurchaseFailureReasonName(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown: return "Unknown";
  }
  return "Unknown";
}

Purchases& Purchases::Instance() {
  return DataFolderSlot<Purchases, LocalPurchases>::Get(
      [] { return std::make_shared<LocalPurchases>(DataDirectory() + "/purchases.sqlite"); });
}

void Purchases::SetInstance(std::shared_ptr<Purchases> purchases) {
  DataFolderSlot<Purchases, LocalPurchases>::Install(std::move(purchases));
}

// The store-specific id is left empty here and Initialize fills it with the product's own id. An
// empty setting gives an empty list, with which Initialize reports NoProductsAvailable.
std::vector<ProductDefinition> Purchases::ConsumablesFromSettings(const std::string& key) {
  std::vector<ProductDefinition> out;
  for (auto& id : BuildSettings::Get().TextList(key)) out.push_back({id, {}, ProductType::Consumable});
  if (out.empty()) Log::Warning("purchases: no product ids in the build setting " + key);
  return out;
}

struct LocalPurchases::State {
  Database db;
  BoundListener listener;
  // Empty until the posted half of Initialize assigns it. Find returns pointers into this vector,
  // so they must not be kept across another Initialize.
  std::vector<Product> products;
  // Set on the main loop after Initialize has returned; a purchase started before that fails with
  // PurchasingUnavailable.
  bool initialized = false;
  std::set<std::string> deliveredThisRun;  // the start offers a pending purchase once per run
  std::set<std::string> delivering;        // in the listener's hands now: not offered again meanwhile
  Confirmation confirmation = Confirmation::Automatic;
  // Set while the player is being asked; any further purchase is refused meanwhile, whatever its
  // product.
  Ref<Component> dialog;

  // Weak because a State owning itself would never be destroyed.
  std::weak_ptr<State> self;  // for answers posted to the main loop

  explicit State(std::string path) : db(std::move(path), kSchema, kServiceDatabase) {}

  const Product* Find(const std::string& id) const {
    for (auto& p : products)
      if (p.Definition.Id == id) return &p;
    return nullptr;
  }

  // The listener hears of the failure from the main loop, not inside the call that started the
  // purchase. An unregistered product is reported as a Product with just its id filled in.
  void Fail(const std::string& productId, PurchaseFailureReason reason) {
    Log::Warning("purchases: purchase of " + productId + " failed: " + PurchaseFailureReasonName(reason));
    Product p;
    if (const Product* known = Find(productId)) p = *known;
    else p.Definition.Id = productId;
    // Copied so that a later Initialize with another listener does not redirect this answer.
    BoundListener l = listener;
    MainLoop::Post(l.owner, [l, p, reason] {
      if (auto* target = l.Get()) target->OnPurchaseFailed(p, reason);
    });
  }

  // The condition confirmed = 0 lets a transaction be confirmed once: a second call changes no
  // row, keeps the first confirmed_at and returns false. An unknown id and a failed statement
  // return false as well.
  bool Confirm(const std::string& transactionId) {
    Database::Statement st(db, "UPDATE transactions SET confirmed = 1, confirmed_at = ?2 "
                               "WHERE transaction_id = ?1 AND confirmed = 0");
    if (!st.Bind(1, transactionId).Bind(2, NowMicros()).Run()) return false;
    return db.Changes() > 0;
  }

  bool IsPending(const std::string& transactionId) {
    Database::Statement st(db, "SELECT 1 FROM transactions WHERE transaction_id = ?1 AND confirmed = 0");
    return st.Bind(1, transactionId).Step();
  }

  struct PendingRow {
    std::string id, product, receipt, account;
  };
  // Copies all rows out before the caller delivers any, so no query is still stepping through the
  // table while ProcessPurchase confirms rows or starts purchases. Oldest come first, with the id
  // settling equal times; a transaction without an account row gets an empty account.
  std::vector<PendingRow> Pending() {
    std::vector<PendingRow> rows;
    Database::Statement st(db, "SELECT t.transaction_id, t.product_id, t.receipt, COALESCE(a.account, '') "
                               "FROM transactions t LEFT JOIN transaction_accounts a USING(transaction_id) "
                               "WHERE t.confirmed = 0 ORDER BY t.created, t.transaction_id");
    while (st.Step()) rows.push_back({st.Text(0), st.Text(1), st.Text(2), st.Text(3)});
    return rows;
  }

  // Hands a stored pending transaction to the listener (on the main loop).
  void Deliver(const std::string& transactionId, const std::string& productId, const std::string& receipt,
               const std::string& account) {
    // Offered again meanwhile (a retry after the sign-in) and confirmed: nothing is left to deliver.
    if (delivering.count(transactionId) || !IsPending(transactionId)) return;
    // This return and the next come before deliveredThisRun is touched, so a transaction that
    // reached nobody can still be offered by a later Initialize in the same run.
    PurchaseListener* target = listener.Get();
    if (!target) {
      Log::Warning("purchases: no listener for transaction " + transactionId + "; it stays pending");
      return;
    }
    const Product* known = Find(productId);
    if (!known) {
      Log::Warning("purchases: transaction " + transactionId + " is for product " + productId +
                   ", which is not registered; it stays pending");
      return;
    }
    deliveredThisRun.insert(transactionId);
    // The receipt, transaction and account go into a copy; the registered product must stay free
    // of them, as it serves every purchase of that id.
    Product p = *known;
    p.Receipt = receipt;
    p.TransactionId = transactionId;
    p.AccountId = account;
    Log::Info("purchases: delivering transaction " + transactionId + " of " + productId);
    // The row is still pending during ProcessPurchase, so a listener that calls DeliverPending
    // from there would be handed the same transaction again without this mark.
    delivering.insert(transactionId);
    // Complete confirms the row just below. Any other result leaves it pending until
    // ConfirmPendingPurchase is called, and DeliverPending or the next run's start offers it
    // again.
    const PurchaseProcessingResult result = target->ProcessPurchase(p);
    delivering.erase(transactionId);
    // The game may already have confirmed it inside ProcessPurchase; only a row still pending is a fault.
    if (result == PurchaseProcessingResult::Complete && !Confirm(transactionId) && IsPending(transactionId))
      Log::Error("purchases: transaction " + transactionId + " could not be marked as confirmed");
  }

  bool AsksInDialog() const {
    if (confirmation != Confirmation::Automatic) return confirmation == Confirmation::Dialog;
    return ServiceScreens::Instance().IsWindowed();
  }

  // Records the transaction with its account in one commit and delivers it on the main loop.
  void Buy(const std::string& productId, const std::string& account) {
    std::string transactionId = "LOCAL." + RandomHex(12);
    const std::string receipt = SignedLocalReceipt(transactionId, productId);
    // Signing comes before the insert, so a purchase that cannot be signed leaves no row behind.
    if (receipt.empty()) return Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
    {
      Database::Transaction commit(db);
      Database::Statement st(db, "INSERT INTO transactions(transaction_id, product_id, receipt, created) "
                                 "VALUES(?1, ?2, ?3, ?4)");
      bool written = st.Bind(1, transactionId).Bind(2, productId).Bind(3, receipt).Bind(4, NowMicros()).Run();
      if (written && !account.empty()) {
        Database::Statement owner(db, "INSERT INTO transaction_accounts(transaction_id, account) VALUES(?1, ?2)");
        written = owner.Bind(1, transactionId).Bind(2, account).Run();
      }
      // Delivery is posted only after the commit succeeded. The listener therefore never grants
      // something the database does not know, and a run ending right after this point still has
      // the row to deliver.
      if (!written || !commit.Commit()) return Fail(productId, PurchaseFailureReason::Unknown);
    }
    Log::Info("purchases: " + productId + " bought, transaction " + transactionId);
    // If the store is destroyed before the post runs, nothing is delivered and the row stays
    // pending.
    std::weak_ptr<State> weak = self;
    MainLoop::Post(Lifetime(self), [weak, transactionId, productId, text = receipt, account] {
      if (auto state = weak.lock()) state->Deliver(transactionId, productId, text, account);
    });
  }
};


LocalPurchases::LocalPurchases(std::string databasePath) {
  if (sodium_init() < 0) Log::Error("purchases: libsodium failed to start");
  _state = std::make_shared<State>(std::move(databasePath));
  // Set here because the State has no owning shared_ptr yet while its own constructor runs.
  _state->self = _state;
  // Nothing is read from the damaged copy: a purchase still pending in it is never delivered a
  // second time from here, and stays in that copy for whoever looks into it.
  if (!_state->db.MovedAside().empty())
    Log::Error("purchases: purchases still pending in the damaged store are not delivered; they remain in \"" +
               _state->db.MovedAside() + "\"");
}

LocalPurchases::~LocalPurchases() {
  // Only a dialog still up asks the screens: at exit they may have gone first.
  if (_state->dialog) ServiceScreens::Instance().Close(_state->dialog);
}

void LocalPurchases::SetConfirmation(Confirmation confirmation) { _state->confirmation = confirmation; }

LocalPurchases::Confirmation LocalPurchases::GetConfirmation() const { return _state->confirmation; }

Component* LocalPurchases::OpenDialog() const { return _state->dialog.Get(); }

bool LocalPurchases::IsInitialized() const { return _state->initialized; }

// The product list is built at once, but it takes effect and the listener is told later on the
// main loop. The listener itself is replaced immediately.
void LocalPurchases::Initialize(BoundListener listener, const std::vector<ProductDefinition>& products) {
  auto& s = *_state;
  s.listener = listener;
  std::weak_ptr<State> weak = _state;
  if (!s.db.IsOpen()) {
    Log::Error("purchases: the store's database is unavailable");
    MainLoop::Post(listener.owner, [listener] {
      if (auto* l = listener.Get())
        l->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, "the store's database is unavailable");
    });
    return;
  }
  auto titles = BuildSettings::Get().TextMap("Purchases.LocalStore.Titles");
  auto descriptions = BuildSettings::Get().TextMap("Purchases.LocalStore.Descriptions");
  auto prices = BuildSettings::Get().TextMap("Purchases.LocalStore.Prices");
  std::vector<Product> list;
  bool any = false;
  for (auto& d : products) {
    Product p;
    p.Definition = d;
    if (p.Definition.StoreSpecificId.empty()) p.Definition.StoreSpecificId = d.Id;
    auto t = titles.find(d.Id);
    // A product needs both a title and a price to be sold; a missing description becomes empty
    // text. An unlisted one still stays in the list, so a pending transaction for it can be
    // delivered although a new purchase fails with ProductUnavailable.
    if (t != titles.end() && prices.count(d.Id)) {
      p.AvailableToPurchase = true;
      p.Metadata.LocalizedTitle = t->second;
      p.Metadata.LocalizedDescription = descriptions.count(d.Id) ? descriptions[d.Id] : std::string();
      p.Metadata.LocalizedPriceString = prices[d.Id];
      p.Metadata.IsoCurrencyCode = BuildSettings::Get().Text("Purchases.LocalStore.Currency", "USD");
      any = true;
    } else {
      Log::Warning("purchases: product " + d.Id + " is not listed in the local store");
    }
    list.push_back(std::move(p));
  }
  MainLoop::Post(Lifetime(weak), [weak, list, any] {
    auto state = weak.lock();
    if (!state) return;
    PurchaseListener* l = state->listener.Get();
    if (!any) {
      Log::Warning("purchases: none of the products is available");
      if (l) l->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable, "no product is available");
      return;
    }
    // The products and the flag are set before OnInitialized, so the listener can look up products
    // and buy from inside that callback.
    state->products = list;
    state->initialized = true;
    if (l) l->OnInitialized();
    // What an earlier run bought but never confirmed comes again now.
    for (auto& r : state->Pending())
      if (!state->deliveredThisRun.count(r.id)) state->Deliver(r.id, r.product, r.receipt, r.account);
  });
}

std::optional<Product> LocalPurchases::WithId(const std::string& productId) const {
  if (const Product* p = _state->Find(productId)) return *p;
  return std::nullopt;
}

std::vector<Product> LocalPurchases::All() const { return _state->products; }

void LocalPurchases::InitiatePurchase(const std::string& productId) { InitiatePurchaseFor(productId, {}); }

// Runs ProcessPurchase directly, before returning. Unlike the start, it ignores deliveredThisRun,
// so a transaction the listener left pending earlier in this run is offered once more.
void LocalPurchases::DeliverPending() {
  auto& s = *_state;
  if (!s.initialized || !s.db.IsOpen()) return;
  for (auto& r : s.Pending()) s.Deliver(r.id, r.product, r.receipt, r.account);
}

void LocalPurchases::InitiatePurchaseFor(const std::string& productId, const std::string& accountId) {
  auto& s = *_state;
  if (!s.initialized || !s.db.IsOpen()) return s.Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
  const Product* p = s.Find(productId);
  if (!p || !p->AvailableToPurchase) return s.Fail(productId, PurchaseFailureReason::ProductUnavailable);
  if (s.dialog) return s.Fail(productId, PurchaseFailureReason::ExistingPurchasePending);
  {
    // One unconfirmed transaction per product: after a purchase whose ProcessPurchase did not
    // return Complete, buying the same id fails until it is confirmed, while other products can
    // still be bought. The block ends the query before Buy writes.
    Database::Statement st(s.db, "SELECT 1 FROM transactions WHERE product_id = ?1 AND confirmed = 0");
    if (st.Bind(1, productId).Step()) return s.Fail(productId, PurchaseFailureReason::ExistingPurchasePending);
  }
  if (!s.AsksInDialog()) return s.Buy(productId, accountId);
  std::weak_ptr<State> weak = _state;
  s.dialog = ServiceScreens::Instance().ShowPurchaseDialog(
      p->Metadata.LocalizedTitle, p->Metadata.LocalizedPriceString, [weak, productId, accountId](bool buy) {
        auto state = weak.lock();
        if (!state) return;
        // Cleared before the listener can hear of the outcome; otherwise its next purchase would
        // be refused as ExistingPurchasePending.
        state->dialog.Reset();
        if (buy) return state->Buy(productId, accountId);
        Log::Info("purchases: purchase of " + productId + " cancelled");
        state->Fail(productId, PurchaseFailureReason::UserCancelled);
      });
  // Nothing to ask on: as headless, the purchase goes through.
  if (!s.dialog) return s.Buy(productId, accountId);
  Log::Info("purchases: asking to confirm the purchase of " + productId);
}

void LocalPurchases::ConfirmPendingPurchase(const Product& product) {
  // Products from WithId and All carry no transaction id; the one to confirm is the Product passed
  // to ProcessPurchase.
  if (product.TransactionId.empty()) {
    Log::Warning("purchases: confirmation of " + product.Definition.Id + " without a transaction id");
    return;
  }
  if (_state->Confirm(product.TransactionId))
    Log::Info("purchases: transaction " + product.TransactionId + " confirmed");
  else
    Log::Warning("purchases: transaction " + product.TransactionId + " is unknown or was already confirmed");
}

// Also 0 when the query fails, so 0 does not prove that nothing is pending.
int LocalPurchases::PendingCount() const {
  Database::Statement st(_state->db, "SELECT COUNT(*) FROM transactions WHERE confirmed = 0");
  return st.Step() ? static_cast<int>(st.Int(0)) : 0;
}

}  // namespace platform
