#include "arena/server/battle/BattleEventManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Time.h"

namespace arena::server {
namespace {

using Method = BattleEventManager::Method;

Method Record(std::vector<std::string>& log, const char* name) {
  return Method{name, [&log, name] { log.push_back(name); }};
}

TEST(BattleEventManagerTest, IdsStartAtTwoAndWrapBackToTwo) {
  BattleEventManager events;
  EXPECT_EQ(events.AddCallbackEvent({}), 2);
  EXPECT_EQ(events.AddCallbackEvent({}), 3);
  events.callbackId = BattleEventManager::kLastId - 1;
  EXPECT_EQ(events.AddCallbackEvent({}), BattleEventManager::kLastId);
  EXPECT_EQ(events.AddCallbackEvent({}), 2);
  // A fresh battle numbers from 2 again.
  EXPECT_EQ(BattleEventManager().AddCallbackEvent({}), 2);
}

TEST(BattleEventManagerTest, DueEventsRunNewestFirstAndOnesAddedMeanwhileWaitForTheNextTick) {
  platform::Time::Reset();
  BattleEventManager events;
  std::vector<std::string> log;
  events.AddTimedEvent(Record(log, "start"), 0.5f);
  events.AddTimedEvent(Record(log, "turn"), 0.1f);
  events.AddTimedEvent(Record(log, "late"), 2.0f);
  events.AddTimedEvent(Method{"chain", [&] { events.AddTimedEvent(Record(log, "chained"), 0); }}, 0.25f);

  events.UpdateEvents(0.0f);
  EXPECT_TRUE(log.empty());
  events.UpdateEvents(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"turn", "start"}));
  ASSERT_EQ(events.Events.size(), 2u);  // "late" and the chained one
  events.UpdateEvents(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"turn", "start", "chained"}));
  events.UpdateEvents(2.0f);
  EXPECT_EQ(log.back(), "late");
  EXPECT_TRUE(events.Events.empty());
}

TEST(BattleEventManagerTest, OneCallbackIsOutstandingAndAConfirmationRunsItOnce) {
  platform::Time::Reset();
  BattleEventManager events;
  std::vector<std::string> log;
  EXPECT_FALSE(events.OnCallbackResponse(2));  // nothing outstanding
  EXPECT_TRUE(events.UpdateCallback(0));

  const int32_t first = events.AddCallbackEvent(Record(log, "first"));
  const int32_t second = events.AddCallbackEvent(Record(log, "second"));
  EXPECT_FALSE(events.OnCallbackResponse(first));  // replaced: the old id no longer matches
  EXPECT_FALSE(events.OnCallbackResponse(second + 1));
  ASSERT_TRUE(events.OnCallbackResponse(second));
  events.ExecuteCallback();
  EXPECT_EQ(log, (std::vector<std::string>{"second"}));
  // The cleared callback keeps its id: a repeated confirmation matches and runs nothing.
  ASSERT_TRUE(events.OnCallbackResponse(second));
  events.ExecuteCallback();
  EXPECT_EQ(log.size(), 1u);

  EXPECT_TRUE(events.UpdateCallback(2.9f));
  EXPECT_FALSE(events.UpdateCallback(3.0f));
}

TEST(BattleEventManagerTest, ACallbackThatRegistersTheNextOneLeavesTheNewOneOutstanding) {
  BattleEventManager events;
  int32_t next = 0;
  const int32_t id = events.AddCallbackEvent(Method{"step", [&] { next = events.AddCallbackEvent({}); }});
  events.ExecuteCallback();
  EXPECT_EQ(next, id + 1);
  EXPECT_TRUE(events.OnCallbackResponse(next));
}

// Events are filled in again rather than made anew: a replaced one still lets go of what its
// method holds at once, never runs, and one held aside (cached) is never the one refilled.
TEST(BattleEventManagerTest, ReusedCallbackEventsRunOnlyTheirOwnMethod) {
  BattleEventManager events;
  std::vector<std::string> log;
  auto token = std::make_shared<int>(0);
  events.AddCallbackEvent(Method{"holds", [token] {}});
  events.AddCallbackEvent(Record(log, "replacing"));
  EXPECT_EQ(token.use_count(), 1) << "the replaced method is let go";

  // Each step registers the next from inside its own callback, as the controller does.
  int32_t steps = 0;
  std::function<void()> step = [&] {
    log.push_back("step" + std::to_string(++steps));
    if (steps < 4) events.AddCallbackEvent(Method{"step", step});
  };
  events.AddCallbackEvent(Method{"step", step});
  for (int32_t i = 0; i < 6; ++i) events.ExecuteCallback();
  EXPECT_EQ(log, (std::vector<std::string>{"step1", "step2", "step3", "step4"}));

  log.clear();
  events.AddCallbackEvent(Record(log, "kept"));
  events.CacheACallback();
  events.AddCallbackEvent(Record(log, "a"));
  events.AddCallbackEvent(Record(log, "b"));
  events.AddCallbackEvent(Record(log, "c"));
  events.ExecuteCallback();
  EXPECT_TRUE(events.ExecuteCachedCallback());
  EXPECT_EQ(log, (std::vector<std::string>{"c", "kept"}));
}

TEST(BattleEventManagerTest, ACachedCallbackWaitsAsideAndRunsOnce) {
  BattleEventManager events;
  std::vector<std::string> log;
  events.AddCallbackEvent(Record(log, "kept"));
  events.CacheACallback();
  EXPECT_FALSE(events.HasACallback());
  events.AddCallbackEvent(Record(log, "dropped"));
  events.CacheACallback();  // one already cached: the outstanding one is dropped
  EXPECT_TRUE(events.ExecuteCachedCallback());
  EXPECT_EQ(log, (std::vector<std::string>{"kept"}));
  EXPECT_FALSE(events.HasCachedCallback());
  EXPECT_FALSE(events.ExecuteCachedCallback());
}

}  // namespace
}  // namespace arena::server
