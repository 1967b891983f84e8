// Runs of the Zorv game played through input only (app/RunPlayer.h), from the title on, and the
// balance that decides them: a player who never blocks loses the first fights and starts again;
// one who blocks, drinks, casts, shops and upgrades wins all three chapters and sees the credits.
//
// A whole run is played a chapter a part (the longer later chapters in two, cut at a row), so that
// none runs long: each part starts the game on the data folder the part before it left, as a
// player who closed the game and opened it again, and goes on with that part's tally (ctest runs
// them in order as fixtures of each other; a part whose predecessor left nothing fails).
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "app/RunPlayer.h"
#include "app/ScreenTour.h"
#include "foundation/records/GeneratedStoryRecords.h"
#include "platform/base/Log.h"
#include "platform/fakes/FakeStores.h"
#include "zorv/map/NodeData.h"
#include "zorv/map/NodeType.h"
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

// Back on chapter `story`'s map after finishing a node of row `cutRow` or one nearer the boss (the
// rows count down from the first the player meets to the boss's, 0).
bool PastTheCut(int32_t story, int32_t cutRow) {
  const ZorvGameData* run = ZorvGameManager::GameData.get();
  if (!run || run->StoryId != story || !run->Story || run->CurrentNode || run->LastRow <= 0 || run->LastRow > cutRow) return false;
  for (const NodeMapData& map : run->Story->Maps) {
    if (map.ArenaID != story) continue;
    for (const std::shared_ptr<NodeData>& node : map.Nodes)
      if (node && node->Row == run->LastRow && node->Col == run->LastCol) return node->GetLockType() == StageLockType::Completed;
  }
  return false;
}

// A part of a run: a chapter, or a share of one. The first chapter is one part; the longer later
// ones are played in two, cut when the player is back on the map past a row: the second chapter's
// last fights and its boss take longest, so its cut lies nearer the boss.
struct Leg {
  int32_t chapter;
  enum Span { Whole, ToTheCut, FromTheCut } span;
  int32_t cutRow = 0;
};
constexpr Leg kLegs[] = {
    {0, Leg::Whole}, {1, Leg::ToTheCut, 5}, {1, Leg::FromTheCut, 5}, {2, Leg::ToTheCut, 7}, {2, Leg::FromTheCut, 7}};

std::string LegName(const Leg& leg) {
  if (leg.span == Leg::Whole) return fmt::format("chapter {}", leg.chapter + 1);
  return fmt::format("chapter {} {} row {}", leg.chapter + 1, leg.span == Leg::ToTheCut ? "to" : "from", leg.cutRow);
}

// Starts the game for part `part` (0 first) of the run: a later part on the saved run, in the
// chapter its leg goes on in (past the cut when the leg goes on from one).
void StartLeg(RunPart& run, uint64_t seed, int part) {
  ASSERT_NO_FATAL_FAILURE(run.Start(seed));
  const Leg& leg = kLegs[part];
  if (part > 0) {
    ASSERT_NO_FATAL_FAILURE(ExpectResumedIn(leg.chapter));
  }
  if (leg.span == Leg::FromTheCut) {
    EXPECT_TRUE(PastTheCut(leg.chapter, leg.cutRow)) << "the saved run does not go on from the cut of its chapter";
  }
}

// Plays `leg` within `maxFrames`: to its cut, to the next chapter's map, or after the last chapter
// to the credits; without a game over.
void PlayLeg(RunPlayer& player, const Leg& leg, int maxFrames) {
  const RunPlayer::Tally& t = player.tally;
  std::function<bool()> there = [&] { return InChapter(player, leg.chapter + 1); };
  if (leg.span == Leg::ToTheCut)
    there = [&] {
      return InChapter(player, leg.chapter + 1) ||
             (RunPlayer::Screen() == MiniGameType::NodeMap && PastTheCut(leg.chapter, leg.cutRow));
    };
  else if (leg.chapter == 2)
    there = [&] { return t.creditsReached || t.gameOvers > 0; };
  ASSERT_TRUE(player.PlayUntil(there, maxFrames)) << LegName(leg) << ": " << RunPlayer::Describe();
  ASSERT_EQ(t.gameOvers, 0) << "the reasonable player lost in " << LegName(leg);
  if (leg.span == Leg::ToTheCut) {
    ASSERT_EQ(ZorvGameManager::GameData->StoryId, leg.chapter) << "the chapter ended before its cut was passed";
  }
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

// The reasonable player's run with the three maps of seed 10, in the parts of kLegs.
class WholeRunReasonable {
 public:
  explicit WholeRunReasonable(int part) : _run("reasonable", part), _part(part) {}
  // Plays the part's leg within its chapter's frames.
  void Play() {
    ASSERT_NO_FATAL_FAILURE(StartLeg(_run, 10, _part));
    RunPlayer& player = _run.Player();
    player.verbose = getenv("ZORV_RUN_VERBOSE") != nullptr;
    player.wanted = kSights;
    const int minutes[] = {40, 60, 80};
    ASSERT_NO_FATAL_FAILURE(PlayLeg(player, kLegs[_part], minutes[kLegs[_part].chapter] * kMinute));
    Report(player, LegName(kLegs[_part]).c_str(), _start);
  }
  RunPart& Run() { return _run; }
  const RunPlayer::Tally& Tally() { return _run.Player().tally; }

 private:
  const std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
  RunPart _run;
  int _part;
};

TEST(WholeRun, AReasonablePlayerWinsTheRunFromTheTitleToTheCredits_Part1) {
  WholeRunReasonable part(0);
  ASSERT_NO_FATAL_FAILURE(part.Play());
  // It came through the intro and the title and grew.
  const RunPlayer::Tally& t = part.Tally();
  EXPECT_TRUE(t.screensSeen.contains(MiniGameType::Cutscene_0_Intro));
  EXPECT_TRUE(t.screensSeen.contains(MiniGameType::TapScreen));
  EXPECT_GE(t.levelUps, 1);
  part.Run().Finish();
}

TEST(WholeRun, AReasonablePlayerWinsTheRunFromTheTitleToTheCredits_Part2) {
  WholeRunReasonable part(1);
  ASSERT_NO_FATAL_FAILURE(part.Play());
  part.Run().Finish();
}

TEST(WholeRun, AReasonablePlayerWinsTheRunFromTheTitleToTheCredits_Part3) {
  WholeRunReasonable part(2);
  ASSERT_NO_FATAL_FAILURE(part.Play());
  part.Run().Finish();
}

TEST(WholeRun, AReasonablePlayerWinsTheRunFromTheTitleToTheCredits_Part4) {
  WholeRunReasonable part(3);
  ASSERT_NO_FATAL_FAILURE(part.Play());
  part.Run().Finish();
}

TEST(WholeRun, AReasonablePlayerWinsTheRunFromTheTitleToTheCredits_Part5) {
  WholeRunReasonable part(4);
  ASSERT_NO_FATAL_FAILURE(part.Play());
  const RunPlayer::Tally& t = part.Tally();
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

// The same player on other generated maps, in the same parts: whatever lies on its path, it wins
// the run.
class WholeRunOnMap : public ::testing::TestWithParam<uint64_t> {
 protected:
  void PlayPart(int part) {
    const auto start = std::chrono::steady_clock::now();
    RunPart run(fmt::format("map-{}", GetParam()), part);
    ASSERT_NO_FATAL_FAILURE(StartLeg(run, GetParam(), part));
    RunPlayer& player = run.Player();
    player.wanted = kSights;
    ASSERT_NO_FATAL_FAILURE(PlayLeg(player, kLegs[part], 60 * kMinute));
    Report(player, fmt::format("map {}, {}", GetParam(), LegName(kLegs[part])).c_str(), start);
    if (part + 1 < static_cast<int>(std::size(kLegs))) {
      run.Finish();
      return;
    }
    EXPECT_TRUE(player.tally.creditsReached);
    ASSERT_TRUE(ZorvGameManager::GameData);
    EXPECT_EQ(ZorvGameManager::GameData->StoryId, 3);
  }
};

TEST_P(WholeRunOnMap, AReasonablePlayerWinsTheRun_Part1) { PlayPart(0); }
TEST_P(WholeRunOnMap, AReasonablePlayerWinsTheRun_Part2) { PlayPart(1); }
TEST_P(WholeRunOnMap, AReasonablePlayerWinsTheRun_Part3) { PlayPart(2); }
TEST_P(WholeRunOnMap, AReasonablePlayerWinsTheRun_Part4) { PlayPart(3); }
TEST_P(WholeRunOnMap, AReasonablePlayerWinsTheRun_Part5) { PlayPart(4); }

INSTANTIATE_TEST_SUITE_P(Maps, WholeRunOnMap, ::testing::Values(8, 22));

}  // namespace
