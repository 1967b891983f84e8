#pragma once
// The bonus gauge of a mini-game overlay: a fill and a "+N" label that pops with a sound when the
// number changes; the whole gauge fades back while there is nothing on it.
#include <cstdint>

#include "platform/core/SceneObject.h"

namespace platform {
class CanvasGroup;
class Image;
class Label;
}  // namespace platform

class ZorvLevelBonus : public platform::Component {
 public:
  static constexpr float FadedAlpha = 0.3f;
  platform::Ref<platform::Image> _fill;

  // Finds its label and fade group among its children (the overlay calls it when it is made).
  void Init();
  void Set(float fill, int32_t value);
  void SetFill(float fill);
  int32_t Value() const { return _value; }
  void SetValue(int32_t value);

  // A gauge as an overlay's template lays it out, under `parent`.
  static ZorvLevelBonus* Create(platform::SceneObject* parent);

 private:
  platform::Ref<platform::Label> _label;
  platform::Ref<platform::CanvasGroup> _group;
  int32_t _value = -1;
};
