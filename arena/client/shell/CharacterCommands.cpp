/*
 * Sends the fighter, arena and story requests to the local server and applies their replies to the
 * player store and the menus. Send checks the payload and hands it to LocalServerManager; Read
 * looks at the reply's code first and passes a success on to ProcessCommand where the reply
 * carries data to apply. A refused request is handled per command: leaving to the touch screen, an
 * exit prompt, an error text or silence. The pushed fighter update takes a shorter path, from
 * Execute straight to ProcessCommand. The player store and the pop-up handler can be absent, so
 * both are looked up and tested at each use.
 */
#include "arena/client/shell/CharacterCommands.h"
#include "arena/client/kit/ports/ShellPort.h"

#include <exception>

#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/ports/RequestCodes.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/ports/ShellSeams.h"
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

// Gives the text for the code in the arena entry error. A value matching none of the four cases
// falls through the switch and comes back as its decimal number, so if 57 is not among them the
// player reads "57".
std::string ResponseCodeName(uint8_t code) {
  switch (static_cast<ServerResponseCode>(code)) {
    case ServerResponseCode::OK: return "OK";
    case ServerResponseCode::Error_Unknown: return "Error_Unknown";
    case ServerResponseCode::Error_Known: return "Error_Known";
    case ServerResponseCode::Quick_Message: return "Quick_Message";
  }
  // The uint8_t is promoted to an integer here, so the result is digits and not a single
  // character.
  return std::to_string(code);
}

void CloseLoading() {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->CloseLoadingPopUp();
}

// Returns a pointer into the message's own list, valid only while the message lives and the list
// is unchanged. A null message and an empty list both give null, which lets the Send methods
// refuse either with one test. Further fighters in the list are ignored.
const CharacterDataExpanded* First(const std::shared_ptr<CharacterMessage>& message) {
  if (!message || message->Characters.Characters.empty()) return nullptr;
  return &message->Characters.Characters.front();
}

// The store's list: an empty one stands in for a missing reply.
void SetList(const Fighters* characters) {
  // Lives until SetList returns, so the pointer given to the store for a null list is good only
  // during the call.
  const Fighters none;
  if (PlayerData* store = PlayerData::Instance()) store->SetCharacterList(characters ? characters : &none);
}

}  // namespace

void CreateCharacterCommand::Send() {
  if (const CharacterDataExpanded* fighter = First(Sent))
    LocalServerManager::CreateCharacter(*fighter);
  else
    Log::Warning("A fighter creation without a fighter is refused");
}

// A refusal does not return to the creation screen: the client goes back to the touch screen, and
// the reply's text is not shown.
void CreateCharacterCommand::Read(const ::CharacterMessage& reply) {
  if (reply.Code != 0) {
    if (ClientManager* client = ClientManager::Instance()) client->TryDisconnectAndQuit(false);
    return;
  }
  ProcessCommand(&reply.Characters.Characters);
}

// Replaces the whole list, then opens the selection menu. The order matters, as the menu would
// otherwise open while the old list is still stored. A null list empties the store's list and the
// menu still opens.
void CreateCharacterCommand::ProcessCommand(const Fighters* characters) {
  SetList(characters);
  ShellPort::Get().GoToMenuOfType(kit::Menu::TypeOfMenu::CharacterSelection);
}

// Only the id of the first fighter is sent; the rest of its record stays here.
void SelectCharacterCommand::Send() {
  if (const CharacterDataExpanded* fighter = First(Sent))
    LocalServerManager::SelectCharacter(fighter->CombinedData.CharacterId);
  else
    Log::Warning("A fighter selection without a fighter is refused");
}

void SelectCharacterCommand::BeforeReading() {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->HideLoadingPopUp();
}

// The test of NetMsg separates silence from a reply of the wrong kind. The second shows an error
// and calls DisconnectFromServer, which marks the client as outside but, unlike
// TryDisconnectAndQuit, neither clears the store nor changes the menu.
void SelectCharacterCommand::Unreadable() {
  if (!NetMsg) return;
  ShowError(StringValueType::ERROR_UNKNOWN_SELECT_CHARACTER);
  if (ClientManager* client = ClientManager::Instance()) client->DisconnectFromServer();
}

// A refusal asks through the exit prompt signal instead of disconnecting at once. Where that
// signal is not bound, the refusal passes without a visible effect.
void SelectCharacterCommand::Read(const ::CharacterMessage& reply) {
  if (reply.Code != 0) {
    if (auto* signal = Get<PromptExitToLoginSignal>()) signal->Dispatch();
    return;
  }
  ProcessCommand(&reply.Characters.Characters);
}

// An empty success changes neither the store nor the menu, in contrast to creation and deletion,
// where an empty list is a valid result.
void SelectCharacterCommand::ProcessCommand(const Fighters* characters) {
  if (!characters || characters->empty()) {
    Log::Warning("A fighter selection reply without a fighter");
    return;
  }
  // The fighter is stored before the lobby menu opens; the reverse order would open it with the
  // previous fighter still in the store.
  if (PlayerData* store = PlayerData::Instance()) store->SetCharacter(&characters->front());
  ShellPort::Get().EnterLobbyMenu();
}

void CharacterDeleteCommand::Send() {
  if (const CharacterDataExpanded* fighter = First(Sent))
    LocalServerManager::DeleteCharacter(fighter->CombinedData.CharacterId);
  else
    Log::Warning("A fighter deletion without a fighter is refused");
}

// A refusal returns silently, leaving the stored list and the current menu as they were.
void CharacterDeleteCommand::Read(const ::CharacterMessage& reply) {
  if (reply.Code != 0) return;
  // Processing runs inside Guarded, which is also given a lambda that shows the general error
  // text.
  request_command::Guarded(
      "the deletion", [&] { ProcessCommand(&reply.Characters.Characters); },
      [] { ShowError(StringValueType::ERROR); });
}

// Closing the loading pop-up is kept out of Read, whose early return on a refusal would skip it.
void CharacterDeleteCommand::AfterReading() { CloseLoading(); }

void CharacterDeleteCommand::ProcessCommand(const Fighters* characters) {
  SetList(characters);
  ShellPort::Get().GoToMenuOfType(kit::Menu::TypeOfMenu::CharacterSelection);
}

// Sends the id together with the whole CombinedData record. The button is hidden as soon as the
// request is handed over, without waiting for the reply; a request without a fighter leaves it
// visible.
void CharacterStatsAllocationCommand::Send() {
  if (const CharacterDataExpanded* fighter = First(Sent)) {
    LocalServerManager::AllocateCharacterStats(fighter->CombinedData.CharacterId, fighter->CombinedData);
    HubPort::Get().HideAllocatorButton();
  } else {
    Log::Warning("A points allocation without a fighter is refused");
  }
}

// Success hides the button once more, and a refusal does not bring it back.
void CharacterStatsAllocationCommand::Read(const ::CharacterMessage& reply) {
  if (reply.Code == 0) HubPort::Get().HideAllocatorButton();
}

void CharacterStatsAllocationCommand::AfterReading() { CloseLoading(); }

// Needs only a message, not a fighter: the class id is read from the message itself and cast to
// ClassType without a range check here.
void CharacterSelectSecondTierCommand::Send() {
  if (Sent)
    LocalServerManager::SelectCharacterSecondTier(static_cast<ClassType>(Sent->ClassTypeId));
  else
    Log::Warning("A class choice without a message is refused");
}

// The server's text is escaped before it is shown. The list and the class selection stay untouched
// on a refusal.
void CharacterSelectSecondTierCommand::Read(const ::CharacterMessage& reply) {
  if (reply.Code != 0) return ShowError(platform::RichText::Escape(reply.Response));
  ProcessCommand(&reply.Characters.Characters);
}

// A success without fighters empties the stored list and leaves the class selection open; only a
// filled list closes it.
void CharacterSelectSecondTierCommand::ProcessCommand(const Fighters* characters) {
  if (!characters || characters->empty()) {
    Log::Debug("A class choice reply without fighters");
    SetList(nullptr);
    return;
  }
  SetList(characters);
  HubPort::Get().CloseNextClassSelection();
}

void EnterArenaStageCommand::Send() {
  if (Sent)
    LocalServerManager::EnterArena(Sent->ArenaID, Sent->StageID);
  else
    Log::Warning("An arena entry without a stage is refused");
}

// The error text takes two arguments, the code's name and the escaped server text, in that order.
// Success stores nothing and only puts up the loading pop-up.
void EnterArenaStageCommand::Read(const GameLobbyMessage& reply) {
  if (reply.Code != 0)
    return ShowError(StringValueType::ERROR_WITH_CODE,
                     {ResponseCodeName(reply.Code), platform::RichText::Escape(reply.Response)});
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->ShowLoadingPopUp(8.f, false);
}

void ReplayStoryCommand::Send() { LocalServerManager::ReplayStory(); }

void ReplayStoryCommand::Read(const PlayerDataMessage& reply) {
  if (reply.Code != 0) return ShowError(StringValueType::ERROR_REPLAY_FAILED);
  // The progress is passed as a pointer into the reply, so it is valid only during this call.
  ProcessCommand(&reply.Payload.GameProgress);
}

void ReplayStoryCommand::ProcessCommand(const PlayerGameProgress* progress) {
  // The intro starts before the progress is replaced.
  ShellPort::Get().TryShowCinematic(kIntroMovie, false);
  if (PlayerData* store = PlayerData::Instance()) store->UpdateGameProgress(progress);
}

// Release is called on both branches, so a missing message or a refused update ends the command
// just as a success does.
void ReceiveCharacterUpdateCommand::Execute() {
  if (Message && Message->Code == 0)
    ProcessCommand(&Message->Payload.CharacterList);
  else
    Log::Debug("A fighter update that is not a success");
  Release();
}

// Exactly one fighter counts as an update of the main character. With two fighters the count is
// logged and the store receives null, and the same happens for an empty or null list, which is
// logged as 0.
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

// Logs and releases without reading Message, so a payload set on this command has no effect.
void SendCharacterUpdateCommand::Execute() {
  Log::Debug("A fighter update is sent by nobody");
  Release();
}
