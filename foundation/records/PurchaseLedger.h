#pragma once
// The platform store's transactions already credited to a player, kept inside the player's save so
// that a purchase delivered again (the game was cut off before the store heard it was credited)
// pays once. Both games keep their list in their own save record and read it through this.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Record.h"

class PurchaseLedger {
 public:
  // keep: how many of the latest ids are remembered (0 keeps every one).
  explicit PurchaseLedger(std::vector<std::string>& credited, size_t keep = 0) : _credited(credited), _keep(keep) {}

  // An empty id is never credited: without an id a delivery cannot be told from a redelivery.
  bool WasCredited(std::string_view transactionId) const;
  // Records the id; false when it is empty or already there.
  bool MarkCredited(const std::string& transactionId);

 private:
  std::vector<std::string>& _credited;
  size_t _keep;
};

// The arena's save record of the list.
struct CreditedPurchases {
  std::vector<std::string> TransactionIds;
  bool operator==(const CreditedPurchases&) const = default;
};
RECORD(CreditedPurchases, TransactionIds)
