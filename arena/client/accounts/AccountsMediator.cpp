#include "arena/client/accounts/AccountsMediator.h"

#include "arena/client/accounts/login/LoginManagerView.h"
#include "arena/client/accounts/login/LoginView.h"
#include "arena/client/accounts/online/GameSelectMediator.h"
#include "arena/client/accounts/rankings/ServerStatusManager.h"

bool AccountsMediator::TapToPlay() {
  // The login menu routes the tap while it is still hidden.
  LoginManagerView* login = LoginManagerView::Instance();
  if (!login) return false;
  login->OnTapToPlay();
  return true;
}

bool AccountsMediator::GameLobbyTakesBackKey() {
  GameSelectMediator* lobby = GameSelectMediator::Instance();
  if (!lobby || !lobby->IsInGameLobby()) return false;
  lobby->RequestExitGameLobby();
  return true;
}

void AccountsMediator::CheckUsername() {
  if (LoginMediator* login = LoginMediator::Instance(); login && login->View()) login->View()->CheckForUsername();
}

void AccountsMediator::LoginOnDisconnect() {
  if (LoginMediator* login = LoginMediator::Instance(); login && login->View()) login->View()->OnDisconnect();
}

bool AccountsMediator::ServerStatusUpdate(const ServerStatusData& data) {
  // Outside a developer run there is no monitor: nothing is waiting for the snapshot.
  if (ServerStatusManager* monitor = ServerStatusManager::Instance()) monitor->OnDataUpdate(data);
  return true;
}
