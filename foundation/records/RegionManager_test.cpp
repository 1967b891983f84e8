#include "foundation/records/RegionManager.h"

#include <gtest/gtest.h>

#include "platform/base/Clock.h"

namespace {

class RegionManagerTest : public ::testing::Test {
 protected:
  void TearDown() override { platform::Clock::ClearFake(); }
};

TEST_F(RegionManagerTest, ClosestRegionByBaseUtcOffset) {
  struct Case {
    float hours;
    BackendRegion expected;
  };
  const Case cases[] = {{0, BackendRegion::EUWest},       {2, BackendRegion::EUWest},
                        {-3, BackendRegion::Brazil},      {-4, BackendRegion::USEast},
                        {-5, BackendRegion::USEast},      {-6, BackendRegion::USCentral},
                        {-8, BackendRegion::USCentral},   {-10, BackendRegion::USCentral},
                        {5.5f, BackendRegion::Singapore}, {10, BackendRegion::Singapore},
                        {12, BackendRegion::Singapore},   {13, BackendRegion::USCentral},
                        {-12, BackendRegion::Singapore}};
  for (const Case& c : cases) {
    platform::Clock::SetFake(platform::DateTime{}, static_cast<int32_t>(c.hours * 60));
    EXPECT_EQ(RegionManager::GetClosestServer(), c.expected) << c.hours;
  }
  platform::Clock::SetFake(platform::DateTime{}, -4 * 60);
  std::vector<BackendRegion> order = RegionManager::GetClosestServers();
  ASSERT_EQ(order.size(), 5u);
  EXPECT_EQ(order[0], BackendRegion::USEast);  // a tie keeps the list order
  EXPECT_EQ(order[1], BackendRegion::Brazil);
}

TEST_F(RegionManagerTest, IndicesAndNames) {
  EXPECT_EQ(RegionManager::GetServerIndex(BackendRegion::Brazil), 3);
  EXPECT_EQ(RegionManager::GetServerIndex(BackendRegion::Japan), -1);
  EXPECT_EQ(RegionManager::GetRegionFromIndex(-1), BackendRegion::USEast);
  EXPECT_EQ(RegionManager::GetRegionFromIndex(4), BackendRegion::Singapore);
  EXPECT_EQ(RegionManager::GetRegionFromIndex(5), BackendRegion::USCentral);
  EXPECT_EQ(RegionManager::GetServerName(BackendRegion::Singapore), "Asia");
  EXPECT_EQ(RegionManager::GetServerName(BackendRegion::EUWest), "EUWest");
  EXPECT_EQ(RegionManager::GetServerName(static_cast<BackendRegion>(42)), "42");
  auto [d0, d1] = RegionManager::GetDistanceFromServer(2, 2);
  EXPECT_EQ(d0, 0);
  EXPECT_EQ(d1, 24);
}

}  // namespace
