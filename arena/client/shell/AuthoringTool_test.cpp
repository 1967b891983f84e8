// The authoring tool as scene 4 of the arena: only a developer run opens it; its sign-in works
// offline into its lobby, which loads the data set; the back key leaves through its back button;
// what it saves is what a new player meets.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "arena/client/authoring/ArenaAuthoringScreens.h"
#include "arena/client/authoring/AssetMaker.h"
#include "arena/client/authoring/story/StoryCreatorView.h"
#include "arena/client/authoring/story/StoryEnemiesPanel.h"
#include "arena/client/authoring/story/StoryEnemyWindow.h"
#include "arena/client/authoring/story/StoryStagePanel.h"
#include "arena/client/battle/units/Unit.h"
#include "arena/client/battle/VisualBattleManager.h"
#include "arena/data/LobbyContent.h"
#include "arena/client/shell/SceneFlowCommands.h"
#include "arena/client/shell/BattleByTapsFixture.h"
#include "arena/client/shell/ShellFixture.h"
#include "platform/base/Resources.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace fs = std::filesystem;

namespace {

using shell_testing::OfflinePlayTest;

class AuthoringToolTest : public OfflinePlayTest {
 protected:
  void SetUp() override {
    RegisterArenaAuthoringScreens();
    _root = fs::temp_directory_path() / ("authoring-tool-" + std::to_string(::getpid()));
    fs::remove_all(_root);
    platform::Resources::SetAuthoredRoot(_root.string());
    OfflinePlayTest::SetUp();
  }
  void TearDown() override {
    OfflinePlayTest::TearDown();
    LobbyContent::Clear();
    platform::Resources::SetAuthoredRoot("");
    fs::remove_all(_root);
  }
  // A tap on the middle of a shown object, as a finger would.
  void TapOn(const platform::SceneObject* object) {
    ASSERT_TRUE(object && object->ActiveInHierarchy());
    app.Step();
    app.Tap(platform::RectTransform::Get(const_cast<platform::SceneObject*>(object))->ScreenRect().Center());
    app.Step();
  }
  void TapOn(const platform::Component* c) { TapOn(c ? c->Object() : nullptr); }
  // Opens a drop-down by a tap, scrolls its list by drags until the option with that text shows,
  // and taps it.
  void Choose(platform::Dropdown* dropDown, const std::string& option) {
    TapOn(dropDown);
    ASSERT_TRUE(dropDown->List());
    platform::SceneObject* row = nullptr;
    for (platform::Label* label : dropDown->List()->GetComponentsInChildren<platform::Label>(false))
      if (label->Text() == option) row = label->Object()->Parent();
    ASSERT_TRUE(row) << "no option " << option;
    auto visible = [row] {
      platform::Graphic* hit = platform::EventSystem::Raycast(platform::RectTransform::Get(row)->ScreenRect().Center());
      for (platform::SceneObject* o = hit ? hit->Object() : nullptr; o; o = o->Parent())
        if (o == row) return true;
      return false;
    };
    const platform::Rect list = platform::RectTransform::Get(dropDown->List())->ScreenRect();
    for (int drags = 0; drags < 40 && !visible(); ++drags) {
      // Towards the option: a drag down brings the earlier options into view.
      const float step = platform::RectTransform::Get(row)->ScreenRect().Center().y > list.Center().y ? -list.height / 3
                                                                                                     : list.height / 3;
      app.Drag(list.Center(), {list.Center().x, list.Center().y + step});
      app.Step();
    }
    ASSERT_TRUE(visible()) << option << " never scrolled into view";
    TapOn(row);
  }
  fs::path _root;
};

platform::SceneObject* Shown(const std::string& name) {
  for (int i = 0; i < platform::SceneManager::SceneCount(); ++i)
    for (platform::SceneObject* root : platform::SceneManager::GetSceneAt(i)->RootObjects())
      for (platform::RectTransform* r : root->GetComponentsInChildren<platform::RectTransform>(false))
        if (r->Object()->Name() == name) return r->Object();
  return nullptr;
}

// Presses the shown button with that text, wherever it is; false when there is none.
bool Press(const std::string& text) {
  for (int i = 0; i < platform::SceneManager::SceneCount(); ++i)
    for (platform::SceneObject* root : platform::SceneManager::GetSceneAt(i)->RootObjects())
      for (platform::Button* b : root->GetComponentsInChildren<platform::Button>(false))
        if (auto* label = b->Object()->GetComponentInChildren<platform::Label>(false); label && label->Text() == text) {
          b->onClick.Invoke();
          return true;
        }
  return false;
}

TEST_F(AuthoringToolTest, ADeveloperRunOpensTheToolWhichSignsInOfflineAndLeavesByTheBackKey) {
  SwitchTo(SceneCode::AssetMaker);
  AssetMakerMediator* mediator = AssetMakerMediator::Instance();
  ASSERT_TRUE(mediator);
  MenuCanvas* menus = MenuCanvas::Instance();
  ASSERT_TRUE(menus);
  EXPECT_TRUE(menus->MenuNamed("Login")->Object()->ActiveSelf());
  EXPECT_FALSE(menus->MenuNamed("Lobby")->Object()->ActiveSelf());

  // The client's lobby entry goes to the tool: no server, no sign-in.
  EnterLobbyCommand().Execute();
  app.Step(2);
  EXPECT_TRUE(menus->MenuNamed("Lobby")->Object()->ActiveSelf());
  ASSERT_TRUE(mediator->Data());
  EXPECT_TRUE(mediator->Data()->IsLoaded());

  // "create names" asks first; Cancel saves nothing.
  mediator->GenerateVarrinNames();
  app.Step(40);
  ASSERT_TRUE(Press("Cancel"));
  app.Step(40);
  EXPECT_FALSE(AuthoredFiles::CurrentSet());

  // Escape presses the tool's registered back button, which returns to the game.
  ASSERT_TRUE(mediator->CurrentBackButton);
  app.Key(platform::KeyCode::Escape);
  EXPECT_TRUE(app.StepUntil([] { return SceneLoaderMediator::CurrentScene() == SceneCode::Main; }, 300));
}

TEST_F(AuthoringToolTest, AnOrdinaryRunRefusesToLoadTheTool) {
  platform::Log::SetDebugBuild(false);
  const SceneCode before = SceneLoaderMediator::CurrentScene();
  platform::LogCapture log;
  SceneLoaderMediator::LoadScene(SceneCode::AssetMaker);
  app.Step(30);
  EXPECT_EQ(SceneLoaderMediator::CurrentScene(), before);
  EXPECT_FALSE(AssetMakerMediator::Instance());
  EXPECT_TRUE(log.Contains("opens only in a developer run"));
}

TEST_F(AuthoringToolTest, TheFirstStageEditedInTheToolIsWhatANewPlayerFights) {
  // In the tool, by taps: every enemy of arena 0's first stage becomes a Demonling.
  SwitchTo(SceneCode::AssetMaker);
  TapOn(Shown("WorkOffline"));
  app.Step(2);
  TapOn(Shown("StoryCatalog"));
  app.Step(2);
  StoryCreatorView* story = nullptr;
  if (platform::SceneObject* editor = Shown("StoryCreatorView")) story = editor->GetComponent<StoryCreatorView>();
  ASSERT_TRUE(story && story->StagePanel && !story->StagePanel->Slots().empty());
  TapOn(story->StagePanel->Slots().front()->_selectButton.Get());
  const std::vector<StoryEnemySlot*> enemies = story->EnemyPanel->Slots();
  ASSERT_FALSE(enemies.empty());
  for (StoryEnemySlot* enemy : enemies) {
    TapOn(enemy->_selectButton.Get());
    TapOn(enemy->_editBtn.Get());
    ASSERT_TRUE(story->EnemyWindow->Object()->ActiveInHierarchy());
    Choose(story->EnemyWindow->_unitTypeDrp.Get(), "Demonling");
    app.Key(platform::KeyCode::Escape);  // closes the window, the edit kept
    app.Step();
    EXPECT_EQ(enemy->StageEnemy.UnitType, static_cast<int32_t>(UnitNameType::Demonling));
  }
  TapOn(Shown("CloseEditor"));  // closing the editor saves the set
  TapOn(Shown("ReturnToMain"));
  // The loading screen unloads the tool's scene on the way back to the hub.
  ASSERT_TRUE(app.StepUntil([] {
    return SceneLoaderMediator::CurrentScene() == SceneCode::Main && shell_testing::Root("MainContext") && !AssetMakerMediator::Instance();
  }, 300));
  // A new player on a fresh save, reading the authored set at sign-in.
  ASSERT_FALSE(LocalServerManager::PlayerInstance());
  arena::server::PlayerSave::WriteDeviceCopy({}, {});
  LobbyContent::Clear();
  TapToPlay();
  ASSERT_TRUE(app.StepUntil([] { return LocalServerManager::PlayerInstance() != nullptr; }, 600));
  CreateAndSelectRookie();
  auto entry = std::make_shared<EnterArenaMessage>();
  entry->ArenaID = static_cast<int32_t>(ArenaName::Chapter_0);
  entry->StageID = 0;
  Hub().Get<EnterArenaStageSignal>()->Dispatch(entry);
  road_testing::ExpectOnlyDemonlingsAgainstThePlayer(app);
}

}  // namespace
