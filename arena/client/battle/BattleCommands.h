#pragma once
// The battle scene's requests to the offline server: ready to play (or to watch) and leaving
// the battle. Confirmations and actions go straight to the server from the battle mediator. Each command is made by
// its signal's dispatch and ends when it has called the server.
#include <cstdint>
#include <memory>

#include "arena/client/kit/ports/RequestCodes.h"
#include "foundation/records/LobbyRecords.h"
#include "foundation/records/MessageRecords.h"
#include "platform/binding/Command.h"
#include "platform/binding/Signal.h"

class PlayerReadyForBattleCommand : public platform::Command {
 public:
  static constexpr int32_t Code = BattleMessageType::PlayerReady;
  static constexpr bool HideLoadingPopUp = true;
  void Execute() override;
};
class PlayerReadyForBattleSignal : public platform::Signal<std::shared_ptr<PlayerReadyForBattleCommand>> {};

class SpectatorReadyForBattleCommand : public platform::Command {
 public:
  static constexpr int32_t Code = BattleMessageType::SpectatorReady;
  static constexpr bool HideLoadingPopUp = true;
  void Execute() override;
};
class SpectatorReadyForBattleSignal : public platform::Signal<std::shared_ptr<SpectatorReadyForBattleCommand>> {};

class ExitBattleCommand : public platform::Command {
 public:
  static constexpr int32_t Code = BattleMessageType::ExitBattle;
  static constexpr bool HideLoadingPopUp = false;
  void SetPayload(const BattleMessage& message) { Message = message; }
  void Execute() override;
  BattleMessage Message;
};
class ExitBattleSignal : public platform::Signal<BattleMessage> {};

namespace platform {
class CommandBinder;
}
// The battle scene's bindings of these signals, for the scene's package.
void BindBattleCommands(platform::CommandBinder& binder);
