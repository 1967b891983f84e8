#pragma once
// The online arena menu: game-kind tabs (custom, normal, ranked) over their games panels, the
// create-game page, the lobby view and the search window, one view at a time by the screen's state.
// Its requests go through the game select mediator and its changes arrive as the mediator's
// events; with no lobby server a normal game's search ends with the backend's message.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arena/client/accounts/online/GameSelectMediator.h"
#include "foundation/records/GameType.h"
#include "platform/base/Record.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiForward.h"

namespace kit {
class Tab;
}
class SelectableObject;
class GameLobbyManager;
class CustomGamesPanel;
class CreateGameManager;

class NormalGamePanel : public platform::Component {
 public:
  static constexpr const char* previous_game_type = "PrevGameType_Normal";
  platform::Ref<platform::SceneObject> _tabParent;
  platform::Ref<platform::Button> _startButton;
  std::vector<platform::Ref<kit::Tab>> Tabs;
  platform::Ref<platform::SceneObject> _lockedGO;
  ::GameType gameType = ::GameType::Normal1v1;

  void Init();
  void OnTabPressed(kit::Tab& tab);
  void OnStartPressed();
  ::GameType GameType() const { return gameType; }
  void SetGameType(::GameType value);

 protected:
  void OnShown() override;
};

class SearchGameWindow : public platform::Component {
 public:
  platform::Ref<platform::Label> _quoteText;
  platform::Ref<platform::Label> _searchingText;
  platform::Ref<platform::Button> _cancelBtn;
  std::string searching[4];

  // Each time the window shows: a new quote, the searching texts, the search's sounds.
  void Init();
  void OnCancel();

 protected:
  void OnShown() override { Init(); }
  void Tick() override;

 private:
  bool _bound = false;
};

// A window of a hidden menu hides itself when it is deactivated.
class IHiddenMenuChild {
 public:
  virtual ~IHiddenMenuChild() = default;
  virtual void HideOnDeactivate() = 0;
};

// A match-making window with a searching animation; nothing opens it yet.
class MatchMakingWindow : public platform::Component, public IHiddenMenuChild {
 public:
  platform::Ref<platform::Label> _title;
  platform::Ref<platform::Button> _cancelButton;
  platform::Ref<platform::SceneObject> SearchingObject;
  platform::Ref<platform::SceneObject> _blurParent;
  platform::Ref<SelectableObject> CurrentSelectedObject;

  platform::Label* Title() const { return _title.Get(); }
  platform::SceneObject* BlurParent() const { return _blurParent.Get(); }
  void HideOnDeactivate() override;
  void PlaySearchingAnimation();
  void EscPressed();

 protected:
  void OnShown() override;
  void OnHidden() override { HideOnDeactivate(); }
};

class OnlineArenaManager : public OnlineArenaScreen {
 public:
#define ONLINE_GAME_TYPE_STATE(X) X(Custom, 0) X(Normal, 1) X(Ranked, 2)
  NAMED_MEMBER_ENUM(GameTypeState, int32_t, ONLINE_GAME_TYPE_STATE)
#define ONLINE_ARENA_STATE(X) \
  X(Empty, 0) X(CustomGames, 1) X(NormalGames, 2) X(RankedGames, 3) X(Create, 4) X(Lobby, 5) X(Searching, 6)
  NAMED_MEMBER_ENUM(OnlineArenaState, int32_t, ONLINE_ARENA_STATE)

  static OnlineArenaManager* Instance() { return dynamic_cast<OnlineArenaManager*>(OnlineArenaScreen::Instance()); }

  platform::Ref<GameLobbyManager> _gameLobbyManager;
  platform::Ref<NormalGamePanel> _normalGamePanel;
  platform::Ref<CustomGamesPanel> _customGamesPanel;
  platform::Ref<SearchGameWindow> _searchGameWindow;
  platform::Ref<CreateGameManager> _createGameManager;
  platform::Ref<platform::SceneObject> _gameSelection;
  std::vector<platform::Ref<kit::Tab>> _gameTypeTabs;
  platform::Ref<platform::Button> _returnBtn;
  static constexpr const char* tab_state_pref = "online_tab_state_prefs";
  GameTypeState tabState = GameTypeState::Custom;
  OnlineArenaState state = OnlineArenaState::Empty;

  // Once, by the menu's builder when the screen has been made.
  void Init();
  void OnTabPressed(kit::Tab& tab);
  GameTypeState TabState() const { return tabState; }
  void SetTabState(GameTypeState value);
  OnlineArenaState StateOf() const { return state; }
  void SetState(OnlineArenaState value);
  void OnCreateGame() { SetState(OnlineArenaState::Create); }
  void OnReturn();
  const ::GameLobbyPreferenceData* GameLobbyPreferenceData() const;
  // Operations a lobby server would answer; nothing here.
  void OnJoinGame(const std::string& /*gameName*/) {}
  void OnJoinGame(::GameType) {}
  void CancelSearchingGame() {}
  void KickPlayer(const std::string& /*playerId*/) {}
  void ChangePositions(int32_t /*positionId*/) {}

  // The mediator's events.
  int32_t State() const override { return static_cast<int32_t>(state); }
  const ::GameLobbyPreferenceData* LobbyRecord() const override { return GameLobbyPreferenceData(); }
  void OnJoinGame(const ::GameLobbyPreferenceData& record) override;
  void OnGameLobbyUpdated(const ::GameLobbyPreferenceData& record) override;
  void OnChatReceived(const ChatMsgData& line) override;
  void OnCustomGamesReceived(const GamesData& games) override;
  void OnStartGameSearch() override { SetState(OnlineArenaState::Searching); }
  void OnCancelGameSearch() override { SetState(OnlineArenaState::CustomGames); }
  void OnExitGameLobby(int32_t) override { SetState(OnlineArenaState::CustomGames); }

 protected:
  void OnShown() override;
  void OnDestroyed() override;

 private:
  void OnTabStateChanged();
};
