/*
 * Pins the trophy, leaderboard and rating rules with tables of inputs and expected results, chosen
 * mostly at the edges where an answer changes. Failure messages carry the input, because one loop
 * checks many rows. The expected numbers are written out by hand here, so a changed threshold in
 * the rules must be changed in these tables too. No title data needs to be installed.
 */
#include "arena/rules/TrophyInfo.h"

#include <gtest/gtest.h>

#include "foundation/records/PlayerRecords.h"

namespace {

TEST(TrophyInfoMedals, IdsTitlesAndLiveTrophies) {
  struct Case {
    int32_t trophy;
    bool medal;
    int32_t id;
    int32_t title;
  };
  // The rows pair numbers on both sides of a group edge, such as 799 with 800 and 899 with 900.
  // Trophy 900 expects id 6 through its special case, and 957 shows that a number past the medals
  // still has a title.
  for (Case c : {Case{953, true, 3, TrophyInfo::WORLD_ARENA}, Case{810, true, 10, TrophyInfo::MEDAL_STORY},
                 Case{900, true, 6, TrophyInfo::MEDAL_SURVIVAL}, Case{300, false, -1, TrophyInfo::NULL_KEY},
                 Case{799, false, -1, TrophyInfo::NULL_KEY}, Case{800, true, 0, TrophyInfo::MEDAL_STORY},
                 Case{830, true, 5, TrophyInfo::MEDAL_SOLO}, Case{855, true, 5, TrophyInfo::MEDAL_TEAM},
                 Case{880, true, 5, TrophyInfo::MEDAL_COOP}, Case{899, true, 24, TrophyInfo::MEDAL_COOP},
                 Case{925, true, 0, TrophyInfo::ENDLESS_ARENA}, Case{956, true, 6, TrophyInfo::WORLD_ARENA},
                 Case{957, false, -1, TrophyInfo::WORLD_ARENA}}) {
    EXPECT_EQ(TrophyInfo::IsMedal(c.trophy), c.medal) << c.trophy;
    EXPECT_EQ(TrophyInfo::GetMedalId(c.trophy), c.id) << c.trophy;
    EXPECT_EQ(TrophyInfo::GetMedalTitle(c.trophy), c.title) << c.trophy;
  }
  // Checks that the enum overload gives the same answer as the plain number 953.
  EXPECT_EQ(TrophyInfo::GetMedalId(TrophyName::Medal_World_3), 3);
  for (int32_t live : {600, 602, 607, 700, 702}) EXPECT_TRUE(TrophyInfo::IsLiveUpdate(live)) << live;
  // 601 is the gap inside the live range; 608, 699 and 703 lie just outside the ranges.
  for (int32_t notLive : {601, 608, 699, 703, 10}) EXPECT_FALSE(TrophyInfo::IsLiveUpdate(notLive)) << notLive;
  EXPECT_FALSE(TrophyInfo::IsLiveUpdate(TrophyName::Enchant_First));
}

TEST(LeaderboardInfo, NamesOfTheStatistics) {
  using LB = LeaderboardStatisticName;
  struct Case {
    int32_t statistic;
    int32_t displayKey;
    std::optional<std::string> board;
  };
  // Plain numbers are cast to the enum so that 0 and 9, which name no statistic, reach the default
  // branches. Row 5 expects neither a key nor a board, and row 6 expects a board without a key.
  for (const Case& c : {Case{0, 0, std::nullopt}, Case{1, 364, "Single"}, Case{2, 365, "Normal_Solo"},
                        Case{3, 367, "Team"}, Case{4, 368, "Coop"}, Case{5, 0, std::nullopt}, Case{6, 0, "Level"},
                        Case{7, 41, "Endless"}, Case{8, 37, "World"}, Case{9, 0, std::nullopt}}) {
    EXPECT_EQ(LeaderboardInfoServer::GetStatisticName(static_cast<LB>(c.statistic)), c.displayKey) << c.statistic;
    EXPECT_EQ(LeaderboardInfoServer::GetLeaderboardName(static_cast<LB>(c.statistic)), c.board) << c.statistic;
  }
  // Compares the characters; comparing the pointers would not prove that the texts match.
  EXPECT_STREQ(LeaderboardStatistics::SoloMode, "Normal_Solo");
  EXPECT_STREQ(LeaderboardStatistics::StoryMode, "Single");
}

// Supplies fixed answers for the medal rules. Both ratings carry a fraction so that the GetMedal
// checks show truncation: rounding would lift 849.99 to 850 and earn a medal.
class Player : public MedalHolder {
 public:
  int32_t GetStoryMedal() const override { return 4; }
  float EloSolo() const override { return solo; }
  float EloTeam() const override { return team; }
  float solo = 1400.9f;
  float team = 849.99f;
};

TEST(LeaderboardInfo, MedalTiers) {
  // One value serves as the rating and as the win count, so a single row checks three threshold
  // lists. Endless is already at its top from 100 and World from 500, hence the repeated sixes in
  // the rating rows.
  struct Case {
    int32_t value;
    int32_t elo, endless, world;
  };
  for (Case c : {Case{0, 0, 0, 0}, Case{4, 0, 0, 0}, Case{5, 0, 1, 0}, Case{10, 0, 2, 1}, Case{20, 0, 3, 1},
                 Case{25, 0, 3, 2}, Case{40, 0, 4, 2}, Case{50, 0, 4, 3}, Case{60, 0, 5, 3}, Case{100, 0, 6, 4},
                 Case{250, 0, 6, 5}, Case{500, 0, 6, 6}, Case{849, 0, 6, 6}, Case{850, 1, 6, 6},
                 Case{999, 1, 6, 6}, Case{1000, 2, 6, 6}, Case{1400, 3, 6, 6}, Case{1800, 4, 6, 6},
                 Case{2200, 5, 6, 6}, Case{2499, 5, 6, 6}, Case{2500, 6, 6, 6}}) {
    PlayerStatistic record;
    record.Win = c.value;
    EXPECT_EQ(LeaderboardInfoServer::GetEloMedal(c.value), c.elo) << c.value;
    EXPECT_EQ(LeaderboardInfoServer::GetEndlessMedal(&record), c.endless) << c.value;
    EXPECT_EQ(LeaderboardInfoServer::GetWorldMedal(&record), c.world) << c.value;
  }
  EXPECT_EQ(LeaderboardInfoServer::GetEndlessMedal(nullptr), 0);
  EXPECT_EQ(LeaderboardInfoServer::GetWorldMedal(nullptr), 0);

  using LB = LeaderboardStatisticName;
  Player player;
  PlayerStatistic record;
  // 60 wins separate the two lists: Endless gives tier 5 and World tier 3, so mixing them up would
  // fail.
  record.Win = 60;
  EXPECT_EQ(LeaderboardInfoServer::GetMedal(LB::Single, player, &record), 4);
  EXPECT_EQ(LeaderboardInfoServer::GetMedal(LB::PvP_Solo, player, &record), 3);
  EXPECT_EQ(LeaderboardInfoServer::GetMedal(LB::PvP_Team, player, &record), 0);  // 849.99 truncates to 849
  EXPECT_EQ(LeaderboardInfoServer::GetMedal(LB::Endless, player, &record), 5);
  EXPECT_EQ(LeaderboardInfoServer::GetMedal(LB::World, player, &record), 3);
  EXPECT_EQ(LeaderboardInfoServer::GetMedal(LB::Coop, player, &record), 0);
  EXPECT_EQ(LeaderboardInfoServer::GetMedal(LB::Level, player, &record), 0);
  // A number outside the enum must get 0 even though the player and the record are present.
  EXPECT_EQ(LeaderboardInfoServer::GetMedal(static_cast<LB>(9), player, &record), 0);
  EXPECT_EQ(LeaderboardInfoServer::GetMedal(LB::Endless, player, nullptr), 0);
}

TEST(LeaderboardInfo, Scores) {
  PlayerStatistic r;
  r.Win = 2;
  r.Draw = 1;
  r.Disc = 0;
  r.Loss = 5;
  r.Quit = 1;
  EXPECT_EQ(LeaderboardInfoServer::GetWorldScore(r), 0);  // 50 + 10 - 120
  // The other counts carry over from the first check, so the sum is now 140 and the clamp to 0 no
  // longer hides the arithmetic.
  r.Win = 10;
  EXPECT_EQ(LeaderboardInfoServer::GetWorldScore(r), 250 + 10 - 120);
  // With 1 draw and 3 disconnects the difference is -2. This covers the unsigned subtraction in
  // GetWorldScore, which has to come back as -20 and give 110.
  r.Disc = 3;
  EXPECT_EQ(LeaderboardInfoServer::GetWorldScore(r), 250 - 20 - 120);

  struct Case {
    int32_t waves, score;
  };
  // 9 and 10 waves surround the first bonus: 225 without it, 250 + 100 with it.
  for (Case c : {Case{0, 0}, Case{9, 225}, Case{10, 350}, Case{25, 825}, Case{100, 3500}})
    EXPECT_EQ(LeaderboardInfoServer::GetEndlessScore(c.waves), c.score) << c.waves;
}

TEST(EloCalculator, MultipliersAndCriteria) {
  using G = GameType;
  struct Case {
    G type;
    float second, third;
  };
  for (Case c : {Case{G::Normal2v2, 1.2f, 1}, Case{G::Ranked2v2, 1.2f, 1}, Case{G::Normal3v3, 1.1f, 1.22f},
                 Case{G::Ranked3v3, 1.12f, 1.26f}, Case{G::Coop2, 1.1f, 1}, Case{G::Coop3, 1.1f, 1.2f},
                 Case{G::Normal1v1, 1, 1}, Case{G::StoryMode, 1, 1}}) {
    // Exact comparison works because the rule returns the same float literals without calculating.
    // Players 1 and 4 are expected to have no multiplier in any listed type.
    EXPECT_EQ(EloCalculator::GetEloMultiplier(1, c.type), 1.0f);
    EXPECT_EQ(EloCalculator::GetEloMultiplier(2, c.type), c.second) << static_cast<int>(c.type);
    EXPECT_EQ(EloCalculator::GetEloMultiplier(3, c.type), c.third) << static_cast<int>(c.type);
    EXPECT_EQ(EloCalculator::GetEloMultiplier(4, c.type), 1.0f);
  }
  struct Wait {
    float seconds;
    int32_t distance;
  };
  // 9.9 s is still one whole step and 10 s is two. The huge waits of either sign check that no
  // conversion to an integer gets in the way.
  for (Wait w : {Wait{0, 5}, Wait{9.9f, 5}, Wait{10, 9}, Wait{15, 14}, Wait{20, 20}, Wait{29, 25}, Wait{30, 35},
                 Wait{1e30f, 35}, Wait{-50, 5}, Wait{-1e30f, 5}}) {
    EXPECT_EQ(EloCalculator::EloCriteria(w.seconds, 1500), w.distance) << w.seconds;
    // Repeating the check with another rating shows that the rating does not change the distance.
    EXPECT_EQ(EloCalculator::EloCriteria(w.seconds, 0), w.distance) << w.seconds;
  }
}

}  // namespace
