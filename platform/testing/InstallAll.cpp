/*
 * Clears physics and tween state left by an earlier application, then installs physics, animation
 * and audio into the given one.
 */
#include "platform/testing/InstallAll.h"

#include "platform/core/Application.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Physics2D.h"

namespace platform::testing {

void InstallAll(Application& app) {
  Physics2D::Reset();
  InstallPhysics(app);
  Tween::Clear();
  InstallAnimation(app);
  InstallAudio(app);
}

}  // namespace platform::testing
