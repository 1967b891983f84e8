// Runs of the Zorv game played through input only (app/RunPlayer.h), from the title on, and the
// balance that decides them: a player who never blocks loses the first fights and starts again;
// one who blocks, drinks, casts, shops and upgrades wins all three chapters and sees the credits.
//
// A whole run is played a chapter a part, so that none runs long: each part starts the game on the
// data folder the part before it left, as a player who closed the game and opened it again, and
// goes on with that part's tally (ctest runs them in order as fixtures of each other; a part whose
// predecessor left nothing fails).
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/RunPlayer.h"
#include "app/ScreenTour.h"
#include "platform/base/Log.h"
#include "platform/fakes/FakeStores.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/ZorvGameData.h"
#include "zorv/run/ZorvPlayerData.h"

namespace {

namespace fs = std::filesystem;

// Small frames draw fast; the game lays itself out for any size. A phone's 30 frames a second play
// a whole run in half the frames of 60.
constexpr int kWidth = 320, kHeight = 180;
constexpr int kFps = 30;
constexpr int kMinute = 60 * kFps;

void Report(const RunPlayer& player, const char* what, std::chrono::steady_clock::time_point since) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - since).count();
  const RunPlayer::Tally& t = player.tally;
  platform::Log::Info(fmt::format("{}: {} frames in {} s; fights won {}, game overs {}, level-ups {}, purchases {}, items used {}, "
                                  "spells learned {}, cast {}, blocks {}, node kinds {}, upgrades {}",
                                  what, player.Frames(), seconds, t.fightsWon, t.gameOvers, t.levelUps, t.purchases, t.itemsUsed,
                                  t.spellsLearned, t.spellsCast, t.blocks, t.nodesEntered.size(), t.upgrades));
}

void SaveTally(const RunPlayer::Tally& t, const std::string& path) {
  std::ofstream out(path, std::ios::trunc);
  out << t.fightsWon << ' ' << t.fightsLost << ' ' << t.gameOvers << ' ' << t.restarts << ' ' << t.levelUps << ' ' << t.purchases
      << ' ' << t.upgrades << ' ' << t.itemsUsed << ' ' << t.spellsCast << ' ' << t.spellsLearned << ' ' << t.blocks << ' '
      << t.creditsReached << '\n'
      << t.nodesEntered.size();
  for (NodeType n : t.nodesEntered) out << ' ' << static_cast<int32_t>(n);
  out << '\n' << t.screensSeen.size();
  for (MiniGameType m : t.screensSeen) out << ' ' << static_cast<int32_t>(m);
  out << '\n';
}

bool LoadTally(RunPlayer::Tally& t, const std::string& path) {
  std::ifstream in(path);
  size_t count = 0;
  if (!(in >> t.fightsWon >> t.fightsLost >> t.gameOvers >> t.restarts >> t.levelUps >> t.purchases >> t.upgrades >> t.itemsUsed >>
        t.spellsCast >> t.spellsLearned >> t.blocks >> t.creditsReached >> count))
    return false;
  for (int32_t v = 0; count > 0 && in >> v; --count) t.nodesEntered.insert(static_cast<NodeType>(v));
  if (!(in >> count)) return false;
  for (int32_t v = 0; count > 0 && in >> v; --count) t.screensSeen.insert(static_cast<MiniGameType>(v));
  return static_cast<bool>(in);
}

// One part of a run played in parts: the game started on a fresh data folder (the first part) or
// on a copy of the one the part before left, and the player with the tally it left.
class RunPart {
 public:
  RunPart(const std::string& run, int part) : _folder(platform::testing::OutputDir() + "/whole-run-" + run), _part(part) {}

  void Start(uint64_t seed, RunPlayer::Style style = {}) {
    const std::string tally = _folder + "/tally.txt";
    RunPlayer::Tally left;
    if (_part == 0) {
      fs::remove_all(_folder);
      fs::create_directories(_folder);
    } else {
      ASSERT_TRUE(fs::is_directory(_folder + "/data") && LoadTally(left, tally))
          << "Part" << _part + 1 << " goes on from what Part" << _part << " left in " << _folder << ": run that part first";
      // Read once: a part run again without the one before it fails rather than go on from its own end.
      fs::remove(tally);
    }
    _stores = std::make_unique<platform::testing::FakeStores>();
    if (_part > 0) fs::copy(_folder + "/data", _stores->Directory(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    _tour = std::make_unique<ScreenTour>(kWidth, kHeight, seed, /*drawEveryFrame=*/false, kFps, /*freshStores=*/false);
    ASSERT_TRUE(_tour->StartGame());
    _player = std::make_unique<RunPlayer>(*_tour, style);
    _player->tally = left;
  }

  // The game closed as a player closes it, and its data folder kept for the next part.
  void Finish() {
    ASSERT_TRUE(_player);
    SaveTally(_player->tally, _folder + "/tally.txt");
    _player.reset();
    _tour.reset();
    fs::remove_all(_folder + "/data");
    fs::copy(_stores->Directory(), _folder + "/data", fs::copy_options::recursive);
    _stores.reset();
  }

  RunPlayer& Player() { return *_player; }

 private:
  std::string _folder;
  int _part;
  std::unique_ptr<platform::testing::FakeStores> _stores;
  std::unique_ptr<ScreenTour> _tour;
  std::unique_ptr<RunPlayer> _player;
};

// On a chapter's map (`story` cleared before it), or lost.
bool InChapter(const RunPlayer& player, int32_t story) {
  return (ZorvGameManager::GameData && ZorvGameManager::GameData->StoryId >= story && RunPlayer::Screen() == MiniGameType::NodeMap) ||
         player.tally.gameOvers > 0;
}

const std::vector<NodeType> kSights = {NodeType::Shop,  NodeType::Fire,  NodeType::Chest,    NodeType::Quest,        NodeType::Varrin_Elite,
                                       NodeType::Piano, NodeType::Dummy, NodeType::Hogwhirl, NodeType::ArmWrestling, NodeType::TableGame};

// A later part begins where the saved run left off: on the chapter the part before reached.
void ExpectResumedIn(int32_t story) {
  ASSERT_TRUE(ZorvGameManager::GameData);
  EXPECT_EQ(ZorvGameManager::GameData->StoryId, story) << "the saved run does not go on in its chapter";
}

TEST(WholeRun, APlayerWhoNeverBlocksLosesTheFirstFightsAndStartsAgain) {
  const auto start = std::chrono::steady_clock::now();
  // A short run: it keeps 60 frames a second, the fight's finest timing.
  ScreenTour tour(kWidth, kHeight, 7, /*drawEveryFrame=*/false);
  const int kMinute = 60 * tour.FramesPerSecond();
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

// The reasonable player's run with the three maps of seed 10, a chapter a part.
TEST(WholeRun, AReasonablePlayerWinsTheRunFromTheTitleToTheCredits_Part1) {
  const auto start = std::chrono::steady_clock::now();
  RunPart run("reasonable", 0);
  ASSERT_NO_FATAL_FAILURE(run.Start(10));
  RunPlayer& player = run.Player();
  player.verbose = getenv("ZORV_RUN_VERBOSE") != nullptr;
  player.wanted = kSights;
  const RunPlayer::Tally& t = player.tally;
  ASSERT_TRUE(player.PlayUntil([&] { return InChapter(player, 1); }, 40 * kMinute)) << RunPlayer::Describe();
  Report(player, "first chapter", start);
  ASSERT_EQ(t.gameOvers, 0) << "the reasonable player lost in the first chapter";
  // It came through the intro and the title and grew.
  EXPECT_TRUE(t.screensSeen.contains(MiniGameType::Cutscene_0_Intro));
  EXPECT_TRUE(t.screensSeen.contains(MiniGameType::TapScreen));
  EXPECT_GE(t.levelUps, 1);
  run.Finish();
}

TEST(WholeRun, AReasonablePlayerWinsTheRunFromTheTitleToTheCredits_Part2) {
  const auto start = std::chrono::steady_clock::now();
  RunPart run("reasonable", 1);
  ASSERT_NO_FATAL_FAILURE(run.Start(10));
  ASSERT_NO_FATAL_FAILURE(ExpectResumedIn(1));
  RunPlayer& player = run.Player();
  player.verbose = getenv("ZORV_RUN_VERBOSE") != nullptr;
  player.wanted = kSights;
  ASSERT_TRUE(player.PlayUntil([&] { return InChapter(player, 2); }, 60 * kMinute)) << RunPlayer::Describe();
  Report(player, "second chapter", start);
  ASSERT_EQ(player.tally.gameOvers, 0) << "the reasonable player lost in the second chapter";
  run.Finish();
}

TEST(WholeRun, AReasonablePlayerWinsTheRunFromTheTitleToTheCredits_Part3) {
  const auto start = std::chrono::steady_clock::now();
  RunPart run("reasonable", 2);
  ASSERT_NO_FATAL_FAILURE(run.Start(10));
  ASSERT_NO_FATAL_FAILURE(ExpectResumedIn(2));
  RunPlayer& player = run.Player();
  player.verbose = getenv("ZORV_RUN_VERBOSE") != nullptr;
  player.wanted = kSights;
  const RunPlayer::Tally& t = player.tally;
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
  const ZorvGameData& record = *ZorvGameManager::GameData;
  EXPECT_EQ(record.StoryId, 3);
  ASSERT_TRUE(record.GameRecords);
  EXPECT_GE(record.GameRecords->Boxers, t.fightsWon);
  EXPECT_GE(record.ItemsUsed_Count, t.itemsUsed);
  EXPECT_GE(record.SpellsUsed_Count, t.spellsCast);
  ASSERT_TRUE(record.PlayerData);
  EXPECT_GT(record.PlayerData->Level(), 10);
}

// The same player on other generated maps: whatever lies on its path, it wins the run.
class WholeRunOnMap : public ::testing::TestWithParam<uint64_t> {
 protected:
  // Plays chapter `part` (0 first) of the run on this map; the last one to the credits.
  void PlayChapter(int part) {
    const auto start = std::chrono::steady_clock::now();
    RunPart run(fmt::format("map-{}", GetParam()), part);
    ASSERT_NO_FATAL_FAILURE(run.Start(GetParam()));
    if (part > 0) {
      ASSERT_NO_FATAL_FAILURE(ExpectResumedIn(part));
    }
    RunPlayer& player = run.Player();
    player.wanted = kSights;
    const RunPlayer::Tally& t = player.tally;
    if (part < 2) {
      ASSERT_TRUE(player.PlayUntil([&] { return InChapter(player, part + 1); }, 60 * kMinute)) << RunPlayer::Describe();
      Report(player, fmt::format("map {}, chapter {}", GetParam(), part + 1).c_str(), start);
      ASSERT_EQ(t.gameOvers, 0);
      run.Finish();
      return;
    }
    ASSERT_TRUE(player.PlayUntil([&] { return t.creditsReached || t.gameOvers > 0; }, 60 * kMinute)) << RunPlayer::Describe();
    Report(player, fmt::format("map {}, third chapter to the credits", GetParam()).c_str(), start);
    EXPECT_EQ(t.gameOvers, 0);
    EXPECT_TRUE(t.creditsReached);
    ASSERT_TRUE(ZorvGameManager::GameData);
    EXPECT_EQ(ZorvGameManager::GameData->StoryId, 3);
  }
};

TEST_P(WholeRunOnMap, AReasonablePlayerWinsTheRun_Part1) { PlayChapter(0); }
TEST_P(WholeRunOnMap, AReasonablePlayerWinsTheRun_Part2) { PlayChapter(1); }
TEST_P(WholeRunOnMap, AReasonablePlayerWinsTheRun_Part3) { PlayChapter(2); }

INSTANTIATE_TEST_SUITE_P(Maps, WholeRunOnMap, ::testing::Values(8, 22));

}  // namespace
