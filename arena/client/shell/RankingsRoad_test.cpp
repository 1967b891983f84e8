// The statistics screen by input through the real scenes and menus at 1920x1080: from the lobby's
// Leaderboards button to the player's own profile, whose empty equipment places are drawn as such;
// then the Story leaderboard, which names the player's row or says it has no entries.
#include <gtest/gtest.h>

#include "arena/client/accounts/rankings/LeaderBoards.h"
#include "arena/client/accounts/rankings/PlayerStatisticsManager.h"
#include "arena/client/accounts/rankings/PlayerViewer.h"
#include "arena/client/kit/items/ItemSlot.h"
#include "arena/client/kit/items/ItemSlotPanel.h"
#include "arena/client/kit/menu/MenuTexts.h"
#include "arena/client/shell/RoadFixture.h"
#include "arena/client/shell/RoadLookFixture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

using namespace platform;
using Code = kit::Menu::TypeOfMenu;

namespace {

class RankingsRoadTest : public road_testing::InLanguage<road_testing::TitleRoadTest> {};

TEST_P(RankingsRoadTest, TheProfileDrawsItsEmptyPlacesAndAnEmptyStoryLeaderboardSaysSo) {
  ASSERT_NO_FATAL_FAILURE(SignInWithAWarrior("Rookie"));
  CloseLobbyGreetings();
  TapAt("LandingLobby/Leaders");
  ASSERT_TRUE(WaitFor(Code::Leaderboards));
  app.StepSeconds(1);
  PlayerStatisticsManager* screen = Menus().CurrentMenu()->Object()->GetComponentInChildren<PlayerStatisticsManager>();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->PlayerViewer && screen->PlayerViewer->Object()->ActiveInHierarchy()) << "the own profile opens";

  // A new warrior wears nothing: each of the twelve places shows the outline of what it holds.
  int empties = 0;
  for (ItemSlotPanel* panel : screen->PlayerViewer->_inventoryParentGO->GetComponentsInChildren<ItemSlotPanel>())
    for (const auto& held : panel->ItemSlotArray) {
      ItemSlot* slot = held.Get();
      ASSERT_NE(slot, nullptr);
      if (!slot->IsEmpty) continue;
      ++empties;
      SCOPED_TRACE(EnumToString(panel->Location()));
      const bool drawn = slot->ItemImage->Object()->ActiveInHierarchy();
      EXPECT_TRUE(!drawn || slot->ItemImage->Sprite()) << "no blank picture in an empty place";
      if (drawn) EXPECT_EQ(slot->ItemImage->Sprite(), panel->_specialSprite);
    }
  EXPECT_EQ(empties, 12);
  road_testing::LookAt(app, "profile");
  app.Screenshot(platform::testing::OutputDir() + "/arena-road-profile-" + Option::CurrentLanguage() + ".png");

  // The Story leaderboard has no one on it offline: it says so rather than showing an empty panel.
  TapOn(screen->PlayerViewer->_btn_Leaders->Object());
  app.StepSeconds(0.5f);
  LeaderBoardManager* boards = screen->LeaderBoardManager.Get();
  ASSERT_TRUE(boards && boards->Object()->ActiveInHierarchy());
  TapOn(boards->_btnTopStory->Object());
  app.StepSeconds(0.5f);
  LeaderBoardPanel* panel = boards->LeaderBoardPanel.Get();
  ASSERT_NE(panel, nullptr);
  int rows = 0;
  for (const auto& slot : panel->Slots) rows += slot && slot->Object()->ActiveInHierarchy() ? 1 : 0;
  EXPECT_EQ(rows, 0);
  ASSERT_TRUE(panel->_emptyTxt);
  EXPECT_TRUE(panel->_emptyTxt->Object()->ActiveInHierarchy());
  EXPECT_EQ(panel->_emptyTxt->Text(), InEnglish() ? "No entries on this leaderboard yet."
                                                  : kit::MenuText("RANKINGS_NO_ENTRIES", "Setup/RankingsTexts"));
  road_testing::LookAt(app, "rankings-story");
  app.Screenshot(platform::testing::OutputDir() + "/arena-road-rankings-story-" + Option::CurrentLanguage() + ".png");
}

INSTANTIATE_TEST_SUITE_P(Languages, RankingsRoadTest, road_testing::kRoadLanguages, road_testing::LanguageCaseName);

}  // namespace
