#pragma once
// The Zorv game's trophy records: definitions and earned entries.
#include <cstdint>
#include <string>

#include "platform/base/Dictionary.h"
#include "platform/base/Record.h"
#include "zorv/run/ZorvTrophyName.h"

// One Zorv trophy: a definition or an earned entry.
struct ZorvTrophyData {
  ZorvTrophyName TrophyName = ZorvTrophyName::Null;
  // seconds since start-up when earned
  float TimeStamp = 0;
  int32_t OrderId = 0;
  std::string SpriteId;
  bool Hidden = false;
  bool IsFresh = false;
  bool UpdatedWithServer = false;
  std::string Name;
  std::string Desc;
  bool operator==(const ZorvTrophyData&) const = default;
};
RECORD(ZorvTrophyData, TrophyName, TimeStamp, OrderId, SpriteId, Hidden, IsFresh, UpdatedWithServer, Name, Desc)

// Trophy number (decimal text) -> trophy.
struct ZorvTrophiesData {
  platform::Dictionary<std::string, ::ZorvTrophyData> Data;
  bool operator==(const ZorvTrophiesData&) const = default;
};
RECORD(ZorvTrophiesData, Data)
