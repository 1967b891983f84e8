#pragma once
// What the battle camera asks of the arena world, which lies beside it: the recorded starting
// frame and the backdrop's set-up, foreground and parallax. The world installs them while its
// templates are registered; unset, the camera keeps its own frame and has no backdrop to follow.
#include <cstdint>
#include <optional>

#include "platform/base/Event.h"
#include "platform/base/Math.h"

namespace platform {
class Camera;
class SceneObject;
class SpriteRenderer;
}  // namespace platform

struct BattleCameraSeams {
  // The camera position recorded for a place at the main camera's shape: x, y and size.
  static inline platform::Provider<std::optional<platform::Vector3>(int32_t /*BackgroundTarget*/)> CameraPlace;
  // A backdrop made by WorldSeams::CreateBattleBackground: set up with the camera, its foreground
  // picture (none without one), and told the camera's origin minus its position.
  static inline platform::Provider<void(platform::SceneObject*, platform::Camera*)> InitBackdrop;
  static inline platform::Provider<platform::SpriteRenderer*(platform::SceneObject*)> BackdropForeground;
  static inline platform::Provider<void(platform::SceneObject*, platform::Vector2)> MoveBackdrop;
};
