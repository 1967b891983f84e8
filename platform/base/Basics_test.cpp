#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "platform/base/Clock.h"
#include "platform/base/Dictionary.h"
#include "platform/base/Guid.h"
#include "platform/base/Log.h"
#include "platform/base/MainLoop.h"
#include "platform/base/Random.h"

using namespace platform;

namespace {

TEST(Dictionary, IteratesInInsertionOrderAndReusesTheLastFreedSlot) {
  Dictionary<int, std::string> d;
  for (int k : {10, 20, 30, 40}) d.Add(k, std::to_string(k));
  d.Remove(20);
  d.Remove(40);
  d.Add(50, "50");  // takes 40's slot (freed last)
  d.Add(60, "60");  // then 20's
  d.Add(70, "70");  // then a new slot at the end
  std::vector<int> order;
  for (auto& [k, v] : d) order.push_back(k);
  EXPECT_EQ(order, (std::vector<int>{10, 60, 30, 50, 70}));
  EXPECT_FALSE(d.Add(10, "again"));
  EXPECT_EQ(d.at(10), "10");
  d[30] = "thirty";
  EXPECT_EQ(*d.Find(30), "thirty");
  EXPECT_EQ(d.Count(), 5u);
}

TEST(Random, BoundsOfIntegerAndFloatDraws) {
  Random::Seed(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    seen.insert(v);
    float f = Random::Range(-1.f, 1.f);
    ASSERT_GE(f, -1.f);
    ASSERT_LE(f, 1.f);
  }
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(9, 2), 9);
  EXPECT_EQ(Random::Range(2.f, 2.f), 2.f);
}

TEST(Random, SameSeedSameDraws) {
  Random::Seed(99);
  std::vector<uint32_t> a, b;
  for (int i = 0; i < 10; ++i) a.push_back(Random::Next());
  Random::Seed(99);
  for (int i = 0; i < 10; ++i) b.push_back(Random::Next());
  EXPECT_EQ(a, b);
}

TEST(Guid, IsThirtySixCharactersHyphenatedAndUnique) {
  std::string a = Guid::NewGuid(), b = Guid::NewGuid();
  EXPECT_TRUE(std::regex_match(a, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
  EXPECT_NE(a, b);
}

TEST(Log, TagsAreStrippedOrColouredAndDebugLinesNeedADebugBuild) {
  EXPECT_EQ(Log::StripTags("<color=red> FAILED </color> x<b>y</b> a<b"), " FAILED  xy a<b");
  EXPECT_EQ(Log::ToTerminal("<color=lime>ok</color>"), "\x1b[32mok\x1b[0m");
  LogCapture log;
  Log::SetDebugBuild(false);
  Log::Debug("hidden line");
  Log::Info("<color=red>shown</color> line");
  Log::SetDebugBuild(true);
  Log::Debug("debug line");
  Log::SetDebugBuild(false);
  EXPECT_FALSE(log.Contains("hidden line"));
  EXPECT_TRUE(log.Contains("shown line"));
  EXPECT_TRUE(log.Contains("debug line"));
}

TEST(Clock, StampsAreInvariantAndFakeClockHolds) {
  DateTime t = MakeDateTime(2024, 1, 2, 3, 4, 5, 120);
  EXPECT_EQ(FormatStamp(t), "2024-01-02 03:04:05");
  EXPECT_EQ(ParseStamp("2024-01-02 03:04:05"), MakeDateTime(2024, 1, 2, 3, 4, 5));
  for (const char* bad : {"", "2024-13-02 03:04:05", "02/01/2024 03:04", "2024-01-02T03:04:05"})
    EXPECT_FALSE(ParseStamp(bad)) << bad;
  Clock::SetFake(t, 180);
  EXPECT_EQ(Clock::UtcNow(), t);
  EXPECT_EQ(Clock::LocalNow(), t + std::chrono::hours(3));
  EXPECT_EQ(Clock::TimeZoneBaseOffsetMinutes(), 180);
  Clock::ClearFake();
}

TEST(MainLoop, PostedTasksRunOnALaterFrameNeverInsideTheCall) {
  MainLoop::Clear();
  int ran = 0;
  MainLoop::Post([&] {
    ++ran;
    MainLoop::Post([&] { ran += 10; });
  });
  EXPECT_EQ(ran, 0);
  MainLoop::RunDue();
  EXPECT_EQ(ran, 1);
  MainLoop::RunDue();
  EXPECT_EQ(ran, 11);
}

}  // namespace
