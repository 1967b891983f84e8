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

#include "arena/client/kit/CallbackCommand.h"
#include "arena/rules/InventoryItem.h"
#include "foundation/records/MessageRecords.h"
#include "foundation/records/PlayerRecords.h"
#include "platform/base/Dictionary.h"

using ShopReplyItems = platform::Dictionary<std::string, InventoryData>;
using ShopReplyCurrencies = platform::Dictionary<std::string, int32_t>;

class BuyItemRequestCommand : public CallbackCommand {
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
  void SendMessage() override;
  void ReadMessage() override;
  // The payload's purchases list is given after a special purchase only.
  static void ProcessCommand(const std::string& itemId, const PlayerCombinedPayLoad* payload,
                             const std::vector<ItemInstance>* purchases);
  static void ShowPurchaseAnimation(const std::shared_ptr<InventoryItem>& item);
  // The item of the latest buy request, for the reply's animation.
  static inline std::shared_ptr<InventoryItem> currentItem;
  // The item id of the latest purchase reply (empty until one came).
  static inline std::string LastGranted;
};

class SellItemRequestCommand : public CallbackCommand {
 public:
  int16_t Code = 0;
  ::SlotData SlotData;
  void SetPayload(int16_t code, const ::SlotData& slot) {
    Code = code;
    SlotData = slot;
  }
  void Execute() override;
  void SendMessage() override;
  void ReadMessage() override;
  static void ProcessCommand(const ShopReplyItems* items, const ShopReplyCurrencies* currencies);
};

class GetCatalogCommand : public CallbackCommand {
 public:
  GetCatalogCommand();
  void SendMessage() override;
  void ReadMessage() override;
};

class PlayerDataRequestCommand : public CallbackCommand {
 public:
  PlayerDataRequestCommand();
  void SetPayload(const std::shared_ptr<PlayerDataMessage>&) {}
  void SendMessage() override;
  void ReadMessage() override;
};

class RequestAd_Interstitial_Command : public CallbackCommand {
 public:
  RequestAd_Interstitial_Command();
  void SendMessage() override;
  void ReadMessage() override;
  static void ProcessCommand();
};

class RequestAd_Reward_Command : public CallbackCommand {
 public:
  RequestAd_Reward_Command();
  uint8_t RewardType = 0;
  void SetPayload(uint8_t rewardType) { RewardType = rewardType; }
  void SendMessage() override;
  void ReadMessage() override;
  static void ProcessCommand() {}
};

class NotifyViewed_Reward_Command : public CallbackCommand {
 public:
  NotifyViewed_Reward_Command();
  uint8_t AddViewedCode = 0;
  void SetPayload(uint8_t code) { AddViewedCode = code; }
  void SendMessage() override;
  void ReadMessage() override;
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
