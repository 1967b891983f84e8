/*
 * Scrolls a node map in two independent ways. NodeNavigator moves the map object itself: Init
 * binds the map view, OnMapDrawn marks the open nodes, sets the bounds and starts a glide, and
 * Tick advances it. Glides, keys and drags go through MoveBy, which clamps the position and keeps
 * latestPosition current. MapCamera instead moves a camera that draws into a texture shared with
 * UIWorldMap, and UIWorldMap turns drags on that image into positions for the camera. Both movers
 * hold a state that decides what their Tick does in a frame.
 */
#include "zorv/mapscreen/NodeNavigator.h"

#include <cmath>
#include <limits>

#include "foundation/ScreenBlurrer.h"
#include "foundation/records/GameMath.h"
#include "platform/application/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Graphic.h"
#include "zorv/mapscreen/NodeMapMinigame.h"
#include "zorv/mapscreen/NodeMapView.h"
#include "zorv/mapscreen/ZorvHud.h"
#include "zorv/play/MiniGameCamera.h"
#include "zorv/run/MiniGameManager.h"

using namespace platform;

namespace {
std::string Text(Vector2 v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")"; }
}  // namespace

void NodeNavigator::SetState(NodeNavigatorState state) {
  if (state != _state) Log::Debug("Node navigator State = " + std::to_string(static_cast<int>(state)));
  _state = state;
}

// The template objects themselves become the first entries of the two marker pools. They are
// hidden here because the pools treat an inactive object as free.
void NodeNavigator::Init(MiniGame*) {
  NodeMap = Object()->GetComponentInChildren<NodeMapView>(true);
  if (NodeMap) NodeMap->SetNodeNavigator(this);
  Icons.clear();
  Selectables.clear();
  if (_icon) {
    _icon->Object()->SetActive(false);
    Icons.emplace_back(_icon.Get());
  }
  if (_selectable) {
    _selectable->SetActive(false);
    Selectables.emplace_back(_selectable.Get());
  }
}

bool NodeNavigator::HasNodes() const { return NodeMap && !NodeMap->NodeList.empty(); }

void NodeNavigator::OnMapDrawn() {
  // Set before the early return, so releases and hovering also work on a map drawn without a run.
  isActive = true;
  auto& run = ZorvGameManager::GameData;
  // The arena's chapter selection draws a map without a Zorv run: nothing of the run to show.
  if (!run || !NodeMap) return;
  LoadMap(run->StoryId);
  Camera* camera = MiniGameCamera::CurrentCamera();
  const float rotation = camera ? camera->Object()->Rotation() : 0;
  if (auto* clouds = Object()->GetComponentInChildren<ZorvCloudSystem>(true)) clouds->SetCloudRotation(rotation);

  Vector2 target{0, 0};
  bool foundNeighbour = false;
  for (auto& view : NodeMap->NodeList) {
    // Each unlocked node overwrites target, so the glide heads for the last one in the list. With
    // none unlocked, target stays (0, 0).
    if (!view || view->LockType() != StageLockType::Unlocked) continue;
    // PlaceIconAt copies the node's rotation to the marker, so the node has to be turned first.
    view->Object()->SetRotation(rotation);
    PlaceIconAt(view.Get());
    const Vector3 p = view->Object()->Position();
    target = {p.x, p.y};
    Log::Debug("Looking at node: " + view->ToString());
    // The arrow belongs to the first unlocked node with a completed neighbour that has a view.
    // Later nodes skip the search but still get a marker and update target.
    if (foundNeighbour) continue;
    for (const auto& link : NodeMap->Links) {
      auto other = link->GetLink(view->NodeData.get());
      if (!other || other->GetLockType() != StageLockType::Completed) continue;
      Log::Debug("Looking at next: " + other->ToString());
      if (Node* from = NodeMap->FindView(other.get())) {
        from->PlaceArrowOnNode(_currentPositionTarget.Get());
        foundNeighbour = true;
      }
    }
  }
  // These limits apply to the navigator's own position, not to the nodes. A map from y -20 to 0
  // has h = 20, so the navigator may move between -20 + 17 = -3 and 0 + 18 = 18.
  const float h = NodeMap->MaxPosition.y - NodeMap->MinPosition.y;
  MinBound = {NodeMap->MinPosition.x, NodeMap->MinPosition.y + 0.85f * h};
  MaxBound = {NodeMap->MaxPosition.x, NodeMap->MaxPosition.y + 0.9f * h};
  Log::Debug("NODE BOUNDS MIN: " + Text(MinBound) + " MAX: " + Text(MaxBound));
  // MoveToVector measures the glide from latestPosition, so it must be current before that call.
  const Vector3 here = Object()->Position();
  latestPosition = {here.x, here.y};
  if (_debugTarget) _debugTarget->SetPosition({latestPosition.x, latestPosition.y, 0});
  MoveToVector(target);
  if (auto* ui = dynamic_cast<UI_Lobby_MiniGame*>(MiniGameManager::MiniGameUI())) ui->OnFinishedLoadingMap();
}

// A chapter outside the list falls back to the first template: with three templates, 3 and -1 both
// become 0. The templates are hidden before one is shown, so two pictures never overlap. An empty
// slot leaves no picture shown and the background colour unchanged.
void NodeNavigator::LoadMap(int chapter) {
  Log::Debug("Loading Map: " + std::to_string(chapter));
  if (_mapTemplates.empty()) return;
  if (chapter < 0 || chapter >= static_cast<int>(_mapTemplates.size())) chapter = 0;
  if (MapPicture) MapPicture->SetActive(false);
  for (auto& t : _mapTemplates)
    if (t) t->SetActive(false);
  SceneObject* picture = _mapTemplates[chapter].Get();
  if (!picture) return;
  // The chapter's picture spans the drawn map.
  if (NodeMap) {
    const Vector3 mid = (NodeMap->MinPosition + NodeMap->MaxPosition) * 0.5f;
    const Vector3 origin = Object()->Position();
    picture->SetLocalPosition({mid.x - origin.x, mid.y - origin.y + NodeMapView::yShift, 5});
  }
  picture->SetActive(true);
  MapPicture = picture;
  if (auto* colour = picture->GetComponent<ZorvMap>()) MiniGameCamera::SetCameraBackgroundColor(colour->MapColor());
}

void NodeNavigator::MoveToVector(Vector2 target) {
  targetPosition = target;
  SetState(NodeNavigatorState::MovingAuto);
  // The map moves opposite to the way the view should go. With the map at (0, 0) and a node at (0,
  // 3), the delta is (0, -3), which brings the node down to where the map's origin was.
  finalDelta = latestPosition - target;
  if (_debugTarget) _debugTarget->SetPosition({target.x, target.y, 0});
  moveTimer = 0;
}

void NodeNavigator::DecelerateToVector(Vector2 target) {
  MoveToVector(target);
  // MoveToVector sets MovingAuto, so the state has to be replaced after the call. The two glides
  // differ only in the factor Tick passes to StepAuto.
  SetState(NodeNavigatorState::Decelerating);
}

// Clamps each axis on its own, so a move blocked vertically can still slide sideways.
void NodeNavigator::MoveBy(Vector2 delta) {
  Vector2 next = latestPosition + delta;
  if (next.x < MinBound.x) next.x = MinBound.x;
  else if (next.x > MaxBound.x) next.x = MaxBound.x;
  if (next.y < MinBound.y) next.y = MinBound.y;
  else if (next.y > MaxBound.y) next.y = MaxBound.y;
  Object()->SetPosition({next.x, next.y, 0});
  // The views are told the distance really moved, not the one requested: at y 17.5 with a limit of
  // 18, a delta of 2 reaches them as 0.5. latestPosition must keep its old value until this loop
  // is done.
  if (NodeMap)
    for (auto& view : NodeMap->NodeList)
      if (view) view->OnNodeMapMoved(next - latestPosition);
  latestPosition = next;
}

void NodeNavigator::PlaceIconAt(Node* view) {
  if (!view) return;
  SceneObject* marker = GetSelectableIcon();
  if (!marker) return;
  const Vector2 p = view->GetPosition();
  marker->SetPosition({p.x, p.y, 0});
  marker->SetRotation(view->Object()->Rotation());
  // Activating the marker also takes it out of the pool; until then GetSelectableIcon would hand
  // out the same one again.
  marker->SetActive(true);
  marker->SetLocalScale({0.6f, 0.6f});
}

// Reuses the first inactive marker and grows the pool from the template path only when none is
// free. The result is inactive, or null if no copy can be made; the caller has to activate it.
SceneObject* NodeNavigator::GetSelectableIcon() {
  for (auto& s : Selectables)
    if (s && !s->ActiveSelf()) return s.Get();
  if (_selectablePath.empty() || !platform::Templates::Exists(_selectablePath)) return nullptr;
  SceneObject* copy = platform::Templates::Instantiate(_selectablePath, Object());
  if (!copy) return nullptr;
  copy->SetLocalScale({1, 1});
  copy->SetActive(false);
  Selectables.emplace_back(copy);
  return copy;
}

// Unlike the selectable markers, this pool does not grow: null means that no icon is free.
SpriteRenderer* NodeNavigator::GetNextIcon() {
  for (auto& s : Icons)
    if (s && !s->Object()->ActiveSelf()) return s.Get();
  return nullptr;
}

// Hiding a marker returns it to its pool; nothing is destroyed, so the next map reuses the copies.
void NodeNavigator::RemoveAll() {
  for (auto& s : Icons)
    if (s) s->Object()->SetActive(false);
  for (auto& s : Selectables)
    if (s) s->SetActive(false);
}

// Covers a growing share of the remaining distance: 0.1 s into a glide with factor 0.5, a frame
// moves 5% of what is left, and at 0.2 s 10%.
void NodeNavigator::StepAuto(float factor) {
  moveTimer += Time::DeltaTime();
  const Vector2 step = finalDelta * (moveTimer * factor);
  MoveBy(step);
  // The whole step is subtracted even if MoveBy clamped it, so a glide towards a point beyond the
  // bounds still ends and gives the keys back.
  finalDelta = finalDelta - step;
  if (GameMath::IsWithinDistance(finalDelta, Vector2{0, 0}, 0.01f)) SetState(NodeNavigatorState::MovingByPlayer);
}

void NodeNavigator::Tick() {
  // Keys are ignored while a glide runs. Every other state, Null included, reads them.
  if (_state == NodeNavigatorState::MovingAuto) return StepAuto(auto_speed);
  if (_state == NodeNavigatorState::Decelerating) return StepAuto(decelaration_speed);
  const bool w = Input::GetKey(KeyCode::W) || Input::GetKey(KeyCode::Up);
  const bool s = Input::GetKey(KeyCode::S) || Input::GetKey(KeyCode::Down);
  const bool a = Input::GetKey(KeyCode::A) || Input::GetKey(KeyCode::Left);
  const bool d = Input::GetKey(KeyCode::D) || Input::GetKey(KeyCode::Right);
  if (!w && !s && !a && !d) return;
  // The signs are those of the map, so W moves it down and the view appears to go up. If opposite
  // keys are held, W beats S and D beats A.
  const float vertical = w ? -1.f : s ? 1.f : 0.f;
  const float horizontal = d ? -1.f : a ? 1.f : 0.f;
  const float dt = Time::DeltaTime();
  MoveBy({horizontal * KeySpeed * dt, vertical * KeySpeed * dt});
}

// Every view hears of the press, with the result of its own distance check, so those not hit are
// informed too.
bool NodeNavigator::OnPointerDown(Vector2 p) {
  if (!HasNodes()) return false;
  for (auto& view : NodeMap->NodeList)
    if (view) view->OnPointerDown(view->CheckDistance(p.x, p.y));
  return false;
}

void NodeNavigator::OnPointerUp(Vector2 p) {
  if (!isActive || !HasNodes()) return;
  for (auto& view : NodeMap->NodeList) {
    if (!view) continue;
    if (!view->CheckDistance(p.x, p.y)) {
      view->OnPointerExit();
    } else if (view->OnPointerClicked()) {
      // The first view that accepts the click ends the search and switches off releases and
      // hovering until OnMapDrawn sets isActive again.
      isActive = false;
      return;
    }
  }
}

bool NodeNavigator::OnBeginDrag(Vector2 p) {
  // OnDrag works with differences between events, so without this the first one would jump by the
  // distance from the previous drag's end.
  previousPosition = p;
  return false;
}

bool NodeNavigator::OnDrag(Vector2 p) {
  const Vector2 delta = p - previousPosition;
  previousPosition = p;
  MoveBy(delta);
  lastDragSpeed = delta;
  lastDragTime = Time::GameTime();
  // The nodes have just moved under the pointer, so their hover state is worked out again.
  OnPointerEnter(p);
  return true;
}

bool NodeNavigator::OnEndDrag(Vector2) { return true; }

void NodeNavigator::OnPointerEnter(Vector2 p) {
  if (!isActive || !HasNodes()) return;
  for (auto& view : NodeMap->NodeList) {
    if (!view) continue;
    if (view->CheckDistance(p.x, p.y)) view->OnPointerEnter();
    else view->OnPointerExit();
  }
}

// ---- MapCamera ----

void MapCamera::Initialise() {
  Camera = GetComponent<platform::Camera>();
  localZ = Object()->LocalPosition().z;
  const Vector3 p = Object()->Position();
  initialPosition = {p.x, p.y};
}

void MapCamera::OnFirstFrame() {
  if (Camera) {
    Camera->SetTargetTexture(nullptr);
    // The size is kept at 1 or more, so a screen reporting zero still yields a valid texture. The
    // camera and the interface image share this one object.
    auto texture = std::make_shared<RenderTexture>(std::max(1, Screen::Width()), std::max(1, Screen::Height()));
    Log::Debug(std::string("Map camera draws into ") + TextureName + " " + std::to_string(texture->Width()) + "x" +
               std::to_string(texture->Height()));
    Camera->SetTargetTexture(texture);
    if (_worldMapUI) _worldMapUI->UpdateTargetTexture(texture);
  }
  if (_cameraBounds) {
    // The box in world units: its object's position and scale, its offset and size.
    const Vector3 at = _cameraBounds->Object()->Position();
    const Vector2 scale = _cameraBounds->Object()->LossyScale();
    const Vector2 centre{at.x + _cameraBounds->offset.x * scale.x, at.y + _cameraBounds->offset.y * scale.y};
    // The absolute value keeps minBounds below maxBounds under a mirrored, negative scale. A width
    // of 4 at scale -2 gives a half width of 4.
    const Vector2 half{std::fabs(_cameraBounds->size.x * scale.x) / 2, std::fabs(_cameraBounds->size.y * scale.y) / 2};
    minBounds = centre - half;
    maxBounds = centre + half;
  }
  localZ = Object()->LocalPosition().z;
  const Vector3 p = Object()->Position();
  initialPosition = {p.x, p.y};
  if (Camera) Camera->SetFieldOfView(FieldOfView);
  if (_parent) _parent->SetLocalPosition({0, 0, 10000});
}

void MapCamera::OnShown() {
  if (_bgImage) ScreenBlurrer::SetBlurImage(_bgImage.Get());
}

std::shared_ptr<RenderTexture> MapCamera::GetTargetTexture() const { return Camera ? Camera->TargetTexture() : nullptr; }

float MapCamera::HalfHeight() const { return Camera ? Camera->OrthographicSize() : 5; }

// Expects exactly two corners, the lower left one first, because the first is lowered by 5 and the
// second raised by 5. Any other count leaves the bounds as they were.
void MapCamera::UpdateCameraBounds(const std::vector<Vector2>& corners) {
  if (corners.size() != 2) {
    Log::Error("BOUNDS error!!!");
    return;
  }
  minBounds = {corners[0].x, corners[0].y - 5};
  maxBounds = {corners[1].x, corners[1].y + 5};
  cameraCenterX = corners[0].x + (corners[1].x - corners[0].x) * 0.5f;
  Vector3 p = Object()->Position();
  p.x = cameraCenterX;
  Object()->SetPosition(p);
  // Drags scale inversely with screen height: 886 rows give 6.5, and 1772 rows give 3.25.
  sensitivity = 6.5f / static_cast<float>(std::max(1, Screen::Height())) * 886.f;
}

// Keeps the visible span, not just the centre, one unit inside the bounds. With a lower bound of 0
// and a half height of 5, y = 3 would show from -2, so it is raised by 3 to 6. The x passed in is
// dropped for cameraCenterX.
Vector2 MapCamera::PinToBounds(Vector2 p) const {
  const float half = HalfHeight();
  float y = p.y;
  if (p.y - half < minBounds.y + 1) y = p.y + ((minBounds.y + 1) - (p.y - half));
  else if (p.y + half > maxBounds.y - 1) y = p.y - ((p.y + half) - (maxBounds.y - 1));
  return {cameraCenterX, y};
}

void MapCamera::MoveTo(Vector2 target) {
  targetPosition = {cameraCenterX, target.y};
  _state = ScrollState::Auto;
}

void MapCamera::ChangeZoom(float value) {
  targetZoom = value;
  _zoomState = ScrollState::Auto;
}

// A zero vector ends controller scrolling and hands the camera to drags. Either kind of call
// replaces a glide that is under way.
void MapCamera::MoveCamera(Vector2 move) {
  Motion = move;
  _state = (move.x != 0 || move.y != 0) ? ScrollState::Controller : ScrollState::PlayerControlled;
}

void MapCamera::ZoomCamera(Vector2 move) {
  ZoomMotion = move;
  _zoomState = move.y != 0 ? ScrollState::Controller : ScrollState::PlayerControlled;
}

// Drags are ignored outside PlayerControlled, and that includes the initial Null state.
void MapCamera::OnDragBegin(Vector2 p) {
  if (_state != ScrollState::PlayerControlled) return;
  const Vector3 c = Object()->Position();
  initialPosition = {c.x, c.y};
  startDragPosition = p;
  motionLocked = false;
}

// Setting the world position overwrites the depth, so the stored local z is put back afterwards.
void MapCamera::SetWorld(Vector2 p) {
  Object()->SetPosition({p.x, p.y, 0});
  Vector3 local = Object()->LocalPosition();
  local.z = localZ;
  Object()->SetLocalPosition(local);
}

void MapCamera::UpdatePosition(Vector2 p) { UpdatePosition(p, Time::DeltaTime()); }

void MapCamera::UpdatePosition(Vector2 p, float dt) {
  if (_state != ScrollState::PlayerControlled) return;
  // A glide has moved the camera since the drag's anchor was stored. Anchoring again at the
  // present camera and pointer makes this first event move nothing instead of jumping back.
  if (motionLocked) {
    motionLocked = false;
    const Vector3 c = Object()->Position();
    initialPosition = {c.x, c.y};
    startDragPosition = p;
  }
  // The camera moves against the pointer, so the map seems to follow it. At sensitivity 6.5, a
  // pointer rising by 0.1 lowers the camera by 0.65.
  const Vector2 target = initialPosition + (startDragPosition - p) * sensitivity;
  // A paused game has no frame time: the drag still moves, but leaves no momentum behind.
  if (dt > 0) {
    const Vector2 d = target - previousPosition;
    const float speed = (d.x * d.x + d.y * d.y) / dt;
    currentSpeed = target.y >= previousPosition.y ? speed : -speed;
  } else {
    currentSpeed = 0;
  }
  // Pointer and camera anchors advance with every event. Storing the pinned position means that
  // pulling past an edge builds up no hidden distance, and reversing takes effect at once.
  startDragPosition = p;
  const Vector2 pinned = PinToBounds(target);
  initialPosition = pinned;
  previousPosition = pinned;
  SetWorld(pinned);
}

void MapCamera::OnMoveReached() {
  Vector3 local = Object()->LocalPosition();
  local.z = localZ;
  Object()->SetLocalPosition(local);
  _state = ScrollState::PlayerControlled;
}

void MapCamera::OnZoomTargetReached() {
  Log::Info("Zoom target reached!");
  Vector3 local = Object()->LocalPosition();
  local.z = localZ;
  Object()->SetLocalPosition(local);
  _zoomState = ScrollState::PlayerControlled;
}

void MapCamera::Tick() { Step(Time::DeltaTime(), Time::UnscaledDeltaTime()); }

void MapCamera::Step(float dt, float unscaledDt) {
  const Vector3 c3 = Object()->Position();
  const Vector2 c{c3.x, c3.y};
  switch (_state) {
    case ScrollState::Auto: {
      motionLocked = true;
      // Glides and controller scrolling use unscaled time, so they go on while the game is paused.
      // The clamp stops a long frame from overshooting the target.
      const float t = std::clamp(unscaledDt * moveSpeed, 0.f, 1.f);
      const Vector2 next = c + (targetPosition - c) * t;
      // The glide ends when one frame's step is shorter than 0.05, and that last step is not
      // applied. For a 0.02 s frame at moveSpeed 3, t is 0.06, so this happens with about 0.8
      // units left.
      if (GameMath::IsWithinDistance(next, c, 0.05f)) return OnMoveReached();
      Object()->SetLocalPosition({next.x, next.y, localZ});
      return;
    }
    case ScrollState::Controller: SetWorld(PinToBounds(c + Motion * (autoSpeed * unscaledDt))); return;
    default: {
      if (currentSpeed == 0) return;
      // Momentum is capped and then loses a fixed amount per call, not per second. A speed of 25
      // becomes 9.88 on the first frame and reaches zero after 84.
      const float speed = std::min(std::fabs(currentSpeed), MaxSpeed) - SpeedLossPerFrame;
      if (speed <= 0) {
        currentSpeed = 0;
        return;
      }
      currentSpeed = currentSpeed > 0 ? speed : -speed;
      SetWorld(PinToBounds({c.x, c.y + currentSpeed * dt}));
    }
  }
}

// ---- UIWorldMap ----

void UIWorldMap::Initialise() {
  if (!_rawImage) _rawImage = GetComponent<RawImage>();
}

void UIWorldMap::UpdateTargetTexture(std::shared_ptr<RenderTexture> texture) {
  // Looked up here as well, so a texture that arrives before Initialise is not lost.
  if (!_rawImage) _rawImage = GetComponent<RawImage>();
  if (_rawImage) _rawImage->SetRenderTexture(std::move(texture));
  if (_worldMapCamera) _stageCamera = _worldMapCamera->Camera;
}

namespace {
Vector2 AlongRay(const platform::Camera* camera, Vector2 screen) {
  // Without a camera the screen position passes through unconverted, in pixels.
  if (!camera) return screen;
  const Vector3 p = camera->ScreenPointToRay(screen).GetPoint(UIWorldMap::RayDistance);
  return {p.x, p.y};
}
}  // namespace

Vector2 UIWorldMap::GetEventPosition(const PointerEventData& data) const {
  // Drags are measured through the interface camera, or the main one. The map camera moves during
  // a drag, so positions taken through it would shift under a resting pointer.
  return AlongRay(_UICamera ? _UICamera.Get() : platform::Camera::Main(), data.position);
}

Vector2 UIWorldMap::GetEventWorldMapPosition(const PointerEventData& data) const {
  return AlongRay(_worldMapCamera ? _worldMapCamera->Camera.Get() : nullptr, data.position);
}

void UIWorldMap::OnBeginDrag(PointerEventData& data) {
  _x = _y = -1;
  if (_worldMapCamera) _worldMapCamera->OnDragBegin(GetEventPosition(data));
}

void UIWorldMap::OnDrag(PointerEventData& data) {
  const int x = static_cast<int>(data.position.x), y = static_cast<int>(data.position.y);
  // A repeated event on the same pixel would measure no distance and set the camera's currentSpeed
  // to zero.
  if (x == _x && y == _y) return;
  _x = x;
  _y = y;
  if (_worldMapCamera) _worldMapCamera->UpdatePosition(GetEventPosition(data));
}

void UIWorldMap::OnEndDrag(PointerEventData& data) {
  if (_worldMapCamera) _worldMapCamera->UpdatePosition(GetEventPosition(data));
}
