#pragma once
// The one hub between the online lobby screens and their requests: the screens call its request
// operations, which dispatch the lobby signals; the reply and notification commands call its event
// operations, which it forwards to the online arena screen while that screen exists. It remembers
// the lobby it was last told about, so the screen can re-enter it, and answers the back key's
// question whether the player is inside a lobby.
#include <cstdint>
#include <memory>
#include <optional>

#include "foundation/records/LobbyRecords.h"
#include "foundation/records/MessageRecords.h"
#include "platform/base/CurrentInstance.h"
#include "platform/binding/Mediator.h"
#include "platform/binding/View.h"

class PlayerLobbySlot;

// What the mediator forwards to: the online arena screen (its manager derives from this).
class OnlineArenaScreen : public platform::Component {
 public:
  static OnlineArenaScreen* Instance() { return s_instance.Get(); }
  // Lobby 5 and Searching 6 are inside a lobby.
  static constexpr int32_t kLobbyState = 5;
  static constexpr int32_t kSearchingState = 6;

  virtual int32_t State() const = 0;
  virtual const GameLobbyPreferenceData* LobbyRecord() const = 0;
  virtual void OnJoinGame(const GameLobbyPreferenceData&) {}
  virtual void OnGameLobbyUpdated(const GameLobbyPreferenceData&) {}
  virtual void OnChatReceived(const ChatMsgData&) {}
  virtual void OnStartGameSearch() {}
  virtual void OnCancelGameSearch() {}
  virtual void OnCustomGamesReceived(const GamesData&) {}
  virtual void OnExitGameLobby(int32_t /*quitReason*/) {}

 protected:
  void Initialise() override { s_instance.Claim(this); }
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  static inline platform::SingleInstance<OnlineArenaScreen> s_instance;
};

class GameSelectView : public platform::View {
 public:
  void Init() {}

 protected:
  void Initialise() override { RegisterWithContext(); }
};

class GameSelectMediator : public platform::MediatorOf<GameSelectView> {
 public:
  static GameSelectMediator* Instance() { return s_instance.Get(); }

  std::optional<GameLobbyPreferenceData> CachedGameLobbyPreferenceData;

  // Custom games need the game's servers, which the offline road has none of: true there, after
  // telling the player (for a tap each time; for the games list's polling once per visit of the tab).
  bool TellNetworkNeeded(bool byTap);
  void OnCustomTabShown() { _toldNetworkNeeded = false; }

  // Requests of the screens.
  void RequestCustomGames();
  void RequestSendChat(const ChatMsgData* chat);
  void RequestSelectLobbySlot(int32_t slotId);
  void RequestKickPlayer(const GameLobbyPlayer* player);
  void RequestExitGameLobby(const GameLobbyPreferenceData* record = nullptr);
  void RequestStartCustomGame(const GameLobbyPreferenceData& record);
  void OnEnterCustomGame(const GameLobbyPreferenceData& record);
  void OnJoinGame(const GameLobbyPreferenceData& record);
  void RequestJoinGame(const GameLobbyPreferenceData& record) { OnJoinGame(record); }
  void OnCreateGameLobby(const GameLobbyPreferenceData& record);

  // A lobby connection's message handlers.
  void OnChatReceived(const std::shared_ptr<NetworkMessage>& message);
  void OnGameLobbyUpdate(const std::shared_ptr<NetworkMessage>& message);
  void OnExitGameLobby(const std::shared_ptr<NetworkMessage>& message);
  void OnPlayerEnteredLobby(const std::shared_ptr<NetworkMessage>& message);
  void OnPlayerExitedLobby(const std::shared_ptr<NetworkMessage>& message);

  // Events of the commands.
  void EnterGameLobby(const GameLobbyPreferenceData& record);
  void OnGameLobbyUpdate(const GameLobbyPreferenceData& record);
  void OnChatReceived(const ChatMsgData& chat);
  void OnStartGameSearch();
  void OnCancelGameSearch();
  void OnCustomGamesReceived(const GamesData& games);
  void OnExitGameLobby(int32_t quitReason);
  void TryRejoinLobby();
  bool IsInGameLobby() const;

 protected:
  void OnRegister() override;
  void OnRemove() override;
  void OnDestroyed() override;

 private:
  template <class S, class... A>
  void Send(const A&... values) {
    if (S* signal = Get<S>()) signal->Dispatch(values...);
  }
  static inline platform::SingleInstance<GameSelectMediator> s_instance;
  bool _toldNetworkNeeded = false;
};
