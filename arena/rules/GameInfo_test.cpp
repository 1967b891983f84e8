/*
 * Tests the battle and arena rule tables, the list shuffler and the story generator. The table
 * tests compare every answer with a second, hand-written copy of the rules. The shuffler tests
 * replay the seeded global random generator, so the order and number of draws is part of what they
 * fix. The story tests pass in lambdas that stand for the enemy and map generators and then look
 * at what was built around their results.
 */
#include "arena/rules/GameInfo.h"

#include <gtest/gtest.h>

#include <numeric>

#include "arena/rules/ArrayShuffler.h"
#include "arena/rules/StoryGenerator.h"
#include "foundation/records/UnitNameType.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace {

using G = GameType;
using GC = GameCategory;
using LB = LeaderboardStatisticName;

// Repeats the rules row by row on purpose: a change to a rule in GameInfo.cpp must be made here
// too. The rows name their types, so this also catches a table row that has slipped to another
// position.
TEST(GameInfoTable, EveryGameType) {
  struct Row {
    G type;
    bool online, solo, items;
    GC category;
    LB leaderboard;
    int32_t players;
    const char* countName;
  };
  // The last two rows cover the end of the table: G::Size has a neutral row of its own, while 200
  // lies beyond the table and must give the same answers.
  const Row rows[] = {
      {G::Invitation, false, false, false, GC::Null, LB::Null, 0, ""},
      {G::Normal1v1, true, true, false, GC::Solo, LB::PvP_Solo, 1, "1v1"},
      {G::Normal2v2, true, false, false, GC::Team, LB::PvP_Team, 2, "2v2"},
      {G::Normal3v3, true, false, false, GC::Team, LB::PvP_Team, 3, "3v3"},
      {G::Ranked1v1, true, true, false, GC::Solo, LB::Null, 1, "1v1"},
      {G::Ranked2v2, true, false, false, GC::Team, LB::Null, 2, "2v2"},
      {G::Ranked3v3, true, false, false, GC::Team, LB::Null, 3, "3v3"},
      {G::Coop1, false, true, true, GC::Coop, LB::Coop, 0, ""},
      {G::Coop2, true, false, true, GC::Coop, LB::Coop, 0, ""},
      {G::Coop3, true, false, true, GC::Coop, LB::Coop, 0, ""},
      {G::StoryMode, false, true, true, GC::Story, LB::Single, 0, ""},
      {G::Custom1, true, true, false, GC::Custom, LB::Null, 1, "1v1"},
      {G::Custom2, true, false, false, GC::Custom, LB::Null, 2, "2v2"},
      {G::Custom3, true, false, false, GC::Custom, LB::Null, 3, "3v3"},
      {G::Survival1, false, true, true, GC::Survival, LB::Single, 1, "1v1"},
      {G::Survival2, false, false, true, GC::Survival, LB::Single, 2, "2v2"},
      {G::Survival3, false, false, true, GC::Survival, LB::Single, 3, "3v3"},
      {G::World1v1, false, true, false, GC::World, LB::World, 1, "1v1"},
      {G::World2v2, false, false, false, GC::World, LB::World, 2, "2v2"},
      {G::World3v3, false, false, false, GC::World, LB::World, 3, "3v3"},
      {G::Infinity1, false, true, true, GC::Infinite, LB::Endless, 1, "1v1"},
      {G::Infinity2, false, false, true, GC::Infinite, LB::Endless, 2, "2v2"},
      {G::Infinity3, false, false, true, GC::Infinite, LB::Endless, 3, "3v3"},
      {G::Size, false, false, false, GC::Null, LB::Null, 0, ""},
      {static_cast<G>(200), false, false, false, GC::Null, LB::Null, 0, ""},
  };
  for (const Row& r : rows) {
    // The number labels failures and also feeds the range checks for custom and endless types
    // below, which aren't columns of Row.
    const auto n = static_cast<int32_t>(r.type);
    EXPECT_EQ(GameInfo::IsOnline(r.type), r.online) << n;
    EXPECT_EQ(GameInfo::IsSolo(r.type), r.solo) << n;
    EXPECT_EQ(GameInfo::AllowsUseOfItems(r.type), r.items) << n;
    EXPECT_EQ(GameInfo::GetGameCategory(r.type), r.category) << n;
    EXPECT_EQ(GameInfo::GetLeaderboard(r.type), r.leaderboard) << n;
    EXPECT_EQ(GameInfo::GetPlayerCount(r.type), r.players) << n;
    EXPECT_EQ(GameInfo::GetPlayerCountName(r.type), r.countName) << n;
    EXPECT_EQ(GameInfo::IsCustom(r.type), n >= 11 && n <= 13) << n;
    EXPECT_EQ(GameInfo::IsEndless(r.type), n >= 20 && n <= 22) << n;
  }
}

TEST(ArenaInfoTypes, ArenaKindsAndRoaming) {
  struct Case {
    int32_t arena;
    ArenaInfo::ArenaType type;
  };
  using T = ArenaInfo::ArenaType;
  // Each range is tested at its last member and at the number just after it, for example 203 and
  // 204, since an off-by-one in a bound would show only there.
  for (Case c : {Case{0, T::Story_Chapter}, Case{10, T::Story_Chapter}, Case{11, T::Null}, Case{50, T::Survival},
                 Case{51, T::Null}, Case{100, T::Roam}, Case{110, T::Roam}, Case{111, T::Null}, Case{200, T::Coop},
                 Case{203, T::Coop}, Case{204, T::Null}, Case{250, T::World}, Case{252, T::World},
                 Case{253, T::Null}, Case{300, T::Endless}, Case{302, T::Endless}, Case{303, T::Null},
                 Case{304, T::Null}, Case{-1, T::Null}}) {
    EXPECT_EQ(ArenaInfo::GetArenaType(static_cast<ArenaName>(c.arena)), c.type) << c.arena;
  }
  // The two IsRoam functions differ on 111 alone; merging them would break one of these two lines.
  EXPECT_TRUE(ArenaInfo::IsRoam(111));
  EXPECT_FALSE(GameInfo::IsRoam(111));
  EXPECT_TRUE(GameInfo::IsRoam(100));
  EXPECT_TRUE(GameInfo::IsRoam(110));
  EXPECT_FALSE(ArenaInfo::IsRoam(99));
  EXPECT_FALSE(ArenaInfo::IsRoam(112));
  EXPECT_EQ(EnumName(ArenaInfo::ArenaType::Story_Chapter), "Story_Chapter");
}

// The expected list is built by hand with the same seed: position 0 swaps with a random position
// of all five, then position 1 does. The partner comes from the whole list, not from the first two
// positions or from those still unvisited.
TEST(ArrayShuffler, VisitsOnlyTheFirstCountPositionsOverTheWholeList) {
  std::vector<int> list{0, 1, 2, 3, 4};
  platform::Random::Seed(21);
  const int32_t j0 = platform::Random::Range(0, 5);
  const int32_t j1 = platform::Random::Range(0, 5);
  // A third draw records where the generator stands after two. The shuffle must leave it there, or
  // later seeded results would shift.
  const int32_t next = platform::Random::Range(0, 1000);
  std::vector<int> expected = list;
  std::swap(expected[0], expected[static_cast<size_t>(j0)]);
  std::swap(expected[1], expected[static_cast<size_t>(j1)]);

  // Seeding again rewinds the generator so that the shuffle sees the same draws as the lines
  // above.
  platform::Random::Seed(21);
  EXPECT_EQ(ArrayShuffler::ShuffleList(&list, 2), &list);
  EXPECT_EQ(list, expected);
  EXPECT_EQ(platform::Random::Range(0, 1000), next);  // two draws only
}

// Counts of 0, below 0, equal to the size and above it all mean the whole list, so each of the
// four must make exactly the five swaps replayed here.
TEST(ArrayShuffler, CountZeroOrTooLargeVisitsEveryPosition) {
  for (int32_t count : {0, -3, 5, 99}) {
    std::vector<int> list{0, 1, 2, 3, 4};
    platform::Random::Seed(8);
    std::vector<int> expected = list;
    for (size_t i = 0; i < 5; ++i) std::swap(expected[i], expected[static_cast<size_t>(platform::Random::Range(0, 5))]);
    platform::Random::Seed(8);
    ArrayShuffler::ShuffleList(&list, count);
    EXPECT_EQ(list, expected) << count;
    // Sorting must bring back 0 to 4, which shows that the shuffle neither lost nor doubled an
    // element.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4}));
  }
  // The element type is spelled out because it can't be deduced from nullptr.
  EXPECT_EQ(ArrayShuffler::ShuffleList<int>(nullptr, 3), nullptr);
  std::vector<int> empty;
  // The first value after seeding is noted, then the seed is set again; if shuffling an empty list
  // drew anything, the next value would no longer match.
  platform::Random::Seed(8);
  const uint32_t before = platform::Random::Next();
  platform::Random::Seed(8);
  ArrayShuffler::ShuffleList(&empty, 0);
  EXPECT_EQ(platform::Random::Next(), before);  // nothing drawn

  int array[] = {1, 2, 3};
  // The sum 1 + 2 + 3 = 6 holds in any order, so this checks the contents without depending on the
  // draws.
  std::span<int> shuffled = ArrayShuffler::ShuffleArray(std::span<int>(array), 0);
  EXPECT_EQ(std::accumulate(shuffled.begin(), shuffled.end(), 0), 6);
}

TEST(StoryGenerator, PlaceholderAnswersNoneAndLogsTheChapters) {
  // The capture has to exist before the call, as it is what the log checks read afterwards.
  platform::LogCapture log;
  EXPECT_FALSE(StoryGenerator::GetNewStoryData());
  EXPECT_TRUE(log.Contains("Generating Story Data..."));
  EXPECT_TRUE(log.Contains("Chapter_0"));
  EXPECT_TRUE(log.Contains("Chapter_10"));
  // Chapter_Size only marks the end of the chapters and must not be listed as one.
  EXPECT_FALSE(log.Contains("Chapter_Size"));
}

TEST(StoryGenerator, StagesAndArenas) {
  // Without a generator the stage still gets its arena and stage numbers, but no enemy groups.
  Gen_StageData plain = StoryGenerator::GenerateStageData(ArenaName::Chapter_3, 4, 15);
  EXPECT_EQ(plain.ArenaID, 3);
  EXPECT_EQ(plain.StageID, 4);
  EXPECT_TRUE(plain.Groups.empty());

  // The counter is captured by reference and shared by both stage calls below, so it must still be
  // 1 after the second: stage 1 of Chapter_1 asks for no enemy.
  int calls = 0;
  auto generator = [&](const StageEnemy& enemy, const ArenaData*) -> std::optional<Gen_EnemyData> {
    ++calls;
    Gen_EnemyData made;
    made.UnitNameType = enemy.UnitType;
    return made;
  };
  Gen_StageData first = StoryGenerator::GenerateStageData(ArenaName::Chapter_0, 1, 15, generator);
  ASSERT_EQ(first.Groups.size(), 1u);
  ASSERT_EQ(first.Groups[0].Enemies.size(), 1u);
  EXPECT_EQ(first.Groups[0].Enemies[0].UnitNameType, static_cast<int32_t>(UnitNameType::VarrinAI));
  StoryGenerator::GenerateStageData(ArenaName::Chapter_1, 1, 15, generator);
  EXPECT_EQ(calls, 1);

  Gen_StoryData story;
  // The map callback leaves ArenaID alone, so the 102 checked below must have been filled in by
  // AddArena. The callback also records its arguments in the map, which shows that it was asked
  // for 15 rows and story 0.
  StoryGenerator::AddArena(ArenaName::Roam_2, story, [](int32_t rows, int32_t storyId) {
    NodeMapData map;
    map.RowCount = rows;
    map.MapID = storyId;
    return map;
  });
  ASSERT_EQ(story.Maps.size(), 1u);
  EXPECT_EQ(story.Maps[0].RowCount, 15);
  EXPECT_EQ(story.Maps[0].MapID, 0);
  EXPECT_EQ(story.Maps[0].ArenaID, 102);
}

}  // namespace
