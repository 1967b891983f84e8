#pragma once
// The player's balances of gold ("GD") and gems ("GM"). Both are mirrored in UserDefaultData,
// never go below 0, and every change is sent to the client whole.
#include <cstdint>
#include <string>
#include <string_view>

#include "arena/rules/CatalogItemExpanded.h"
#include "arena/rules/ItemInfo.h"
#include "platform/base/Dictionary.h"

namespace arena::server {

class PlayerInstance;

// The currency codes, and the code of a CurrencyType number (2 real money).
struct CurrencyInfo : ::CurrencyInfo {
  static std::string_view GetCurrency(int32_t currencyType);
};

class CurrencyManager {
 public:
  using Balances = platform::Dictionary<std::string, int32_t>;

  // currency: the backend's virtual-currency map, or none.
  CurrencyManager(server::PlayerInstance* owner, const Balances* currency);

  void SetNewCurrency(const Balances& currency);
  // A code the map does not hold is ignored.
  void SetNewBalance(std::string_view currencyName, int32_t newBalance);
  void AddCurrency(CurrencyType currencyType, int32_t valueToAdd);
  void CheckToAddCurrency(const std::string& itemId);
  const Balances& GetCurrency() const { return Currency; }

  Balances Currency;

 private:
  server::PlayerInstance* _owner;
};

}  // namespace arena::server
