#pragma once
// The hosted game backend's own records as the stored and exchanged records carry them: catalogue
// items, item instances, account information, match-making, character data and friends. Their
// members mirror the backend service's types (platform/services/GameBackend.h).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Record.h"
#include "platform/base/Dictionary.h"

// One entry of the backend catalogue; CustomData is the JSON text of the game's own description.
struct CatalogItem {
  std::string ItemId;
  std::string ItemClass;
  std::string DisplayName;
  std::string CustomData;
  // Currency code ("GD", "GM", "RM") -> price; may be absent.
  std::optional<platform::Dictionary<std::string, uint32_t>> VirtualCurrencyPrices;
  bool operator==(const CatalogItem&) const = default;
};
RECORD(CatalogItem, ItemId, ItemClass, DisplayName, CustomData, VirtualCurrencyPrices)

// One item a backend account owns (special purchases, unlocked classes).
struct ItemInstance {
  std::string ItemId;
  std::string ItemInstanceId;
  std::string ItemClass;
  std::string DisplayName;
  std::optional<int32_t> RemainingUses;
  bool operator==(const ItemInstance&) const = default;
};
RECORD(ItemInstance, ItemId, ItemInstanceId, ItemClass, DisplayName, RemainingUses)

struct UserAccountInfo {
  // The backend player id: it names the player's saves.
  std::string PlayerId;
  std::string Username;
  std::string TitleDisplayName;
  std::string Created;  // "yyyy-MM-dd HH:mm:ss" UTC
  bool operator==(const UserAccountInfo&) const = default;
};
RECORD(UserAccountInfo, PlayerId, Username, TitleDisplayName, Created)

struct MatchmakeResult {
  std::string ServerIPV4Address;
  int32_t ServerPort = 0;
  std::string LobbyID;
  std::string Ticket;
  std::string Status;
  std::string Expires;
  bool operator==(const MatchmakeResult&) const = default;
};
RECORD(MatchmakeResult, ServerIPV4Address, ServerPort, LobbyID, Ticket, Status, Expires)

struct GetCharacterDataResult {
  std::string CharacterId;
  // Key -> JSON text of one stored value.
  platform::Dictionary<std::string, std::string> Data;
  bool operator==(const GetCharacterDataResult&) const = default;
};
RECORD(GetCharacterDataResult, CharacterId, Data)

struct FriendInfo {
  std::string FriendPlayerId;
  std::string Username;
  std::string TitleDisplayName;
  bool operator==(const FriendInfo&) const = default;
};
RECORD(FriendInfo, FriendPlayerId, Username, TitleDisplayName)

struct GetFriendsListResult {
  std::vector<FriendInfo> Friends;
  bool operator==(const GetFriendsListResult&) const = default;
};
RECORD(GetFriendsListResult, Friends)
