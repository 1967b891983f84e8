// The world arena, survival and online lobby plumbing on their built screens: the game-type
// tables, the choices a saved setting leads to, the search the offline server cannot serve, the
// player finder's battle against other players' fighters, the survival row, and the lobby
// mediator with its commands.
#include <optional>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "arena/client/kit/ports/testing/FakeShellPort.h"
#include "arena/client/data/LobbyData.h"
#include "arena/client/accounts/AccountsSceneFixture.h"
#include "arena/client/accounts/AccountsMediator.h"
#include "arena/client/accounts/online/CustomGamesPanel.h"
#include "arena/client/accounts/online/FriendSelector.h"
#include "arena/client/accounts/online/GameLobbyManager.h"
#include "arena/client/accounts/online/GameSelectMediator.h"
#include "arena/client/accounts/online/OnlineArenaManager.h"
#include "arena/client/kit/widgets/Tab.h"
#include "platform/store/Preferences.h"
#include "platform/ui/InputField.h"
#include "arena/client/accounts/online/GameTypeButton.h"
#include "arena/client/accounts/online/GameTypeDisplay.h"
#include "arena/client/accounts/online/OnlineLobbyRequests.h"
#include "arena/client/accounts/online/OnlineScreens.h"
#include "arena/client/accounts/online/OnlineTexts.h"
#include "arena/client/accounts/online/SurvivalManager.h"
#include "arena/client/accounts/online/WorldArenaManager.h"
#include "arena/client/accounts/online/WorldPlayerFinder.h"
#include "arena/data/LobbyContent.h"
#include "arena/server/facade/BattleServer.h"
#include "arena/server/facade/LocalServerManager.h"
#include "arena/server/facade/NewPlayerRun.h"
#include "arena/server/facade/ServerReplies.h"
#include "arena/server/player/CharacterInstance.h"
#include "arena/server/player/PlayerProgressManager.h"
#include "platform/base/RecordSerializer.h"
#include "arena/client/kit/body/CharacterBodyManager.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/ports/OnlineSeams.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/ports/WorldSeams.h"
#include "foundation/GameStringPool.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/StringValueType.h"
#include "foundation/Option.h"
#include "foundation/core/Updater.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/binding/BindingPackage.h"
#include "platform/binding/CommandBinder.h"
#include "platform/binding/Context.h"
#include "platform/binding/ContextView.h"
#include "platform/fakes/FakeGameBackend.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using namespace platform;
using Size = NumberOfPlayersType;

namespace {

// The command binder makes the probes itself, so a test never holds one; what they saw goes into
// these globals. SetUp does not empty them, so a test that reads one resets it first.
std::optional<GameLobbyPreferenceData> g_created;
std::vector<std::string> g_entered;

// Records what the create and join requests carried.
class CreateProbe : public LobbyCallbackCommand {
 public:
  void Execute() override {
    if (Record) g_created = *Record;
  }
  // Empty, so a reply leaves the recorded value as Execute wrote it.
  void ReadMessage() override {}
};
class EnterProbe : public LobbyCallbackCommand {
 public:
  void Execute() override {
    if (Record) g_entered.push_back(Record->GameLobbyId);
  }
  void ReadMessage() override {}
};

class OnlineContextView : public ContextView {
 protected:
  void Initialise() override {
    CreateContext<Context>(*this);
    StartContext();
  }
};
class OnlinePackage : public BindingPackage {
 protected:
  // Binds the lobby and main requests as well as the two probes, so that pressing the create
  // button or a listed game ends in g_created or g_entered, where a test can read it.
  void MapBindings(CommandBinder& c, InjectionBinder&, MediationBinder& m) override {
    BindOnlineLobbyRequests(c, m);
    BindOnlineMainRequests(c);
    c.Bind<CreateGameLobbySignal, CreateProbe>();
    c.Bind<EnterCustomGameLobbySignal, EnterProbe>();
  }
};

// A stand-in online arena screen in a chosen state.
class FakeOnlineScreen : public OnlineArenaScreen {
 public:
  // Of the values used below, 5 together with a record counts as being in a lobby, while 1 to 4 do
  // not.
  int32_t state = 0;
  std::optional<GameLobbyPreferenceData> record;
  std::vector<std::string> events;
  int32_t State() const override { return state; }
  // Null while no record is set. The pointer leads into the optional itself, so it holds only
  // until the record is reset or the screen is destroyed.
  const GameLobbyPreferenceData* LobbyRecord() const override { return record ? &*record : nullptr; }
  // Each event becomes one string with its kind in front, so a test can check what arrived and in
  // which order with a single comparison.
  void OnJoinGame(const GameLobbyPreferenceData& r) override { events.push_back("join:" + r.Name); }
  void OnGameLobbyUpdated(const GameLobbyPreferenceData& r) override { events.push_back("update:" + r.Name); }
  void OnChatReceived(const ChatMsgData& c) override { events.push_back("chat:" + c.PlayerName + ":" + c.PlayerMsg); }
  void OnCancelGameSearch() override { events.push_back("cancel"); }
};

// The held payloads of the outgoing lobby commands, as they were dispatched.
std::vector<std::string> g_sent;
std::shared_ptr<GameLobbyPreferenceData> g_exitRecord;
GameLobbyPlayer g_slotPlayer;

class OnlineTest : public ::testing::Test {
 protected:
  // The backend goes in before the scene is built, so components that ask for it while starting
  // find the fake. g_sent is global and outlives a test, hence the clearing. The final step lets
  // the new objects run a frame before the test body begins.
  void SetUp() override {
    Log::SetDebugBuild(true);
    backend = platform::testing::FakeGameBackend::Install();
    g_sent.clear();
    app.BuildScene([this](Scene&) {
      options = accounts_testing::CreateSettingsAndUpdater()->GetComponent<Option>();
      SceneObject::Create("Accounts")->AddComponent<AccountsMediator>();
      popUps = SceneObject::Create("PopUps")->AddComponent<PopUpSubHandler>();
      root = SceneObject::Create("OnlineContext");
      root->AddComponent<OnlineContextView>();
      root->AddComponent<OnlinePackage>();
    });
    app.Step();
  }
  // The backend instance and the debug flag are process-wide. They are put back here, or the next
  // test in the same run would start with this one's settings.
  void TearDown() override {
    GameBackend::SetInstance(nullptr);
    Log::SetDebugBuild(false);
  }

  // Made on first use and then shared, so several screens of one test sit on the same canvas. It
  // hangs under root, the object that carries the context view and the bindings.
  SceneObject* Canvas() {
    if (!canvas) canvas = DefaultControls::CreateCanvas("Canvas", 0, root)->Object();
    return canvas;
  }
  // Steps the app before returning, so callers get a manager whose first frames have already run
  // rather than one that was only just built.
  WorldArenaManager* OpenWorldArena() {
    SceneObject* menu = BuildWorldArenaMenu(*Canvas());
    app.Step(2);
    return menu->GetComponent<WorldArenaManager>();
  }
  OnlineArenaManager* OpenOnlineArena() {
    SceneObject* menu = BuildOnlineArenaMenu(*Canvas());
    app.Step(2);
    return menu->GetComponent<OnlineArenaManager>();
  }
  // Opens the online arena only if no mediator is alive, because that screen brings one with it.
  // The result can still be null if this fails, which is why some callers assert on it.
  GameSelectMediator* Mediator() {
    if (!GameSelectMediator::Instance()) OpenOnlineArena();
    return GameSelectMediator::Instance();
  }
  GameTypeButton* KindButton(bool simple, TypeOfGame kind) {
    for (const Ref<GameTypeButton>& b : simple ? WorldArenaManager::GameTypeButtonsSimple : WorldArenaManager::GameTypeButtons)
      if (b && b->TypeOfGame() == kind) return b.Get();
    return nullptr;
  }

  platform::testing::HeadlessApp app;
  std::shared_ptr<platform::testing::FakeGameBackend> backend;
  Option* options = nullptr;
  PopUpSubHandler* popUps = nullptr;
  SceneObject* root = nullptr;
  SceneObject* canvas = nullptr;
  // Passed with every backend callback of the finder tests as the component the callback belongs
  // to.
  Component owner;
  // The shell as the online screens ask it: stages and menus recorded with what they send.
  struct Shell : FakeShellPort {
    // Empty means the answer follows the real lobby data. A value overrides it, as when the retry
    // test sets true to get past the wait for the catalog without loading one.
    std::optional<bool> catalog;
    bool CatalogLoaded() override { return catalog ? *catalog : LobbyData::CatalogExpanded() != nullptr; }
    // Writes arena and stage as one string: arena 50 with stage 3 gives "join 50/3".
    void JoinArenaStage(int32_t arena, int32_t stage) override {
      g_sent.push_back("join " + std::to_string(arena) + "/" + std::to_string(stage));
    }
    void GoToMenuOfType(TypeOfMenu code) override { g_sent.push_back("menu " + EnumToString(code)); }
  } shell;
};

// A kind and a size together pick the number: World with 1v1 is 17 and with 3v3 is 19. Ranked, a
// size of 0 and an unknown kind such as 9 have no game type, and the lookup answers with an empty
// optional rather than a default.
TEST(GameTypeTable, KindAndSizeGiveTheGameTypeAndTheTitle) {
  const struct {
    TypeOfGame kind;
    Size size;
    std::optional<int32_t> type;
  } cases[] = {{TypeOfGame::Normal, Size::player_1v1, 1}, {TypeOfGame::Normal, Size::player_2v2, 2},
               {TypeOfGame::Coop, Size::player_3v3, 9},   {TypeOfGame::World, Size::player_1v1, 17},
               {TypeOfGame::World, Size::player_3v3, 19}, {TypeOfGame::Infinity, Size::player_2v2, 21},
               {TypeOfGame::Ranked, Size::player_2v2, {}}, {TypeOfGame::World, static_cast<Size>(0), {}},
               {static_cast<TypeOfGame>(9), Size::player_1v1, {}}};
  for (const auto& c : cases) {
    const auto type = GameTypeDisplay::GameTypeOf(c.kind, c.size);
    // Compares presence first and stops on a mismatch, so the dereferences below happen only when
    // both sides hold a value.
    ASSERT_EQ(type.has_value(), c.type.has_value()) << EnumToString(c.kind);
    if (type) {
      EXPECT_EQ(static_cast<int32_t>(*type), *c.type);
    }
  }
  // Coop and endless games are played against monsters, world games against a second team. Story
  // mode has no title in this table.
  EXPECT_TRUE(GameTypeDisplay::TitleOf(GameType::Coop3).monsterTeam);
  EXPECT_TRUE(GameTypeDisplay::TitleOf(GameType::Infinity1).monsterTeam);
  EXPECT_FALSE(GameTypeDisplay::TitleOf(GameType::World2v2).monsterTeam);
  EXPECT_TRUE(GameTypeDisplay::TitleOf(GameType::StoryMode).text.empty());
}

TEST_F(OnlineTest, TheDisplayShowsTheTeamsAndKeepsTheKindARankedChoiceCannotShow) {
  WorldArenaManager* screen = OpenWorldArena();
  GameTypeDisplay* display = screen->GameTypeDisplay_.Get();
  ASSERT_NE(display, nullptr);
  // One character per body in row order, '1' for a visible one, so "101" means the middle body is
  // hidden.
  auto shown = [](GameTypeTeamDisplay* row) {
    std::string s;
    for (const Ref<CharacterBodyManager>& body : row->Characters) s += body->Object()->ActiveSelf() ? '1' : '0';
    return s;
  };
  // Coop is the case where the right side swaps its row of fighters for the monster team; exactly
  // one of the two may be visible.
  display->UpdateGameType(TypeOfGame::Coop, Size::player_3v3);
  EXPECT_EQ(static_cast<int32_t>(display->GameType), 9);
  EXPECT_NE(display->_title_Text->Text().find(GameStringPool::GetString(StringValueType::GAME_TYPE_COOP)), std::string::npos);
  EXPECT_TRUE(display->_right_monster_team->ActiveSelf());
  EXPECT_FALSE(display->_right_team->Object()->ActiveSelf());
  EXPECT_EQ(shown(display->_left_team.Get()), "111");

  display->UpdateGameType(TypeOfGame::Normal, Size::player_2v2);
  EXPECT_EQ(static_cast<int32_t>(display->GameType), 2);
  // Two players take the outer places and leave the middle one empty.
  EXPECT_EQ(shown(display->_left_team.Get()), "101");
  EXPECT_FALSE(display->_right_monster_team->ActiveSelf());
  const std::string normalTitle = display->_title_Text->Text();
  EXPECT_NE(normalTitle.find(GameStringPool::GetString(StringValueType::PLAYERS_2V2)), std::string::npos);

  // Ranked with 2v2 has no game type, so the display must ignore the call: type 2 and the title of
  // the Normal 2v2 choice stay. Without this, the screen would show a type that does not exist.
  display->UpdateGameType(TypeOfGame::Ranked, Size::player_2v2);
  EXPECT_EQ(static_cast<int32_t>(display->GameType), 2);
  EXPECT_EQ(display->_title_Text->Text(), normalTitle);
}

TEST_F(OnlineTest, TheLineUnderTheTitleDescribesTheKindAndStepsTheSearchsDots) {
  GameTypeDisplay* display = OpenWorldArena()->GameTypeDisplay_.Get();
  const auto line = [&] { return display->_tap_play_Text->Text(); };
  const struct {
    TypeOfGame kind;
    const char* key;
  } kinds[] = {{TypeOfGame::World, "ONLINE_WORLD_DESCRIPTION"}, {TypeOfGame::Infinity, "ONLINE_ENDLESS_DESCRIPTION"}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.key);
    display->UpdateGameType(k.kind, Size::player_1v1);
    // 1.2 seconds is longer than two of the search's half-second dot steps, so dots running
    // without a search would have changed the line by now.
    app.StepSeconds(1.2f);
    EXPECT_EQ(line(), OnlineText(k.key)) << "the description stays while no search runs";
    // Guards the comparison above: were the text missing on both sides, two empty or tiny strings
    // would still be equal.
    EXPECT_GT(line().size(), 10u);
  }
  display->UpdateGameType(TypeOfGame::Coop, Size::player_3v3);
  EXPECT_EQ(line(), "") << "a kind this page does not offer has no description";

  display->UpdateGameType(TypeOfGame::World, Size::player_3v3);
  const std::string english = line();
  display->SetSearching(true);
  // Timer and counter start from zero so that the first half second gives exactly one dot,
  // whatever time passed before the search began.
  display->searchingTimer = 0;
  display->ticCounter = 0;
  const std::string searching = GameStringPool::GetString(StringValueType::SEARCHING);
  std::vector<std::string> lines;
  for (int i = 0; i < 4; ++i) {
    app.StepSeconds(0.5f);
    lines.push_back(line());
  }
  // The cycle has four steps: one, two and three dots, then none.
  EXPECT_EQ(lines, (std::vector<std::string>{searching + ".", searching + "..", searching + "...", searching}));
  // A language chosen meanwhile renames the search and, once it ends, the description.
  options->SetLanguage(LanguageType::Russian);
  app.StepSeconds(0.5f);
  const std::string russianSearching = GameStringPool::GetString(StringValueType::SEARCHING);
  EXPECT_NE(russianSearching, searching);
  EXPECT_EQ(line(), russianSearching + ".");
  display->SetSearching(false);
  app.StepSeconds(1);
  EXPECT_EQ(line(), OnlineText("ONLINE_WORLD_DESCRIPTION"));
  EXPECT_NE(line(), english) << "the description follows the language";
  // Switching back also checks that an idle description follows the language within a single
  // frame.
  options->SetLanguage(LanguageType::English);
  app.Step();
  EXPECT_EQ(line(), english);
}

// Five buttons take the places 0 to 4 and the ranked one is last. Locking leaves it there;
// unlocking moves it to index 2, the third place.
TEST_F(OnlineTest, AnUnlockedRankedButtonGoesThirdAndUnselected) {
  SceneObject* row = SceneObject::Create("Row", Canvas());
  for (int i = 0; i < 4; ++i) DefaultControls::CreateButton(row, "Other" + std::to_string(i), "x");
  Button* b = DefaultControls::CreateButton(row, "Ranked", "x");
  auto* ranked = b->Object()->AddComponent<GameTypeButton>();
  ranked->_typeOfGame = TypeOfGame::Ranked;
  ranked->SetLocked(true);
  EXPECT_EQ(b->Object()->SiblingIndex(), 4u);
  ranked->SetSelected(true);  // ignored while locked
  ranked->SetLocked(false);
  EXPECT_EQ(b->Object()->SiblingIndex(), 2u);
  // Half brightness is the unselected look. It shows that the selection made while locked was
  // dropped, not kept and applied on unlocking.
  EXPECT_FLOAT_EQ(b->GetComponent<Image>()->GetColor().r, 0.5f);
}

// The screen reads the saved kind and size when it opens, so each case writes the options first.
// Values it has no button for fall back to World 3v3: kind 0 with size 2 and kind 9 with size 7
// both end at arena 252.
TEST_F(OnlineTest, TheSavedChoiceLeadsToTheArenaPlayAsksFor) {
  const struct {
    int32_t savedType, savedSize;
    bool fullLayout;
    int32_t arena;
    Size chosenSize;
  } cases[] = {{5, 2, false, 300, Size::player_2v2},   // Infinity, simple: Endless_1 (the saved size pressed last)
               {4, 2, true, 251, Size::player_2v2},    // World, full, 2v2: World_2
               {0, 2, true, 252, Size::player_3v3},    // no button of that kind: World, 3v3
               {9, 7, true, 252, Size::player_3v3}};
  for (const auto& c : cases) {
    options->SetTypeOfGame(static_cast<TypeOfGame>(c.savedType));
    options->SetNumberOfPlayersType(static_cast<Size>(c.savedSize));
    g_sent.clear();
    WorldArenaManager* screen = OpenWorldArena();
    EXPECT_EQ(screen->NumberOfPlayersType, c.chosenSize) << c.savedType;
    // The simple and the full layout have separate play handlers. The first case goes through the
    // simple one and leads to the first endless arena although the saved size is 2v2.
    c.fullLayout ? screen->OnPlayPressed() : screen->OnPlayPressedSimple();
    // World and endless arenas are searched by the finder, not joined as a stage.
    EXPECT_EQ(static_cast<int32_t>(screen->LastArena()), c.arena) << c.savedType;
    EXPECT_TRUE(g_sent.empty()) << c.savedType;
    // The screen must be gone before the next case, because a second world arena removes itself
    // while the first is alive and the new options would never be read.
    SceneObject::Destroy(screen->Object());
    app.Step();
  }
}

TEST_F(OnlineTest, ASearchTheServerCannotServeEndsWithAMessageAndTheButtonsReturn) {
  WorldArenaManager* screen = OpenWorldArena();
  SceneObject* play = screen->_onPlayBtn2->Object();
  // The press goes through the button rather than the manager, so the wiring of the click is
  // covered too. While the search runs, both play and back are hidden, so the player can neither
  // start a second search nor leave.
  play->GetComponent<Button>()->onClick.Invoke();
  EXPECT_TRUE(WorldArenaManager::SearchingGame);
  EXPECT_FALSE(play->ActiveSelf());
  EXPECT_FALSE(screen->_backBtn->Object()->ActiveSelf());
  // One second is enough for the offline server's refusal. The message must come together with the
  // buttons, otherwise the player would be left on a screen without a way out.
  app.StepSeconds(1);
  EXPECT_TRUE(popUps->IsPopUpOn());
  EXPECT_TRUE(play->ActiveSelf());
  EXPECT_TRUE(screen->_backBtn->Object()->ActiveSelf());
  screen->_backBtn->onClick.Invoke();
  // The flag is static and would outlive the screen, so leaving by the back button has to clear it
  // as well as open the lobby.
  EXPECT_FALSE(WorldArenaManager::SearchingGame);
  EXPECT_EQ(g_sent.back(), "menu Lobby");
}

TEST_F(OnlineTest, ASecondWorldArenaRemovesItself) {
  WorldArenaManager* first = OpenWorldArena();
  // Held as a Ref because the object destroys itself: a Ref then reads as false, where a plain
  // pointer would dangle.
  Ref<SceneObject> second(BuildWorldArenaMenu(*Canvas()));
  app.StepSeconds(0.3f);
  EXPECT_FALSE(second);
  EXPECT_EQ(WorldArenaManager::Instance(), first);
}

TEST_F(OnlineTest, SurvivalSlotsStayLockedAndTheBackgroundDrifts) {
  SceneObject* menu = BuildSurvivalMenu(*Canvas());
  app.Step();
  auto* screen = menu->GetComponent<SurvivalManager>();
  ASSERT_GE(screen->SurvivalSlots.size(), 4u);
  // The background moves 50 units for each unit of scroll and stops at 200 either way: 4.5 would
  // give 225 and is held at 200, and -6 would give -300 and is held at -200.
  for (const auto& [x, offset] : std::vector<std::pair<float, float>>{{1, 50}, {-1, -50}, {4.5f, 200}, {-6, -200}, {0, 0}})
    EXPECT_FLOAT_EQ(SurvivalManager::OffsetFor(x), offset) << x;
  screen->OnScrollViewValueChanged(1, 0.3f);
  // The offset is measured from the starting position, not from the current one, so repeated
  // scroll events do not add up.
  EXPECT_FLOAT_EQ(RectTransform::Get(screen->_bg.Get())->AnchoredPosition().x, screen->InitialBGLocalPosition.x + 50);

  for (const Ref<SurvivalSlot>& slot : screen->SurvivalSlots) {
    EXPECT_TRUE(slot->LockGO->ActiveSelf());
    // A locked slot shows its fighter as a black shape, and a press on it sends nothing.
    EXPECT_FLOAT_EQ(slot->UnitImg->GetColor().r, 0);
    slot->OnPressed();
  }
  EXPECT_TRUE(g_sent.empty());
  screen->UpdateProgressData();
  EXPECT_TRUE(screen->_note->ActiveSelf()) << "no stage is open yet: the note says why";

  SurvivalSlot* completed = screen->SurvivalSlots[1].Get();
  Gen_StageData stage;
  stage.StageID = 1;
  // Lock type 2 is a completed stage: the medal shows, the lock goes and the picture stays dark at
  // 0.2. It cannot be joined again.
  stage.StageLockType = 2;
  completed->SetData(stage);
  EXPECT_TRUE(completed->MedalImg->Object()->ActiveSelf());
  EXPECT_FALSE(completed->LockGO->ActiveSelf());
  EXPECT_FLOAT_EQ(completed->UnitImg->GetColor().r, 0.2f);
  completed->OnPressed();
  EXPECT_TRUE(g_sent.empty());

  stage.StageID = 3;
  // Lock type 1 is an open stage, the one kind of the three whose press joins.
  stage.StageLockType = 1;
  screen->SurvivalSlots[3]->SetData(stage);
  screen->SurvivalSlots[3]->OnPressed();
  // Compares the whole list, so it also proves that none of the earlier presses sent anything
  // later on.
  EXPECT_EQ(g_sent, (std::vector<std::string>{"join 50/3"}));
}

// The account screens learn through AccountsPort whether a lobby wants the back key, and that
// answer has to agree with the mediator's own view. Remembering the lobby is a separate matter: it
// survives a local exit, so the player can rejoin, and ends with the exit notice.
TEST_F(OnlineTest, TheMediatorAnswersTheBackKeyAndRemembersTheLobbyUntilAnExitNotice) {
  GameSelectMediator* mediator = Mediator();
  ASSERT_NE(mediator, nullptr);
  EXPECT_FALSE(mediator->IsInGameLobby());
  EXPECT_FALSE(AccountsPort::Get().GameLobbyTakesBackKey());

  SceneObject* o = SceneObject::Create("OnlineArena", root);
  auto* screen = o->AddComponent<FakeOnlineScreen>();
  app.Step();
  for (int32_t state : {1, 2, 3, 4}) {
    screen->state = state;
    EXPECT_FALSE(mediator->IsInGameLobby()) << state;
  }
  screen->state = 5;
  screen->record = GameLobbyPreferenceData{};
  screen->record->Name = "Den";
  EXPECT_TRUE(AccountsPort::Get().GameLobbyTakesBackKey());

  GameLobbyPreferenceData lobby;
  lobby.Name = "Den";
  mediator->EnterGameLobby(lobby);
  mediator->RequestExitGameLobby();  // a local exit keeps the remembered lobby
  // Entering and leaving may have left events of their own; clearing here means that whatever
  // follows comes from the rejoin alone.
  screen->events.clear();
  mediator->TryRejoinLobby();
  EXPECT_EQ(screen->events, (std::vector<std::string>{"join:Den"}));
  auto notice = std::make_shared<GameLobbyMessage>();
  // The handler takes the base message type, as the network delivers it. After this notice the
  // remembered lobby is gone and a rejoin must do nothing.
  mediator->OnExitGameLobby(std::static_pointer_cast<NetworkMessage>(notice));
  screen->events.clear();
  mediator->TryRejoinLobby();
  EXPECT_TRUE(screen->events.empty());

  // An event after the screen went reaches nothing.
  SceneObject::Destroy(o);
  app.Step();
  // `screen` points to a destroyed object by now, so only the mediator may be asked from here on.
  mediator->OnChatReceived(ChatMsgData{"x", "y"});
  EXPECT_FALSE(mediator->IsInGameLobby());
}

// The instance is static, so the view has to clear it on its way out. Otherwise the port would go
// on asking a mediator whose screen no longer exists.
TEST_F(OnlineTest, TheMediatorIsClearedWhenItsViewGoes) {
  OnlineArenaManager* screen = OpenOnlineArena();
  ASSERT_NE(GameSelectMediator::Instance(), nullptr);
  SceneObject::Destroy(screen->Object());
  app.Step(2);
  EXPECT_EQ(GameSelectMediator::Instance(), nullptr);
  EXPECT_FALSE(AccountsPort::Get().GameLobbyTakesBackKey());
}

TEST_F(OnlineTest, APlayerWhoCameIsAnUpdateThenAnEscapedSystemLine) {
  GameSelectMediator* mediator = Mediator();
  auto* screen = SceneObject::Create("OnlineArena", root)->AddComponent<FakeOnlineScreen>();
  app.Step();
  auto message = std::make_shared<GameLobbyMessage>();
  // The response carries the player's name. This one holds markup and a format placeholder: the
  // brackets must come out escaped and "{0}" must stay as typed, so the name is neither drawn as
  // markup nor used as a format.
  message->Response = "<size=400>{0}";
  message->GamePreferenceData.Name = "Den";
  mediator->OnPlayerEnteredLobby(std::static_pointer_cast<NetworkMessage>(message));
  ASSERT_EQ(screen->events.size(), 2u);
  EXPECT_EQ(screen->events[0], "update:Den");
  // The empty part between the colons is the sender's name, which marks a line from the system and
  // not from a player.
  EXPECT_EQ(screen->events[1], "chat::&lt;size=400&gt;{0} joined the chat.");
  // A message of another kind is no player notice.
  mediator->OnPlayerEnteredLobby(std::make_shared<GamesMessage>());
  // Still two events: a message of the wrong type is dropped without an update or a chat line.
  EXPECT_EQ(screen->events.size(), 2u);
}

TEST_F(OnlineTest, RequestsTheOfflineRoadCannotAnswerAreNotKept) {
  GameSelectMediator* mediator = Mediator();
  ASSERT_NE(mediator, nullptr);
  CommandBinder& commands = mediator->GetContext()->GetCommandBinder();
  // The count is taken after the mediator is up, so commands kept by its start do not matter; only
  // growth caused by the requests below does.
  const size_t before = commands.RetainedCount();
  for (int poll = 0; poll < 12; ++poll) {
    mediator->RequestCustomGames();
    app.Step();
  }
  EXPECT_EQ(commands.RetainedCount(), before) << "a minute of the games list's polling keeps nothing";
  // A request whose sending waits for an answer of its own stays until that answer.
  mediator->OnJoinGame(GameLobbyPreferenceData{});
  ASSERT_TRUE(app.StepUntil([&] { return popUps->IsPopUpOn(); }, 60));
  app.Step(2);
  EXPECT_EQ(commands.RetainedCount(), before);
}

TEST_F(OnlineTest, TheBattleSearchEndsWithTheBackendsRefusal) {
  GameSelectMediator* mediator = Mediator();
  auto* screen = SceneObject::Create("OnlineArena", root)->AddComponent<FakeOnlineScreen>();
  app.Step();
  mediator->OnJoinGame(GameLobbyPreferenceData{});
  // The wait is bounded, so an answer that never comes fails the test instead of hanging it.
  // Exactly one "cancel" is expected, because the screen should leave its searching state once.
  ASSERT_TRUE(app.StepUntil([&] { return !screen->events.empty(); }, 60));
  EXPECT_EQ(screen->events, (std::vector<std::string>{"cancel"}));
  EXPECT_TRUE(popUps->IsPopUpOn());
}

TEST_F(OnlineTest, ABusyBackendIsTriedThreeTimesMoreTwoSecondsApart) {
  Mediator();
  shell.catalog = true;
  // Four failures cover the first attempt and its three repeats, so no attempt can succeed.
  for (int i = 0; i < 4; ++i) backend->FailNext("Matchmake", BackendErrorCode::TooManyRequests);
  auto message = std::make_shared<GameLobbyMessage>();
  message->GamePreferenceData.MatchmakeResult.LobbyID = "lobby-7";
  message->GamePreferenceData.MatchmakeResult.ServerPort = 9000;
  // Dispatches the signal directly, so the test starts at the match-making command without going
  // through the search that normally leads to it.
  root->GetComponent<ContextView>()->GetContext()->GetInjectionBinder().Get<OnMatchMakeToGameServerSignal>()->Dispatch(message);
  app.Step(5);
  EXPECT_EQ(backend->CallCount("Matchmake"), 1);
  // Just over two seconds allows one repeat. The 4.2 seconds that follow bring the total to 6.3,
  // enough for the repeats due at about 4 and 6 seconds, which makes four calls.
  app.StepSeconds(2.1f);
  EXPECT_EQ(backend->CallCount("Matchmake"), 2);
  app.StepSeconds(4.2f);
  EXPECT_EQ(backend->CallCount("Matchmake"), 4);
  // The error is reported once, after the last attempt, not for each failure.
  EXPECT_EQ(shell.calls, std::vector<std::string>{"backend error 1199"});
  // Longer than the gap between attempts, so a fifth one would show up here.
  app.StepSeconds(3);
  EXPECT_EQ(backend->CallCount("Matchmake"), 4);

  // A result without a server port is no server to join.
  auto portless = std::make_shared<GameLobbyMessage>();
  // The port keeps its default. The lobby id alone must not lead to a call, so the count stays at
  // four.
  portless->GamePreferenceData.MatchmakeResult.LobbyID = "lobby-8";
  root->GetComponent<ContextView>()->GetContext()->GetInjectionBinder().Get<OnMatchMakeToGameServerSignal>()->Dispatch(portless);
  app.Step(3);
  EXPECT_EQ(backend->CallCount("Matchmake"), 4);
}

TEST_F(OnlineTest, MatchMakingWaitsForTheCatalogOnlyWhileItIsMissing) {
  Mediator();
  // The shell records each match-making request it puts aside, and counting those entries shows
  // whether a dispatch waited or went on to the backend.
  auto cached = [&] { return std::count(shell.calls.begin(), shell.calls.end(), "match-making put aside"); };
  auto dispatch = [&](const std::string& lobby) {
    auto message = std::make_shared<GameLobbyMessage>();
    message->GamePreferenceData.MatchmakeResult.LobbyID = lobby;
    message->GamePreferenceData.MatchmakeResult.ServerPort = 9000;
    root->GetComponent<ContextView>()->GetContext()->GetInjectionBinder().Get<OnMatchMakeToGameServerSignal>()->Dispatch(message);
    app.Step(3);
  };
  // shell.catalog is left empty in this test, so the shell's answer follows the lobby content that
  // is cleared and set here.
  LobbyContent::Clear();
  dispatch("lobby-1");
  EXPECT_EQ(cached(), 1);
  EXPECT_EQ(backend->CallCount("Matchmake"), 0);
  // An empty catalog still counts as loaded; what matters is that it has been set. The first
  // request stays put aside, so the backend sees one call, not two.
  LobbyContent::SetCatalogExpanded({});
  dispatch("lobby-2");
  EXPECT_EQ(cached(), 1) << "the catalog is there";
  EXPECT_EQ(backend->CallCount("Matchmake"), 1);
  // The content is static and would otherwise carry over into later tests.
  LobbyContent::Clear();
}


TEST_F(OnlineTest, TheOnlineArenaStartsOnTheCustomTabAndTheNormalPanelKeepsItsSize) {
  // Both settings are written before the screen opens, because it reads them then. The saved tab
  // is overruled and rewritten as 0, while the normal panel honours its saved type 2 and puts its
  // second tab in front.
  Preferences::Shared().SetInt(OnlineArenaManager::tab_state_pref, 1);
  Preferences::Shared().SetInt(NormalGamePanel::previous_game_type, 2);
  OnlineArenaManager* screen = OpenOnlineArena();
  EXPECT_EQ(screen->TabState(), OnlineArenaManager::GameTypeState::Custom);
  // The fallback of -1 tells a stored 0 apart from a setting that is missing.
  EXPECT_EQ(Preferences::Shared().GetInt(OnlineArenaManager::tab_state_pref, -1), 0);
  EXPECT_TRUE(screen->_customGamesPanel->Object()->ActiveSelf());
  NormalGamePanel* normal = screen->_normalGamePanel.Get();
  EXPECT_EQ(normal->GameType(), GameType::Normal2v2);
  EXPECT_TRUE(normal->Tabs[1]->IsInFront);
  EXPECT_FALSE(normal->Tabs[0]->IsInFront);
  // The ranked tab leaves the panels as they were.
  screen->SetTabState(OnlineArenaManager::GameTypeState::Ranked);
  EXPECT_TRUE(screen->_gameTypeTabs[2]->IsInFront);
  EXPECT_TRUE(screen->_customGamesPanel->Object()->ActiveSelf());
  EXPECT_FALSE(normal->Object()->ActiveSelf());
}

TEST_F(OnlineTest, TheSearchWindowStepsTwiceASecondOfGameTime) {
  OnlineArenaManager* screen = OpenOnlineArena();
  screen->SetState(OnlineArenaManager::OnlineArenaState::Searching);
  app.Step();
  SearchGameWindow* search = screen->_searchGameWindow.Get();
  auto step = [&] { return search->_searchingText->Text(); };
  // The first entry is the text before any step, so seen[4] lies four half-second steps later, one
  // full cycle.
  std::vector<std::string> seen{step()};
  for (int i = 0; i < 4; ++i) {
    app.StepSeconds(0.5f);
    seen.push_back(step());
  }
  EXPECT_EQ(seen[1].substr(seen[1].size() - 3) != seen[2].substr(seen[2].size() - 3), true);
  EXPECT_EQ(seen[0], seen[4]) << "four entries, two a second";
  // At half speed, half a second of real time is a quarter of a second of game time, too short for
  // a step. The scale is global and has to go back to 1 before the test ends.
  Time::SetTimeScale(0.5f);
  const std::string before = step();
  app.StepSeconds(0.5f);
  EXPECT_EQ(step(), before) << "half speed: one step a second";
  Time::SetTimeScale(1);
}

TEST_F(OnlineTest, TheCreatePageWrapsItsMapsAndMakesTheRecord) {
  OnlineArenaManager* screen = OpenOnlineArena();
  CreateGameManager* page = screen->_createGameManager.Get();
  // The maps run from 0 to 10, and 11 stands for a random one. The page opens on 11, so one step
  // right wraps to 0 and one step left wraps back.
  EXPECT_EQ(page->MapId(), 11);
  EXPECT_EQ(page->_mapNameText->Text(), "Random");
  page->OnGoRight();
  EXPECT_EQ(page->MapId(), 0);
  page->OnGoLeft();
  EXPECT_EQ(page->MapId(), 11);
  EXPECT_FALSE(page->_createBtn->Object()->ActiveSelf());
  // The button appears only once there is a title. The test sets the field and also calls the
  // handler, as typing in the field would do both.
  page->_gameTitleInputText->SetText("Den");
  page->OnTitleUpdated("Den");
  EXPECT_TRUE(page->_createBtn->Object()->ActiveSelf());
  page->OnPlayerTabPressed(*page->PlayerTabs[1]);
  // Drops any record left by an earlier test, so the assertion below can only be met by this
  // press.
  g_created.reset();
  page->OnCreateGame();
  ASSERT_TRUE(g_created);
  EXPECT_EQ(g_created->GameType, 12);
  // The random choice is settled before the request is made: the record carries a real map from 0
  // to 10, not the page's 11.
  EXPECT_GE(g_created->ArenaID, 0);
  EXPECT_LE(g_created->ArenaID, 10);
  EXPECT_EQ(g_created->GameLobbyId.size(), 36u);
}

TEST_F(OnlineTest, TheGamesListKeepsItsEntriesByIdAndAPressJoinsOnce) {
  OnlineArenaManager* screen = OpenOnlineArena();
  CustomGamesPanel* panel = screen->_customGamesPanel.Get();
  // Builds a list with one game per id, repeats included. Each name starts with markup, so every
  // entry also puts the escaping to use.
  auto games = [](std::vector<std::string> ids) {
    GamesData data;
    for (const std::string& id : ids) {
      GameLobbyPreferenceData g;
      g.GameLobbyId = id;
      g.Name = "<link=y>" + id;
      g.GameType = 11;
      data.Games.push_back(g);
    }
    return data;
  };
  GamesData first = games({"a", "b"});
  panel->OnGamesReceived(&first);
  ASSERT_EQ(panel->GameSlots.size(), 2u);
  CustomGamesSlot* a = panel->GameSlots[0].Get();
  EXPECT_EQ(a->_titleText->Text(), "&lt;link=y&gt;a") << "a lobby's name shows as typed";
  EXPECT_FALSE(panel->_noGamesFoundMsg->ActiveSelf());
  // "a" stays, "b" leaves and "c" is new. The entry for "a" must be the same object as before;
  // rebuilding it on each poll would swap the button away under the player's finger.
  GamesData second = games({"a", "c"});
  panel->OnGamesReceived(&second);
  app.Step();
  ASSERT_EQ(panel->GameSlots.size(), 2u);
  EXPECT_EQ(panel->GameSlots[0].Get(), a) << "the same entry object";
  EXPECT_EQ(panel->GameSlots[1]->Id, "c");

  g_entered.clear();
  a->OnPressed();
  a->OnPressed();
  // Two presses, one request: a quick double tap must not ask to enter the same lobby twice.
  EXPECT_EQ(g_entered, (std::vector<std::string>{"a"}));

  GamesData empty;
  panel->OnGamesReceived(&empty);
  app.Step();
  EXPECT_TRUE(panel->GameSlots.empty());
  EXPECT_TRUE(panel->_noGamesFoundMsg->ActiveSelf());
  std::vector<std::string> many;
  // A thousand games with only 400 different ids, so both repeats and sheer number are tried. The
  // panel must hold to its limit however long the list is.
  for (int i = 0; i < 1000; ++i) many.push_back(std::to_string(i % 400));
  GamesData flood = games(many);
  panel->OnGamesReceived(&flood);
  EXPECT_LE(panel->GameSlots.size(), CustomGamesPanel::kMaxGames);
}

TEST_F(OnlineTest, TheLobbyPlacesItsPlayersAndOnlyTheHostKicksAndStarts) {
  shell.backendId = "me";
  shell.username = "Rookie";
  OnlineArenaManager* screen = OpenOnlineArena();
  GameLobbyManager* lobby = screen->_gameLobbyManager.Get();
  GameLobbyPreferenceData record;
  record.GameType = static_cast<int32_t>(GameType::Custom1);
  record.HostBackendId = "me";
  // The two players belong to different teams. The six slots are three for each side, and a
  // one-against-one game opens the first of each, 0 and 3, hence "100100" below.
  record.Players = std::vector<GameLobbyPlayer>{{"me", "Rookie", 0, 0, 0, 3, {}}, {"p2", "Tanya", 1, 1, 0, 4, {}}};
  screen->OnJoinGame(record);
  auto shown = [&] {
    std::string s;
    for (const auto& slot : lobby->Slots) s += slot->Object()->ActiveSelf() ? '1' : '0';
    return s;
  };
  EXPECT_EQ(shown(), "100100");
  EXPECT_EQ(lobby->Slots[3]->GameLobbyPlayer->Name, "Tanya");
  EXPECT_EQ(lobby->Slots[3]->Id, -1) << "an occupied slot sends -1";
  // The host may remove others but not himself, so the kick button shows on Tanya's slot and not
  // on his own.
  EXPECT_TRUE(lobby->Slots[3]->_kickBtn->Object()->ActiveSelf());
  EXPECT_FALSE(lobby->Slots[0]->_kickBtn->Object()->ActiveSelf());
  EXPECT_TRUE(lobby->_startBtn->Object()->ActiveSelf());
  auto* display = lobby->LobbyDisplayScreen.Get();
  // With one player a side, the fighter stands in the middle of his three places: index 1 on the
  // left and 4 on the right.
  EXPECT_TRUE(display->Characters[1]->Object()->ActiveSelf());
  EXPECT_TRUE(display->Characters[4]->Object()->ActiveSelf());
  EXPECT_FALSE(display->Characters[0]->Object()->ActiveSelf());
  // The button hides as soon as the request is made, so the host cannot send it twice.
  lobby->RequestStartCustomGame();
  EXPECT_FALSE(lobby->_startBtn->Object()->ActiveSelf());

  // A guest sees no kick button and no start; one team alone cannot start either.
  record.HostBackendId = "p2";
  // The host can change while the lobby is open, so every update works out the buttons anew
  // instead of keeping what was decided on joining.
  screen->OnGameLobbyUpdated(record);
  EXPECT_FALSE(lobby->Slots[3]->_kickBtn->Object()->ActiveSelf());
  EXPECT_FALSE(lobby->_startBtn->Object()->ActiveSelf());
  record.HostBackendId = "me";
  (*record.Players)[1].TeamId = 0;
  screen->OnGameLobbyUpdated(record);
  EXPECT_FALSE(lobby->_startBtn->Object()->ActiveSelf());

  // Fifty players or a team size there is none of change nothing beyond the slots there are.
  record.Players = std::vector<GameLobbyPlayer>(50, GameLobbyPlayer{"x", "X", 7, 0, 0, 1, {}});
  record.GameType = 99;
  screen->OnGameLobbyUpdated(record);
  EXPECT_EQ(shown(), "100100");
}

TEST_F(OnlineTest, TheChatKeepsTwentyEscapedLinesAndCutsALongOne) {
  shell.username = "Rookie";
  OnlineArenaManager* screen = OpenOnlineArena();
  GameLobbyChatManager* chat = screen->_gameLobbyManager->_gameLobbyChatManager.Get();
  chat->OnChatMsgReceived({"Tanya", "<size=400>{0}"});
  EXPECT_EQ(chat->_chatText->Text(), "Tanya: &lt;size=400&gt;{0}\n");
  for (int i = 1; i <= 20; ++i) chat->OnChatMsgReceived({"Tanya", "line " + std::to_string(i)});
  ASSERT_EQ(chat->Chats.size(), 20u);
  EXPECT_EQ(chat->Chats.front().PlayerMsg, "line 1");
  chat->OnChatMsgReceived({"Rookie", std::string(100000, 'a')});
  // The kept line itself is cut, not just its display, so a huge message does not stay in memory.
  EXPECT_EQ(chat->Chats.back().PlayerMsg.size(), GameLobbyChatManager::kMaxLineLength);
  // A line whose sender has the shell's user name is the player's own and is shown in green.
  EXPECT_NE(chat->_chatText->Text().find("<color=green>Rookie: "), std::string::npos);
}

TEST_F(OnlineTest, TheFriendSelectorListsByInvitationAndStatus) {
  auto* selector = BuildFriendSelector(*Canvas())->GetComponent<FriendSelector>();
  auto names = [&] {
    std::vector<std::string> out;
    for (const auto& slot : selector->Slots) out.push_back(slot->FriendObject.friend_name);
    return out;
  };
  // The last number decides who is listed. A game invitation takes only A, with 1. Chat also takes
  // C with 0 and D with 99, but not B with 2.
  const std::vector<FriendObject> friends{{1, 11, 1, "A", 1}, {2, 12, 2, "B", 2}, {3, 13, 0, "C", 0}, {4, 14, 1, "D", 99}};
  // Without a lobby there is nothing to invite to, so the selector refuses to open.
  EXPECT_FALSE(selector->OpenFriendSelectorGameInvite(nullptr));
  GameLobbyObject lobby;
  ASSERT_TRUE(selector->OpenFriendSelectorGameInvite(&lobby));
  for (const FriendObject& f : friends) selector->AddFriend(f);
  EXPECT_EQ(names(), (std::vector<std::string>{"A"}));
  // Opening again must start from an empty list: A was already in it and appears only once
  // afterwards.
  selector->OpenFriendSelector(InvitationType::Chat, ConversationObject{});
  for (const FriendObject& f : friends) selector->AddFriend(f);
  EXPECT_EQ(names(), (std::vector<std::string>{"A", "C", "D"}));
  // A changes from 1 to 2, which chat does not accept, so an update can remove an entry as well as
  // refresh it.
  selector->UpdateFriend({1, 11, 1, "A", 2});
  EXPECT_EQ(names(), (std::vector<std::string>{"C", "D"}));
  selector->DeleteFriend(999);
  EXPECT_EQ(names().size(), 2u);
  selector->AddFriend({5, 15, 1, "<b>E</b>", 1});
  EXPECT_EQ(selector->Slots.back()->_playerName->Text(), "&lt;b&gt;E&lt;/b&gt;");
  selector->EscPressed();
  EXPECT_FALSE(selector->Object()->ActiveSelf());
}

// Players of the local backend with a single-player score and public fighters; the last signs in.
class FinderTest : public OnlineTest {
 protected:
  // The login answers in a later frame, so the app steps until the id arrives. An error leaves the
  // id empty and shows up as a failed wait. The player signed in last is the one later backend
  // calls act for.
  std::string SignIn(const std::string& device) {
    std::string id;
    BackendDeviceLogin login{device, "test", true, {}};
    GameBackend::Instance().LoginWithDeviceId(login, {&owner, [&](const BackendLoginResult& r) { id = r.PlayerId; }},
                                              {&owner, [](const BackendError&) {}});
    EXPECT_TRUE(app.StepUntil([&] { return !id.empty(); }, 60));
    return id;
  }
  // Writes to the account signed in at the moment, so it has to follow the SignIn of the same
  // player. The two requests go one after the other, with `done` set back in between so that the
  // second wait does not end on the first answer.
  void Publish(const PlayerCharacterData& fighters, const PlayerInventoryData& items, int32_t score) {
    bool done = false;
    GameBackend::Instance().UpdateUserData(
        {{"PlayerCharacterData", *RecordSerializer::Serialize(fighters)},
         {"PlayerInventoryData", *RecordSerializer::Serialize(items)}},
        BackendPermission::Public, {&owner, [&] { done = true; }}, {&owner, [](const BackendError&) {}});
    ASSERT_TRUE(app.StepUntil([&] { return done; }, 60));
    done = false;
    GameBackend::Instance().UpdatePlayerStatistics({{"Single", score, {}}}, {&owner, [&] { done = true; }},
                                                   {&owner, [](const BackendError&) {}});
    ASSERT_TRUE(app.StepUntil([&] { return done; }, 60));
  }
  // An empty fighter means nobody wears the item. The place defaults to 0, so two items of one
  // fighter made without it compete for the same place.
  static InventoryData Item(const std::string& itemId, const std::string& fighter, int32_t place = 0) {
    InventoryData item;
    item.ItemInstanceData.ItemId = itemId;
    item.ItemLocationData.CId = fighter;
    item.ItemLocationData.LId = place;
    return item;
  }
  // `players` others, each with one fighter wearing a sword and, in the same place, a second one,
  // and one item that is no plain id.
  void Seed(int players) {
    for (int i = 0; i < players; ++i) {
      SignIn("device-" + std::to_string(i));
      PlayerCharacterData fighters;
      CharacterData fighter;
      fighter.Name = "Other" + std::to_string(i);
      // The first player's skin and everyone's eyes are out of range on purpose, so a fighter
      // loaded without being put in range would be noticed.
      fighter.CreationData.Skin = i == 0 ? 99 : 1;
      fighter.CreationData.Eyes = -5;
      fighters.CharacterData.Set("f" + std::to_string(i), fighter);
      PlayerInventoryData items;
      items.Inventory.Set("sword" + std::to_string(i), Item("622", "f" + std::to_string(i)));
      items.Inventory.Set("odd" + std::to_string(i), Item("../../x", "f" + std::to_string(i)));
      items.Inventory.Set("bag" + std::to_string(i), Item("622", ""));
      // This key is set after the sword and also sorts after it, so "622" comes first whether
      // items are read in key order or in the order they were added.
      items.Inventory.Set("zspare" + std::to_string(i), Item("133", "f" + std::to_string(i)));
      Publish(fighters, items, 100 + i);
    }
    // The player himself signs in last, so the searches run as him. His score of 103 lies among
    // the others' scores when there are eight of them, 100 to 107, so he could turn up in his own
    // search.
    own = SignIn("device-own");
    Publish({}, {}, 103);
    shell.backendId = own;
  }
  void TearDown() override {
    // The flag is static and Finder sets it, so it is cleared here before the next test opens a
    // screen.
    WorldArenaManager::SearchingGame = false;
    OnlineTest::TearDown();
  }
  // A finder of a searching screen.
  std::unique_ptr<WorldPlayerFinder> Finder(bool* cancelled, WorldPlayerFinder::Fighters* started) {
    // Set before the search begins, since a finder whose screen is no longer searching starts no
    // battle. The two pointers are written from callbacks, so the caller's variables must outlive
    // the finder.
    WorldArenaManager::SearchingGame = true;
    auto finder = std::make_unique<WorldPlayerFinder>();
    finder->OnCancelSearch = [cancelled] { *cancelled = true; };
    finder->StartBattle = [started](ArenaName, const WorldPlayerFinder::Fighters& f) {
      *started = f;
      // True reports the battle as started. With this callback in place the fighters are only
      // collected and no battle server is needed.
      return true;
    };
    return finder;
  }
  std::string own;
};

TEST_F(FinderTest, TheBiggestWorldArenaLoadsFiveOthersWithTheirWornItems) {
  // A three-against-three arena needs five fighters besides the player; eight leave the finder a
  // choice.
  Seed(8);
  bool cancelled = false;
  WorldPlayerFinder::Fighters started;
  auto finder = Finder(&cancelled, &started);
  finder->EnterWorldArena(ArenaName::World_3);
  app.StepSeconds(3);
  ASSERT_EQ(started.size(), 5u);
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(finder->_loadedCharacters.size(), 5u);
  for (const auto& fighter : started) EXPECT_NE(fighter, nullptr);
  // Five fighters with the items "622" and "133" each make ten. The item with the odd id and the
  // one without an owner are left out of every player's four.
  ASSERT_EQ(finder->_loadedInventory.size(), 10u) << "each one's two swords, not the odd id nor the ownerless";
  for (const auto& item : finder->_loadedInventory) EXPECT_TRUE(item->ItemId() == "622" || item->ItemId() == "133");
  for (const CharacterData& record : finder->_loadedCharacters) {
    EXPECT_LE(record.CreationData.Skin, 8);
    EXPECT_GE(record.CreationData.Eyes, 0);
    EXPECT_NE(record.Name, "");
  }
}

TEST_F(FinderTest, TheSmallestEndlessArenaAsksNoBackendAndTooFewPlayersMeetTheStandIns) {
  bool cancelled = false;
  // Starts with one null entry, so an empty list afterwards proves that StartBattle was called
  // with no fighters, and not that it was never called.
  WorldPlayerFinder::Fighters started{nullptr};
  auto endless = Finder(&cancelled, &started);
  const int calls = static_cast<int>(backend->Calls().size());
  endless->EnterWorldArena(ArenaName::Endless_1);
  // There is no step between the call and these checks: the smallest endless arena starts its
  // battle inside EnterWorldArena itself.
  EXPECT_EQ(static_cast<int>(backend->Calls().size()), calls);
  EXPECT_TRUE(started.empty()) << "the arena starts with no other players";

  Seed(1);
  auto world = Finder(&cancelled, &started);
  world->EnterWorldArena(ArenaName::World_2);
  app.StepSeconds(1);
  EXPECT_FALSE(cancelled) << "one other player for three places: the game's stand-ins fill the arena";
  ASSERT_EQ(started.size(), 3u);
  const std::vector<CharacterData> standIns = WorldPlayerFinder::StandIns(1);
  for (const auto& fighter : started) {
    ASSERT_NE(fighter, nullptr);
    EXPECT_TRUE(std::any_of(standIns.begin(), standIns.end(),
                            [&](const CharacterData& s) { return s.Name == fighter->CharacterName(); }))
        << fighter->CharacterName();
  }
  // A story chapter is no arena for the finder, and -1 says so, which keeps it apart from a real 0
  // for an arena without other players.
  EXPECT_EQ(WorldPlayerFinder::PlayersFor(ArenaName::Chapter_0), -1);

  started = {nullptr};
  auto left = Finder(&cancelled, &started);
  // Has to come after Finder, which switches the flag on. The null entry from above then stays, so
  // the list still has one element.
  WorldArenaManager::SearchingGame = false;
  left->EnterWorldArena(ArenaName::Endless_1);
  EXPECT_EQ(started.size(), 1u) << "the player left the screen: no battle";
}

TEST(FinderRecords, TheStandInsAreEnoughForTheBiggestArenaAndTakeThePlayersLevel) {
  const std::vector<CharacterData> standIns = WorldPlayerFinder::StandIns(7);
  EXPECT_GE(static_cast<int32_t>(standIns.size()), WorldPlayerFinder::PlayersFor(ArenaName::World_3));
  for (const CharacterData& s : standIns) {
    EXPECT_FALSE(s.Name.empty());
    EXPECT_EQ(s.Lvl, 7) << s.Name;
    EXPECT_EQ(s, WorldPlayerFinder::Sanitised(s)) << s.Name << ": authored in range";
  }
}

// Amounts are cut to the nearest end of their range: level 100000 becomes 100 and a health ratio
// of 7 becomes 1. Looks are not: Sex 5 becomes 0, and HairColor -1 becomes 11, the other end of
// its range. A list of 500 spells is shortened to 16.
TEST(FinderRecords, LoadedFightersAreHeldInRange) {
  CharacterData wild;
  wild.Lvl = 100000;
  wild.Injuries = 2000000000;
  wild.HP_Ratio = 7;
  wild.CreationData.Sex = 5;
  wild.CreationData.HairColor = -1;
  wild.CharacterSpells.resize(500);
  const CharacterData safe = WorldPlayerFinder::Sanitised(wild);
  EXPECT_EQ(safe.Lvl, 100);
  EXPECT_EQ(safe.Injuries, GameSpecs::MAX_INJURIES);
  EXPECT_EQ(safe.HP_Ratio, 1.f);
  EXPECT_EQ(safe.CreationData.Sex, 0);
  EXPECT_EQ(safe.CreationData.HairColor, 11);
  EXPECT_EQ(safe.CharacterSpells.size(), 16u);
  wild.Injuries = -4;
  EXPECT_EQ(WorldPlayerFinder::Sanitised(wild).Injuries, 0);
}

// What the offline server tells the client while a battle opens and closes.
class SceneReplies : public arena::server::ServerReplies {
 public:
  // Kept so that a test can check which arena and game type the server announced before it asked
  // for the battle scene.
  void SetGamePrefData(const GameLobbyPreferenceData& preferences) override { prefs = preferences; }
  void LoadScene(SceneCode code) override { scenes.push_back(code); }
  std::optional<GameLobbyPreferenceData> prefs;
  std::vector<SceneCode> scenes;
};

// The finder's hand-over on the offline server: a signed-in player with one warrior.
class FinderBattleTest : public FinderTest {
 protected:
  // The order matters. The server state is static and is reset first; the replies are lent before
  // the login so that nothing the server says is missed; and the login creates the player that
  // CreateCharacter adds the warrior to.
  void SetUp() override {
    FinderTest::SetUp();
    Server::Reset();
    lease = arena::server::ServerReplies::Lend(&replies);
    arena::server::InstallBattleServer();
    Server::OnLoginResult(BackendLoginResult{});
    ASSERT_NE(Server::PlayerInstance(), nullptr);
    CharacterDataExpanded warrior;
    warrior.CombinedData.CharacterName = "Rookie";
    warrior.CombinedData.ClassId = static_cast<int32_t>(ClassType::Warrior);
    Server::CreateCharacter(warrior);
  }
  // Takes down the static server state and hooks while the fixture still exists, then gives back
  // the lease so that the server no longer holds `replies`, and only then lets the base remove the
  // backend.
  void TearDown() override {
    Server::Reset();
    arena::server::BattleRoom::Create = nullptr;
    arena::server::PlayerProgressManager::EnemyGenerator = nullptr;
    LobbyContent::Clear();
    lease = {};
    FinderTest::TearDown();
  }
  using Server = arena::server::LocalServerManager;
  SceneReplies replies;
  // Declared after `replies`, so it is destroyed before the object it lends out.
  Lease lease;
};

TEST_F(FinderBattleTest, TheBiggestWorldArenaIsPlayedToItsEndAgainstTheLoadedFighters) {
  Seed(8);
  bool cancelled = false;
  WorldArenaManager::SearchingGame = true;
  // StartBattle is left as the finder sets it, unlike in the tests above, so the fighters go to
  // the offline server and a real battle opens.
  WorldPlayerFinder finder;
  finder.OnCancelSearch = [&] { cancelled = true; };
  finder.EnterWorldArena(ArenaName::World_3);
  app.StepSeconds(3);
  ASSERT_FALSE(cancelled);
  ASSERT_EQ(finder.BuiltFighters().size(), 5u);
  for (const auto& fighter : finder.BuiltFighters()) {
    // Each loaded fighter wears "622" and "133" in the same place. The later one must give way, or
    // a fighter would enter with two weapons in one hand.
    EXPECT_EQ(fighter->GetCharacterEquipmentData().SwordId, "622") << "one weapon in the weapon place, the first";
  }

  arena::server::BattleRoom* room = Server::BattleInstance();
  ASSERT_NE(room, nullptr);
  ASSERT_TRUE(replies.prefs.has_value());
  EXPECT_EQ(replies.prefs->ArenaID, static_cast<int32_t>(ArenaName::World_3));
  EXPECT_EQ(replies.prefs->GameType, static_cast<int32_t>(GameType::World3v3));
  EXPECT_EQ(replies.scenes, (std::vector<SceneCode>{SceneCode::Battle}));
  // The cast holds because the battle server installed in SetUp makes rooms of this type.
  arena::server::BattleInstance& battle = static_cast<arena::server::BattleServerRoom*>(room)->Room();
  std::vector<std::string> opponents;
  int32_t ours = 0;
  for (arena::server::UnitInstance* unit : battle.Units()) {
    // Team 0 is the player's side. He has a single warrior, so it counts one unit although the
    // arena has room for three; everyone else must be a computer-played copy of another player's
    // fighter.
    if (unit->TeamId() == 0) {
      ++ours;
      EXPECT_TRUE(unit->IsPlayerUnit());
      continue;
    }
    EXPECT_EQ(unit->UnitNameType, UnitNameType::PlayerAI);
    EXPECT_FALSE(unit->IsPlayerUnit()) << "played by the computer";
    opponents.push_back(unit->DisplayName);
  }
  EXPECT_EQ(ours, 1);
  // Sorting puts equal names next to each other, which adjacent_find needs to notice a repeat.
  std::sort(opponents.begin(), opponents.end());
  ASSERT_EQ(opponents.size(), 5u);
  EXPECT_EQ(std::adjacent_find(opponents.begin(), opponents.end()), opponents.end()) << "five different players";

  // The battle screen: confirms every snapshot and plays the warrior.
  std::vector<int32_t> pending;
  Component screen;
  // The handler only notes the id. Confirming happens in the loop below, outside the server's own
  // notification.
  arena::server::BattleInstance::OnBattleUpdate.Add(&screen, [&](const BattleMessage& m) { pending.push_back(m.BattleEventId); });
  arena::server::tools::FighterTurnPicker picker;
  int32_t snapshots = 0;
  // Reports the scene as loaded before the loop starts ticking, as the real battle screen would
  // after the scene change.
  room->OnPlayerLoadedBattleScene();
  // Both loops are bounded, so a battle that gets stuck ends in the assertion below, which prints
  // its state, and not in an endless run. Each frame moves game time on by half a second before
  // the server is ticked with it.
  for (int32_t frame = 0; frame < 20000 && !room->IsFinished(); ++frame) {
    Time::Advance(0.5f);
    Server::TickBattle(Time::GameTime());
    for (int32_t k = 0; k < 1000 && !room->IsFinished(); ++k) {
      // Snapshots are confirmed before another action is picked, so the warrior acts on a state
      // the screen has already acknowledged.
      if (!pending.empty()) {
        // Counted before the exchange below empties the list.
        snapshots += static_cast<int32_t>(pending.size());
        // The exchange empties `pending` before the first confirmation. A confirmation may bring
        // new snapshots, and these then go into the fresh list without disturbing the one being
        // walked.
        for (int32_t id : std::exchange(pending, {})) Server::OnBattleEventConfirmed(id);
        continue;
      }
      std::optional<BattleActionData> action = picker.Pick(battle, snapshots);
      // Nothing to do for the warrior right now: leave the inner loop and let time go on.
      if (!action) break;
      Server::RequestBattleAction(*action);
    }
  }
  ASSERT_TRUE(room->IsFinished()) << "state " << static_cast<int>(battle.State);
  // A battle may end with nobody alive, which the first half allows for and which keeps front()
  // from being called on an empty list. Otherwise all living units must share one team.
  EXPECT_TRUE(battle.LiveUnits().empty() || [&] {
    const int32_t team = battle.LiveUnits().front()->TeamId();
    for (arena::server::UnitInstance* unit : battle.LiveUnits())
      if (unit->TeamId() != team) return false;
    return true;
  }()) << "one side is left standing";
  // Completing the battle drops the room, so `room` and `battle` must not be used after this line.
  Server::OnBattleCompleted();
  EXPECT_EQ(Server::BattleInstance(), nullptr);
  EXPECT_EQ(replies.scenes.back(), SceneCode::Main);
}

}  // namespace
