#pragma once
// The templates of the story screens, their overlays and the gallery; registered before the
// stand-ins so these replace them.
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"

// What an animation shows and hides as the story goes on: the scenes' objects by path.
class ZorvCutsceneStage : public platform::Component, public platform::AnimationEventReceiver {
 protected:
  void Initialise() override;

 private:
  void Set(const std::string& path, bool on);
};

void RegisterCutsceneScreens();
