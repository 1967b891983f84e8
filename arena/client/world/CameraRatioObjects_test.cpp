/*
 * Checks that loading the camera ratios from a missing folder still leaves a table, an empty one;
 * the root is restored before an assertion can return early.
 */
#include "arena/client/world/CameraRatioObjects.h"

#include <gtest/gtest.h>

#include "platform/base/Resources.h"

namespace {

TEST(CameraRatioObjectsTest, AMissingTableLoadsAsAnEmptyOne) {
  const std::string root = platform::Resources::Root();
  platform::Resources::SetRoot(root + "/no-such-folder");
  CameraRatioObjects::LoadCameraRatios();
  platform::Resources::SetRoot(root);
  ASSERT_TRUE(CameraRatioObjects::Loaded);
  EXPECT_TRUE(CameraRatioObjects::Loaded->Ratios.empty());
}

}  // namespace
