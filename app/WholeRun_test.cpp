// Runs of the Zorv game played through input only (app/RunPlayer.h), from the title on, and the
// balance that decides them: a player who never blocks loses the first fights and starts again;
// one who blocks, drinks and casts clears the first chapter's map to its boss and plays on into
// the second chapter's arcade table and chest.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>

#include "app/RunPlayer.h"
#include "app/ScreenTour.h"
#include "platform/base/Log.h"
#include "zorv/run/ZorvGameManager.h"

namespace {

// Small frames draw fast; the game lays itself out for any size.
constexpr int kWidth = 320, kHeight = 180;
constexpr int kMinute = 60 * 60;

void Report(const RunPlayer& player, const char* what, std::chrono::steady_clock::time_point since) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - since).count();
  const RunPlayer::Tally& t = player.tally;
  platform::Log::Info(fmt::format("{}: {} frames in {} s; fights won {}, game overs {}, level-ups {}, purchases {}, items used {}, "
                                  "spells learned {}, cast {}, blocks {}, node kinds {}",
                                  what, player.Frames(), seconds, t.fightsWon, t.gameOvers, t.levelUps, t.purchases, t.itemsUsed,
                                  t.spellsLearned, t.spellsCast, t.blocks, t.nodesEntered.size()));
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

TEST(WholeRun, AReasonablePlayerClearsTheFirstChapterAndPlaysTheSecondsArcadeAndChest) {
  const auto start = std::chrono::steady_clock::now();
  ScreenTour tour(kWidth, kHeight, 7, /*drawEveryFrame=*/false);
  ASSERT_TRUE(tour.StartGame());
  RunPlayer player(tour);
  player.verbose = getenv("ZORV_RUN_VERBOSE") != nullptr;
  player.wanted = {NodeType::Shop,  NodeType::Fire,  NodeType::Chest,     NodeType::Quest,        NodeType::Varrin_Elite,
                   NodeType::Piano, NodeType::Dummy, NodeType::Hogwhirl, NodeType::ArmWrestling, NodeType::TableGame};
  const bool cleared = player.PlayUntil(
      [&] {
        return (ZorvGameManager::GameData && ZorvGameManager::GameData->StoryId >= 1 && RunPlayer::Screen() == MiniGameType::NodeMap) ||
               player.tally.gameOvers > 0;
      },
      40 * kMinute);
  Report(player, "first chapter", start);
  ASSERT_TRUE(cleared) << RunPlayer::Describe();
  ASSERT_EQ(player.tally.gameOvers, 0) << "the reasonable player lost";
  const RunPlayer::Tally& t = player.tally;
  // It came through the intro and the title, saw the map's kinds of node, grew and shopped.
  EXPECT_TRUE(t.screensSeen.contains(MiniGameType::Cutscene_0_Intro));
  EXPECT_TRUE(t.screensSeen.contains(MiniGameType::TapScreen));
  for (NodeType kind : {NodeType::Varrin, NodeType::Boss, NodeType::Shop})
    EXPECT_TRUE(t.nodesEntered.contains(kind)) << EnumToString(kind);
  EXPECT_GE(t.levelUps, 1);
  EXPECT_GE(t.purchases, 1);
  EXPECT_GE(t.itemsUsed, 1);
  EXPECT_GE(t.spellsCast, 1);
  // The run record, as the game keeps it.
  const ZorvGameData& run = *ZorvGameManager::GameData;
  EXPECT_EQ(run.StoryId, 1);
  EXPECT_EQ(run.EndGameScore, 0);
  ASSERT_TRUE(run.GameRecords);
  EXPECT_GE(run.GameRecords->Boxers, t.fightsWon);
  EXPECT_GE(run.ItemsUsed_Count, t.itemsUsed);
  EXPECT_GE(run.SpellsUsed_Count, t.spellsCast);
  ASSERT_TRUE(run.PlayerData);
  EXPECT_GT(run.PlayerData->Level(), 1);

  // On into the second chapter, whose map holds the kinds the first lacked: an arcade table and a
  // chest, each played to its end and left for the map again.
  const bool sawThem = player.PlayUntil(
      [&] {
        return (player.tally.nodesEntered.contains(NodeType::Chest) && player.tally.nodesEntered.contains(NodeType::TableGame) &&
                RunPlayer::Screen() == MiniGameType::NodeMap) ||
               player.tally.gameOvers > 0;
      },
      30 * kMinute);
  Report(player, "second chapter's arcade and chest", start);
  ASSERT_TRUE(sawThem) << RunPlayer::Describe();
  ASSERT_EQ(player.tally.gameOvers, 0) << "the reasonable player lost in the second chapter";
  EXPECT_EQ(ZorvGameManager::GameData->StoryId, 1);
  EXPECT_TRUE(t.screensSeen.contains(MiniGameType::MemoryGame));
  EXPECT_TRUE(t.screensSeen.contains(MiniGameType::GuessTheHand));
  EXPECT_GT(t.fightsWon, 10);
}

}  // namespace

