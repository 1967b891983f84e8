#pragma once
// Rule questions about kinds of battle (GameInfo) and arenas (ArenaInfo).
#include <cstdint>
#include <string>

#include "foundation/records/GameType.h"

class GameInfo {
 public:
  static bool IsOnline(GameType type);
  static bool IsSolo(GameType type);
  static bool IsCustom(GameType type);
  static bool IsEndless(GameType type);
  static bool AllowsUseOfItems(GameType type);
  // The table covers the types 1 to 22; any other value answers Null (0).
  static GameCategory GetGameCategory(GameType type);
  static LeaderboardStatisticName GetLeaderboard(GameType type);
  // Fighters per side.
  static int32_t GetPlayerCount(GameType type);
  // "1v1", "2v2", "3v3", or empty.
  static std::string GetPlayerCountName(GameType type);
  // Roaming arenas 100 to 110 (Roam_Size excluded).
  static bool IsRoam(int32_t arena);
};

class ArenaInfo {
 public:
#define ARENA_TYPE_MEMBERS(X) X(Null, 0) X(Story_Chapter, 1) X(Survival, 2) X(Roam, 3) X(Coop, 4) X(World, 5) X(Endless, 6)
  NAMED_MEMBER_ENUM(ArenaType, int32_t, ARENA_TYPE_MEMBERS)
#undef ARENA_TYPE_MEMBERS

  // Roaming arenas 100 to 111 (Roam_Size included, unlike GameInfo::IsRoam).
  static bool IsRoam(int32_t arena);
  static ArenaType GetArenaType(ArenaName arena);
};
