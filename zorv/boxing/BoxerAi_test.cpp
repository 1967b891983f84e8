// The action log and the opponent's choices, with scripted draws.
#include "zorv/boxing/BoxerAi.h"

#include <gtest/gtest.h>

#include "platform/base/Time.h"
#include "zorv/boxing/BoxingScreenFixture.h"

namespace {

using Action = BoxerAi::BoxerAiAction;
using Stance = BoxerAi::BoxerAiStance;
using Table = std::vector<int32_t>;
// Spelled out again here, so a changed weight in BoxerAi.h fails a comparison. The entries lead to
// a low guard, a high guard or evade, a punch, and idling: HeadTable gives the high guard 50 of 75
// parts.
const Table NullTable{10, 10, 2, 50}, BlockTable{5, 5, 40, 20}, HeadTable{5, 50, 10, 10}, BodyTable{50, 5, 10, 10},
    OffenceTable{5, 5, 20, 10};

class AiTest : public ::testing::Test {
 protected:
  // The clock is shared between tests, so each one starts it afresh. The 100 s keep the punch
  // times that Ai() sets back by up to 5.5 s above zero.
  void SetUp() override {
    platform::Time::Reset();
    platform::Time::Advance(100);
  }
  void TearDown() override { platform::Time::Reset(); }
  // A chooser of `level` in stance `stance` whose last punch was `sinceLastPunch` s ago.
  BoxerAi Ai(int level, Stance stance, float sinceLastPunch) {
    // Building a BoxerAi draws a stance at once; this feeds that draw, and SetStance then replaces
    // the result. Answers are used from the front, so a test must set its own weighted script
    // after calling Ai().
    dice.weighted.push_back(3);
    BoxerAi ai(level, &log);
    ai.SetStance(stance);
    ai.lastPunchTimeStamp = platform::Time::GameTime() - sinceLastPunch;
    // Drops the stance table of the constructor, which leaves tables[0] for the first move
    // decision.
    dice.tables.clear();
    return ai;
  }
  void Log(Direction d, PlayerAction a) { log.RecordAction({0, 0}, d, a); }
  ScriptedDice dice;
  BoxingRecord log;
};

TEST(BoxingRecordTest, SideCountersAndWeakestSide) {
  BoxingRecord r;
  EXPECT_EQ(r.GetWeakestDirection(true), Direction::Center);
  r.RecordAction({0, 0}, Direction::Left, PlayerAction::Hit_Received);
  r.RecordAction({0, 0}, Direction::Left, PlayerAction::Hit_Received);
  r.RecordAction({0, 0}, Direction::Center, PlayerAction::Hit_Received);  // counts on the right
  r.RecordAction({0, 0}, Direction::Left, PlayerAction::Head_Punch);       // not a hit received
  EXPECT_EQ(r.leftHit, 2);
  EXPECT_EQ(r.rightHit, 1);
  EXPECT_EQ(r.GetWeakestDirection(false), Direction::Left);
  // A block by the player wipes that side's hits: left falls from 2 to 0, so the right with its 1
  // becomes the weakest.
  r.RecordAction({0, 0}, Direction::Left, PlayerAction::Blocked_By_Player);
  EXPECT_EQ(r.leftHit, 0);
  EXPECT_EQ(r.GetWeakestDirection(false), Direction::Right);
  // Ties go to the first side in order; without the top, down leads.
  r.upHit = 2;
  r.downHit = 2;
  EXPECT_EQ(r.GetWeakestDirection(true), Direction::Up);
  EXPECT_EQ(r.GetWeakestDirection(false), Direction::Down);
  EXPECT_EQ(r.Record().size(), 5u);
}

// The entries are made at 0 s and 5 s and read at 9 s, so they are 9 s and 4 s old. A span of 8 s
// holds the second alone.
TEST(BoxingRecordTest, RecentActionsAreThoseOfTheTimeSpan) {
  platform::Time::Reset();
  BoxingRecord r;
  r.RecordAction({0, 0}, Direction::Up, PlayerAction::Head_Punch);
  platform::Time::Advance(5);
  r.RecordAction({0, 0}, Direction::Down, PlayerAction::Stomach_Punch);
  platform::Time::Advance(4);
  const auto recent = r.GetRecentActions(8);
  ASSERT_EQ(recent.size(), 1u);
  EXPECT_EQ(recent[0].Action, PlayerAction::Stomach_Punch);
  EXPECT_EQ(r.GetRecentActions(9).size(), 2u);  // at the edge: included
  platform::Time::Reset();
}

// The cases sit on both sides of the level limits: 4 and 5, then 9 and 10.
TEST_F(AiTest, StanceByLevelEverySecond) {
  struct Case {
    int level;
    Table table;
  } cases[] = {{1, {20, 10, 10, 10}}, {4, {20, 10, 10, 10}}, {5, {10, 20, 10, 10}}, {9, {10, 20, 10, 10}},
               {10, {10, 10, 20, 10}}, {30, {10, 10, 20, 10}}};
  for (const Case& c : cases) {
    dice.tables.clear();
    // Draw 0 gives Defence, 1 Offense and 2 Aggressive, one above the index because Null is number
    // 0.
    dice.weighted = {2};
    BoxerAi ai(c.level, &log);
    ASSERT_EQ(dice.tables.size(), 1u);
    EXPECT_EQ(dice.tables[0], c.table) << c.level;
    EXPECT_EQ(ai.Stance(), Stance::Aggressive);
    EXPECT_FLOAT_EQ(ai.stanceTimer, 1);
  }
  BoxerAi ai = Ai(3, Stance::Null, 3);
  dice.weighted = {0, 1};
  // 0.6 s is short of the full second, so no draw is made. The next 0.4 s complete it and use the
  // 0; one more second uses the 1.
  ai.Update(0.6f);
  EXPECT_EQ(ai.Stance(), Stance::Null);
  ai.Update(0.4f);
  EXPECT_EQ(ai.Stance(), Stance::Defence);
  ai.Update(1.0f);
  EXPECT_EQ(ai.Stance(), Stance::Offense);
}

// An empty log counts as the habit BlockDown, which leads to BlockTable. Weighted draw 2 is its
// punch entry, and integer draw 0 then picks the left punch.
TEST_F(AiTest, EmptyLogPunchesAroundALowGuard) {
  BoxerAi ai = Ai(5, Stance::Null, 3);
  dice.weighted = {2};
  dice.ints = {0};  // GetPunch(BlockDown): left
  const auto move = ai.DecideNextMove();
  ASSERT_EQ(dice.tables.size(), 1u);
  EXPECT_EQ(dice.tables[0], BlockTable);
  EXPECT_EQ(move.Action, Action::Punch_Left);
  EXPECT_EQ(move.Count, 0);
  EXPECT_FLOAT_EQ(move.Time, 1);
  EXPECT_FLOAT_EQ(ai.lastPunchTimeStamp, platform::Time::GameTime());
  // The count starts at -1, so the first decision is number 0.
  EXPECT_EQ(ai.ActionCount(), 0);
}

TEST_F(AiTest, HabitsStanceAndPaceChooseTheTable) {
  // A punch the opponent blocked still counts by its side, so the body case has two body entries
  // against one to the head. A stance other than Null overrides the head habit, and 5.5 s without
  // a punch turns even Defence from NullTable to BlockTable. One second after a punch, level 5
  // gets NullTable, where idling holds 50 of 72 parts.
  struct Case {
    const char* name;
    int level;
    Stance stance;
    float since;
    std::vector<std::pair<Direction, PlayerAction>> actions;
    Table table;
  } cases[] = {
      {"head and body tie: the head came first", 12, Stance::Null, 3,
       {{Direction::Up, PlayerAction::Head_Punch}, {Direction::Down, PlayerAction::Stomach_Punch},
        {Direction::Down, PlayerAction::Stomach_Punch}, {Direction::Up, PlayerAction::Head_Punch}},
       HeadTable},
      {"body punches", 12, Stance::Null, 3,
       {{Direction::Down, PlayerAction::Stomach_Punch}, {Direction::Up, PlayerAction::Blocked_By_Opponent},
        {Direction::Down, PlayerAction::Blocked_By_Opponent}},
       BodyTable},
      {"misses and hits received are no habit", 12, Stance::Null, 3,
       {{Direction::Up, PlayerAction::Miss}, {Direction::Up, PlayerAction::Hit_Received}}, BlockTable},
      {"player blocks", 12, Stance::Null, 3, {{Direction::Left, PlayerAction::Blocked_By_Player}}, BlockTable},
      {"defence stance", 12, Stance::Defence, 3, {{Direction::Up, PlayerAction::Head_Punch}}, NullTable},
      {"offense stance", 12, Stance::Offense, 3, {{Direction::Up, PlayerAction::Head_Punch}}, OffenceTable},
      {"aggressive stance", 12, Stance::Aggressive, 3, {{Direction::Up, PlayerAction::Head_Punch}}, BlockTable},
      {"no punch for 5 s", 12, Stance::Defence, 5.5f, {}, BlockTable},
      {"a low level right after a punch rests", 5, Stance::Offense, 1, {}, NullTable},
      {"a high level right after a punch does not", 12, Stance::Null, 1, {}, BlockTable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log = BoxingRecord();
    for (auto [d, a] : c.actions) Log(d, a);
    BoxerAi ai = Ai(c.level, c.stance, c.since);
    // Draw 3 is the idle entry, which needs no further draws, so each case tests the choice of
    // table alone.
    dice.weighted = {3};
    EXPECT_EQ(ai.DecideNextMove().Action, Action::Idle);
    ASSERT_EQ(dice.tables.size(), 1u);
    EXPECT_EQ(dice.tables[0], c.table);
  }
}

TEST_F(AiTest, EntriesOfTheMoveTable) {
  BoxerAi low = Ai(10, Stance::Aggressive, 3);
  dice.weighted = {0, 1};
  EXPECT_EQ(low.DecideNextMove().Action, Action::Block_Down);
  EXPECT_EQ(low.DecideNextMove().Action, Action::Block_Up);
  // Above level 10 the high guard may become an evade.
  BoxerAi high = Ai(11, Stance::Aggressive, 3);
  dice.weighted = {1, 1};
  // Integer 0 keeps the high guard, 1 turns it into an evade.
  dice.ints = {0, 1};
  EXPECT_EQ(high.DecideNextMove().Action, Action::Block_Up);
  EXPECT_EQ(high.DecideNextMove().Action, Action::Evade);
  // Aimed punches around the habit's guard; below level 20 there is no punch to the head.
  struct Case {
    PlayerAction habit;
    Direction side;
    int r;
    Action punch;
  } cases[] = {{PlayerAction::Blocked_By_Player, Direction::Down, 1, Action::Punch_Right},
               {PlayerAction::Blocked_By_Player, Direction::Right, 0, Action::Punch_Down},
               {PlayerAction::Blocked_By_Player, Direction::Left, 0, Action::Punch_Left},
               {PlayerAction::Blocked_By_Player, Direction::Left, 1, Action::Punch_Down}};
  for (const Case& c : cases) {
    log = BoxingRecord();
    Log(c.side, c.habit);
    BoxerAi ai = Ai(5, Stance::Null, 3);
    dice.weighted = {2};
    dice.ints = {c.r};
    EXPECT_EQ(ai.DecideNextMove().Action, c.punch) << EnumToString(c.side);
  }
  // r = 2 without the head punch falls back to a random punch, whose draw 1 is a body punch.
  BoxerAi ai = Ai(5, Stance::Null, 3);
  dice.weighted = {2};
  // The log still holds the last case's block on the left, for which 2 means the head. Level 5 has
  // no head punch, so a second integer is drawn.
  dice.ints = {2, 1};
  EXPECT_EQ(ai.DecideNextMove().Action, Action::Punch_Down);
  BoxerAi top = Ai(20, Stance::Null, 3);
  dice.weighted = {2};
  dice.ints = {2};
  // This answers the fake-out test that begins at level 20; a pass would replace the punch.
  dice.successes = {false};
  EXPECT_EQ(top.DecideNextMove().Action, Action::Punch_Up);
}

TEST_F(AiTest, FakeOutChargeAndGrabRules) {
  // From level 20 a punch may become a fake-out of two feints.
  BoxerAi top = Ai(20, Stance::Null, 3);
  dice.weighted = {2};
  dice.ints = {0};
  dice.successes = {true};
  auto move = top.DecideNextMove();
  EXPECT_EQ(move.Action, Action::FakeOut);
  EXPECT_EQ(move.Count, 2);

  // Charges (level 11 and up) and grabs (level 10 and up) only on every 7th decision.
  struct Case {
    const char* name;
    int level;
    int decisionsBefore;
    std::deque<bool> successes;
    Action expected;
    size_t drawsLeft;
  } cases[] = {
      {"level 12, 7th: charge", 12, 7, {true}, Action::ChargingPunch, 0},
      {"level 12, 8th: the charge test passes, no charge", 12, 8, {true, true}, Action::Punch_Left, 1},
      {"level 12, 7th, charge test fails: grab", 12, 7, {false, true}, Action::Grabbing, 0},
      {"level 10, 7th: grab without a charge test", 10, 7, {true}, Action::Grabbing, 0},
      {"level 10, 14th, grab test fails", 10, 14, {false}, Action::Punch_Left, 0},
      {"level 9: neither test", 9, 7, {true}, Action::Punch_Left, 1},
      {"early decisions: neither test", 12, 1, {true}, Action::Punch_Left, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoxerAi ai = Ai(c.level, Stance::Null, 3);
    // DecideNextMove counts up before it tests, so a 7 is stored as 6 and is 7 again at the check.
    ai.actionCount = c.decisionsBefore - 1;
    dice.weighted = {2};
    dice.ints = {0};
    dice.successes = c.successes;
    EXPECT_EQ(ai.DecideNextMove().Action, c.expected);
    EXPECT_EQ(dice.successes.size(), c.drawsLeft);
    dice.successes.clear();
  }
}

TEST_F(AiTest, PunchInTheWeakestSide) {
  BoxerAi ai = Ai(5, Stance::Null, 3);
  BoxingRecord r;
  dice.ints = {2};
  EXPECT_EQ(ai.PunchInWeakest(r, false), Action::Punch_Left);  // no hits: a random punch
  r.RecordAction({0, 0}, Direction::Up, PlayerAction::Hit_Received);
  EXPECT_EQ(ai.PunchInWeakest(r, true), Action::Punch_Up);
  r.RecordAction({0, 0}, Direction::Right, PlayerAction::Hit_Received);
  // Up and right have one hit each; with the head punch barred, up is passed over and right is
  // taken.
  EXPECT_EQ(ai.PunchInWeakest(r, false), Action::Punch_Right);
}

}  // namespace
