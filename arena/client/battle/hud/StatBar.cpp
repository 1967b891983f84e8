/*
 * Shows a ratio as a bar and animates its changes. UpdateStatBar turns value and total into
 * targetValue, picks a direction and starts the ghost; Tick then moves currentValue towards the
 * target through UpdateUpdatable until direction is back at 0. A bar hidden through SetIsVisible
 * takes the new ratio directly, without a run.
 */
#include "arena/client/battle/hud/StatBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/base/Log.h"
#include "platform/base/Saturate.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {
constexpr Color kGain{1, 1, 1, 1};
constexpr Color kLoss{1, 0.82353f, 0, 1};

// Two values count as equal within a millionth of the larger one, so near 1000 a change below
// 0.001 is ignored.
bool Approximately(float a, float b) {
  return std::fabs(a - b) <
         std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::min());
}

Image* Fill(SceneObject* parent, const char* name, Vector2 size, Color colour) {
  Image* image = DefaultControls::CreateImage(parent, name, size, colour);
  image->SetType(ImageType::Filled);
  image->SetFillMethod(FillMethod::Horizontal);
  image->SetRaycastTarget(false);
  return image;
}
}  // namespace

StatBar* StatBar::Create(SceneObject* parent, const char* name, Vector2 size, Color fill) {
  Image* back = DefaultControls::CreateImage(parent, name, size, {0.08f, 0.08f, 0.1f, 0.9f});
  back->SetRaycastTarget(false);
  // The ghost is created before the main fill so that it lies behind it.
  Image* ghost = Fill(back->Object(), "Ghost", size, kLoss);
  Image* front = Fill(back->Object(), "Fill", size, fill);
  Label* label = DefaultControls::CreateLabel(back->Object(), "Value", "", size.y * 0.8f, size);
  label->SetAlignment(TextAnchor::MiddleCenter);
  label->SetRaycastTarget(false);
  auto* bar = back->Object()->AddComponent<StatBar>();
  bar->_frontImage = Ref<Image>(front);
  bar->_middleImage = Ref<Image>(ghost);
  bar->_label = Ref<Label>(label);
  ghost->SetFillAmount(0);
  ghost->Object()->SetActive(false);
  return bar;
}

void StatBar::OnFirstFrame() {
  // An update that came before the first frame may already have started a run, and its ghost must
  // stay.
  if (_middleImage && !IsActive) {
    _middleImage->SetFillAmount(GhostFill());
    _middleImage->Object()->SetActive(false);
  }
}

void StatBar::SetIsVisible(bool value) {
  _isVisible = value;
  Object()->SetActive(value);
}

void StatBar::SetValue(float ratio) {
  if (_frontImage) _frontImage->SetFillAmount(ratio);
}

void StatBar::UpdateStatBar(float value, float totalValue) {
  if (_middleImage) _middleImage->Object()->SetActive(false);
  if (std::isnan(value) || std::isnan(totalValue)) {
    Log::Warning("A stat bar was given a value that is not a number; it keeps what it shows");
    return;
  }
  // A total of 0 falls back on the last nonzero total; if there has been none, the ratio becomes 0
  // and nothing is divided by zero.
  if (totalValue == 0) totalValue = cachedTotal;
  else cachedTotal = totalValue;
  value = std::max(0.f, value);
  // previousValue starts at the lowest float, so the first value passes this check, 0 included.
  if (Approximately(value, previousValue)) return;
  previousValue = value;
  if (!_isVisible) {
    SetValue(totalValue == 0 ? 0.f : value / totalValue);
    return;
  }
  // For 30 of 100 the target is 0.3. The label is not clamped to the total: 120 of 100 fills the
  // bar but reads 120/100.
  targetValue = totalValue == 0 ? 0.f : std::clamp(value / totalValue, 0.f, 1.f);
  if (_label)
    _label->SetText(std::to_string(platform::SaturateCast<int64_t>(value)) + "/" +
                    std::to_string(platform::SaturateCast<int64_t>(std::nearbyint(totalValue))));
  if (currentValue < targetValue) {
    direction = 1;
    if (_middleImage) {
      _middleImage->SetFillAmount(targetValue);
      _middleImage->SetColor(kGain);
    }
  } else if (currentValue > targetValue) {
    direction = -1;
    SetValue(targetValue);
    if (_middleImage) _middleImage->SetColor(kLoss);
  } else {
    direction = 0;
  }
  if (direction != 0 && Object()->ActiveInHierarchy()) {
    if (_middleImage) _middleImage->Object()->SetActive(true);
    IsActive = true;
  } else {
    IsActive = false;
    // With direction 0 this only hides the ghost. For a bar that is not active in the scene it
    // finishes the change at once: the step of 5000 bars at speed 0.5 overshoots and is clamped to
    // the target.
    UpdateUpdatable(10000);
  }
}

void StatBar::UpdateUpdatable(float deltaTime) {
  if (direction == 0) {
    if (_middleImage) _middleImage->Object()->SetActive(false);
    IsActive = false;
    return;
  }
  currentValue += speed * static_cast<float>(direction) * deltaTime;
  if (direction < 0) {
    if (currentValue <= targetValue) {
      currentValue = targetValue;
      direction = 0;
    }
    if (_middleImage) _middleImage->SetFillAmount(currentValue);
  } else {
    if (currentValue >= targetValue) {
      currentValue = targetValue;
      direction = 0;
    }
    SetValue(currentValue);
  }
  if (direction == 0) {
    if (_middleImage) _middleImage->Object()->SetActive(false);
    IsActive = false;
  }
}
