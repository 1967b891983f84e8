#pragma once
// A radial button menu: shows its first few buttons on a circle whose start angle depends on how
// many show, mirrors to either side, and hides with its animation.
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Animator;
class RadialLayoutGroup;
}  // namespace platform

class RadialLayoutController : public platform::Component {
 public:
  platform::Ref<platform::Animator> Animator;
  platform::Ref<platform::RadialLayoutGroup> RadialLayout;
  int32_t childCount = 0;

  void ShowButtons(int32_t amount);
  // 1 keeps the menu's side, -1 mirrors it.
  void SetScale(float direction);
  void HideAll();
  static float StartAngleFor(int32_t amount);

 protected:
  void Initialise() override;
};
