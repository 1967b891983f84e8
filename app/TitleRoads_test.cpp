// The rooms beside the run, reached from the title through input alone: the trophy room and the
// gallery and back, the hub, and from the hub both ad screens, each showing the ad service's card
// before the game goes on to the hub screen the router picks.
#include <gtest/gtest.h>

#include "app/RunPlayer.h"
#include "app/ScreenTour.h"
#include "platform/core/World.h"
#include "platform/serviceui/AdPlaceholder.h"

namespace {

using T = MiniGameType;
constexpr int kMinute = 60 * 60;

bool AdCardShown() {
  for (platform::Scene* scene : platform::World::Get().Scenes())
    for (platform::SceneObject* root : scene->RootObjects())
      if (root->ActiveInHierarchy() && root->GetComponentInChildren<platform::AdPlaceholder>(false)) return true;
  return false;
}

struct Roads : ::testing::Test {
  ScreenTour tour{960, 540};
  RunPlayer player{tour};

  void SetUp() override {
    ASSERT_TRUE(tour.StartGame());
    // A first start plays its story screens before the title.
    ASSERT_TRUE(player.PlayUntil([] { return RunPlayer::Screen() == T::TapScreen; }, 3 * kMinute)) << RunPlayer::Describe();
    player.StepSeconds(0.5f);
  }

  // Taps a button by name once it shows, then waits for the screen it leads to.
  void Go(const std::string& button, T to) {
    ASSERT_TRUE(player.WaitUntil([&] { return RunPlayer::FindButton(button) != nullptr; }, 300))
        << "no " << button << ": " << RunPlayer::Describe();
    ASSERT_TRUE(player.TapButtonNamed(button));
    ASSERT_TRUE(player.WaitForScreen(to, 300)) << button << " did not lead to " << EnumToString(to) << ": " << RunPlayer::Describe();
    // The dimmer uncovers the new screen before it takes a tap.
    if (to != T::AdScreenInterstitial && to != T::AdScreenReward) player.StepSeconds(1.0f);
  }

  // An ad screen shows the ad card, then goes on by itself to a hub screen.
  void AdThenHub(T ad) {
    ASSERT_TRUE(player.WaitUntil(AdCardShown, 120)) << EnumToString(ad) << " showed no ad";
    ASSERT_TRUE(player.WaitUntil([] { return RunPlayer::Screen() == T::Avatar || RunPlayer::Screen() == T::NodeMap; }, 300))
        << EnumToString(ad) << " did not go on: " << RunPlayer::Describe();
    EXPECT_FALSE(AdCardShown());
  }
};

TEST_F(Roads, FromTheTitleToTheTrophyRoomTheGalleryTheHubAndBothAdScreens) {
  ASSERT_NO_FATAL_FAILURE(Go("TrophyRoomButton", T::TrophyRoom));
  ASSERT_NO_FATAL_FAILURE(Go("ReturnButton", T::TapScreen));
  ASSERT_NO_FATAL_FAILURE(Go("GalleryButton", T::CutsceneScreen));
  ASSERT_NO_FATAL_FAILURE(Go("Return", T::TapScreen));

  ASSERT_NO_FATAL_FAILURE(Go("HubButton", T::Lobby));
  ASSERT_NO_FATAL_FAILURE(Go("WatchAdButton", T::AdScreenReward));
  ASSERT_NO_FATAL_FAILURE(AdThenHub(T::AdScreenReward));

  // The avatar screen's own way back leads to the title again.
  player.StepSeconds(1.0f);
  player.Key(platform::KeyCode::Escape);
  ASSERT_TRUE(player.WaitForScreen(T::TapScreen, 300)) << RunPlayer::Describe();
  player.StepSeconds(1.0f);
  ASSERT_NO_FATAL_FAILURE(Go("HubButton", T::Lobby));
  // The hub's way on passes an ad break.
  ASSERT_NO_FATAL_FAILURE(Go("PlayButton", T::AdScreenInterstitial));
  ASSERT_NO_FATAL_FAILURE(AdThenHub(T::AdScreenInterstitial));
}

TEST_F(Roads, TheHubsRoomsLeadBackToTheTitle) {
  ASSERT_NO_FATAL_FAILURE(Go("HubButton", T::Lobby));
  ASSERT_NO_FATAL_FAILURE(Go("TrophyRoomButton", T::TrophyRoom));
  ASSERT_NO_FATAL_FAILURE(Go("ReturnButton", T::TapScreen));
  ASSERT_NO_FATAL_FAILURE(Go("HubButton", T::Lobby));
  ASSERT_NO_FATAL_FAILURE(Go("GalleryButton", T::CutsceneScreen));
  ASSERT_NO_FATAL_FAILURE(Go("Return", T::TapScreen));
}

}  // namespace
