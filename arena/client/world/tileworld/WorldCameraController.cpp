/*
 * Moves the world camera and the minimap camera after the followed object, and switches the screen
 * between world and town. The manager drives the rest: SwitchToWorld readies the grid and the
 * walker on its first call, swaps the active objects and snaps the follow camera. From then on
 * each late tick eases that camera, pins its view to the map and stores the result in
 * LatestPosition. The minimap camera takes its own centre from that field, so it copies the eased
 * path and not the walker's. Both cameras stand still while no room tiles exist.
 */
#include "arena/client/world/tileworld/WorldCameraController.h"

#include <algorithm>

#include "arena/client/world/tileworld/CharacterController.h"
#include "arena/client/world/tileworld/WorldGrid.h"
#include "arena/data/MapGenerator.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"

using namespace platform;

namespace world {

namespace {
// For limits 1 and 19 and a half view of 5, centre 3 becomes 6, centre 17 becomes 14 and centre 9
// stays.
float PinAxis(float centre, float half, float low, float high) {
  if (centre - half < low) return low + half;  // a view wider than the map keeps its low edge inside
  if (centre + half > high) return high - half;
  return centre;
}
}  // namespace

Vector2 WorldCameraController::PinToMap(Vector2 centre, const platform::Camera& camera) {
  // The orthographic size is half the view's height, which is the half extent PinAxis expects;
  // times the aspect it gives the half width.
  const float h = camera.OrthographicSize();
  const float w = h * camera.Aspect();
  return {PinAxis(centre.x, w, static_cast<float>(MapGenerator::XMin()) + 1, static_cast<float>(MapGenerator::XMax()) - 1),
          PinAxis(centre.y, h, static_cast<float>(MapGenerator::YMin()) + 1, static_cast<float>(MapGenerator::YMax()) - 1)};
}

void WorldCameraController::SnapToTarget() {
  SceneObject* followed = _followedTransform.Get();
  platform::Camera* camera = GetComponent<platform::Camera>();
  if (!followed || !camera || MapGenerator::RoomTiles().nodes.empty()) return;
  const Vector2 p = PinToMap(followed->Position().XY(), *camera);
  LatestPosition = {p.x, p.y, zPosition};
  Object()->SetPosition(LatestPosition);
}

void WorldCameraController::LateTick() {
  SceneObject* followed = _followedTransform.Get();
  platform::Camera* camera = GetComponent<platform::Camera>();
  if (!followed || !camera || MapGenerator::RoomTiles().nodes.empty()) return;
  // At rate 6 a frame of 1/60 s covers a tenth of the remaining way. Frames longer than 1/6 s are
  // held to 1, so the camera lands on its target and does not overshoot.
  const float t = std::clamp(Time::DeltaTime() * kFollowRate, 0.f, 1.f);
  const Vector2 now = Object()->Position().XY();
  const Vector2 moved = PinToMap(Vector2::Lerp(now, followed->Position().XY(), t), *camera);
  LatestPosition = {moved.x, moved.y, zPosition};
  Object()->SetPosition(LatestPosition);
}

void WorldMinimapCamera::Initialise() {
  if (SceneObject* parent = Object()->Parent()) WorldCamera = parent->GetComponent<WorldCameraController>();
  OneCamera::Initialise();
}

void WorldMinimapCamera::LateTick() {
  WorldCameraController* main = WorldCamera.Get();
  platform::Camera* camera = GetComponent<platform::Camera>();
  if (!main || !camera || MapGenerator::RoomTiles().nodes.empty()) return;
  // Pinned again with this camera's own size, since the world camera's centre was pinned for a
  // view that may be larger or smaller.
  const Vector2 p = WorldCameraController::PinToMap(main->LatestPosition.XY(), *camera);
  // Its own depth keeps it in front of the map; x and y follow the world camera.
  Object()->SetPosition({p.x, p.y, main->zPosition});
}

void WorldCameraManager::OnPressedScreen(float x, float y) {
  Log::Info(" PRESSED:  position: (" + std::to_string(x) + ", " + std::to_string(y) + ")");
  WorldCameraManager* manager = Instance();
  if (!manager) return;
  if (CharacterController* walker = manager->MainCharacter.Get()) walker->OnMouseClicked(x, y);
}

void WorldCameraManager::SwitchToWorld() {
  if (!_ready) {
    // Set before the work below, so a switch made from inside OnWorldReady does not ready the
    // world twice.
    _ready = true;
    if (!WorldGrid) WorldGrid = Object()->GetComponentInChildren<::world::WorldGrid>(true);
    if (::world::WorldGrid* grid = WorldGrid.Get()) grid->Init();
    if (SceneObject* character = _character.Get()) {
      MainCharacter = character->GetComponent<CharacterController>();
      if (CharacterController* walker = MainCharacter.Get()) walker->SetAsMain();
    }
    if (OnWorldReady) OnWorldReady();
  }
  if (SceneObject* town = _townCamera.Get()) town->SetActive(false);
  if (SceneObject* town = _town.Get()) town->SetActive(false);
  if (platform::Camera* camera = _worldCamera.Get()) {
    camera->Object()->SetActive(true);
    camera->SetEnabled(true);
    // Runs after OnWorldReady, so a walker placed there is already in position and the view does
    // not glide in from its old centre.
    if (auto* follow = camera->GetComponent<WorldCameraController>()) follow->SnapToTarget();
  }
  ::world::WorldGrid::SetVisible(true);
}

void WorldCameraManager::SwitchToTown() {
  ::world::WorldGrid::SetVisible(false);
  if (platform::Camera* camera = _worldCamera.Get()) camera->Object()->SetActive(false);
  if (SceneObject* town = _townCamera.Get()) town->SetActive(true);
  if (SceneObject* town = _town.Get()) town->SetActive(true);
}

}  // namespace world
