/*
 * Passes each request to the world object that exists at that moment, looked up through its static
 * instance or on the object handed in. An absent camera, page, tile view or backdrop turns the
 * call into a no-op or into a false, null or nullopt answer, so callers need not know which
 * screens are up. No target is stored between calls, and the bool answers tell the caller whether
 * the request was taken.
 */
#include "arena/client/world/WorldMediator.h"
#include "arena/client/kit/ports/ShellPort.h"

#include "arena/client/kit/menu/Menu.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/menu/WindowView.h"
#include "arena/client/world/ambient/StoryCharacter.h"
#include "arena/client/world/ambient/StoryCharacterManager.h"
#include "arena/client/world/cameras/BattleBackground.h"
#include "arena/client/world/cameras/CameraMediator.h"
#include "arena/client/world/cameras/CameraRatioFinder.h"
#include "arena/client/world/story/ChapterSelectionManager.h"
#include "arena/client/world/tileworld/TileWorldView.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Selectable.h"

using platform::SceneObject;

namespace {

// Null for a null object as well as for one without the component, so the backdrop methods need a
// single check.
BattleBackgroundParallax* Backdrop(SceneObject* o) { return o ? o->GetComponent<BattleBackgroundParallax>() : nullptr; }

}  // namespace

void WorldMediator::LendOnce() {
  // Declared before the lease: statics are destroyed in reverse order, so the lease ends while the
  // object it lends still exists.
  static WorldMediator answers;
  static platform::Lease lease = WorldPort::Lend(&answers);
}

void WorldMediator::MoveCamera(int32_t place) {
  if (CameraMediator* camera = CameraMediator::Instance()) camera->MoveTo(static_cast<BackgroundTarget>(place));
}

void WorldMediator::JumpCamera(int32_t place) {
  if (CameraMediator* camera = CameraMediator::Instance()) camera->JumpTo(static_cast<BackgroundTarget>(place));
}

void WorldMediator::CameraReturnToSky() {
  if (CameraMediator* camera = CameraMediator::Instance()) camera->ReturnToSky();
}

// On false the arrival callback is dropped without being called, so a caller that waits for it has
// to look at the result.
bool WorldMediator::CameraGoTo(Destination where, std::function<void()> onArrived) {
  CameraMediator* camera = CameraMediator::Instance();
  if (!camera) return false;
  camera->GoTo(where, std::move(onArrived));
  return true;
}

bool WorldMediator::OpenChapterPage() {
  ChapterSelectionManager* page = ChapterSelectionManager::Instance();
  // Checked before the lobby is hidden: without a page the lobby stays on screen.
  if (!page) return false;
  // The page replaces the lobby: its Back button shows the lobby again.
  if (kit::Menu* lobby = ShellPort::Get().CurrentMenu()) lobby->Object()->SetActive(false);
  page->Object()->SetActive(true);
  return true;
}

bool WorldMediator::EnterTileWorld() {
  world::TileWorldView* view = world::TileWorldView::Made();
  if (!view) return false;
  view->Object()->SetActive(true);
  view->Enter();
  return true;
}

void WorldMediator::LeaveTileWorld() {
  if (world::TileWorldView* view = world::TileWorldView::Shown()) view->Leave();
}

bool WorldMediator::TakesBackKey() {
  if (world::TileWorldView::TakeBackKey()) return true;
  // The chapter page stands in for the lobby it hid: the key closes what is open over it, else
  // steps back as its own Back button does (the lobby's back step would leave for the fighters).
  ChapterSelectionManager* page = ChapterSelectionManager::Instance();
  // A page that exists but is not shown must not take the key, or its hidden Back button would be
  // pressed.
  if (!page || !page->Object()->ActiveInHierarchy()) return false;
  // A window over the page takes the key first, so one press closes one layer and the page stays.
  if (WindowStack* stack = WindowStack::Instance(); stack && stack->TakeBackKey()) return true;
  for (platform::Button* button : page->Object()->GetComponentsInChildren<platform::Button>(false))
    if (button->Object()->Name() == "Back") {
      // Runs the button's own handlers, so the key and a click on Back cannot drift apart.
      button->onClick.Invoke();
      return true;
    }
  return false;
}

SceneObject* WorldMediator::CreateBattleBackground(SceneObject* parent, int32_t mapType) {
  if (!parent) return nullptr;
  auto* manager = parent->GetComponent<BattleBackgroundManager>();
  // Added on the first request only; later backgrounds under the same parent go through the same
  // manager.
  if (!manager) manager = parent->AddComponent<BattleBackgroundManager>();
  BattleBackgroundParallax* backdrop = manager->CreateBackground(mapType);
  return backdrop ? backdrop->Object() : nullptr;
}

void WorldMediator::InitBackdrop(SceneObject* backdrop, platform::Camera* camera) {
  if (BattleBackgroundParallax* b = Backdrop(backdrop)) b->Init(camera);
}

platform::SpriteRenderer* WorldMediator::BackdropForeground(SceneObject* backdrop) {
  BattleBackgroundParallax* b = Backdrop(backdrop);
  return b ? b->GetForeGroundSpriteRenderer() : nullptr;
}

void WorldMediator::MoveBackdrop(SceneObject* backdrop, platform::Vector2 delta) {
  if (BattleBackgroundParallax* b = Backdrop(backdrop)) b->UpdatePosition(delta);
}

std::optional<platform::Vector3> WorldMediator::CameraPlace(int32_t place) {
  const CameraPosition* p = CameraRatioFinder::GetCoordinates(static_cast<BackgroundTarget>(place));
  if (!p) return std::nullopt;
  // The third component is the camera's size, not a depth.
  return platform::Vector3{p->x, p->y, p->camera_size};
}

void WorldMediator::RefreshStoryCharacters() { world::StoryCharacterManager::Refresh(); }

void WorldMediator::RequestNextDialog() {
  if (world::StoryCharacterManager* manager = world::StoryCharacterManager::Instance()) manager->RequestNextDialog();
}

bool WorldMediator::TapStoryCharacter(SceneObject* tapped) { return world::StoryCharacterManager::Press(tapped); }
