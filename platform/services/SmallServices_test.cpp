// Review, haptics, platform bridge, cursor and battery: the local implementations and the fakes.
#include <gtest/gtest.h>

#include "platform/fakes/TestOwner.h"

#include <filesystem>

#include "platform/base/Log.h"
#include "platform/base/MainLoop.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/Battery.h"
#include "platform/services/Cursor.h"
#include "platform/services/Haptics.h"
#include "platform/services/Review.h"
#include "platform/store/StoreTestSupport.h"
#include "platform/fakes/FakeAndroidBridge.h"
#include "platform/fakes/FakeBattery.h"
#include "platform/fakes/FakeCursor.h"
#include "platform/fakes/FakeHaptics.h"
#include "platform/fakes/FakeReview.h"

namespace platform {
namespace {

TEST(Review, AnswersArriveOnALaterFrameAndALaunchNeedsARequestedFlow) {
  // Tasks left by an earlier test would otherwise run in the RunDue calls below.
  MainLoop::Clear();
  LocalReview review;
  std::optional<ReviewError> requested, launched, stray;
  // Filled by the answer and handed back to the launch, since its token is what ties a launch to a
  // request.
  ReviewInfo info;
  review.RequestReviewFlow({platform::testing::TestOwner(), [&](ReviewError e, ReviewInfo i) {
    requested = e;
    info = i;
  }});
  EXPECT_FALSE(requested.has_value());  // never inside the call
  MainLoop::RunDue();
  ASSERT_EQ(requested, ReviewError::None);

  LogCapture log;
  review.LaunchReviewFlow(info, {platform::testing::TestOwner(), [&](ReviewError e) { launched = e; }});
  // No request gave out this token, so the launch is refused: it reports FlowNotRequested and
  // leaves Launches() at 1.
  review.LaunchReviewFlow(ReviewInfo{"made-up"}, {platform::testing::TestOwner(), [&](ReviewError e) { stray = e; }});
  MainLoop::RunDue();
  EXPECT_EQ(launched, ReviewError::None);
  EXPECT_EQ(stray, ReviewError::FlowNotRequested);
  EXPECT_EQ(review.Requests(), 1);
  EXPECT_EQ(review.Launches(), 1);
  EXPECT_TRUE(log.Contains("review prompt"));
}

TEST(Review, TheFakeGivesTheChosenErrorLater) {
  MainLoop::Clear();
  // While it exists the fake is what Review::Instance() returns, so the request below reaches it.
  testing::FakeReview fake;
  fake.requestResult = ReviewError::NotAvailable;
  std::optional<ReviewError> got;
  Review::Instance().RequestReviewFlow({platform::testing::TestOwner(), [&](ReviewError e, ReviewInfo) { got = e; }});
  EXPECT_FALSE(got.has_value());
  MainLoop::RunDue();
  EXPECT_EQ(got, ReviewError::NotAvailable);
  EXPECT_EQ(fake.requests, 1);
}

TEST(Haptics, TheFakeRecordsPulsesInOrderAndStepsBackWhenGone) {
  // Taken before the fake exists, to check after the inner scope that the same local instance is
  // back.
  Haptics* local = &Haptics::Instance();
  {
    testing::FakeHaptics fake;
    Haptics::Instance().Vibrate(HapticStrength::Light);
    Haptics::Instance().Vibrate(HapticStrength::Heavy);
    EXPECT_EQ(fake.pulses, (std::vector<HapticStrength>{HapticStrength::Light, HapticStrength::Heavy}));
  }
  EXPECT_EQ(&Haptics::Instance(), local);
  LocalHaptics haptics;
  haptics.Vibrate(HapticStrength::Medium);
  EXPECT_EQ(haptics.Pulses(), 1);
}

TEST(AndroidBridge, TheLocalBridgeMinimisesAndQuitsThroughTheApplicationHooks) {
  LocalAndroidBridge bridge;
  {
    // No hook is set yet, so each call leaves a log line instead of acting.
    LogCapture log;
    bridge.MoveTaskToBack();
    bridge.Quit();
    EXPECT_TRUE(log.Contains("no window to minimise"));
    EXPECT_TRUE(log.Contains("no application to end"));
  }
  int minimised = 0, quits = 0;
  // The hooks are static: setting them reaches the bridge built earlier, and they would outlast
  // it.
  LocalAndroidBridge::SetMinimiseHook([&] { ++minimised; });
  LocalAndroidBridge::SetQuitHook([&] { ++quits; });
  bridge.MoveTaskToBack();
  bridge.Quit();
  EXPECT_EQ(minimised, 1);
  EXPECT_EQ(quits, 1);
  // The hooks hold references to the local counters, so they are cleared before those go out of
  // scope.
  LocalAndroidBridge::SetMinimiseHook(nullptr);
  LocalAndroidBridge::SetQuitHook(nullptr);

  testing::FakeAndroidBridge fake;
  AndroidBridge::Instance().MoveTaskToBack();
  EXPECT_EQ(fake.movedToBack, 1);
}

TEST(Cursor, StateReachesTheWindowHooksAndTheHotSpotStaysInsideThePicture) {
  std::string applied;
  Vector2 appliedHotSpot;
  std::optional<bool> shown;
  Cursor& cursor = Cursor::Instance();
  // Set while this test has no hooks installed; SetWindowHooks then has to replay both the picture
  // and the visibility at once.
  cursor.SetCursor(CursorTexture{"cursor_aim", 64, 32, nullptr}, {32, 16});
  LocalCursor::SetWindowHooks(
      [&](const CursorTexture& t, Vector2 hot) {
        applied = t.name;
        appliedHotSpot = hot;
      },
      [&](bool visible) { shown = visible; });
  EXPECT_EQ(applied, "cursor_aim");  // the state set before the window opened
  EXPECT_EQ(shown, true);

  // The hot spot is held within 0 to size - 1: for a 32 by 32 picture, x 40 becomes 31 and y -3
  // becomes 0.
  cursor.SetCursor(CursorTexture{"cursor", 32, 32, nullptr}, {40, -3});
  EXPECT_EQ(applied, "cursor");
  EXPECT_FLOAT_EQ(appliedHotSpot.x, 31.f);
  EXPECT_FLOAT_EQ(appliedHotSpot.y, 0.f);
  cursor.SetVisible(false);
  EXPECT_EQ(shown, false);
  EXPECT_FALSE(cursor.IsVisible());
  // The hooks refer to locals of this test, so they go first; the shared cursor is then made
  // visible again.
  LocalCursor::SetWindowHooks(nullptr, nullptr);
  cursor.SetVisible(true);

  testing::FakeCursor fake;
  Cursor::Instance().SetCursor(CursorTexture{"x", 8, 8, nullptr}, {4, 4});
  EXPECT_EQ(fake.changes, 1);
  EXPECT_EQ(fake.Texture().name, "x");
}

TEST(Battery, ReadsTheFirstBatteryOfThePowerSupplyFolder) {
  storetest::ScratchDir dir;
  // Writes one supply folder; an empty status or capacity means that file is not written, as for
  // the mains supply.
  auto supply = [&](const std::string& name, const std::string& type, const std::string& status,
                    const std::string& capacity) {
    std::filesystem::create_directories(dir.File(name));
    storetest::WriteFile(dir.File(name + "/type"), type + "\n");
    if (!status.empty()) storetest::WriteFile(dir.File(name + "/status"), status + "\n");
    if (!capacity.empty()) storetest::WriteFile(dir.File(name + "/capacity"), capacity + "\n");
  };
  // One object serves the test while the files change under it, so State() and Level() must notice
  // new contents on later calls.
  LocalBattery battery(dir.Path());
  EXPECT_EQ(battery.State(), BatteryState::Unknown);
  EXPECT_FLOAT_EQ(battery.Level(), -1.f);

  supply("AC", "Mains", "", "");
  EXPECT_EQ(battery.State(), BatteryState::Unknown);  // mains power is not a battery

  struct Case {
    const char* status;
    const char* capacity;
    BatteryState state;
    float level;
  };
  // Capacity is a percentage: "57" gives 0.57, "140" is capped at 1, and text that is no number
  // gives -1, the value for an unknown level.
  const Case cases[] = {
      {"Discharging", "20", BatteryState::Discharging, 0.2f},
      {"Charging", "57", BatteryState::Charging, 0.57f},
      {"Not charging", "80", BatteryState::NotCharging, 0.8f},
      {"Full", "100", BatteryState::Full, 1.f},
      {"Unknown", "garbage", BatteryState::Unknown, -1.f},
      {"Discharging", "140", BatteryState::Discharging, 1.f},
  };
  for (const auto& c : cases) {
    // BAT0 is overwritten for each row while the AC folder stays beside it, so the mains supply
    // must be passed over each time.
    supply("BAT0", "Battery", c.status, c.capacity);
    EXPECT_EQ(battery.State(), c.state) << c.status;
    EXPECT_FLOAT_EQ(battery.Level(), c.level) << c.capacity;
  }
  EXPECT_FLOAT_EQ(LocalBattery(dir.File("missing")).Level(), -1.f);

  testing::FakeBattery fake;
  fake.state = BatteryState::Charging;
  EXPECT_EQ(Battery::Instance().State(), BatteryState::Charging);
}

}  // namespace
}  // namespace platform
