#include "arena/client/shell/ClientManager.h"

#include <chrono>

#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/ItemRequestSeams.h"
#include "arena/client/kit/PopUpSubHandler.h"
#include "arena/client/kit/ShellSeams.h"
#include "arena/client/shell/SceneFlowCommands.h"
#include "arena/server/facade/LocalServerManager.h"
#include "foundation/Option.h"
#include "foundation/SceneLoaderView.h"
#include "platform/base/Log.h"
#include "platform/render/RichText.h"
#include "platform/services/Device.h"
#include "platform/services/GameBackend.h"

using arena::server::LocalServerManager;
using platform::Log;

SavedMatchMakeResult::SavedMatchMakeResult(std::string result)
    : MatchmakeResult(std::move(result)), Expiration(platform::Clock::UtcNow() + std::chrono::minutes(10)) {}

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
  ItemRequestSeams::OnTapToPlay.Add(this, [this] { EnterLobbyOffline(); });
}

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
  if (Option* option = Option::Instance()) IsLocalNetwork = option->LocalNetwork();
}

// The instance goes with the object, so nothing reaches a destroyed client manager.
void ClientManager::OnDestroyed() {
  s_instance.Release(this);
  View::OnDestroyed();
}

std::optional<::UserAccountInfo> ClientManager::UserAccountInfo() {
  if (!_userAccountInfo) _userAccountInfo = LocalServerManager::GetUserAccount();
  return _userAccountInfo;
}

std::string ClientManager::Username() {
  std::optional<::UserAccountInfo> info = UserAccountInfo();
  return info ? info->TitleDisplayName : std::string();
}

void ClientManager::EnterBattle(bool isSpectator) {
  IsSpectator = isSpectator;
  SceneLoaderMediator::LoadScene(SceneCode::Battle);
  GameMode = ::GameMode::Game;
  UpdateClientState();
}

void ClientManager::OnDisconnectFromBattle() {
  if (SceneLoaderMediator::CurrentScene() != SceneCode::Battle) return;
  GameMode = ::GameMode::Lobby;
  SceneLoaderMediator::LoadScene(SceneCode::Main);
}

void ClientManager::UpdateClientState() {
  switch (GameMode) {
    case ::GameMode::Lobby: State = ClientState::InLobby; break;
    case ::GameMode::Game: State = ClientState::InGame; break;
    default: State = ClientState::Outside; break;
  }
}

void ClientManager::EnterLobby() {
  IsSpectator = false;
  GameMode = ::GameMode::Lobby;
  UpdateClientState();
}

void ClientManager::OnLeaveMiniGame() {
  GameMode = ::GameMode::Lobby;
  SceneLoaderMediator::LoadScene(SceneCode::Main);
}

void ClientManager::LoadScene(::GameMode gameMode) {
  SceneLoaderMediator::LoadScene(gameMode == ::GameMode::Game ? SceneCode::Battle : SceneCode::Main);
}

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
    auto run = std::exchange(NextMatchMake, nullptr);
    run();
    return true;
  }
  if (NextEnterBattle) {
    auto run = std::exchange(NextEnterBattle, nullptr);
    run();
    return true;
  }
  return false;
}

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
  ShellSeams::ForceCloseCinematic();
  ShellSeams::GoToMenu(ShellSeams::kTouchScreen);
  ShellSeams::LoginOnDisconnect();
  ShellSeams::SetBackgroundsVisible(true);
  if (SceneLoaderMediator::CurrentScene() == SceneCode::Battle)
    SceneLoaderMediator::LoadScene(SceneCode::Main);
  else
    ShellSeams::InventoryOnDisconnect();
  ShellSeams::CameraReturnToSky();
  ShellSeams::ActivateBackgrounds();
  StateOfConnection = ConnectionState::Null;
  IsDualServer = true;
  ServerVersionID = -1;
  return true;
}

void ClientManager::OnExitToLogin() {
  if (!Option::HasServerAuthority) LocalServerManager::SavePlayerData();
  TryDisconnectAndQuit(false);
}

void ClientManager::DisconnectFromServer() {
  StateOfConnection = ConnectionState::Disconnected;
  ShellSeams::LoginOnDisconnect();
  State = ClientState::Outside;
}

void BackendErrorHandler::HandleBackendError(int32_t code, const std::string& message) {
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  std::string text;
  if (code == 1132 || code == 1032) {
    // A build being updated: an open loading pop-up stays.
    text = kMaintenance;
  } else {
    if (!popUps) return;
    popUps->CloseLoadingPopUp();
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
