/*
 * Keeps the gold and gem balances in step between the Currency map sent to the client and the
 * account record. The constructor passes its starting map to SetNewCurrency, which settles for
 * gold and for gems whether the account or the map wins. Later changes go through SetNewBalance,
 * which writes the account and the map before sending, so the client gets the new figures.
 */
#include "arena/server/player/CurrencyManager.h"

#include <algorithm>
#include <limits>

#include "arena/server/player/ClientReplies.h"
#include "arena/server/player/PlayerInstance.h"
#include "platform/base/Log.h"

namespace arena::server {

// A number with no code of its own falls through to gold: 17 gives "GD".
std::string_view CurrencyInfo::GetCurrency(int32_t currencyType) {
  if (currencyType == 2) return RealMoney;
  if (currencyType == static_cast<int32_t>(CurrencyType::Gem)) return Gem;
  return Gold;
}

CurrencyManager::CurrencyManager(server::PlayerInstance* owner, const Balances* currency) : _owner(owner) {
  if (!currency) {
    platform::Log::Debug("NULL CURRENCIES!!!");
    // Zero entries let a player without a backend map still sign in: a saved 1200 gold wins over
    // the 0.
    SetNewCurrency(Balances{{std::string(CurrencyInfo::Gold), 0}, {std::string(CurrencyInfo::Gem), 0}});
    return;
  }
  SetNewCurrency(*currency);
}

void CurrencyManager::SetNewCurrency(const Balances& currency) {
  Currency = Balances{};
  for (const auto& [code, value] : currency) Currency.Set(code, std::max(value, 0));
  UserDefaultData& account = _owner->UserDefaultData;
  const std::string gold(CurrencyInfo::Gold);
  const std::string gem(CurrencyInfo::Gem);
  // Gold and gems always have an entry: without one every later change of that balance would be
  // dropped (a sale would take the items and pay nothing).
  if (!Currency.ContainsKey(gold)) Currency.Set(gold, 0);
  if (!Currency.ContainsKey(gem)) Currency.Set(gem, 0);
  // A new player takes the backend's balance; otherwise the saved balance wins.
  if (account.Gold < 0) {
    // This path sets the account directly and sends no client update, unlike the saved path below.
    const int32_t* value = Currency.Find(gold);
    account.Gold = value ? *value : 0;
  } else {
    SetNewBalance(gold, account.Gold);
  }
  if (account.Gem < 0) {
    const int32_t* value = Currency.Find(gem);
    account.Gem = value ? *value : 0;
  } else {
    SetNewBalance(gem, account.Gem);
  }
}

void CurrencyManager::SetNewBalance(std::string_view currencyName, int32_t newBalance) {
  const std::string code(currencyName);
  if (!Currency.ContainsKey(code)) return;
  newBalance = std::max(newBalance, 0);
  // A code that is in the map but is neither gold nor gems changes the map alone.
  if (code == CurrencyInfo::Gold) _owner->UserDefaultData.Gold = newBalance;
  if (code == CurrencyInfo::Gem) _owner->UserDefaultData.Gem = newBalance;
  Currency.Set(code, newBalance);
  ClientReplies::Instance().CurrencyUpdate(Currency);
}

void CurrencyManager::AddCurrency(CurrencyType currencyType, int32_t valueToAdd) {
  // Widened so a large reward cannot wrap a balance round to a negative number.
  auto sum = [&](int32_t balance) {
    const int64_t total = static_cast<int64_t>(balance) + valueToAdd;
    // 300 with -500 added stops at 0, and 300 plus the largest int stays at that largest int.
    return static_cast<int32_t>(std::clamp<int64_t>(total, 0, std::numeric_limits<int32_t>::max()));
  };
  switch (currencyType) {
    case CurrencyType::Gem: SetNewBalance(CurrencyInfo::Gem, sum(_owner->UserDefaultData.Gem)); break;
    case CurrencyType::Gold: SetNewBalance(CurrencyInfo::Gold, sum(_owner->UserDefaultData.Gold)); break;
    default:
      platform::Log::Debug("Impossible to add this currency! " + std::to_string(static_cast<int32_t>(currencyType)));
      break;
  }
}

void CurrencyManager::CheckToAddCurrency(const std::string& itemId) {
  const auto [amount, type] = ItemInfo::CheckCurrencyItem(itemId);
  if (amount != 0) AddCurrency(type, amount);
}

}  // namespace arena::server
