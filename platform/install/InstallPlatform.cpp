/*
 * Installs the subsystems into the application in a fixed order, dropping the old physics world
 * and tweens just before the calls that install them, so a repeated install does not step an
 * earlier run's leftovers.
 */
#include "platform/install/InstallPlatform.h"

#include "platform/application/Application.h"
#include "platform/scene/SceneManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/RenderSystem.h"
#include "platform/serviceui/PlatformServiceScreens.h"
#include "platform/ui/UiSystem.h"

namespace platform {

void InstallPlatform(Application& app) {
  InstallScenes(app);
  InstallRendering(app);
  InstallUi(app);
  Physics2D::Reset();
  InstallPhysics(app);
  Tween::Clear();
  InstallAnimation(app);
  InstallAudio(app);
  InstallServiceScreens();
}

}  // namespace platform
