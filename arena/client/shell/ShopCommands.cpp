#include "arena/client/kit/ports/ShellPort.h"
#include "arena/client/shell/ShellMediator.h"
#include "arena/client/shell/ShopCommands.h"

#include <exception>

#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/ports/AccountsPort.h"
#include "arena/client/kit/ItemRequestSeams.h"
#include "arena/client/kit/PopUpSubHandler.h"
#include "arena/client/kit/RankingsSeams.h"
#include "arena/client/kit/RequestCodes.h"
#include "arena/client/kit/RequestSignals.h"
#include "arena/client/kit/ShellSeams.h"
#include "arena/client/shell/ClientManager.h"
#include "arena/client/shell/ReplyReading.h"
#include "arena/data/LobbyContent.h"
#include "arena/server/facade/LocalServerManager.h"
#include "foundation/AdManager.h"
#include "foundation/SoundPlayer.h"
#include "platform/base/Log.h"
#include "arena/client/kit/ports/HubPort.h"
#include "foundation/records/StringValueType.h"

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
  Code = LobbyMessageType::Buy_Item_Real;
  Item = item;
  TransactionId = transactionId;
}

void BuyItemRequestCommand::Execute() {
  MessageTypeCode = Code;
  CallbackCommand::Execute();
}

void BuyItemRequestCommand::SendMessage() {
  currentItem = Item;
  if (!Item) {
    Log::Warning("A purchase without an item is refused");
    Release();
    return;
  }
  Log::Debug("Buy " + Item->ItemId() + " with code " + std::to_string(Code) + ", id " + Item->Id);
  LocalServerManager::BuyItem(*Item, Code, Code == LobbyMessageType::Buy_Item_Real ? TransactionId : std::string());
  Release();
}

void BuyItemRequestCommand::ReadMessage() {
  const PlayerDataMessage* reply = As<PlayerDataMessage>(NetMsg);
  if (!reply || reply->Code != 0) CloseDescription();
  if (!reply) return ShowError(kUnknownMessage);
  if (reply->Code != 0) return;
  try {
    ProcessCommand(reply->Response, &reply->Payload, nullptr);
  } catch (const std::exception& e) {
    Log::Error(std::string("Reading the purchase failed: ") + e.what());
    ShowError(StringValueType::ERROR_BUYING_ITEM);
  }
}

void BuyItemRequestCommand::ProcessCommand(const std::string& itemId, const PlayerCombinedPayLoad* payload,
                                           const std::vector<ItemInstance>* purchases) {
  // Every success closes the item window, the offline server's replies as much as the network's.
  CloseDescription();
  LastGranted = itemId;
  PlayerData* store = PlayerData::Instance();
  if (payload) {
    for (const auto& [id, entry] : payload->Inventory) {
      if (entry.ItemLocationData.LId <= 101) {
        // Placed with the fighter or in the bags, not among the purchases: once per reply.
        HubPort::Get().AddButtonNotification(1);
        break;
      }
    }
    if (store) {
      store->UpdateInventoryItems(&payload->Inventory);
      if (!payload->Currencies.empty()) store->SetCurrencies(&payload->Currencies);
      if (!(payload->DefaultData == UserDefaultData{})) store->UpdateUserDefaultData(&payload->DefaultData);
    }
  }
  if (purchases && store) store->UpdatePurcharses(purchases);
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

void SellItemRequestCommand::SendMessage() {
  Play("click");
  Log::Debug("Sell slot " + std::to_string(SlotData.SlotId) + " with code " + std::to_string(Code));
  LocalServerManager::SellItem(SlotData);
  Release();
}

void SellItemRequestCommand::ReadMessage() {
  const InventoryMessage* reply = As<InventoryMessage>(NetMsg);
  if (!reply) return ShowError(kUnknownMessage);
  if (reply->Code != 0) return;
  try {
    ProcessCommand(&reply->Data.Inventory, &reply->Data.VirtualCurrency);
  } catch (const std::exception& e) {
    Log::Error(std::string("Reading the sale failed: ") + e.what());
    ShowError(StringValueType::ERROR_SELLING_ITEM);
  }
}

void SellItemRequestCommand::ProcessCommand(const ShopReplyItems* items, const ShopReplyCurrencies* currencies) {
  const ShopReplyItems none;
  CloseDescription();
  if (PlayerData* store = PlayerData::Instance()) {
    store->UpdateInventoryItems(items ? items : &none);
    if (currencies) store->SetCurrencies(currencies);
  }
  Play("coin");
}

// --- catalog and player data -----------------------------------------------------------------

GetCatalogCommand::GetCatalogCommand() { MessageTypeCode = LobbyMessageType::CatalogItems; }

void GetCatalogCommand::SendMessage() {
  LocalServerManager::LogIgnoreMsg();
  Release();
}

void GetCatalogCommand::ReadMessage() {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->CloseLoadingPopUp();
  const CatalogMessage* reply = As<CatalogMessage>(NetMsg);
  if (!reply) return ShowError(kUnknownMessage);
  LobbyContent::ServerVersion = reply->Response;
  if (reply->Code != 0) return;
  try {
    LobbyContent::UpdateAllCatalog(&reply->Data.CatalogData.Catalog);
    HubPort::Get().ShopCatalogReceived();
    if (auto* signal = Get<PlayerDataRequestSignal>()) signal->Dispatch(std::make_shared<PlayerDataMessage>());
  } catch (const std::exception& e) {
    Log::Error(std::string("Reading the catalog failed: ") + e.what());
    ShowError(StringValueType::ERROR);
  }
}

PlayerDataRequestCommand::PlayerDataRequestCommand() { MessageTypeCode = LobbyMessageType::Player_Data; }

void PlayerDataRequestCommand::SendMessage() {
  Log::Info("The player's data is asked of a server this application does not have");
  Release();
}

void PlayerDataRequestCommand::ReadMessage() {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->HideLoadingPopUp();
  if (!NetMsg) return;
  const PlayerDataMessage* reply = As<PlayerDataMessage>(NetMsg);
  if (!reply) return ShowError(StringValueType::ERROR_UNKNOWN_PLAYER_DATA);
  ClientManager* client = ClientManager::Instance();
  if (reply->Code != 0) {
    if (client) client->DisconnectFromServer();
    return;
  }
  PlayerData* store = PlayerData::Instance();
  if (store) store->UpdatePlayerData(&reply->Payload);
  if (!client) return;
  if (client->TryInvokeCachedMatchMake()) return;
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
  if (store && store->Character()) entry.CombinedData.CharacterId = store->Character()->CombinedData.CharacterId;
  message->Characters.Characters.push_back(entry);
  if (auto* signal = Get<SelectCharacterSignal>()) signal->Dispatch(message);
  client->UpdateClientState();
}

// --- ads -------------------------------------------------------------------------------------

RequestAd_Interstitial_Command::RequestAd_Interstitial_Command() {
  MessageTypeCode = LobbyMessageType::Interstial_Ad;
  DontShowLoadingPopUp = true;
}

void RequestAd_Interstitial_Command::SendMessage() {
  LocalServerManager::RequestInterstialAd();
  Release();
}

void RequestAd_Interstitial_Command::ReadMessage() {
  const ServerMessage* reply = As<ServerMessage>(NetMsg);
  if (!reply) return;
  if (reply->Code != 0) return Log::Debug("No interstitial is due");
  ProcessCommand();
}

void RequestAd_Interstitial_Command::ProcessCommand() {
  AdManager::ShowInterstitial();
}

RequestAd_Reward_Command::RequestAd_Reward_Command() { MessageTypeCode = LobbyMessageType::Reward_Ad; }

void RequestAd_Reward_Command::SendMessage() {
  LocalServerManager::RequestRewardAd(RewardType);
  Release();
}

void RequestAd_Reward_Command::ReadMessage() {
  const InventoryMessage* reply = As<InventoryMessage>(NetMsg);
  if (reply && reply->Code != 0) Log::Debug("The reward was refused");
}

NotifyViewed_Reward_Command::NotifyViewed_Reward_Command() {
  MessageTypeCode = LobbyMessageType::Reward_Ad_Viewed;
  DontShowLoadingPopUp = true;
}

void NotifyViewed_Reward_Command::SendMessage() {
  LocalServerManager::NotifyViewedReward(AddViewedCode);
  Release();
}

void NotifyViewed_Reward_Command::ReadMessage() {
  const InventoryMessage* reply = As<InventoryMessage>(NetMsg);
  if (!reply) return;
  if (reply->Code != 0) return Log::Debug("The viewed reward was refused");
  ProcessCommand(&reply->Data.Inventory, &reply->Data.VirtualCurrency, reply->Data.RewardType);
}

void NotifyViewed_Reward_Command::ProcessCommand(const ShopReplyItems* items, const ShopReplyCurrencies* currencies,
                                                 uint8_t rewardType) {
  const ShopReplyItems none;
  const ShopReplyItems& given = items ? *items : none;
  if (PlayerData* store = PlayerData::Instance()) {
    store->UpdateInventoryItems(&given);
    if (currencies) store->SetCurrencies(currencies);
  }
  if (rewardType == 1) {
    Play("success_sound");
    Play("fire_breath");
  } else if (rewardType == 2) {
    Play("success_sound");
  }
  if (!given.empty()) {
    const std::string& itemId = given.begin()->second.ItemInstanceData.ItemId;
    if (LobbyContent::GetCatalogItem(itemId)) ShellPort::Get().ShowQuickUIAnimation(itemId, {}, 0, true);
  }
}

// --- pushed by a server ----------------------------------------------------------------------

void ReceiveTrophiesCommand::Execute() {
  MessageRead<TrophyMessage> read = ::ReadMessage<TrophyMessage>(NetMsg);
  if (!read || read.Message->Code != 0)
    ShowError(StringValueType::ERROR_TROPHY_UNKNOWN);
  else
    try {
      ProcessCommand(&read.Message->PlayerStatsData.Trophies);
    } catch (const std::exception& e) {
      Log::Error(std::string("Reading the trophies failed: ") + e.what());
      ShowError(StringValueType::ERROR_TROPHY);
    }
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
  if (!read || !AccountsPort::Get().ServerStatusUpdate(read->Data))
    ShowError(StringValueType::ERROR_SERVER_STATUS_UNREADABLE);
  Release();
}

void OnServerNotificationCommand::Execute() {
  MessageRead<ServerNotificationMessage> read = ::ReadMessage<ServerNotificationMessage>(NetMsg);
  if (!read || !ShellMediator::ShowServerNotices(read->Data))
    ShowError(StringValueType::ERROR_SERVER_NOTICE_UNREADABLE);
  Release();
}
