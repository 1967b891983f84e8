#pragma once
// The online lobby's signal and command pairs (request codes 4000 to 4400). No lobby server is
// reached in this game: the outgoing commands hold their payload for a send step that is empty,
// and the reply steps run only when a reply comes back through CallbackCommand::OnCallBack. The
// battle search, which would wait for ever, asks the backend's match-making and ends with its
// answer (the local backend has none).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "arena/client/kit/ports/CallbackCommand.h"
#include "foundation/records/LobbyRecords.h"
#include "foundation/records/MessageRecords.h"
#include "platform/binding/Command.h"
#include "platform/binding/Signal.h"

namespace platform {
class CommandBinder;
class MediationBinder;
}  // namespace platform

#define GAME_LOBBY_QUIT_REASON_MEMBERS(X) X(Null, 0) X(Kicked, 1) X(HostQuit, 2)
NAMED_ENUM(GameLobbyQuitReason, int32_t, GAME_LOBBY_QUIT_REASON_MEMBERS)

using NetMessage = std::shared_ptr<NetworkMessage>;
using LobbyRecord = std::shared_ptr<GameLobbyPreferenceData>;
using LobbyMessage = std::shared_ptr<GameLobbyMessage>;

class RequestCustomGamesCommand;

class SendLobbyChatSignal : public platform::Signal<ChatMsgData> {};
class ReceiveLobbyChatSignal : public platform::Signal<NetMessage> {};
class CreateGameLobbySignal : public platform::Signal<LobbyRecord> {};
class RequestKickPlayerGameLobbySignal : public platform::Signal<GameLobbyPlayer> {};
class GameLobbyUpdateSignal : public platform::Signal<NetMessage> {};
class RequestCustomGamesSignal : public platform::Signal<std::shared_ptr<RequestCustomGamesCommand>> {};
class RequestGameLobbySlotChangeSignal : public platform::Signal<GameLobbyPlayer> {};
class RequestStartGameSignal : public platform::Signal<LobbyRecord> {};
class EnterCustomGameLobbySignal : public platform::Signal<LobbyRecord> {};
class ExitGameLobbySignal : public platform::Signal<NetMessage> {};
class RequestExitGameLobbySignal : public platform::Signal<LobbyRecord> {};
class JoinGameRequestSignal : public platform::Signal<LobbyRecord> {};
class PlayerEnteredGameLobbySignal : public platform::Signal<LobbyMessage> {};
class PlayerExitedGameLobbySignal : public platform::Signal<LobbyMessage> {};
class MatchMakeSignal : public platform::Signal<LobbyMessage> {};
class OnMatchMakeToGameServerSignal : public platform::Signal<LobbyMessage> {};
class OnEnterBattleSignal : public platform::Signal<LobbyMessage> {};
class RequestSpectateGameSignal : public platform::Signal<LobbyMessage> {};

// Commands that only hold what a lobby server would be sent.
template <class Payload>
class HeldCommand : public platform::Command {
 public:
  Payload Held{};
  void SetPayload(const Payload& value) { Held = value; }
  void Execute() override {}
};
class SendLobbyChatCommand : public HeldCommand<ChatMsgData> {};
class RequestKickPlayerGameLobbyCommand : public HeldCommand<GameLobbyPlayer> {};
class RequestGameLobbySlotChangeCommand : public HeldCommand<GameLobbyPlayer> {};
class RequestStartGameCommand : public HeldCommand<LobbyRecord> {};
class RequestExitGameLobbyCommand : public HeldCommand<LobbyRecord> {};

class ReceiveLobbyChatCommand : public HeldCommand<NetMessage> {
 public:
  void Execute() override;
};
class GameLobbyUpdateCommand : public HeldCommand<NetMessage> {
 public:
  void Execute() override;
};
class ExitGameLobbyCommand : public HeldCommand<NetMessage> {
 public:
  void Execute() override;
};
// A player came or went: the lobby update, then a system chat line naming them.
class PlayerEnteredGameLobbyCommand : public HeldCommand<LobbyMessage> {
 public:
  void Execute() override;
};
class PlayerExitedGameLobbyCommand : public HeldCommand<LobbyMessage> {
 public:
  void Execute() override;
};
// The system chat line of a player who came (JOINED_CHAT) or went (LEFT_CHAT); the name is an
// argument of the translated text, never its format, and is escaped for the rich-text chat.
ChatMsgData LobbySystemLine(bool joined, const std::string& playerName);

class LobbyCallbackCommand : public CallbackCommand {
 public:
  LobbyRecord Record;
  void SetPayload(const LobbyRecord& record) { Record = record; }
  void SendMessage() override {}
};
class CreateGameLobbyCommand : public LobbyCallbackCommand {
 public:
  CreateGameLobbyCommand();
  void ReadMessage() override;
};
class EnterCustomGameLobbyCommand : public LobbyCallbackCommand {
 public:
  EnterCustomGameLobbyCommand();
  void ReadMessage() override;
};
class JoinGameRequestCommand : public LobbyCallbackCommand {
 public:
  JoinGameRequestCommand();
  void SendMessage() override;
  void ReadMessage() override;
};
class RequestCustomGamesCommand : public CallbackCommand {
 public:
  RequestCustomGamesCommand();
  std::shared_ptr<RequestCustomGamesCommand> Held;
  void SetPayload(const std::shared_ptr<RequestCustomGamesCommand>& unread) { Held = unread; }
  void SendMessage() override {}
  void ReadMessage() override;
};

// The host's side of a lobby's game starting: a game server is match-made for it.
class MatchMakeCommand : public platform::Command {
 public:
  LobbyMessage GameLobbyMessage;
  std::string BattleId;
  int16_t ResponseCode = 4200;
  void SetPayload(const LobbyMessage& message) { GameLobbyMessage = message; }
  void Execute() override;

 private:
  void OnResult(const MatchmakeResult& result);
};

// Every member's side: join the lobby's game server, retrying a busy backend (1199) three times.
class OnMatchMakeToGameServerCommand : public platform::Command {
 public:
  LobbyMessage GameLobbyMessage;
  int32_t MatchMakeAttemptCount = 0;
  MatchmakeResult MatchMakeResult;
  static constexpr int32_t kRetries = 3;
  static constexpr float kRetryDelay = 2;
  void SetPayload(const LobbyMessage& message) { GameLobbyMessage = message; }
  void Execute() override;

 private:
  void MatchMake();
};

class OnEnterBattleCommand : public platform::Command {
 public:
  LobbyMessage GameLobbyMessage;
  void SetPayload(const LobbyMessage& message) { GameLobbyMessage = message; }
  void Execute() override;
  static void EnterBattle(const LobbyMessage& message);
};

class RequestSpectateGameCommand : public CallbackCommand {
 public:
  RequestSpectateGameCommand();
  LobbyMessage GameLobbyMessage;
  void SetPayload(const LobbyMessage& message) { GameLobbyMessage = message; }
  void SendMessage() override {}
  void ReadMessage() override;
};

// The lobby scene's pairs and the mediator, and the main scene's match-making pairs.
void BindOnlineLobbyRequests(platform::CommandBinder& commands, platform::MediationBinder& mediations);
void BindOnlineMainRequests(platform::CommandBinder& commands);
