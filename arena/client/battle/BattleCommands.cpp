#include "arena/client/battle/BattleCommands.h"

#include "arena/client/battle/BattleMediator.h"
#include "arena/server/facade/LocalServerManager.h"
#include "platform/base/Log.h"
#include "platform/binding/CommandBinder.h"

using arena::server::LocalServerManager;

namespace {
int32_t CurrentEventId() {
  BattleMediator* mediator = BattleMediator::Instance();
  return mediator ? mediator->CurrentEventId : 0;
}
}  // namespace

void PlayerReadyForBattleCommand::Execute() {
  if (LocalServerManager* server = LocalServerManager::Instance()) server->OnPlayerReadyForBattle();
  else platform::Log::Error("The battle is ready but no offline server runs; nothing starts");
  Release();
}

void SpectatorReadyForBattleCommand::Execute() { Release(); }

void BattleEventConfirmationCommand::Execute() {
  LocalServerManager::OnBattleEventConfirmed(CurrentEventId());
  Release();
}

void RequestActionEventCommand::Execute() {
  LocalServerManager::RequestBattleAction(Action);
  Release();
}

void NotifyActionSubEventCompletedCommand::Execute() {
  LocalServerManager::OnBattleEventConfirmed(CurrentEventId());
  Release();
}

void ExitBattleCommand::Execute() {
  LocalServerManager::QuitBattle();
  Release();
}

void BindBattleCommands(platform::CommandBinder& binder) {
  binder.Bind<PlayerReadyForBattleSignal, PlayerReadyForBattleCommand>();
  binder.Bind<SpectatorReadyForBattleSignal, SpectatorReadyForBattleCommand>();
  binder.Bind<BattleEventConfirmationSignal, BattleEventConfirmationCommand>();
  binder.Bind<RequestActionEventSignal, RequestActionEventCommand>();
  binder.Bind<NotifyActionSubEventCompletedSignal, NotifyActionSubEventCompletedCommand>();
  binder.Bind<ExitBattleSignal, ExitBattleCommand>();
}
