/*
 * Turns the player's stored progress into arena button states, and turns taps and arrow clicks
 * into camera moves and a stage page for the arena reached. An arrow click moves the camera first,
 * reads back the index it left in Option, and hands that to OnArenaPressed, which selects page 1,
 * loads the stages and settles the arrows through MoveToArena. Option holds the index shared with
 * the camera, while _stageArena remembers which arena the stage page was filled for. Init has to
 * run before the page is shown, since OnShown and OnHidden do nothing until isInit is set.
 */
#include "arena/client/world/story/ChapterSelectionManager.h"
#include "arena/client/kit/ports/ShellPort.h"

#include <string>

#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/popups/PopUpWindow.h"
#include "arena/client/kit/ports/WorldSeams.h"
#include "arena/client/world/cameras/CameraMediator.h"
#include "arena/client/world/story/ArenaButton.h"
#include "arena/client/world/story/ArenaPanel.h"
#include "arena/client/world/story/StageNodeMap.h"
#include "arena/data/LobbyContent.h"
#include "arena/server/player/MapManager.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "foundation/records/StringValueType.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {
// Without an Option instance the index reads as 0, the first arena.
int32_t ArenaIndex() { return Option::Instance() ? Option::Instance()->CurrentArenaIndex() : 0; }
void PlaySound(std::string_view name, float volume = 1) {
  if (SoundPlayer* sound = SoundPlayer::Instance()) sound->PlayOneShot(name, volume);
}
// An arena without stored progress counts as closed, so an arrow that points past the stored
// arenas is hidden by the same test as one that points at a locked arena.
bool IsOpen(int32_t arena) {
  const std::optional<ArenaProgress> progress = PlayerData::GetArenaProgress(arena);
  return progress && progress->ArenaLockType == static_cast<int32_t>(ArenaLockType::Unlocked);
}
// Clears before adding, because UpdateSpecialButtons binds the arrows again on every move. Without
// the clear, the bindings from Init and two moves would make one click run GoToNext three times.
void Rebind(Button* button, ChapterSelectionManager* manager, void (ChapterSelectionManager::*method)()) {
  if (!button) return;
  button->onClick.Clear();
  button->onClick.Add(manager, [manager, method] { (manager->*method)(); });
}
}  // namespace

// Null objects are skipped and SetActive is called only on a real change, so callers may ask for
// the same visibility repeatedly.
void ChapterSelectionManager::Show(SceneObject* o, bool on) {
  if (o && o->ActiveSelf() != on) o->SetActive(on);
}
void ChapterSelectionManager::Show(Button* button, bool on) {
  if (button) Show(button->Object(), on);
}

void ChapterSelectionManager::Init() {
  // A second run would subscribe to ChapterProgressChanged again and number the buttons anew, so
  // only the first call does the work.
  if (isInit) return;
  if (_nodeMap) NodeMap = _nodeMap->GetComponentInChildren<StageNodeMap>(true);
  s_instance.Claim(this);
  ArenaPanel = Object()->GetComponentInChildren<::ArenaPanel>(true);
  if (ArenaPanel) ArenaPanel->Init();
  Animator = Object()->GetComponent<platform::Animator>();
  if (_leftBtnObj) _leftBtn = _leftBtnObj->GetComponent<Button>();
  if (_rightBtnObj) _rightBtn = _rightBtnObj->GetComponent<Button>();
  if (_topBtnObj) _topBtn = _topBtnObj->GetComponent<Button>();
  Rebind(_leftBtn.Get(), this, &ChapterSelectionManager::GoToPrevious);
  Rebind(_rightBtn.Get(), this, &ChapterSelectionManager::GoToNext);
  Rebind(_topBtn.Get(), this, &ChapterSelectionManager::GoToNext);
  Rebind(_replayBtn.Get(), this, &ChapterSelectionManager::OnReplay);
  ArenaButtons.clear();
  if (_arenaButtonParent) {
    int32_t id = 0;
    // Ids follow the order in which the children are found, inactive ones included. The id is also
    // the index in ArenaButtons and the arena number its progress is read by, so reordering the
    // buttons in the hierarchy changes which arena each one stands for.
    for (ArenaButton* button : _arenaButtonParent->GetComponentsInChildren<ArenaButton>(true)) {
      button->Init(id++);
      ArenaButtons.emplace_back(button);
    }
  }
  // The two pages are found by position: child 0 must be the arena page and child 1 the stage
  // page.
  ArenaSelectUI = Object()->GetChild(0);
  StageSelectUI = Object()->GetChild(1);
  Show(_topBtnObj.Get(), false);
  PlayerData::ChapterProgressChanged.Add(this, [this](const PlayerGameProgress&) { OnGameProgressUpdate(); });
  isInit = true;
  // A hub built again (back from a battle) finds the progress already in the store.
  OnGameProgressUpdate();
}

void ChapterSelectionManager::OnShown() {
  if (!isInit || IsDisabled) return;
  // Arrows and road button start hidden; the move to an arena decides which of them come back.
  Show(_leftBtn.Get(), false);
  Show(_rightBtn.Get(), false);
  Show(_roamBtn.Get(), false);
  if (CameraMediator* camera = CameraMediator::Instance()) {
    // Page 0 is selected before the camera opens the map, so a stage page chosen by that opening
    // is not overwritten.
    SetCurrentPageIndex(0);
    camera->OpenArenaMap();
  }
}

void ChapterSelectionManager::OnHidden() {
  if (!isInit || IsDisabled) return;
  if (CameraMediator* camera = CameraMediator::Instance()) camera->ReturnToLobby();
}

// The page is refreshed even when the value is unchanged. OnArenaPressed depends on this: going
// from arena 1 to arena 2 keeps page 1, and an early return would leave the stages of arena 1 on
// screen.
void ChapterSelectionManager::SetCurrentPageIndex(int32_t value) {
  currentPage = value;
  OnPageUpdated();
}

void ChapterSelectionManager::OnPageUpdated() {
  // Any value other than 0 selects the stage page.
  if (currentPage != 0) {
    Show(ArenaSelectUI.Get(), false);
    Show(StageSelectUI.Get(), true);
    Show(_nodeMap.Get(), true);
    Show(_nodeMapUI.Get(), true);
    // The chosen arena's stages, not always the first arena's.
    LoadStages(_stageArena);
    for (const Ref<ArenaButton>& button : ArenaButtons)
      if (button) button->SetVisibility(false);
  } else {
    Show(ArenaSelectUI.Get(), true);
    Show(StageSelectUI.Get(), false);
    if (ArenaPanel) ArenaPanel->Clear();
    Show(_nodeMap.Get(), false);
    Show(_nodeMapUI.Get(), false);
    for (const Ref<ArenaButton>& button : ArenaButtons)
      if (button) button->SetVisibility(true);
  }
}

void ChapterSelectionManager::LoadStages(int32_t arenaId) {
  if (!NodeMap) return;
  const std::optional<ArenaProgress> arena = PlayerData::GetArenaProgress(arenaId);
  // The pointer refers to a local copy and holds only for this call; LoadNodeMap copies the stages
  // it needs. An arena without progress passes null, which empties the map.
  NodeMap->LoadNodeMap(arena ? &*arena : nullptr);
  if (platform::Image* art = _stageArt.Get()) {
    const ArenaData* data = LobbyContent::GetArenaData(arenaId);
    const std::string map(data ? EnumToString(static_cast<arena::server::MapType>(data->MapID)) : std::string_view{});
    // The picture named after the map is tried first. With no arena data the name stays empty and
    // the try is skipped, so arena 3 would then use the picture whose name ends in Arena3.
    platform::SpritePtr picture = map.empty() ? nullptr : platform::Sprite::TryLoad("Sprites/Arena/World/Battle" + map);
    if (!picture) picture = platform::Sprite::Load("Sprites/Arena/World/Arena" + std::to_string(arenaId));
    art->SetSprite(picture);
  }
}

void ChapterSelectionManager::Show() {
  if (Animator) Animator->SetTrigger("Flash");
  JumpToArena(ArenaIndex());
}

void ChapterSelectionManager::JumpToArena(int32_t index) {
  if (CameraMediator* camera = CameraMediator::Instance()) {
    Log::Debug("Jumping to arena: " + std::to_string(index));
    const int code = camera->JumpToArena(index);
    // Code 3 takes the right arrow away and code 2 the left one; any other code leaves both on.
    // MoveToArena reads its code the same way.
    if (code == 3) {
      Show(_rightBtn.Get(), false);
      Show(_leftBtn.Get(), true);
    } else {
      Show(_rightBtn.Get(), true);
      Show(_leftBtn.Get(), code != 2);
    }
    UpdateSpecialButtons();
  }
  // The camera kept the index inside the map.
  OnArenaPressed(ArenaIndex());
}

void ChapterSelectionManager::OnArenaPressed(int32_t arenaID) {
  Log::Debug("Entering Arena #: " + std::to_string(arenaID));
  PlaySound("crowd_victory", 0.15f);
  PlaySound("door");
  // Has to be set before the page is selected, since selecting page 1 loads the stages of this
  // arena.
  _stageArena = arenaID;
  SetCurrentPageIndex(1);
  MoveToArena(arenaID);
  // The camera keeps the index on the map: the stages follow the arena it stands at.
  if (CameraMediator::Instance() && ArenaIndex() != _stageArena) {
    // If 99 is requested on a map that ends at 10, the stages were first loaded for 99, so they
    // are loaded again for 10.
    _stageArena = ArenaIndex();
    LoadStages(_stageArena);
  }
  if (CameraMediator* camera = CameraMediator::Instance()) camera->ZoomOnArena(1);
}

void ChapterSelectionManager::MoveToArena(int32_t index) {
  Log::Debug("Moving to arena " + std::to_string(index));
  CameraMediator* camera = CameraMediator::Instance();
  if (!camera) return;
  const int code = camera->MoveToArenaIndex(index);
  if (code == 2) {
    Show(_rightBtn.Get(), true);
    Show(_leftBtn.Get(), false);
  } else if (code == 3) {
    Show(_rightBtn.Get(), false);
    Show(_leftBtn.Get(), true);
  } else {
    Show(_rightBtn.Get(), true);
    Show(_leftBtn.Get(), true);
  }
  UpdateSpecialButtons();
  HideRoamingButton(transition_time_seconds);
}

void ChapterSelectionManager::GoToNext() {
  Log::Debug(" Going to NEXT - currentIndex: " + std::to_string(ArenaIndex()));
  SoundPlayer::PlayClick();
  if (CameraMediator* camera = CameraMediator::Instance()) {
    const bool further = camera->MoveToNextArena();
    Log::Debug(std::string(" Go to next: ") + (further ? "True" : "False"));
    Show(_rightBtn.Get(), further);
    Show(_leftBtn.Get(), true);
    UpdateSpecialButtons();
    HideRoamingButton(transition_time_seconds);
  }
  if (ArenaPanel) ArenaPanel->Clear();
  // Ends in MoveToArena, which sets the arrows again from the arena reached, so with a camera
  // present the values given above last only until then.
  OnArenaPressed(ArenaIndex());
}

void ChapterSelectionManager::GoToPrevious() {
  Log::Debug(" Going to PREVIOUS - currentIndex: " + std::to_string(ArenaIndex()));
  SoundPlayer::PlayClick();
  if (CameraMediator* camera = CameraMediator::Instance()) {
    // The zoom goes to 0 before the move and back to 1 at the end of OnArenaPressed.
    camera->ZoomOnArena(0);
    const bool further = camera->MoveToPreviousArena();
    Log::Debug(std::string(" Go to previous: ") + (further ? "True" : "False"));
    Show(_rightBtn.Get(), true);
    Show(_leftBtn.Get(), further);
    UpdateSpecialButtons();
    HideRoamingButton(transition_time_seconds);
  }
  if (ArenaPanel) ArenaPanel->Clear();
  OnArenaPressed(ArenaIndex());
}

// Narrows what the callers chose: from here on the arrows are only hidden, so each caller has to
// set them from the camera's answer first.
void ChapterSelectionManager::UpdateSpecialButtons() {
  const int32_t a = ArenaIndex();
  Log::Debug("Updating buttons: " + std::to_string(a));
  auto rowOf = [this](int32_t id) -> SceneObject* {
    // Gives null when the button is missing, for instance when fewer than eight were found, and
    // Show then ignores that row.
    return id < static_cast<int32_t>(ArenaButtons.size()) && ArenaButtons[id] ? ArenaButtons[id]->Object()->Parent() : nullptr;
  };
  const bool secondRow = a >= kSecondRow;
  Rebind(_rightBtn.Get(), this, &ChapterSelectionManager::GoToNext);
  Rebind(_leftBtn.Get(), this, &ChapterSelectionManager::GoToPrevious);
  if (a == kTopButtonArena) Rebind(_topBtn.Get(), this, &ChapterSelectionManager::GoToNext);
  // The next button is the one that would lead onto a hidden arena.
  if (!secondRow && a == kSecondRow - 1)
    if (CameraMediator* camera = CameraMediator::Instance(); camera && !camera->IsArenaButtonVisible(kSecondRow))
      Show(_rightBtn.Get(), false);
  SceneObject* firstRow = rowOf(0);
  SceneObject* second = rowOf(kSecondRow);
  // If both rows were the same object, the second call would undo the first, so nothing is
  // switched then. Otherwise arena 6 shows the first row and arena 7 the second.
  if (firstRow != second) {
    Show(firstRow, !secondRow);
    Show(second, secondRow);
  }
  Show(_topBtnObj.Get(), false);
  HideLockedArenasButtons();
}

// Looks at the direct neighbours only: at arena 2 the left arrow needs arena 1 unlocked and the
// right arrow needs arena 3.
void ChapterSelectionManager::HideLockedArenasButtons() {
  const int32_t a = ArenaIndex();
  if (!IsOpen(a - 1)) Show(_leftBtn.Get(), false);
  if (!IsOpen(a + 1)) Show(_rightBtn.Get(), false);
}

// A transition time of 0 turns this off and leaves the road button as it is.
void ChapterSelectionManager::HideRoamingButton(float seconds) {
  if (transition_time_seconds == 0 || !_roamBtn) return;
  // The road to the world comes back once the glide is over.
  Show(_roamBtn.Get(), false);
  Updater::InvokeOnDelay([this] { Show(_roamBtn.Get(), true); }, seconds, this);
}

void ChapterSelectionManager::OnReplay() {
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  if (!popUps) return;
  // The replay starts only from the OK button; cancelling just closes the window.
  popUps->ShowPopUp(WarningCategory::Warning, StringValueType::PROMPT_REPLAY, StringValueType::OK, [this] { ConfirmReplay(); },
                    StringValueType::CANCEL, [] {
                      if (PopUpSubHandler* p = PopUpSubHandler::Instance()) p->ClosePopUpWindow();
                    });
}

void ChapterSelectionManager::ConfirmReplay() {
  JumpToArena(0);
  ShellPort::Get().ReplayStory();
}

void ChapterSelectionManager::OnGameProgressUpdate() {
  PlayerData* store = PlayerData::Instance();
  const PlayerGameProgress* progress = store ? store->GameProgress() : nullptr;
  if (!progress) return;
  Log::Debug("<color=aqua>Game Progress Received  SaveID: </color> " + std::to_string(progress->SaveId));
  // Empty story data leaves the arena buttons and the replay button as they were instead of
  // locking everything.
  if (progress->SavedData.Count() == 0) {
    Log::Debug("Arenas NULL in gameProgress");
    return;
  }
  for (size_t i = 0; i < ArenaButtons.size(); ++i) {
    ArenaButton* button = ArenaButtons[i].Get();
    if (!button) continue;
    const std::optional<ArenaProgress> arena = PlayerData::GetArenaProgress(static_cast<int32_t>(i));
    // Missing progress reads as locked. The cast accepts any stored number, so 77 gives a value
    // without an enum name, and Size has a name but is not a lock kind; both are replaced below.
    auto lock = arena ? static_cast<ArenaLockType>(arena->ArenaLockType) : ArenaLockType::Locked;
    // A stored value outside the lock kinds shows as locked.
    if (EnumName(lock).empty() || lock == ArenaLockType::Size) lock = ArenaLockType::Locked;
    button->SetState(lock);
  }
  Show(_replayBtn.Get(), store->IsStoryCompleted());
}
