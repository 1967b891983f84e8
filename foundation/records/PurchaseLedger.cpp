/*
 * Searches the caller's list for an id and appends new ones at the end, so the front holds the
 * oldest.
 */
#include "foundation/records/PurchaseLedger.h"

#include <algorithm>

bool PurchaseLedger::WasCredited(std::string_view transactionId) const {
  return !transactionId.empty() && std::find(_credited.begin(), _credited.end(), transactionId) != _credited.end();
}

bool PurchaseLedger::MarkCredited(const std::string& transactionId) {
  if (transactionId.empty() || WasCredited(transactionId)) return false;
  _credited.push_back(transactionId);
  // With a limit of 2, adding T-3 drops T-1.
  if (_keep > 0 && _credited.size() > _keep)
    _credited.erase(_credited.begin(), _credited.begin() + static_cast<std::ptrdiff_t>(_credited.size() - _keep));
  return true;
}
