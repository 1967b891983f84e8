/*
 * Makes each scene's context over its root view and decides when it starts. The manager, logo and
 * authoring roots start theirs as soon as it is created, while the hub and battle roots create it
 * in Initialise and start it at their first frame. Once started, a context fires its start signal,
 * which runs the matching command here: the hub's hands over to RunStartLobby, the authoring
 * tool's opens a menu, and the other two just log.
 */
#include "arena/client/shell/SceneContexts.h"

#include "arena/client/authoring/AssetMaker.h"

#include "arena/client/kit/ports/SceneContextSeams.h"
#include "arena/client/shell/MenuManagerMediator.h"
#include "arena/client/shell/SceneFlowCommands.h"
#include "foundation/SceneLoaderView.h"
#include "foundation/records/SceneCode.h"
#include "platform/base/Log.h"

using platform::Log;

void StartGameCommand::Execute() { Log::Debug("Start of the manager scene"); }
void StartLobbyCommand::Execute() {
  Log::Debug("Start of the hub");
  RunStartLobby();
}
void StartLogoCommand::Execute() { Log::Debug("Start of the logo screen"); }
void StartAssetMakerCommand::Execute() {
  Log::Debug("EXECUTE AssetMaker START Instance->");
  AssetMakerMediator::GoToMenu(2);  // the sign-in menu
}

LobbyContext::LobbyContext(LobbyContextView& root) : SignalContext(root), MainCtx(&root) {}
LobbyContext::LobbyContext(BattleContextView& root) : SignalContext(root), MainCtx(&root) {}

void MainContextView::Initialise() {
  CreateContext<MainContext>(*this);
  StartContext();
}

void MainContextView::loadBoxing() { SceneLoaderMediator::LoadScene(SceneCode::MiniGame); }

void LogoContextView::Initialise() {
  CreateContext<LogoContext>(*this);
  StartContext();
}

void AssetMakerContextView::Initialise() {
  CreateContext<AssetMakerContext>(*this);
  StartContext();
}

void LobbyContextView::Initialise() { CreateContext<LobbyContext>(*this); }

void LobbyContextView::OnFirstFrame() {
  // The order matters: the start runs StartLobbyCommand, which can go straight on to a menu, so
  // the previous scene's instances must be gone by then.
  ClearPreviousInstances();
  StartContext();
}

void LobbyContextView::ClearPreviousInstances() {
  if (MenuManagerMediator* menus = MenuManagerMediator::Instance()) menus->ClearInstance();
  SceneContextSeams::ClearCameraInstance.Invoke();
}

void BattleContextView::Initialise() { CreateContext<LobbyContext>(*this); }

void BattleContextView::OnFirstFrame() { StartContext(); }
