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

const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS transactions(
  transaction_id TEXT PRIMARY KEY NOT NULL,
  product_id TEXT NOT NULL,
  receipt TEXT NOT NULL,
  confirmed INTEGER NOT NULL DEFAULT 0,
  created INTEGER NOT NULL,
  confirmed_at INTEGER);
CREATE INDEX IF NOT EXISTS transactions_pending ON transactions(confirmed, created);
)sql";

int64_t NowMicros() { return Clock::UtcNow().time_since_epoch().count(); }

}  // namespace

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
  return ServiceSlot<Purchases>::Get(
      [] { return std::make_shared<LocalPurchases>(DataDirectory() + "/purchases.sqlite"); });
}

void Purchases::SetInstance(std::shared_ptr<Purchases> purchases) {
  ServiceSlot<Purchases>::Install(std::move(purchases));
}

std::vector<ProductDefinition> Purchases::ConsumablesFromSettings(const std::string& key) {
  std::vector<ProductDefinition> out;
  for (auto& id : BuildSettings::Get().TextList(key)) out.push_back({id, {}, ProductType::Consumable});
  if (out.empty()) Log::Warning("purchases: no product ids in the build setting " + key);
  return out;
}

struct LocalPurchases::State {
  Database db;
  BoundListener listener;
  std::vector<Product> products;
  bool initialized = false;
  std::set<std::string> deliveredThisRun;  // a pending purchase is offered once per run
  Confirmation confirmation = Confirmation::Automatic;
  Ref<Component> dialog;

  std::weak_ptr<State> self;  // for answers posted to the main loop

  explicit State(std::string path) : db(std::move(path), {}, kServiceDatabase) {}

  const Product* Find(const std::string& id) const {
    for (auto& p : products)
      if (p.Definition.Id == id) return &p;
    return nullptr;
  }

  void Fail(const std::string& productId, PurchaseFailureReason reason) {
    Log::Warning("purchases: purchase of " + productId + " failed: " + PurchaseFailureReasonName(reason));
    Product p;
    if (const Product* known = Find(productId)) p = *known;
    else p.Definition.Id = productId;
    BoundListener l = listener;
    MainLoop::Post(l.owner, [l, p, reason] {
      if (auto* target = l.Get()) target->OnPurchaseFailed(p, reason);
    });
  }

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

  // Hands a stored pending transaction to the listener (on the main loop).
  void Deliver(const std::string& transactionId, const std::string& productId, const std::string& receipt) {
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
    Product p = *known;
    p.Receipt = receipt;
    p.TransactionId = transactionId;
    Log::Info("purchases: delivering transaction " + transactionId + " of " + productId);
    // The game may already have confirmed it inside ProcessPurchase; only a row still pending is a fault.
    if (target->ProcessPurchase(p) == PurchaseProcessingResult::Complete && !Confirm(transactionId) &&
        IsPending(transactionId))
      Log::Error("purchases: transaction " + transactionId + " could not be marked as confirmed");
  }

  bool AsksInDialog() const {
    if (confirmation != Confirmation::Automatic) return confirmation == Confirmation::Dialog;
    return ServiceScreens::Instance().IsWindowed();
  }

  // Records the transaction and delivers it on the main loop.
  void Buy(const std::string& productId) {
    std::string transactionId = "LOCAL." + RandomHex(12);
    nlohmann::json receipt = {{"Store", "LocalStore"}, {"TransactionID", transactionId}, {"ProductId", productId}};
    Database::Statement st(db, "INSERT INTO transactions(transaction_id, product_id, receipt, created) "
                               "VALUES(?1, ?2, ?3, ?4)");
    if (!st.Bind(1, transactionId).Bind(2, productId).Bind(3, receipt.dump()).Bind(4, NowMicros()).Run())
      return Fail(productId, PurchaseFailureReason::Unknown);
    Log::Info("purchases: " + productId + " bought, transaction " + transactionId);
    std::weak_ptr<State> weak = self;
    MainLoop::Post(Lifetime(self), [weak, transactionId, productId, text = receipt.dump()] {
      if (auto state = weak.lock()) state->Deliver(transactionId, productId, text);
    });
  }
};


LocalPurchases::LocalPurchases(std::string databasePath) {
  if (sodium_init() < 0) Log::Error("purchases: libsodium failed to start");
  _state = std::make_shared<State>(std::move(databasePath));
  _state->self = _state;
  if (_state->db.IsOpen() && !_state->db.Exec(kSchema))
    Log::Error("purchases: the schema of " + _state->db.Path() + " could not be created");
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
    state->products = list;
    state->initialized = true;
    if (l) l->OnInitialized();
    // What an earlier run bought but never confirmed comes again now.
    struct Row {
      std::string id, product, receipt;
    };
    std::vector<Row> pending;
    {
      Database::Statement st(state->db, "SELECT transaction_id, product_id, receipt FROM transactions "
                                        "WHERE confirmed = 0 ORDER BY created, transaction_id");
      while (st.Step()) pending.push_back({st.Text(0), st.Text(1), st.Text(2)});
    }
    for (auto& r : pending)
      if (!state->deliveredThisRun.count(r.id)) state->Deliver(r.id, r.product, r.receipt);
  });
}

std::optional<Product> LocalPurchases::WithId(const std::string& productId) const {
  if (const Product* p = _state->Find(productId)) return *p;
  return std::nullopt;
}

std::vector<Product> LocalPurchases::All() const { return _state->products; }

void LocalPurchases::InitiatePurchase(const std::string& productId) {
  auto& s = *_state;
  if (!s.initialized || !s.db.IsOpen()) return s.Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
  const Product* p = s.Find(productId);
  if (!p || !p->AvailableToPurchase) return s.Fail(productId, PurchaseFailureReason::ProductUnavailable);
  if (s.dialog) return s.Fail(productId, PurchaseFailureReason::ExistingPurchasePending);
  {
    Database::Statement st(s.db, "SELECT 1 FROM transactions WHERE product_id = ?1 AND confirmed = 0");
    if (st.Bind(1, productId).Step()) return s.Fail(productId, PurchaseFailureReason::ExistingPurchasePending);
  }
  if (!s.AsksInDialog()) return s.Buy(productId);
  std::weak_ptr<State> weak = _state;
  s.dialog = ServiceScreens::Instance().ShowPurchaseDialog(
      p->Metadata.LocalizedTitle, p->Metadata.LocalizedPriceString, [weak, productId](bool buy) {
        auto state = weak.lock();
        if (!state) return;
        state->dialog.Reset();
        if (buy) return state->Buy(productId);
        Log::Info("purchases: purchase of " + productId + " cancelled");
        state->Fail(productId, PurchaseFailureReason::UserCancelled);
      });
  // Nothing to ask on: as headless, the purchase goes through.
  if (!s.dialog) return s.Buy(productId);
  Log::Info("purchases: asking to confirm the purchase of " + productId);
}

void LocalPurchases::ConfirmPendingPurchase(const Product& product) {
  if (product.TransactionId.empty()) {
    Log::Warning("purchases: confirmation of " + product.Definition.Id + " without a transaction id");
    return;
  }
  if (_state->Confirm(product.TransactionId))
    Log::Info("purchases: transaction " + product.TransactionId + " confirmed");
  else
    Log::Warning("purchases: transaction " + product.TransactionId + " is unknown or was already confirmed");
}

int LocalPurchases::PendingCount() const {
  Database::Statement st(_state->db, "SELECT COUNT(*) FROM transactions WHERE confirmed = 0");
  return st.Step() ? static_cast<int>(st.Int(0)) : 0;
}

}  // namespace platform
