/*
 * Shows one currency's amount and, when it changes, the difference with an animation. The mediator
 * prepares the view on registration, then on its first tick subscribes to currency and language
 * events. Currency events reread the player's store and go through SetValue, which compares with
 * the last amount; a language change only rewrites the text.
 */
#include "arena/client/kit/items/CurrencyView.h"

#include <string>

#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/ports/ShellSeams.h"
#include "arena/rules/CatalogItemExpanded.h"
#include "foundation/Option.h"
#include "foundation/records/TextFormat.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Label.h"

void CurrencyView::Init() {
  std::vector<platform::Label*> labels = Object()->GetComponentsInChildren<platform::Label>(true);
  currencyValueText = labels.size() > 0 ? labels[0] : nullptr;
  deltaCurrency = labels.size() > 1 ? labels[1] : nullptr;
  if (currencyValueText && deltaCurrency) deltaCurrency->SetColor(currencyValueText->GetColor());
  SetValue(0);
  // Set after SetValue(0), which would overwrite it: -1 means no amount yet, so the first real one
  // appears without a change animation.
  value = -1;
}

void CurrencyView::UpdateCurrency() {
  PlayerData* store = PlayerData::Instance();
  const PlayerData::Currencies_t* currencies = store ? store->Currencies() : nullptr;
  if (!currencies) {
    SetValue(0);
    return;
  }
  const std::string_view code = currencyType == CurrencyType::Gem         ? CurrencyInfo::Gem
                                : currencyType == CurrencyType::RealMoney ? CurrencyInfo::RealMoney
                                                                          : CurrencyInfo::Gold;
  // A currency absent from the store leaves the displayed amount as it was.
  if (const int32_t* amount = currencies->Find(std::string(code))) SetValue(*amount);
}

void CurrencyView::SetValue(int32_t amount) {
  // Widened before subtracting so that distant amounts cannot overflow; going from 120 to 100
  // passes -20, which is drawn in red.
  if (value != -1) UpdateAnimator(static_cast<int64_t>(amount) - value);
  value = amount;
  if (currencyValueText) currencyValueText->SetText(Option::Count(amount));
}

void CurrencyView::Reformat() {
  // Bypasses SetValue, so no change is animated.
  if (currencyValueText && value >= 0) currencyValueText->SetText(Option::Count(value));
}

void CurrencyView::UpdateAnimator(int64_t delta) {
  if (delta == 0) return;
  const std::string number = Option::Count(delta);
  if (deltaCurrency)
    deltaCurrency->SetText(delta > 0 ? FormatText("+{0}", {number}) : FormatText("<color=red>{0}</color>", {number}));
  if (auto* animator = Object()->GetComponent<platform::Animator>()) animator->SetTrigger("Update");
}

void CurrencyMediator::OnRegister() {
  if (CurrencyView* view = GetView()) view->Init();
}

void CurrencyMediator::Tick() {
  if (isRegisteredWithLobby) return;
  isRegisteredWithLobby = true;
  // Owner-bound: a view that has gone hears nothing more.
  ShellSeams::UpdateCurrencies.Add(this, [this] {
    if (CurrencyView* view = GetView()) view->UpdateCurrency();
  });
  PlayerData::CurrenciesChanged.Add(this, [this] {
    if (CurrencyView* view = GetView()) view->UpdateCurrency();
  });
  Option::LanguageChanged.Add(this, [this] {
    if (CurrencyView* view = GetView()) view->Reformat();
  });
  // Fetches the current amount, since changes made before subscribing raised no call here.
  if (CurrencyView* view = GetView()) view->UpdateCurrency();
}
