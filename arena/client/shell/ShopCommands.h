#pragma once
// The shop's, the catalog's, the player data's and the ad rewards' requests, and the commands
// through which a server pushes trophies, catalog changes, its status and its notices.
//
//   command                        code       server operation      reply
//   BuyItemRequestCommand          3050-3052  BuyItem               ProcessCommand(itemId, payload)
//     (3052 also through RedeemPurchaseSignal, with the store transaction it redeems)
//   SellItemRequestCommand         3053       SellItem              ProcessCommand(items, currencies)
//   GetCatalogCommand              3000       LogIgnoreMsg          none
//   PlayerDataRequestCommand       3300       none (a log line)     none
//   RequestAd_Interstitial_Command 3850       RequestInterstialAd   ProcessCommand()
//   RequestAd_Reward_Command       3855       RequestRewardAd       none
//   NotifyViewed_Reward_Command    3856       NotifyViewedReward    the reward replies
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "arena/client/kit/ports/RequestCodes.h"
#include "arena/client/shell/RequestCommand.h"
#include "arena/rules/InventoryItem.h"
#include "foundation/records/MessageRecords.h"
#include "foundation/records/PlayerRecords.h"
#include "platform/base/Dictionary.h"

using ShopReplyItems = platform::Dictionary<std::string, InventoryData>;
using ShopReplyCurrencies = platform::Dictionary<std::string, int32_t>;

using request_command::kLocalOnBothRoads;
using request_command::kQuiet;

// Its code (3050-3052) is the payment's, set when the command runs.
class BuyItemRequestCommand
    : public RequestCommand<BuyItemRequestCommand, PlayerDataMessage, 0, void, kLocalOnBothRoads> {
 public:
  int16_t Code = 0;
  std::shared_ptr<InventoryItem> Item;
  // The store transaction a 3052 request redeems; empty for the other codes.
  std::string TransactionId;
  void SetPayload(int16_t code, const std::shared_ptr<InventoryItem>& item) {
    Code = code;
    Item = item;
    TransactionId.clear();
  }
  // A product paid in the platform store, redeemed once for its transaction.
  void SetPayload(const std::shared_ptr<InventoryItem>& item, const std::string& transactionId);
  void Execute() override;
  void Send();
  void Unreadable();
  void Read(const PlayerDataMessage& reply);
  // The payload's purchases list is given after a special purchase only.
  static void ProcessCommand(const std::string& itemId, const PlayerCombinedPayLoad* payload,
                             const std::vector<ItemInstance>* purchases);
  static void ShowPurchaseAnimation(const std::shared_ptr<InventoryItem>& item);
  // The item of the latest buy request, for the reply's animation.
  static inline std::shared_ptr<InventoryItem> currentItem;
  // The item id of the latest purchase reply (empty until one came).
  static inline std::string LastGranted;
};

// Its code is the caller's, set when the command runs.
class SellItemRequestCommand
    : public RequestCommand<SellItemRequestCommand, InventoryMessage, 0, void, kLocalOnBothRoads> {
 public:
  int16_t Code = 0;
  ::SlotData SlotData;
  void SetPayload(int16_t code, const ::SlotData& slot) {
    Code = code;
    SlotData = slot;
  }
  void Execute() override;
  void Send();
  void Read(const InventoryMessage& reply);
  static void ProcessCommand(const ShopReplyItems* items, const ShopReplyCurrencies* currencies);
};

class GetCatalogCommand : public RequestCommand<GetCatalogCommand, CatalogMessage, LobbyMessageType::CatalogItems, void,
                                                kLocalOnBothRoads> {
 public:
  void Send();
  void BeforeReading();
  void Read(const CatalogMessage& reply);
};

class PlayerDataRequestCommand : public RequestCommand<PlayerDataRequestCommand, PlayerDataMessage,
                                                       LobbyMessageType::Player_Data, void, kLocalOnBothRoads> {
 public:
  void SetPayload(const std::shared_ptr<PlayerDataMessage>&) {}
  void Send();
  void BeforeReading();
  // No reply at all is left alone.
  void Unreadable();
  void Read(const PlayerDataMessage& reply);
};

class RequestAd_Interstitial_Command
    : public RequestCommand<RequestAd_Interstitial_Command, ServerMessage, LobbyMessageType::Interstial_Ad, void,
                            kQuiet | kLocalOnBothRoads> {
 public:
  void Send();
  void Unreadable() {}
  void Read(const ServerMessage& reply);
  static void ProcessCommand();
};

class RequestAd_Reward_Command : public RequestCommand<RequestAd_Reward_Command, InventoryMessage,
                                                       LobbyMessageType::Reward_Ad, uint8_t, kLocalOnBothRoads> {
 public:
  void Send();
  void Unreadable() {}
  void Read(const InventoryMessage& reply);
  static void ProcessCommand() {}
};

class NotifyViewed_Reward_Command
    : public RequestCommand<NotifyViewed_Reward_Command, InventoryMessage, LobbyMessageType::Reward_Ad_Viewed, uint8_t,
                            kQuiet | kLocalOnBothRoads> {
 public:
  void Send();
  void Unreadable() {}
  void Read(const InventoryMessage& reply);
  static void ProcessCommand(const ShopReplyItems* items, const ShopReplyCurrencies* currencies, uint8_t rewardType);
};

class ReceiveTrophiesCommand : public platform::Command {
 public:
  std::shared_ptr<NetworkMessage> NetMsg;
  void SetPayload(const std::shared_ptr<NetworkMessage>& message) { NetMsg = message; }
  void Execute() override;
  static void ProcessCommand(const std::vector<TrophyProgessData>* trophies);
};

class ReceiveCatalogUpdateCommand : public platform::Command {
 public:
  std::shared_ptr<CatalogMessage> Message;
  void SetPayload(const std::shared_ptr<CatalogMessage>& message) { Message = message; }
  void Execute() override;
};

class OnServerStatusDataCommand : public platform::Command {
 public:
  std::shared_ptr<NetworkMessage> NetMsg;
  void SetPayload(const std::shared_ptr<NetworkMessage>& message) { NetMsg = message; }
  void Execute() override;
};

class OnServerNotificationCommand : public platform::Command {
 public:
  std::shared_ptr<NetworkMessage> NetMsg;
  void SetPayload(const std::shared_ptr<NetworkMessage>& message) { NetMsg = message; }
  void Execute() override;
};
