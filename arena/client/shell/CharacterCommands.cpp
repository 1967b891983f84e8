#include "arena/client/shell/CharacterCommands.h"

#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/RequestCodes.h"
#include "arena/client/kit/ShellSeams.h"
#include "arena/server/facade/LocalServerManager.h"
#include "platform/base/Log.h"

using arena::server::LocalServerManager;
using platform::Log;

namespace {

constexpr int32_t kIntroMovie = 100;

void UnreadReply(const char* command) { Log::Warning(std::string(command) + ": Unknown message received"); }

const CharacterDataExpanded* First(const std::shared_ptr<CharacterMessage>& message) {
  if (!message || message->Characters.Characters.empty()) return nullptr;
  return &message->Characters.Characters.front();
}

// The store's list: an empty one stands in for a missing reply.
void SetList(const Fighters* characters) {
  const Fighters none;
  if (PlayerData* store = PlayerData::Instance()) store->SetCharacterList(characters ? characters : &none);
}

}  // namespace

CreateCharacterCommand::CreateCharacterCommand() { MessageTypeCode = LobbyMessageType::Character_Create; }

void CreateCharacterCommand::SendMessage() {
  if (const CharacterDataExpanded* fighter = First(SentMessage))
    LocalServerManager::CreateCharacter(*fighter);
  else
    Log::Warning("A fighter creation without a fighter is refused");
  Release();
}

void CreateCharacterCommand::ReadMessage() { UnreadReply("CreateCharacterCommand"); }

void CreateCharacterCommand::ProcessCommand(const Fighters* characters) {
  SetList(characters);
  ShellSeams::GoToMenu(ShellSeams::kCharacterSelection);
}

SelectCharacterCommand::SelectCharacterCommand() { MessageTypeCode = LobbyMessageType::Character_Select; }

void SelectCharacterCommand::SendMessage() {
  if (const CharacterDataExpanded* fighter = First(CharacterMessage))
    LocalServerManager::SelectCharacter(fighter->CombinedData.CharacterId);
  else
    Log::Warning("A fighter selection without a fighter is refused");
  Release();
}

void SelectCharacterCommand::ReadMessage() { UnreadReply("SelectCharacterCommand"); }

void SelectCharacterCommand::ProcessCommand(const Fighters* characters) {
  if (!characters || characters->empty()) {
    Log::Warning("A fighter selection reply without a fighter");
    return;
  }
  if (PlayerData* store = PlayerData::Instance()) store->SetCharacter(&characters->front());
  ShellSeams::EnterLobbyMenu();
}

CharacterDeleteCommand::CharacterDeleteCommand() { MessageTypeCode = LobbyMessageType::Character_Delete; }

void CharacterDeleteCommand::SendMessage() {
  if (const CharacterDataExpanded* fighter = First(Message))
    LocalServerManager::DeleteCharacter(fighter->CombinedData.CharacterId);
  else
    Log::Warning("A fighter deletion without a fighter is refused");
  Release();
}

void CharacterDeleteCommand::ReadMessage() { UnreadReply("CharacterDeleteCommand"); }

void CharacterDeleteCommand::ProcessCommand(const Fighters* characters) {
  SetList(characters);
  ShellSeams::GoToMenu(ShellSeams::kCharacterSelection);
}

CharacterStatsAllocationCommand::CharacterStatsAllocationCommand() {
  MessageTypeCode = LobbyMessageType::Character_Stats_Allocated;
}

void CharacterStatsAllocationCommand::SendMessage() {
  if (const CharacterDataExpanded* fighter = First(Message)) {
    LocalServerManager::AllocateCharacterStats(fighter->CombinedData.CharacterId, fighter->CombinedData);
    ShellSeams::HideAllocatorButton();
  } else {
    Log::Warning("A points allocation without a fighter is refused");
  }
  Release();
}

void CharacterStatsAllocationCommand::ReadMessage() { UnreadReply("CharacterStatsAllocationCommand"); }

CharacterSelectSecondTierCommand::CharacterSelectSecondTierCommand() {
  MessageTypeCode = LobbyMessageType::Character_2nd_Tier;
}

void CharacterSelectSecondTierCommand::SendMessage() {
  if (SentMessage)
    LocalServerManager::SelectCharacterSecondTier(static_cast<ClassType>(SentMessage->ClassTypeId));
  else
    Log::Warning("A class choice without a message is refused");
  Release();
}

void CharacterSelectSecondTierCommand::ReadMessage() { UnreadReply("CharacterSelectSecondTierCommand"); }

void CharacterSelectSecondTierCommand::ProcessCommand(const Fighters* characters) {
  if (!characters || characters->empty()) {
    Log::Debug("A class choice reply without fighters");
    SetList(nullptr);
    return;
  }
  SetList(characters);
  ShellSeams::CloseNextClassSelection();
}

EnterArenaStageCommand::EnterArenaStageCommand() { MessageTypeCode = GameLobbyMessageType::EnterArenaStage; }

void EnterArenaStageCommand::SendMessage() {
  if (Message)
    LocalServerManager::EnterArena(Message->ArenaID, Message->StageID);
  else
    Log::Warning("An arena entry without a stage is refused");
  Release();
}

void EnterArenaStageCommand::ReadMessage() { UnreadReply("EnterArenaStageCommand"); }

ReplayStoryCommand::ReplayStoryCommand() { MessageTypeCode = GameLobbyMessageType::ReplayStory; }

void ReplayStoryCommand::SendMessage() {
  LocalServerManager::ReplayStory();
  Release();
}

void ReplayStoryCommand::ReadMessage() { UnreadReply("ReplayStoryCommand"); }

void ReplayStoryCommand::ProcessCommand(const PlayerGameProgress* progress) {
  // The intro starts before the progress is replaced.
  ShellSeams::TryPlayCutscene(kIntroMovie, false);
  if (PlayerData* store = PlayerData::Instance()) store->UpdateGameProgress(progress);
}

void ReceiveCharacterUpdateCommand::Execute() {
  if (Message && Message->Code == 0)
    ProcessCommand(&Message->Payload.CharacterList);
  else
    Log::Debug("A fighter update that is not a success");
  Release();
}

void ReceiveCharacterUpdateCommand::ProcessCommand(const Fighters* characters) {
  PlayerData* store = PlayerData::Instance();
  if (!store) return;
  if (characters && characters->size() == 1) {
    store->UpdateMainCharacter(&characters->front());
    return;
  }
  Log::Debug("A fighter update of " + std::to_string(characters ? characters->size() : 0) + " fighters");
  store->UpdateMainCharacter(nullptr);
}

void SendCharacterUpdateCommand::Execute() {
  Log::Debug("A fighter update is sent by nobody");
  Release();
}
