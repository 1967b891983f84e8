// The offline server's answers to the shell's requests, on their way to the commands' replies.
#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/ports/ShellSeams.h"
#include "arena/client/kit/ports/WorldPort.h"
#include "arena/client/shell/CharacterCommands.h"
#include "arena/client/shell/ClientManager.h"
#include "arena/client/shell/LobbyMediator.h"
#include "arena/client/shell/RequestReplies.h"
#include "arena/client/shell/ShopCommands.h"
#include "arena/client/shell/SpellCraftCommands.h"
#include "foundation/GameStringPool.h"
#include "foundation/SceneLoaderView.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"

using platform::Log;

namespace {

// Both halves of the replies, server and client, leave through here. Without a client manager
// nothing is disconnected, and the answer is false.
bool Disconnect(bool hard) {
  ClientManager* client = ClientManager::Instance();
  return client && client->TryDisconnectAndQuit(hard);
}

// The store gets the address of the caller's vector, not a copy made here. Without a store the
// book is dropped silently.
void UpdateBook(const std::vector<SpellData>& book) {
  if (PlayerData* store = PlayerData::Instance()) store->UpdateSpellBook(&book);
}

}  // namespace

// An empty table has to become null: ProcessCommand passes any table it is given to SetCurrencies,
// and only null leaves the stored balances alone.
void RequestReplies::Server::SellItemRequest(const Items& items,
                                             const platform::Dictionary<std::string, int32_t>& balances) {
  // The sale carries no currency table: the balance came with the currency update.
  SellItemRequestCommand::ProcessCommand(&items, balances.empty() ? nullptr : &balances);
}

// A choice is a reply of exactly one entry. With two entries the selection still closes but no
// animation is shown, and a level of the largest int32 marks the choice that completes the book.
void RequestReplies::Server::SelectSpell(const Items& items) { SelectSpellCommand::ProcessCommand(&items); }

void RequestReplies::Server::CraftItem(const UserDefaultData& account, int32_t code, int32_t location) {
  // The code is narrowed to one byte, so it has to lie in 0 to 255; 256 would arrive as 0. The
  // location names the forge panel that returns to rest when the craft cannot start.
  CraftItemCommand::ProcessCommand(&account, static_cast<uint8_t>(code), location);
}

void RequestReplies::Server::CraftCompleted(const Items& items, const CraftingData& crafting, int32_t code,
                                            int32_t location) {
  // Code 0 ends the panel at the location: with items it is marked done, with an empty list it
  // goes back to idle. Code 2, a craft asked before its time, only refreshes the timers from the
  // crafting data.
  CraftCompletedCommand::ProcessCommand(&items, &crafting, static_cast<uint8_t>(code), location);
}

void RequestReplies::Server::CraftCancel(const UserDefaultData& account, int32_t code, int32_t location) {
  // The location matters whatever the code says, because the panel returns to rest after code 0
  // and code 2 alike.
  CraftCancelCommand::ProcessCommand(&account, static_cast<uint8_t>(code), location);
}

void RequestReplies::Server::SwapSpell(const std::vector<SpellData>& spells) {
  SwapSpellCommand::ProcessCommand(&spells);
}
void RequestReplies::Server::LearnSpell(const std::vector<SpellData>& spells) {
  LearnSpellCommand::ProcessCommand(&spells);
}
void RequestReplies::Server::UnlearnSpell(const std::vector<SpellData>& spells) {
  UnlearnSpellCommand::ProcessCommand(&spells);
}
void RequestReplies::Server::UpdateSpellBook(const std::vector<SpellData>& book) { UpdateBook(book); }

void RequestReplies::Server::CreateCharacter(const std::vector<CharacterDataExpanded>& characters) {
  CreateCharacterCommand::ProcessCommand(&characters);
}

void RequestReplies::Server::CharacterSelectSecondTier(const std::vector<CharacterDataExpanded>& characters) {
  CharacterSelectSecondTierCommand::ProcessCommand(&characters);
}

void RequestReplies::Server::ReplayStory(const PlayerGameProgress& progress) {
  ReplayStoryCommand::ProcessCommand(&progress);
}

void RequestReplies::Server::ReceiveTrophies(const std::vector<TrophyProgessData>& trophies) {
  ReceiveTrophiesCommand::ProcessCommand(&trophies);
}

// No command stands between the server and the scene loader here, so nothing else is updated
// before the scene changes.
void RequestReplies::Server::LoadScene(SceneCode code) { SceneLoaderMediator::LoadScene(code); }

void RequestReplies::Server::EnterLobbyWithoutServer() {
  // A sign-in that finishes after the hub went finds no lobby: the player waits at the touch
  // screen of the next hub.
  if (LobbyMediator* lobby = LobbyMediator::Instance())
    lobby->EnterLobbyWithoutServer();
  else
    Log::Warning("Signed in, but no hub lobby is there to enter");
}

void RequestReplies::Server::RefreshStoryCharacters() { WorldPort::Get().RefreshStoryCharacters(); }

// The battle's map, music and crowd come from the preferences the server hands over.
void RequestReplies::Server::SetGamePrefData(const GameLobbyPreferenceData& preferences) {
  // Without a store the preferences are dropped, and the battle finds none from this call.
  if (PlayerData* store = PlayerData::Instance()) store->SetGamePrefData(preferences, true);
}

bool RequestReplies::Server::TryDisconnectAndQuit(bool hard) { return Disconnect(hard); }

void RequestReplies::Client::ReceiveCharacterUpdate(const std::vector<CharacterDataExpanded>& characters) {
  // A list of exactly one fighter sets the main fighter; any other count clears it, so a list of
  // two leaves the store without one.
  ReceiveCharacterUpdateCommand::ProcessCommand(&characters);
}

void RequestReplies::Client::SelectCharacter(const std::vector<CharacterDataExpanded>& characters) {
  SelectCharacterCommand::ProcessCommand(&characters);
}

void RequestReplies::Client::CharacterDelete(const std::vector<CharacterDataExpanded>& characters) {
  // The list may be empty, once the last fighter is deleted. It still goes on as a list and not as
  // null, so that the selection opens with nothing in it.
  CharacterDeleteCommand::ProcessCommand(&characters);
}

void RequestReplies::Client::ReceiveTrophies(const std::vector<TrophyProgessData>& trophies) {
  ReceiveTrophiesCommand::ProcessCommand(&trophies);
}

bool RequestReplies::Client::TryDisconnectAndQuit(bool hard) { return Disconnect(hard); }

// This goes to a static method, so it needs no client manager instance, unlike the disconnect
// above.
void RequestReplies::Client::UpdateBackendId(const std::string& backendId) { ClientManager::UpdateBackendId(backendId); }

void RequestReplies::Client::HandleBackendError(int32_t code, const std::string& message) {
  BackendErrorHandler::HandleBackendError(code, message);
}

void RequestReplies::Client::ShowQuickPopUp(int32_t key) {
  // The key travels as a plain number and becomes a StringValueType again here, so the sender has
  // to use that enum's numbering. The text is looked up only when there is a handler to show it.
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance())
    popUps->ShowQuickPopUp(GameStringPool::GetString(static_cast<StringValueType>(key)));
}

// Once a run, as the other game does: the player goes on knowing that nothing is kept.
void RequestReplies::Client::ProgressNotSaved() {
  _notSaved.SaveFailed([](const std::string& text, const std::string& ok) {
    PopUpSubHandler* popUps = PopUpSubHandler::Instance();
    if (!popUps) return;
    popUps->ShowPopUp(WarningCategory::Warning, text, ok, [] {
      // The handler is looked up again when the button is pressed, not captured, because the
      // window can outlast the call that opened it.
      if (PopUpSubHandler* shown = PopUpSubHandler::Instance()) shown->ClosePopUpWindow();
    });
  });
}

void RequestReplies::Client::BuyItemRequest(const std::string& itemId, const PlayerCombinedPayLoad& payLoad,
                                            const std::vector<ItemInstance>* purchases) {
  // The payload is never null on this road, but the purchases may be. Null leaves the stored
  // purchase list as it was, while an empty list would be handed to the store.
  BuyItemRequestCommand::ProcessCommand(itemId, &payLoad, purchases);
}

void RequestReplies::Client::CraftingUpdate(const CraftingData& crafting) {
  CraftingUpdateCommand::ProcessCommand(&crafting);
}

void RequestReplies::Client::UpdateSpellBook(const std::vector<SpellData>& book) { UpdateBook(book); }
