#pragma once
// The world arena menu: the player picks a game kind (world or endless) and, in the full layout, a
// team size, and play asks the offline server for such an arena. The offline server has no other
// players to fill one, so a search it answers without a battle ends after a moment with a message
// and the play and back buttons return.
#include <cstdint>
#include <string>
#include <vector>

#include <memory>

#include "arena/client/accounts/online/WorldPlayerFinder.h"
#include "foundation/Option.h"
#include "foundation/records/GameType.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/base/CurrentInstance.h"
#include "platform/ui/UiForward.h"

class GameTypeButton;
class GameTypeDisplay;
class PlayerNumberButton;

class WorldArenaManager : public platform::Component {
 public:
  static WorldArenaManager* Instance() { return _instance.Get(); }

  platform::Ref<GameTypeDisplay> GameTypeDisplay_;
  platform::Ref<platform::SceneObject> _buttonLayout;
  platform::Ref<platform::SceneObject> _buttonLayoutSimple;
  std::vector<platform::Ref<platform::Image>> _btnImgs;  // not used
  platform::Ref<platform::Button> _onPlayBtn, _onPlayBtn2;
  platform::Ref<platform::Button> _backBtn;
  platform::Ref<platform::Animator> _animator;
  static inline std::vector<platform::Ref<GameTypeButton>> GameTypeButtons;
  static inline std::vector<platform::Ref<GameTypeButton>> GameTypeButtonsSimple;
  static inline std::vector<platform::Ref<PlayerNumberButton>> PlayerNumberButtons;
  ::TypeOfGame TypeOfGame = ::TypeOfGame::World;
  ::NumberOfPlayersType NumberOfPlayersType = ::NumberOfPlayersType::player_1v1;
  platform::Ref<GameTypeButton> _selectedGameType;
  platform::Ref<PlayerNumberButton> _playerNumberType;
  static inline bool SearchingGame = false;
  // Seconds a search the server left without a battle shows before it ends with the message.
  float _noBattleDelay = 0.6f;

  // Once, by the menu's builder when the screen has been made.
  void Init();
  void Begin();
  static void OnGameTypePressed(GameTypeButton* button);
  static void OnPlayerNumberPressed(PlayerNumberButton* button);
  void UpdateGameType();
  void OnPlayPressed();
  void OnPlayPressedSimple();
  static void OnCancelSearch();
  // The search ends with the message that no other fighters were found.
  static void EndSearchWithoutOpponents();
  void OnReturn();
  // The arena a play press asks for (Size when there is none for the kind).
  static ArenaName ArenaFor(::TypeOfGame kind, ::NumberOfPlayersType size);
  // The screen tour shows its own screen beside the game's: it takes the registration for a while
  // and hands it back.
  static void ReleaseInstance() { _instance.Release(_instance.Get()); }
  void Reclaim() { _instance.Claim(this); }
  // The last arena asked for, for the tests and the log.
  ArenaName LastArena() const { return _lastArena; }

 protected:
  void OnFirstFrame() override { Begin(); }
  void Tick() override;
  void OnDestroyed() override;

 private:
  void Play(ArenaName arena);
  bool _duplicate = false;
  float _noBattleTimer = -1;
  const void* _battleBefore = nullptr;
  // The search of the world and endless arenas: other players' fighters, or stand-ins offline.
  std::unique_ptr<WorldPlayerFinder> _finder;
  ArenaName _lastArena = ArenaName::Size;
  static inline platform::SingleInstance<WorldArenaManager> _instance;
};
