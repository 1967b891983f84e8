/*
 * Pointer events arrive in screen coordinates, are turned into world points, normally on the z = 0
 * plane, and go on to the mini-game manager. The first frame looks for that manager if none was
 * assigned and hands it the end screen; while there is no manager, input is dropped. For a new
 * screen, the run's records decide whether a tutorial is wanted. The title screen is driven by
 * animation events: a tap triggers the walk, and the door event leads to the next mini-game after
 * a short delay.
 */
#include "zorv/run/MiniGameTapScreen.h"

#include <cmath>

#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Templates.h"
#include "zorv/run/MiniGameManager.h"

using platform::Log;
using platform::SceneObject;

void MiniGameTapScreen::Initialise() {
  s_instance.Claim(this);
  // Overlays left in the scene never show.
  for (MiniGameUI* ui : Object()->GetComponentsInChildren<MiniGameUI>(true)) {
    ui->Object()->SetActive(false);
    SceneObject::Destroy(ui->Object());
  }
}

void MiniGameTapScreen::OnDestroyed() {
  s_instance.Release(this);
}

void MiniGameTapScreen::OnFirstFrame() {
  // This has to come before Init below, which is handed the end screen.
  if (!_endScreenTemplate.empty()) EndGameScreen = platform::Templates::Instantiate(_endScreenTemplate, Object());
  if (!_miniGameManager) {
    // An object without a scene yields an empty list, so the search ends without a match and the
    // error below is logged.
    for (SceneObject* root : Object()->GetScene() ? Object()->GetScene()->RootObjects() : std::vector<SceneObject*>{})
      if (auto* m = root->GetComponentInChildren<MiniGameManager>(true)) {
        _miniGameManager = m;
        break;
      }
  }
  if (_miniGameManager) _miniGameManager->Init(EndGameScreen.Get(), this);
  else Log::Error("The tap screen found no mini-game manager");
}

void MiniGameTapScreen::Tick() {
  if (!_mousePresent || !_miniGameManager) return;
  platform::Vector3 p = GetEventWorldMapPosition(platform::Input::MousePosition());
  _miniGameManager->OnPointerEnter(p.x, p.y);
}

platform::Vector3 MiniGameTapScreen::GetEventWorldMapPosition(platform::Vector2 screen) const {
  platform::Camera* cam = _miniGameCamera.Get();
  if (!cam) return {screen.x, screen.y, 0};
  if (cam->Orthographic()) {
    platform::Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {w.x, w.y, 0};
  }
  // Viewport coordinates are fractions of the camera's pixel size: on a 1280 by 720 camera, the
  // point (640, 360) becomes (0.5, 0.5).
  platform::Ray ray = cam->ViewportPointToRay({screen.x / cam->PixelWidth(), screen.y / cam->PixelHeight()});
  constexpr float tolerance = 1e-6f;
  float distance = RayFallbackDistance;
  // A ray almost parallel to the z = 0 plane would divide by nearly zero, so it keeps the fallback
  // distance.
  if (std::fabs(ray.direction.z) > tolerance) {
    // Solves origin.z + t * direction.z = 0. From z = -10 with direction.z 0.8, t is 12.5; from z
    // = 10 it is -12.5, behind the ray's start, so the fallback of 11 stands.
    const float t = -ray.origin.z / ray.direction.z;
    if (t >= 0) distance = t;
  }
  return ray.GetPoint(distance);
}

// True while the run holds no positive result for the screen's type; types not listed never ask
// for a tutorial. Despite being a check, it creates the run's records when they are missing.
bool MiniGameTapScreen::ChecKTutorial(const MiniGame* screen) {
  if (!screen || !ZorvGameManager::GameData) return false;
  auto& run = *ZorvGameManager::GameData;
  if (!run.GameRecords) run.GameRecords = std::make_shared<ZorvRecords>();
  const ZorvRecords& r = *run.GameRecords;
  switch (screen->Type()) {
    case MiniGameType::TapTap: return r.TapTap <= 0;
    case MiniGameType::ArmWrestling: return r.ArmWrestler <= 0;
    case MiniGameType::FlappyBat: return r.Flitterwing < 1;
    case MiniGameType::Puzzle: return !(r.PuzzleTime > 0);
    case MiniGameType::MemoryGame: return !(r.MemoryTime > 0);
    case MiniGameType::Piano: return r.Piano <= 0;
    case MiniGameType::Boxing: return r.Boxers <= 0;
    default: return false;
  }
}

void MiniGameTapScreen::OnNewMiniGame(MiniGame* screen) {
  // Listeners run before the tutorial flag is settled, so they can't rely on it. The screen must
  // not be null.
  OnScreenLoaded.Invoke(screen);
  screen->HasTutorial = false;
  if (!ChecKTutorial(screen)) return;
  // Set before the window is created, so that code called from there already sees the flag; it is
  // taken back if creation fails.
  screen->HasTutorial = true;
  Log::Debug("Checking tutorial for: " + screen->Object()->Name());
  const bool created = CreateTutorial(Object()->Parent(), screen);
  if (!created) {
    // Waiting for a tutorial that cannot come would leave the screen stuck; it starts at once.
    Log::Warning("Tutorial not found!! " + screen->Object()->Name() + " starts without it");
    screen->HasTutorial = false;
  }
}

namespace {
platform::Vector3 Map(const MiniGameTapScreen& t, const platform::PointerEventData& d) {
  return t.GetEventWorldMapPosition(d.position);
}
}  // namespace

void MiniGameTapScreen::OnPointerDown(platform::PointerEventData& d) {
  // The point is mapped first, then the manager is tested, and without one the event is dropped.
  // The other five handlers work the same way.
  if (auto p = Map(*this, d); _miniGameManager) _miniGameManager->OnPointerDown(p.x, p.y);
}
void MiniGameTapScreen::OnPointerUp(platform::PointerEventData& d) {
  if (auto p = Map(*this, d); _miniGameManager) _miniGameManager->OnPointerUp(p.x, p.y);
}
void MiniGameTapScreen::OnPointerClick(platform::PointerEventData& d) {
  if (auto p = Map(*this, d); _miniGameManager) _miniGameManager->OnPointerClick(p.x, p.y);
}
void MiniGameTapScreen::OnBeginDrag(platform::PointerEventData& d) {
  if (auto p = Map(*this, d); _miniGameManager) _miniGameManager->OnBeginDrag(p.x, p.y);
}
void MiniGameTapScreen::OnDrag(platform::PointerEventData& d) {
  if (auto p = Map(*this, d); _miniGameManager) _miniGameManager->OnDrag(p.x, p.y);
}
void MiniGameTapScreen::OnEndDrag(platform::PointerEventData& d) {
  if (auto p = Map(*this, d); _miniGameManager) _miniGameManager->OnEndDrag(p.x, p.y);
}

void TapScreenMiniGame::Initialise() {
  MiniGame::Initialise();
  OnAnimationEvent("MakeStepSound", &TapScreenMiniGame::MakeStepSound);
  OnAnimationEvent("OpenDoors", &TapScreenMiniGame::OpenDoors);
}

void TapScreenMiniGame::OnGameStart() {
  MiniGame::OnGameStart();
  SoundPlayer::OnEnter_TapScreen();
}

void TapScreenMiniGame::OnPointerDown(platform::Vector2 position) {
  MiniGame::OnPointerDown(position);
  Log::Debug("TapScreenMiniGame");
  OnTapPressed();
}

void TapScreenMiniGame::OnTapPressed() {
  if (auto* animator = GetComponent<platform::Animator>()) animator->SetTrigger("Walk");
  if (MiniGameUI* ui = MiniGameManager::MiniGameUI()) ui->Object()->SetActive(false);
}

void TapScreenMiniGame::MakeStepSound() {
  if (_footClips.empty()) return;
  // Relies on Range leaving out its upper bound: with 3 clips the index must be 0, 1 or 2.
  SoundPlayer::PlayClip(_footClips[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(_footClips.size())))]);
}

void TapScreenMiniGame::OpenDoors() {
  // The player's screen fists (a higher floor) push the doors open.
  OnDoorsOpened.Invoke();
  // Door listeners have been called by now; the change of screen follows 0.3 seconds later.
  Updater::InvokeOnDelay([this] { EnterDoor(); }, 0.3f, this);
}

void TapScreenMiniGame::EnterDoor() {
  ZorvGameManager::GoToNextMiniGame();
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot("door", 1);
}
