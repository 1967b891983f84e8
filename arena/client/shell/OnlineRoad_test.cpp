// The world arena and survival menus reached from the lobby by taps, as the executable lays out
// the hub: the world arena's search, which the offline server cannot serve, ends with a message.
#include <gtest/gtest.h>

#include "arena/client/accounts/online/CustomGamesPanel.h"
#include "arena/client/kit/ports/ShellPort.h"
#include "arena/client/accounts/online/GameLobbyManager.h"
#include "arena/client/accounts/online/GameSelectMediator.h"
#include "arena/client/accounts/online/OnlineArenaManager.h"
#include "arena/client/accounts/online/SurvivalManager.h"
#include "arena/client/kit/Tab.h"
#include "platform/ui/InputField.h"
#include "arena/client/accounts/online/WorldArenaManager.h"
#include "arena/client/kit/Menu.h"
#include "arena/client/kit/MenuShell.h"
#include "arena/client/kit/PopUpSubHandler.h"
#include "arena/client/shell/ItemCommands.h"
#include "arena/client/shell/RoadFixture.h"
#include "arena/server/player/PlayerProgressManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

using namespace platform;
using Code = kit::Menu::TypeOfMenu;

namespace {

class OnlineRoadTest : public road_testing::MenuRoadTest {
 protected:
  void SetUp() override {
    MenuRoadTest::SetUp();
    if (HasFatalFailure()) return;
    // A player who finished the story once: the world arena and survival are open.
    PlayerGameProgress& progress = Player()->PlayerProgressManager->PlayerGameProgress;
    progress.HasWorldArena = progress.HasSurvivalMode = progress.HasOnlineArena = true;
    const PlayerCombinedPayLoad payLoad = Player()->CreatePayLoad();
    Store()->UpdatePlayerData(&payLoad);
    ShellPort::Get().GoToMenuOfType(Code::Lobby);
    app.Step(30);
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
  static Code Current() { return ShellPort::Get().CurrentMenu() ? ShellPort::Get().CurrentMenu()->MenuType() : Code::Other; }
};

TEST_F(OnlineRoadTest, TheWorldArenaSearchEndsWithAMessageAndTheWayBackWorks) {
  ASSERT_EQ(Current(), Code::Lobby);
  TapOn(Named(ShellPort::Get().CurrentMenu()->Object(), "Button World_Arena"));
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
  TapOn(Named(ShellPort::Get().CurrentMenu()->Object(), "Button Survival"));
  ASSERT_TRUE(app.StepUntil([] { return Current() == Code::SurvivalMode; }, 300));
  app.Step(30);
  auto* screen = ShellPort::Get().CurrentMenu()->Object()->GetComponent<SurvivalManager>();
  ASSERT_NE(screen, nullptr);
  const float before = RectTransform::Get(screen->_bg.Get())->AnchoredPosition().x;
  const Rect area = RectTransform::Get(screen->ScrollView->Object())->ScreenRect();
  app.Drag({area.Center().x + area.width * 0.3f, area.Center().y}, {area.Center().x - area.width * 0.3f, area.Center().y}, 20);
  app.Step(10);
  EXPECT_NE(RectTransform::Get(screen->_bg.Get())->AnchoredPosition().x, before) << "the background drifts";
  TapOn(screen->_returnBtn->Object());
  EXPECT_TRUE(app.StepUntil([] { return Current() == Code::Lobby; }, 300));
}

TEST_F(OnlineRoadTest, CustomGamesCreateALobbyThatChatsAndIsLeftAndANormalSearchEndsWithAMessage) {
  TapOn(Named(ShellPort::Get().CurrentMenu()->Object(), "Button Online_Arena"));
  ASSERT_TRUE(app.StepUntil([] { return Current() == Code::OnlineArena; }, 300));
  app.Step(30);
  OnlineArenaManager* screen = OnlineArenaManager::Instance();
  ASSERT_NE(screen, nullptr);
  GameSelectMediator* mediator = GameSelectMediator::Instance();
  ASSERT_NE(mediator, nullptr);
  EXPECT_EQ(screen->StateOf(), OnlineArenaManager::OnlineArenaState::CustomGames);

  TapOn(screen->_customGamesPanel->_createGameBtn->Object());
  ASSERT_EQ(screen->StateOf(), OnlineArenaManager::OnlineArenaState::Create);
  CreateGameManager* page = screen->_createGameManager.Get();
  TapOn(page->_gameTitleInputText->Object());
  app.Type("Den");
  app.Key(KeyCode::Return);
  app.Step();
  TapOn(page->_createBtn->Object());
  EXPECT_EQ(screen->StateOf(), OnlineArenaManager::OnlineArenaState::Create) << "no server answers the creation";

  // The lobby server's answer, as it would send it.
  GameLobbyPreferenceData lobby;
  lobby.Name = "Den";
  lobby.GameType = 11;
  lobby.Players = std::vector<GameLobbyPlayer>{{"me", "Rookie", 0, 0, 0, 1, {}}};
  mediator->EnterGameLobby(lobby);
  app.Step();
  ASSERT_EQ(screen->StateOf(), OnlineArenaManager::OnlineArenaState::Lobby);
  auto chatIn = std::make_shared<GameLobbyChatMessage>();
  chatIn->ChatMsgData = {"Tanya", "<size=400>{0}"};
  mediator->OnChatReceived(std::static_pointer_cast<NetworkMessage>(chatIn));
  EXPECT_NE(screen->_gameLobbyManager->_gameLobbyChatManager->_chatText->Text().find("&lt;size=400&gt;{0}"), std::string::npos);
  // The back key leaves the lobby first (the request goes out), the server's notice ends it.
  EXPECT_TRUE(MenuShellHooks::GameLobbyTakesBackKey());
  TapOn(screen->_gameLobbyManager->_quitLobby->Object());
  mediator->OnExitGameLobby(std::static_pointer_cast<NetworkMessage>(std::make_shared<GameLobbyMessage>()));
  app.Step();
  EXPECT_EQ(screen->StateOf(), OnlineArenaManager::OnlineArenaState::CustomGames);

  TapOn(screen->_gameTypeTabs[1]->Object());
  NormalGamePanel* normal = screen->_normalGamePanel.Get();
  ASSERT_TRUE(normal->_startButton->Object()->ActiveInHierarchy());
  TapOn(normal->_startButton->Object());
  EXPECT_TRUE(app.StepUntil([] { return PopUpSubHandler::Instance()->IsPopUpOn(); }, 60)) << "the search ends with a message";
  EXPECT_EQ(screen->StateOf(), OnlineArenaManager::OnlineArenaState::CustomGames);
  app.Key(KeyCode::Escape);
  app.Step(5);
  TapOn(screen->_returnBtn->Object());
  EXPECT_TRUE(app.StepUntil([] { return Current() == Code::Lobby; }, 300));
}

}  // namespace
