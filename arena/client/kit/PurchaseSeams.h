#pragma once
// The platform store's purchase service lives with the gem store (accounts); the shop starts it
// and asks whether it is up through these answers, which the gem store installs while it exists.
// Unset, the shop starts nothing and sees no service.
#include <string>

#include "foundation/records/StringValueType.h"
#include "platform/base/Event.h"

struct PurchaseSeams {
  // Starts the service unless it is up or starting (one initialisation at a time).
  static inline platform::Provider<void()> InitializePurchasing;
  static inline platform::Provider<bool()> IsInitialized;
  // The store's products came in: every catalog entry takes its product's price.
  static inline platform::Provider<void()> OnPurchasesInitialized;

  // Installed by the shell. The store purchase's grant through the offline server (3052): 0
  // credited and saved now, 1 credited before, 2 not credited (it stays pending).
  static constexpr int32_t kGranted = 0, kAlreadyGranted = 1, kPending = 2;
  static inline platform::Provider<int32_t(const std::string& /*itemId*/, const std::string& /*transactionId*/)>
      RedeemPurchase;
  // A guest is asked to register before paying.
  static inline platform::Provider<void(StringValueType)> PromptRegisterDevice;
};
