/*
 * Keeps the client's connection, mode and login state and moves the player between touch screen,
 * lobby and battle. Initialise claims the single instance and connects the hooks through which
 * other parts reach it, and the first frame fetches what those hooks do not supply. GameMode is
 * the mode asked for, while State is derived from it by UpdateClientState or forced to Outside on
 * leaving. Most failures end in TryDisconnectAndQuit, which resets the store, menus and scene in a
 * fixed order. The message handlers read a typed record from a network message and drop it when
 * the reading fails.
 */
#include "arena/client/kit/ports/ShellPort.h"
#include "arena/client/shell/ClientManager.h"

#include <algorithm>
#include <chrono>

#include "arena/client/data/LobbyData.h"
#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/ports/AccountsPort.h"
#include "arena/client/kit/ports/HubPort.h"
#include "arena/client/kit/cinematics/CinematicViewer.h"
#include "arena/client/kit/ports/ItemRequestSeams.h"
#include "arena/client/kit/ports/LobbySeams.h"
#include "arena/client/kit/ports/WorldPort.h"
#include "arena/client/kit/ports/OnlineSeams.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/menu/TopIconManager.h"
#include "arena/client/shell/MenuManagerMediator.h"
#include "arena/client/shell/SceneFlowCommands.h"
#include "arena/rules/GameInfo.h"
#include "arena/server/facade/LocalServerManager.h"
#include "foundation/ApplicationQuitter.h"
#include "foundation/Option.h"
#include "foundation/PerformanceAdjuster.h"
#include "foundation/GameStringPool.h"
#include "foundation/SceneLoaderView.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/MessageRecords.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Time.h"
#include "platform/binding/Command.h"
#include "platform/base/Log.h"
#include "platform/render/RichText.h"
#include "platform/services/Device.h"
#include "platform/services/GameBackend.h"
#include "arena/client/kit/ports/HubPort.h"
#include "platform/core/ResetList.h"

using arena::server::LocalServerManager;
using platform::Log;

// The deadline is fixed in UTC at construction and is not extended by use: a result saved at 12:00
// expires at 12:10.
SavedMatchMakeResult::SavedMatchMakeResult(std::string result)
    : MatchmakeResult(std::move(result)), Expiration(platform::Clock::UtcNow() + std::chrono::minutes(10)) {}

// The values set first are the same ones TryDisconnectAndQuit restores, so a new client and one
// that has left start the next connection alike.
void ClientManager::Initialise() {
  IsDualServer = true;
  ServerVersionID = -1;
  s_instance.Claim(this);
  State = ClientState::Outside;
  Debugger::ConnectionState.Set(this, [this] { return std::string(EnumToString(StateOfConnection)); });
  Option::hooks.SetClientLocalNetwork.Set(this, [this](bool value) { IsLocalNetwork = value; });
  // The stat reset leaves to the touch screen and taps to play again with its fighter kept.
  ItemRequestSeams::CacheCharacterId.Add(this, [](const std::string& id) { CachedCharacterId = id; });
  ItemRequestSeams::OnExitToLogin.Add(this, [this] { OnExitToLogin(); });
  // The stat reset signs in again as the title's tap does: through the login menu's router, or
  // offline at once where no login menu is placed.
  ItemRequestSeams::OnTapToPlay.Add(this, [this] {
    // TapToPlay returns false when it could not take the tap, and only then is the lobby entered
    // directly; doing both would enter twice.
    if (!AccountsPort::Get().TapToPlay()) EnterLobbyOffline();
  });
  MenuManagerMediator::ExitToLogin.Set(this, [this] { OnExitToLogin(); });
  // The store copies the signed-in player's backend id at the end of a full update.
  PlayerData::ClientBackendId.Set(this, [] { return BackendId; });
}

// The signal is fetched on the first frame, so it is null before that or where it is not bound.
// The command is then executed directly on a temporary object.
void ClientManager::EnterLobbyOffline() {
  if (EnterLobbySignal_)
    EnterLobbySignal_->Dispatch(std::make_shared<EnterLobbyCommand>());
  else
    EnterLobbyCommand().Execute();
}

void ClientManager::OnFirstFrame() {
  View::OnFirstFrame();
  EnterLobbySignal_ = Get<EnterLobbySignal>();
  Log::Debug("Backend title " + ServerClientSettings::TitleId());
  // Reads the option's current value; later values arrive through the SetClientLocalNetwork hook
  // set in Initialise.
  if (Option* option = Option::Instance()) IsLocalNetwork = option->LocalNetwork();
}

// The instance goes with the object, so nothing reaches a destroyed client manager.
void ClientManager::OnDestroyed() {
  s_instance.Release(this);
  View::OnDestroyed();
}

// Only an answer that holds a record is kept. While the server has none, each call asks again, so
// an early call does not fix an empty result.
std::optional<::UserAccountInfo> ClientManager::UserAccountInfo() {
  if (!_userAccountInfo) _userAccountInfo = LocalServerManager::GetUserAccount();
  return _userAccountInfo;
}

std::string ClientManager::Username() {
  std::optional<::UserAccountInfo> info = UserAccountInfo();
  return info ? info->TitleDisplayName : std::string();
}

// The spectator flag is set before the battle scene is requested, and State follows GameMode at
// the end. EnterLobby clears the flag again.
void ClientManager::EnterBattle(bool isSpectator) {
  IsSpectator = isSpectator;
  SceneLoaderMediator::LoadScene(SceneCode::Battle);
  GameMode = ::GameMode::Game;
  UpdateClientState();
}

// Does nothing outside the battle scene, so a late or repeated disconnect does not reload the main
// scene.
void ClientManager::OnDisconnectFromBattle() {
  if (SceneLoaderMediator::CurrentScene() != SceneCode::Battle) return;
  GameMode = ::GameMode::Lobby;
  SceneLoaderMediator::LoadScene(SceneCode::Main);
}

// State changes only when this runs. Setting GameMode alone leaves State as it was, so both have
// to be brought in line by a call here. A mode other than Lobby or Game counts as outside.
void ClientManager::UpdateClientState() {
  switch (GameMode) {
    case ::GameMode::Lobby: State = ClientState::InLobby; break;
    case ::GameMode::Game: State = ClientState::InGame; break;
    default: State = ClientState::Outside; break;
  }
}

// Updates the flags only; no scene is loaded.
void ClientManager::EnterLobby() {
  IsSpectator = false;
  GameMode = ::GameMode::Lobby;
  UpdateClientState();
}

void ClientManager::OnLeaveMiniGame() {
  GameMode = ::GameMode::Lobby;
  SceneLoaderMediator::LoadScene(SceneCode::Main);
}

// Any mode other than Game leads to the main scene. GameMode itself is not changed.
void ClientManager::LoadScene(::GameMode gameMode) {
  SceneLoaderMediator::LoadScene(gameMode == ::GameMode::Game ? SceneCode::Battle : SceneCode::Main);
}

// Setting one cached action drops the other, which keeps the rule that at most one waits. The
// latest request wins.
void ClientManager::SetCachedMatchMake(std::function<void()> matchMake) {
  NextMatchMake = std::move(matchMake);
  NextEnterBattle = nullptr;
}

void ClientManager::SetCachedEnterBattle(std::function<void()> enterBattle) {
  NextEnterBattle = std::move(enterBattle);
  NextMatchMake = nullptr;
}

bool ClientManager::TryInvokeCachedMatchMake() {
  if (NextMatchMake) {
    // The action is moved out before it runs. It therefore runs once, and if it caches a new
    // action while running, that one is not wiped afterwards.
    auto run = std::exchange(NextMatchMake, nullptr);
    run();
    return true;
  }
  if (NextEnterBattle) {
    auto run = std::exchange(NextEnterBattle, nullptr);
    run();
    return true;
  }
  // False tells the caller that nothing was waiting.
  return false;
}

// The parameter is ignored, so both values leave in the same way. Without a pop-up handler it
// stops after marking the connection Disconnected: State, store, menu and scene stay as they are,
// and the caller gets false.
bool ClientManager::TryDisconnectAndQuit(bool /*hardDisconnect*/) {
  StateOfConnection = ConnectionState::Disconnected;
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  if (!popUps) return false;
  popUps->HideLoadingPopUp();
  State = ClientState::Outside;
  // The store may already be gone (the manager scene closing): the rest still runs, so the
  // player reaches the touch screen.
  if (PlayerData* store = PlayerData::Instance())
    store->OnQuit();
  else
    Log::Warning("Leaving to the touch screen without a player store");
  // A running cinematic is closed before the touch screen is requested, so it does not stay open
  // over that menu.
  if (CinematicViewer* viewer = CinematicViewer::Instance()) viewer->ForceClose();
  ShellPort::Get().GoToMenuOfType(kit::Menu::TypeOfMenu::TouchScreen);
  AccountsPort::Get().LoginOnDisconnect();
  HubPort::Get().SetBackgroundsVisible(true);
  // Leaving a battle loads the main scene; elsewhere the scene stays, and the inventory is told
  // about the disconnect instead.
  if (SceneLoaderMediator::CurrentScene() == SceneCode::Battle)
    SceneLoaderMediator::LoadScene(SceneCode::Main);
  else
    HubPort::Get().InventoryOnDisconnect();
  WorldPort::Get().CameraReturnToSky();
  HubPort::Get().ActivateBackgrounds();
  // Disconnected lasts only while this method runs. After a full exit the state is Null, so a
  // lasting Disconnected means that the exit stopped early or that DisconnectFromServer was used.
  StateOfConnection = ConnectionState::Null;
  IsDualServer = true;
  ServerVersionID = -1;
  return true;
}

// Saving has to come first, because leaving clears the player store. With server authority the
// local save is skipped.
void ClientManager::OnExitToLogin() {
  if (!Option::HasServerAuthority) LocalServerManager::SavePlayerData();
  TryDisconnectAndQuit(false);
}

// The lighter way out: the login side is told and the client counts as outside, but the store, the
// scene and the menu are kept, and the state stays Disconnected.
void ClientManager::DisconnectFromServer() {
  StateOfConnection = ConnectionState::Disconnected;
  AccountsPort::Get().LoginOnDisconnect();
  State = ClientState::Outside;
}

// Turns a backend error into one text, logs it and shows it. The two codes tested first give the
// maintenance text whatever the message says, and are logged even without a pop-up handler. Other
// codes return at once without a handler.
void BackendErrorHandler::HandleBackendError(int32_t code, const std::string& message) {
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  std::string text;
  if (code == 1132 || code == 1032) {
    // A build being updated: an open loading pop-up stays.
    text = kMaintenance;
  } else {
    if (!popUps) return;
    popUps->CloseLoadingPopUp();
    // The order of the tests decides the text. An empty message gets a fixed one; a message
    // containing "server" or "Server", such as "Server busy", becomes the maintenance text; the
    // rest is shown escaped. The search is case-sensitive, so "SERVER" does not match.
    if (message.empty())
      text = "Null - Error!";
    else if (message.find("server") != std::string::npos || message.find("Server") != std::string::npos)
      text = kMaintenance;
    else
      text = platform::RichText::Escape(message);
  }
  Log::Warning("Backend error " + std::to_string(code) + ": " + text);
  if (popUps) popUps->ShowErrorPopUp(text);
}

void CommandManager::Add(std::shared_ptr<platform::Command> command, float unscaledNow) {
  // The holder shares ownership, so the command stays alive at least until Update drops it. The
  // limit is 10 in the unit of unscaledNow, and Update must be given the same clock.
  Commands.push_back(CommandHolder{std::move(command), 10, unscaledNow});
}

void CommandManager::Update(float unscaledNow) {
  // Runs from the back so that erasing an entry does not move those still to be visited. The test
  // comes before the decrement, so an empty list ends at once without the unsigned index wrapping
  // into the body.
  for (size_t i = Commands.size(); i-- > 0;) {
    CommandHolder& holder = Commands[i];
    // The limit itself counts as expired: a command added at 100 is kept at 109.9 and dropped at
    // 110.
    const bool expired = unscaledNow - holder.timeCreated >= holder.timeToExpiry;
    if (holder.Command && holder.Command->IsRetained() && !expired) continue;
    // An expired command may still be retained, so it is released before its holder goes. One that
    // is already clean is not released again, and an empty holder is simply erased.
    if (holder.Command && !holder.Command->IsClean()) holder.Command->Release();
    Commands.erase(Commands.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// A null result keeps the ticket, id and login of the previous call, so a reconnect can pass null.
void ClientManager::ConnectClientToLobbyServer(const platform::BackendLoginResult* loginResult) {
  if (loginResult) {
    SessionTicket = loginResult->SessionTicket;
    BackendId = loginResult->PlayerId;
    // Stored as a copy, so LastLogin does not depend on how long the caller keeps its result.
    LastLogin = std::make_shared<platform::BackendLoginResult>(*loginResult);
  }
  // On a local network no match-making is asked for. A client that has never been given a login
  // has nothing to connect with and goes back to the touch screen.
  if (IsLocalNetwork) {
    if (!LastLogin) TryDisconnectAndQuit(false);
    return;
  }
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->ShowLoadingPopUp(8.f, false);
  platform::BackendMatchmakeRequest request;
  request.BuildVersion = std::string(ServerClientSettings::BuildVersion);
  request.GameMode = std::string(ServerClientSettings::GameMode);
  // Without an Option object the region keeps the request's default.
  if (Option* option = Option::Instance()) request.Region = std::string(EnumToString(option->Region()));
  platform::GameBackend::Instance().Matchmake(
      request, {this, [](const platform::BackendMatchmakeResult&) {}},
      {this, [this](const platform::BackendError& error) {
         // The error is handled before leaving. For the maintenance codes the loading pop-up is
         // still open at this point, and TryDisconnectAndQuit is what hides it.
         BackendErrorHandler::HandleBackendError(error.Code(), error.ErrorMessage);
         TryDisconnectAndQuit(false);
       }});
}

// Measures the time in the background only under server authority; offline play is not
// interrupted. The start is noted when focus goes and compared when it returns, so the exit
// happens on return, not while away.
void ClientManager::OnFocusChanged(bool hasFocus) {
  if (!Option::HasServerAuthority) return;
  if (!hasFocus) {
    TimeFocusLost = platform::Clock::UtcNow();
    return;
  }
  // The optional is empty until focus has been lost once, so a first gain of focus does not count
  // as a timeout. The limit is cut to whole seconds, and reaching it exactly is enough to leave.
  if (TimeFocusLost && platform::Clock::UtcNow() - *TimeFocusLost >=
                           std::chrono::seconds(static_cast<int>(GameSpecs::LOBBY_TIMEOUT)))
    TryDisconnectAndQuit(false);
}

// Replaces the defaults set in Initialise with the server's own values; a message of another kind
// leaves them alone.
void ClientManager::OnServerSettingsReceived(const std::shared_ptr<NetworkMessage>& message) {
  MessageRead<ServerSettingsMessage> read = ::ReadMessage<ServerSettingsMessage>(message);
  if (!read) return;
  ServerVersion = read->ServerVersion;
  IsDualServer = read->DualServer;
  ServerVersionID = read->TargetServerId;
}

void ClientManager::OnServerDataReceived(const std::shared_ptr<NetworkMessage>& message) {
  if (MessageRead<ServerDataMessage> read = ::ReadMessage<ServerDataMessage>(message))
    AccountsPort::Get().ServerStatusUpdate(read->Data);
}

void ClientManager::OnServerMessageReceived(const std::shared_ptr<NetworkMessage>& message) {
  MessageRead<ServerMessage> read = ::ReadMessage<ServerMessage>(message);
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  if (!read || !popUps) return;
  // A text from the server takes precedence over the string id. The id is used only when the text
  // is empty and the id is above 0, so 0 stands for no id.
  if (read->Response.empty() && read->StringValueType > 0)
    popUps->ShowPopUp(WarningCategory::Error, static_cast<StringValueType>(read->StringValueType));
  else
    popUps->ShowErrorPopUp(platform::RichText::Escape(read->Response));
}

// Follows the same choice as OnServerMessageReceived, but the quick pop-up takes finished text, so
// the id is looked up in the string pool first.
void ClientManager::OnServerQuickMessageReceived(const std::shared_ptr<NetworkMessage>& message) {
  MessageRead<ServerMessage> read = ::ReadMessage<ServerMessage>(message);
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  if (!read || !popUps) return;
  if (read->Response.empty() && read->StringValueType > 0)
    popUps->ShowQuickPopUp(GameStringPool::GetString(static_cast<StringValueType>(read->StringValueType)));
  else
    popUps->ShowQuickPopUp(platform::RichText::Escape(read->Response));
}

void ClientManager::OnServerDebugMessageReceived(const std::shared_ptr<NetworkMessage>& message) {
  if (MessageRead<ServerMessage> read = ::ReadMessage<ServerMessage>(message)) Log::Debug("Server: " + read->Response);
}

void ClientManager::OnPingConnected(const std::shared_ptr<NetworkMessage>& message) {
  MessageRead<PingMessage> read = ::ReadMessage<PingMessage>(message);
  if (!read) return;
  // Only code 0 ends the waiting; another code is logged and the flag stays as it is.
  if (read->Code == 0)
    waitingForConnectionPing = false;
  else
    Log::Debug("Connection ping with code " + std::to_string(read->Code));
}

// A successful ping leaves no trace in the log, and the waiting flag is not touched here.
void ClientManager::OnPingReceived(const std::shared_ptr<NetworkMessage>& message) {
  MessageRead<PingMessage> read = ::ReadMessage<PingMessage>(message);
  if (read && read->Code != 0) Log::Debug("Ping with code " + std::to_string(read->Code));
}

// Forgets the stored match, so that a game which could not be joined is not offered from the
// options again.
void ClientManager::OnFailedToJoinExistingGame() {
  if (Option* option = Option::Instance()) option->SetLastGameMatchMake(std::nullopt);
}

void ClientManager::RunPerformanceCheck(float time) {
  Option* option = Option::Instance();
  if (!option || option->PerformanceChecked()) return;
  // Marked before the probe starts, so a second call returns even while the first probe is still
  // sampling.
  option->SetPerformanceChecked(true);
  auto* probe = platform::SceneObject::Create("PerformanceAdjuster")->AddComponent<PerformanceAdjuster>();
  // A time of 10 gives a sample time of 9, which ends the sampling before the given time is over.
  probe->SampleTime = 0.9f * time;
}

namespace {
// Both strings are static and outlive the client manager, so destroying it does not clear them.
// The constant exists to run the registration during static initialisation; its value is not read
// here.
const bool kReset = platform::ResetList::Add("client backend id", [] {
  ClientManager::BackendId.clear();
  ClientManager::CachedCharacterId.clear();
});
}  // namespace
