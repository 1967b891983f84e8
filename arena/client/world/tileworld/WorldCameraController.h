#pragma once
// The world's cameras: the follow camera that eases towards the player's walker and never shows past
// the line one unit inside the map, its minimap camera, and the manager that switches a view to the
// world and passes screen presses to the player's walker.
#include <functional>

#include "platform/base/CurrentInstance.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

namespace world {

class CharacterController;
class WorldGrid;

// A camera component that is the one of its kind while it lives: Self::Camera() finds it.
template <class Self>
class OneCamera : public platform::Component {
 public:
  static platform::Camera* Camera() { return s_camera.Get(); }

 protected:
  void Initialise() override {
    if (auto* camera = GetComponent<platform::Camera>()) s_camera.Claim(camera);
  }
  void OnDestroyed() override { s_camera.Release(GetComponent<platform::Camera>()); }

 private:
  static inline platform::SingleInstance<platform::Camera> s_camera;
};

class WorldCameraController : public OneCamera<WorldCameraController> {
 public:
  static constexpr float kFollowRate = 6.f;
  // The view centre moved so that a view of the camera's size stays one unit inside the map.
  static platform::Vector2 PinToMap(platform::Vector2 centre, const platform::Camera& camera);

  platform::Ref<platform::SceneObject> _followedTransform;
  float zPosition = -100;
  platform::Vector3 LatestPosition;
  // Jumps to the followed object at once (a new world, the view shown again).
  void SnapToTarget();

 protected:
  void LateTick() override;
};

class WorldMinimapCamera : public OneCamera<WorldMinimapCamera> {
 public:
  platform::Ref<WorldCameraController> WorldCamera;

 protected:
  void Initialise() override;
  void LateTick() override;
};

class WorldCameraManager : public platform::Component {
 public:
  static WorldCameraManager* Instance() { return instance.Get(); }
  // A press on the world's screen (world coordinates), for the player's walker.
  static void OnPressedScreen(float x, float y);

  platform::Ref<platform::SceneObject> _townCamera, _town;
  platform::Ref<platform::Camera> _worldCamera;
  platform::Ref<platform::SceneObject> _character;
  platform::Ref<::world::WorldGrid> WorldGrid;
  platform::Ref<CharacterController> MainCharacter;
  // Called once the grid has made its world (the view places what stands on it).
  std::function<void()> OnWorldReady;

  // Readies the world (once) and shows it in place of the town.
  void SwitchToWorld();
  void SwitchToTown();

 protected:
  void Initialise() override { instance.Claim(this); }
  void OnDestroyed() override { instance.Release(this); }

 private:
  static inline platform::SingleInstance<WorldCameraManager> instance;
  bool _ready = false;
};

}  // namespace world
