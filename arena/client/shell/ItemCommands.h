#pragma once
// The item and inventory requests of the hub, each a RequestCommand whose Send calls the offline
// server and whose static ProcessCommand applies the server's answer, and the commands
// through which a server pushes item, currency, ingredient and food changes.
//
//   command                  code   server operation   reply
//   SwapItemCommand          3102   SwapItems          ProcessCommand(code, items)
//   UseItemCommand           3103   UseItem            ProcessCommand(itemUsed, items)
//   EquipItemCommand         3104   EquipItem          ProcessCommand(items)
//   UnequipItemCommand       3105   UnequipItem        ProcessCommand(items)
//   DiscardItemCommand       3106   DiscardItem        none
//   GrabLootItemCommand      3107   GrabLoot           ProcessCommand(items)
//   GrabAllLootItemCommand   3107   GrabLootAll        the grab reply
//   UnlockItemCommand        3109   UnlockItem         ProcessCommand(code, item)
//   ToggleHelmetCommand      3450   ToggleHelmet       none
//   SavePlayerCommand        -      SavePlayerData     OnDataSaved
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "arena/client/kit/ports/RequestCodes.h"
#include "arena/client/kit/ports/ItemSignals.h"
#include "arena/client/shell/RequestCommand.h"
#include "foundation/records/MessageRecords.h"
#include "foundation/records/PlayerRecords.h"
#include "platform/base/Dictionary.h"

struct IngredientMessage;
struct CharacterMessage;
struct InventoryMessage;

// An item set of a reply: item instance id -> record. A missing set is a null pointer.
using ReplyItems = platform::Dictionary<std::string, InventoryData>;
using ReplyCurrencies = platform::Dictionary<std::string, int32_t>;

using request_command::kQuiet;
using ItemRef = std::shared_ptr<::InventoryItem>;

class SwapItemCommand
    : public RequestCommand<SwapItemCommand, InventoryMessage, LobbyMessageType::Item_Swap, void, kQuiet> {
 public:
  std::vector<SwapSlot> SlotsToSwap;
  int32_t Quantity = 0;
  void SetPayload(const std::vector<SwapSlot>& slots, int32_t quantity) {
    SlotsToSwap = slots;
    Quantity = quantity;
  }
  // A swap of other than two slots is refused on either road.
  void SendMessage() override;
  void Send();
  void Read(const InventoryMessage& reply);
  // code 0 with changed items, or the dragged item returns to its slot.
  static void ProcessCommand(uint8_t code, const ReplyItems* items);
};

class UseItemCommand : public RequestCommand<UseItemCommand, InventoryMessage, LobbyMessageType::Item_Use, ItemRef> {
 public:
  void Send();
  void BeforeReading();
  void Read(const InventoryMessage& reply);
  static void ProcessCommand(const std::shared_ptr<InventoryItem>& itemUsed, const ReplyItems* items);

  // Asks the server to use the item; its reply names the item only by id, so the item stays
  // known here until the server has answered.
  static void UseOnServer(const std::shared_ptr<InventoryItem>& item);
  static std::shared_ptr<InventoryItem> ItemInUse();
};

void CloseItemDescription();

// Equip, unequip and grab: a reply that cannot be read closes the item's description.
template <class Self, int16_t Code, class Payload, uint8_t Flags = request_command::kLoadingPopUp>
class ItemRequest : public RequestCommand<Self, InventoryMessage, Code, Payload, Flags> {
 public:
  void Unreadable() {
    RequestCommand<Self, InventoryMessage, Code, Payload, Flags>::Unreadable();
    CloseItemDescription();
  }
};

class EquipItemCommand : public ItemRequest<EquipItemCommand, LobbyMessageType::Item_Equip, void> {
 public:
  std::shared_ptr<::InventoryItem> InventoryItem;
  DescriptionType TypeOfDescription = DescriptionType::ItemEquip;
  void SetPayload(const std::shared_ptr<::InventoryItem>& item, DescriptionType type) {
    InventoryItem = item;
    TypeOfDescription = type;
  }
  void Send();
  void Read(const InventoryMessage& reply);
  static void ProcessCommand(const ReplyItems* items);
};

class UnequipItemCommand : public ItemRequest<UnequipItemCommand, LobbyMessageType::Item_Unequip, ItemRef> {
 public:
  void Send();
  void Read(const InventoryMessage& reply);
  static void ProcessCommand(const ReplyItems* items);
};

class DiscardItemCommand
    : public RequestCommand<DiscardItemCommand, InventoryMessage, LobbyMessageType::Item_Discard, ItemRef> {
 public:
  void Send();
  void Read(const InventoryMessage& reply);
  void AfterReading();
  static void ProcessCommand(const ReplyItems* items);
};

class GrabLootItemCommand : public ItemRequest<GrabLootItemCommand, LobbyMessageType::Item_Grab, ::SlotData, kQuiet> {
 public:
  void Send();
  void Read(const InventoryMessage& reply);
  static void ProcessCommand(const ReplyItems* items);
};

// The grab's code: no command carries Item_Grab_All.
class GrabAllLootItemCommand
    : public RequestCommand<GrabAllLootItemCommand, InventoryMessage, LobbyMessageType::Item_Grab, ::SlotData> {
 public:
  void Send();
  void Read(const InventoryMessage& reply);
  static void ProcessCommand(const ReplyItems* items);
};

class UnlockItemCommand
    : public RequestCommand<UnlockItemCommand, InventoryMessage, LobbyMessageType::Item_Unlock, ItemRef> {
 public:
  void Send();
  void Read(const InventoryMessage& reply);
  // The offline server answers 2 (no ad): the item is used at once.
  static void ProcessCommand(uint8_t code, const std::shared_ptr<::InventoryItem>& item);
  // The item whose unlock the server is answering (its reply carries the record only).
  static std::shared_ptr<::InventoryItem> ItemInUnlock();
};

class ToggleHelmetCommand
    : public RequestCommand<ToggleHelmetCommand, PlayerDataMessage, LobbyMessageType::ToggleHelmet> {
 public:
  void Send();
  // A reply that cannot be read changes nothing.
  void Unreadable() {}
  void Read(const PlayerDataMessage& reply);
  // The server-authority road's reply; the offline server answers nothing.
  static void ProcessCommand(const UserDefaultData& userData, const CharacterDataExpanded* character);
};

// No code of its own: the save is not a numbered request.
class SavePlayerCommand : public RequestCommand<SavePlayerCommand, ::ServerMessage, 0> {
 public:
  void Send();
  void BeforeReading();
  void Unreadable() {}
  void Read(const ::ServerMessage&) { OnDataSaved(); }
  static void OnDataSaved();
};

// Pushed by a server.

class RewardItemReceivedCommand : public platform::Command {
 public:
  std::shared_ptr<NetworkMessage> NetMsg;
  void SetPayload(const std::shared_ptr<NetworkMessage>& message) { NetMsg = message; }
  void Execute() override;
  // A granted unlock arrives after the item may have been used up: only items the store still
  // holds are taken.
  static void ProcessCommand(const ReplyItems* items, const ReplyCurrencies* currencies);
};

class CurrencyUpdateCommand : public platform::Command {
 public:
  std::shared_ptr<NetworkMessage> NetMsg;
  void SetPayload(const std::shared_ptr<NetworkMessage>& message) { NetMsg = message; }
  void Execute() override;
  static void ProcessCommand(const ReplyCurrencies* currencies);
};

class IngredientLearnedCommand : public platform::Command {
 public:
  std::shared_ptr<::IngredientMessage> IngredientMessage;
  void SetPayload(const std::shared_ptr<::IngredientMessage>& message) { IngredientMessage = message; }
  void Execute() override;
  // No user data when nothing new was learned.
  static void ProcessCommand(const UserDefaultData* userData, const std::string& ingredientId);
};

class FoodEatenCommand : public platform::Command {
 public:
  std::shared_ptr<CharacterMessage> Message;
  void SetPayload(const std::shared_ptr<CharacterMessage>& message) { Message = message; }
  void Execute() override;
  static void ProcessCommand(const std::string& itemId, const CharacterDataExpanded* character);
};

class BattleItemUpdateCommand : public platform::Command {
 public:
  std::shared_ptr<::InventoryMessage> InventoryMessage;
  void SetPayload(const std::shared_ptr<::InventoryMessage>& message) { InventoryMessage = message; }
  void Execute() override;
};
