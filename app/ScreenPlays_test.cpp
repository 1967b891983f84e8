// Each arcade and hub screen played to its end through input alone, in a started game: the screen
// ends (won where a sensible player wins), its end screen is left by its button, and the game
// shows another screen.
#include "app/ScreenPlays.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Label.h"
#include "zorv/play/MiniGameEndScreen.h"
#include "zorv/run/MiniGameManager.h"

namespace {

enum class Ends { Won, PlayedOut, NoEndScreen };

struct Case {
  MiniGameType type;
  const char* name;
  Ends ends;
  int shootAtMove;  // a 1920x1080 picture after that many of the player's moves, 0 for none
};

class ScreenPlays : public ::testing::TestWithParam<Case> {};

TEST_P(ScreenPlays, PlayedToItsEndTheGameMovesOn) {
  const Case& c = GetParam();
  // Pictures need the full size; the rest play on a smaller window, which is quicker.
  ScreenTour tour(c.shootAtMove ? 1920 : 960, c.shootAtMove ? 1080 : 540);
  ASSERT_TRUE(tour.StartGame());
  ASSERT_TRUE(tour.ShowScreen(c.type));
  int moves = 0;
  std::string picture;
  const bool ended = PlayScreen(tour, c.type, [&] {
    if (++moves != c.shootAtMove) return;
    picture = platform::testing::OutputDir() + "/zorv-play-" + c.name + ".png";
    EXPECT_TRUE(tour.Screenshot(picture));
  });
  ASSERT_TRUE(ended) << c.name << " did not end after " << tour.FramesRun() << " frames";
  if (!picture.empty()) {
    EXPECT_GT(platform::testing::DistinctColours(picture), 8u) << picture;
  }

  MiniGame_EndScreen* end = MiniGame_EndScreen::Instance();
  const bool endShown = end && end->Object()->ActiveInHierarchy();
  EXPECT_EQ(endShown, c.ends != Ends::NoEndScreen);
  if (endShown) {
    ASSERT_TRUE(end->_title);
    if (c.ends == Ends::Won) {
      EXPECT_EQ(end->_title->Text(), MiniGame_EndScreen::VICTORY);
    }
    EXPECT_TRUE(LeaveEndScreen(tour)) << "stuck on the end screen after " << c.name;
  }
  MiniGame* now = MiniGameManager::MiniGame();
  ASSERT_NE(now, nullptr);
  EXPECT_NE(now->Type(), c.type);
}

using T = MiniGameType;
INSTANTIATE_TEST_SUITE_P(
    EveryPlayedScreen, ScreenPlays,
    ::testing::Values(Case{T::MemoryGame, "memory", Ends::Won, 240}, Case{T::Puzzle, "puzzle", Ends::Won, 0},
                      Case{T::Piano, "piano", Ends::Won, 0}, Case{T::FlappyBat, "flappy", Ends::PlayedOut, 330},
                      Case{T::ArmWrestling, "armwrestling", Ends::Won, 0}, Case{T::Quest, "quest", Ends::NoEndScreen, 0},
                      // Every chest pays: any pick wins.
                      Case{T::GuessTheHand, "chest", Ends::Won, 0}, Case{T::Sleep, "camp", Ends::NoEndScreen, 0},
                      Case{T::TapTap, "taptap", Ends::Won, 0}, Case{T::BlobWars, "blobwars", Ends::PlayedOut, 0}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
