/*
 * Runs Quit once per platform against a fake device and bridge, and counts which of the two bridge
 * calls was made.
 */
#include "foundation/ApplicationQuitter.h"

#include <gtest/gtest.h>

#include "platform/fakes/FakeAndroidBridge.h"
#include "platform/fakes/FakeDevice.h"

using namespace platform;

namespace {

TEST(ApplicationQuitter, APhoneGoesToTheBackgroundAndEveryOtherPlatformEnds) {
  // Each expected pair is moves to the back, then quits.
  const std::pair<PlatformKind, std::pair<int, int>> cases[] = {
      {PlatformKind::Android, {1, 0}},
      {PlatformKind::Desktop, {0, 1}},
      {PlatformKind::IPhone, {0, 1}},
  };
  for (const auto& [kind, expected] : cases) {
    // New fakes on each pass start the counts afresh.
    platform::testing::FakeDevice device;
    device.platform = kind;
    platform::testing::FakeAndroidBridge bridge;
    ApplicationQuitter::Quit();
    EXPECT_EQ(bridge.movedToBack, expected.first) << static_cast<int>(kind);
    EXPECT_EQ(bridge.quits, expected.second) << static_cast<int>(kind);
  }
}

}  // namespace
