// The game's own scenes walked by input from the title: at each room the ports it needs are lent
// and nothing reached a port with no answer. Escape in a loaded battle asks the quit question; the
// battle is played to its end by taps, and the tile world is entered and left by its buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/client/authoring/AssetMaker.h"
#include "arena/client/battle/BattleMediator.h"
#include "arena/client/battle/hud/EndGameScreens.h"
#include "arena/client/kit/cinematics/CinematicViewer.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/popups/QuickUIAnimation.h"
#include "arena/client/kit/ports/AccountsPort.h"
#include "arena/client/kit/ports/AuthoringPort.h"
#include "arena/client/kit/ports/BattlePort.h"
#include "arena/client/kit/ports/HubPort.h"
#include "arena/client/kit/ports/PurchasesPort.h"
#include "arena/client/kit/ports/ShellPort.h"
#include "arena/client/kit/ports/UnitViewPort.h"
#include "arena/client/kit/ports/WorldPort.h"
#include "arena/client/shell/BattleByTapsFixture.h"
#include "arena/client/shell/RoadFixture.h"
#include "arena/client/shell/ShellMediator.h"
#include "arena/client/world/tileworld/TileWorldView.h"
#include "foundation/GameStringPool.h"
#include "foundation/SceneLoaderView.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"
#include "platform/ui/Label.h"

namespace {

// The ports by name, each with whether it is lent now. More rooms' ports join this table.
struct PortEntry {
  const char* name;
  bool (*lent)();
};
const PortEntry kPorts[] = {
    {ShellPort::kPortName, &ShellPort::IsLent},
    {AuthoringPort::kPortName, &AuthoringPort::IsLent},
    {WorldPort::kPortName, &WorldPort::IsLent},
    {HubPort::kPortName, &HubPort::IsLent},
    {BattlePort::kPortName, &BattlePort::IsLent},
    {AccountsPort::kPortName, &AccountsPort::IsLent},
    {PurchasesPort::kPortName, &PurchasesPort::IsLent},
    {UnitViewPort::kPortName, &UnitViewPort::IsLent},
};

// Which ports each room of the road needs.
struct Room {
  const char* name;
  std::vector<std::string> ports;
};
const Room kTitle{"title", {ShellPort::kPortName, WorldPort::kPortName, HubPort::kPortName, AccountsPort::kPortName}};
const Room kHub{"hub", {ShellPort::kPortName, WorldPort::kPortName, HubPort::kPortName, AccountsPort::kPortName,
                        PurchasesPort::kPortName}};
const Room kBattle{"battle", {ShellPort::kPortName, BattlePort::kPortName}};
const Room kTileWorld{"tile world", {ShellPort::kPortName, WorldPort::kPortName, HubPort::kPortName,
                                     AccountsPort::kPortName, UnitViewPort::kPortName}};
const Room kTool{"authoring tool", {ShellPort::kPortName, AuthoringPort::kPortName}};

bool Lent(const std::string& port) {
  for (const PortEntry& entry : kPorts)
    if (port == entry.name) return entry.lent();
  ADD_FAILURE() << "no port named " << port << " in the table";
  return false;
}

bool LabelShows(const std::string& text) {
  for (int i = 0; i < platform::SceneManager::SceneCount(); ++i)
    for (platform::SceneObject* root : platform::SceneManager::GetSceneAt(i)->RootObjects())
      for (platform::Label* label : root->GetComponentsInChildren<platform::Label>())
        if (label->Object()->ActiveInHierarchy() && label->Text() == text) return true;
  return false;
}

// The shown object of that name in any loaded scene; null when none shows.
platform::SceneObject* Shown(const std::string& name) {
  for (int i = 0; i < platform::SceneManager::SceneCount(); ++i)
    for (platform::SceneObject* root : platform::SceneManager::GetSceneAt(i)->RootObjects())
      for (platform::RectTransform* r : root->GetComponentsInChildren<platform::RectTransform>(false))
        if (r->Object()->Name() == name) return r->Object();
  return nullptr;
}

class ComposedGameRoadTest : public road_testing::TitleRoadTest {
 protected:
  void SetUp() override {
    platform::SceneManager::Register(4, "AssetMaker", [](platform::Scene&) { BuildArenaSceneRoot(SceneCode::AssetMaker); });
    arena::server::InstallBattleServer();
    TitleRoadTest::SetUp();
  }
  void TearDown() override {
    arena::server::BattleRoom::Create = nullptr;
    arena::server::PlayerProgressManager::EnemyGenerator = nullptr;
    TitleRoadTest::TearDown();
  }
  // Every port the room needs is lent, and no call so far went unanswered (nor said so in the log).
  void ExpectRoomAnswered(const Room& room) {
    for (const std::string& port : room.ports) EXPECT_TRUE(Lent(port)) << room.name << " needs " << port;
    EXPECT_TRUE(arena::ports::UnansweredCalls().empty())
        << room.name << ": " << (arena::ports::UnansweredCalls().empty() ? "" : arena::ports::UnansweredCalls().front());
    EXPECT_FALSE(log.Contains("was called with nothing to answer it")) << room.name << "\n" << log.Text();
  }
  // Taps away what the first return from a battle shows over the lobby (the trophy window, then
  // the tutorial) until nothing more comes for a few seconds; false when it never ends.
  bool TapAwayWhatCoversTheLobby() {
    int quiet = 0;
    for (int frame = 0; frame < 60 * 120; ++frame) {
      QuickUIAnimation* window = nullptr;
      if (QuickUIAnimationManager* quick = QuickUIAnimationManager::Instance())
        for (QuickUIAnimation* animation : quick->Animations)
          if (animation && animation->Object()->ActiveInHierarchy()) window = animation;
      CinematicViewer* viewer = CinematicViewer::Instance();
      if (window && window->IsInteractable) {
        TapOn(window->Object());
        quiet = 0;
      } else if (viewer && viewer->isPlaying && viewer->Object()->ActiveInHierarchy()) {
        app.Tap({960, 540});
        quiet = 0;
      } else {
        app.Step();
        if (!window && ++quiet > 360) return true;
      }
    }
    return false;
  }
  void Shot(const std::string& name) { app.Screenshot(platform::testing::OutputDir() + "/arena-composed-" + name + ".png"); }

  platform::LogCapture log;
};

TEST_F(ComposedGameRoadTest, TitleSignInHubBattleTileWorldAndToolAreEachAnswered) {
  ExpectRoomAnswered(kTitle);
  ASSERT_NO_FATAL_FAILURE(MakeAccountByTaps("walker@example.com", "secret-word"));
  ASSERT_NO_FATAL_FAILURE(CreateWarriorByTaps("Walker"));
  CloseLobbyGreetings();
  ExpectRoomAnswered(kHub);
  Shot("hub");

  // A stage battle by taps; Escape there asks whether to leave, and Cancel stays.
  ChapterSelectionManager* page = nullptr;
  ASSERT_NO_FATAL_FAILURE(page = road_testing::OpenChapterPageByTaps(app));
  ASSERT_NO_FATAL_FAILURE(road_testing::TapFirstStage(app, page));
  ASSERT_TRUE(app.StepUntil([] { return road_testing::InBattle() && BattleMediator::Instance(); }, 600));
  EXPECT_EQ(MenuManagerMediator::Instance(), nullptr) << "the battle scene holds no menus";
  app.StepSeconds(3);
  // Through a cinematic over the battle's start, if one plays.
  for (int frame = 0; frame < 600 && MenuManagerMediator::KeysBlocked(); ++frame) app.Tap({960, 540});
  ExpectRoomAnswered(kBattle);
  const std::string question = GameStringPool::GetString(StringValueType::QUIT_BATTLE);
  ASSERT_FALSE(question.empty());
  EXPECT_FALSE(LabelShows(question));
  app.Key(platform::KeyCode::Escape);
  app.Step(3);
  EXPECT_TRUE(PopUpSubHandler::Instance()->IsPopUpOn()) << "Escape in the battle opens the quit question";
  EXPECT_TRUE(LabelShows(question)) << question;
  Shot("battle-quit-question");
  app.Key(platform::KeyCode::Escape);  // a second Escape closes the question
  app.Step(3);
  EXPECT_FALSE(PopUpSubHandler::Instance()->IsPopUpOn());
  EXPECT_FALSE(LabelShows(question));
  EXPECT_TRUE(BattleMediator::Instance()) << "the battle goes on";

  // The battle played out by taps; the end screen's button leads back to the hub.
  road_testing::BattleByTaps taps(app);
  ASSERT_TRUE(taps.PlayToTheEnd()) << taps.abilitiesTapped << " abilities tapped";
  BattleView& battleView = *BattleMediator::Instance()->View();
  ASSERT_TRUE(battleView.ShownEndGameData);
  ASSERT_EQ(battleView.ShownEndGameData->GameEndType, static_cast<int32_t>(GameResult::Win)) << "the first stage is won";
  EndGameScreen& end = *battleView._endGameScreen;
  ASSERT_TRUE(app.StepUntil(
      [&] { return battleView.Shown(battleView.EndGameScreen) && !end.Counting() && end._btn_quit->Object()->ActiveInHierarchy(); },
      900));
  ExpectRoomAnswered(kBattle);
  TapOn(end._btn_quit->Object());
  ASSERT_TRUE(app.StepUntil([] { return SceneLoaderMediator::CurrentScene() == SceneCode::Main && MenuManagerMediator::Instance() &&
                                        MenuManagerMediator::Instance()->CurrentMenu(); },
                            900));
  EXPECT_TRUE(WaitFor(kit::Menu::TypeOfMenu::Lobby)) << "a win leads back to the lobby";
  ASSERT_TRUE(TapAwayWhatCoversTheLobby());
  CloseLobbyGreetings();
  ExpectRoomAnswered(kHub);
  Shot("hub-after-battle");

  // Into the tile world by its road on the base, and out by its Back button.
  TapAt("LandingLobby/RoadWorld");
  app.Step(3);
  world::TileWorldView* tiles = world::TileWorldView::Shown();
  ASSERT_NE(tiles, nullptr) << "the road on the base opens the tile world";
  app.Step(3);
  ExpectRoomAnswered(kTileWorld);
  Shot("tile-world");
  TapOn(tiles->Object()->FindChild("Back"));
  app.Step(2);
  EXPECT_EQ(world::TileWorldView::Shown(), nullptr) << "Back leads to the base";

  // The authoring tool of a developer run, from the options by taps.
  ASSERT_NO_FATAL_FAILURE(TapOn(Shown("OptionsIcon")));
  ASSERT_NO_FATAL_FAILURE(TapOn(Shown("AssetMaker")));
  ASSERT_TRUE(app.StepUntil([] { return AssetMakerMediator::Instance() != nullptr; }, 900));
  app.Step(5);
  ExpectRoomAnswered(kTool);
  EXPECT_TRUE(AuthoringPort::Get().IsOpen());
  Shot("tool");
}

}  // namespace
