/*
 * Moves the player's walker and the enemies along paths from PathFinder, and turns taps on the
 * world into move requests. A request generates a path, and at the end of the frame
 * MoveToNextTarget picks a point; WalkStep then advances each frame until the path runs out and
 * OnMovementFinished sets the idle state. Enemies reuse this walk and add a state of their own for
 * idling, wandering and following the main character. Both track their place in _latestPosition,
 * which has to be set through SetLatestPosition so that fog and visibility follow.
 */
#include "arena/client/world/tileworld/CharacterController.h"

#include <cmath>

#include "arena/client/kit/ports/UnitViewPort.h"
#include "arena/client/world/tileworld/FogOfWar.h"
#include "arena/client/world/tileworld/WorldCameraController.h"
#include "arena/client/world/tileworld/WorldObjects.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/core/Callbacks.h"
#include "platform/render/Camera.h"

using namespace platform;

namespace world {

namespace {
// Prints without trailing zeros, so 2.5 is logged as 2.5, where std::to_string would give
// 2.500000.
std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}
}  // namespace

// ---- the walker ----

void CharacterController::SetState(CharacterControllerState state) {
  // The unit view is told only about real changes, so repeated requests for the same state do not
  // restart anything there.
  if (state == _state) return;
  _state = state;
  if (SceneObject* unit = Unit.Get();
      unit && (state == CharacterControllerState::Walking || state == CharacterControllerState::Idling))
    UnitViewPort::Get().SetUnitWalking(unit, state == CharacterControllerState::Walking);
}

void CharacterController::SetLatestPosition(Vector3 p) {
  _latestPosition = p;
  OnPositionUpdate();
}

void CharacterController::SetAsMain() {
  IsMain = true;
  s_main.Claim(this);
  Object()->SetTag(PLAYER_TAG);
}

void CharacterController::OnDestroyed() { s_main.Release(this); }

// Affects the main character only, and only new taps: WalkStep does not look at isPaused, so a
// walk under way continues.
void CharacterController::SetPaused(bool paused) {
  Log::Info(std::string("SetPaused ") + (paused ? "True" : "False"));
  if (CharacterController* main = MainCharacter()) main->isPaused = paused;
}

void CharacterController::OnMouseClicked(float x, float y) {
  if (isPaused) return;
  // The first tap initialises the walker if nothing did so before; later calls return at once.
  Init();
  SetState(CharacterControllerState::Idling);
  RequestMoveToPos(x, y);
}

void CharacterController::Init() {
  if (isInitialized) return;
  isInitialized = true;
  // A cell no walker stands in, so the first position update differs from it and reaches the fog.
  Position = {2147483647, 2147483647};
  if (!Player && !Unit) Player = Object()->GetComponentInChildren<SpriteRenderer>(true);
  pathFinder = std::make_unique<PathFinder>();
  // Virtual: the walker takes its start position at the end of the frame, while an enemy takes it
  // immediately.
  InitializePosition();
}

void CharacterController::InitializePosition() {
  Callbacks::AtEndOfFrame(this, [this] {
    initialPosition = Object()->Position();
    SetLatestPosition(initialPosition);
    Log::Info("InitializePosition: x: " + Num(initialPosition.x) + " y: " + Num(initialPosition.y));
  });
}

void CharacterController::RequestMoveToPos(float x, float y) {
  if (!pathFinder) pathFinder = std::make_unique<PathFinder>();
  // Only the main character places the flag and records the requested position; enemies use the
  // same path code without leaving a mark.
  if (IsMain) {
    Log::Info("Request received to move to : (" + Num(x) + ", " + Num(y) + ")");
    MapGenerator::TileNode* tile = MapGenerator::GetTileAtPosition(x, y);
    // What stands on the tapped tile; an item no longer available gives none.
    WorldItem* item = nullptr;
    if (tile && !tile->Items.empty() && tile->Items.front()->IsAvailable())
      item = dynamic_cast<WorldItem*>(tile->Items.front());
    WorldFlag::PlaceAt(item, {x, y}, tile);
    RequestedPosition = {x, y};
  }
  // The path starts from where the object stands now, so a new request in the middle of a walk
  // turns off from there.
  SetLatestPosition(Object()->Position());
  pathFinder->GeneratePath(_latestPosition.XY(), {x, y}, true);
  Callbacks::AtEndOfFrame(this, [this] { MoveToNextTarget(); });
}

// Together with MoveTo this skips points that are already within reach, until one is far enough
// away to walk to or the path ends.
void CharacterController::MoveToNextTarget() {
  Vector2 next;
  if (pathFinder && pathFinder->TryGetNextPosition(_latestPosition.XY(), next)) {
    MoveTo(next);
    return;
  }
  Callbacks::AtEndOfFrame(this, [this] { OnMovementFinished(); });
}

void CharacterController::MoveTo(Vector2 point) {
  TargetPosition = {point.x, point.y, 0};
  if (Vector2::Distance(point, _latestPosition.XY()) <= kReach) {
    MoveToNextTarget();
    return;
  }
  SetState(CharacterControllerState::Walking);
}

bool CharacterController::CheckIfReached() const {
  return Vector2::Distance(_latestPosition.XY(), TargetPosition.XY()) <= kReach;
}

void CharacterController::FrameStep() { WalkStep(); }

void CharacterController::WalkStep() {
  if (_state != CharacterControllerState::Walking) return;
  const Vector2 from = _latestPosition.XY(), to = TargetPosition.XY();
  const float step = Time::DeltaTime() * _speed;
  const Vector2 delta = to - from;
  const float distance = delta.Magnitude();
  // Landing on the target when it is no further than one step prevents overshooting, and also
  // avoids dividing by a distance of zero. At speed 6 and a frame of 0.02 seconds a step is 0.12,
  // so a target 0.1 away is reached at once.
  const Vector2 moved = distance <= step ? to : from + delta / distance * step;
  // The height stays at the z of the start position, because path points carry only x and y.
  SetLatestPosition({moved.x, moved.y, initialPosition.z});
  if (SpriteRenderer* view = Player.Get()) view->SetSortingOrder(MapGenerator::GetSortingOrder(moved.x, moved.y));
  if (CheckIfReached()) {
    // Within reach the object is put exactly on the target, so small errors do not add up from
    // point to point.
    Object()->SetPosition({TargetPosition.x, TargetPosition.y, initialPosition.z});
    MoveToNextTarget();
  } else {
    Object()->SetPosition(_latestPosition);
  }
}

void CharacterController::OnMovementFinished() {
  if (IsMain) WorldFlag::OnFlagReached();
  SetState(CharacterControllerState::Idling);
}

void CharacterController::OnPositionUpdate() {
  // Floored, so the cell left of zero is -1 and not folded into 0.
  const CellPoint cell = MapGenerator::CellOf(_latestPosition.x, _latestPosition.y);
  // The fog is updated only when the walker enters another cell, not on every frame of a walk.
  if (cell == Position) return;
  Position = cell;
  FogOfWar::UpdatePosition(cell);
}

// ---- enemies ----

void EnemyController::Init() {
  // Creates the path finder and calls the enemy's own InitializePosition, so the home position is
  // known before the idle state is set.
  CharacterController::Init();
  _speed = 6.f;
  SetEnemyState(::EnemyState::Idling);
}

void EnemyController::InitializePosition() {
  // Placed by code, not by a scene: the position holds at once, and a walk under way ends.
  if (pathFinder) {
    // OnPositionUpdate prefers the path's current node over the tile below the enemy, so a node
    // left from the old walk would give the visibility of the old place.
    pathFinder->path.clear();
    pathFinder->CurrentNode = nullptr;
  }
  Stop();
  initialPosition = Object()->Position();
  SetLatestPosition(initialPosition);
}

void EnemyController::SetEnemyState(::EnemyState state) {
  if (state == _enemyState) return;
  _enemyState = state;
  Log::Debug("ENEMY STATE: " + std::string(EnumName(state)));
  // Each new idle spell lasts between 1 and 4 seconds; asking for idle while already idling does
  // not draw a new time.
  if (state == ::EnemyState::Idling) actionTimer = Random::Range(1.f, 4.f);
}

void EnemyController::FrameStep() {
  if (!isInitialized) return;
  Scan();
  WalkStep();
  OnPositionUpdate();  // the fog moves under a standing enemy too
  // The timer is counted down only while idling, because the left side of the condition is tested
  // first.
  if (_enemyState == ::EnemyState::Idling && (actionTimer -= Time::DeltaTime()) <= 0) GoToNextPoint();
}

bool EnemyController::CanSee(const CharacterController& target) const {
  // The sight line is a ray of 8 units against the walker's one-unit body, which nothing stops.
  return Vector2::Distance(_latestPosition.XY(), target.LatestPosition().XY()) <= kSight + 0.5f;
}

void EnemyController::Scan() {
  // The search runs at intervals of scan_timer rather than every frame, with the frame times added
  // up in between.
  if ((scanTimer += Time::DeltaTime()) < scan_timer) return;
  scanTimer = 0;
  CharacterController* main = MainCharacter();
  if (!main) return;
  const float distance = Vector2::Distance(_latestPosition.XY(), main->LatestPosition().XY());
  if (distance <= kScanRange && CanSee(*main)) {
    SetEnemyState(::EnemyState::FollowingPlayer);
    // Requested again at every scan, so the path keeps up with a player who is moving.
    RequestMoveToPos(main->LatestPosition().x, main->LatestPosition().y);
  } else if (_enemyState == ::EnemyState::FollowingPlayer) {
    GoToNextPoint();
  }
}

void EnemyController::GoToNextPoint() {
  SetEnemyState(::EnemyState::WalkingToPoint);
  // The point is chosen around the home position, not the present one, so repeated wandering does
  // not carry the enemy further and further away.
  RequestMoveToPos(initialPosition.x + Random::Range(-kWander, kWander), initialPosition.y + Random::Range(-kWander, kWander));
}

void EnemyController::OnPlayerLost() {
  if (_enemyState == ::EnemyState::FollowingPlayer) GoToNextPoint();
}

void EnemyController::OnMovementFinished() {
  CharacterController::OnMovementFinished();
  // Idling starts the timer that leads to the next wander point. An enemy that caught up with the
  // player idles too, until a scan sees the player again.
  SetEnemyState(::EnemyState::Idling);
}

void EnemyController::MoveTo(Vector2 point) {
  // A point straight above or below does not count as left, so the sprite is then unflipped.
  const bool left = point.x < _latestPosition.x;
  CharacterController::MoveTo(point);
  if (SpriteRenderer* view = Player.Get()) view->SetFlipX(left);
}

void EnemyController::OnPositionUpdate() {
  const MapGenerator::TileNode* tile = pathFinder && pathFinder->CurrentNode
                                           ? pathFinder->CurrentNode
                                           : MapGenerator::GetTileAtPosition(_latestPosition.x, _latestPosition.y);
  const TileVisibility v = tile ? tile->GetTileVisibility() : TileVisibility::Null;
  // Shown on revealed tiles and also where there is no tile at all, since a missing tile gives
  // Null.
  const bool show = v == TileVisibility::Revealed || v == TileVisibility::Null;
  _visibility = v;
  // The sprite and the unit view are touched only when visibility flips, because this runs every
  // frame.
  if (show == _shown) return;
  _shown = show;
  if (SpriteRenderer* view = Player.Get()) view->SetEnabled(show);
  if (SceneObject* unit = Unit.Get()) UnitViewPort::Get().SetUnitShown(unit, show);
}

// ---- input and shadows ----

void WorldTapController::OnFirstFrame() {
  if (CharacterController* walker = m_CharacterController.Get()) walker->SetAsMain();
}

void WorldTapController::OnPointerDown(PointerEventData& data) {
  CharacterController* walker = m_CharacterController.Get();
  Camera* camera = WorldCameraController::Camera();
  // A tap is dropped when there is no walker to send or no camera to convert it with.
  if (!walker || !camera) return;
  const Vector3 p = camera->ScreenToWorldPoint({data.position.x, data.position.y, 100});
  walker->OnMouseClicked(p.x, p.y);
}

void WorldPointListener::OnPointerClick(PointerEventData& data) {
  Camera* camera = WorldCameraController::Camera();
  if (!camera) return;
  const Vector3 p = camera->ScreenToWorldPoint({data.position.x, data.position.y, 100});
  // The same conversion as for the walker, but the point goes to the camera manager and moves
  // nobody here.
  WorldCameraManager::OnPressedScreen(p.x, p.y);
}

void ShaddowTracker::LateTick() {
  SceneObject* followed = _parentTracked.Get();
  if (!followed) return;
  const Vector3 p = followed->Position();
  if (followXOnly) {
    Vector3 own = Object()->Position();
    // Keeps the tracker's own y and z; the other branch copies the followed position whole, z
    // included.
    Object()->SetPosition({p.x, own.y, own.z});
  } else {
    Object()->SetPosition(p);
  }
}

}  // namespace world
