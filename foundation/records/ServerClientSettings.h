#pragma once
// Fixed texts of the arena client's backend connection.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Record.h"

#define GAME_MODE_MEMBERS(X) X(Lobby, 0) X(Game, 1)
NAMED_ENUM(GameMode, int32_t, GAME_MODE_MEMBERS)

class ServerClientSettings {
 public:
  // The backend title identifier: a setting of the build ("Backend.TitleId").
  static std::string TitleId();
  // Sent when connecting to the lobby and when asking for a match.
  static constexpr std::string_view BuildVersion = "1.1";
  static constexpr std::string_view GameMode = "Lobby";
};
