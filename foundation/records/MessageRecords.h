#pragma once
// Messages between the arena client and its server. The server runs in this process and hands each
// message object straight to the client, which takes it back in its own type with ReadMessage.
// Code is the result code: 0 success, anything else failure.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "foundation/records/BackendRecords.h"
#include "foundation/records/StoryRecords.h"
#include "foundation/records/NotificationRecords.h"
#include "foundation/records/LobbyRecords.h"
#include "foundation/records/PlayerRecords.h"
#include "platform/base/Record.h"
#include "platform/base/Log.h"

// Parameters of the message hooks; nothing is encoded on the way.
class NetworkWriter {};
class NetworkReader {};

// Root of all messages.
struct NetworkMessage {
  NetworkMessage() = default;
  NetworkMessage(const NetworkMessage&) = default;
  NetworkMessage(NetworkMessage&&) = default;
  NetworkMessage& operator=(const NetworkMessage&) = default;
  NetworkMessage& operator=(NetworkMessage&&) = default;
  virtual ~NetworkMessage() = default;
  bool operator==(const NetworkMessage&) const = default;
};

struct MessageBase : NetworkMessage {
  virtual void Serialize(NetworkWriter&) {}
  virtual void Deserialize(NetworkReader&) {}
  bool operator==(const MessageBase&) const = default;
};

// A message read back in its own type. An absent message gives no value; a message of another
// type is an invalid type conversion, flagged so that the caller's error handling meets it.
template <class T>
struct MessageRead {
  T* Message = nullptr;
  bool InvalidType = false;

  explicit operator bool() const { return Message != nullptr; }
  T* operator->() const { return Message; }
  T& operator*() const { return *Message; }
};

template <class T>
MessageRead<T> ReadMessage(NetworkMessage* message) {
  static_assert(std::is_base_of_v<NetworkMessage, T>, "ReadMessage reads messages only");
  MessageRead<T> read;
  if (!message) return read;
  read.Message = dynamic_cast<T*>(message);
  if (!read.Message) {
    read.InvalidType = true;
    std::string wanted = "the requested type";
    if constexpr (IsRecord<T>) wanted = std::string(RecordName<T>());
    platform::Log::Error("Invalid type conversion: the message is not of type " + wanted);
  }
  return read;
}

template <class T>
MessageRead<const T> ReadMessage(const NetworkMessage* message) {
  MessageRead<T> read = ReadMessage<T>(const_cast<NetworkMessage*>(message));
  return MessageRead<const T>{read.Message, read.InvalidType};
}

template <class T, class M>
MessageRead<T> ReadMessage(const std::shared_ptr<M>& message) {
  return ReadMessage<T>(static_cast<NetworkMessage*>(message.get()));
}

// Sign-in ticket issued by the backend.
struct AuthTicketMessage : MessageBase {
  std::string BackendId;
  std::string AuthTicket;
  bool IsLocal = false;
  bool operator==(const AuthTicketMessage&) const = default;
};
RECORD(AuthTicketMessage, BackendId, AuthTicket, IsLocal)

// Connection check.
struct PingMessage : MessageBase {
  uint8_t Code = 0;
  bool operator==(const PingMessage&) const = default;
};
RECORD(PingMessage, Code)

// Generic answer; StringValueType is OK (127) on success, -1 none.
struct ServerMessage : MessageBase {
  uint8_t Code = 0;
  int32_t StringValueType = -1;
  std::string Response;
  bool operator==(const ServerMessage&) const = default;
};
RECORD(ServerMessage, Code, StringValueType, Response)

struct ServerSettingsMessage : MessageBase {
  uint8_t Code = 0;
  int32_t StringValueType = -1;
  std::string Response;
  int32_t TargetServerId = 0;
  std::string ServerVersion;
  bool DualServer = false;
  bool operator==(const ServerSettingsMessage&) const = default;
};
RECORD(ServerSettingsMessage, Code, StringValueType, Response, TargetServerId, ServerVersion, DualServer)

// Sign-in result.
struct AuthentificationMessage : MessageBase {
  uint8_t Code = 0;
  std::string Response;
  ::UserAccountInfo UserAccountInfo;
  bool operator==(const AuthentificationMessage&) const = default;
};
RECORD(AuthentificationMessage, Code, Response, UserAccountInfo)

// Request and reply of the server status screen.
struct ServerDataMessage : MessageBase {
  std::string BackendId;
  // Access password of the status screen; left out of the JSON form so no log or file holds it.
  std::string Password;
  ::ServerStatusData Data;
  bool operator==(const ServerDataMessage&) const = default;
};
RECORD(ServerDataMessage, BackendId, Data)

struct ServerNotificationMessage : MessageBase {
  uint8_t Code = 0;
  std::string Response;
  ::ServerNotifications Data;
  bool operator==(const ServerNotificationMessage&) const = default;
};
RECORD(ServerNotificationMessage, Code, Response, Data)

// Notice for the authoring tool.
struct AssetMakerServerNotificationMessage : MessageBase {
  std::string notification;
  bool operator==(const AssetMakerServerNotificationMessage&) const = default;
};
RECORD(AssetMakerServerNotificationMessage, notification)

struct CatalogMessage : MessageBase {
  uint8_t Code = 0;
  std::string Response;
  ::CatalogServerData Data;
  bool operator==(const CatalogMessage&) const = default;
};
RECORD(CatalogMessage, Code, Response, Data)

// Purchase with gold or gems, priced from the catalogue of CatalogTimeStamp.
struct BuyItemMessage : MessageBase {
  uint8_t Code = 0;
  std::string Response;
  std::string CatalogTimeStamp;
  std::string ItemId;
  bool operator==(const BuyItemMessage&) const = default;
};
RECORD(BuyItemMessage, Code, Response, CatalogTimeStamp, ItemId)

struct GameLobbyMessage : MessageBase {
  uint8_t Code = 0;
  std::string Response;
  ::GameLobbyPreferenceData GamePreferenceData;
  bool operator==(const GameLobbyMessage&) const = default;
};
RECORD(GameLobbyMessage, Code, Response, GamePreferenceData)

struct GamesMessage : MessageBase {
  uint8_t Code = 0;
  std::string Response;
  ::GamesData Games;
  bool operator==(const GamesMessage&) const = default;
};
RECORD(GamesMessage, Code, Response, Games)

struct GameLobbyChatMessage : MessageBase {
  uint8_t Code = 0;
  std::string Response;
  ::ChatMsgData ChatMsgData;
  bool operator==(const GameLobbyChatMessage&) const = default;
};
RECORD(GameLobbyChatMessage, Code, Response, ChatMsgData)

struct EnterArenaMessage : MessageBase {
  uint8_t Code = 0;
  std::string Response;
  int32_t ArenaID = 0;
  int32_t StageID = 0;
  bool operator==(const EnterArenaMessage&) const = default;
};
RECORD(EnterArenaMessage, Code, Response, ArenaID, StageID)

// One battle snapshot; the client acknowledges BattleEventId.
struct BattleMessage : MessageBase {
  uint8_t Code = 0;
  std::string BattleId;
  int32_t BattleEventId = 0;
  ::BattleInstanceData BattleInstanceData;
  bool operator==(const BattleMessage&) const = default;
};
RECORD(BattleMessage, Code, BattleId, BattleEventId, BattleInstanceData)

struct BattleSpecificationMessage : MessageBase {
  uint8_t Code = 0;
  std::string BattleId;
  ::BattleSpecificationData BattleSpecificationData;
  bool operator==(const BattleSpecificationMessage&) const = default;
};
RECORD(BattleSpecificationMessage, Code, BattleId, BattleSpecificationData)

struct BattleDialogMessage : MessageBase {
  uint8_t Code = 0;
  std::string BattleId;
  int32_t BattleEventId = 0;
  ::BattleDialogMsgData BattleDialogMsgData;
  bool operator==(const BattleDialogMessage&) const = default;
};
RECORD(BattleDialogMessage, Code, BattleId, BattleEventId, BattleDialogMsgData)

// ClassTypeId is a ClassType number.
struct CharacterMessage : MessageBase {
  uint8_t Code = 0;
  std::string Response;
  int32_t ClassTypeId = 0;
  ::CharactersDataExpanded Characters;
  bool operator==(const CharacterMessage&) const = default;
};
RECORD(CharacterMessage, Code, Response, ClassTypeId, Characters)

struct GetCharacterDataMessage : MessageBase {
  uint8_t Code = 0;
  std::string Response;
  ::GetCharacterDataResult Characters;
  bool operator==(const GetCharacterDataMessage&) const = default;
};
RECORD(GetCharacterDataMessage, Code, Response, Characters)

struct InventoryMessage : MessageBase {
  uint8_t Code = 0;
  std::string Response;
  ::InventoryMessageData Data;
  bool operator==(const InventoryMessage&) const = default;
};
RECORD(InventoryMessage, Code, Response, Data)

// An ingredient learned, with the account data after the change.
struct IngredientMessage : MessageBase {
  uint8_t Code = 0;
  std::string Response;
  std::string IngredientId;
  ::UserDefaultData UserDefaultData;
  bool operator==(const IngredientMessage&) const = default;
};
RECORD(IngredientMessage, Code, Response, IngredientId, UserDefaultData)

struct CraftingMessage : MessageBase {
  uint8_t Code = 0;
  std::string Response;
  uint8_t CraftPanelLocation = 0;
  bool operator==(const CraftingMessage&) const = default;
};
RECORD(CraftingMessage, Code, Response, CraftPanelLocation)

struct SlotDataMessage : MessageBase {
  uint8_t Code = 0;
  std::string Response;
  ::SlotsData SlotsData;
  bool operator==(const SlotDataMessage&) const = default;
};
RECORD(SlotDataMessage, Code, Response, SlotsData)

struct SpellSlotDataMessage : MessageBase {
  uint8_t Code = 0;
  std::string Response;
  ::CharacterSpellData Spells;
  ::PlayerSpellData SpellBook;
  bool operator==(const SpellSlotDataMessage&) const = default;
};
RECORD(SpellSlotDataMessage, Code, Response, Spells, SpellBook)

// The whole player state.
struct PlayerDataMessage : MessageBase {
  uint8_t Code = 0;
  std::string Response;
  ::PlayerCombinedPayLoad Payload;
  bool operator==(const PlayerDataMessage&) const = default;
};
RECORD(PlayerDataMessage, Code, Response, Payload)

struct TrophyMessage : MessageBase {
  uint8_t Code = 0;
  std::string Response;
  ::PlayerStatsData PlayerStatsData;
  bool operator==(const TrophyMessage&) const = default;
};
RECORD(TrophyMessage, Code, Response, PlayerStatsData)

struct FriendMessage : MessageBase {
  uint8_t Code = 0;
  std::string Response;
  ::GetFriendsListResult Friends;
  bool operator==(const FriendMessage&) const = default;
};
RECORD(FriendMessage, Code, Response, Friends)
namespace GameCommon::Messaging {

// Sign-in ticket issued by the backend; value is carried but nothing reads it.
struct AuthTicketMessage : ::MessageBase {
  std::string BackendId;
  std::string AuthTicket;
  bool IsLocal = false;
  int32_t value = 0;
  bool operator==(const AuthTicketMessage&) const = default;
};
RECORD(AuthTicketMessage, BackendId, AuthTicket, IsLocal, value)
}  // namespace GameCommon::Messaging
