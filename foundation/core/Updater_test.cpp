/*
 * Drives the scheduler through a headless app, stepping frames by hand and counting which
 * callbacks ran. The fixture gives each test a fresh Updater and a long-lived owner, so a call
 * that does not run was held back by the rule under test and not by a lost owner. Tests that need
 * an owner to die create their own.
 */
#include "foundation/core/Updater.h"

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/testing/HeadlessApp.h"

using namespace platform;

namespace {

class Owner : public Component {};

class UpdaterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<platform::testing::HeadlessApp>();
    app->BuildScene([](Scene&) { SceneObject::Create("Updater")->AddComponent<Updater>(); });
    // The flag is static and outlives the app, so it is cleared before and after each test.
    Updater::isPaused = false;
  }
  void TearDown() override {
    Updater::isPaused = false;
    app.reset();
  }
  std::unique_ptr<platform::testing::HeadlessApp> app;
  Lifetimed owner;  // lives through the whole test
};

TEST_F(UpdaterTest, DelayFollowsTheTimeScale) {
  struct Case {
    float scale;
    int minFrames, maxFrames;
  };
  // At 60 frames a second, one second of game time takes 60 frames, and twice as many at half
  // scale; the extra frame allows for rounding.
  for (Case c : {Case{1, 60, 61}, Case{0.5f, 120, 121}}) {
    Time::SetTimeScale(c.scale);
    int64_t start = Time::FrameCount();
    int64_t ranAt = -1;
    Updater::InvokeOnDelay([&] { ranAt = Time::FrameCount(); }, 1.f, &owner);
    app->StepUntil([&] { return ranAt >= 0; }, 300);
    EXPECT_GE(ranAt - start, c.minFrames) << c.scale;
    EXPECT_LE(ranAt - start, c.maxFrames) << c.scale;
  }
  // With the time scale at zero no game time passes, so the call stays pending through 600 frames
  // and runs only after the scale is restored.
  Time::SetTimeScale(0);
  bool ran = false;
  Updater::InvokeOnDelay(1.f, [&] { ran = true; }, &owner);
  app->Step(600);
  EXPECT_FALSE(ran);
  Time::SetTimeScale(1);
  app->Step(61);
  EXPECT_TRUE(ran);
}

TEST_F(UpdaterTest, ZeroOrNegativeDelayRunsInlineAndWithoutSchedulerNothingRuns) {
  int ran = 0;
  Updater::InvokeOnDelay([&] { ++ran; }, 0.f, &owner);
  Updater::InvokeOnDelay([&] { ++ran; }, -1.f, &owner);
  EXPECT_EQ(ran, 2);
  // Even a tiny positive delay goes through the timers and so never runs inside the call.
  Updater::InvokeOnDelay([&] { ++ran; }, 0.0001f, &owner);
  EXPECT_EQ(ran, 2);
  app->Step(2);
  EXPECT_EQ(ran, 3);
  SceneObject::Destroy(Updater::Instance()->Object());
  app->Step();
  ASSERT_EQ(Updater::Instance(), nullptr);
  // A zero delay would run inline, yet without a scheduler it is dropped too, so the count stays
  // at 3.
  Updater::InvokeOnDelay([&] { ++ran; }, 0.f, &owner);
  Updater::InvokeAtEndOfFrame([&] { ++ran; }, &owner);
  app->Step();
  EXPECT_EQ(ran, 3);
}

TEST_F(UpdaterTest, EndOfFrameNeverRunsInsideTheCall) {
  bool ran = false;
  Updater::InvokeAtEndOfFrame([&] { ran = true; }, &owner);
  EXPECT_FALSE(ran);
  app->Step();
  EXPECT_TRUE(ran);
}

TEST_F(UpdaterTest, PauseHoldsDueCallsAndOnNewSceneCancelsThem) {
  int ran = 0;
  Updater::isPaused = true;
  Updater::InvokeOnDelay([&] { ++ran; }, 0.1f, &owner);
  Updater::InvokeAtEndOfFrame([&] { ++ran; }, &owner);
  // Thirty frames are about half a second, well past the 0.1 s delay, so both calls are due and
  // held by the pause.
  app->Step(30);
  EXPECT_EQ(ran, 0);
  Updater::isPaused = false;
  // One frame is enough, since held calls ask again with a zero delay.
  app->Step();
  EXPECT_EQ(ran, 2);

  Updater::isPaused = true;
  Updater::InvokeOnDelay([&] { ran += 10; }, 0.1f, &owner);
  app->Step(30);
  // The +10 call is already due and waiting for the pause to end; the cancel must reach it as
  // well.
  Updater::Instance()->OnNewScene();
  Updater::isPaused = false;
  Updater::InvokeOnDelay([&] { ran += 100; }, 0.1f, &owner);  // scheduled after the cancel: runs
  app->Step(30);
  // 2 from the first half plus 100 from the call made after the cancel; 112 would mean that the
  // cancelled call ran.
  EXPECT_EQ(ran, 102);
}

TEST_F(UpdaterTest, TwoCallsWithOneDelayBothRunOnceAndOwnedCallsDieWithTheirOwner) {
  int a = 0, b = 0, owned = 0;
  Updater::InvokeOnDelay([&] { ++a; }, 0.5f, &owner);
  Updater::InvokeOnDelay([&] { ++b; }, 0.5f, &owner);
  SceneObject* ownerObject = SceneObject::Create("owner");
  // Hides the fixture's owner on purpose of scope: the third call below is bound to this
  // component, which is destroyed before its delay ends.
  auto* owner = ownerObject->AddComponent<Owner>();
  Updater::InvokeOnDelay([&] { ++owned; }, 0.5f, owner);
  SceneObject::Destroy(ownerObject);
  app->Step(60);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(owned, 0);
}

TEST_F(UpdaterTest, ACallWithoutAnOwnerIsLoggedAndNeverRuns) {
  int ran = 0;
  LogCapture log;
  // A zero delay is included because it would otherwise run inline, before any timer could refuse
  // it.
  Updater::InvokeOnDelay([&] { ++ran; }, 0.f, nullptr);
  Updater::InvokeOnDelay([&] { ++ran; }, 0.1f, nullptr);
  Updater::InvokeAtEndOfFrame([&] { ++ran; }, nullptr);
  app->Step(30);
  EXPECT_EQ(ran, 0);
  EXPECT_TRUE(log.Contains("Updater: a call without an owner"));
}

// A scene switch asked for from a pending call cancels everything and schedules anew while that
// call's routine is still running: it must live until it returns.
TEST_F(UpdaterTest, ACallThatCancelsAllAndSchedulesAgainOutlivesTheCancel) {
  // Both ways of scheduling are tried, as each holds the running call through its own callback.
  for (bool endOfFrame : {false, true}) {
    int later = 0;
    bool finished = false;
    auto switchScene = [&] {
      Updater::Instance()->OnNewScene();
      Updater::InvokeOnDelay([&] { ++later; }, 0.1f, &owner);
      Updater::InvokeAtEndOfFrame([&] { ++later; }, &owner);
      // Set through the lambda's captures after the cancel, which shows that the running callable
      // is still usable at that point.
      finished = true;
    };
    if (endOfFrame)
      Updater::InvokeAtEndOfFrame(switchScene, &owner);
    else
      Updater::InvokeOnDelay(switchScene, 0.05f, &owner);
    app->Step(30);
    EXPECT_TRUE(finished) << endOfFrame;
    // Both calls made after the cancel carry the new generation, so both run.
    EXPECT_EQ(later, 2) << endOfFrame;
  }
}

TEST_F(UpdaterTest, DeactivatingTheSchedulerStopsItsPendingCallsForGood) {
  int ran = 0;
  Updater::InvokeOnDelay([&] { ++ran; }, 0.1f, &owner);
  Updater::InvokeAtEndOfFrame([&] { ++ran; }, &owner);
  SceneObject* scheduler = Updater::Instance()->Object();
  // Hiding the object replaces the generation, which drops the two calls above for good, not just
  // until it is active again.
  scheduler->SetActive(false);
  app->Step(30);
  EXPECT_EQ(ran, 0);
  Updater::InvokeOnDelay([&] { ran += 10; }, 0.1f, &owner);  // refused while inactive
  scheduler->SetActive(true);
  app->Step(30);
  EXPECT_EQ(ran, 0) << "calls scheduled before or during the deactivation never run";
  Updater::InvokeOnDelay([&] { ran += 100; }, 0.1f, &owner);
  app->Step(30);
  // Exactly 100 shows that the scheduler works again and that neither the early calls nor the
  // refused +10 came back.
  EXPECT_EQ(ran, 100);
}

}  // namespace
