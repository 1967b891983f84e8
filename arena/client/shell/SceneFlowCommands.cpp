/*
 * Moves the client between its screens: from the logo to the hub, into the lobby, to character
 * selection and out of the game. Entering the lobby without a local player leads into the offline
 * sign-in, which tries a remembered login first and the device second, and ends in OnLogin or
 * OnFailed. One flag shared by these steps keeps a second attempt from starting while the first is
 * pending. Pop-ups and the lobby are looked up at each use and skipped when they are not there.
 */
#include "arena/client/kit/ports/ShellPort.h"
#include "arena/client/shell/SceneFlowCommands.h"

#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/ports/AuthoringPort.h"
#include "arena/client/shell/MenuManagerMediator.h"
#include "foundation/ApplicationQuitter.h"
#include "arena/client/shell/ClientManager.h"
#include "arena/client/shell/LobbyMediator.h"
#include "arena/server/facade/LocalServerManager.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/SceneLoaderView.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/Device.h"
#include "platform/core/ResetList.h"

using arena::server::LocalServerManager;
using platform::Log;

namespace {

// True from the moment Start sends a request until OnLogin, OnFailed or a reset clears it; while
// it is true, Start turns further calls away.
bool g_signingIn = false;

// The foundation's quitter while the client runs (a phone's task goes to the back), else the
// platform bridge, which ends the frame loop.
void QuitApplication() {
  if (ClientManager::Instance())
    ApplicationQuitter::Quit();
  else
    platform::AndroidBridge::Instance().Quit();
}

// Reports to the same two handlers as the remembered login. The flag can therefore stay set when
// the first way fails and this one takes over, and it is still cleared at the end.
void LoginWithDevice() {
  ClientManager* owner = ClientManager::Instance();
  platform::Device& device = platform::Device::Instance();
  platform::GameBackend::Instance().LoginWithDeviceId(
      {device.UniqueId(), device.Model(), true, LocalServerManager::RequiredParams()},
      {owner, [](const platform::BackendLoginResult& r) { OfflineSignIn::OnLogin(r); }},
      {owner, [](const platform::BackendError& e) { OfflineSignIn::OnFailed(e); }});
}

}  // namespace

void EnterLobbyCommand::Execute() {
  // The authoring tool needs no server and no player: its sign-in ends at its own lobby.
  if (AuthoringPort::Get().IsOpen()) {
    // Hidden before the lobby is tried, so no loading pop-up is left over the tool's own lobby.
    if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->HideLoadingPopUp();
    if (AuthoringPort::Get().EnterLobby()) return;
  }
  if (!LocalServerManager::PlayerInstance()) {
    OfflineSignIn::Start();
    return;
  }
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->HideLoadingPopUp();
  if (AuthoringPort::Get().EnterLobby()) return;
  if (LobbyMediator* lobby = LobbyMediator::Instance()) lobby->LoadLobbyData();
}

void QuitGameCommand::Execute() {
  // Leaving the authoring tool goes back to the hub without a question, the hub asks before
  // quitting, and in any other scene the command does nothing.
  switch (SceneLoaderMediator::CurrentScene()) {
    case SceneCode::AssetMaker: SceneLoaderMediator::LoadScene(SceneCode::Main); break;
    case SceneCode::Main:
      if (PopUpSubHandler* popUps = PopUpSubHandler::Instance())
        popUps->ShowPopUp(WarningCategory::Warning, StringValueType::QUIT, StringValueType::YES, [] { QuitApplication(); },
                          StringValueType::NO, [] {
                            // Looked up again when the button is pressed, because the handler that
                            // showed the pop-up may be gone by then.
                            if (PopUpSubHandler* p = PopUpSubHandler::Instance()) p->ClosePopUpWindow();
                          });
      break;
    default: break;
  }
}

void PromptExitToLoginCommand::Execute() {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance())
    popUps->ShowPopUp(WarningCategory::Warning, StringValueType::QUIT_GAME, StringValueType::YES, [] { Confirm(); },
                      StringValueType::CANCEL, [] {
                        if (PopUpSubHandler* p = PopUpSubHandler::Instance()) p->ClosePopUpWindow();
                      });
}

void PromptExitToLoginCommand::Confirm() {
  // The device save is written before the quit; a backend copy may still be on its way.
  if (ClientManager* client = ClientManager::Instance())
    client->OnExitToLogin();
  else
    LocalServerManager::SavePlayerData();
  QuitApplication();
}

void EnterCharacterSelectionCommand::Execute() { ShellPort::Get().GoToMenuOfType(kit::Menu::TypeOfMenu::CharacterSelection); }

void QuitGameToLobbyCommand::Execute() {
  if (ClientManager* client = ClientManager::Instance()) client->OnDisconnectFromBattle();
}

void OfflineSignIn::Start() {
  if (g_signingIn) {
    Log::Info("A sign-in is already under way");
    return;
  }
  // Checked before the flag is set: returning with the flag already true would block every later
  // attempt until a reset.
  ClientManager* owner = ClientManager::Instance();
  if (!owner) {
    Log::Warning("No client manager: the offline sign-in cannot start");
    return;
  }
  // Set before the request goes out, so a callback that arrives at once still clears it afterwards
  // and not the other way round.
  g_signingIn = true;
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->ShowLoadingPopUp(8.f, false);
  Option* option = Option::Instance();
  if (option && option->HasRememberedLogin()) {
    option->SignInWithRememberedLogin(
        LocalServerManager::RequiredParams(),
        {owner, [](const platform::BackendLoginResult& r) { OfflineSignIn::OnLogin(r); }},
        {owner, [](const platform::BackendError& e) {
           // A ticket the backend no longer knows: the device signs in instead.
           if (e.Error == platform::BackendErrorCode::InvalidSessionTicket ||
               e.Error == platform::BackendErrorCode::NotAuthenticated)
             LoginWithDevice();
           else
             OfflineSignIn::OnFailed(e);
         }});
    // Without this return the device sign-in would run alongside the remembered one.
    return;
  }
  LoginWithDevice();
}

bool OfflineSignIn::InProgress() { return g_signingIn; }

// Stores the ticket and the player's id before the local server gets the result, so both are
// current when it acts on it. The loading pop-up is left up here; EnterLobbyCommand hides it once
// a player exists.
void OfflineSignIn::OnLogin(const platform::BackendLoginResult& result) {
  g_signingIn = false;
  if (ClientManager* client = ClientManager::Instance()) client->SessionTicket = result.SessionTicket;
  ClientManager::UpdateBackendId(result.PlayerId);
  LocalServerManager::OnLoginResult(result);
}

void OfflineSignIn::OnFailed(const platform::BackendError& error) {
  g_signingIn = false;
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->HideLoadingPopUp();
  BackendErrorHandler::HandleBackendError(error.Code(), error.ErrorMessage);
}

// With server authority nothing happens here. With no previous scene the game has just come up and
// shows the touch screen; coming from another scene, it loads the lobby's data directly.
void RunStartLobby() {
  if (Option::HasServerAuthority) return;
  if (SceneLoaderMediator::PrivousScene == SceneCode::None) {
    ShellPort::Get().GoToMenuOfType(kit::Menu::TypeOfMenu::TouchScreen);
    return;
  }
  if (LobbyMediator* lobby = LobbyMediator::Instance()) lobby->LoadLobbyData();
}

// Counts the timer down by frame time and fires once it reaches zero or less. With 1 second left
// and frames of 0.5, the first leaves 0.5 and the second leaves 0, which loads the hub.
void LogoView::Tick() {
  if (!_enabled) return;
  timer -= platform::Time::DeltaTime();
  if (timer > 0) return;
  // Switched off before the load, so later frames neither ask for the scene again nor repeat the
  // warning.
  _enabled = false;
  if (SceneLoaderMediator::Instance())
    SceneLoaderMediator::LoadScene(SceneCode::Main);
  else
    Log::Warning("The logo screen found no scene loader to load the hub");
}

namespace {
// Initialising this constant is what registers the reset. Without it, a sign-in cut off by a reset
// would leave the flag true and Start would refuse from then on.
const bool kReset = platform::ResetList::Add("signing in", [] { g_signingIn = false; });
}  // namespace
