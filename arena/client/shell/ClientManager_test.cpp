// The way out of a broken state, the backend's errors, the sign-in's failures and the scene-flow
// commands, on the arena's real scenes.
#include "arena/client/shell/ClientManager.h"
#include "arena/client/kit/ports/ShellPort.h"

#include "arena/client/kit/ports/HubPort.h"

#include "arena/client/accounts/online/OnlineLobbyRequests.h"
#include "arena/client/kit/cinematics/CinematicPrefabs.h"
#include "arena/client/kit/cinematics/CinematicViewer.h"
#include "arena/client/kit/ports/WorldPort.h"
#include "arena/client/kit/ports/AccountsPort.h"
#include "arena/data/LobbyContent.h"

#include "arena/client/shell/GlobalListener.h"
#include "arena/client/shell/ShellFixture.h"
#include "platform/base/Log.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/fakes/FakeAndroidBridge.h"

using arena::server::LocalServerManager;
using platform::LogCapture;
using namespace shell_testing;

namespace {

// The sign-in room as the way out meets it: it is told of the disconnect.
class RecordingAccounts : public AccountsPort {
 public:
  void LoginOnDisconnect() override { g_calls.push_back("sign-in told"); }
};

// The hub's screens as the way out reaches them.
class NotingHub : public HubPort {
 public:
  void SetBackgroundsVisible(bool on) override { g_calls.push_back(on ? "backdrops shown" : "hidden"); }
  void InventoryOnDisconnect() override { g_calls.push_back("forge crafts completed"); }
  void ActivateBackgrounds() override { g_calls.push_back("backdrops active"); }

 private:
  // Constructing the object is what lends it to the port, so merely making a NotingHub puts it in
  // the way of every hub call. That is why the fixture keeps it behind a pointer and makes it only
  // when recording starts.
  platform::Lease _lease = HubPort::Lend(this);
};

// Adds recorders for the sign-in room, the hub and the world to the offline-play fixture. They are
// lent only by RecordTheWayOut, so a test that does not call it sees just what the base fixture
// writes down, such as "menu 1". All recorders push into the one g_calls list, which is what makes
// the order between different rooms comparable.
class ClientManagerTest : public OfflinePlayTest {
 protected:
  RecordingAccounts accounts;
  // Declared after the recorder it lends: members are destroyed in reverse order, so the lease
  // goes before the object it points at. The world and its lease keep the same order.
  platform::Lease accountsLease;
  std::unique_ptr<NotingHub> hub;
  // Signed in with one fighter, selected, in the hub.
  void SignInWithFighter() {
    TapToPlay();
    ASSERT_NE(LocalServerManager::PlayerInstance(), nullptr);
    CharacterDataExpanded fighter;
    fighter.CombinedData.CharacterName = "Rookie";
    fighter.CombinedData.ClassId = static_cast<int32_t>(ClassType::Warrior);
    LocalServerManager::CreateCharacter(fighter);
    // The fighter is created on the local server and then chosen through the lobby by the id the
    // server gave it. Only the choice fills PlayerData's character, which the way out is later
    // expected to clear.
    LobbyMediator::Instance()->SelectCharacter(
        LocalServerManager::PlayerInstance()->CharacterManager->Characters().front()->CharacterId());
    ASSERT_NE(PlayerData::Instance()->Character(), nullptr);
    // Calls() hands over the list and empties it, so the sign-in's own entries do not turn up in
    // what a test compares next.
    Calls();
  }
  // Every screen the way out touches records its call, with what the earlier steps left.
  // The world's camera, recorded.
  struct World : WorldPort {
    void CameraReturnToSky() override { g_calls.push_back("camera to the sky"); }
  } world;
  platform::Lease worldLease;
  // Must run after the sign-in, otherwise the recorders would answer for the sign-in as well. From
  // here on the screens' calls, the cinematic's end and every scene switch land in the same list.
  void RecordTheWayOut() {
    worldLease = WorldPort::Lend(&world);
    CinematicPrefabs::Register();  // the viewer's own template, made at a cinematic's first need
    CinematicViewer::RevealMenus.Add(&owner, [] {
      // Looks at the state at the moment the menus come back, not afterwards: the store still
      // exists but holds no character, the loading pop-up is down, and the connection reads
      // Disconnected. Once the way out has returned the connection reads Null, so this middle
      // state can be seen only from inside the event. A wrong order shows up as the "too early"
      // entry in the compared list.
      const bool cleared = PlayerData::Instance() && !PlayerData::Instance()->Character() &&
                           !PopUpSubHandler::Instance()->IsLoading() &&
                           ClientManager::Instance()->State == ClientManager::ClientState::Outside &&
                           ClientManager::Instance()->StateOfConnection == ClientManager::ConnectionState::Disconnected;
      g_calls.push_back(cleared ? "cinematic closed after the store was cleared" : "cinematic closed too early");
    });
    accountsLease = AccountsPort::Lend(&accounts);
    hub = std::make_unique<NotingHub>();
    SceneLoaderView::SwitchStarted.Add(&owner, [](SceneCode code) {
      g_calls.push_back(std::string("loads ") + std::string(EnumToString(code)));
    });
  }
};

// Runs the same way out twice and compares the whole list, so a missing, extra or swapped step
// fails. Both rows share the first five entries; the tail of three tells the scenes apart.
TEST_F(ClientManagerTest, TheWayOutRunsItsStepsInOrderInTheHubAndInABattle) {
  SignInWithFighter();
  RecordTheWayOut();
  // The closing cinematic shows the hub's backdrops again before it brings the menus back.
  const std::vector<std::string> common = {"backdrops shown", "cinematic closed after the store was cleared", "menu 1",
                                           "sign-in told", "backdrops shown"};
  struct Row {
    SceneCode scene;
    std::vector<std::string> tail;
  };
  // In the hub the forge crafts are completed and no scene is loaded; from a battle the hub scene
  // is loaded instead. The Main row comes first because the sign-in leaves the game in the hub,
  // and the Battle row then switches scene. There is no second sign-in, so the second pass starts
  // with the character already cleared.
  for (const Row& row : {Row{SceneCode::Main, {"forge crafts completed", "camera to the sky", "backdrops active"}},
                         Row{SceneCode::Battle, {"loads Main", "camera to the sky", "backdrops active"}}}) {
    if (row.scene == SceneCode::Battle) {
      SceneLoaderMediator::LoadScene(SceneCode::Battle);
      app.StepUntil([] { return Root("BattleContext") != nullptr; }, 300);
      app.Step(2);
    }
    // A cinematic is on screen when the way out starts.
    if (!LobbyContent::BattleCinematicData) LobbyContent::BattleCinematicData = BattleCinematicData{};
    CinematicData record;
    record.CinematicNameId = "Test";
    CinematicSpeaker speaker;
    speaker.SpeakerId = 1;
    speaker.Dialogs.Set("ENG", Dialog{{"Hold on"}});
    record.Speakers = {speaker};
    LobbyContent::BattleCinematicData->Data.Set("990001", record);
    // This hub has no menus to make the viewer, so it is made here, as the battle's shell makes it.
    if (!CinematicViewer::Instance()) {
      platform::Canvas* canvas = platform::DefaultControls::CreateCanvas("CinematicCanvas", 10);
      platform::Templates::Instantiate(CinematicViewer::TemplatePath, canvas->Object());
    }
    ASSERT_NE(CinematicViewer::Instance(), nullptr);
    // On the second pass the viewer may still be closing the cinematic that the first way out
    // ended, so it gets up to 600 steps to become idle before a new one is started.
    ASSERT_TRUE(app.StepUntil([] { return CinematicViewer::Instance()->IsIdle(); }, 600)) << "the last one closed";
    ASSERT_TRUE(CinematicViewer::Instance()->TryPlayCutscene(990001, false)) << EnumToString(row.scene);
    app.Step(2);
    // Drops what the scene load and the cinematic's opening recorded, so that the comparison
    // begins with the way out itself.
    Calls();
    // Gives the way out a loading pop-up to take down; without it the IsLoading check in the
    // RevealMenus handler would hold by itself.
    PopUpSubHandler::Instance()->ShowLoadingPopUp(8, false);
    ClientManager* client = ClientManager::Instance();
    // Set to a value other than Lobby so that the later check can tell "left alone" from "reset".
    // The test puts Lobby back itself before the next row.
    client->GameMode = GameMode::Game;
    EXPECT_TRUE(client->TryDisconnectAndQuit(false));
    // For the battle row this gives eight entries: the five common ones, then "loads Main",
    // "camera to the sky" and "backdrops active".
    std::vector<std::string> expected = common;
    expected.insert(expected.end(), row.tail.begin(), row.tail.end());
    EXPECT_EQ(Calls(), expected) << EnumToString(row.scene);
    EXPECT_EQ(client->StateOfConnection, ClientManager::ConnectionState::Null);
    EXPECT_EQ(client->GameMode, GameMode::Game) << "the mode is left as it was";
    EXPECT_FALSE(ClientManager::BackendId.empty()) << "the backend id survives";
    client->GameMode = GameMode::Lobby;
    app.Step(5);
  }
}

// Takes away first the store and then the pop-ups, in that order, because each loss cuts the way
// out shorter. Without the store it still returns true and opens menu 1; without the pop-ups it
// returns false and opens nothing.
TEST_F(ClientManagerTest, TheWayOutWithoutAStoreStillReachesTheTouchScreenAndWithoutPopUpsOnlyMarksIt) {
  SignInWithFighter();
  platform::SceneObject::Destroy(PlayerData::Instance()->Object());
  // The instance is looked at only after a frame has run, since the destruction has to be carried
  // out before Instance() reads null.
  app.Step();
  ASSERT_EQ(PlayerData::Instance(), nullptr);
  ClientManager* client = ClientManager::Instance();
  EXPECT_TRUE(client->TryDisconnectAndQuit(false));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"menu 1"}));

  platform::SceneObject::Destroy(PopUpSubHandler::Instance()->Object());
  app.Step();
  EXPECT_FALSE(client->TryDisconnectAndQuit(false));
  // The connection stays at Disconnected here, where a completed way out ends at Null, so the two
  // outcomes can be told apart by the state as well as by the return value.
  EXPECT_EQ(client->StateOfConnection, ClientManager::ConnectionState::Disconnected);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(ClientManagerTest, TheInstanceGoesWithItsObject) {
  ClientManager* client = ClientManager::Instance();
  ASSERT_NE(client, nullptr);
  platform::SceneObject::Destroy(client->Object());
  app.Step();
  EXPECT_EQ(ClientManager::Instance(), nullptr);
  // A tap with no client manager starts nothing.
  EnterLobbyCommand().Execute();
  EXPECT_FALSE(OfflineSignIn::InProgress());
}

TEST_F(ClientManagerTest, AccountNameAndBackendIdFollowTheFirstPlayer) {
  ClientManager* client = ClientManager::Instance();
  EXPECT_EQ(client->Username(), "") << "before the server's player exists";
  // The id is a static and can still hold a value from an earlier test in the same run. Emptying
  // it makes the following check independent of test order.
  ClientManager::BackendId.clear();
  EXPECT_FALSE(ClientManager::IsConnectedToBackend());
  TapToPlay();
  EXPECT_TRUE(ClientManager::IsConnectedToBackend());
  const std::optional<UserAccountInfo> first = client->UserAccountInfo();
  ASSERT_TRUE(first.has_value());
  client->TryDisconnectAndQuit(false);
  // The way out clears the selected character but not the account details, so the comparison is
  // with the copy taken before it ran.
  EXPECT_EQ(client->UserAccountInfo(), first) << "cached for the rest of the run";
}

TEST_F(ClientManagerTest, BackendErrorsShowTheirTexts) {
  struct Row {
    int32_t code;
    std::string message;
    std::string shown;
  };
  // Codes 1032 and 1132 give the maintenance text whatever the message says. For 1001 the message
  // decides: an empty one becomes "Null - Error!", one containing "server" or "Server" becomes the
  // maintenance text, and "SERVER" in capitals is shown as it is. The last row shows that markup
  // in a message is escaped, so it appears as text and does not colour the pop-up.
  const std::vector<Row> rows = {
      {1032, "", BackendErrorHandler::kMaintenance},
      {1132, "whatever", BackendErrorHandler::kMaintenance},
      {1001, "", "Null - Error!"},
      {1001, "the server is away", BackendErrorHandler::kMaintenance},
      {1001, "Server down", BackendErrorHandler::kMaintenance},
      {1001, "SERVER", "SERVER"},
      {1001, "<color=red>bad</color>", "&lt;color=red&gt;bad&lt;/color&gt;"},
  };
  for (const Row& row : rows) {
    PopUpSubHandler::Instance()->ShowLoadingPopUp(8, false);
    // A new capture for each row, so that a row cannot pass on the line an earlier row logged;
    // several rows expect the same text.
    LogCapture log;
    BackendErrorHandler::HandleBackendError(row.code, row.message);
    EXPECT_TRUE(log.Contains("pop-up error: " + row.shown)) << row.code << " " << row.message << "\n" << log.Text();
    // The maintenance codes leave the loading pop-up to the error pop-up, which closes it as it opens.
    EXPECT_FALSE(PopUpSubHandler::Instance()->IsLoading()) << row.code << " " << row.message;
  }
}

TEST_F(ClientManagerTest, AFailedLoginShowsItsErrorAndLeavesNobodySignedIn) {
  // Only the next login fails, which is what lets the second tap below succeed without any
  // resetting. The message carries markup to show that login errors are escaped like the other
  // backend errors.
  backend->FailNext("LoginWithDeviceId", platform::BackendErrorCode::InvalidParams, "Banned <b>now</b>");
  LogCapture log;
  TapToPlay();
  EXPECT_EQ(LocalServerManager::PlayerInstance(), nullptr);
  EXPECT_FALSE(PopUpSubHandler::Instance()->IsLoading());
  EXPECT_TRUE(log.Contains("pop-up error: Banned &lt;b&gt;now&lt;/b&gt;")) << log.Text();
  // The next tap tries again.
  TapToPlay();
  EXPECT_NE(LocalServerManager::PlayerInstance(), nullptr);
}

// Covers the gap between asking and answering: the lobby is gone when the login's answer comes.
// The player must still be made on the local server, while no menu is touched and the log says
// why.
TEST_F(ClientManagerTest, ALoginThatAnswersAfterTheHubWentCreatesThePlayerAndEntersNothing) {
  platform::SceneObject::Destroy(Root("MainContext"));
  app.Step(2);
  Calls();
  LogCapture log;
  ClientManager::Instance()->EnterLobbyOffline();
  // Guards the test's point: if the sign-in had already ended within the call, nothing would
  // arrive late.
  ASSERT_TRUE(OfflineSignIn::InProgress());
  app.StepUntil([] { return !OfflineSignIn::InProgress(); }, 120);
  ASSERT_EQ(LobbyMediator::Instance(), nullptr);
  EXPECT_NE(LocalServerManager::PlayerInstance(), nullptr);
  EXPECT_TRUE(Calls().empty()) << "no menu changes";
  EXPECT_TRUE(log.Contains("no hub lobby is there to enter")) << log.Text();
}

TEST_F(ClientManagerTest, QuittingAsksInTheHubReturnsFromTheToolAndDoesNothingElsewhere) {
  LogCapture log;
  QuitGameCommand().Execute();
  EXPECT_TRUE(log.Contains("pop-up question")) << log.Text();
  SwitchTo(SceneCode::Battle);
  // Each stage has its own capture, because the first one already holds the question asked in the
  // hub and would make the "no pop-up" checks meaningless.
  LogCapture inBattle;
  QuitGameCommand().Execute();
  EXPECT_FALSE(inBattle.Contains("pop-up")) << inBattle.Text();
  EXPECT_EQ(SceneLoaderMediator::CurrentScene(), SceneCode::Battle);
  SwitchTo(SceneCode::AssetMaker);
  LogCapture inTool;
  QuitGameCommand().Execute();
  EXPECT_FALSE(inTool.Contains("pop-up")) << "no question in the authoring tool\n" << inTool.Text();
  // Read straight after the command with no step between, so the current scene must already have
  // changed when Execute returns.
  EXPECT_EQ(SceneLoaderMediator::CurrentScene(), SceneCode::Main);
}

TEST_F(ClientManagerTest, ConfirmingTheExitSavesOnTheDeviceBeforeTheApplicationEnds) {
  SignInWithFighter();
  // The bridge's quit looks at the device copy at the moment the application ends.
  struct SavingBridge : platform::testing::FakeAndroidBridge {
    bool savedBeforeQuit = false;
    void Quit() override {
      FakeAndroidBridge::Quit();
      const std::string id = LocalServerManager::PlayerInstance()->BackendPlayerId();
      // A missing copy and an empty one both count as not saved. Reading it inside Quit() is what
      // proves the order, since a check after Confirm() could not tell a save before the end from
      // one after it.
      const auto copy = arena::server::PlayerSave::ReadDeviceCopy(id);
      savedBeforeQuit = copy && !copy->empty();
    }
  } bridge;
  platform::Lease lease = platform::AndroidBridge::SetInstance(&bridge);
  // Overwrites the device copy with an empty one, so that a save made earlier, during the sign-in
  // or the fighter's creation, cannot satisfy the check.
  arena::server::PlayerSave::WriteDeviceCopy(LocalServerManager::PlayerInstance()->BackendPlayerId(), {});
  PromptExitToLoginCommand::Confirm();
  EXPECT_TRUE(bridge.savedBeforeQuit);
  EXPECT_EQ(bridge.quits, 1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"menu 1"}));
}

TEST_F(ClientManagerTest, TheServersQuitToLobbyLeavesOnlyABattle) {
  ClientManager* client = ClientManager::Instance();
  client->GameMode = GameMode::Game;
  QuitGameToLobbyCommand().Execute();
  EXPECT_EQ(client->GameMode, GameMode::Game) << "in the hub nothing happens";
  SwitchTo(SceneCode::Battle);
  QuitGameToLobbyCommand().Execute();
  // The mode changes at once, within the command, while the scene follows over later frames and is
  // waited for below.
  EXPECT_EQ(client->GameMode, GameMode::Lobby);
  app.StepUntil([] { return SceneLoaderMediator::CurrentScene() == SceneCode::Main; }, 300);
  EXPECT_EQ(SceneLoaderMediator::CurrentScene(), SceneCode::Main);
}

TEST_F(ClientManagerTest, TheLogoScreenLoadsTheHubOnceEvenWithALongFrame) {
  // Starts away from the hub so that loading Main is a real switch, which the counter below can
  // see.
  SwitchTo(SceneCode::Battle);
  int loads = 0;
  SceneLoaderView::SwitchStarted.Add(&owner, [&](SceneCode code) { loads += code == SceneCode::Main; });
  platform::SceneObject* logo = BuildArenaLogoScreen();
  LogoView* view = logo->GetComponentInChildren<LogoView>();
  ASSERT_NE(view, nullptr);
  // Leaves almost nothing to wait for, so the timer runs out early in the ten steps and the
  // remaining ones would reveal a second load. The view disabling itself is checked as well, since
  // a disabled view no longer counts.
  view->timer = 0.01f;
  app.Step(10);
  EXPECT_EQ(loads, 1);
  EXPECT_FALSE(view->Enabled());
}

// Both setters share one slot and the later one wins: the match-making is set first, the battle
// entry replaces it, so made stays 0 and entered reaches 1. Invoking empties the slot, hence the
// second try returns false.
TEST_F(ClientManagerTest, CachedMatchMakingRunsOnceAndOneCacheReplacesTheOther) {
  ClientManager* client = ClientManager::Instance();
  EXPECT_FALSE(client->TryInvokeCachedMatchMake());
  int made = 0, entered = 0;
  client->SetCachedMatchMake([&] { ++made; });
  client->SetCachedEnterBattle([&] { ++entered; });
  EXPECT_TRUE(client->TryInvokeCachedMatchMake());
  EXPECT_FALSE(client->TryInvokeCachedMatchMake());
  EXPECT_EQ(made, 0);
  EXPECT_EQ(entered, 1);
}

TEST_F(ClientManagerTest, MatchMakingWaitsOnlyWhileTheShellKnowsNoCatalog) {
  ClientManager* client = ClientManager::Instance();
  ASSERT_TRUE(ShellPort::IsLent()) << "the shell answers for the catalog";
  // Sends one match-making answer as the server would, through the command and its payload, then
  // gives it three frames to reach the backend or be put aside.
  auto matchMake = [&](const std::string& lobby) {
    auto message = std::make_shared<GameLobbyMessage>();
    message->GamePreferenceData.MatchmakeResult.LobbyID = lobby;
    message->GamePreferenceData.MatchmakeResult.ServerPort = 9000;
    auto command = std::make_shared<OnMatchMakeToGameServerCommand>();
    command->SetPayload(message);
    command->Execute();
    app.Step(3);
  };
  LobbyContent::Clear();
  EXPECT_FALSE(ShellPort::Get().CatalogLoaded());
  matchMake("lobby-1");
  EXPECT_EQ(backend->CallCount("Matchmake"), 0);
  EXPECT_TRUE(client->NextMatchMake) << "put aside until the catalog arrives";

  // Removes the waiting entry by hand, so that the empty slot checked after the second message is
  // not confused with a leftover of the first.
  client->NextMatchMake = nullptr;
  // Even an empty catalog counts as loaded: what matters is that one was set, not what it holds.
  LobbyContent::SetCatalogExpanded({});
  EXPECT_TRUE(ShellPort::Get().CatalogLoaded());
  matchMake("lobby-2");
  EXPECT_FALSE(client->NextMatchMake) << "nothing waits once the catalog is loaded";
  // The count runs over the whole test, so 1 also shows that "lobby-1" was never sent.
  EXPECT_EQ(backend->CallCount("Matchmake"), 1);
  // The lobby content is shared by the whole process, so it is emptied again for the tests that
  // follow.
  LobbyContent::Clear();
}

TEST_F(ClientManagerTest, LobbyServerMessagesActOnTheirKindAndEscapeTheirTexts) {
  ClientManager* client = ClientManager::Instance();
  auto settings = std::make_shared<ServerSettingsMessage>();
  settings->ServerVersion = "2.0";
  settings->TargetServerId = 7;
  // A message of the plain base type goes to the settings handler, which must recognise the kind
  // before reading it; the id stays at its starting -1.
  client->OnServerSettingsReceived(std::make_shared<ServerMessage>());
  EXPECT_EQ(client->ServerVersionID, -1) << "another kind changes nothing";
  client->OnServerSettingsReceived(settings);
  // The id comes from TargetServerId, 7, and not from the version text "2.0".
  EXPECT_EQ(client->ServerVersionID, 7);
  EXPECT_FALSE(client->IsDualServer);

  auto text = std::make_shared<ServerMessage>();
  text->Response = "<color=red>closing</color>";
  LogCapture log;
  client->OnServerMessageReceived(text);
  client->OnServerQuickMessageReceived(text);
  EXPECT_TRUE(log.Contains("pop-up error: &lt;color=red&gt;closing&lt;/color&gt;")) << log.Text();
  QuickPopUpWindow* quick = PopUpSubHandler::Instance()->GetQuickPopUpWindow();
  ASSERT_TRUE(quick && quick->WindowMessage());
  // rfind with position 0 can match only at the very start, so this asks whether the text begins
  // that way and allows the window to add something after it.
  EXPECT_EQ(quick->WindowMessage()->Text().rfind("&lt;color=red&gt;closing", 0), 0u) << quick->WindowMessage()->Text();

  auto ping = std::make_shared<PingMessage>();
  client->waitingForConnectionPing = true;
  // A non-zero code leaves the client waiting and only 0 ends the wait. The order matters: with 0
  // first, the flag would already be down when the other code is tried.
  ping->Code = 1;
  client->OnPingConnected(ping);
  EXPECT_TRUE(client->waitingForConnectionPing);
  ping->Code = 0;
  client->OnPingConnected(ping);
  EXPECT_FALSE(client->waitingForConnectionPing);
}

// Both commands are added at 0. At 5 the one nobody retained is dropped and the retained one
// stays; at 10 the manager gives up on that one too.
TEST_F(ClientManagerTest, RetainedCommandsExpireAndReleasedOnesGo) {
  CommandManager commands;
  auto kept = std::make_shared<EnterLobbyCommand>();
  auto done = std::make_shared<EnterLobbyCommand>();
  kept->Retain();
  commands.Add(kept, 0);
  commands.Add(done, 0);
  commands.Update(5);
  ASSERT_EQ(commands.Commands.size(), 1u) << "the command that is not retained goes";
  EXPECT_EQ(commands.Commands.front().Command, kept);
  commands.Update(10);
  EXPECT_TRUE(commands.Commands.empty()) << "ten seconds: released and gone";
  // The test never releases the command itself, so this shows that the manager did so when it
  // expired.
  EXPECT_FALSE(kept->IsRetained());
}

}  // namespace
