#include "arena/client/shell/CharacterCommands.h"
#include "arena/client/kit/ports/ShellPort.h"

#include <exception>

#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/RequestCodes.h"
#include "arena/client/kit/PopUpSubHandler.h"
#include "arena/client/kit/ShellSeams.h"
#include "arena/client/shell/ClientManager.h"
#include "arena/client/shell/ReplyReading.h"
#include "arena/client/shell/SceneFlowCommands.h"
#include "platform/render/RichText.h"
#include "arena/server/facade/LocalServerManager.h"
#include "platform/base/Log.h"
#include "arena/client/kit/ports/HubPort.h"
#include "foundation/records/StringValueType.h"

using arena::server::LocalServerManager;
using platform::Log;

namespace {

constexpr int32_t kIntroMovie = 100;

using reply_reading::As;
using reply_reading::kUnknownMessage;
using reply_reading::ShowError;

std::string ResponseCodeName(uint8_t code) {
  switch (static_cast<ServerResponseCode>(code)) {
    case ServerResponseCode::OK: return "OK";
    case ServerResponseCode::Error_Unknown: return "Error_Unknown";
    case ServerResponseCode::Error_Known: return "Error_Known";
    case ServerResponseCode::Quick_Message: return "Quick_Message";
  }
  return std::to_string(code);
}

void CloseLoading() {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->CloseLoadingPopUp();
}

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

void CreateCharacterCommand::ReadMessage() {
  const ::CharacterMessage* reply = As<::CharacterMessage>(NetMsg);
  if (!reply) return ShowError(kUnknownMessage);
  if (reply->Code != 0) {
    if (ClientManager* client = ClientManager::Instance()) client->TryDisconnectAndQuit(false);
    return;
  }
  ProcessCommand(&reply->Characters.Characters);
}

void CreateCharacterCommand::ProcessCommand(const Fighters* characters) {
  SetList(characters);
  ShellPort::Get().GoToMenuOfType(kit::Menu::TypeOfMenu::CharacterSelection);
}

SelectCharacterCommand::SelectCharacterCommand() { MessageTypeCode = LobbyMessageType::Character_Select; }

void SelectCharacterCommand::SendMessage() {
  if (const CharacterDataExpanded* fighter = First(CharacterMessage))
    LocalServerManager::SelectCharacter(fighter->CombinedData.CharacterId);
  else
    Log::Warning("A fighter selection without a fighter is refused");
  Release();
}

void SelectCharacterCommand::ReadMessage() {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->HideLoadingPopUp();
  if (!NetMsg) return;
  const ::CharacterMessage* reply = As<::CharacterMessage>(NetMsg);
  if (!reply) {
    ShowError(StringValueType::ERROR_UNKNOWN_SELECT_CHARACTER);
    if (ClientManager* client = ClientManager::Instance()) client->DisconnectFromServer();
    return;
  }
  if (reply->Code != 0) {
    if (auto* signal = Get<PromptExitToLoginSignal>()) signal->Dispatch();
    return;
  }
  ProcessCommand(&reply->Characters.Characters);
}

void SelectCharacterCommand::ProcessCommand(const Fighters* characters) {
  if (!characters || characters->empty()) {
    Log::Warning("A fighter selection reply without a fighter");
    return;
  }
  if (PlayerData* store = PlayerData::Instance()) store->SetCharacter(&characters->front());
  ShellPort::Get().EnterLobbyMenu();
}

CharacterDeleteCommand::CharacterDeleteCommand() { MessageTypeCode = LobbyMessageType::Character_Delete; }

void CharacterDeleteCommand::SendMessage() {
  if (const CharacterDataExpanded* fighter = First(Message))
    LocalServerManager::DeleteCharacter(fighter->CombinedData.CharacterId);
  else
    Log::Warning("A fighter deletion without a fighter is refused");
  Release();
}

void CharacterDeleteCommand::ReadMessage() {
  const ::CharacterMessage* reply = As<::CharacterMessage>(NetMsg);
  if (!reply) {
    ShowError(kUnknownMessage);
  } else if (reply->Code == 0) {
    try {
      ProcessCommand(&reply->Characters.Characters);
    } catch (const std::exception& e) {
      Log::Error(std::string("Reading the deletion failed: ") + e.what());
      ShowError(StringValueType::ERROR);
    }
  }
  CloseLoading();
}

void CharacterDeleteCommand::ProcessCommand(const Fighters* characters) {
  SetList(characters);
  ShellPort::Get().GoToMenuOfType(kit::Menu::TypeOfMenu::CharacterSelection);
}

CharacterStatsAllocationCommand::CharacterStatsAllocationCommand() {
  MessageTypeCode = LobbyMessageType::Character_Stats_Allocated;
}

void CharacterStatsAllocationCommand::SendMessage() {
  if (const CharacterDataExpanded* fighter = First(Message)) {
    LocalServerManager::AllocateCharacterStats(fighter->CombinedData.CharacterId, fighter->CombinedData);
    HubPort::Get().HideAllocatorButton();
  } else {
    Log::Warning("A points allocation without a fighter is refused");
  }
  Release();
}

void CharacterStatsAllocationCommand::ReadMessage() {
  const ::CharacterMessage* reply = As<::CharacterMessage>(NetMsg);
  if (!reply)
    ShowError(kUnknownMessage);
  else if (reply->Code == 0)
    HubPort::Get().HideAllocatorButton();
  CloseLoading();
}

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

void CharacterSelectSecondTierCommand::ReadMessage() {
  const ::CharacterMessage* reply = As<::CharacterMessage>(NetMsg);
  if (!reply) return ShowError(kUnknownMessage);
  if (reply->Code != 0) return ShowError(platform::RichText::Escape(reply->Response));
  ProcessCommand(&reply->Characters.Characters);
}

void CharacterSelectSecondTierCommand::ProcessCommand(const Fighters* characters) {
  if (!characters || characters->empty()) {
    Log::Debug("A class choice reply without fighters");
    SetList(nullptr);
    return;
  }
  SetList(characters);
  HubPort::Get().CloseNextClassSelection();
}

EnterArenaStageCommand::EnterArenaStageCommand() { MessageTypeCode = GameLobbyMessageType::EnterArenaStage; }

void EnterArenaStageCommand::SendMessage() {
  if (Message)
    LocalServerManager::EnterArena(Message->ArenaID, Message->StageID);
  else
    Log::Warning("An arena entry without a stage is refused");
  Release();
}

void EnterArenaStageCommand::ReadMessage() {
  const GameLobbyMessage* reply = As<GameLobbyMessage>(NetMsg);
  if (!reply) return ShowError(kUnknownMessage);
  if (reply->Code != 0)
    return ShowError(StringValueType::ERROR_WITH_CODE,
                     {ResponseCodeName(reply->Code), platform::RichText::Escape(reply->Response)});
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->ShowLoadingPopUp(8.f, false);
}

ReplayStoryCommand::ReplayStoryCommand() { MessageTypeCode = GameLobbyMessageType::ReplayStory; }

void ReplayStoryCommand::SendMessage() {
  LocalServerManager::ReplayStory();
  Release();
}

void ReplayStoryCommand::ReadMessage() {
  const PlayerDataMessage* reply = As<PlayerDataMessage>(NetMsg);
  if (!reply) return ShowError(kUnknownMessage);
  if (reply->Code != 0) return ShowError(StringValueType::ERROR_REPLAY_FAILED);
  ProcessCommand(&reply->Payload.GameProgress);
}

void ReplayStoryCommand::ProcessCommand(const PlayerGameProgress* progress) {
  // The intro starts before the progress is replaced.
  ShellPort::Get().TryShowCinematic(kIntroMovie, false);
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
