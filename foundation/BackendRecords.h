#pragma once
// The hosted game backend's own records, as far as this system carries them: catalogue items,
// item instances, account information, match-making, character data and friends.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Record.h"
#include "platform/core/Dictionary.h"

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
  std::string CatalogVersion;
  bool operator==(const ItemInstance&) const = default;
};
RECORD(ItemInstance, ItemId, ItemInstanceId, ItemClass, DisplayName, RemainingUses, CatalogVersion)

struct UserAccountInfo {
  // The backend player id: it names the player's saves.
  std::string PlayerId;
  std::string Username;
  std::string TitleDisplayName;
  std::string Created;
  bool operator==(const UserAccountInfo&) const = default;
};
RECORD(UserAccountInfo, PlayerId, Username, TitleDisplayName, Created)

struct MatchmakeResult {
  std::string MatchId;
  std::string Status;
  std::vector<std::string> Members;
  bool operator==(const MatchmakeResult&) const = default;
};
RECORD(MatchmakeResult, MatchId, Status, Members)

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
