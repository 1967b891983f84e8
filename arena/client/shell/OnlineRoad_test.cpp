// The world arena and survival menus reached from the lobby by taps, as the executable lays out
// the hub: the world arena's search, which the offline server cannot serve, ends with a message.
#include <gtest/gtest.h>

#include "arena/client/accounts/online/CustomGamesPanel.h"
#include "arena/client/kit/ports/ShellPort.h"
#include "arena/client/accounts/online/GameLobbyManager.h"
#include "arena/client/accounts/online/GameSelectMediator.h"
#include "arena/client/accounts/online/OnlineArenaManager.h"
#include "arena/client/accounts/online/SurvivalManager.h"
#include "arena/client/kit/widgets/Tab.h"
#include "arena/client/kit/ports/AccountsPort.h"
#include "platform/ui/InputField.h"
#include "arena/client/accounts/online/WorldArenaManager.h"
#include "arena/client/accounts/online/GameTypeButton.h"
#include "arena/client/accounts/online/GameTypeDisplay.h"
#include "arena/client/accounts/online/OnlineTexts.h"
#include "arena/client/accounts/online/WorldPlayerFinder.h"
#include "arena/client/kit/popups/PopUpWindow.h"
#include "platform/base/Time.h"
#include "platform/binding/CommandBinder.h"
#include "platform/binding/Context.h"
#include "platform/binding/Mediator.h"
#include "arena/client/kit/menu/Menu.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/shell/ItemCommands.h"
#include "arena/client/shell/RoadFixture.h"
#include "arena/client/shell/RoadLookFixture.h"
#include "arena/server/player/PlayerProgressManager.h"
#include "foundation/GameStringPool.h"
#include "foundation/LanguageInfo.h"
#include "foundation/Option.h"
#include "foundation/records/StringValueType.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

using namespace platform;
using Code = kit::Menu::TypeOfMenu;

namespace {

// Starts a test in the lobby with the online modes open. Its helpers tap by screen position, so a
// button is reached through the input path and not by a direct call to its handler.
class OnlineRoadTest : public road_testing::MenuRoadTest {
 protected:
  // The flags go onto the player first, the payload is built from that player next, and the lobby
  // is entered last. A payload built before the flags would hand the store the old progress.
  void SetUp() override {
    MenuRoadTest::SetUp();
    // A failed ASSERT in the base SetUp leaves that function alone, not this one; without the
    // check the lines below would run on a fixture that was not fully built.
    if (HasFatalFailure()) return;
    // A player who finished the story once: the world arena and survival are open.
    PlayerGameProgress& progress = Player()->PlayerProgressManager->PlayerGameProgress;
    progress.HasWorldArena = progress.HasSurvivalMode = progress.HasOnlineArena = true;
    const PlayerCombinedPayLoad payLoad = Player()->CreatePayLoad();
    Store()->UpdatePlayerData(&payLoad);
    ShellPort::Get().GoToMenuOfType(Code::Lobby);
    app.Step(30);
  }

  // Taps the middle of the object's screen rectangle and runs one more frame, so callers can read
  // the result at once. Null and hidden objects fail before the tap. The failure ends this helper,
  // while a caller that does not check for it goes on to its next line.
  void TapOn(SceneObject* o) {
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(o->ActiveInHierarchy()) << o->Name();
    app.Tap(RectTransform::Get(o)->ScreenRect().Center());
    app.Step();
  }
  // Searches hidden buttons too and gives back the first of that name, or null. TapOn turns both
  // null and a hidden button into a failure, so callers pass the result straight on.
  static SceneObject* Named(SceneObject* under, const std::string& name) {
    for (Button* b : under->GetComponentsInChildren<Button>(true))
      if (b->Object()->Name() == name) return b->Object();
    return nullptr;
  }
  // Answers Other while no menu is current, which lets the waiting loops ask during a change of
  // menu without touching a null pointer.
  static Code Current() { return ShellPort::Get().CurrentMenu() ? ShellPort::Get().CurrentMenu()->MenuType() : Code::Other; }
};

TEST_F(OnlineRoadTest, TheWorldArenaSearchMeetsTheOfflineGamesOtherFighters) {
  ASSERT_EQ(Current(), Code::Lobby);
  TapOn(Named(ShellPort::Get().CurrentMenu()->Object(), "Button World_Arena"));
  ASSERT_TRUE(app.StepUntil([] { return Current() == Code::WorldArena; }, 300));
  app.Step(30);
  WorldArenaManager* screen = WorldArenaManager::Instance();
  ASSERT_NE(screen, nullptr);
  app.Screenshot(platform::testing::OutputDir() + "/arena-world-arena.png");
  SceneObject* play = screen->_onPlayBtn2->Object();
  Label* line = screen->GameTypeDisplay_->_tap_play_Text.Get();
  EXPECT_EQ(line->Text(), GameTypeDisplay::DescriptionOf(::TypeOfGame::World)) << "the sign describes the chosen kind";
  // A language chosen while the page shows renames the sign and the kinds.
  Label* title = screen->GameTypeDisplay_->_title_Text.Get();
  // The text read before the first change is the measure for the loop. English comes last in the
  // list, so the loop both checks the return to this text and leaves the search below running in
  // English.
  const std::string english = line->Text();
  for (LanguageType language : {LanguageType::Russian, LanguageType::Spanish, LanguageType::Portuguese, LanguageType::English}) {
    SCOPED_TRACE(EnumToString(language));
    Option::Instance()->SetLanguage(language);
    app.Step(2);
    EXPECT_EQ(line->Text(), GameTypeDisplay::DescriptionOf(::TypeOfGame::World));
    // Compares two truths: in Russian the text must differ from the first reading (false equals
    // false), in English it must match it (true equals true). A sign that ignored the change would
    // fail at the first language.
    EXPECT_EQ(line->Text() == english, language == LanguageType::English) << line->Text();
    EXPECT_NE(title->Text().find(GameStringPool::GetString(StringValueType::WORLD_ARENA)), std::string::npos) << title->Text();
    road_testing::LookAt(app, "world-arena");
  }
  TapOn(play);
  EXPECT_TRUE(WorldArenaManager::SearchingGame);
  EXPECT_FALSE(play->ActiveSelf());
  // rfind with position 0 can match at the very start alone, so this asks whether the line begins
  // with the searching word; whatever follows it is left open.
  EXPECT_EQ(line->Text().rfind(GameStringPool::GetString(StringValueType::SEARCHING), 0), 0u) << line->Text();
  const ArenaName arena = screen->LastArena();
  ASSERT_GE(WorldPlayerFinder::PlayersFor(arena), 1) << EnumToString(arena);
  ASSERT_TRUE(app.StepUntil([] { return arena::server::LocalServerManager::BattleInstance() != nullptr; }, 300))
      << "a battle against found fighters, not a message";
  EXPECT_FALSE(PopUpSubHandler::Instance()->IsPopUpOn());
  ASSERT_TRUE(app.StepUntil([] { return road_testing::InBattle(); }, 600));
}

// The options show over the lobby, not over the world arena's page: a language chosen there, by
// taps, is the one the page reads when the player comes back to it.
TEST_F(OnlineRoadTest, TheWorldArenaReadsTheLanguageChosenInTheLobbysOptions) {
  // The lambda returns a pointer, and ASSERT macros need a void function, so a missed page is
  // noted by EXPECT and the callers assert on the pointer. The instance is fetched anew at each
  // visit.
  const auto enter = [&]() -> WorldArenaManager* {
    TapOn(Named(ShellPort::Get().CurrentMenu()->Object(), "Button World_Arena"));
    EXPECT_TRUE(app.StepUntil([] { return Current() == Code::WorldArena; }, 300));
    app.Step(30);
    return WorldArenaManager::Instance();
  };
  WorldArenaManager* screen = enter();
  ASSERT_NE(screen, nullptr);
  const std::string english = screen->GameTypeDisplay_->_tap_play_Text->Text();
  for (size_t i = 0; i < LanguageInfo::AvailableLanguages.size(); ++i) {
    TapOn(screen->_backBtn->Object());
    ASSERT_TRUE(app.StepUntil([] { return Current() == Code::Lobby; }, 300));
    app.Step(10);
    ASSERT_NO_FATAL_FAILURE(road_testing::NextLanguageByTaps(app));
    const LanguageType language = Option::Instance()->Language();
    SCOPED_TRACE(EnumToString(language));
    // The remainder wraps the list: with four languages the turns 0, 1, 2, 3 expect the entries 1,
    // 2, 3, 0. This holds when the game starts in the list's first language.
    ASSERT_EQ(language, LanguageInfo::AvailableLanguages[(i + 1) % LanguageInfo::AvailableLanguages.size()]) << "the picker moved on";
    screen = enter();
    ASSERT_NE(screen, nullptr);
    const std::string line = screen->GameTypeDisplay_->_tap_play_Text->Text();
    EXPECT_EQ(line, GameTypeDisplay::DescriptionOf(::TypeOfGame::World));
    EXPECT_EQ(line == english, language == LanguageType::English) << line;
    const std::string title = screen->GameTypeDisplay_->_title_Text->Text();
    EXPECT_NE(title.find(GameStringPool::GetString(StringValueType::WORLD_ARENA)), std::string::npos) << title;
    road_testing::LookAt(app, "world-arena after the lobby's options");
  }
}

TEST_F(OnlineRoadTest, EndlessIsPlayedOnItsOwn) {
  TapOn(Named(ShellPort::Get().CurrentMenu()->Object(), "Button World_Arena"));
  ASSERT_TRUE(app.StepUntil([] { return Current() == Code::WorldArena; }, 300));
  app.Step(30);
  WorldArenaManager* screen = WorldArenaManager::Instance();
  ASSERT_NE(screen, nullptr);
  GameTypeButton* endless = nullptr;
  for (const Ref<GameTypeButton>& b : screen->GameTypeButtonsSimple)
    if (b && b->TypeOfGame() == ::TypeOfGame::Infinity) endless = b.Get();
  ASSERT_NE(endless, nullptr) << "the simple layout offers endless";
  TapOn(endless->Object());
  Label* line = screen->GameTypeDisplay_->_tap_play_Text.Get();
  EXPECT_EQ(line->Text(), GameTypeDisplay::DescriptionOf(::TypeOfGame::Infinity));
  const std::string english = line->Text();
  for (LanguageType language : {LanguageType::Portuguese, LanguageType::Russian, LanguageType::Spanish, LanguageType::English}) {
    SCOPED_TRACE(EnumToString(language));
    Option::Instance()->SetLanguage(language);
    app.Step(2);
    EXPECT_EQ(line->Text() == english, language == LanguageType::English) << line->Text();
    EXPECT_EQ(line->Text(), GameTypeDisplay::DescriptionOf(::TypeOfGame::Infinity)) << "the chosen kind's description, renamed";
    road_testing::LookAt(app, "endless");
    // Each kind's name keeps clear of its mark and of its frame's right edge.
    for (const Ref<GameTypeButton>& b : screen->GameTypeButtonsSimple) {
      Label* name = b->Object()->GetComponentInChildren<Label>(true);
      const Rect frame = RectTransform::Get(b->Object())->ScreenRect();
      const Rect box = RectTransform::Get(name->Object())->ScreenRect();
      const Rect mark = RectTransform::Get(b->Object()->FindChild("Mark"))->ScreenRect();
      // TextSize is in the label's own units and the rectangles are in screen pixels. The box's
      // pixel width over its own width is the scale: a text of 120 units in a box 200 units wide,
      // shown 100 pixels wide, takes 60 pixels.
      const float width = name->TextSize().x * box.width / RectTransform::Get(name->Object())->Size().x;
      // Takes the text as centred in its box, so half the width goes to either side. The box's own
      // edges would not do, as a box can be wider than its text.
      const float left = box.Center().x - width / 2, right = box.Center().x + width / 2;
      // The gaps scale with the window: at a height of 1080 the name needs 5.4 pixels to its mark
      // on the left and 10.8 to the frame's right edge.
      EXPECT_GE(left - (mark.x + mark.width), 0.005f * static_cast<float>(Screen::Height())) << name->Text() << " touches its mark";
      EXPECT_GE(frame.x + frame.width - right, 0.01f * static_cast<float>(Screen::Height())) << name->Text() << " touches its frame";
    }
  }
  TapOn(screen->_onPlayBtn2->Object());
  EXPECT_EQ(screen->LastArena(), ArenaName::Endless_1);
  ASSERT_TRUE(app.StepUntil([] { return road_testing::InBattle(); }, 600)) << "endless needs no other player";
  EXPECT_FALSE(PopUpSubHandler::Instance()->IsPopUpOn());
}

TEST_F(OnlineRoadTest, SurvivalsFirstStageOpensAtTheStorysEndAndIsPlayed) {
  // The saved game of a player who has just finished the story: the server opens survival.
  PlayerGameProgress& progress = Player()->PlayerProgressManager->PlayerGameProgress;
  // SetUp has opened survival by hand. It is closed again so that the refresh below has to be what
  // opens it, from the finished story.
  progress.HasSurvivalMode = false;
  progress.HasFinishedStory = true;
  Player()->PlayerProgressManager->RefreshCompletionPercent();
  ASSERT_TRUE(progress.HasSurvivalMode);
  const PlayerCombinedPayLoad payLoad = Player()->CreatePayLoad();
  Store()->UpdatePlayerData(&payLoad);
  ShellPort::Get().GoToMenuOfType(Code::Lobby);
  app.Step(30);
  TapOn(Named(ShellPort::Get().CurrentMenu()->Object(), "Button Survival"));
  ASSERT_TRUE(app.StepUntil([] { return Current() == Code::SurvivalMode; }, 300));
  app.Step(30);
  auto* screen = ShellPort::Get().CurrentMenu()->Object()->GetComponent<SurvivalManager>();
  ASSERT_NE(screen, nullptr);
  ASSERT_FALSE(screen->SurvivalSlots.empty());
  SurvivalSlot* first = screen->SurvivalSlots.front().Get();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(first->StageData.has_value()) << "the slots take the opened arena's stages";
  EXPECT_EQ(first->StageLockType_, SurvivalSlot::StageLockType::Unlocked);
  EXPECT_FALSE(first->LockGO && first->LockGO->ActiveSelf()) << "the first stage shows open";
  // A layout with a single slot, or an empty second one, has nothing to compare and passes.
  if (screen->SurvivalSlots.size() > 1 && screen->SurvivalSlots[1]) {
    EXPECT_NE(screen->SurvivalSlots[1]->StageLockType_, SurvivalSlot::StageLockType::Unlocked) << "one stage at a time";
  }
  TapOn(first->Object());
  ASSERT_TRUE(app.StepUntil([] { return road_testing::InBattle(); }, 600)) << "the first survival stage is played";
  ASSERT_NE(arena::server::LocalServerManager::BattleInstance(), nullptr);
}

TEST_F(OnlineRoadTest, SurvivalOpensItsLockedRowAndGoesBack) {
  TapOn(Named(ShellPort::Get().CurrentMenu()->Object(), "Button Survival"));
  ASSERT_TRUE(app.StepUntil([] { return Current() == Code::SurvivalMode; }, 300));
  app.Step(30);
  auto* screen = ShellPort::Get().CurrentMenu()->Object()->GetComponent<SurvivalManager>();
  ASSERT_NE(screen, nullptr);
  const float before = RectTransform::Get(screen->_bg.Get())->AnchoredPosition().x;
  const Rect area = RectTransform::Get(screen->ScrollView->Object())->ScreenRect();
  // The finger goes from 30% of the width right of the middle to 30% left of it: on an area 1000
  // pixels wide that is 600 pixels, all of it inside the area.
  app.Drag({area.Center().x + area.width * 0.3f, area.Center().y}, {area.Center().x - area.width * 0.3f, area.Center().y}, 20);
  app.Step(10);
  EXPECT_NE(RectTransform::Get(screen->_bg.Get())->AnchoredPosition().x, before) << "the background drifts";
  TapOn(screen->_returnBtn->Object());
  EXPECT_TRUE(app.StepUntil([] { return Current() == Code::Lobby; }, 300));
}

TEST_F(OnlineRoadTest, CustomGamesSayOnceTheyNeedTheNetworkAndKeepNothingWhileTheTabPolls) {
  TapOn(Named(ShellPort::Get().CurrentMenu()->Object(), "Button Online_Arena"));
  ASSERT_TRUE(app.StepUntil([] { return Current() == Code::OnlineArena; }, 300));
  app.Step(30);
  OnlineArenaManager* screen = OnlineArenaManager::Instance();
  ASSERT_NE(screen, nullptr);
  GameSelectMediator* mediator = GameSelectMediator::Instance();
  ASSERT_NE(mediator, nullptr);
  EXPECT_EQ(screen->StateOf(), OnlineArenaManager::OnlineArenaState::CustomGames);
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  const std::string needsNetwork = OnlineText("ONLINE_NEEDS_NETWORK");
  ASSERT_FALSE(needsNetwork.empty());
  auto messageShown = [&] {
    // Both halves matter: the window is looked at only while a pop-up is on, and the text must be
    // this message, so a different pop-up does not count.
    return popUps->IsPopUpOn() && popUps->GetPopUpWindow()->_window_message->Text() == needsNetwork;
  };
  // The games list asks at once: the player is told, and OK closes it.
  ASSERT_TRUE(app.StepUntil(messageShown, 400)) << "the list's request says it needs the network";
  app.Screenshot(platform::testing::OutputDir() + "/arena-custom-games-network.png");
  TapOn(popUps->GetPopUpWindow()->YesButton()->Object());
  app.Step(10);
  ASSERT_FALSE(popUps->IsPopUpOn());
  // A minute on the tab: the list is asked for every 5 s, said once, and no request is kept.
  platform::CommandBinder& commands = mediator->GetContext()->GetCommandBinder();
  // The baseline is taken after the first message has been closed, so growth during the minute
  // below comes from the polling.
  const size_t kept = commands.RetainedCount();
  int shown = 0;
  platform::Time::SetTimeScale(4);  // a game minute in a quarter of the frames
  for (int second = 0; second < 60; ++second) {
    // Sixty turns of 0.25 s at four times the speed make 60 game seconds, about twelve requests at
    // one in 5 s. The counter looks once per game second, so a message left open would be counted
    // again at the next look.
    app.StepSeconds(0.25f);
    if (messageShown()) ++shown;
  }
  // The scale is shared by the whole program, so it must go back to 1 or the waits below would run
  // fast. The loop holds no ASSERT, which could leave the test before this line.
  platform::Time::SetTimeScale(1);
  EXPECT_EQ(shown, 0) << "the polling does not repeat the message";
  // At most, not equal: the count may fall during the minute.
  EXPECT_LE(commands.RetainedCount(), kept) << "no growth in retained commands";
  // Create, tapped, tells the player again instead of opening a page no server can serve.
  TapOn(screen->_customGamesPanel->_createGameBtn->Object());
  EXPECT_TRUE(messageShown());
  EXPECT_EQ(screen->StateOf(), OnlineArenaManager::OnlineArenaState::CustomGames);
  TapOn(popUps->GetPopUpWindow()->YesButton()->Object());
  app.Step(5);

  // The lobby server's answer, as it would send it.
  GameLobbyPreferenceData lobby;
  lobby.Name = "Den";
  lobby.GameType = 11;
  lobby.Players = std::vector<GameLobbyPlayer>{{"me", "Rookie", 0, 0, 0, 1, {}}};
  mediator->EnterGameLobby(lobby);
  app.Step();
  ASSERT_EQ(screen->StateOf(), OnlineArenaManager::OnlineArenaState::Lobby);
  auto chatIn = std::make_shared<GameLobbyChatMessage>();
  // The text carries a size tag and a placeholder. The chat must show both as typed: the angle
  // brackets come out escaped, and {0} stays as it is instead of being filled in.
  chatIn->ChatMsgData = {"Tanya", "<size=400>{0}"};
  mediator->OnChatReceived(std::static_pointer_cast<NetworkMessage>(chatIn));
  EXPECT_NE(screen->_gameLobbyManager->_gameLobbyChatManager->_chatText->Text().find("&lt;size=400&gt;{0}"), std::string::npos);
  // The back key leaves the lobby first (the request goes out), the server's notice ends it.
  EXPECT_TRUE(AccountsPort::Get().GameLobbyTakesBackKey());
  TapOn(screen->_gameLobbyManager->_quitLobby->Object());
  mediator->OnExitGameLobby(std::static_pointer_cast<NetworkMessage>(std::make_shared<GameLobbyMessage>()));
  app.Step();
  EXPECT_EQ(screen->StateOf(), OnlineArenaManager::OnlineArenaState::CustomGames);
  // Back on the games list, a new visit: the player is told again, once.
  if (app.StepUntil(messageShown, 120)) {
    // The wait may run out without failing the test. If the message did come it has to be closed,
    // or it would lie over the tab tapped next.
    TapOn(popUps->GetPopUpWindow()->YesButton()->Object());
    app.Step(5);
  }

  TapOn(screen->_gameTypeTabs[1]->Object());
  NormalGamePanel* normal = screen->_normalGamePanel.Get();
  ASSERT_TRUE(normal->_startButton->Object()->ActiveInHierarchy());
  TapOn(normal->_startButton->Object());
  EXPECT_TRUE(app.StepUntil([] { return PopUpSubHandler::Instance()->IsPopUpOn(); }, 60)) << "the search ends with a message";
  EXPECT_EQ(screen->StateOf(), OnlineArenaManager::OnlineArenaState::CustomGames);
  // The back key closes the message first, so that it does not lie over the return button.
  app.Key(KeyCode::Escape);
  app.Step(5);
  TapOn(screen->_returnBtn->Object());
  EXPECT_TRUE(app.StepUntil([] { return Current() == Code::Lobby; }, 300));
}

}  // namespace
