/*
 * Keeps the chosen game kind and team size, turns a play press into an arena request and watches
 * whether a battle comes of it. Init collects the buttons and Begin presses the saved choices, so
 * the settings, the display and the highlights go through the same path as a real press. Play
 * hides the buttons and starts either a WorldPlayerFinder or a direct join, and Tick ends the
 * search if the battle instance has not changed in time. The button lists and SearchingGame are
 * static, so they outlive one screen and are emptied by Init or the reset hook.
 */
#include "arena/client/accounts/online/WorldArenaManager.h"
#include "arena/client/kit/ports/ShellPort.h"

#include "arena/client/accounts/online/GameTypeButton.h"
#include "arena/client/accounts/online/GameTypeDisplay.h"
#include "arena/client/accounts/online/OnlineTexts.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/ports/WorldSeams.h"
#include "arena/server/facade/LocalServerManager.h"
#include "foundation/SoundPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/ui/Selectable.h"
#include "platform/core/ResetList.h"

using namespace platform;
using Size = ::NumberOfPlayersType;

namespace {

void OneShot(std::string_view sound, float volume) {
  if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot(sound, volume);
}

void Show(const Ref<Button>& button, bool shown) {
  if (Button* b = button.Get()) b->Object()->SetActive(shown);
}

::TypeOfGame SavedType() { return Option::Instance() ? Option::Instance()->TypeOfGame() : ::TypeOfGame::World; }
Size SavedSize() { return Option::Instance() ? Option::Instance()->NumberOfPlayersType() : Size::player_1v1; }

}  // namespace

void WorldArenaManager::Init() {
  // Only one screen may be registered. A second one is destroyed after a short delay, and its flag
  // keeps Begin and OnDestroyed from touching the shared state in the meantime.
  if (_instance.Get() && _instance.Get() != this) {
    _duplicate = true;
    SceneObject::Destroy(Object(), 0.1f);
    return;
  }
  if (SceneObject* full = _buttonLayout.Get()) full->SetActive(false);
  if (SceneObject* simple = _buttonLayoutSimple.Get()) simple->SetActive(true);
  SearchingGame = false;
  _instance.Claim(this);
  if (auto* display = Object()->GetComponentInChildren<GameTypeDisplay>(true)) {
    GameTypeDisplay_ = display;
    display->Init();
  }
  // A saved kind or size that no button carries (a damaged setting) simply chooses none here;
  // Begin then falls back to the simple World button and 3v3.
  const ::TypeOfGame savedType = SavedType();
  const Size savedSize = SavedSize();
  // These lists are static, so buttons of an earlier screen would otherwise stay in them.
  GameTypeButtons.clear();
  GameTypeButtonsSimple.clear();
  PlayerNumberButtons.clear();
  if (SceneObject* full = _buttonLayout.Get()) {
    for (GameTypeButton* b : full->GetComponentsInChildren<GameTypeButton>(true)) {
      GameTypeButtons.emplace_back(b);
      b->Init();
      if (b->TypeOfGame() == savedType) _selectedGameType = b;
    }
    for (PlayerNumberButton* b : full->GetComponentsInChildren<PlayerNumberButton>(true)) {
      PlayerNumberButtons.emplace_back(b);
      b->Init();
      if (b->NumberOfPlayersType() == savedSize) _playerNumberType = b;
    }
  }
  if (SceneObject* simple = _buttonLayoutSimple.Get())
    for (GameTypeButton* b : simple->GetComponentsInChildren<GameTypeButton>(true)) {
      GameTypeButtonsSimple.emplace_back(b);
      b->Init();
      b->IsSimple = true;
      // This loop runs after the full layout's, so when both layouts carry the saved kind the
      // simple button wins. Begin then presses a simple button, which also picks a size.
      if (b->TypeOfGame() == savedType) _selectedGameType = b;
    }
  if (Button* play = _onPlayBtn.Get()) play->onClick.Add(this, [this] { OnPlayPressed(); });
  if (Button* play = _onPlayBtn2.Get()) play->onClick.Add(this, [this] { OnPlayPressedSimple(); });
  if (Button* back = _backBtn.Get()) back->onClick.Add(this, [this] { OnReturn(); });
}

void WorldArenaManager::Begin() {
  if (_duplicate) return;
  if (GameTypeButton* chosen = _selectedGameType.Get()) {
    OnGameTypePressed(chosen);
  } else {
    for (const Ref<GameTypeButton>& b : GameTypeButtonsSimple)
      if (b && b->TypeOfGame() == ::TypeOfGame::World) _selectedGameType = b;
    for (const Ref<PlayerNumberButton>& b : PlayerNumberButtons)
      if (b) {
        b->Init();
        if (b->NumberOfPlayersType() == Size::player_3v3) _playerNumberType = b;
      }
    if (GameTypeButton* chosen = _selectedGameType.Get()) OnGameTypePressed(chosen);
  }
  OneShot("crowd_victory", 0.4f);
  // Pressed after the kind, because a simple kind button presses a size of its own.
  // _playerNumberType was fixed earlier, so it has the last word.
  if (PlayerNumberButton* size = _playerNumberType.Get()) OnPlayerNumberPressed(size);
}

// Static, so the choice is written to the registered screen; while none is registered the press
// does nothing.
void WorldArenaManager::OnGameTypePressed(GameTypeButton* button) {
  WorldArenaManager* screen = _instance.Get();
  if (!screen || !button) return;
  screen->TypeOfGame = button->TypeOfGame();
  if (Option* options = Option::Instance()) options->SetTypeOfGame(screen->TypeOfGame);
  screen->UpdateGameType();
  for (const Ref<GameTypeButton>& b : GameTypeButtons)
    if (b) b->SetSelected(b.Get() == button);
  // A button of the full layout stops here and leaves the team size and the simple buttons'
  // highlight alone.
  if (!button->IsSimple) return;
  // The picks are positions in PlayerNumberButtons: Infinity takes the first and World the third.
  // A list too short for the pick leaves the size unchanged.
  const size_t pick = button->TypeOfGame() == ::TypeOfGame::Infinity ? 0 : 2;
  if ((button->TypeOfGame() == ::TypeOfGame::Infinity || button->TypeOfGame() == ::TypeOfGame::World) &&
      pick < PlayerNumberButtons.size() && PlayerNumberButtons[pick])
    OnPlayerNumberPressed(PlayerNumberButtons[pick].Get());
  for (const Ref<GameTypeButton>& b : GameTypeButtonsSimple)
    if (b) b->SetSelected(b.Get() == button);
}

void WorldArenaManager::OnPlayerNumberPressed(PlayerNumberButton* button) {
  WorldArenaManager* screen = _instance.Get();
  if (!screen || !button) return;
  screen->NumberOfPlayersType = button->NumberOfPlayersType();
  if (Option* options = Option::Instance()) options->SetNumberOfPlayersType(screen->NumberOfPlayersType);
  screen->UpdateGameType();
  for (const Ref<PlayerNumberButton>& b : PlayerNumberButtons)
    if (b) b->SetSelected(b.Get() == button);
}

void WorldArenaManager::UpdateGameType() {
  SoundPlayer::PlayClick();
  OneShot("bubble", 1);
  if (GameTypeDisplay* display = GameTypeDisplay_.Get()) display->UpdateGameType(TypeOfGame, NumberOfPlayersType);
}

// Sizes 1 to 3 are added to the first arena of the kind, so World with 2 gives World_1 + 1, which
// is World_2. This needs the arenas of a kind to have consecutive values. ArenaName::Size stands
// for "none".
ArenaName WorldArenaManager::ArenaFor(::TypeOfGame kind, Size size) {
  const int32_t n = static_cast<int32_t>(size);
  if (n < 1 || n > 3) return ArenaName::Size;
  if (kind == ::TypeOfGame::Infinity) return static_cast<ArenaName>(static_cast<int32_t>(ArenaName::Endless_1) + n - 1);
  if (kind == ::TypeOfGame::World) return static_cast<ArenaName>(static_cast<int32_t>(ArenaName::World_1) + n - 1);
  return ArenaName::Size;
}

void WorldArenaManager::OnPlayPressed() { Play(ArenaFor(TypeOfGame, NumberOfPlayersType)); }

// The simple layout ignores the chosen team size: Infinity goes to Endless_1, and World draws its
// arena at random.
void WorldArenaManager::OnPlayPressedSimple() {
  ArenaName arena = ArenaName::Size;
  if (TypeOfGame == ::TypeOfGame::Infinity) arena = ArenaName::Endless_1;
  if (TypeOfGame == ::TypeOfGame::World)
    arena = static_cast<ArenaName>(static_cast<int32_t>(ArenaName::World_1) + Random::Range(0, 3));
  Play(arena);
}

void WorldArenaManager::Play(ArenaName arena) {
  // Must be set before the finder starts, since its AllLoaded gives up when SearchingGame is
  // false. For Endless_1 that check happens inside the EnterWorldArena call below.
  SearchingGame = true;
  OneShot("crowd_victory", 0.4f);
  OneShot("Drumhits 2", 0.6f);
  if (Animator* animator = _animator.Get()) animator->SetBool("IsSearching", true);
  if (GameTypeDisplay* display = GameTypeDisplay_.Get()) display->SetSearching(true);
  Show(_onPlayBtn, false);
  Show(_onPlayBtn2, false);
  Show(_backBtn, false);
  _lastArena = arena;
  Log::Debug("Trying to enter: " + EnumToString(arena));
  // Remembered before the request so that a new battle shows as a different pointer. It is only
  // compared, never followed.
  _battleBefore = arena::server::LocalServerManager::BattleInstance();
  // A negative count means the finder does not serve this arena, ArenaName::Size included. Zero
  // still goes to the finder, because Endless_1 is entered without opponents.
  if (WorldPlayerFinder::PlayersFor(arena) >= 0) {
    _finder = std::make_unique<WorldPlayerFinder>();
    // Replaces the finder's default, which would only restore the buttons, with one that also
    // shows the message. It has to be in place before EnterWorldArena, which can cancel before it
    // returns.
    _finder->OnCancelSearch = [] { EndSearchWithoutOpponents(); };
    _finder->EnterWorldArena(arena);
  } else {
    ShellPort::Get().JoinArenaStage(static_cast<int32_t>(arena), 0);
  }
  // A search that starts no battle would wait for ever: it ends shortly with a message (the
  // finder's after the other players' fighters had time to load).
  const float wait = _finder ? _noBattleDelay + WorldPlayerFinder::kLoadInterval * 6 + 5 : _noBattleDelay;
  if (arena::server::LocalServerManager::BattleInstance() == _battleBefore) _noBattleTimer = wait;
}

// A negative timer means nothing is being watched. From 0.6 with frames of 0.25 it goes to 0.35,
// 0.10 and then -0.15, where it fires. It is set back to -1 first, so one search ends here only
// once.
void WorldArenaManager::Tick() {
  if (_noBattleTimer < 0) return;
  _noBattleTimer -= Time::DeltaTime();
  if (_noBattleTimer > 0) return;
  _noBattleTimer = -1;
  if (arena::server::LocalServerManager::BattleInstance() != _battleBefore) return;  // the finder's battle began
  // Cancel rather than CancelSearch: the latter would also call OnCancelSearch, which leads to
  // EndSearchWithoutOpponents, and the message would be shown twice.
  if (_finder) _finder->Cancel();
  EndSearchWithoutOpponents();
}

void WorldArenaManager::EndSearchWithoutOpponents() {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance())
    popUps->ShowErrorPopUp(OnlineText("ONLINE_NO_OPPONENTS"));
  else
    Log::Warning("The world arena found no opponents (no pop-up handler to say so)");
  OnCancelSearch();
}

void WorldArenaManager::OnCancelSearch() {
  WorldArenaManager* screen = _instance.Get();
  if (!screen) return;
  // Stops the countdown, so a search that has already ended does not bring up the message later.
  screen->_noBattleTimer = -1;
  if (Animator* animator = screen->_animator.Get()) animator->SetBool("IsSearching", false);
  if (GameTypeDisplay* display = screen->GameTypeDisplay_.Get()) display->SetSearching(false);
  Show(screen->_onPlayBtn, true);
  Show(screen->_onPlayBtn2, true);
  Show(screen->_backBtn, true);
}

void WorldArenaManager::OnReturn() {
  // Clearing the flag keeps a late answer to the finder from starting a battle after the player
  // has left, and the timer below is stopped so that no message follows into the lobby.
  SearchingGame = false;
  _noBattleTimer = -1;
  ShellPort::Get().GoToMenuOfType(kit::Menu::TypeOfMenu::Lobby);
}

void WorldArenaManager::OnDestroyed() {
  // A duplicate never held the registration, so its end must not clear the search flag of the real
  // screen.
  if (_duplicate) return;
  SearchingGame = false;
  _instance.Release(this);
}

namespace {
const bool kReset = platform::ResetList::Add("world arena buttons", [] {
  WorldArenaManager::GameTypeButtons.clear();
  WorldArenaManager::GameTypeButtonsSimple.clear();
  WorldArenaManager::PlayerNumberButtons.clear();
  WorldArenaManager::SearchingGame = false;
});
}  // namespace
