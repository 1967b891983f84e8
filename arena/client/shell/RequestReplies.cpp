/*
 * Passes each answer of the offline server on to the request command or pop-up call that handles
 * it on the client. Initialise lends the two receiving objects to the server side and OnDestroyed
 * takes them back, so answers arrive here only between the two. Most methods just forward, handing
 * over the address of the caller's data, while UseItem and UnlockItem first work out which item
 * the answer is about from the request still pending in the command. Pop-up calls look up the
 * handler each time and cope with there being none.
 */
#include "arena/client/shell/RequestReplies.h"

#include <memory>

#include "arena/client/kit/ports/ItemRequestSeams.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/shell/ItemCommands.h"
#include "foundation/Option.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"
#include "platform/services/Links.h"

using platform::Log;

namespace {

// Without a handler the text goes to the log, so an error raised while no pop-up can be shown
// still leaves a trace.
void ShowError(const std::string& text) {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance())
    popUps->ShowErrorPopUp(text);
  else
    Log::Warning("Error pop-up without a pop-up handler: " + text);
}

// The item the reply is about: the request's own when it is the one named, else the server's
// record under that id.
std::shared_ptr<InventoryItem> ItemNamed(const std::shared_ptr<InventoryItem>& pending, const std::string& id,
                                         const ReplyItems& items) {
  // Returning the pending object itself keeps its identity for the command. For example, with "a"
  // pending and an answer for "b", the list is searched for "b" and a new item is built on a copy
  // of that record.
  if (pending && pending->Id == id) return pending;
  if (const InventoryData* entry = items.Find(id))
    return std::make_shared<InventoryItem>(id, std::make_shared<InventoryData>(*entry));
  // Last resort when the list lacks the id too: the pending item is returned though its id
  // differs, and it is null if nothing was pending.
  return pending;
}

// The number must be a StringValueType value, as it is cast unchecked. Without a handler the key's
// name is logged instead of its text.
void ShowErrorCode(int32_t stringValueType) {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance())
    popUps->ShowErrorPopUp(static_cast<StringValueType>(stringValueType));
  else
    Log::Warning("Error pop-up without a pop-up handler: " +
                 std::string(StringKeyName(static_cast<StringValueType>(stringValueType))));
}

}  // namespace

void RequestReplies::Initialise() {
  _serverLease = arena::server::ServerReplies::Lend(&_server);
  _clientLease = arena::server::ClientReplies::Lend(&_client);
}

// Assigning empty leases ends both loans while _server and _client still exist, so no answer can
// reach them after the component is gone.
void RequestReplies::OnDestroyed() {
  _serverLease = {};
  _clientLease = {};
}

// The code is narrowed to 8 bits, so values from 0 to 255 arrive unchanged.
void RequestReplies::Server::SwapItem(int32_t code, const Items& items) {
  SwapItemCommand::ProcessCommand(static_cast<uint8_t>(code), &items);
}

void RequestReplies::Server::UseItem(const std::string& itemInstanceId, const Items* items) {
  // A null list skips the lookup, since ItemNamed needs a real list to search; the item in use is
  // then taken as it stands.
  UseItemCommand::ProcessCommand(items ? ItemNamed(UseItemCommand::ItemInUse(), itemInstanceId, *items) : UseItemCommand::ItemInUse(),
                                 items);
}

void RequestReplies::Server::EquipItem(const Items& items) { EquipItemCommand::ProcessCommand(&items); }
void RequestReplies::Server::UnequipItem(const Items& items) { UnequipItemCommand::ProcessCommand(&items); }
void RequestReplies::Server::GrabLootItem(const Items& items) { GrabLootItemCommand::ProcessCommand(&items); }

void RequestReplies::Server::UnlockItem(int32_t code, const InventoryData& item) {
  std::shared_ptr<InventoryItem> asked = UnlockItemCommand::ItemInUnlock();
  // The id comes from the pending request, so without one there is nothing to build the answered
  // item from.
  if (!asked) {
    Log::Warning("An unlock reply with no unlock asked is dropped");
    return;
  }
  // The request's item with the server's record of it.
  auto answered = std::make_shared<InventoryItem>(asked->Id, std::make_shared<InventoryData>(item));
  // The command gets a new item with its own copy of the record, so neither the pending item nor
  // the server's record is altered here.
  UnlockItemCommand::ProcessCommand(static_cast<uint8_t>(code), answered);
}

void RequestReplies::Server::ShowErrorPopUp(const std::string& text) { ShowError(text); }

// The leading :: picks the helper at the top of this file; without it the name would mean this
// method, which would call itself without end.
void RequestReplies::Server::ShowErrorCode(int32_t stringValueType) { ::ShowErrorCode(stringValueType); }

void RequestReplies::Server::RequestFailed(const std::string& request) {
  Log::Warning("The server could not answer " + request);
}

void RequestReplies::Server::HideLoadingPopUp() {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->HideLoadingPopUp();
}

void RequestReplies::Server::ShowVersionWarning(int32_t textKey, int32_t buttonKey, std::function<void()> onButton) {
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  // Returning here drops onButton uncalled, so the store page is not opened unless the player has
  // been shown the warning.
  if (!popUps) {
    Log::Warning("A newer version is out, and there is no pop-up handler to say so");
    return;
  }
  popUps->ShowPopUp(WarningCategory::Warning, static_cast<StringValueType>(textKey),
                    static_cast<StringValueType>(buttonKey), std::move(onButton));
}

void RequestReplies::Server::ClosePopUp() {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->ClosePopUpWindow();
}

std::string RequestReplies::Server::RateLink() const { return Option::RateLink(); }

void RequestReplies::Server::OpenUrl(const std::string& url) {
  // Both checks come before Links is asked to open anything; an empty or refused address ends in a
  // log line and the player stays in the game.
  if (url.empty() || !platform::Links::IsAllowed(url)) {
    Log::Warning("The store page is not opened: the build names no web address for it");
    return;
  }
  platform::Links::Instance().OpenUrl(url);
}

void RequestReplies::Client::CurrencyUpdate(const platform::Dictionary<std::string, int32_t>& balances) {
  CurrencyUpdateCommand::ProcessCommand(&balances);
}

void RequestReplies::Client::ShowErrorPopUp(const std::string& text) { ShowError(text); }

void RequestReplies::Client::ShowErrorCode(int32_t stringValueType) { ::ShowErrorCode(stringValueType); }

// Raises a shared event instead of calling a window, so this code need not know which description
// is open.
void RequestReplies::Client::CloseDescription() { ItemRequestSeams::CloseDescription.Invoke(); }

void RequestReplies::Client::ShowLoadingPopUp(float timeoutSeconds) {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->ShowLoadingPopUp(timeoutSeconds, false);
}

void RequestReplies::Client::CloseLoadingPopUp() {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->CloseLoadingPopUp();
}

void RequestReplies::Client::IngredientLearned(const UserDefaultData* account, const std::string& itemId) {
  IngredientLearnedCommand::ProcessCommand(account, itemId);
}

void RequestReplies::Client::FoodEaten(const std::string& itemId, const CharacterDataExpanded& fighter) {
  FoodEatenCommand::ProcessCommand(itemId, &fighter);
}

void RequestReplies::Client::RewardItemReceived(const Items& items) {
  // This answer belongs to no pending request item; the command is given the list and a null
  // second argument.
  RewardItemReceivedCommand::ProcessCommand(&items, nullptr);
}
