/*
 * Declares one command per request, plus two plain commands for the fighter update in each
 * direction. Each request command hands itself to RequestCommand as the first template argument,
 * followed by the reply type, the message code, the payload type and the road setting. Send and
 * Read are therefore ordinary methods without override, and a command adds BeforeReading,
 * Unreadable or AfterReading only where it needs that step. ProcessCommand is static, so a result
 * can be applied without a command object.
 */
#pragma once
// The fighters', the arena's and the story's requests, and the command through which the server
// pushes a changed fighter.
//
//   command                           code  server operation            reply
//   CreateCharacterCommand            3201  CreateCharacter             ProcessCommand(characters)
//   SelectCharacterCommand            3203  SelectCharacter             ProcessCommand(characters)
//   CharacterDeleteCommand            3204  DeleteCharacter             ProcessCommand(characters)
//   CharacterStatsAllocationCommand   3205  AllocateCharacterStats      none (the button hides)
//   CharacterSelectSecondTierCommand  3206  SelectCharacterSecondTier   ProcessCommand(characters)
//   EnterArenaStageCommand            4300  EnterArena                  none (the battle opens)
//   ReplayStoryCommand                4301  ReplayStory                 ProcessCommand(progress)
#include <memory>
#include <vector>

#include "arena/client/kit/ports/RequestCodes.h"
#include "arena/client/shell/RequestCommand.h"
#include "foundation/records/MessageRecords.h"
#include "foundation/records/PlayerRecords.h"

using Fighters = std::vector<CharacterDataExpanded>;

using CharacterRequest = std::shared_ptr<CharacterMessage>;
using request_command::kLocalOnBothRoads;

// Creates a fighter from the first entry of the payload. The reply carries the full list, which
// replaces the stored one.
class CreateCharacterCommand
    : public RequestCommand<CreateCharacterCommand, CharacterMessage, LobbyMessageType::Character_Create,
                            CharacterRequest, kLocalOnBothRoads> {
 public:
  void Send();
  void Read(const CharacterMessage& reply);
  static void ProcessCommand(const Fighters* characters);
};

// Request and reply share one message type: the request needs one fighter's id, and of the reply
// only the first fighter is used.
class SelectCharacterCommand
    : public RequestCommand<SelectCharacterCommand, CharacterMessage, LobbyMessageType::Character_Select,
                            CharacterRequest, kLocalOnBothRoads> {
 public:
  void Send();
  void BeforeReading();
  // No reply at all is left alone; another kind of reply ends the connection.
  void Unreadable();
  void Read(const CharacterMessage& reply);
  static void ProcessCommand(const Fighters* characters);
};

// Deletes by id. The reply holds the fighters to store afterwards, and an empty list is accepted,
// as for a player's last fighter.
class CharacterDeleteCommand
    : public RequestCommand<CharacterDeleteCommand, CharacterMessage, LobbyMessageType::Character_Delete,
                            CharacterRequest, kLocalOnBothRoads> {
 public:
  void Send();
  void Read(const CharacterMessage& reply);
  void AfterReading();
  static void ProcessCommand(const Fighters* characters);
};

// Has no ProcessCommand because the reply's fighters are not read; only its code matters.
class CharacterStatsAllocationCommand
    : public RequestCommand<CharacterStatsAllocationCommand, CharacterMessage,
                            LobbyMessageType::Character_Stats_Allocated, CharacterRequest, kLocalOnBothRoads> {
 public:
  void Send();
  void Read(const CharacterMessage& reply);
  void AfterReading();
};

// The choice travels in ClassTypeId of the message, so its list of fighters may be empty when
// sending.
class CharacterSelectSecondTierCommand
    : public RequestCommand<CharacterSelectSecondTierCommand, CharacterMessage, LobbyMessageType::Character_2nd_Tier,
                            CharacterRequest, kLocalOnBothRoads> {
 public:
  void Send();
  void Read(const CharacterMessage& reply);
  static void ProcessCommand(const Fighters* characters);
};

// The payload and the reply differ in type here: EnterArenaMessage carries the arena and stage
// ids, GameLobbyMessage the code and text.
class EnterArenaStageCommand
    : public RequestCommand<EnterArenaStageCommand, GameLobbyMessage, GameLobbyMessageType::EnterArenaStage,
                            std::shared_ptr<EnterArenaMessage>, kLocalOnBothRoads> {
 public:
  void Send();
  void Read(const GameLobbyMessage& reply);
};

// The payload type is void, since the replay needs nothing from the caller.
class ReplayStoryCommand : public RequestCommand<ReplayStoryCommand, PlayerDataMessage,
                                                 GameLobbyMessageType::ReplayStory, void, kLocalOnBothRoads> {
 public:
  void Send();
  void Read(const PlayerDataMessage& reply);
  static void ProcessCommand(const PlayerGameProgress* progress);
};

// Runs without a request before it. SetPayload must come before Execute, or the update is logged
// as not being a success.
class ReceiveCharacterUpdateCommand : public platform::Command {
 public:
  // Shared with the caller, so the fighters that ProcessCommand points into stay alive while it
  // runs.
  std::shared_ptr<PlayerDataMessage> Message;
  void SetPayload(const std::shared_ptr<PlayerDataMessage>& message) { Message = message; }
  void Execute() override;
  static void ProcessCommand(const Fighters* characters);
};

// The counterpart for sending; its Execute transmits nothing.
class SendCharacterUpdateCommand : public platform::Command {
 public:
  std::shared_ptr<CharacterMessage> Message;
  void SetPayload(const std::shared_ptr<CharacterMessage>& message) { Message = message; }
  void Execute() override;
};
