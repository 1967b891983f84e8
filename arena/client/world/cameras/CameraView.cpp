/*
 * Moves the hub camera either at once or frame by frame. A jump places it directly, while a move
 * only records TargetPosition, distanceToTravel and the moving state, which Step then eases
 * toward. Named places take their coordinates from CameraRatioFinder, arenas take theirs from the
 * active backdrop. LastPosition holds where the camera last stood, and its difference from the new
 * position is what shifts the parallax layers, so whatever places the camera has to keep it
 * current. Zoom has its own state and runs beside the glide. Init comes first, as it finds the
 * camera and the backdrops.
 */
#include "arena/client/world/cameras/CameraView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "arena/client/kit/effects/BlurBackground.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/cinematics/CinematicViewer.h"
#include "arena/client/world/cameras/HubTaps.h"
#include "arena/client/world/cameras/BackgroundParallax.h"
#include "arena/client/world/cameras/BlackScreen.h"
#include "arena/client/world/cameras/CameraRatioFinder.h"
#include "arena/client/world/story/ChapterSelectionManager.h"
#include "arena/client/world/tileworld/TileWorldView.h"
#include "foundation/Option.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "arena/client/kit/ports/HubPort.h"

using namespace platform;

namespace {
// The tolerance grows with the values: near 1.78 it is about 1.8e-6. The tiny floor is needed
// because the comparison is strict, and 0 against 0 would otherwise count as different.
bool ApproximatelyEqual(float a, float b) {
  const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8);
  return std::fabs(a - b) < tolerance;
}

void PlaySound(std::string_view name) {
  if (SoundPlayer* sound = SoundPlayer::Instance()) sound->PlayOneShot(name);
}
}  // namespace

// Derives the fade times from the distanceToTravel of this moment: 14 units at speed 4 give 14 / 4
// * 2 = 7 seconds. It overwrites timeToAlpha and restarts timeTraveled, so an InitDim call has to
// come after it to keep its delay.
void CameraView::SetCurrentSpeed(float v) {
  _currentSpeed = v;
  timeTraveled = 0;
  totalTimeToTravel = timeToAlpha = v != 0 ? distanceToTravel / v * 2 : 0;
}

// The direction is chosen against the size at the time of the call. An equal size counts as
// zooming out, which the next Step ends at once on exactly z.
void CameraView::SetTargetZoom(float z) {
  ZoomState = z >= Size() ? CameraZoomState::zoomOut : CameraZoomState::zoomIn;
  _targetZoom = z;
}

int32_t CameraView::CurrentArenaIndex() { return Option::Instance() ? Option::Instance()->CurrentArenaIndex() : 0; }
void CameraView::SetCurrentArenaIndex(int32_t index) {
  if (Option* option = Option::Instance()) option->SetCurrentArenaIndex(index);
}

// Without a camera the component's own object stands in for it, here and in PlaceCamera, so the
// position arithmetic still works.
Vector3 CameraView::CameraAt() const { return Camera ? Camera->Object()->Position() : Object()->Position(); }
void CameraView::PlaceCamera(Vector3 p) {
  if (Camera)
    Camera->Object()->SetPosition(p);
  else
    Object()->SetPosition(p);
}
float CameraView::Size() const { return Camera ? Camera->OrthographicSize() : 0; }
void CameraView::SetSize(float size) {
  if (Camera) Camera->SetOrthographicSize(size);
}

void CameraView::Init() {
  currentBackgroundTarget = BackgroundTarget::Sky;
  state = CameraState::nothing;
  SetCurrentSpeed(lobby_speed);
  Camera = Object()->GetComponent<platform::Camera>();
  if (Camera) {
    // Holds only until the jump to the sky below finds a recorded size; without such a record it
    // stays.
    Camera->SetOrthographicSize(0.33f);
    // Remembered now so that the first Step does not take the present shape for a changed one.
    CameraAspectRatio = Camera->Aspect();
  }
  LobbyBackground = ChapterBackground = nullptr;
  if (SceneObject* parent = _backgroundParent.Get()) {
    const auto backdrops = parent->GetComponentsInChildren<::BackgroundParallax>(true);
    for (::BackgroundParallax* backdrop : backdrops) backdrop->Init(CameraAt());
    // The order of the children gives them their roles: the first backdrop is the lobby's, the
    // second the chapter map's.
    if (!backdrops.empty()) LobbyBackground = backdrops[0];
    if (backdrops.size() > 1) ChapterBackground = backdrops[1];
  }
  GoToLobbyScreen(BackgroundTarget::Sky);
}

// Layers go back to their start before the camera is put at the position that belongs to that
// start, and LastPosition is read afterwards. The next parallax shift then begins from a matching
// pair.
void CameraView::ShowBackdrop(bool chapter) {
  if (LobbyBackground) LobbyBackground->Object()->SetActive(!chapter);
  if (ChapterBackground) ChapterBackground->Object()->SetActive(chapter);
  BackgroundParallax = chapter ? ChapterBackground : LobbyBackground;
  if (::BackgroundParallax* active = BackgroundParallax.Get()) {
    active->ResetInitialPosition();
    PlaceCamera(active->InitialCameraPosition);
  }
  const Vector3 p = CameraAt();
  LastPosition = {p.x, p.y};
  SetCurrentSpeed(arena_speed);
}

void CameraView::GoToLobbyScreen(BackgroundTarget startingPosition) {
  Dim = false;
  // Has to be cleared before the jump, because JumpTo goes to the current arena instead of the
  // named place while it is set.
  IsOnChapterSelction = false;
  ShowBackdrop(false);
  JumpTo(BackgroundTarget::Sky, true);
  if (startingPosition != BackgroundTarget::Sky) MoveTo(startingPosition);
  // Comes last, so a callback armed before this call is dropped. One meant for the move started
  // above has to be armed after returning.
  OnStopMthd = nullptr;
}

void CameraView::BackgroundChanged(BackgroundTarget target) {
  if (target == BackgroundTarget::Sky) HubPort::Get().SetBackgroundsVisible(true);
}

// On the chapter map the named place is ignored and the current arena is placed again, which is
// what a changed screen shape needs there. For a place without a record the target is still noted,
// but the camera stays put.
void CameraView::JumpTo(BackgroundTarget target, bool updateMusic) {
  if (IsOnChapterSelction) {
    JumpToArena(CurrentArenaIndex());
    return;
  }
  currentBackgroundTarget = target;
  if (updateMusic) BackgroundChanged(target);
  if (const CameraPosition* p = CameraRatioFinder::GetCoordinates(target)) {
    JumpToPosition(p->x, p->y, false, false);
    SetSize(p->camera_size);
  } else {
    Log::Debug("Camera Position is null - Return");
  }
}

void CameraView::JumpToPosition(float x, float y, bool pinToBounds, bool ignoreLast) {
  try {
    Log::Debug("Jumping to: " + std::to_string(x) + ", " + std::to_string(y));
    // Every arena jump goes back to the size held on entering the map. The starting value -1 means
    // that none has been taken yet.
    if (IsOnChapterSelction && ArenaCameraOriginalSize > 0) SetSize(ArenaCameraOriginalSize);
    current_position = {x, y, 0};
    if (pinToBounds) current_position = PinToBounds(current_position);
    PlaceCamera(current_position);
    // With ignoreLast the layers stay where they are. Otherwise they get the old position minus
    // the new: a jump from x 0 to x 12 passes -12.
    if (!ignoreLast)
      if (::BackgroundParallax* active = BackgroundParallax.Get())
        active->UpdateParallaxPosition({LastPosition.x - current_position.x, LastPosition.y - current_position.y});
    LastPosition = {current_position.x, current_position.y};
    state = CameraState::nothing;
  } catch (const std::exception&) {
    Log::Debug("<color=red>Camera Error</color>");
  }
}

bool CameraView::MoveTo(BackgroundTarget target) {
  if (!Object()->ActiveInHierarchy()) PlaySound("miss");
  if (BlackScreen* black = BlackScreen::Instance()) black->MakeDisappear();
  currentBackgroundTarget = target;
  BackgroundChanged(target);
  const CameraPosition* p = CameraRatioFinder::GetCoordinates(target);
  if (!p) {
    Log::Debug("Camera Position not found...");
    JumpToPosition(0, 0, false, true);
    // Put off to the end of the frame, so the callback does not run inside this call and whoever
    // waits for the arrival is still answered.
    Updater::InvokeAtEndOfFrame([this] { OnReached(); }, this);
    return false;
  }
  Log::Debug("Moving to :" + EnumToString(target));
  SetCurrentSpeed(lobby_speed);
  MoveToPosition(p->x, p->y);
  // After MoveToPosition, which may reset the size on the chapter map; the zoom direction depends
  // on the size it finds.
  SetTargetZoom(p->camera_size);
  return true;
}

// Only records the goal; Step does the moving. LastPosition is read afresh so that the first frame
// shifts the layers by that frame's movement alone.
void CameraView::MoveToPosition(float x, float y) {
  if (IsOnChapterSelction && ArenaCameraOriginalSize > 0) SetSize(ArenaCameraOriginalSize);
  state = CameraState::moving;
  TargetPosition = {x, y};
  const Vector3 p = CameraAt();
  LastPosition = {p.x, p.y};
  distanceToTravel = std::hypot(TargetPosition.x - p.x, TargetPosition.y - p.y);
}

// Pushes the view back inside the left, right and lower bounds; there is no upper one. The half
// width is size times width over height: size 4 on 1600 by 800 pixels gives 8. With a left bound
// of -20, x = -15 would show down to -23, so x becomes -12.
Vector3 CameraView::PinToBounds(Vector3 position) const {
  const ::BackgroundParallax* active = BackgroundParallax.Get();
  const std::optional<Vector3> bounds = active ? active->Bounds_MinX_MaxX_MinY() : std::nullopt;
  if (!bounds || !Camera) return position;
  const float s = Size();
  const float height = Camera->PixelHeight();
  if (!(height > 0)) return position;
  const float h = s * Camera->PixelWidth() / height;
  const float minX = bounds->x, maxX = bounds->y, minY = bounds->z;
  float dx = 0, dy = 0;
  if (position.x - h < minX)
    dx = minX - (position.x - h);
  else if (position.x + h > maxX)
    dx = maxX - (position.x + h);
  if (position.y - s < minY) dy = minY - (position.y - s);
  return {position.x + dx, position.y + dy, position.z};
}

// The argument is used as a delay in seconds, not as an opacity: Step starts the shade once
// timeTraveled passes it. Values outside 0 to below 1 become 0.4. With a total of 7 seconds, the
// shade at 1.1 seconds is 0.7 / 7 = 0.1.
void CameraView::InitDim_Black(float alphaStart) {
  BlackScreen* black = BlackScreen::Instance();
  if (!black) return;
  if (alphaStart < 0 || alphaStart >= 1) alphaStart = 0.4f;
  Dim = true;
  black->InitColor("");
  timeToAlpha = alphaStart;
}

void CameraView::InitDim_White(float alphaStart) {
  BlackScreen* black = BlackScreen::Instance();
  if (!black) return;
  if (alphaStart < 0 || alphaStart >= 1) alphaStart = 0.7f;
  Dim = true;
  black->InitColor("#ffffffff");
  timeToAlpha = alphaStart;
}

void CameraView::SetVisible(bool on) {
  SetEnabled(on);
  if (Camera) Camera->SetEnabled(on);
}

void CameraView::OnReached() {
  Log::Debug(std::string("--- On reached ... Invoking: ") + (OnStopMthd ? "callback" : "nothing"));
  // Emptied before the call; clearing the field afterwards would wipe a callback armed by the one
  // running.
  OnStopMethod callback = std::exchange(OnStopMthd, nullptr);
  if (callback) callback();
}

void CameraView::SwitchToArenaSelection() {
  IsOnChapterSelction = true;
  ArenaCameraOriginalSize = Size();
  ShowBackdrop(true);
  if (ChapterSelectionManager* manager = ChapterSelectionManager::Instance()) manager->Show();
  OnStopMthd = nullptr;
}

// The answer says whether another arena lies beyond the one reached, not whether the camera moved:
// from the ninth of ten it goes to the tenth and answers false.
bool CameraView::MoveToNextArena() {
  PlaySound("miss");
  Vector3 p{};
  ::BackgroundParallax* active = BackgroundParallax.Get();
  const bool further = active && active->MoveToNextArena(p);
  MoveToPosition(p.x, p.y);
  // After MoveToPosition, since the times are worked out from the distance it has just measured.
  SetCurrentSpeed(arena_speed);
  return further;
}

bool CameraView::MoveToPreviousArena() {
  PlaySound("miss");
  Vector3 p{};
  ::BackgroundParallax* active = BackgroundParallax.Get();
  const bool further = active && active->MoveToPreviousArena(p);
  MoveToPosition(p.x, p.y);
  SetCurrentSpeed(arena_speed);
  return further;
}

int CameraView::MoveToArena(int32_t index) {
  PlaySound("miss");
  Log::Debug("MOVING TO ARENA " + std::to_string(index));
  // Stored before the backdrop is asked, because the backdrop stores the arena it really settles
  // on: 12 among ten buttons ends as 9.
  SetCurrentArenaIndex(index);
  Vector3 p{};
  ::BackgroundParallax* active = BackgroundParallax.Get();
  const int code = active ? active->MoveToArena(index, p) : ::BackgroundParallax::kNotInChapterSelect;
  Log::Debug("Position: " + std::to_string(p.x) + ", " + std::to_string(p.y));
  MoveToPosition(p.x, p.y);
  SetCurrentSpeed(arena_speed);
  return code;
}

int CameraView::JumpToArena(int32_t index) {
  Log::Debug("JUMPING TO ARENA " + std::to_string(index));
  SetCurrentArenaIndex(index);
  Vector3 p{};
  ::BackgroundParallax* active = BackgroundParallax.Get();
  // The backdrop's MoveToArena picks the arena and fills in p; it is JumpToPosition below that
  // places the camera.
  const int code = active ? active->MoveToArena(index, p) : ::BackgroundParallax::kNotInChapterSelect;
  Log::Debug("Position: " + std::to_string(p.x) + ", " + std::to_string(p.y));
  JumpToPosition(p.x, p.y, true, false);
  return code;
}

bool CameraView::IsArenaButtonVisible(int32_t id) const {
  const ::BackgroundParallax* active = BackgroundParallax.Get();
  return active && active->IsButtonVisible(id);
}

// One frame in fixed order: a changed shape, then the zoom, then the glide with its fade and
// arrival. The zoom stands before the check for a move, so it also runs while the camera rests.
void CameraView::Step(float dt) {
  if (!Camera) return;
  const float aspect = Camera->Aspect();
  if (!ApproximatelyEqual(aspect, CameraAspectRatio)) {
    // Jumping also ends a glide in progress, whose goal was recorded for the old shape.
    JumpTo(currentBackgroundTarget, true);
    CameraAspectRatio = aspect;
  }
  if (ZoomState == CameraZoomState::zoomOut) {
    const float size = Size() + dt * zoom_speed_default;
    if (size >= _targetZoom) {
      SetSize(_targetZoom);
      ZoomState = CameraZoomState::nothing;
    } else {
      SetSize(size);
    }
  } else if (ZoomState == CameraZoomState::zoomIn) {
    const float size = Size() - dt * zoom_speed_default;
    if (size <= _targetZoom) {
      SetSize(_targetZoom);
      ZoomState = CameraZoomState::nothing;
    } else {
      SetSize(size);
    }
  }
  if (state != CameraState::moving) return;
  // A share of the remaining way, so the glide slows as it nears the goal: at speed 4 and 0.02
  // seconds it covers 8 percent, 0.8 of 10 units and then 0.736. The clamp keeps a long frame from
  // overshooting.
  const float k = math::Clamp01(dt * _currentSpeed);
  const Vector3 p = CameraAt();
  Vector3 candidate{p.x + (TargetPosition.x - p.x) * k, p.y + (TargetPosition.y - p.y) * k, p.z + (0 - p.z) * k};
  // Pinned before the layers are shifted, so they follow the way the camera can really go.
  candidate = PinToBounds(candidate);
  if (::BackgroundParallax* active = BackgroundParallax.Get())
    active->UpdateParallaxPosition({LastPosition.x - candidate.x, LastPosition.y - candidate.y});
  const float ex = candidate.x - TargetPosition.x, ey = candidate.y - TargetPosition.y;
  const float d2 = ex * ex + ey * ey;
  if (Dim) {
    timeTraveled += dt;
    if (timeTraveled > timeToAlpha)
      if (BlackScreen* black = BlackScreen::Instance())
        black->UpdateAlpha(totalTimeToTravel > 0 ? (timeTraveled - timeToAlpha) / totalTimeToTravel : 1.f);
  }
  // With a callback armed, arrival counts from about 0.045 units away, the root of 0.002. Without
  // one the glide goes on to the snap or the stall below.
  if (d2 <= kArrivalSq && OnStopMthd) {
    Log::Debug("Position Reached");
    OnReached();
    if (Dim) {
      Dim = false;
      if (BlackScreen* black = BlackScreen::Instance()) black->Hide();
    }
    state = CameraState::nothing;
    return;
  }
  if (d2 <= kSnapSq) {
    candidate = {TargetPosition.x, TargetPosition.y, 0};
    state = CameraState::nothing;
  } else if (std::hypot(candidate.x - LastPosition.x, candidate.y - LastPosition.y) < kStall) {
    // Ends a glide that hardly advances, such as one held at a bound short of its goal. At speed 1
    // and 60 frames a second that is also how the easing ends, about 0.006 units from the target.
    state = CameraState::nothing;
  }
  PlaceCamera(candidate);
  LastPosition = {candidate.x, candidate.y};
}

// The jump pins the camera again but sets the state to nothing, so the state is kept and put back
// to let a glide continue.
void CameraView::OnFocusChanged(bool hasFocus) {
  if (!hasFocus) return;
  const CameraState kept = state;
  const Vector3 p = CameraAt();
  JumpToPosition(p.x, p.y, true, false);
  state = kept;
}

void CameraView::Tick() {
  const bool pressed = Input::GetMouseButtonDown(0) || Input::GetMouseButtonDown(1) || Input::GetMouseButtonDown(2);
  if (pressed) HandleTap(Input::MousePosition());
}

void CameraView::HandleTap(Vector2 screenPoint) {
  if (!Camera || CinematicViewer::Showing()) return;
  // The tile world stands over the hub: its taps are the walker's.
  if (world::TileWorldView::Shown()) return;
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance(); popUps && popUps->IsPopUpOn()) return;
  if (BackgroundBlurrMediator* blur = BackgroundBlurrMediator::Instance())
    if (BlurBackground* b = blur->GetBlurBackground(); b && b->Object()->ActiveInHierarchy()) return;
  const Vector3 world = Camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
  // Tests the point tapped, not the figure: a collider reaching into the band is not pressed by a
  // tap above it.
  if (world.y < kTapMinY || world.y > kTapMaxY) return;
  Collider2D* hit = Physics2D::OverlapPoint({world.x, world.y});
  if (!hit) return;
  SceneObject* o = hit->Object();
  Log::Debug("<color=purple>Hit TARGET: </color>" + o->Name());
  // Told of every figure hit, whatever follows. The handlers after it are asked in turn until one
  // answers true, and Flyer hears only of what none of them took.
  HubTaps::Passer(o);
  if (HubTaps::DailyChest(o) || HubPort::Get().TapFighter(o) || HubTaps::StoryCharacter(o) || HubTaps::Chicken(o)) return;
  HubTaps::Flyer(o);
}
