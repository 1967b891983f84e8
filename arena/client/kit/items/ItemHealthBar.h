#pragma once
// An item's durability bar with its percentage, shown only while the item is damaged.
#include <cstdint>

#include "platform/core/SceneObject.h"

namespace platform {
class Image;
class Label;
}  // namespace platform

class ItemHealthBar : public platform::Component {
 public:
  // The filled image of the second child.
  platform::Image* HealthBarImg = nullptr;
  platform::Label* _hp_text = nullptr;
  bool isInitialized = false;

  void Init();
  float HP() const;
  // The durability ratio 0..1; a ratio that is not a number counts as an undamaged item.
  void SetHP(float ratio);
  void UpdateText(float ratio);
  bool IsOn() const { return Object()->ActiveSelf(); }
  void SetIsOn(bool on);
  // r x 100 to the nearest whole number, halves to even, in single precision.
  static int32_t Percent(float ratio);
};
