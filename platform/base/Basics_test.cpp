/*
 * Checks the rules that the base library's containers, number helpers, random draws, ids, log,
 * clock, main loop and owner-bound slots keep. Much of what is tested is state shared by the whole
 * process: the shared random stream, the debug-build flag, the fake clock and the task queue. The
 * tests therefore seed, clear or restore that state themselves, so that one test does not change
 * the result of another. The later tests share one theme, lifetime: objects are destroyed on
 * purpose while a slot, task or callback still refers to them, and the expectation is that nothing
 * reaches the dead object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Clock.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Dictionary.h"
#include "platform/base/Event.h"
#include "platform/base/Guid.h"
#include "platform/base/Log.h"
#include "platform/base/MainLoop.h"
#include "platform/base/Random.h"
#include "platform/base/Saturate.h"

using namespace platform;

namespace {

// Freed slots are taken back in last-in, first-out order, and iteration walks the slots, so a
// reused slot gives a new key an old position.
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
  // Slots 0 to 4 at this point: 10 was never moved, 60 sits in 20's slot 1, 30 stays, 50 sits in
  // 40's slot 3, and 70 is appended as slot 4.
  EXPECT_EQ(order, (std::vector<int>{10, 60, 30, 50, 70}));
  // Add refuses a key already held and keeps its old value, while operator[] below overwrites it.
  EXPECT_FALSE(d.Add(10, "again"));
  EXPECT_EQ(d.at(10), "10");
  d[30] = "thirty";
  EXPECT_EQ(*d.Find(30), "thirty");
  EXPECT_EQ(d.Count(), 5u);
}

// Many adds, sets and removes against a plain model of slots and freed slots: every key stays
// findable after the removals around it, and the order is the slots' order. Keys spaced by
// powers of two share their low bits, so they crowd the same part of the table.
TEST(Dictionary, KeepsEveryKeyFindableThroughManyAddsAndRemoves) {
  for (const int spacing : {1, 7, 1024, 1 << 20}) {
    Dictionary<int, int> d;
    // The model: an empty optional is a freed slot, and `freed` is a stack of the indexes of such
    // slots.
    std::vector<std::optional<std::pair<int, int>>> slots;
    std::vector<size_t> freed;
    // The seed comes from the spacing, so a failure repeats with the same steps.
    RandomStream draws(static_cast<uint64_t>(spacing));
    for (int step = 0; step < 4000; ++step) {
      // The upper bound is excluded, so there are 90 possible keys. The largest, 89 * 2^20 =
      // 93323264, still fits an int.
      const int key = draws.Range(0, 90) * spacing;
      auto held = std::find_if(slots.begin(), slots.end(), [&](const auto& s) { return s && s->first == key; });
      // The draw is 0, 1 or 2, so about one step in three is a remove, often of a key that is not
      // held.
      if (draws.Range(0, 3) == 0) {
        EXPECT_EQ(d.Remove(key), held != slots.end()) << "spacing " << spacing << " step " << step;
        if (held != slots.end()) {
          // The slot is emptied, not erased: erasing would shift the later slots and make the
          // indexes in `freed` wrong.
          held->reset();
          freed.push_back(static_cast<size_t>(held - slots.begin()));
        }
      } else if (held != slots.end()) {
        d[key] = step;
        (*held)->second = step;
      } else {
        EXPECT_TRUE(d.Add(key, step));
        if (freed.empty()) {
          slots.emplace_back(std::pair{key, step});
        } else {
          // The back of `freed` is the slot emptied last, which is the one the dictionary must
          // pick too.
          slots[freed.back()] = std::pair{key, step};
          freed.pop_back();
        }
      }
    }
    std::vector<std::pair<int, int>> expected;
    for (const auto& s : slots)
      if (s) expected.push_back(*s);
    std::vector<std::pair<int, int>> order;
    for (const auto& [k, v] : d) order.emplace_back(k, v);
    EXPECT_EQ(order, expected) << "spacing " << spacing;
    EXPECT_EQ(d.Count(), expected.size());
    // Goes through the whole key range, not just the held keys, so that a removed key that can
    // still be found is caught as well.
    for (int k = 0; k < 90; ++k) {
      auto held = std::find_if(expected.begin(), expected.end(), [&](const auto& e) { return e.first == k * spacing; });
      const int* found = d.Find(k * spacing);
      // ASSERT, because the next line reads through `held`, which is only valid when both sides
      // agree that the key exists.
      ASSERT_EQ(found != nullptr, held != expected.end()) << "spacing " << spacing << " key " << k * spacing;
      if (found) EXPECT_EQ(*found, held->second);
    }
  }
}

// A moved-from dictionary must be a working empty one, not merely destructible. Both the move
// constructor and move assignment are held to this.
TEST(Dictionary, MovedFromIsEmptyAndTakesNewKeys) {
  Dictionary<std::string, int> from;
  for (int k = 0; k < 12; ++k) from.Add(std::to_string(k), k);
  // The removal leaves a freed slot behind, so the move has to carry a table with a gap: 12 keys
  // less one gives 11.
  from.Remove("3");
  Dictionary<std::string, int> to(std::move(from));
  EXPECT_EQ(to.Count(), 11u);
  EXPECT_EQ(from.Count(), 0u);
  EXPECT_EQ(from.begin(), from.end());
  EXPECT_TRUE(from.Add("a", 1));
  EXPECT_EQ(*from.Find("a"), 1);
  Dictionary<std::string, int> assigned;
  assigned = std::move(to);
  EXPECT_EQ(*assigned.Find("11"), 11);
  // The key removed before the first move must not reappear after two moves.
  EXPECT_EQ(assigned.Find("3"), nullptr);
  EXPECT_TRUE(to.empty());
  EXPECT_TRUE(to.Add("b", 2));
  EXPECT_EQ(to.Count(), 1u);
}

// Conversion cuts towards zero, clamps what lies outside the target type, and turns NaN into 0. A
// plain cast of such values would be undefined behaviour.
TEST(Saturate, FloatsToWholeNumbersStopAtTheLimits) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double value;
    int32_t expected;
  };
  // The fractions near the limits matter: 2147483646.5 is still in range and cuts to 2147483646,
  // while -2147483648.9 ends at the minimum.
  for (Case c : {Case{0, 0}, Case{-0.9, 0}, Case{2.9, 2}, Case{-2.9, -2}, Case{2147483646.5, 2147483646},
                 Case{2147483647.0, kMax}, Case{3e9, kMax}, Case{1e300, kMax}, Case{inf, kMax},
                 Case{-2147483648.0, kMin}, Case{-2147483648.9, kMin}, Case{-inf, kMin}, Case{nan, 0}}) {
    EXPECT_EQ(platform::SaturateCast<int32_t>(c.value), c.expected) << c.value;
  }
  // In single precision the largest value below the limit is 2147483520.
  EXPECT_EQ(platform::SaturateCast<int32_t>(2147483520.f), 2147483520);
  // This literal is not representable as a float and rounds up to 2147483648, one past the
  // maximum, so a check written as `value > max` in float would let it through.
  EXPECT_EQ(platform::SaturateCast<int32_t>(2147483647.f), kMax);
  EXPECT_EQ(platform::SaturateCast<int32_t>(-2147483648.f), kMin);
  EXPECT_EQ(platform::SaturateCast<int32_t>(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(platform::SaturateCast<uint32_t>(-5.0f), 0u);
  EXPECT_EQ(platform::SaturateCast<uint8_t>(300.0), 255);
  // 1e19 is above the 64-bit signed maximum of about 9.22e18.
  EXPECT_EQ(platform::SaturateCast<int64_t>(1e19), std::numeric_limits<int64_t>::max());
  // Rounding to the nearest even number would give 2 here.
  EXPECT_EQ(platform::SaturateRound(2.5f), 3);
  EXPECT_EQ(platform::SaturateRound(1e20f), kMax);
  // Between integer types the sign is what matters: a wrapping cast would give -294967296 here and
  // 4294967295 on the next line.
  EXPECT_EQ(platform::SaturateCast<int32_t>(uint32_t{4000000000u}), kMax);
  EXPECT_EQ(platform::SaturateCast<uint32_t>(int32_t{-1}), 0u);
}

TEST(Saturate, ArithmeticStopsAtTheLimits) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  EXPECT_EQ(platform::SaturatingAdd(kMax, 1), kMax);
  EXPECT_EQ(platform::SaturatingAdd(kMin, -1), kMin);
  EXPECT_EQ(platform::SaturatingAdd(2, 3), 5);
  // The exact result is 2147483658, past the maximum by 11. Negating kMin first and then adding
  // would already overflow.
  EXPECT_EQ(platform::SaturatingSub(10, kMin), kMax);
  EXPECT_EQ(platform::SaturatingSub(kMin, 1), kMin);
  // The exact product is 2500000000, which needs more than 31 bits.
  EXPECT_EQ(platform::SaturatingMul(5, 500000000), kMax);
  EXPECT_EQ(platform::SaturatingMul(-5, 500000000), kMin);
  // The one negation that does not fit: 2147483648 is one above the maximum.
  EXPECT_EQ(platform::SaturatingMul(kMin, -1), kMax);
  EXPECT_EQ(platform::SaturatingAdd(4000000000u, 500000000u), std::numeric_limits<uint32_t>::max());
  // Unsigned results stop at zero instead of wrapping round to a huge number.
  EXPECT_EQ(platform::SaturatingSub(1u, 2u), 0u);
}

// Integer ranges exclude the upper bound, while float ranges may return it. The fixed seed makes
// the outcome the same on every run.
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
  // All of 3, 4, 5 and 6 turned up, so no value inside the range is unreachable.
  EXPECT_EQ(seen.size(), 4u);
  // An empty or reversed integer range yields its first argument.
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

  // A stream of its own replays the same draws whatever the shared one is asked meanwhile.
  RandomStream own(99);
  std::vector<uint32_t> c;
  for (int i = 0; i < 10; ++i) {
    c.push_back(own.Next());
    Random::Next();
  }
  // Equality with `a` also shows that a separate stream and the shared one produce the same
  // sequence from the same seed.
  EXPECT_EQ(c, a);
}

TEST(Guid, IsARandomVersionFourIdUniqueAcrossManyIds) {
  // More ids than one batch of random bytes holds, so a refill is crossed.
  std::set<std::string> seen;
  for (int i = 0; i < 40; ++i) {
    std::string id = Guid::NewGuid();
    // The fixed 4 is the version digit, and the 8, 9, a or b that opens the fourth group carries
    // the variant bits.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << id;
    // insert reports false in `second` when the id was seen before.
    EXPECT_TRUE(seen.insert(id).second) << id;
  }
}

// fork copies the parent's memory, including random bytes fetched but not yet used. Without a
// refill in the child, both processes would hand out the same next id.
TEST(Guid, AForkedChildDoesNotRepeatItsParentsNextId) {
  Guid::NewGuid();  // the batch is filled before the fork
  int link[2];
  ASSERT_EQ(pipe(link), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const std::string id = Guid::NewGuid();
    const bool ok = write(link[1], id.data(), id.size()) == static_cast<ssize_t>(id.size());
    // _exit skips the exit handlers and the flushing of buffers inherited from the parent, so the
    // child cannot print test output a second time.
    _exit(ok ? 0 : 1);
  }
  // The parent must drop its own write end, or the read below would wait forever if the child
  // ended without writing.
  close(link[1]);
  // An id is 32 hex digits and 4 hyphens. No terminator is sent, so the string below is built with
  // an explicit length.
  char text[36];
  const bool read36 = read(link[0], text, sizeof text) == static_cast<ssize_t>(sizeof text);
  close(link[0]);
  int status = 0;
  // Reaps the child so that it does not stay behind as a zombie.
  waitpid(child, &status, 0);
  ASSERT_TRUE(read36);
  EXPECT_NE(std::string(text, sizeof text), Guid::NewGuid());
}

TEST(Log, TagsAreStrippedOrColouredAndDebugLinesNeedADebugBuild) {
  // A '<' with no closing '>' is plain text and stays, as do the spaces around the removed tags.
  EXPECT_EQ(Log::StripTags("<color=red> FAILED </color> x<b>y</b> a<b"), " FAILED  xy a<b");
  EXPECT_EQ(Log::ToTerminal("<color=lime>ok</color>"), "\x1b[32mok\x1b[0m");
  LogCapture log;
  Log::SetDebugBuild(false);
  Log::Debug("hidden line");
  Log::Info("<color=red>shown</color> line");
  Log::SetDebugBuild(true);
  Log::Debug("debug line");
  // The flag outlives this test, so it is switched off again.
  Log::SetDebugBuild(false);
  EXPECT_FALSE(log.Contains("hidden line"));
  // Matches only if the tags were stripped before the line reached the capture.
  EXPECT_TRUE(log.Contains("shown line"));
  EXPECT_TRUE(log.Contains("debug line"));
}

TEST(Clock, StampsAreInvariantAndFakeClockHolds) {
  // The 120 milliseconds are there to show that the stamp drops them.
  DateTime t = MakeDateTime(2024, 1, 2, 3, 4, 5, 120);
  EXPECT_EQ(FormatStamp(t), "2024-01-02 03:04:05");
  EXPECT_EQ(ParseStamp("2024-01-02 03:04:05"), MakeDateTime(2024, 1, 2, 3, 4, 5));
  for (const char* bad : {"", "2024-13-02 03:04:05", "02/01/2024 03:04", "2024-01-02T03:04:05"})
    EXPECT_FALSE(ParseStamp(bad)) << bad;
  // An offset of 180 minutes is three hours ahead of UTC, so 22:00 below becomes 01:00 on the next
  // day.
  Clock::SetFake(t, 180);
  EXPECT_EQ(Clock::UtcNow(), t);
  EXPECT_EQ(Clock::LocalNow(), t + std::chrono::hours(3));
  EXPECT_EQ(Clock::TimeZoneBaseOffsetMinutes(), 180);
  EXPECT_EQ(ToLocal(MakeDateTime(2024, 1, 2, 22, 0, 0)), MakeDateTime(2024, 1, 3, 1, 0, 0));
  // The fake time is global and would otherwise freeze the clock for later tests.
  Clock::ClearFake();
}

// The rows cover the 12-hour edge cases, 0:30 as 12:30 AM and noon as 12 PM, and an unknown
// language, which gets the same form as ENG.
TEST(Clock, GeneralDateTimeAndShortTimeFollowTheLanguage) {
  const struct {
    const char* language;
    DateTime t;
    const char* general;
    const char* shortTime;
  } cases[] = {
      {"ENG", MakeDateTime(2026, 12, 9, 19, 5, 9), "12/9/2026 7:05:09 PM", "7:05 PM"},
      {"ENG", MakeDateTime(2026, 1, 2, 0, 30, 0), "1/2/2026 12:30:00 AM", "12:30 AM"},
      {"POR", MakeDateTime(2026, 12, 9, 19, 5, 9), "09/12/2026 19:05:09", "19:05"},
      {"RUS", MakeDateTime(2026, 12, 9, 7, 5, 9), "09.12.2026 07:05:09", "07:05"},
      {"SPA", MakeDateTime(2026, 12, 9, 7, 5, 9), "09/12/2026 7:05:09", "7:05"},
      {"XYZ", MakeDateTime(2026, 12, 9, 12, 0, 0), "12/9/2026 12:00:00 PM", "12:00 PM"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatGeneralDateTime(c.t, c.language), c.general) << c.language;
    EXPECT_EQ(FormatShortTime(c.t, c.language), c.shortTime) << c.language;
  }
}

TEST(MainLoop, PostedTasksRunOnALaterFrameNeverInsideTheCall) {
  // The queue is shared, so tasks left by earlier tests would run here too.
  MainLoop::Clear();
  Lifetimed owner;
  int ran = 0;
  MainLoop::Post(&owner, [&] {
    ++ran;
    // Posted while the queue is being run, this task must wait for the next RunDue: `ran` goes 0,
    // 1, then 11.
    MainLoop::Post(&owner, [&] { ran += 10; });
  });
  EXPECT_EQ(ran, 0);
  MainLoop::RunDue();
  EXPECT_EQ(ran, 1);
  MainLoop::RunDue();
  EXPECT_EQ(ran, 11);
}

// Leases that end in any order leave the slot on a live stand-in, then on the local one.
TEST(ServiceSlot, LeasesEndInAnyOrderWithoutLeavingAGoneObjectInPlace) {
  struct Service {
    virtual ~Service() = default;
    virtual int Id() const { return 0; }
  };
  struct StandIn : Service {
    int id;
    explicit StandIn(int i) : id(i) {}
    int Id() const override { return id; }
  };
  using Slot = ServiceSlot<Service, Service>;
  auto first = std::make_unique<StandIn>(1);
  auto second = std::make_unique<StandIn>(2);
  // Held in an optional so that reset() can end each lease at a chosen moment, against the usual
  // reverse order.
  std::optional<Lease> a(Slot::Lend(first.get()));
  std::optional<Lease> b(Slot::Lend(second.get()));
  EXPECT_EQ(Slot::Get().Id(), 2);
  a.reset();  // the older one ends first
  // Destroyed while the newer lease is active. From here on the slot must not fall back to it.
  first.reset();
  EXPECT_EQ(Slot::Get().Id(), 2);
  b.reset();
  second.reset();
  EXPECT_EQ(Slot::Get().Id(), 0);
  // An installed one stands in for the local one, below any lent one; nullptr brings the local back.
  Slot::Install(std::make_shared<StandIn>(7));
  EXPECT_EQ(Slot::Get().Id(), 7);
  auto third = std::make_unique<StandIn>(3);
  {
    Lease c = Slot::Lend(third.get());
    EXPECT_EQ(Slot::Get().Id(), 3);
  }
  EXPECT_EQ(Slot::Get().Id(), 7);
  Slot::Install(nullptr);
  // Peek shows that nothing is installed or lent, whereas Get still answers with the local
  // service.
  EXPECT_EQ(Slot::Peek(), nullptr);
  EXPECT_EQ(Slot::Get().Id(), 0);
}

// A slot answers its claimant only while it lives: released by an older one it stays on the newer
// one, and an object freed without releasing it is never answered.
TEST(SingleInstance, NeverAnswersAFreedObjectAndOnlyItsClaimantReleasesIt) {
  struct Single : Lifetimed {};
  SingleInstance<Single> slot;
  auto older = std::make_unique<Single>();
  auto newer = std::make_unique<Single>();
  slot.Claim(older.get());
  slot.Claim(newer.get());
  // A release by an object that is no longer the claimant must have no effect.
  slot.Release(older.get());
  EXPECT_EQ(slot.Get(), newer.get());
  newer.reset();  // gone without its release
  EXPECT_EQ(slot.Get(), nullptr);
  auto next = std::make_unique<Single>();
  slot.Release(older.get());
  slot.Claim(next.get());
  EXPECT_EQ(slot.Get(), next.get());
  slot.Release(next.get());
  EXPECT_EQ(slot.Get(), nullptr);
}

// An owner that goes clears only its own answer: one set since by a newer owner stays.
TEST(Provider, AnOwnersClearLeavesANewerOwnersAnswer) {
  Lifetimed older, newer;
  Provider<int()> answer;
  answer.Set(&older, [] { return 1; });
  answer.Set(&newer, [] { return 2; });
  answer.Clear(&older);
  EXPECT_EQ(answer(), 2);
  answer.Clear(&newer);
  EXPECT_FALSE(answer);
}

// An answer for an owner that has gone is dropped; one with no owner is refused aloud.
TEST(MainLoop, TasksGoWithTheirOwnerAndATaskWithoutOneIsLogged) {
  MainLoop::Clear();
  int ran = 0;
  auto gone = std::make_unique<Lifetimed>();
  Lifetimed stays;
  MainLoop::Post(gone.get(), [&] { ran += 1; });
  MainLoop::Post(&stays, [&] { ran += 10; }, 2);
  Callback<void(int)> answer(gone.get(), [&](int v) { ran += v; });
  // The task itself runs, because its owner lives. The callback inside it is bound to the gone
  // owner, so calling it adds nothing.
  MainLoop::Post(&stays, [&, answer] { answer(100); });
  gone.reset();
  LogCapture log;
  MainLoop::Post(static_cast<const Lifetimed*>(nullptr), [&] { ran += 1000; });
  Callback<void()> ownerless(static_cast<const Lifetimed*>(nullptr), [&] { ran += 1000; });
  // The constructor drops the function when there is no owner, so the callback tests false, unlike
  // one whose owner has merely gone.
  EXPECT_FALSE(ownerless);
  EXPECT_TRUE(log.Contains("main loop task without an owner"));
  EXPECT_TRUE(log.Contains("callback without an owner"));
  for (int i = 0; i < 3; ++i) MainLoop::RunDue();
  // Only the task of the living owner counted: 1 and 100 went with their owner, and both 1000s
  // were refused.
  EXPECT_EQ(ran, 10);
  EXPECT_EQ(MainLoop::Pending(), 0u);
}

// A task that throws something that is not a std::exception is logged; the tasks after it run.
TEST(MainLoop, ATaskThatThrowsAnythingIsLoggedAndTheOthersRun) {
  MainLoop::Clear();
  Lifetimed owner;
  int ran = 0;
  // An int can only be caught by a catch-all handler, since it has no what() to report.
  MainLoop::Post(&owner, [] { throw 42; });
  MainLoop::Post(&owner, [&] { ++ran; });
  LogCapture log;
  MainLoop::RunDue();
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(log.Contains("main loop task failed: unknown failure"));
}

}  // namespace
