/*
 * Builds and holds the lobby preferences for the battle a player is about to enter, and decides on
 * entry whether an interstitial ad is due. CreateArena fills a fresh record from the player's
 * fighters and a MapManager, and stores it in GameLobbyPreferenceData. The state setters and
 * getters then work on that one optional record: without it the setters do nothing and the getters
 * return a fallback. OnGameEntered reads the statistics kept by the owning player and ends by
 * marking the held lobby as Quit.
 */
#include "arena/server/player/PlayerGameManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "arena/server/player/CharacterInstance.h"
#include "arena/server/player/CharacterManager.h"
#include "arena/server/player/MapManager.h"
#include "arena/server/player/PlayerInstance.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Log.h"

namespace arena::server {

::GameType PlayerGameManager::GameTypeOfArena(ArenaName arenaName) {
  // Arenas not listed here, such as the chapter and roaming ones, count as story mode.
  switch (arenaName) {
    case ArenaName::Survival_0: return ::GameType::Survival1;
    case ArenaName::World_1: return ::GameType::World1v1;
    case ArenaName::World_2: return ::GameType::World2v2;
    case ArenaName::World_3: return ::GameType::World3v3;
    case ArenaName::Endless_1: return ::GameType::Infinity1;
    case ArenaName::Endless_2: return ::GameType::Infinity2;
    case ArenaName::Endless_3: return ::GameType::Infinity3;
    default: return ::GameType::StoryMode;
  }
}

const ::GameLobbyPreferenceData& PlayerGameManager::CreateArena(ArenaName arenaName, int32_t stageId) {
  const ::GameType type = GameTypeOfArena(arenaName);
  MapManager map(type);
  // SetArena may draw a stage of its own, so the map data and the stage are read from the map
  // after this call and not from stageId.
  map.SetArena(static_cast<int32_t>(arenaName), stageId);
  ::GameLobbyPreferenceData preferences;
  preferences.CharacterIds = _owner->CharacterIds();
  preferences.ArenaID = static_cast<int32_t>(arenaName);
  preferences.MapInitialData = map.GetMapData();
  preferences.GameType = static_cast<int32_t>(type);
  preferences.StageID = map.StageID;
  // Enemies without an arena record are measured against the fighters' average level.
  int32_t levels = 0, count = 0;
  if (_owner->CharacterManager)
    for (const auto& fighter : _owner->CharacterManager->Characters()) {
      levels += fighter->Level();
      ++count;
    }
  // Whole-number division: levels 3 and 4 give 7 / 2 = 3. Without fighters the average is 1, which
  // also avoids dividing by zero.
  preferences.LevelAvg = count > 0 ? std::max(1, levels / count) : 1;
  GameLobbyPreferenceData = std::move(preferences);
  // The reference points at the held record, so the next CreateArena changes what an earlier
  // caller sees through it.
  return *GameLobbyPreferenceData;
}

float PlayerGameManager::GetElo(::GameType gameType) const {
  switch (gameType) {
    case ::GameType::Normal1v1: return _owner->PlayerStatsData.Elo_Solo;
    case ::GameType::Normal2v2:
    case ::GameType::Normal3v3: return _owner->PlayerStatsData.Elo_Team;
    default: return 0;
  }
}

std::optional<std::string> PlayerGameManager::GameLobbyId() const {
  if (!GameLobbyPreferenceData) return std::nullopt;
  return GameLobbyPreferenceData->GameLobbyId;
}

::GameResult PlayerGameManager::GameResult() const {
  if (!GameLobbyPreferenceData) return ::GameResult::InProgress;
  return static_cast<::GameResult>(GameLobbyPreferenceData->GameState);
}

std::optional<std::vector<std::string>> PlayerGameManager::CharacterId() const {
  if (!GameLobbyPreferenceData) return std::nullopt;
  return GameLobbyPreferenceData->CharacterIds;
}

::GameLobbyPreferenceData PlayerGameManager::GetGameLobbyPrefs() const {
  // Callers get a copy: changing it leaves the held record as it was.
  if (GameLobbyPreferenceData) return *GameLobbyPreferenceData;
  platform::Log::Debug("Getting GameLobbyPreferenceData NULL prefs");
  return ::GameLobbyPreferenceData{};
}

std::string PlayerGameManager::GamePrefs() const {
  return RecordSerializer::Serialize(GetGameLobbyPrefs()).value_or(std::string());
}

void PlayerGameManager::SetToQuit() {
  if (!GameLobbyPreferenceData) return;
  platform::Log::Debug(fmt::format("CLEARING LOBBY PREFS FOR PLAYER {0}", _owner->UserDefaultData.DefaultCharacterID));
  GameLobbyPreferenceData->GameState = static_cast<int32_t>(::GameResult::Quit);
}

void PlayerGameManager::SetToJoining() {
  if (GameLobbyPreferenceData) GameLobbyPreferenceData->GameState = static_cast<int32_t>(::GameResult::Joining);
}

void PlayerGameManager::OnGameEntered() {
  ::PlayerStatsData& stats = _owner->PlayerStatsData;
  // The count before this battle is used, so a player's first battle has before = 0, and 0 %
  // interval == 0 makes it due once 900 seconds are played. With an interval of 4, battles 1, 5
  // and 9 are due.
  const int32_t before = stats.GeneralStats.Battles_Entered++;
  const float played = stats.SecondsPlayed;
  bool due = false;
  if (played >= 1800)
    due = before % GameSpecs::AD_INTERVAL_2 == 0;
  else if (played >= 900)
    due = before % GameSpecs::AD_INTERVAL_1 == 0;
  _owner->UserDefaultData.HasInterstitalAd = due;
  SetToQuit();
}

}  // namespace arena::server
