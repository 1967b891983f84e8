#pragma once
// One bar of a unit's health, mana or stamina. A change animates through a ghost fill behind the
// main one: a loss drops the main fill at once and shrinks a gold ghost to it, a gain shows a white
// ghost at the target and grows the main fill to it, half a bar per second.
#include <cstdint>
#include <limits>

#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "platform/base/Time.h"
#include "platform/ui/Label.h"

class StatBar : public platform::Component {
 public:
  // A bar of the given size under `parent`: back, ghost fill, main fill and a value label.
  static StatBar* Create(platform::SceneObject* parent, const char* name, platform::Vector2 size, platform::Color fill);

  platform::Ref<platform::Image> _frontImage, _middleImage;
  platform::Ref<platform::Label> _label;
  float currentValue = 0, targetValue = 0;
  int32_t direction = 1;
  bool IsActive = false;
  float previousValue = std::numeric_limits<float>::lowest();
  float speed = 0.5f;
  float cachedTotal = 0;

  void UpdateStatBar(float value, float totalValue);
  void UpdateUpdatable(float deltaTime);
  void SetValue(float ratio);
  void Kill() { SetValue(0); }
  bool IsVisible() const { return _isVisible; }
  void SetIsVisible(bool value);
  float MainFill() const { return _frontImage ? _frontImage->FillAmount() : 0.f; }
  float GhostFill() const { return _middleImage ? _middleImage->FillAmount() : 0.f; }
  bool GhostShown() const { return _middleImage && _middleImage->Object()->ActiveSelf(); }

 protected:
  void OnFirstFrame() override;
  void Tick() override { UpdateUpdatable(platform::Time::DeltaTime()); }
  void OnDestroyed() override { IsActive = false; }

 private:
  bool _isVisible = true;
};
