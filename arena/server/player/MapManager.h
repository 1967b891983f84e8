#pragma once
// Chooses, before a battle, the map, the music and the crowd of spectators the battle screen
// shows, and for roaming arenas the stage to fight. The lobby preferences carry its choice to the
// battle room and the client.
#include <cstdint>
#include <vector>

#include "foundation/records/GameType.h"
#include "foundation/records/ProbabilitySet.h"
#include "foundation/records/StoryRecords.h"
#include "foundation/records/LobbyRecords.h"

namespace arena::server {

#define MAP_TYPE_MEMBERS(X)                                                                             \
  X(Capital_City, 0) X(Enchanted_Jungle, 1) X(Desert_Slum, 2) X(Winters_Peak, 3) X(No_Man_Land, 4)      \
  X(Depths_Of_Hades, 5) X(Flying_Arena, 6) X(New_Arena_0, 7) X(New_Arena_1, 8) X(New_Arena_2, 9)        \
  X(New_Arena_3, 10) X(Size, 11) X(Dark_Capital_City, 100) X(Dark_Enchanted_Jungle, 101)                \
  X(Dark_Desert_Slum, 102) X(Dark_Winters_Peak, 103) X(Dark_No_Man_Land, 104) X(Dark_Depths_Of_Hades, 105) \
  X(Dark_Flying_Arena, 106) X(Dark_New_Arena_0, 107) X(Dark_New_Arena_1, 108) X(Dark_New_Arena_2, 109)  \
  X(Dark_New_Arena_3, 110)
NAMED_ENUM(MapType, int32_t, MAP_TYPE_MEMBERS)

class MapManager {
 public:
  struct StageDrop : ProbabilitySet {
    int32_t StageId = 0;
  };

  // Draws a map (0 to 10) and the music.
  explicit MapManager(::GameType gameType);

  void SetArena(int32_t arenaName, int32_t stageId);
  void SetMapType(int32_t mapType) { MapType = mapType; }
  MapInitialData GetMapData();

  void RandomMapAndMusic();
  void CheckIfRoaming(const ArenaData& arena);
  void DetermineMusic(const ArenaData* arena, int32_t stageId);
  void InitializeSpectators();
  static bool CheckForSpecialUnit();
  static int32_t GetSpecialUnitId();
  // Some enemy of some group of the arena's stage at that list position is a boss (kind 500 on).
  static bool HasBoss(int32_t arenaName, int32_t stageIndex);

  std::vector<SpectatorUnitData> Spectators;
  int32_t MapType = 0;
  ::GameType GameType;
  int32_t MusicId = 0;
  int32_t StageID = 0;
  bool isRoaming = false;
  bool hasBoss = false;
  int32_t ArenaName = 0;
};

}  // namespace arena::server
