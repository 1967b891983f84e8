// The story mode through the arena's real hub by input: the lobby's Adventure button opens the
// chapter page over the hub camera's chapter map, a new player finds the first arena open, and a
// tap on its first stage loads the battle.
#include "arena/client/shell/ItemCommands.h"
#include "arena/client/shell/RoadFixture.h"

#include "arena/client/kit/Menu.h"
#include "arena/client/kit/MenuShell.h"
#include "arena/client/world/cameras/CameraMediator.h"
#include "arena/client/world/story/ArenaButton.h"
#include "arena/client/world/story/ChapterSelectionManager.h"
#include "arena/client/world/story/StageNodeMap.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {

class StoryRoadTest : public road_testing::MenuRoadTest {
 protected:
  // A tap at the middle of an interface object.
  void TapOn(SceneObject* o) {
    ASSERT_NE(o, nullptr);
    const Rect r = RectTransform::Get(o)->ScreenRect();
    app.Tap(r.Center());
    app.Step();
  }
  static bool InBattle() {
    for (int i = 0; i < SceneManager::SceneCount(); ++i)
      for (SceneObject* root : SceneManager::GetSceneAt(i)->RootObjects())
        if (root->Name() == "BattleContext") return true;
    return false;
  }
};

TEST_F(StoryRoadTest, FromTheLobbyThroughTheChapterPageIntoTheFirstBattle) {
  MenuShell::GoToMenuOfType(kit::Menu::TypeOfMenu::Lobby);
  app.Step(30);
  kit::Menu* lobby = MenuShell::CurrentMenu();
  ASSERT_NE(lobby, nullptr);
  ASSERT_EQ(lobby->MenuType(), kit::Menu::TypeOfMenu::Lobby);
  ASSERT_NE(Store()->GameProgress(), nullptr);
  ASSERT_TRUE(PlayerData::GetArenaProgress(0).has_value());
  SceneObject* adventure = nullptr;
  for (platform::Button* b : lobby->Object()->GetComponentsInChildren<platform::Button>(true))
    if (b->Object()->Name() == "Button Adventure") adventure = b->Object();
  TapOn(adventure);

  ChapterSelectionManager* page = ChapterSelectionManager::Instance();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->Object()->ActiveInHierarchy()) << "the chapter page opened";
  EXPECT_TRUE(CameraMediator::Instance()->View()->IsOnChapterSelction);
  ASSERT_FALSE(page->ArenaButtons.empty());
  EXPECT_EQ(page->ArenaButtons[0]->State(), ArenaLockType::Unlocked);
  for (size_t i = 1; i < page->ArenaButtons.size(); ++i)
    EXPECT_EQ(page->ArenaButtons[i]->State(), ArenaLockType::Locked) << "arena " << i;
  EXPECT_FALSE(page->_rightBtn->Object()->ActiveSelf()) << "the second arena is closed";

  ASSERT_NE(page->NodeMap, nullptr);
  ASSERT_FALSE(page->NodeMap->Nodes().empty());
  app.Step(30);
  TapOn(page->NodeMap->Nodes().front().button->Object());
  EXPECT_TRUE(app.StepUntil([] { return InBattle(); }, 600)) << "the first stage's battle loads";
}

}  // namespace
