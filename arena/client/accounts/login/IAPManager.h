#pragma once
// The gem store's side of the platform purchase service: registers the four gem packs, starts a
// purchase from the item window's money button for the signed-in player and grants a delivered
// one through the offline server, only for a receipt that verifies. A delivery stays pending at
// the store until its grant is saved; one that arrives before its player is signed in with the
// player record loaded waits silently and is taken once the player is there, so a purchase cut
// short is credited once at the next sign-in.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arena/client/kit/ports/PurchasesPort.h"
#include "arena/rules/InventoryItem.h"
#include "platform/base/CurrentInstance.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Purchases.h"

class IAPManager : public platform::Component, public platform::PurchaseListener, public PurchasesPort {
 public:
  static IAPManager* Instance() { return s_instance.Get(); }
  static inline const std::vector<std::string> kProducts = {"438", "439", "440", "441"};

  void StartPurchaseService();
  void StartPurchasing() override { StartPurchaseService(); }
  void RetryPurchasing() override;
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
  // Asks the store again for what waits, once a player who can take it is there.
  void Tick() override;
  void OnDestroyed() override;

 private:
  static void ShowError(const std::string& text);
  // Signed in with the player record loaded, and (when the purchase names one) that player's account.
  static bool CanDeliverTo(const platform::Product& product);
  static bool PlayerReady();
  // The grant could not be made now: the player is told it comes at the next sign-in.
  static void LeaveForNextSignIn(const std::string& why);
  // Process-wide, as the service is: what waits at the store and when to ask for it again.
  static inline bool s_retryWhenReady = false;  // a delivery came before any player could take it
  static inline bool s_retryAtSignIn = false;   // a delivery failed or belongs to another player
  static inline bool s_wasReady = false;
  static inline bool s_initialized = false;
  static inline bool s_initializing = false;
  static inline std::optional<std::vector<platform::Product>> s_purchases;
  platform::Lease _portLease;
  static inline platform::SingleInstance<IAPManager> s_instance;
};
