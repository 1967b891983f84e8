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

#include "arena/client/kit/CallbackCommand.h"
#include "foundation/records/MessageRecords.h"
#include "foundation/records/PlayerRecords.h"

using Fighters = std::vector<CharacterDataExpanded>;

class CreateCharacterCommand : public CallbackCommand {
 public:
  CreateCharacterCommand();
  std::shared_ptr<CharacterMessage> SentMessage;
  void SetPayload(const std::shared_ptr<CharacterMessage>& message) { SentMessage = message; }
  void SendMessage() override;
  void ReadMessage() override;
  static void ProcessCommand(const Fighters* characters);
};

class SelectCharacterCommand : public CallbackCommand {
 public:
  SelectCharacterCommand();
  std::shared_ptr<::CharacterMessage> CharacterMessage;
  void SetPayload(const std::shared_ptr<::CharacterMessage>& message) { CharacterMessage = message; }
  void SendMessage() override;
  void ReadMessage() override;
  static void ProcessCommand(const Fighters* characters);
};

class CharacterDeleteCommand : public CallbackCommand {
 public:
  CharacterDeleteCommand();
  std::shared_ptr<CharacterMessage> Message;
  void SetPayload(const std::shared_ptr<CharacterMessage>& message) { Message = message; }
  void SendMessage() override;
  void ReadMessage() override;
  static void ProcessCommand(const Fighters* characters);
};

class CharacterStatsAllocationCommand : public CallbackCommand {
 public:
  CharacterStatsAllocationCommand();
  std::shared_ptr<CharacterMessage> Message;
  void SetPayload(const std::shared_ptr<CharacterMessage>& message) { Message = message; }
  void SendMessage() override;
  void ReadMessage() override;
};

class CharacterSelectSecondTierCommand : public CallbackCommand {
 public:
  CharacterSelectSecondTierCommand();
  std::shared_ptr<CharacterMessage> SentMessage;
  void SetPayload(const std::shared_ptr<CharacterMessage>& message) { SentMessage = message; }
  void SendMessage() override;
  void ReadMessage() override;
  static void ProcessCommand(const Fighters* characters);
};

class EnterArenaStageCommand : public CallbackCommand {
 public:
  EnterArenaStageCommand();
  std::shared_ptr<EnterArenaMessage> Message;
  void SetPayload(const std::shared_ptr<EnterArenaMessage>& message) { Message = message; }
  void SendMessage() override;
  void ReadMessage() override;
};

class ReplayStoryCommand : public CallbackCommand {
 public:
  ReplayStoryCommand();
  void SendMessage() override;
  void ReadMessage() override;
  static void ProcessCommand(const PlayerGameProgress* progress);
};

class ReceiveCharacterUpdateCommand : public platform::Command {
 public:
  std::shared_ptr<PlayerDataMessage> Message;
  void SetPayload(const std::shared_ptr<PlayerDataMessage>& message) { Message = message; }
  void Execute() override;
  static void ProcessCommand(const Fighters* characters);
};

class SendCharacterUpdateCommand : public platform::Command {
 public:
  std::shared_ptr<CharacterMessage> Message;
  void SetPayload(const std::shared_ptr<CharacterMessage>& message) { Message = message; }
  void Execute() override;
};
