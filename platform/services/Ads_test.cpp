/*
 * Drives LocalAds by hand through the main loop and checks what its callbacks report. The
 * callbacks write into locals of the test body, and one RunDue call stands for one frame, so a
 * result is looked at only after the loop has run. Network start-up is shared by the whole
 * process, so the fixture resets it before each test.
 */
#include "platform/services/Ads.h"

#include <gtest/gtest.h>

#include "platform/fakes/TestOwner.h"
#include "platform/base/MainLoop.h"
#include "platform/services/AdsLocal.h"
#include "platform/base/BuildSettings.h"

namespace platform {
namespace {

class AdsTest : public ::testing::Test {
 protected:
  // A callback left in the queue by another test would write into locals that are gone, so the
  // queue is emptied before and after each test.
  void SetUp() override {
    MainLoop::Clear();
    LocalAds::ResetProcessState();
  }
  void TearDown() override {
    MainLoop::Clear();
    BuildSettings::Reload();
  }
};

TEST_F(AdsTest, EachNetworkStartsOncePerProcessWhateverObjectAsks) {
  for (AdNetwork network : {AdNetwork::First, AdNetwork::Second}) {
    int answers = 0;
    LocalAds one, two;
    one.Initialize(network, true, {platform::testing::TestOwner(), [&](bool ok, AdInitializationError, const std::string&) { answers += ok; }});
    two.Initialize(network, true, {platform::testing::TestOwner(), [&](bool ok, AdInitializationError, const std::string&) { answers += ok; }});
    // Still 0, because the answer is posted to the loop and not given inside Initialize.
    EXPECT_EQ(answers, 0);
    MainLoop::RunDue();
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(LocalAds::InitializationCount(network), 1);
    EXPECT_TRUE(two.IsInitialized(network));
  }
}

TEST_F(AdsTest, RewardedPlaceholderCompletesAfterItsFramesAndOnlyWhenLoaded) {
  LocalAds ads;
  ads.Initialize(AdNetwork::Second, false, nullptr);
  MainLoop::RunDue();

  std::optional<AdShowResult> unloaded;
  ads.Show(AdKind::Rewarded, "Rewarded_Android", {platform::testing::TestOwner(), [&](AdShowResult r, const std::string&) { unloaded = r; }});
  MainLoop::RunDue();
  EXPECT_EQ(unloaded, AdShowResult::Failed);

  bool loaded = false;
  ads.Load(AdKind::Rewarded, "Rewarded_Android", {platform::testing::TestOwner(), [&](bool ok, const std::string&) { loaded = ok; }});
  MainLoop::RunDue();
  ASSERT_TRUE(loaded);
  std::optional<AdShowResult> shown;
  ads.Show(AdKind::Rewarded, "Rewarded_Android", {platform::testing::TestOwner(), [&](AdShowResult r, const std::string&) { shown = r; }});
  // Runs 29 frames (i = 1 to 29) of the 30; the single RunDue after the check is the 30th, on
  // which the result arrives.
  for (int i = 1; i < LocalAds::kRewardedFrames; ++i) MainLoop::RunDue();
  EXPECT_FALSE(shown) << "the placeholder is still up";
  MainLoop::RunDue();
  EXPECT_EQ(shown, AdShowResult::Completed);
  EXPECT_FALSE(ads.IsLoaded("Rewarded_Android")) << "a shown ad must be loaded again";
}

TEST_F(AdsTest, ANetworkWithoutItsIdFailsToStart) {
  ASSERT_TRUE(BuildSettings::LoadFromText(R"({"Ads": {}})"));
  std::optional<AdInitializationError> error;
  // The LocalAds is a temporary, gone before the loop runs; its answer must come all the same.
  LocalAds().Initialize(AdNetwork::First, false,
                        {platform::testing::TestOwner(), [&](bool ok, AdInitializationError e, const std::string&) { error = ok ? AdInitializationError::None : e; }});
  MainLoop::RunDue();
  EXPECT_EQ(error, AdInitializationError::InvalidArgument);
  EXPECT_FALSE(LocalAds().IsInitialized(AdNetwork::First));
}

}  // namespace
}  // namespace platform
