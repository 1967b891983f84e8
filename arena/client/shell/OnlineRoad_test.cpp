// The world arena and survival menus reached from the lobby by taps, as the executable lays out
// the hub: the world arena's search, which the offline server cannot serve, ends with a message.
#include <gtest/gtest.h>

#include "arena/client/accounts/online/SurvivalManager.h"
#include "arena/client/accounts/online/WorldArenaManager.h"
#include "arena/client/kit/Menu.h"
#include "arena/client/kit/MenuShell.h"
#include "arena/client/kit/PopUpSubHandler.h"
#include "arena/client/shell/ArenaScreenRegistration.h"
#include "arena/client/shell/ItemCommands.h"
#include "arena/client/shell/RoadFixture.h"
#include "arena/client/world/cameras/CameraMediator.h"
#include "arena/server/facade/BattleServer.h"
#include "arena/server/player/PlayerProgressManager.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

using namespace platform;
using Code = kit::Menu::TypeOfMenu;

namespace {

class OnlineRoadTest : public road_testing::RoadTest {
 protected:
  void SetUp() override {
    Templates::Clear();
    RegisterArenaScreens();
    SceneManager::Register(2, "Battle", [](Scene&) { BuildArenaSceneRoot(SceneCode::Battle); });
    arena::server::InstallBattleServer();
    RoadTest::SetUp();
    SceneManager::Register(1, "Main", [](Scene&) {
      BuildArenaSceneRoot(SceneCode::Main);
      Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
      Templates::Instantiate("Prefabs/Menus/MenuShell", canvas->Object());
    });
    SceneManager::UnloadScene(SceneManager::GetSceneByBuildIndex(1));
    app.Step();
    SceneManager::LoadScene(1, LoadSceneMode::Additive);
    ASSERT_TRUE(app.StepUntil([] { return MenuShell::GoToMenuOfType && CameraMediator::Instance(); }, 300));
    app.Step(2);
    // A player who finished the story once: the world arena and survival are open.
    PlayerGameProgress& progress = Player()->PlayerProgressManager->PlayerGameProgress;
    progress.HasWorldArena = progress.HasSurvivalMode = true;
    const PlayerCombinedPayLoad payLoad = Player()->CreatePayLoad();
    Store()->UpdatePlayerData(&payLoad);
    MenuShell::GoToMenuOfType(Code::Lobby);
    app.Step(30);
  }
  void TearDown() override {
    arena::server::BattleRoom::Create = nullptr;
    arena::server::PlayerProgressManager::EnemyGenerator = nullptr;
    RoadTest::TearDown();
  }

  void TapOn(SceneObject* o) {
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(o->ActiveInHierarchy()) << o->Name();
    app.Tap(RectTransform::Get(o)->ScreenRect().Center());
    app.Step();
  }
  static SceneObject* Named(SceneObject* under, const std::string& name) {
    for (Button* b : under->GetComponentsInChildren<Button>(true))
      if (b->Object()->Name() == name) return b->Object();
    return nullptr;
  }
  static Code Current() { return MenuShell::CurrentMenu() ? MenuShell::CurrentMenu()->MenuType() : Code::Other; }
};

TEST_F(OnlineRoadTest, TheWorldArenaSearchEndsWithAMessageAndTheWayBackWorks) {
  ASSERT_EQ(Current(), Code::Lobby);
  TapOn(Named(MenuShell::CurrentMenu()->Object(), "Button World_Arena"));
  ASSERT_TRUE(app.StepUntil([] { return Current() == Code::WorldArena; }, 300));
  app.Step(30);
  WorldArenaManager* screen = WorldArenaManager::Instance();
  ASSERT_NE(screen, nullptr);
  SceneObject* play = screen->_onPlayBtn2->Object();
  TapOn(play);
  EXPECT_TRUE(WorldArenaManager::SearchingGame);
  EXPECT_FALSE(play->ActiveSelf());
  app.StepSeconds(1);
  EXPECT_TRUE(PopUpSubHandler::Instance()->IsPopUpOn()) << "the search ended with a message";
  EXPECT_TRUE(play->ActiveSelf());
  app.Key(KeyCode::Escape);
  app.Step(5);
  TapOn(screen->_backBtn->Object());
  EXPECT_TRUE(app.StepUntil([] { return Current() == Code::Lobby; }, 300));
}

TEST_F(OnlineRoadTest, SurvivalOpensItsLockedRowAndGoesBack) {
  TapOn(Named(MenuShell::CurrentMenu()->Object(), "Button Survival"));
  ASSERT_TRUE(app.StepUntil([] { return Current() == Code::SurvivalMode; }, 300));
  app.Step(30);
  auto* screen = MenuShell::CurrentMenu()->Object()->GetComponent<SurvivalManager>();
  ASSERT_NE(screen, nullptr);
  const float before = RectTransform::Get(screen->_bg.Get())->AnchoredPosition().x;
  const Rect area = RectTransform::Get(screen->ScrollView->Object())->ScreenRect();
  app.Drag({area.Center().x + area.width * 0.3f, area.Center().y}, {area.Center().x - area.width * 0.3f, area.Center().y}, 20);
  app.Step(10);
  EXPECT_NE(RectTransform::Get(screen->_bg.Get())->AnchoredPosition().x, before) << "the background drifts";
  TapOn(screen->_returnBtn->Object());
  EXPECT_TRUE(app.StepUntil([] { return Current() == Code::Lobby; }, 300));
}

}  // namespace
