// Runs of the Zorv game played through input only (app/RunPlayer.h), from the title on, and the
// balance that decides them: a player who never blocks loses the first fights and starts again;
// one who blocks, drinks, casts, shops and upgrades wins all three chapters and sees the credits.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>

#include "app/RunPlayer.h"
#include "app/ScreenTour.h"
#include "platform/base/Log.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/ZorvGameData.h"
#include "zorv/run/ZorvPlayerData.h"

namespace {

// Small frames draw fast; the game lays itself out for any size.
constexpr int kWidth = 320, kHeight = 180;
constexpr int kMinute = 60 * 60;

void Report(const RunPlayer& player, const char* what, std::chrono::steady_clock::time_point since) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - since).count();
  const RunPlayer::Tally& t = player.tally;
  platform::Log::Info(fmt::format("{}: {} frames in {} s; fights won {}, game overs {}, level-ups {}, purchases {}, items used {}, "
                                  "spells learned {}, cast {}, blocks {}, node kinds {}, upgrades {}",
                                  what, player.Frames(), seconds, t.fightsWon, t.gameOvers, t.levelUps, t.purchases, t.itemsUsed,
                                  t.spellsLearned, t.spellsCast, t.blocks, t.nodesEntered.size(), t.upgrades));
}

TEST(WholeRun, APlayerWhoNeverBlocksLosesTheFirstFightsAndStartsAgain) {
  const auto start = std::chrono::steady_clock::now();
  ScreenTour tour(kWidth, kHeight, 7, /*drawEveryFrame=*/false);
  ASSERT_TRUE(tour.StartGame());
  RunPlayer player(tour, {.blocks = false, .drinks = false, .casts = false});
  // Fights first: the reckless player punches whatever it meets.
  player.wanted = {NodeType::Varrin, NodeType::Varrin_Elite, NodeType::Unknown};
  ASSERT_TRUE(player.PlayUntil([&] { return player.tally.gameOvers > 0; }, 12 * kMinute)) << RunPlayer::Describe();
  // It falls among the chapter's first fights, well before the boss.
  EXPECT_LE(player.tally.fightsWon, 6) << "a player who never blocks should not get far";
  EXPECT_FALSE(player.tally.nodesEntered.contains(NodeType::Boss));
  EXPECT_EQ(player.tally.blocks, 0);
  // The game over leads back to the title, and from there a new run to its first map.
  ASSERT_TRUE(player.PlayUntil([&] { return RunPlayer::Screen() == MiniGameType::TapScreen; }, 2 * kMinute)) << RunPlayer::Describe();
  ASSERT_TRUE(player.PlayUntil([&] { return RunPlayer::Screen() == MiniGameType::NodeMap; }, 2 * kMinute)) << RunPlayer::Describe();
  ASSERT_TRUE(ZorvGameManager::GameData);
  EXPECT_EQ(ZorvGameManager::GameData->StoryId, 0);
  EXPECT_EQ(ZorvGameManager::GameData->EndGameScore, 0) << "the new run starts clean";
  Report(player, "never blocking", start);
}

TEST(WholeRun, AReasonablePlayerWinsTheRunFromTheTitleToTheCredits) {
  const auto start = std::chrono::steady_clock::now();
  ScreenTour tour(kWidth, kHeight, 10, /*drawEveryFrame=*/false);
  ASSERT_TRUE(tour.StartGame());
  RunPlayer player(tour);
  player.verbose = getenv("ZORV_RUN_VERBOSE") != nullptr;
  player.wanted = {NodeType::Shop,  NodeType::Fire,  NodeType::Chest,     NodeType::Quest,        NodeType::Varrin_Elite,
                   NodeType::Piano, NodeType::Dummy, NodeType::Hogwhirl, NodeType::ArmWrestling, NodeType::TableGame};
  const RunPlayer::Tally& t = player.tally;
  auto inChapter = [&](int32_t story) {
    return (ZorvGameManager::GameData && ZorvGameManager::GameData->StoryId >= story && RunPlayer::Screen() == MiniGameType::NodeMap) ||
           t.gameOvers > 0;
  };
  ASSERT_TRUE(player.PlayUntil([&] { return inChapter(1); }, 40 * kMinute)) << RunPlayer::Describe();
  Report(player, "first chapter", start);
  ASSERT_EQ(t.gameOvers, 0) << "the reasonable player lost in the first chapter";
  // It came through the intro and the title and grew.
  EXPECT_TRUE(t.screensSeen.contains(MiniGameType::Cutscene_0_Intro));
  EXPECT_TRUE(t.screensSeen.contains(MiniGameType::TapScreen));
  EXPECT_GE(t.levelUps, 1);

  ASSERT_TRUE(player.PlayUntil([&] { return inChapter(2); }, 60 * kMinute)) << RunPlayer::Describe();
  Report(player, "second chapter", start);
  ASSERT_EQ(t.gameOvers, 0) << "the reasonable player lost in the second chapter";

  ASSERT_TRUE(player.PlayUntil([&] { return t.creditsReached || t.gameOvers > 0; }, 80 * kMinute)) << RunPlayer::Describe();
  Report(player, "third chapter to the credits", start);
  ASSERT_EQ(t.gameOvers, 0) << "the reasonable player lost in the third chapter";
  EXPECT_TRUE(t.screensSeen.contains(MiniGameType::Cutscene_Credits));

  // Every kind of node the maps hold, and every arcade screen behind them.
  for (NodeType kind : {NodeType::Varrin, NodeType::Varrin_Elite, NodeType::Boss, NodeType::Shop, NodeType::Fire, NodeType::Chest,
                        NodeType::Quest, NodeType::TableGame, NodeType::Piano, NodeType::Dummy, NodeType::Hogwhirl, NodeType::ArmWrestling})
    EXPECT_TRUE(t.nodesEntered.contains(kind)) << EnumToString(kind);
  for (MiniGameType screen : {MiniGameType::TapTap, MiniGameType::ArmWrestling, MiniGameType::GuessTheHand, MiniGameType::FlappyBat,
                              MiniGameType::Puzzle, MiniGameType::MemoryGame, MiniGameType::Piano, MiniGameType::Quest, MiniGameType::Sleep})
    EXPECT_TRUE(t.screensSeen.contains(screen)) << EnumToString(screen);
  EXPECT_GE(t.fightsWon, 20);
  EXPECT_GE(t.purchases, 1);
  EXPECT_GE(t.upgrades, 1);
  EXPECT_GE(t.itemsUsed, 1);
  EXPECT_GE(t.spellsCast, 1);

  // The run record, as the game keeps it: three chapters cleared.
  ASSERT_TRUE(ZorvGameManager::GameData);
  const ZorvGameData& run = *ZorvGameManager::GameData;
  EXPECT_EQ(run.StoryId, 3);
  ASSERT_TRUE(run.GameRecords);
  EXPECT_GE(run.GameRecords->Boxers, t.fightsWon);
  EXPECT_GE(run.ItemsUsed_Count, t.itemsUsed);
  EXPECT_GE(run.SpellsUsed_Count, t.spellsCast);
  ASSERT_TRUE(run.PlayerData);
  EXPECT_GT(run.PlayerData->Level(), 10);
}

// The same player on other generated maps: whatever lies on its path, it wins the run.
class WholeRunOnMap : public ::testing::TestWithParam<uint64_t> {};

TEST_P(WholeRunOnMap, AReasonablePlayerWinsTheRun) {
  const auto start = std::chrono::steady_clock::now();
  ScreenTour tour(kWidth, kHeight, GetParam(), /*drawEveryFrame=*/false);
  ASSERT_TRUE(tour.StartGame());
  RunPlayer player(tour);
  player.wanted = {NodeType::Shop,  NodeType::Fire,  NodeType::Chest,     NodeType::Quest,        NodeType::Varrin_Elite,
                   NodeType::Piano, NodeType::Dummy, NodeType::Hogwhirl, NodeType::ArmWrestling, NodeType::TableGame};
  const RunPlayer::Tally& t = player.tally;
  ASSERT_TRUE(player.PlayUntil([&] { return t.creditsReached || t.gameOvers > 0; }, 180 * kMinute)) << RunPlayer::Describe();
  Report(player, fmt::format("map {}", GetParam()).c_str(), start);
  EXPECT_EQ(t.gameOvers, 0);
  EXPECT_TRUE(t.creditsReached);
  ASSERT_TRUE(ZorvGameManager::GameData);
  EXPECT_EQ(ZorvGameManager::GameData->StoryId, 3);
}

INSTANTIATE_TEST_SUITE_P(Maps, WholeRunOnMap, ::testing::Values(8, 22));

}  // namespace

