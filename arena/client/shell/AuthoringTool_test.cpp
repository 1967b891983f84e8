// The authoring tool as scene 4 of the arena: only a developer run opens it; its sign-in works
// offline into its lobby, which loads the data set; the back key leaves through its back button.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "arena/client/authoring/ArenaAuthoringScreens.h"
#include "arena/client/authoring/AssetMaker.h"
#include "arena/client/shell/SceneFlowCommands.h"
#include "arena/client/shell/ShellFixture.h"
#include "platform/base/Resources.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Label.h"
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
    platform::Resources::SetAuthoredRoot("");
    fs::remove_all(_root);
  }
  fs::path _root;
};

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

}  // namespace
