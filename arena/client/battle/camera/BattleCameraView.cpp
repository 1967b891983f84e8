/*
 * Builds and runs the battle's camera rig. Build makes the chain of objects, and Init frames the
 * arena, creates the backdrop and crowd and looks up the parts that move and shake the camera.
 * Until Init has run, motion and shake requests are dropped, because those parts are not yet
 * known. After that LateTick calls Step, which handles a tap, then the motion, then the shake.
 */
#include "arena/client/battle/camera/BattleCameraView.h"

#include "arena/client/battle/camera/CameraMovable.h"
#include "arena/client/battle/units/Movable.h"
#include "arena/client/battle/units/PublicManager.h"
#include "arena/client/battle/units/Unit.h"
#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/ports/WorldPort.h"
#include "arena/client/kit/ports/WorldSeams.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Physics3D.h"
#include "platform/render/Camera.h"

using platform::SceneObject;

namespace {
// The battle's starting place among the recorded camera places.
constexpr int32_t kBattleInitial = 100;
}  // namespace

// The nesting matters: the shaking object sits below the moving one and the camera below both, so
// a shake adds to a follow or close-up without overwriting its position. The returned view still
// needs Init.
BattleCameraView* BattleCameraView::Build(SceneObject& parent) {
  SceneObject* root = SceneObject::Create("BattleCamera", &parent);
  root->SetLocalPosition({0, 0, -10});
  SceneObject* movable = SceneObject::Create("CameraMovable", root);
  movable->AddComponent<::CameraMovable>();
  SceneObject* shakable = SceneObject::Create("CameraShakable", movable);
  shakable->AddComponent<platform::Animator>()->SetController(CameraShackable::kController);
  shakable->AddComponent<CameraShackable>();
  SceneObject* eye = SceneObject::Create("Camera", shakable);
  eye->SetTag("MainCamera");
  auto* camera = eye->AddComponent<platform::Camera>();
  camera->SetOrthographicSize(5);
  // Over any camera a scene below may have left on.
  camera->SetDepth(2);
  SceneObject* backdrops = SceneObject::Create("BattleBackgroundManager", &parent);
  auto* view = root->AddComponent<BattleCameraView>();
  view->_camera = camera;
  view->_BattleBackgroundManager = backdrops;
  return view;
}

// The steps build on one another: the camera is framed first, the backdrop is then set up with it,
// and the moving and shaking parts come last because they are handed both. With no camera found,
// the rest still runs and is passed null.
void BattleCameraView::Init() {
  if (!_camera) _camera = Object()->GetComponentInChildren<platform::Camera>(true);
  platform::Camera* camera = _camera.Get();
  if (camera)
    if (std::optional<platform::Vector3> place = WorldPort::Get().CameraPlace(kBattleInitial)) {
      platform::Log::Debug("Adjusting camera position zoom: " + std::to_string(place->z));
      const platform::Vector3 at = camera->Object()->Position();
      // The recorded z is a zoom and not a depth. A place of (1, 2, 6) puts the camera at x 1, y 2
      // with its own z unchanged, and sets the orthographic size to 6.
      camera->Object()->SetPosition({place->x, place->y, at.z});
      camera->SetOrthographicSize(place->z);
    }
  // Drawn even when the player's data replaces it just below, so Init takes one number from the
  // shared random sequence either way.
  int32_t map = platform::Random::Range(0, 11);
  if (PlayerData* player = PlayerData::Instance(); player && player->GamePrefData)
    map = player->GamePrefData->MapInitialData.MapId;
  SceneObject* parent = _BattleBackgroundManager ? _BattleBackgroundManager.Get() : Object();
  SceneObject* backdrop = WorldPort::Get().CreateBattleBackground(parent, map);
  BattleBackgroundParallax = backdrop;
  if (backdrop) {
    WorldPort::Get().InitBackdrop(backdrop, camera);
    ::PublicManager* crowd = backdrop->GetComponentInChildren<::PublicManager>(true);
    if (!crowd) {
      // The world's backdrop marks where the crowd sits; the crowd itself is the battle's.
      SceneObject* seats = backdrop->FindChild("Public");
      // A backdrop without a "Public" child gets the crowd directly under itself.
      crowd = ::PublicManager::Build(seats ? seats : backdrop);
    }
    PublicManager = crowd;
    crowd->Init();
  }
  // The member has the same name as its type, so the type needs the leading :: here.
  CameraMovable = Object()->GetComponentInChildren<::CameraMovable>(true);
  CameraShakable = Object()->GetComponentInChildren<CameraShackable>(true);
  if (CameraMovable) CameraMovable->Init(this, camera);
  if (CameraShakable) CameraShakable->Init(this, camera, backdrop);
}

void BattleCameraView::FollowUnit(Unit* unit) {
  if (CameraMovable) CameraMovable->FollowUnit(unit);
}
void BattleCameraView::ReturnToOrigin() {
  if (CameraMovable) CameraMovable->ReturnToOrigin();
}
void BattleCameraView::JumpToOrigin() {
  if (CameraMovable) CameraMovable->JumpToOrigin();
}
void BattleCameraView::ZoomInOnUnit(Unit* unit, float timeInSeconds) {
  if (CameraMovable) CameraMovable->CloseUpOnUnit(unit, timeInSeconds);
}
void BattleCameraView::HardZoomInOnUnit(Unit* unit, float timeInSeconds) {
  if (CameraMovable) CameraMovable->HardCloseUpOnUnit(unit, timeInSeconds);
}
void BattleCameraView::HardZoomInOnTransform(SceneObject* transform, float timeInSeconds) {
  if (CameraMovable) CameraMovable->HardCloseUpOnTransform(transform, timeInSeconds);
}
void BattleCameraView::ShakeCamera(CameraShackable::CameraShakingMotions motion) {
  if (CameraShakable) CameraShakable->SetShake(motion);
}

// Gives the z where a ray along +z meets the ground layer. On a ground of z = 0.1 y + 0.05 x, the
// point (0, -2) gives -0.2. A miss also gives 0, so the result alone does not tell a miss from
// ground at depth 0.
float BattleCameraView::GetZComponent(float x, float y) const {
  // Cast at the point asked about, from the camera's depth.
  const int32_t layer = platform::LayerMask::NameToLayer(kGroundLayer);
  // An unknown layer name gives a negative index, and shifting by that below would be undefined.
  if (layer < 0) return 0;
  const platform::RaycastHit hit =
      platform::Physics::Raycast({x, y, Object()->Position().z}, {0, 0, 1}, 0, 1 << layer);
  return hit ? hit.point.z : 0.f;
}

// Takes the 2D collider under the point. A unit's body uses up the tap even when no unit is
// attached to it; any other collider is offered to the story characters.
void BattleCameraView::HandleTap(platform::Vector2 screenPoint) {
  if (!_camera) return;
  const platform::Vector3 world = _camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
  platform::Collider2D* hit = platform::Physics2D::OverlapPoint({world.x, world.y});
  if (!hit) return;
  if (auto* body = hit->Object()->GetComponent<Animatable>()) {
    if (body->unit) body->unit->OnSelect();
    return;
  }
  WorldPort::Get().TapStoryCharacter(hit->Object());
}

// The tap comes first, so it is resolved against the camera position the player was looking at.
// The shake follows the motion because it has to be limited from where the motion has just put the
// camera.
void BattleCameraView::Step(float dt) {
  if (platform::Input::AnyKeyDown() || platform::Input::GetMouseButtonDown(0)) HandleTap(platform::Input::MousePosition());
  if (CameraMovable) CameraMovable->Step(dt);
  if (CameraShakable) CameraShakable->Step();
}

void BattleCameraView::LateTick() { Step(platform::Time::DeltaTime()); }
