#pragma once
// The gem store's side of the platform purchase service: registers the four gem packs, starts a
// purchase from the item window's money button and grants a delivered one through the offline
// server, only for a receipt that verifies. A delivery stays pending at the store until its grant is saved, so a purchase cut short
// is delivered again at the next start and credited once.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arena/rules/InventoryItem.h"
#include "platform/base/CurrentInstance.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Purchases.h"

class IAPManager : public platform::Component, public platform::PurchaseListener {
 public:
  static IAPManager* Instance() { return s_instance.Get(); }
  static inline const std::vector<std::string> kProducts = {"438", "439", "440", "441"};

  void StartPurchaseService();
  // Both the service and its answer are there.
  static bool IsInitialized();
  // The service's products; none (and nothing cached) before the initialisation.
  static std::optional<std::vector<platform::Product>> Purchases();
  void BuyItemWithMoney(const std::shared_ptr<InventoryItem>& item);
  void BuyProductID(const std::string& productId);
  // The grant; true when the store may forget the purchase.
  bool OnPurchaseApproved(const platform::Product& product);

  void OnInitialized() override;
  void OnInitializeFailed(platform::InitializationFailureReason reason, const std::string& message) override;
  platform::PurchaseProcessingResult ProcessPurchase(const platform::Product& product) override;
  void OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailureReason reason) override;

  // Tests: forget the process-wide state.
  static void ResetForTests();

 protected:
  void Initialise() override;
  void OnFirstFrame() override { StartPurchaseService(); }
  void OnDestroyed() override;

 private:
  static void ShowError(const std::string& text);
  static inline bool s_initialized = false;
  static inline bool s_initializing = false;
  static inline std::optional<std::vector<platform::Product>> s_purchases;
  static inline platform::SingleInstance<IAPManager> s_instance;
};
