#pragma once
// The title screen: its Play button shows the loading pop-up and, at the end of the frame, asks the
// login menu's router how to sign the player in.
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Selectable.h"

class TouchScreenView : public platform::Component {
 public:
  static constexpr float kLoadingSeconds = 10;

  platform::Ref<platform::SceneObject> _bgMask;
  platform::Ref<platform::Button> _enterBtn;

  void OnEnterPressed();
  void InvokePress();

 protected:
  void Initialise() override;
  void OnShown() override;
};
