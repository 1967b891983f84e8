#pragma once
// In-app purchases of consumable products. A purchase stays pending until the game confirms it
// (after crediting and saving it); unconfirmed purchases are delivered again at the next start, and
// each transaction id is recorded once, so a confirmed purchase is never delivered again.
// Answers arrive later on the main loop.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Product.h"
#include "platform/base/Ref.h"

namespace platform {

enum class InitializationFailureReason { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };
enum class PurchaseFailureReason {
  PurchasingUnavailable = 0,
  ExistingPurchasePending = 1,
  ProductUnavailable = 2,
  SignatureInvalid = 3,
  UserCancelled = 4,
  PaymentDeclined = 5,
  DuplicateTransaction = 6,
  Unknown = 7,
};
const char* InitializationFailureReasonName(InitializationFailureReason reason);
const char* PurchaseFailureReasonName(PurchaseFailureReason reason);

// What the check of a delivered purchase's receipt found. Unverifiable: the build has no usable
// store key, so nothing can be judged (the purchase should wait, not be dropped).
enum class ReceiptCheck { Valid = 0, Forged = 1, Unverifiable = 2 };

// What the game answers for a delivered purchase: Complete consumes it at once; Pending keeps it
// until ConfirmPendingPurchase.
enum class PurchaseProcessingResult { Complete = 0, Pending = 1 };

class PurchaseListener {
 public:
  virtual ~PurchaseListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

// The listener as the service holds it: answers for one whose owner has gone are dropped.
struct BoundListener {
  Lifetime owner;
  PurchaseListener* listener = nullptr;
  PurchaseListener* Get() const { return owner.expired() ? nullptr : listener; }
};

class Purchases {
 public:
  virtual ~Purchases() = default;

  // The purchase service in use: the local store (purchases.sqlite in the data directory, made anew
  // for another data directory) unless replaced.
  static Purchases& Instance();
  // Replaces it (tests); nullptr goes back to the local store.
  static void SetInstance(std::shared_ptr<Purchases> purchases);

  // Consumable definitions for the product ids of a build setting ("Purchases.GoldPacks").
  static std::vector<ProductDefinition> ConsumablesFromSettings(const std::string& key);

  // Registers the products and the listener, bound to its owner (a component that listens passes
  // itself twice). Answers for an owner that is gone are dropped (its purchases stay pending).
  virtual void Initialize(BoundListener listener, const std::vector<ProductDefinition>& products) = 0;
  void Initialize(const Lifetimed* owner, PurchaseListener* listener, const std::vector<ProductDefinition>& products) {
    Initialize(BoundListener{owner ? owner->GetLifetime() : Lifetime{}, listener}, products);
  }
  // The service keeps only a weak link to a shared listener.
  void Initialize(const std::shared_ptr<PurchaseListener>& listener, const std::vector<ProductDefinition>& products) {
    Initialize(BoundListener{Lifetime(listener), listener.get()}, products);
  }
  // A receipt is the store's statement naming the transaction and the product, with the store's
  // Ed25519 signature over it. Valid only when the signature verifies against the store key (build
  // setting "Purchases.ReceiptKey") and the statement names this very product and transaction, so
  // a receipt can be neither altered nor reused for another transaction.
  static ReceiptCheck CheckReceipt(const Product& product);

  virtual bool IsInitialized() const = 0;
  virtual std::optional<Product> WithId(const std::string& productId) const = 0;
  virtual std::vector<Product> All() const = 0;
  virtual void InitiatePurchase(const std::string& productId) = 0;
  // The same for a purchase that belongs to that account: it is delivered with Product::AccountId
  // set to it, so the game can keep it for the player who paid. A store that keeps no account
  // starts it as above.
  virtual void InitiatePurchaseFor(const std::string& productId, const std::string& /*accountId*/) {
    InitiatePurchase(productId);
  }
  // Offers every purchase still pending to the listener again: one the game had to leave waiting
  // (nobody signed in yet) is delivered once it can take it.
  virtual void DeliverPending() {}
  // The game has credited and saved the purchase (the product as delivered, with its transaction id).
  virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

}  // namespace platform
