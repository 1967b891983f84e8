#pragma once
// Trophy, medal, leaderboard and rating rules of the arena game. No state.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/records/GameType.h"
#include "arena/rules/TrophyName.h"

struct PlayerStatistic;
enum class GameResult : uint8_t;

class TrophyInfo {
 public:
  // Text keys (StringValueType numbers) of the medal titles.
  static constexpr int32_t NULL_KEY = 0;
  static constexpr int32_t WORLD_ARENA = 37;
  static constexpr int32_t ENDLESS_ARENA = 41;
  static constexpr int32_t MEDAL_STORY = 405;
  static constexpr int32_t MEDAL_SOLO = 406;
  static constexpr int32_t MEDAL_TEAM = 407;
  static constexpr int32_t MEDAL_COOP = 408;
  static constexpr int32_t MEDAL_SURVIVAL = 409;

  static bool IsMedal(int32_t trophy);
  static bool IsMedal(TrophyName trophy) { return IsMedal(static_cast<int32_t>(trophy)); }
  // -1 outside the medals, 6 for Medal_Survival_0, else the number modulo 25.
  static int32_t GetMedalId(int32_t trophy);
  static int32_t GetMedalId(TrophyName trophy) { return GetMedalId(static_cast<int32_t>(trophy)); }
  // The StringValueType number of the medal group's title.
  static int32_t GetMedalTitle(int32_t trophy);
  static int32_t GetMedalTitle(TrophyName trophy) { return GetMedalTitle(static_cast<int32_t>(trophy)); }
  // Trophies reported to the client as soon as they are earned.
  static bool IsLiveUpdate(int32_t trophy);
  static bool IsLiveUpdate(TrophyName trophy) { return IsLiveUpdate(static_cast<int32_t>(trophy)); }
};

// Names of the backend statistics.
class LeaderboardStatistics {
 public:
  static constexpr const char* GoldEarned = "GoldEarned";
  static constexpr const char* StoryMode = "Single";
  static constexpr const char* SoloMode = "Normal_Solo";
  static constexpr const char* TeamMode = "Team";
  static constexpr const char* Coop = "Coop";
  static constexpr const char* Survival = "Survival";
  static constexpr const char* Level = "Level";
  static constexpr const char* Endless = "Endless";
  static constexpr const char* World = "World";
};

// What the medal rules read of a player: the story medal and the two ratings.
class MedalHolder {
 public:
  virtual ~MedalHolder() = default;
  virtual int32_t GetStoryMedal() const = 0;
  virtual float EloSolo() const = 0;
  virtual float EloTeam() const = 0;
};

class LeaderboardInfoServer {
 public:
  // Text keys (StringValueType numbers) of the statistics' display names.
  static constexpr int32_t NULL_KEY = 0;
  static constexpr int32_t GAME_MODE_STORY = 364;
  static constexpr int32_t GAME_MODE_SOLO = 365;
  static constexpr int32_t GAME_MODE_TEAMS = 367;
  static constexpr int32_t GAME_MODE_COOP = 368;

  static int32_t GetStatisticName(LeaderboardStatisticName statistic);
  // The backend leaderboard's name; none for Survival and numbers outside 1 to 8.
  static std::optional<std::string> GetLeaderboardName(LeaderboardStatisticName statistic);
  // Medal tier 0 (none) to 6.
  static int32_t GetMedal(LeaderboardStatisticName statistic, const MedalHolder& player,
                          const PlayerStatistic* record);
  static int32_t GetEloMedal(int32_t rating);
  static int32_t GetEndlessMedal(const PlayerStatistic* record);
  static int32_t GetWorldMedal(const PlayerStatistic* record);
  static int32_t GetWorldScore(const PlayerStatistic& record);
  static int32_t GetEndlessScore(int32_t waves);
  // Kept for the callers of the battle end; statistics are not tracked here.
  static void UpdateStatistics(GameType, GameResult, const MedalHolder*, int32_t /*gold*/,
                               int32_t /*experience*/, int32_t /*wave*/) {}
};

class EloCalculator {
 public:
  static float GetEloMultiplier(int32_t playerNumber, GameType type);
  // Allowed rating distance for match-making after waiting that long; the rating plays no part.
  static int32_t EloCriteria(float secondsWaited, int32_t rating);
};
