#pragma once
// Purchases for tests: products listed as "Title <id>" at "$0.99" unless set, purchases answered one
// frame later with receipts signed as the local store signs them, failures chosen by the test, and a
// record of what was confirmed.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/services/Purchases.h"

namespace platform::testing {

class FakePurchases : public Purchases {
 public:
  static std::shared_ptr<FakePurchases> Install();

  // Test controls.
  std::optional<InitializationFailureReason> InitializeFailure;
  std::optional<PurchaseFailureReason> NextPurchaseFailure;
  std::set<std::string> Unavailable;               // product ids the store does not offer
  std::map<std::string, ProductMetadata> Listings;  // listing per product id

  // What happened.
  std::vector<std::string> Confirmed;         // transaction ids
  std::map<std::string, Product> PendingTransactions;  // delivered, not yet confirmed
  int InitializeCalls = 0;

  // Delivers every unconfirmed purchase again, as the next start would.
  void Restart();
  void DeliverPending() override { Restart(); }

  using Purchases::Initialize;
  void Initialize(BoundListener listener, const std::vector<ProductDefinition>& products) override;
  bool IsInitialized() const override { return _initialized; }
  std::optional<Product> WithId(const std::string& productId) const override;
  std::vector<Product> All() const override { return _products; }
  void InitiatePurchase(const std::string& productId) override;
  void ConfirmPendingPurchase(const Product& product) override;

 private:
  void Deliver(const Product& product);

  BoundListener _listener;
  std::vector<Product> _products;
  bool _initialized = false;
  int _transactions = 0;
  std::shared_ptr<int> _alive = std::make_shared<int>(0);  // answers check it before touching the fake
};

}  // namespace platform::testing
