/*
 * Maps trophy numbers to medal ids and titles, leaderboard statistics to names and medal tiers,
 * and battle counts and waiting times to scores and match-making values. GetMedal is the entry
 * point for tiers: it takes the story medal and ratings from the player and the win counts from
 * the record, then hands them to the threshold functions. Those functions test the highest
 * threshold first, so the order of their lines decides the result. Nothing is stored between
 * calls.
 */
#include "arena/rules/TrophyInfo.h"

#include <cmath>

#include "foundation/records/GameSpecs.h"
#include "foundation/records/PlayerRecords.h"
#include "platform/base/Saturate.h"

// Both ends count: 800 and 956 are medals, 799 and 957 are not.
bool TrophyInfo::IsMedal(int32_t trophy) { return trophy >= 800 && trophy <= 956; }

int32_t TrophyInfo::GetMedalId(int32_t trophy) {
  if (!IsMedal(trophy)) return -1;
  // Must come before the modulo: this trophy is number 900, and 900 % 25 would give 0 instead of
  // 6.
  if (trophy == static_cast<int32_t>(TrophyName::Medal_Survival_0)) return 6;
  // Medal groups start at multiples of 25, so the remainder is the place within the group: 953 %
  // 25 = 3.
  return trophy % 25;
}

int32_t TrophyInfo::GetMedalTitle(int32_t trophy) {
  // Each test relies on the ones above having ruled out lower numbers, so 830 passes 825 and stops
  // at 850 as a solo medal. There is no upper limit: 957 still gets the world title although
  // IsMedal refuses it.
  if (trophy < 800) return NULL_KEY;
  if (trophy < 825) return MEDAL_STORY;
  if (trophy < 850) return MEDAL_SOLO;
  if (trophy < 875) return MEDAL_TEAM;
  if (trophy < 900) return MEDAL_COOP;
  if (trophy < 925) return MEDAL_SURVIVAL;
  if (trophy < 950) return ENDLESS_ARENA;
  return WORLD_ARENA;
}

bool TrophyInfo::IsLiveUpdate(int32_t trophy) {
  // 601 is left out between the two neighbours that count.
  return trophy == 600 || (trophy >= 602 && trophy <= 607) || (trophy >= 700 && trophy <= 702);
}

int32_t LeaderboardInfoServer::GetStatisticName(LeaderboardStatisticName statistic) {
  switch (statistic) {
    case LeaderboardStatisticName::Single: return GAME_MODE_STORY;
    case LeaderboardStatisticName::PvP_Solo: return GAME_MODE_SOLO;
    case LeaderboardStatisticName::PvP_Team: return GAME_MODE_TEAMS;
    case LeaderboardStatisticName::Coop: return GAME_MODE_COOP;
    // Endless and World share their text keys with the medal titles, so changing those constants
    // changes both displays.
    case LeaderboardStatisticName::Endless: return TrophyInfo::ENDLESS_ARENA;
    case LeaderboardStatisticName::World: return TrophyInfo::WORLD_ARENA;
    default: return NULL_KEY;
  }
}

std::optional<std::string> LeaderboardInfoServer::GetLeaderboardName(LeaderboardStatisticName statistic) {
  switch (statistic) {
    case LeaderboardStatisticName::Single: return LeaderboardStatistics::StoryMode;
    case LeaderboardStatisticName::PvP_Solo: return LeaderboardStatistics::SoloMode;
    case LeaderboardStatisticName::PvP_Team: return LeaderboardStatistics::TeamMode;
    case LeaderboardStatisticName::Coop: return LeaderboardStatistics::Coop;
    // Level has a leaderboard name here but no display key in GetStatisticName.
    case LeaderboardStatisticName::Level: return LeaderboardStatistics::Level;
    case LeaderboardStatisticName::Endless: return LeaderboardStatistics::Endless;
    case LeaderboardStatisticName::World: return LeaderboardStatistics::World;
    default: return std::nullopt;
  }
}

namespace {

// Ratings are floats in the records; a rating outside the integer range counts as its edge.
int32_t TruncateRating(float rating) { return platform::SaturateCast<int32_t>(rating); }

}  // namespace

// The record must belong to the statistic asked for, since nothing here checks that. It is read
// for Endless and World only, and may be null.
int32_t LeaderboardInfoServer::GetMedal(LeaderboardStatisticName statistic, const MedalHolder& player,
                                        const PlayerStatistic* record) {
  switch (statistic) {
    case LeaderboardStatisticName::Single: return player.GetStoryMedal();
    // Dropping the fraction keeps a rating below a threshold until it really reaches it: 1400.9
    // counts as 1400 and earns tier 3, while 849.99 counts as 849 and earns none.
    case LeaderboardStatisticName::PvP_Solo: return GetEloMedal(TruncateRating(player.EloSolo()));
    case LeaderboardStatisticName::PvP_Team: return GetEloMedal(TruncateRating(player.EloTeam()));
    case LeaderboardStatisticName::Endless: return GetEndlessMedal(record);
    case LeaderboardStatisticName::World: return GetWorldMedal(record);
    default: return 0;  // Coop, Survival, Level and anything outside 1 to 8
  }
}

int32_t LeaderboardInfoServer::GetEloMedal(int32_t rating) {
  if (rating >= 2500) return 6;
  if (rating >= 2200) return 5;
  if (rating >= 1800) return 4;
  if (rating >= 1400) return 3;
  if (rating >= 1000) return 2;
  // The lowest tier moves with the shared minimum rating, while the other thresholds are fixed.
  // The tests expect this edge at 850.
  if (rating >= GameSpecs::ELO_SOLO_MIN + 100) return 1;
  return 0;
}

int32_t LeaderboardInfoServer::GetEndlessMedal(const PlayerStatistic* record) {
  // A player without a record gets the same answer as one with fewer than 5 wins.
  if (!record) return 0;
  const int32_t wins = record->Win;
  if (wins >= 100) return 6;
  if (wins >= 60) return 5;
  if (wins >= 40) return 4;
  if (wins >= 20) return 3;
  if (wins >= 10) return 2;
  if (wins >= 5) return 1;
  return 0;
}

int32_t LeaderboardInfoServer::GetWorldMedal(const PlayerStatistic* record) {
  if (!record) return 0;
  const int32_t wins = record->Win;
  if (wins >= 500) return 6;
  if (wins >= 250) return 5;
  if (wins >= 100) return 4;
  if (wins >= 50) return 3;
  if (wins >= 25) return 2;
  if (wins >= 10) return 1;
  return 0;
}

int32_t LeaderboardInfoServer::GetWorldScore(const PlayerStatistic& r) {
  // Wrapping 32-bit arithmetic as the score has always been computed; counts stay far below it.
  const auto score = static_cast<int32_t>(static_cast<uint32_t>(r.Win) * 25u +
                                          (static_cast<uint32_t>(r.Draw) - static_cast<uint32_t>(r.Disc)) * 10u -
                                          (static_cast<uint32_t>(r.Loss) + static_cast<uint32_t>(r.Quit)) * 20u);
  // Penalties can outweigh wins: 2 wins, 1 draw, 5 losses and 1 quit make 50 + 10 - 120 = -60,
  // which is reported as 0.
  return score < 0 ? 0 : score;
}

int32_t LeaderboardInfoServer::GetEndlessScore(int32_t waves) {
  const auto w = static_cast<uint32_t>(waves);
  // The integer division grants 100 extra for each full ten waves: 25 waves give 625 + 200 = 825.
  return static_cast<int32_t>(w * 25u + static_cast<uint32_t>(waves / 10) * 100u);
}

// Player numbers without an entry for the game type get 1.0, including player 1 and, in a
// three-player type, player 4.
float EloCalculator::GetEloMultiplier(int32_t playerNumber, GameType type) {
  switch (type) {
    case GameType::Normal2v2:
    case GameType::Ranked2v2:
      return playerNumber == 2 ? 1.2f : 1.0f;
    case GameType::Normal3v3:
      return playerNumber == 2 ? 1.1f : playerNumber == 3 ? 1.22f : 1.0f;
    case GameType::Ranked3v3:
      return playerNumber == 2 ? 1.12f : playerNumber == 3 ? 1.26f : 1.0f;
    case GameType::Coop2:
      return playerNumber == 2 ? 1.1f : 1.0f;
    case GameType::Coop3:
      return playerNumber == 2 ? 1.1f : playerNumber == 3 ? 1.2f : 1.0f;
    default:
      return 1.0f;
  }
}

int32_t EloCalculator::EloCriteria(float secondsWaited, int32_t) {
  // Compared before truncating: the whole steps of 5 s waited, without converting huge waits.
  const float steps = secondsWaited / 5.0f;
  // Testing from the longest wait down gives the widest distance reached: 29 s is 5.8 steps and
  // allows 25, 30 s allows 35. Negative waits fall through to 5.
  if (steps >= 6.0f) return 35;
  if (steps >= 5.0f) return 25;
  if (steps >= 4.0f) return 20;
  if (steps >= 3.0f) return 14;
  if (steps >= 2.0f) return 9;
  return 5;
}
