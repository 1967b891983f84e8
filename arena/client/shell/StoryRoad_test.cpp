// The story mode through the arena's real hub by input: the lobby's Adventure button opens the
// chapter page over the hub camera's chapter map, a new player finds the first arena open, and a
// tap on its first stage loads the battle.
#include "arena/client/shell/ItemCommands.h"
#include "arena/client/kit/ports/ShellPort.h"
#include "arena/client/shell/RoadFixture.h"

#include "arena/client/kit/menu/Menu.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/world/cameras/CameraMediator.h"
#include "arena/client/world/story/ArenaButton.h"
#include "arena/client/world/story/ChapterSelectionManager.h"
#include "arena/client/world/story/StageNodeMap.h"

namespace {

class StoryRoadTest : public road_testing::MenuRoadTest {};

TEST_F(StoryRoadTest, FromTheLobbyThroughTheChapterPageIntoTheFirstBattle) {
  ShellPort::Get().GoToMenuOfType(kit::Menu::TypeOfMenu::Lobby);
  app.Step(30);
  ASSERT_NE(Store()->GameProgress(), nullptr);
  ASSERT_TRUE(PlayerData::GetArenaProgress(0).has_value());
  ChapterSelectionManager* page = road_testing::OpenChapterPageByTaps(app);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(CameraMediator::Instance()->View()->IsOnChapterSelction);
  ASSERT_FALSE(page->ArenaButtons.empty());
  EXPECT_EQ(page->ArenaButtons[0]->State(), ArenaLockType::Unlocked);
  for (size_t i = 1; i < page->ArenaButtons.size(); ++i)
    EXPECT_EQ(page->ArenaButtons[i]->State(), ArenaLockType::Locked) << "arena " << i;
  EXPECT_FALSE(page->_rightBtn->Object()->ActiveSelf()) << "the second arena is closed";

  ASSERT_NO_FATAL_FAILURE(road_testing::TapFirstStage(app, page));
  EXPECT_TRUE(app.StepUntil([] { return road_testing::InBattle(); }, 600)) << "the first stage's battle loads";
}

}  // namespace
