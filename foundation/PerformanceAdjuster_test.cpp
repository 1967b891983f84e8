/*
 * Runs the probe in a headless app at four fixed frame rates and checks the blur setting on both
 * sides of the 3 s sample. A case's rate becomes the app's frame time, so the number of steps sets
 * the simulated time.
 */
#include "foundation/PerformanceAdjuster.h"

#include <gtest/gtest.h>

#include "foundation/Option.h"
#include "platform/testing/HeadlessApp.h"

using namespace platform;

namespace {

struct Case {
  float framesPerSecond;
  bool blurAfter;
};

TEST(PerformanceAdjuster, BelowThirtyFramesASecondTheBlurGoesAndTheProbeWithIt) {
  for (const Case c : {Case{29, false}, Case{30, true}, Case{60, true}, Case{10, false}}) {
    platform::testing::HeadlessOptions options;
    options.dt = 1.f / c.framesPerSecond;
    options.drawEveryFrame = false;
    platform::testing::HeadlessApp app(options);
    Option* option = nullptr;
    Ref<PerformanceAdjuster> probe;
    app.BuildScene([&](Scene&) {
      option = SceneObject::Create("Option")->AddComponent<Option>();
      probe = SceneObject::Create("Probe")->AddComponent<PerformanceAdjuster>();
    });
    ASSERT_TRUE(option->Blur());
    // The step count stops two frames early: at 29 frames a second, 85 steps make about 2.93 s.
    ASSERT_FALSE(option->PerformanceChecked());
    // Just short of the sample time nothing is decided yet.
    app.Step(static_cast<int>(c.framesPerSecond * 3) - 2);
    ASSERT_TRUE(probe);
    EXPECT_FALSE(option->PerformanceChecked()) << c.framesPerSecond;

    // Half a second more carries even the slowest case over the limit, from 28 frames (2.8 s) to
    // about 3.3 s.
    app.StepSeconds(0.5f);
    EXPECT_TRUE(option->PerformanceChecked()) << c.framesPerSecond;
    EXPECT_EQ(option->Blur(), c.blurAfter) << c.framesPerSecond;
    app.StepSeconds(0.3f);
    EXPECT_FALSE(probe) << "the probe's object goes 0.1 s after it completes";
  }
}

}  // namespace
