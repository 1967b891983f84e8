/*
 * Three battle-scene signals end here as calls on the offline server, and each Execute finishes
 * with Release even when nothing could be called.
 */
#include "arena/client/battle/BattleCommands.h"

#include "arena/server/facade/LocalServerManager.h"
#include "platform/base/Log.h"
#include "platform/binding/CommandBinder.h"

using arena::server::LocalServerManager;

void PlayerReadyForBattleCommand::Execute() {
  if (LocalServerManager* server = LocalServerManager::Instance()) server->OnPlayerReadyForBattle();
  else platform::Log::Error("The battle is ready but no offline server runs; nothing starts");
  Release();
}

// Watching asks nothing of the server, so the command only ends itself.
void SpectatorReadyForBattleCommand::Execute() { Release(); }

void ExitBattleCommand::Execute() {
  LocalServerManager::QuitBattle();
  Release();
}

void BindBattleCommands(platform::CommandBinder& binder) {
  binder.Bind<PlayerReadyForBattleSignal, PlayerReadyForBattleCommand>();
  binder.Bind<SpectatorReadyForBattleSignal, SpectatorReadyForBattleCommand>();
  binder.Bind<ExitBattleSignal, ExitBattleCommand>();
}
