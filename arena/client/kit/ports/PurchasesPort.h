#pragma once
// What the gem store (accounts) answers for the shop: the platform store's purchase service, started
// once and asked again when the shop is shown. With no gem store nothing starts and the shop's
// real-money entries keep the catalogue's texts.
#include "arena/client/kit/ports/Port.h"

class PurchasesPort : public Port<PurchasesPort> {
 public:
  static constexpr const char* kPortName = "PurchasesPort";

  // Starts the service unless it is up or starting (one initialisation at a time).
  virtual void StartPurchasing() { Unanswered("StartPurchasing"); }
  // The shop's retry: with the service up the catalogue takes the store's prices again, else it starts.
  virtual void RetryPurchasing() { Unanswered("RetryPurchasing"); }
};
