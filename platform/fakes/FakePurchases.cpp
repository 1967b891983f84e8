#include "platform/fakes/FakePurchases.h"

#include <algorithm>
#include <utility>

#include "platform/base/MainLoop.h"
#include "platform/services/PurchasesLocal.h"

namespace platform::testing {

std::shared_ptr<FakePurchases> FakePurchases::Install() {
  auto fake = std::make_shared<FakePurchases>();
  Purchases::SetInstance(fake);
  return fake;
}

void FakePurchases::Initialize(BoundListener listener, const std::vector<ProductDefinition>& products) {
  ++InitializeCalls;
  _listener = listener;
  BoundListener weak = listener;
  if (InitializeFailure) {
    auto reason = *InitializeFailure;
    MainLoop::Post(weak.owner, [weak, reason] {
      if (auto* l = weak.Get()) l->OnInitializeFailed(reason, "injected failure");
    });
    return;
  }
  _products.clear();
  for (auto& d : products) {
    Product p;
    p.Definition = d;
    if (p.Definition.StoreSpecificId.empty()) p.Definition.StoreSpecificId = d.Id;
    p.AvailableToPurchase = !Unavailable.count(d.Id);
    auto it = Listings.find(d.Id);
    p.Metadata = it != Listings.end() ? it->second : ProductMetadata{"Title " + d.Id, "Description " + d.Id, "$0.99", "USD"};
    _products.push_back(p);
  }
  std::weak_ptr<int> alive = _alive;
  MainLoop::Post(Lifetime(alive), [this, alive, weak] {
    if (alive.expired()) return;
    _initialized = true;
    if (auto* l = weak.Get()) l->OnInitialized();
  });
}

std::optional<Product> FakePurchases::WithId(const std::string& productId) const {
  for (auto& p : _products)
    if (p.Definition.Id == productId) return p;
  return std::nullopt;
}

void FakePurchases::InitiatePurchase(const std::string& productId) {
  auto product = WithId(productId);
  std::optional<PurchaseFailureReason> failure = std::exchange(NextPurchaseFailure, std::nullopt);
  if (!failure && !_initialized) failure = PurchaseFailureReason::PurchasingUnavailable;
  if (!failure && (!product || !product->AvailableToPurchase)) failure = PurchaseFailureReason::ProductUnavailable;
  if (failure) {
    Product p = product.value_or(Product{});
    p.Definition.Id = productId;
    auto reason = *failure;
    BoundListener weak = _listener;
    MainLoop::Post(weak.owner, [weak, p, reason] {
      if (auto* l = weak.Get()) l->OnPurchaseFailed(p, reason);
    });
    return;
  }
  product->TransactionId = "FAKE." + std::to_string(++_transactions);
  product->Receipt = SignedLocalReceipt(product->TransactionId, productId);
  PendingTransactions[product->TransactionId] = *product;
  Deliver(*product);
}

void FakePurchases::Deliver(const Product& product) {
  BoundListener weak = _listener;
  std::weak_ptr<int> alive = _alive;
  MainLoop::Post(Lifetime(alive), [this, alive, weak, product] {
    if (alive.expired()) return;
    auto* l = weak.Get();
    if (!l || !PendingTransactions.count(product.TransactionId)) return;
    if (l->ProcessPurchase(product) == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(product);
  });
}

void FakePurchases::ConfirmPendingPurchase(const Product& product) {
  if (PendingTransactions.erase(product.TransactionId)) Confirmed.push_back(product.TransactionId);
}

void FakePurchases::Restart() {
  for (auto& [id, p] : PendingTransactions) Deliver(p);
}

}  // namespace platform::testing
