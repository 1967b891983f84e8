#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/base/AppState.h"
#include "platform/base/Time.h"

using namespace platform;

namespace {

struct Counter {
  int value = 0;
};

// Asks for Counter while it goes: the set it is in has already let Counter go.
struct AsksOnTheWayOut {
  static inline std::vector<int>* seen = nullptr;
  ~AsksOnTheWayOut() {
    if (seen) seen->push_back(AppState<Counter>().value);
  }
};

// The kept look-up must follow the set: a switch of the current set, and every object a set lets
// go, make the next call look again.
TEST(AppState, TheKeptObjectFollowsTheCurrentSetAndItsClearing) {
  auto first = std::make_unique<StateSet>();
  StateSet second;
  StateSet::SetInstance(first.get());
  AppState<Counter>().value = 7;
  EXPECT_EQ(AppState<Counter>().value, 7);
  EXPECT_EQ(&AppState<Counter>(), &first->Get<Counter>());

  StateSet::SetInstance(&second);
  EXPECT_EQ(AppState<Counter>().value, 0) << "another set has its own object";
  AppState<Counter>().value = 3;
  StateSet::SetInstance(first.get());
  EXPECT_EQ(AppState<Counter>().value, 7);

  first->Clear();
  EXPECT_EQ(AppState<Counter>().value, 0) << "a cleared set makes a new object";
  AppState<Counter>().value = 9;

  // Destroying the current set, then going back to the process's set.
  StateSet::SetInstance(nullptr);
  first.reset();
  EXPECT_EQ(&AppState<Counter>(), &StateSet::Instance().Get<Counter>());
  EXPECT_EQ(&StateSet::Instance(), &StateSet::Instance());
  StateSet::SetInstance(&second);
  EXPECT_EQ(AppState<Counter>().value, 3);
  StateSet::SetInstance(nullptr);
}

TEST(AppState, ADestructorAskingForAKindAlreadyGoneGetsANewOne) {
  std::vector<int> seen;
  AsksOnTheWayOut::seen = &seen;
  {
    StateSet set;
    StateSet::SetInstance(&set);
    AppState<AsksOnTheWayOut>();
    AppState<Counter>().value = 5;
    // Clearing destroys the newest first: Counter, then AsksOnTheWayOut, which asks for Counter.
    set.Clear();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], 0) << "the destroyed Counter must not be handed out";
    StateSet::SetInstance(nullptr);
  }
  AsksOnTheWayOut::seen = nullptr;
}

TEST(AppState, TheClockStartsAgainWithANewSet) {
  StateSet set;
  StateSet::SetInstance(&set);
  Time::Advance(0.5f);
  EXPECT_EQ(Time::FrameCount(), 1);
  EXPECT_FLOAT_EQ(Time::GameTime(), 0.5f);
  StateSet other;
  StateSet::SetInstance(&other);
  EXPECT_EQ(Time::FrameCount(), 0);
  EXPECT_FLOAT_EQ(Time::GameTime(), 0.f);
  StateSet::SetInstance(&set);
  EXPECT_EQ(Time::FrameCount(), 1);
  StateSet::SetInstance(nullptr);
}

}  // namespace
