/*
 * Fills an item's durability bar and decides from the ratio whether the bar and its percentage are
 * visible.
 */
#include "arena/client/kit/items/ItemHealthBar.h"

#include <cmath>
#include <string>

#include "foundation/records/GameMath.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

void ItemHealthBar::Init() {
  isInitialized = true;
  platform::SceneObject* bar = Object()->GetChild(1);
  HealthBarImg = bar ? bar->GetComponent<platform::Image>() : nullptr;
  SetIsOn(false);
}

float ItemHealthBar::HP() const { return HealthBarImg ? HealthBarImg->FillAmount() : 1.f; }

int32_t ItemHealthBar::Percent(float ratio) {
  // The product in single precision: 0.135 x 100 lies just above 13.5.
  const float hundredths = ratio * 100.f;
  // Halves go to the even neighbour: a ratio of 0.125 gives 12.5 and so 12.
  return GameMath::RoundHalfEven(hundredths);
}

void ItemHealthBar::SetHP(float ratio) {
  if (std::isnan(ratio)) {
    platform::Log::Warning("An item's durability ratio is not a number; its bar stays hidden");
    // A ratio of 1 fills the bar and makes UpdateText hide it.
    ratio = 1;
  }
  if (HealthBarImg) HealthBarImg->SetFillAmount(ratio);
  UpdateText(ratio);
}

void ItemHealthBar::UpdateText(float ratio) {
  // Both ends are excluded, so a ratio of 0 hides the bar just as 1 does; 0.996 is still visible
  // and reads "100%".
  const bool visible = ratio > 0 && ratio < 1;
  if (visible && _hp_text) _hp_text->SetText(FormatText("{0}%", {std::to_string(Percent(ratio))}));
  SetIsOn(visible);
}

void ItemHealthBar::SetIsOn(bool on) {
  if (Object()->ActiveSelf() != on) Object()->SetActive(on);
}
