#pragma once
// The platform store's purchase service lives with the gem store (accounts); the shop starts it
// and asks whether it is up through these answers, which the gem store installs while it exists.
// Unset, the shop starts nothing and sees no service.
#include "platform/base/Event.h"

struct PurchaseSeams {
  // Starts the service unless it is up or starting (one initialisation at a time).
  static inline platform::Provider<void()> InitializePurchasing;
  static inline platform::Provider<bool()> IsInitialized;
  // The store's products came in: every catalog entry takes its product's price.
  static inline platform::Provider<void()> OnPurchasesInitialized;
};
