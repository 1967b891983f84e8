#pragma once
// The battle camera as the bodies ask it so far: a fixed framing whose drawing depth follows the
// ground line, so units lower on the screen (nearer) are drawn in front.
#include "platform/base/CurrentInstance.h"
#include "platform/core/SceneObject.h"

class BattleCameraMediator : public platform::Component {
 public:
  // Depth per unit of ground height.
  static constexpr float DEPTH_PER_UNIT = 0.1f;
  static BattleCameraMediator* Instance() { return s_instance.Get(); }
  float GetZComponent(float /*x*/, float y) const { return y * DEPTH_PER_UNIT; }

 protected:
  void Initialise() override { s_instance.Claim(this); }
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  static inline platform::SingleInstance<BattleCameraMediator> s_instance;
};
