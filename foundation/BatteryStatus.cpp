/*
 * Draws the battery indicator from periodic readings. The option hook and the first frame switch
 * the whole object on or off, staying hidden when there is no Option. Tick counts down to Refresh,
 * which passes the current reading to Show; OnShown zeroes the countdown, so a newly shown
 * indicator reads the battery on its next tick.
 */
#include "foundation/BatteryStatus.h"

#include <algorithm>
#include <string>

#include "foundation/LfColors.h"
#include "foundation/Option.h"
#include "platform/base/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

void BatteryStatus::Initialise() {
  s_instance.Claim(this);
  Option::hooks.ShowBattery.Set(this, [this](bool show) { Object()->SetActive(show); });
}

void BatteryStatus::OnFirstFrame() {
  Option* option = Option::Instance();
  Object()->SetActive(option && option->Battery());
}

void BatteryStatus::Tick() {
  _untilRefresh -= platform::Time::DeltaTime();
  if (_untilRefresh > 0) return;
  _untilRefresh = RefreshSeconds;
  Refresh();
}

void BatteryStatus::Show(platform::BatteryState state, float level) {
  // A device without a battery reports -1: shown as empty rather than a negative level.
  level = std::clamp(level, 0.f, 1.f);
  const char* colour = "#ff0000ff";
  if (state == platform::BatteryState::Charging) {
    if (batteryLevelText) batteryLevelText->Object()->SetActive(false);
    if (chargingSymbole) chargingSymbole->SetActive(true);
  } else if (state == platform::BatteryState::Full) {
    if (batteryLevelText) batteryLevelText->Object()->SetActive(false);
    if (chargingSymbole) chargingSymbole->SetActive(false);
    level = 1;
  } else {
    if (chargingSymbole) chargingSymbole->SetActive(false);
    if (batteryLevelText) batteryLevelText->Object()->SetActive(true);
  }
  // Both limits are exclusive: 0.5 is still yellow and 0.2 still red.
  if (state == platform::BatteryState::Full || level > 0.5f)
    colour = "#00ff00ff";
  else if (level > 0.2f)
    colour = "#ffd200ff";
  if (batteryBar) {
    batteryBar->SetColor(LfColors::GetColor(std::string_view(colour)));
    // Only a level of exactly 1 fills the bar; 0.8 fills 0.76, so a nearly full battery keeps a
    // visible gap.
    batteryBar->SetFillAmount(level == 1 ? 1 : level * 0.95f);
  }
  // The cast cuts off the fraction, so 0.555 reads 55%.
  if (batteryLevelText) batteryLevelText->SetText(std::to_string(static_cast<int>(level * 100)) + "%");
}
