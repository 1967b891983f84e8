#pragma once
// The local store: products and their listings come from the build settings
// ("Purchases.LocalStore.Titles", ".Descriptions", ".Prices", keyed by product id), and every
// purchase succeeds at once. Transactions are kept in SQLite until confirmed.
// (No confirmation dialog yet: it needs the interface toolkit.)
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/services/Purchases.h"

namespace platform {

class LocalPurchases : public Purchases {
 public:
  explicit LocalPurchases(std::string databasePath);
  ~LocalPurchases() override;

  void Initialize(std::shared_ptr<PurchaseListener> listener, const std::vector<ProductDefinition>& products) override;
  bool IsInitialized() const override;
  std::optional<Product> WithId(const std::string& productId) const override;
  std::vector<Product> All() const override;
  void InitiatePurchase(const std::string& productId) override;
  void ConfirmPendingPurchase(const Product& product) override;

  // Transactions not yet confirmed (tests, diagnostics).
  int PendingCount() const;

 private:
  struct State;
  std::shared_ptr<State> _state;  // answers posted to the main loop hold it weakly
};

}  // namespace platform
