#pragma once
// The local store: products and their listings come from the build settings
// ("Purchases.LocalStore.Titles", ".Descriptions", ".Prices", keyed by product id). In a window a
// purchase is confirmed in a small dialog (the store dialog of ServiceScreens); headless it succeeds at once.
// Transactions are kept in SQLite until confirmed.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/services/Purchases.h"

namespace platform {

class Component;

// The local store's receipt of a transaction, signed with the store's key (build setting
// "Purchases.LocalStore.SigningSeed"); empty when that setting is missing or unusable.
std::string SignedLocalReceipt(const std::string& transactionId, const std::string& productId);

class LocalPurchases : public Purchases {
 public:
  // Automatic: the dialog when an application runs in a window, at once otherwise (headless, or
  // no frame loop at all). Dialog and Immediate force one way (tests drive the dialog headless).
  enum class Confirmation { Automatic, Dialog, Immediate };

  explicit LocalPurchases(std::string databasePath);
  // Takes down an open dialog; its purchase is dropped unanswered.
  ~LocalPurchases() override;
  LocalPurchases(const LocalPurchases&) = delete;
  LocalPurchases& operator=(const LocalPurchases&) = delete;

  void SetConfirmation(Confirmation confirmation);
  Confirmation GetConfirmation() const;
  // The confirmation dialog while it is open, else null. One purchase is asked about at a time.
  Component* OpenDialog() const;

  using Purchases::Initialize;
  void Initialize(BoundListener listener, const std::vector<ProductDefinition>& products) override;
  bool IsInitialized() const override;
  std::optional<Product> WithId(const std::string& productId) const override;
  std::vector<Product> All() const override;
  void InitiatePurchase(const std::string& productId) override;
  void InitiatePurchaseFor(const std::string& productId, const std::string& accountId) override;
  void DeliverPending() override;
  void ConfirmPendingPurchase(const Product& product) override;

  // Transactions not yet confirmed (tests, diagnostics).
  int PendingCount() const;

 private:
  struct State;
  std::shared_ptr<State> _state;  // answers posted to the main loop hold it weakly
};

}  // namespace platform
