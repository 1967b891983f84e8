#pragma once
// The arena client: who is signed in, which mode and battle the client is in, and the way out of a
// broken state back to the touch screen. One lives on the manager scene.
#include <functional>
#include <memory>
#include <vector>
#include <optional>
#include <string>

#include "foundation/Diagnostics.h"
#include "foundation/records/BackendRecords.h"
#include "foundation/records/ServerClientSettings.h"
#include "platform/base/Record.h"
#include "platform/binding/View.h"
#include "platform/core/SceneObject.h"
#include "platform/base/Clock.h"

class EnterLobbySignal;
namespace platform {
class Command;
struct BackendLoginResult;
}  // namespace platform
struct NetworkMessage;

// An expiry list of retained commands (nothing adds to it in this build).
class CommandManager {
 public:
  struct CommandHolder {
    std::shared_ptr<platform::Command> Command;
    float timeToExpiry = 10;
    float timeCreated = 0;
  };
  std::vector<CommandHolder> Commands;
  void Add(std::shared_ptr<platform::Command> command, float unscaledNow);
  // Drops the holders whose command is no longer retained or has waited its time (released first).
  void Update(float unscaledNow);
};

// A cached match-making result, good for ten minutes.
struct SavedMatchMakeResult {
  std::string MatchmakeResult;
  platform::DateTime Expiration{};
  explicit SavedMatchMakeResult(std::string result);
};

class ClientManager : public platform::View {
 public:
#define CLIENT_CONNECTION_STATE(X) X(Null, 0) X(Disconnected, 1) X(Connecting, 2) X(Authenticating, 3) X(Connected, 4)
  NAMED_MEMBER_ENUM(ConnectionState, int32_t, CLIENT_CONNECTION_STATE)
#define CLIENT_STATE(X) X(Outside, 0) X(InLobby, 1) X(InGame, 2)
  NAMED_MEMBER_ENUM(ClientState, int32_t, CLIENT_STATE)

  static ClientManager* Instance() { return s_instance.Get(); }

  // The backend account id of the signed-in player (empty before the first sign-in); it survives
  // disconnects until the next sign-in.
  static inline std::string BackendId;
  static bool IsConnectedToBackend() { return !BackendId.empty(); }
  static void UpdateBackendId(const std::string& id) { BackendId = id; }
  // The fighter a stat reset left with: selected again when the player comes back.
  static inline std::string CachedCharacterId;

  EnterLobbySignal* EnterLobbySignal_ = nullptr;
  bool IsLocalNetwork = false;
  std::string SessionTicket;
  std::string GameServerAuthTicket;
  ::GameMode GameMode = ::GameMode::Lobby;
  std::string BattleId;
  ::CommandManager CommandManager;
  std::optional<SavedMatchMakeResult> LastMatchMake;
  // The login last handed to the lobby-server connection.
  std::shared_ptr<platform::BackendLoginResult> LastLogin;
  bool waitingForConnectionPing = false;
  std::optional<platform::DateTime> TimeFocusLost;
  // Match-making commands put aside until the catalog has arrived; at most one is set.
  std::function<void()> NextMatchMake;
  std::function<void()> NextEnterBattle;
  std::string ServerVersion;
  bool IsDualServer = true;
  int32_t ServerVersionID = -1;
  bool IsSpectator = false;
  ConnectionState StateOfConnection = ConnectionState::Null;
  bool IsHostingGame = false;
  ClientState State = ClientState::Outside;

  // The offline server's account record, cached once an answer came.
  std::optional<::UserAccountInfo> UserAccountInfo();
  std::string Username();

  void SetBattleId(const std::string& battleId) { BattleId = battleId; }
  void EnterBattle(bool isSpectator);
  void OnDisconnectFromBattle();
  void UpdateClientState();
  void EnterLobby();
  void OnLeaveMiniGame();
  void LoadScene(::GameMode gameMode);
  void ClearLastMatchMake() { LastMatchMake.reset(); }
  void SetCachedMatchMake(std::function<void()> matchMake);
  void SetCachedEnterBattle(std::function<void()> enterBattle);
  bool TryInvokeCachedMatchMake();

  // Clears the player store, sends the menus to the touch screen and leaves a running battle;
  // false (only marked disconnected) without a pop-up handler.
  bool TryDisconnectAndQuit(bool hardDisconnect);
  void OnExitToLogin();
  void DisconnectFromServer();
  // The online lobby server (no transport in this build): keeps the login and asks the backend's
  // match-making, whose failure is shown and disconnects.
  void ConnectClientToLobbyServer(const platform::BackendLoginResult* loginResult);
  // Handlers of the lobby server's messages; each acts only on its own kind.
  void OnServerSettingsReceived(const std::shared_ptr<NetworkMessage>& message);
  void OnServerDataReceived(const std::shared_ptr<NetworkMessage>& message);
  void OnServerMessageReceived(const std::shared_ptr<NetworkMessage>& message);
  void OnServerQuickMessageReceived(const std::shared_ptr<NetworkMessage>& message);
  void OnServerDebugMessageReceived(const std::shared_ptr<NetworkMessage>& message);
  void OnPingConnected(const std::shared_ptr<NetworkMessage>& message);
  void OnPingReceived(const std::shared_ptr<NetworkMessage>& message);
  void OnFailedToJoinExistingGame();
  // Once per installation: a frame-rate probe sampling for 0.9 of the time.
  void RunPerformanceCheck(float time);
  // The player asked to play offline (or tapped the touch screen): with no server player yet,
  // signs in on the local backend first.
  void EnterLobbyOffline();

 protected:
  void Initialise() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;
  void OnFocusChanged(bool hasFocus) override;

 private:
  std::optional<::UserAccountInfo> _userAccountInfo;
  static inline platform::SingleInstance<ClientManager> s_instance;
};

// Errors of the hosted backend as error pop-ups, with one text for a build being updated.
struct BackendErrorHandler {
  static constexpr const char* kMaintenance = "Server is being updated :S Please try again in a bit!";
  static void HandleBackendError(int32_t code, const std::string& message);
};
