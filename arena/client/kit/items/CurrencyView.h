#pragma once
// One currency's amount (gold, gems or real-money credit) with an animated "+n" or red "-n" for
// each change; its mediator keeps it in step with the player store's balances.
#include <cstdint>

#include "platform/binding/Mediator.h"
#include "platform/binding/View.h"

namespace platform {
class Label;
}

class CurrencyView : public platform::View {
 public:
  enum class CurrencyType : int32_t { Gold = 0, Gem = 1, RealMoney = 2 };

  CurrencyType currencyType = CurrencyType::Gold;
  platform::Label* currencyValueText = nullptr;
  platform::Label* deltaCurrency = nullptr;
  // The last amount shown; -1: none yet, so the first one animates no change.
  int32_t value = -1;

  void Init();
  void UpdateCurrency();
  int32_t Value() const { return value; }
  void SetValue(int32_t amount);
  // The shown amount again in the player's language's grouping.
  void Reformat();
  void UpdateAnimator(int64_t delta);
};

class CurrencyMediator : public platform::MediatorOf<CurrencyView> {
 public:
  bool isRegisteredWithLobby = false;

 protected:
  void OnRegister() override;
  void Tick() override;
};
