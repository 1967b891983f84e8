#include <gtest/gtest.h>

#include "foundation/core/Updater.h"
#include "platform/base/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/Templates.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/fakes/TestOwner.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Label.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/MiniGameTapScreen.h"
#include "zorv/run/StandInMiniGame.h"

using namespace platform;
using platform::testing::HeadlessApp;

namespace {

// A dimmer that covers only when told to.
class FakeDimmer : public IScreenDimmer, public Lifetimed {
 public:
  // The covers started, in order, with the icon name for transitions. It shows which branch of
  // StartFade ran.
  std::vector<std::string> covers;
  // Set while a cover is under way, which is also what makes the dimmer unavailable.
  std::function<void()> handler;
  bool IsAvailable() const override { return !handler; }
  void Dim(std::function<void()> h) override { Cover("dark", std::move(h)); }
  void DimWhite(std::function<void()> h) override { Cover("white", std::move(h)); }
  void Transition(std::function<void()> h, const std::string& icon) override { Cover("icon " + icon, std::move(h)); }
  void Covered() {
    // Taken out and cleared before the call, so the dimmer is free while the handler runs and a
    // fade started from inside it is not wiped afterwards. A second call without a new cover does
    // nothing.
    auto h = std::move(handler);
    handler = nullptr;
    if (h) h();
  }

 private:
  void Cover(std::string kind, std::function<void()> h) {
    covers.push_back(std::move(kind));
    handler = std::move(h);
  }
};

// Shared fixture. Much of the state under test is static and outlives a test, so SetUp puts it
// back to a known start, and `manager` and `tap` stay null until Build has run.
class ScreenRoad : public ::testing::Test {
 protected:
  HeadlessApp app;
  MiniGameManager* manager = nullptr;
  MiniGameTapScreen* tap = nullptr;

  void SetUp() override {
    Templates::Clear();
    RegisterStandInScreens();
    ZorvGameManager::GameStarted = false;
    ZorvGameManager::LastMiniGame = MiniGameType::Null;
    ZorvGameManager::GameData = std::make_shared<ZorvGameData>();
    ZorvGameManager::GameData->CreateNewGame();
    // Makes the queue present but empty, so no story screen is waiting unless a test adds one.
    ZorvGameManager::GameData->Cutscenes.emplace();
    // Without a dimmer even a switch asked with a fade happens at once, so routing tests need no
    // cover step.
    MiniGameManager::SetDimmer(nullptr, nullptr);
    MiniGameManager::RouteWhenReady = false;
    MiniGameManager::EndScreen.Clear();
    MiniGameTapScreen::CreateTutorial.Clear();
    MiniGameScreenHooks::Get() = {};
  }
  void TearDown() override {
    // The run is shared static state; dropping it here keeps it from outliving the test.
    ZorvGameManager::GameData = nullptr;
    MiniGameScreenHooks::Get() = {};
    // Callbacks set by tests capture their local variables by reference, so they must go before
    // another test could call them.
    MiniGameTapScreen::CreateTutorial.Clear();
  }

  // `first` builds what the scene holds before the manager.
  void Build(const std::function<void()>& first = {}) {
    app.BuildScene([&](Scene&) {
      if (first) first();
      // Runs the delayed and end-of-frame calls that the manager queues.
      SceneObject::Create("Updater")->AddComponent<Updater>();
      Canvas* canvas = DefaultControls::CreateCanvas("MainCanvas");
      Image* surface = DefaultControls::CreatePanel(canvas->Object(), "TapScreen", {0, 0, 0, 0});
      tap = surface->Object()->AddComponent<MiniGameTapScreen>();
      manager = SceneObject::Create("MiniGameManager")->AddComponent<MiniGameManager>();
      // Linked by hand, since the tap screen is created before the manager it works with.
      tap->_miniGameManager = manager;
    });
    // Gives the new components frames to start in before the test uses them.
    app.Step(2);
  }
  // Reports Null when no screen is loaded, so tests can compare without a null check.
  static MiniGameType Current() {
    MiniGame* m = MiniGameManager::MiniGame();
    return m ? m->Type() : MiniGameType::Null;
  }
  void Done() {
    auto* screen = dynamic_cast<StandInMiniGame*>(MiniGameManager::MiniGame());
    // A failed ASSERT leaves this helper but not the test that called it, so the checks after the
    // call still run.
    ASSERT_NE(screen, nullptr);
    screen->Done();
    app.Step(2);
  }
  // Builds a node outside any map, unlocked by default. The data stores its enums as int32_t,
  // hence the casts.
  std::shared_ptr<NodeData> Node(NodeType type, StageLockType lock = StageLockType::Unlocked) {
    auto node = std::make_shared<NodeData>();
    node->NodeType = static_cast<int32_t>(type);
    node->NodeLockType = static_cast<int32_t>(lock);
    return node;
  }
};

TEST_F(ScreenRoad, BootPlaysTheQueueThenTheTitleOnceThenTheHub) {
  Build();
  auto& run = *ZorvGameManager::GameData;
  // Two story screens followed by one that is not. Two calls to Done therefore end on the title,
  // with Shop skipped.
  run.Cutscenes = std::vector<MiniGameType>{MiniGameType::Cutscene_0_Intro, MiniGameType::Cutscene_1_Monkey,
                                            MiniGameType::Shop};
  ZorvGameManager::GoToNextMiniGame();
  EXPECT_EQ(Current(), MiniGameType::Cutscene_0_Intro);
  Done();
  EXPECT_EQ(Current(), MiniGameType::Cutscene_1_Monkey);
  Done();
  // A queued entry that is no story screen is dropped, not shown.
  EXPECT_EQ(Current(), MiniGameType::TapScreen);
  EXPECT_TRUE(ZorvGameManager::GameStarted);
  // The title has been shown, so the same call now moves on to the avatar screen.
  ZorvGameManager::GoToNextMiniGame();
  app.Step();
  // A new player has points to spend and no hub chosen yet.
  EXPECT_EQ(Current(), MiniGameType::Avatar);
  Done();
  EXPECT_EQ(Current(), MiniGameType::NodeMap);
  ZorvGameManager::GoToNextMiniGame();
  app.Step();
  EXPECT_NE(Current(), MiniGameType::TapScreen) << "the title is shown once per process";
}

TEST_F(ScreenRoad, AListenerAddedBeforeTheManagerStartsHearsEveryLoad) {
  std::vector<MiniGameType> heard;
  // Parts of the canvas (the heads-up display, the cursor) are made before the manager.
  Build([&] {
    // A bare component serves as the owner of the subscription; the manager does not exist yet at
    // this point.
    Component* early = SceneObject::Create("Early")->AddComponent<Component>();
    MiniGameManager::OnNewMiniGameLoaded.Add(early, [&] { heard.push_back(Current()); });
  });
  MiniGameManager::GoToMiniGame(MiniGameType::Shop, false);
  app.Step();
  MiniGameManager::GoToMiniGame(MiniGameType::Quest, false);
  app.Step();
  // One entry per load, each with the new type, also proves that the current screen is set before
  // the event fires.
  EXPECT_EQ(heard, (std::vector<MiniGameType>{MiniGameType::Shop, MiniGameType::Quest}));
}

TEST_F(ScreenRoad, EachNodeTypeOpensItsScreen) {
  Build();
  ZorvGameManager::GameStarted = true;
  // Marked as seen, otherwise the first fight in the table would open its cutscene instead of
  // Boxing.
  ZorvGameManager::GameData->WatchedCutscenes = std::vector<CutsceneType>{CutsceneType::First_Battle};
  ZorvGameManager::GameData->StoryId = 3;  // no boss cutscene in the end game
  const std::pair<NodeType, MiniGameType> table[] = {
      {NodeType::Varrin, MiniGameType::Boxing},     {NodeType::Boss, MiniGameType::Boxing},
      {NodeType::Varrin_Elite, MiniGameType::Boxing}, {NodeType::Chest, MiniGameType::GuessTheHand},
      {NodeType::Fire, MiniGameType::Sleep},        {NodeType::ArmWrestling, MiniGameType::ArmWrestling},
      {NodeType::Hogwhirl, MiniGameType::FlappyBat}, {NodeType::Dummy, MiniGameType::TapTap},
      {NodeType::Piano, MiniGameType::Piano},       {NodeType::Shop, MiniGameType::Shop},
      {NodeType::Quest, MiniGameType::Quest},
  };
  for (auto [nodeType, screen] : table) {
    auto node = Node(nodeType);
    ZorvGameManager::GoToNode(node);
    app.Step();
    EXPECT_EQ(Current(), screen) << EnumToString(nodeType);
    const bool fight = screen == MiniGameType::Boxing;
    // A fight is still to be decided when its screen opens, so its node stays in progress and
    // carries boxer data. The other nodes are already finishing on entry.
    EXPECT_EQ(node->Status, fight ? NodeState::InProgress : NodeState::Finishing) << EnumToString(nodeType);
    EXPECT_EQ(node->BoxerData != nullptr, fight) << EnumToString(nodeType);
  }
  for (NodeType other : {NodeType::TableGame, NodeType::Spell, NodeType::Start, NodeType::Unknown}) {
    ZorvGameManager::GoToNode(Node(other));
    app.Step();
    // Either screen is accepted, because the test does not fix which of the two these node types
    // open.
    EXPECT_TRUE(Current() == MiniGameType::Puzzle || Current() == MiniGameType::MemoryGame) << EnumToString(other);
  }
}

TEST_F(ScreenRoad, ANodeCutsceneAndTheFirstFightCutscenePlayBeforeTheFight) {
  Build();
  ZorvGameManager::GameStarted = true;
  // Story 1 is what ties this boss to the Boss_1 cutscene and the Zorv_1 boxer checked below.
  ZorvGameManager::GameData->StoryId = 1;
  auto boss = Node(NodeType::Boss);
  ZorvGameManager::GoToNode(boss);
  app.Step();
  ASSERT_TRUE(boss->BoxerData);
  EXPECT_EQ(boss->BoxerData->Type, BoxerUnitType::Zorv_1);
  EXPECT_TRUE(MiniGame::IsCutsceneRange(Current()));
  // Already counted as watched while the cutscene is still on screen.
  EXPECT_TRUE(ZorvGameManager::HasWatchedCutscene(CutsceneType::Boss_1));
  // The number of cutscenes is left open. The cap of ten turns an endless chain into a failed
  // check instead of a hang.
  for (int i = 0; i < 10 && MiniGame::IsCutsceneRange(Current()); ++i) Done();
  EXPECT_EQ(Current(), MiniGameType::Boxing);
}

TEST_F(ScreenRoad, ALockedNodeIsRefusedWithoutChange) {
  Build();
  ZorvGameManager::GameStarted = true;
  auto node = Node(NodeType::Chest, StageLockType::Locked);
  ZorvGameManager::GoToNode(node);
  app.Step();
  // Nothing was loaded before, so Null shows that the refused node opened no screen.
  EXPECT_EQ(Current(), MiniGameType::Null);
  EXPECT_EQ(node->Status, NodeState::Null);
  EXPECT_EQ(ZorvGameManager::GameData->CurrentNode, nullptr);
}

TEST_F(ScreenRoad, TheBackButtonTable) {
  Build();
  const std::pair<MiniGameType, MiniGameType> table[] = {
      {MiniGameType::NodeMap, MiniGameType::Avatar},       {MiniGameType::Avatar, MiniGameType::TapScreen},
      {MiniGameType::CutsceneScreen, MiniGameType::TapScreen}, {MiniGameType::TrophyRoom, MiniGameType::TapScreen},
      {MiniGameType::Shop, MiniGameType::Avatar},          {MiniGameType::Boxing, MiniGameType::Piano},
  };
  for (auto [from, to] : table) {
    // Gives each row the same start. The button acts on the type passed in, not on the loaded
    // screen, so the Boxing row, which expects Piano, means that no switch happened.
    MiniGameManager::GoToMiniGame(MiniGameType::Piano, false);
    ZorvGameManager::OnReturnButtonPressed(from);
    app.Step();
    EXPECT_EQ(Current(), to) << EnumToString(from);
  }
}

TEST_F(ScreenRoad, AFadedSwitchAskedDuringAFadeRunsAfterIt) {
  Build();
  FakeDimmer dimmer;
  // The dimmer is its own owner, so the manager stops using it when this local object ends.
  MiniGameManager::SetDimmer(&dimmer, &dimmer);
  MiniGameManager::GoToMiniGame(MiniGameType::NodeMap, true);
  // The dimmer is busy with the map, so this request is parked and the next line overwrites it.
  MiniGameManager::GoToMiniGame(MiniGameType::Shop, true);
  MiniGameManager::GoToMiniGame(MiniGameType::Quest, true);  // the latest wins
  app.Step();
  EXPECT_EQ(Current(), MiniGameType::Null) << "nothing switches before the cover";
  dimmer.Covered();
  EXPECT_EQ(Current(), MiniGameType::NodeMap);
  // The parked request starts in Tick, so a frame has to pass before there is a second cover to
  // complete.
  app.Step();
  dimmer.Covered();
  app.Step();
  EXPECT_EQ(Current(), MiniGameType::Quest);
  MiniGameManager::GoToMiniGame(MiniGameType::Boxing, true, NodeType::Varrin_Elite);
  dimmer.Covered();
  MiniGameManager::GoToMiniGame(MiniGameType::Piano, true);
  dimmer.Covered();
  // Shop is absent because it was replaced while waiting. Quest has no icon and is not the map, so
  // it gets the plain dark cover.
  EXPECT_EQ(dimmer.covers, (std::vector<std::string>{"white", "dark", "icon Node_Varrin_Elite", "icon MiniGame_Piano"}));
  EXPECT_FALSE(manager->PendingSwitch());
}

TEST_F(ScreenRoad, TheShopStaysOpenOnlyOnTheHubScreens) {
  Build();
  for (auto [type, kept] : {std::pair{MiniGameType::NodeMap, true}, std::pair{MiniGameType::Avatar, true},
                            std::pair{MiniGameType::Shop, false}, std::pair{MiniGameType::Quest, false}}) {
    // Set again for each row, because the rows that expect false clear it.
    ZorvGameManager::GameData->ShopUnlocked = true;
    MiniGameManager::GoToMiniGame(type, false);
    EXPECT_EQ(ZorvGameManager::GameData->ShopUnlocked, kept) << EnumToString(type);
  }
}

// A new run's shop is empty until its first screen loads; that screen stocks it once (a tome
// among the rest, the only way to a first spell), and later screens add nothing more.
TEST_F(ScreenRoad, TheFirstScreenOfANewRunStocksTheShopOnce) {
  // The item list has to be there before the first screen loads, since that load is what fills the
  // shop.
  ZorvGameManager::LoadItems();
  Build();
  ZorvGameData& run = *ZorvGameManager::GameData;
  // -1 marks a shop that has not been stocked; the first screen raises it to 0.
  ASSERT_EQ(run.ShopLevel, -1);
  MiniGameManager::GoToMiniGame(MiniGameType::NodeMap, false);
  app.Step(3);
  EXPECT_EQ(run.ShopLevel, 0);
  EXPECT_EQ(run.ShopLevelCurrent, 0);
  const std::vector<ZorvItemData> stock = ZorvGameManager::GetShopItems();
  EXPECT_TRUE(std::any_of(stock.begin(), stock.end(), [](const ZorvItemData& i) { return i.Name == ZorvItemName::Tome_Exp; }));
  MiniGameManager::GoToMiniGame(MiniGameType::Avatar, false);
  app.Step(3);
  // Compares the count, so a second batch added by the next screen would show up here.
  EXPECT_EQ(ZorvGameManager::GetShopItems().size(), stock.size());
}

TEST_F(ScreenRoad, ASwitchEndsASlowMotionLeftByTheOldScreen) {
  Build();
  MiniGameManager::GoToMiniGame(MiniGameType::Boxing, false);
  Time::SetTimeScale(0.05f);
  MiniGameManager::GoToMiniGame(MiniGameType::TapScreen, false);
  // Checked without stepping a frame: the speed is reset during the switch itself.
  EXPECT_EQ(Time::TimeScale(), 1.f);
}

TEST_F(ScreenRoad, TheTutorialDecision) {
  Build();
  // Fresh records stand for a player who has not played yet. The reference stays bound to this
  // object, so the values set further down change the same records.
  auto& records = *(ZorvGameManager::GameData->GameRecords = std::make_shared<ZorvRecords>());
  MiniGame probe;
  const std::pair<MiniGameType, bool> fresh[] = {
      {MiniGameType::TapTap, true},     {MiniGameType::ArmWrestling, true}, {MiniGameType::FlappyBat, true},
      {MiniGameType::Puzzle, true},     {MiniGameType::MemoryGame, true},   {MiniGameType::Piano, true},
      {MiniGameType::Boxing, true},     {MiniGameType::Quest, false},       {MiniGameType::GuessTheHand, false}};
  for (auto [type, expected] : fresh) {
    // The probe belongs to no scene; the decision is made from its type and the records, so
    // setting the type is enough.
    probe._type = type;
    EXPECT_EQ(MiniGameTapScreen::ChecKTutorial(&probe), expected) << EnumToString(type);
  }
  // A value above zero counts as played: 0.5 for the puzzle time is as good as 1 for the others.
  records.TapTap = 1, records.ArmWrestler = 1, records.Flitterwing = 1, records.PuzzleTime = 0.5f;
  records.MemoryTime = 2, records.Piano = 1, records.Boxers = 1;
  // Quest and GuessTheHand were false before and must stay so; the others have to flip.
  for (auto [type, _] : fresh) {
    probe._type = type;
    EXPECT_FALSE(MiniGameTapScreen::ChecKTutorial(&probe)) << EnumToString(type);
  }
}

TEST_F(ScreenRoad, AScreenWaitsForItsTutorialAndStartsWithoutOneThatIsMissing) {
  Build();
  MiniGame* waiting = nullptr;
  MiniGameTapScreen::CreateTutorial.Set(platform::testing::TestOwner(), [&](SceneObject*, MiniGame* screen) {
    waiting = screen;
    // True tells the screen that a tutorial was created and that it has to wait for it.
    return true;
  });
  MiniGameManager::GoToMiniGame(MiniGameType::Piano, false);
  app.Step(3);
  ASSERT_EQ(waiting, MiniGameManager::MiniGame());
  EXPECT_TRUE(waiting->HasTutorial);
  // Three frames have passed, so the wait is not just a slow start: the screen stays inactive
  // until OnTutorialClosed.
  EXPECT_FALSE(waiting->IsActive());
  waiting->OnTutorialClosed();
  EXPECT_TRUE(waiting->IsActive());

  // With no provider set, a type that would want a tutorial must start by itself instead of
  // waiting for one.
  MiniGameTapScreen::CreateTutorial.Clear();
  MiniGameManager::GoToMiniGame(MiniGameType::TapTap, false);
  app.Step(2);
  EXPECT_FALSE(MiniGameManager::MiniGame()->HasTutorial);
  EXPECT_TRUE(MiniGameManager::MiniGame()->IsActive());
}

// A screen with a countdown display.
class TimedScreen : public MiniGame {
 public:
  std::vector<std::string> shown;
  // Counted so the test can tell a timer that fires once from one that fires again.
  int losses = 0;
  void OnLoss() override {
    ++losses;
    // The base call keeps the normal loss going, which the test needs for its reward data.
    MiniGame::OnLoss();
  }
  // Empty when the screen has no timer label.
  std::string Label() const { return _timerLabel ? _timerLabel->Text() : std::string(); }
};

TEST_F(ScreenRoad, TheCountdownTicksFiveToZeroAndStandsWhilePaused) {
  Templates::Register("MiniGamePrefabs/Piano", [](SceneObject& root) {
    auto* s = root.AddComponent<TimedScreen>();
    s->_type = MiniGameType::Piano;
    SceneObject* display = SceneObject::Create("Timer", &root);
    DefaultControls::CreateLabel(display, "Text", "");
    s->_timerAnimator = display;
  });
  Build();
  // A Piano record means no tutorial is due, so the screen is active right away and the countdown
  // can run.
  ZorvGameManager::GameData->GameRecords->Piano = 1;
  MiniGameManager::GoToMiniGame(MiniGameType::Piano, false);
  app.Step();
  auto* screen = dynamic_cast<TimedScreen*>(MiniGameManager::MiniGame());
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->IsActive());
  screen->InitTimer(5.f);
  // Starts with the label shown right after InitTimer, so the list begins with "5" before time has
  // passed.
  std::vector<std::string> seen{screen->Label()};
  screen->SetPaused(true);
  // Neither the remaining time nor the game time may move during these 1.5 seconds of pause.
  app.StepSeconds(1.5f);
  EXPECT_EQ(screen->RemainingTime(), 5.f);
  EXPECT_EQ(screen->GameTime, 0.f);
  screen->SetPaused(false);
  // Ends at the first loss; the frame limit keeps a timer that never fires from hanging the test.
  for (int i = 0; i < 400 && screen->losses == 0; ++i) {
    app.Step();
    // Recorded on change, so many frames with the same number give one entry and a skipped number
    // would leave a gap.
    if (screen->Label() != seen.back()) seen.push_back(screen->Label());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
  EXPECT_EQ(screen->losses, 1);
  ASSERT_TRUE(screen->EndGameData);
  // A loss still pays out: 10 gold is the single reward.
  EXPECT_EQ(*screen->EndGameData, (std::vector<MiniGameEndData>{{ZorvAttribute::Gold, 10}}));
  app.StepSeconds(1);
  EXPECT_EQ(screen->losses, 1) << "a finished screen's timer does not fire again";
}

TEST_F(ScreenRoad, EscapeRouting) {
  Build();
  int quitShown = 0, quitResumed = 0, closed = 0;
  bool quitOpen = false, windowOpen = false;
  auto& hooks = MiniGameScreenHooks::Get();
  // These hooks stand in for the window layer. They change the flags as real windows would, so
  // later key presses see the result of earlier ones.
  hooks.HasWindowOpen.Set(platform::testing::TestOwner(), [&] { return windowOpen; });
  hooks.CloseLastWindow.Set(platform::testing::TestOwner(), [&] { ++closed, windowOpen = false; });
  hooks.IsQuitScreenOpen.Set(platform::testing::TestOwner(), [&] { return quitOpen; });
  hooks.ShowQuitScreen.Set(platform::testing::TestOwner(), [&] { ++quitShown, quitOpen = true; });
  hooks.ResumeQuitScreen.Set(platform::testing::TestOwner(), [&] { ++quitResumed, quitOpen = false; });
  int optionsOpened = 0;
  hooks.OpenOptions.Set(platform::testing::TestOwner(), [&] { ++optionsOpened; });

  MiniGameManager::GoToMiniGame(MiniGameType::Cutscene_3_Eating, false);
  app.Step();
  // A cutscene takes the key without leaving, and no quit screen appears.
  app.Key(KeyCode::Escape);
  EXPECT_EQ(Current(), MiniGameType::Cutscene_3_Eating);
  EXPECT_EQ(quitShown, 0);

  // Where no window is open and the screen has no way back, the key opens the options, as a
  // phone's back key does; the map is such a screen.
  MiniGameManager::GoToMiniGame(MiniGameType::NodeMap, false);
  app.Step();
  app.Key(KeyCode::Escape);
  EXPECT_EQ(Current(), MiniGameType::NodeMap);
  EXPECT_EQ(optionsOpened, 1);

  MiniGameManager::GoToMiniGame(MiniGameType::TapTap, false);
  app.Step();
  app.Key(KeyCode::Escape);
  EXPECT_EQ(optionsOpened, 2);
  quitOpen = true;
  // With the quit screen open, the key resumes the game and the options count stays at 2.
  app.Key(KeyCode::Escape);
  EXPECT_EQ(quitResumed, 1);
  windowOpen = true;
  app.Key(KeyCode::Escape);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(optionsOpened, 2) << "an open window takes the key first";
  EXPECT_EQ(quitShown, 0);

  // A screen with a way back takes it, and the screen it opens does not see the same press.
  MiniGameManager::GoToMiniGame(MiniGameType::Shop, false);
  app.Step();
  app.Key(KeyCode::Escape);
  // The extra frames give a second reaction to the same press time to show; it would raise
  // optionsOpened above 2.
  app.Step(3);
  EXPECT_NE(Current(), MiniGameType::Shop);
  EXPECT_EQ(optionsOpened, 2);
}

TEST_F(ScreenRoad, TapsMapThroughTheCamera) {
  Build();
  Camera* cam = nullptr;
  app.BuildScene([&](Scene&) {
    SceneObject* o = SceneObject::Create("MiniGameCamera");
    // Ten units in front of the z = 0 plane, looking at it, so the middle of the view meets the
    // plane at the origin.
    o->SetLocalPosition({0, 0, -10});
    cam = o->AddComponent<Camera>();
    cam->SetOrthographic(false);
    cam->SetFieldOfView(60);
  }, "Camera");
  tap->_miniGameCamera = cam;
  const float w = cam->PixelWidth(), h = cam->PixelHeight();
  Vector3 centre = tap->GetEventWorldMapPosition({w / 2, h / 2});
  EXPECT_NEAR(centre.x, 0, 1e-3);
  EXPECT_NEAR(centre.y, 0, 1e-3);
  EXPECT_NEAR(centre.z, 0, 1e-3);
  Vector3 corner = tap->GetEventWorldMapPosition({w, h});
  EXPECT_NEAR(corner.z, 0, 1e-3);
  // Half of the 60 degree field of view over a distance of 10: 10 * tan(30°) is about 5.77 up from
  // the centre.
  EXPECT_NEAR(corner.y, 10 * std::tan(30 * 3.14159265f / 180), 1e-2);
  // A camera in front of the plane, looking away: the point 11 along the ray.
  cam->Object()->SetLocalPosition({0, 0, 2});
  Vector3 away = tap->GetEventWorldMapPosition({w / 2, h / 2});
  EXPECT_NEAR(away.z, cam->ViewportPointToRay({0.5f, 0.5f}).GetPoint(11).z, 1e-3);
  // Starting near z = 2 and going 11 along the view gives about 13; the bound leaves a little
  // room.
  EXPECT_GT(away.z, 12.9f);
  // Without a camera the screen position is handed back as the world position.
  tap->_miniGameCamera = nullptr;
  Vector3 plain = tap->GetEventWorldMapPosition({12, 34});
  EXPECT_EQ(plain.x, 12);
  EXPECT_EQ(plain.y, 34);
}

// Counts the hover calls it gets.
class HoverScreen : public MiniGame {
 public:
  // Stays 0 while no mouse is present, then rises by one per frame.
  int hovers = 0;
  void OnPointerEnter(Vector2) override { ++hovers; }
};

TEST_F(ScreenRoad, AMousePresentHoversTheCurrentScreenEveryFrame) {
  // Registered before Build so that the Quest type opens this screen.
  Templates::Register("MiniGamePrefabs/Quest", [](SceneObject& root) {
    root.AddComponent<HoverScreen>()->_type = MiniGameType::Quest;
  });
  Build();
  MiniGameManager::GoToMiniGame(MiniGameType::Quest, false);
  auto* screen = dynamic_cast<HoverScreen*>(MiniGameManager::MiniGame());
  ASSERT_NE(screen, nullptr);
  app.Step(5);
  EXPECT_EQ(screen->hovers, 0) << "no mouse, no hover";
  tap->_mousePresent = true;
  app.Step(5);
  // Five frames give exactly five calls, so hovering happens once per frame.
  EXPECT_EQ(screen->hovers, 5);
}

TEST_F(ScreenRoad, AMissingTemplateAndAFailingHubEndOnTheTitle) {
  Templates::Clear();
  // Leaves the title as the sole template, so both Boxing and the hub are bound to fail.
  Templates::Register("MiniGamePrefabs/TapScreen", [](SceneObject& root) {
    root.AddComponent<TapScreenMiniGame>()->_type = MiniGameType::TapScreen;
  });
  Build();
  ZorvGameManager::GameStarted = true;
  MiniGameManager::GoToMiniGame(MiniGameType::Boxing, false);
  app.Step();
  // Boxing fails first, then the hub, then the title loads: the full fallback chain in one call.
  EXPECT_EQ(Current(), MiniGameType::TapScreen);
  // With no title either, the switch gives up instead of looping.
  Templates::Clear();
  MiniGameManager::GoToMiniGame(MiniGameType::Boxing, false);
  app.Step();
  // Getting here is the result: the chain of fallbacks ended.
  SUCCEED();
}

TEST_F(ScreenRoad, AReportOpensTheEndScreenTwoSecondsLaterOnlyForTheCurrentScreen) {
  Build();
  std::vector<MiniGameType> ended;
  MiniGameManager::EndScreen.Set(platform::testing::TestOwner(), [&](MiniGame* m) { ended.push_back(m ? m->Type() : MiniGameType::Null); });
  auto node = Node(NodeType::Chest);
  ZorvGameManager::GameStarted = true;
  ZorvGameManager::GoToNode(node);
  app.Step();
  MiniGame* chest = MiniGameManager::MiniGame();
  ASSERT_EQ(Current(), MiniGameType::GuessTheHand);
  // Reports the win. The node and the reward data change at once, while the end screen waits two
  // seconds.
  chest->OnWin();
  EXPECT_EQ(node->Status, NodeState::Completed);
  ASSERT_TRUE(ZorvGameManager::GameData->EndGameData);
  EXPECT_EQ(ZorvGameManager::GameData->EndGameData->back().Value, 10);
  // 1.5 seconds is short of the delay and the next step brings the total to 2.5, so the call has
  // to fall between the two checks.
  app.StepSeconds(1.5f);
  EXPECT_TRUE(ended.empty());
  app.StepSeconds(1.f);
  EXPECT_EQ(ended, std::vector<MiniGameType>{MiniGameType::GuessTheHand});

  MiniGameManager::GoToMiniGame(MiniGameType::Piano, false);
  // Used after it has been replaced. Destruction is delayed and no frame is stepped in between, so
  // the pointer is still valid for the report.
  MiniGame* piano = MiniGameManager::MiniGame();
  MiniGameManager::GoToMiniGame(MiniGameType::TapTap, false);
  piano->OnLoss();  // no longer current: reaches the run only
  app.StepSeconds(3);
  // Three seconds is longer than the delay, so an end screen for the old Piano would have been
  // counted by now.
  EXPECT_EQ(ended.size(), 1u);
}

}  // namespace
