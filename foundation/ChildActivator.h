/*
 * Passes its own show and hide events on to the direct children, overriding whatever active state
 * they had before.
 */
#pragma once
// Its direct children follow its own activation.
#include "platform/core/SceneObject.h"

class ChildActivator : public platform::Component {
 protected:
  void OnShown() override { SetChildren(true); }
  void OnHidden() override { SetChildren(false); }

 private:
  void SetChildren(bool active) {
    for (platform::SceneObject* child : Object()->Children()) child->SetActive(active);
  }
};
