/*
 * Carries the shop's requests to the offline server and its answers back to the player's store and
 * the screens. Commands that ask something hand it on in Send; the answer comes either as a
 * message through Read or straight from the offline server, and for purchases, sales and viewed
 * rewards both roads meet in ProcessCommand. Pushed messages are handled in Execute, which has to
 * release the command itself. The last item asked for is shared between a purchase and its reply,
 * so it is set before the request leaves.
 */
#include "arena/client/kit/ports/ShellPort.h"
#include "arena/client/shell/ShellMediator.h"
#include "arena/client/shell/ShopCommands.h"

#include <exception>

#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/ports/AccountsPort.h"
#include "arena/client/kit/ports/ItemRequestSeams.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/ports/RankingsSeams.h"
#include "arena/client/kit/ports/RequestCodes.h"
#include "arena/client/kit/ports/RequestSignals.h"
#include "arena/client/kit/ports/ShellSeams.h"
#include "arena/client/shell/ClientManager.h"
#include "arena/client/shell/ReplyReading.h"
#include "arena/data/LobbyContent.h"
#include "arena/server/facade/LocalServerManager.h"
#include "foundation/AdManager.h"
#include "foundation/SoundPlayer.h"
#include "platform/base/Log.h"
#include "arena/client/kit/ports/HubPort.h"
#include "foundation/records/StringValueType.h"
#include "platform/core/ResetList.h"

using arena::server::LocalServerManager;
using platform::Log;

namespace {

void CloseDescription() { ItemRequestSeams::CloseDescription.Invoke(); }

void Play(std::string_view sound) {
  if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot(sound);
}

using reply_reading::As;
using reply_reading::kUnknownMessage;
using reply_reading::ShowError;

}  // namespace

// --- buying ----------------------------------------------------------------------------------

void BuyItemRequestCommand::SetPayload(const std::shared_ptr<InventoryItem>& item, const std::string& transactionId) {
  // Marks the purchase as paid in the store, the one code for which Send passes the transaction id
  // on.
  Code = LobbyMessageType::Buy_Item_Real;
  Item = item;
  TransactionId = transactionId;
}

void BuyItemRequestCommand::Execute() {
  // The code may be chosen after construction, as SetPayload does, so the message type is copied
  // just before the base runs.
  MessageTypeCode = Code;
  CallbackCommand::Execute();
}

void BuyItemRequestCommand::Send() {
  // Set before the request goes out, because the reply names only an item id and takes its
  // animation from here. It is set for a missing item too, so a refused purchase leaves no earlier
  // item behind.
  currentItem = Item;
  if (!Item) {
    Log::Warning("A purchase without an item is refused");
    return;
  }
  Log::Debug("Buy " + Item->ItemId() + " with code " + std::to_string(Code) + ", id " + Item->Id);
  // The transaction id goes to the server but not into the log line above; every other code sends
  // an empty one.
  LocalServerManager::BuyItem(*Item, Code, Code == LobbyMessageType::Buy_Item_Real ? TransactionId : std::string());
}

void BuyItemRequestCommand::Unreadable() {
  CloseDescription();
  ShowError(kUnknownMessage);
}

void BuyItemRequestCommand::Read(const PlayerDataMessage& reply) {
  // A refusal closes the item window and shows no error.
  if (reply.Code != 0) return CloseDescription();
  // The response text holds the bought item's id. This road brings no purchase list, and the null
  // leaves the stored one as it is.
  request_command::Guarded(
      "the purchase", [&] { ProcessCommand(reply.Response, &reply.Payload, nullptr); },
      [] { ShowError(StringValueType::ERROR_BUYING_ITEM); });
}

void BuyItemRequestCommand::ProcessCommand(const std::string& itemId, const PlayerCombinedPayLoad* payload,
                                           const std::vector<ItemInstance>* purchases) {
  // Every success closes the item window, the offline server's replies as much as the network's.
  CloseDescription();
  LastGranted = itemId;
  PlayerData* store = PlayerData::Instance();
  if (payload) {
    for (const auto& [id, entry] : payload->Inventory) {
      // Location 101 is the last that badges: an item at 20 does, one at 102 does not.
      if (entry.ItemLocationData.LId <= 101) {
        // Placed with the fighter or in the bags, not among the purchases: once per reply.
        HubPort::Get().AddButtonNotification(1);
        break;
      }
    }
    if (store) {
      store->UpdateInventoryItems(&payload->Inventory);
      // An empty table means that no balances were sent, so it must not replace the stored ones.
      if (!payload->Currencies.empty()) store->SetCurrencies(&payload->Currencies);
      // Data equal to a default-constructed record counts as not sent; storing it would blank the
      // player's settings.
      if (!(payload->DefaultData == UserDefaultData{})) store->UpdateUserDefaultData(&payload->DefaultData);
    }
  }
  if (purchases && store) store->UpdatePurcharses(purchases);
  // Item 402 enlarges the inventory, so the displayed size has to follow, after the store has
  // taken the new data.
  if (itemId == "402") HubPort::Get().InventoryUserDataUpdated();
  HubPort::Get().ShopUpdateCatalog(false);
  ShowPurchaseAnimation(currentItem);
  // The server saved the purchase before it answered: the reply writes nothing more.
}

void BuyItemRequestCommand::ShowPurchaseAnimation(const std::shared_ptr<InventoryItem>& item) {
  if (item && item->SpriteId()) ShellPort::Get().ShowQuickUIAnimation(item->ItemId(), {}, 0, true);
}

// --- selling ---------------------------------------------------------------------------------

void SellItemRequestCommand::Execute() {
  MessageTypeCode = Code;
  CallbackCommand::Execute();
}

void SellItemRequestCommand::Send() {
  Play("click");
  Log::Debug("Sell slot " + std::to_string(SlotData.SlotId) + " with code " + std::to_string(Code));
  LocalServerManager::SellItem(SlotData);
}

void SellItemRequestCommand::Read(const InventoryMessage& reply) {
  if (reply.Code != 0) return;
  request_command::Guarded(
      "the sale", [&] { ProcessCommand(&reply.Data.Inventory, &reply.Data.VirtualCurrency); },
      [] { ShowError(StringValueType::ERROR_SELLING_ITEM); });
}

void SellItemRequestCommand::ProcessCommand(const ShopReplyItems* items, const ShopReplyCurrencies* currencies) {
  // Stands in for a missing list, so the store gets an update in either case.
  const ShopReplyItems none;
  CloseDescription();
  if (PlayerData* store = PlayerData::Instance()) {
    store->UpdateInventoryItems(items ? items : &none);
    if (currencies) store->SetCurrencies(currencies);
  }
  Play("coin");
}

// --- catalog and player data -----------------------------------------------------------------

void GetCatalogCommand::Send() { LocalServerManager::LogIgnoreMsg(); }

void GetCatalogCommand::BeforeReading() {
  // Done apart from the reading, so the loading window goes away even if the reply turns out to be
  // refused.
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->CloseLoadingPopUp();
}

void GetCatalogCommand::Read(const CatalogMessage& reply) {
  // Taken before the code is checked: a refused reply still tells the server's version.
  LobbyContent::ServerVersion = reply.Response;
  if (reply.Code != 0) return;
  request_command::Guarded(
      "the catalog",
      [&] {
        // The catalog has to be in place before the shop is told and the player's data is asked
        // for, since both refer to its items.
        LobbyContent::UpdateAllCatalog(&reply.Data.CatalogData.Catalog);
        HubPort::Get().ShopCatalogReceived();
        if (auto* signal = Get<PlayerDataRequestSignal>()) signal->Dispatch(std::make_shared<PlayerDataMessage>());
      },
      [] { ShowError(StringValueType::ERROR); });
}

void PlayerDataRequestCommand::Send() {
  Log::Info("The player's data is asked of a server this application does not have");
}

void PlayerDataRequestCommand::BeforeReading() {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->HideLoadingPopUp();
}

void PlayerDataRequestCommand::Unreadable() {
  // A message of the wrong kind is reported, while no message at all passes silently.
  if (NetMsg) ShowError(StringValueType::ERROR_UNKNOWN_PLAYER_DATA);
}

void PlayerDataRequestCommand::Read(const PlayerDataMessage& reply) {
  ClientManager* client = ClientManager::Instance();
  if (reply.Code != 0) {
    if (client) client->DisconnectFromServer();
    return;
  }
  PlayerData* store = PlayerData::Instance();
  if (store) store->UpdatePlayerData(&reply.Payload);
  if (!client) return;
  // A waiting matchmaking takes over completely: no menu is opened, and the client's state is not
  // advanced here.
  if (client->TryInvokeCachedMatchMake()) return;
  // Outside, or in the lobby without a fighter, the lobby menu opens and that is all. In the lobby
  // with a fighter, or in a game, the code after the switch selects the fighter again. Other
  // states only move on.
  switch (client->State) {
    case ClientManager::ClientState::Outside:
      ShellPort::Get().EnterLobbyMenu();
      client->UpdateClientState();
      return;
    case ClientManager::ClientState::InLobby:
      if (!store || !store->Character()) {
        ShellPort::Get().EnterLobbyMenu();
        client->UpdateClientState();
        return;
      }
      break;
    case ClientManager::ClientState::InGame:
      if (store) store->CheckForCharacter();
      break;
    default: client->UpdateClientState(); return;
  }
  auto message = std::make_shared<CharacterMessage>();
  CharacterDataExpanded entry;
  // Without a fighter the entry keeps its default id but is still sent, so the selection always
  // receives one entry.
  if (store && store->Character()) entry.CombinedData.CharacterId = store->Character()->CombinedData.CharacterId;
  message->Characters.Characters.push_back(entry);
  if (auto* signal = Get<SelectCharacterSignal>()) signal->Dispatch(message);
  client->UpdateClientState();
}

// --- ads -------------------------------------------------------------------------------------

void RequestAd_Interstitial_Command::Send() { LocalServerManager::RequestInterstialAd(); }

void RequestAd_Interstitial_Command::Read(const ServerMessage& reply) {
  // A refusal is an ordinary answer here, so it is only noted for debugging.
  if (reply.Code != 0) return Log::Debug("No interstitial is due");
  ProcessCommand();
}

void RequestAd_Interstitial_Command::ProcessCommand() {
  AdManager::ShowInterstitial();
}

void RequestAd_Reward_Command::Send() { LocalServerManager::RequestRewardAd(Sent); }

void RequestAd_Reward_Command::Read(const InventoryMessage& reply) {
  // A granted request changes nothing yet; the goods come with the reply to the viewed reward.
  if (reply.Code != 0) Log::Debug("The reward was refused");
}

void NotifyViewed_Reward_Command::Send() { LocalServerManager::NotifyViewedReward(Sent); }

void NotifyViewed_Reward_Command::Read(const InventoryMessage& reply) {
  if (reply.Code != 0) return Log::Debug("The viewed reward was refused");
  ProcessCommand(&reply.Data.Inventory, &reply.Data.VirtualCurrency, reply.Data.RewardType);
}

void NotifyViewed_Reward_Command::ProcessCommand(const ShopReplyItems* items, const ShopReplyCurrencies* currencies,
                                                 uint8_t rewardType) {
  const ShopReplyItems none;
  // Both choices are lvalues of the same const type, so this binds without copying. The empty list
  // has to be declared outside the expression to live long enough.
  const ShopReplyItems& given = items ? *items : none;
  if (PlayerData* store = PlayerData::Instance()) {
    store->UpdateInventoryItems(&given);
    if (currencies) store->SetCurrencies(currencies);
  }
  // Type 1 plays two sounds, type 2 one, and other types stay silent.
  if (rewardType == 1) {
    Play("success_sound");
    Play("fire_breath");
  } else if (rewardType == 2) {
    Play("success_sound");
  }
  if (!given.empty()) {
    // Only the first item gets an animation, however many were given, and only if the catalog
    // knows it.
    const std::string& itemId = given.begin()->second.ItemInstanceData.ItemId;
    if (LobbyContent::GetCatalogItem(itemId)) ShellPort::Get().ShowQuickUIAnimation(itemId, {}, 0, true);
  }
}

// --- pushed by a server ----------------------------------------------------------------------

void ReceiveTrophiesCommand::Execute() {
  MessageRead<TrophyMessage> read = ::ReadMessage<TrophyMessage>(NetMsg);
  // A message that cannot be read and one with a code other than 0 end in the same text; a failure
  // while storing gets its own below.
  if (!read || read.Message->Code != 0)
    ShowError(StringValueType::ERROR_TROPHY_UNKNOWN);
  else
    try {
      ProcessCommand(&read.Message->PlayerStatsData.Trophies);
    } catch (const std::exception& e) {
      Log::Error(std::string("Reading the trophies failed: ") + e.what());
      ShowError(StringValueType::ERROR_TROPHY);
    }
  // Reached on every path above, because exceptions derived from std::exception are caught before
  // it.
  Release();
}

void ReceiveTrophiesCommand::ProcessCommand(const std::vector<TrophyProgessData>* trophies) {
  if (!trophies) {
    Log::Debug("A trophy reply without trophies");
    return;
  }
  if (PlayerData* store = PlayerData::Instance()) store->UpdateTrophies(trophies);
}

void ReceiveCatalogUpdateCommand::Execute() {
  // A missing message is passed over without an error, but the command is still released.
  if (Message) {
    CatalogData data;
    data.Catalog = Message->Data.CatalogData.Catalog;
    LobbyContent::UpdateCatalog(&data);
    HubPort::Get().ShopCatalogUpdated();
  }
  Release();
}

void OnServerStatusDataCommand::Execute() {
  MessageRead<ServerDataMessage> read = ::ReadMessage<ServerDataMessage>(NetMsg);
  // The order of the test matters: the data is touched only once the message is known to be
  // readable. A false from the port shows the same error.
  if (!read || !AccountsPort::Get().ServerStatusUpdate(read->Data))
    ShowError(StringValueType::ERROR_SERVER_STATUS_UNREADABLE);
  Release();
}

void OnServerNotificationCommand::Execute() {
  MessageRead<ServerNotificationMessage> read = ::ReadMessage<ServerNotificationMessage>(NetMsg);
  // A readable notice also ends in the error when there is no banner to show it, since
  // ShowServerNotices then answers false.
  if (!read || !ShellMediator::ShowServerNotices(read->Data))
    ShowError(StringValueType::ERROR_SERVER_NOTICE_UNREADABLE);
  Release();
}

namespace {
// Registered while the program starts. The two values are static and would otherwise outlive a
// reset, the first of them keeping its item alive through the shared pointer.
const bool kReset = platform::ResetList::Add("last purchase", [] {
  BuyItemRequestCommand::currentItem.reset();
  BuyItemRequestCommand::LastGranted.clear();
});
}  // namespace
