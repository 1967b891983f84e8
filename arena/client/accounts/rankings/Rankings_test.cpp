// The statistics screen on the fake local backend: leaderboard pages by taps, a profile opened
// from a row, the carousel, the trophy room, and the server monitor.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "arena/client/kit/ports/testing/FakeShellPort.h"
#include "arena/client/accounts/AccountsSceneFixture.h"
#include "arena/client/accounts/AccountsMediator.h"
#include "arena/client/accounts/rankings/LeaderBoards.h"
#include "arena/client/accounts/rankings/PlayerStatisticsManager.h"
#include "arena/client/accounts/rankings/PlayerViewer.h"
#include "arena/client/accounts/rankings/RankingsScreens.h"
#include "arena/client/accounts/rankings/ServerStatusManager.h"
#include "arena/client/accounts/rankings/TrophyRoom.h"
#include "arena/client/data/SpritePool.h"
#include "arena/client/kit/items/ItemSlot.h"
#include "arena/client/kit/items/ItemSlotPanel.h"
#include "arena/client/kit/items/ItemSlotScreens.h"
#include "arena/client/kit/menu/Menu.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/ports/RankingsSeams.h"
#include "arena/data/LobbyContent.h"
#include "arena/server/facade/LocalServerManager.h"
#include "arena/server/player/PlayerInstance.h"
#include "arena/client/kit/popups/PopUpWindow.h"
#include "arena/client/kit/menu/MenuTexts.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/core/Updater.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/MainLoop.h"
#include "platform/base/RecordSerializer.h"
#include "platform/fakes/FakeGameBackend.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using namespace platform;
using Board = LeaderboardStatisticName;
using arena::server::LocalServerManager;

namespace {

// Twenty players are more than one leaderboard page but less than two: a page holds 14 rows, so
// the second one has 6.
constexpr int kPlayers = 20;
// An index into ids, counted from zero. Player 5 therefore stands at position 5 and is shown as
// rank 6.
constexpr int kOwn = 5;

// Runs the statistics menu against a fake backend that is filled before the scene is built, so
// opening the menu in SetUp already saves and loads the signed-in player's profile. Tests start
// from that state: one save done and the viewer open. They drive the screen through button events
// or direct calls, step the app so that answers arrive, then read the widgets. Screen, Leaders and
// Viewer fetch the live components, and the nested Shell counts saves and notes a sign-out.
class RankingsTest : public ::testing::Test {
 protected:
  // The order matters: the backend and the lobby content exist before players are seeded, the
  // screens are registered before BuildStatisticsMenu builds them, and the players are in place
  // before the menu opens and asks for a profile.
  void SetUp() override {
    Log::SetDebugBuild(true);
    MainLoop::Clear();
    backend = platform::testing::FakeGameBackend::Install();
    LobbyContent::LoadInternalData();
    LobbyContent::LoadInternalCatalog();
    RegisterArenaItemSlotScreens();
    RegisterAccountsRankingsScreens();
    SeedPlayers();
    app.BuildScene([this](Scene&) {
      accounts_testing::CreateSettingsAndUpdater();
      popUps = SceneObject::Create("PopUps")->AddComponent<PopUpSubHandler>();
      Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
      menu = BuildStatisticsMenu(*canvas->Object())->GetComponent<kit::Menu>();
    });
    // The shell writes through this pointer when it is asked to sign out, so it must be set before
    // the menu opens and can call the shell.
    shell.signedOut = &signedOut;
    menu->Init();
    menu->SetIsOpen(true);
    // Lets the first save, the load and the opening of the viewer finish, because tests check
    // their results straight after SetUp.
    app.Step(10);
  }
  // The backend instance, the local server, the lobby content, the debug flag and the main loop's
  // queue are global and outlive the fixture. Without these resets one test's state would reach
  // the next.
  void TearDown() override {
    LocalServerManager::Reset();
    GameBackend::SetInstance(nullptr);
    LobbyContent::Clear();
    Log::SetDebugBuild(false);
    MainLoop::Clear();
  }
  // Static, so that the nested Shell can call it without a fixture object. Only the declaration
  // stands here, since the body needs a header included further down.
  static void ItemRequestSeamsRaise();

  // Runs queued work until none is pending, because a callback may queue more. The limit of ten
  // rounds keeps work that queues itself again from hanging the test.
  void Pump() {
    for (int i = 0; i < 10 && MainLoop::Pending() > 0; ++i) MainLoop::RunDue();
  }
  // Twenty players through the backend's own calls; the fifth stays signed in.
  void SeedPlayers() {
    // Each round logs one account in, waits for the answer and then writes its records. The update
    // calls carry no player id and apply to the account logged in at that moment, so the login has
    // to be pumped first.
    for (int i = 0; i < kPlayers; ++i) {
      BackendLoginResult login;
      backend->LoginWithDeviceId({"device-" + std::to_string(i), "model", true, BackendInfoRequest{}},
                                 {&owner, [&](const BackendLoginResult& r) { login = r; }},
                                 {&owner, [](const BackendError&) {}});
      Pump();
      // The id is known only after Pump has run the login callback. Pushing once per round keeps
      // ids[i] the id of player i, which the tests rely on.
      ids.push_back(login.PlayerId);
      // Two players share a name with the signed-in one.
      const std::string name = i == 7 ? "Player 5 twin" : i == 3 ? "<size=300><link=x>" : "Player " + std::to_string(i);
      names.push_back(name);
      backend->UpdateUserTitleDisplayName(name, {&owner, [](const std::string&) {}}, {&owner, [](const BackendError&) {}});
      PlayerCharacterData characters;
      // Player 9 gets four fighters, one more than the screen takes. The others get one to three:
      // player 4 has 1 + 4 % 3 = 2, player 5 has 1 + 5 % 3 = 3.
      for (int f = 0; f < (i == 9 ? 4 : 1 + i % 3); ++f) {
        CharacterData c;
        c.Name = "F" + std::to_string(i) + "_" + std::to_string(f);
        c.Lvl = f + 1;
        characters.CharacterData.Add("c" + std::to_string(f), c);
      }
      PlayerStatsData stats;
      PlayerStatistic story;
      story.StatisticName = "Single";
      // Scores fall by 50 for each player, so list order equals seeding order: player 0 has 2000,
      // player 5 has 1750 and player 19 has 1050.
      story.Value = 2000 - 50 * i;
      story.Win = 10;
      stats.Leaderboards = {story};
      // Both trophies are flagged as achieved, one with a readable date and one with an empty
      // date.
      stats.Trophies = {{10, true, false, "2026-05-04 18:30:00"}, {51, true, false, ""}};
      // The records are written as public because the tests read them later while another account,
      // player 5, is signed in.
      backend->UpdateUserData({{"PlayerGameProgress", R"({"Completion_Percent": 50})"},
                               {"PlayerCharacterData", *RecordSerializer::Serialize(characters)},
                               {"PlayerStatsData", *RecordSerializer::Serialize(stats)},
                               {"PlayerInventoryData", "{}"}},
                              BackendPermission::Public, {&owner, [] {}}, {&owner, [](const BackendError&) {}});
      // The leaderboard ranks by this statistic, which is stored apart from the PlayerStatsData
      // record above. Both use the same formula so that score and rank agree.
      backend->UpdatePlayerStatistics({{"Single", 2000 - 50 * i, std::nullopt}}, {&owner, [] {}},
                                      {&owner, [](const BackendError&) {}});
      Pump();
    }
    BackendLoginResult again;
    // The loop ends with player 19 signed in. Logging in with the device id of player 5 makes that
    // account the current one again.
    backend->LoginWithDeviceId({"device-" + std::to_string(kOwn), "model", false, BackendInfoRequest{}},
                               {&owner, [&](const BackendLoginResult& r) { again = r; }},
                               {&owner, [](const BackendError&) {}});
    Pump();
    LocalServerManager::InitPlayerInstance(nullptr);
    // Set by hand to the name seeded for account 5, so that the local player and the backend
    // account agree on who the own player is.
    LocalServerManager::PlayerInstance()->UserAccountInfo.TitleDisplayName = "Player 5";
  }

  PlayerStatisticsManager& Screen() { return *menu->Object()->GetComponentInChildren<PlayerStatisticsManager>(true); }
  LeaderBoardManager& Leaders() { return *Screen().LeaderBoardManager; }
  PlayerViewer& Viewer() { return *Screen().PlayerViewer; }
  // Slots stay in the panel whether used or not, so the active ones are the rows of the current
  // page, in slot order. Call it again after a page change, since the set of active slots differs
  // then.
  std::vector<LeaderBoardSlot*> ShownRows() {
    std::vector<LeaderBoardSlot*> shown;
    for (auto& slot : Leaders().LeaderBoardPanel->Slots)
      if (slot && slot->Object()->ActiveSelf()) shown.push_back(slot.Get());
    return shown;
  }
  // Fires the click event directly, so it works on a hidden button too. A failed ASSERT here
  // leaves only this helper, and the calling test goes on.
  void Tap(const Ref<Button>& button) {
    ASSERT_TRUE(button);
    button->onClick.Invoke();
    app.Step(5);
  }
  // A null button counts as not shown.
  bool Shown(const Ref<Button>& button) { return button && button->Object()->ActiveSelf(); }

  // Declared first and therefore destroyed last, after the shell and the raw pointers into the
  // scene that it runs.
  platform::testing::HeadlessApp app;
  Lifetimed owner;
  std::shared_ptr<platform::testing::FakeGameBackend> backend;
  PopUpSubHandler* popUps = nullptr;
  kit::Menu* menu = nullptr;
  std::vector<std::string> ids, names;
  bool signedOut = false;
  // The shell saves the player's records, then says so as its save command does.
  struct Shell : FakeShellPort {
    // Tells a visit to the own profile, which saves first, from a visit to another player's, which
    // does not.
    int saves = 0;
    bool* signedOut = nullptr;
    // Raises the saved event before returning, so listeners run inside the caller's save request
    // and no stepping is needed in between.
    void SavePlayerData() override {
      ++saves;
      ItemRequestSeamsRaise();
    }
    // Only notes the request and reports success. Tests read the flag to prove that a failure did
    // not end the session.
    bool TryDisconnectAndQuit(bool) override {
      *signedOut = true;
      return true;
    }
  } shell;
  // A short name for the shell's counter. It must stay below shell, because members are
  // initialised in the order of their declaration.
  int& saves = shell.saves;
};

}  // namespace

#include "arena/client/kit/ports/ItemRequestSeams.h"
// The event is global, so raising it reaches whatever the screen has subscribed, as a real save
// would.
void RankingsTest::ItemRequestSeamsRaise() { ItemRequestSeams::OnSavedPlayerStats.Invoke(); }

TEST_F(RankingsTest, TheOwnProfileIsSavedFirstThenLoadedAndOpensTheViewer) {
  // The single save comes from opening the menu in SetUp.
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(Screen().CurrentBackendId, ids[kOwn]);
  EXPECT_EQ(Screen().UserDisplayName(), "Player 5");
  EXPECT_TRUE(Viewer().Object()->ActiveSelf());
  ASSERT_EQ(Screen().CharactersData.size(), 3u);
  // The seeded fighters carry no ID of their own. The screen takes it from the key under which the
  // record stores them.
  EXPECT_EQ(Screen().CharactersData[0].ID, "c0");
  EXPECT_FALSE(popUps->IsLoading());
}

TEST_F(RankingsTest, TopListPagesByTheArrowsAndHighlightsTheOwnName) {
  Tap(Leaders()._btnTopStory);
  ASSERT_EQ(ShownRows().size(), 14u);
  EXPECT_FALSE(Shown(Leaders()._btnLeft)) << "the first page";
  EXPECT_TRUE(Shown(Leaders()._btnRight)) << "a full page";
  // The backend counts positions from zero and the row shows position + 1.
  EXPECT_EQ(ShownRows()[0]->_titleTxt->Text(), "1\tPlayer 0") << "position 0 is rank 1";
  // Names are shown as written, the own one in gold; a look-alike is not the own name.
  EXPECT_EQ(ShownRows()[3]->_titleTxt->Text(), "4\t&lt;size=300&gt;&lt;link=x&gt;");
  // The colour wraps the whole row, rank included, not just the name.
  EXPECT_EQ(ShownRows()[5]->_titleTxt->Text(), "<color=#ffd200ff>6\tPlayer 5</color>");
  EXPECT_EQ(ShownRows()[7]->_titleTxt->Text(), "8\tPlayer 5 twin");
  // The button of the chosen board is enlarged to mark it.
  EXPECT_EQ(Leaders()._btnTopStory->Object()->LocalScale().x, 1.2f);

  Tap(Leaders()._btnRight);
  EXPECT_EQ(ShownRows().size(), 6u);
  EXPECT_TRUE(Shown(Leaders()._btnLeft));
  EXPECT_FALSE(Shown(Leaders()._btnRight)) << "a short page";
  // The right arrow is hidden by now, but Tap still fires its event. The page asked for starts at
  // 14 + 14 = 28, beyond the 20 players.
  Tap(Leaders()._btnRight);
  EXPECT_TRUE(ShownRows().empty()) << "past the end: an empty page";
  EXPECT_FALSE(Shown(Leaders()._btnLeft));
  EXPECT_FALSE(Shown(Leaders()._btnRight));

  // Entries handed straight to the answer handler, with positions at both extremes. A position of
  // -1 is treated as 0 and shown as rank 1. INT_MAX + 1 does not fit 32 bits, so the rank must be
  // worked out in a wider type to read 2147483648.
  const LeaderboardEntries odd = {{"a", "A", 1, -1}, {"b", "B", 1, INT_MAX}};
  Leaders().OnPlayerLeaderboardsFound(&odd);
  ASSERT_EQ(ShownRows().size(), 2u);
  EXPECT_EQ(ShownRows()[0]->_titleTxt->Text(), "1\tA") << ShownRows()[0]->LeaderboardResult->Position << " " << ShownRows()[0]->LeaderboardResult->DisplayName;
  EXPECT_EQ(ShownRows()[1]->_titleTxt->Text(), "2147483648\tB");
  EXPECT_EQ(Leaders().FirstIndex, 0);
  // One page back would be 5 - 14 = -9, so the start has to be clamped to 0.
  Leaders().FirstIndex = 5;
  Leaders().GoToLeft();
  app.Step(5);
  EXPECT_EQ(Leaders().FirstIndex, 0) << "left from 5 starts at 0, not -9";
  // Adding a page of 14 to INT_MAX would overflow an int, so the right step has to check before it
  // adds.
  Leaders().FirstIndex = INT_MAX;
  Leaders().GoToRight();
  app.Step(5);
  EXPECT_TRUE(ShownRows().empty()) << "a start at the very end asks no overflowing page";
}

TEST_F(RankingsTest, ARowOpensThatProfileWhoseCarouselSpinsAndWhoseTrophiesOpen) {
  Tap(Leaders()._btnTopStory);
  // Row 9 of the first page belongs to player 9, because the list order equals the seeding order.
  ShownRows()[9]->OnPressed();
  app.Step(10);
  EXPECT_EQ(Screen().CurrentBackendId, ids[9]);
  EXPECT_EQ(Screen().UserDisplayName(), "Player 9");
  EXPECT_EQ(saves, 1) << "another player's profile is not saved first";
  ASSERT_EQ(Screen().CharactersData.size(), 3u) << "four fighters: the first three";
  CharacterSpinner& spinner = *Viewer().PlayerNavigator->CharacterSpinner;
  // Gives the name of the fighter now standing at a place, or "-" for a holder without one. Place
  // 1 is the centre, 0 and 2 are the sides. The holder is looked up on each call because a spin
  // changes who stands where.
  auto at = [&](int place) {
    auto data = spinner.CharacterHolders[static_cast<size_t>(spinner.FindHolderById(place))]->CharacterData();
    return data ? data->Name : std::string("-");
  };
  // The first fighter takes the centre, the second place 2, and the third wraps round to place 0.
  EXPECT_EQ(at(1), "F9_0");
  EXPECT_EQ(at(2), "F9_1");
  EXPECT_EQ(at(0), "F9_2");
  // The title above the carousel follows the fighter in the centre.
  EXPECT_NE(Viewer()._characterTitleTxt->Text().find("F9_0"), std::string::npos);
  // Left from (C, A, B) gives (A, B, C); right from there goes back.
  Viewer().PlayerNavigator->_leftBtn->onClick.Invoke();
  EXPECT_FALSE(Viewer().PlayerNavigator->_leftBtn->Object()->ActiveSelf()) << "no second spin while one plays";
  // One second is enough for the spin to end and the arrows to return.
  app.StepSeconds(1);
  EXPECT_EQ(at(0), "F9_0");
  EXPECT_EQ(at(1), "F9_1");
  EXPECT_EQ(at(2), "F9_2");
  EXPECT_TRUE(Viewer().PlayerNavigator->_leftBtn->Object()->ActiveSelf());
  EXPECT_EQ(spinner.CharacterHolders[static_cast<size_t>(spinner.FindHolderById(1))]->_dim, 1);
  Viewer().PlayerNavigator->_rightBtn->onClick.Invoke();
  app.StepSeconds(1);
  EXPECT_EQ(at(1), "F9_0");

  Tap(Viewer()._btn_Trophy);
  accounts::TrophyRoom& room = *Screen().TrophyRoom;
  EXPECT_TRUE(room.Object()->ActiveSelf());
  // Slots are keyed by the trophy id as text. The check comes first because operator[] would
  // insert an empty entry for a missing key, and the next line would dereference it.
  ASSERT_TRUE(room.Slots.count("10"));
  EXPECT_TRUE(room.Slots["10"]->IsAchieved);
  room.Slots["10"]->OnClick();
  EXPECT_TRUE(room.TrophyDescriptionWindow->Object()->ActiveSelf());
  // Trophy 10 was seeded with a readable date, which adds the second green part to the text. With
  // an unreadable date this sequence is absent.
  EXPECT_NE(room.TrophyDescriptionWindow->_descriptionTxt->Text().find("<color=green>\n\n<color=green>"),
            std::string::npos);
}

TEST_F(RankingsTest, LeadersAroundTheSignedInPlayerAndStatisticsWithoutABoard) {
  Tap(Viewer()._btn_Leaders);
  ASSERT_FALSE(ShownRows().empty());
  EXPECT_EQ(Leaders().FirstIndex, 0);
  EXPECT_FALSE(Shown(Leaders()._btnLeft)) << "an around-page from position 0";
  // F11: a statistic without a leaderboard sends nothing and shows an empty page.
  const int asked = backend->CallCount("GetLeaderboard") + backend->CallCount("GetLeaderboardAroundPlayer");
  Leaders().GetLeadersFor(Board::Survival, 0);
  PlayerScoreSlot* slot = Viewer().Slots.front().Get();
  // Turns an ordinary slot into one for the statistic without a board, to try the slot's own route
  // as well as the direct call above.
  slot->_type = Board::Survival;
  Screen().OnSlotPressed(slot);
  app.Step(5);
  EXPECT_EQ(backend->CallCount("GetLeaderboard") + backend->CallCount("GetLeaderboardAroundPlayer"), asked);
  EXPECT_TRUE(ShownRows().empty());
}

TEST_F(RankingsTest, ScoreSlotsShowTitleScoreRankAndMedals) {
  PlayerScoreSlot& slot = *Viewer().Slots.front();
  ASSERT_EQ(Viewer().Slots.size(), 5u);
  EXPECT_EQ(Viewer().Slots[3]->Type(), Board::PvP_Solo);
  // Fills the slot as a profile load would. The percentage is not an argument of
  // SetPlayerScoreData: the slot reads it from the screen, so it has to be set there first.
  auto fill = [&](float percent, std::vector<PlayerStatistic> boards) {
    Screen().PlayerGameProgress.Completion_Percent = percent;
    PlayerStatsData stats;
    stats.Leaderboards = std::move(boards);
    stats.Medal_Story = 3;
    stats.Medal_Survival = 2;
    slot.SetPlayerScoreData(ids[kOwn], &stats, &Viewer(), 0);
    app.Step(5);
  };
  PlayerStatistic story;
  story.StatisticName = "Single";
  story.Value = 1750;
  story.Win = 4;
  // The percentage is rounded down to a step of 5: 47.9 gives 45 and 99.9 gives 95, so an
  // unfinished story does not read as complete. 4.9 gives 0, and then the title stands without a
  // number.
  const struct {
    float percent;
    const char* title;
  } titles[] = {{4.9f, "<b> Story</b>"}, {5, "(5%)"}, {99.9f, "(95%)"}, {47.9f, "(45%)"}};
  for (const auto& c : titles) {
    fill(c.percent, {story});
    EXPECT_NE(slot._left_Text->Text().find(c.title), std::string::npos) << c.percent << ": " << slot._left_Text->Text();
  }
  EXPECT_EQ(slot._left_Text->Text().find("(0%)"), std::string::npos);
  // The 6 is the rank, from the seeded position 5. The score of 1750 and the 4 victories are
  // separate values.
  EXPECT_NE(slot._right_Text->Text().find("<size=48>6</size>"), std::string::npos) << slot._right_Text->Text();
  EXPECT_TRUE(slot._medal->ActiveSelf());
  EXPECT_TRUE(slot._medal2->ActiveSelf());
  fill(50, {});
  EXPECT_FALSE(slot.Object()->ActiveSelf()) << "no entry for the statistic";
  // An entry that exists but holds neither score nor victories hides the slot just as a missing
  // entry does.
  PlayerStatistic zero = story;
  zero.Value = 0;
  zero.Win = 0;
  fill(50, {zero});
  EXPECT_FALSE(slot.Object()->ActiveSelf()) << "score and victories 0";
  // A null record differs from a record with an empty list: the slot stays visible with zeros, and
  // without a player id the rank reads N/A.
  slot.SetPlayerScoreData("", nullptr, &Viewer(), 0);
  app.Step(5);
  EXPECT_TRUE(slot.Object()->ActiveSelf()) << "no record: shown with zeros";
  EXPECT_NE(slot._right_Text->Text().find("N/A"), std::string::npos);
  // Many fills, one binding: one tap asks once.
  for (int i = 0; i < 5; ++i) fill(50, {story});
  const int before = backend->CallCount("GetLeaderboardAroundPlayer");
  // The request is counted as it is sent, so no step is needed before the check.
  slot.Button->onClick.Invoke();
  EXPECT_EQ(backend->CallCount("GetLeaderboardAroundPlayer"), before + 1);
}

TEST_F(RankingsTest, ProfilesOfOtherPlayersAreBoundedAndABrokenOneIsNoRecord) {
  // Another player's record may hold anything, so this one has far more fighters than the screen
  // accepts, with appearance numbers out of the ordinary, such as negative ones.
  PlayerCharacterData many;
  for (int i = 0; i < 10000; ++i) {
    CharacterData c;
    c.Name = "X";
    c.CreationData.Hair = -5;
    c.CreationData.HairColor = -5;
    c.CreationData.Skin = 99;
    many.CharacterData.Add(std::to_string(i), c);
  }
  PlayerInventoryData items;
  for (int i = 0; i < 1000; ++i) {
    InventoryData d;
    d.ItemLocationData.CId = "0";
    // Spreads the items over the location numbers 0 to 11, so the load does not pile up in one
    // place.
    d.ItemLocationData.LId = i % 12;
    d.ItemInstanceData.ItemId = "../../x";
    items.Inventory.Add("i" + std::to_string(i), d);
  }
  PlayerGameProgress progress;
  Screen().UpdateData(&progress, &many, &items, nullptr);
  app.Step(2);
  // The load cuts both lists at the screen's own limits instead of taking all 10000 fighters and
  // 1000 items.
  EXPECT_EQ(Screen().CharactersData.size(), PlayerStatisticsManager::MaxFighters);
  EXPECT_EQ(Screen().Inventory.size(), PlayerStatisticsManager::MaxItems);

  // The first record is valid but empty, while the other two are cut-off JSON. A record that
  // cannot be parsed must count as absent and must not leave the earlier profile's values
  // standing.
  std::map<std::string, BackendUserDataRecord> broken = {{"PlayerGameProgress", {"{}"}},
                                                         {"PlayerCharacterData", {"{not json"}},
                                                         {"PlayerStatsData", {"[1,2"}}};
  Screen().OnPlayerDataLoaded(&broken);
  app.Step(2);
  EXPECT_TRUE(Screen().CharactersData.empty());
  EXPECT_FALSE(Screen().PlayerStatsData.has_value());
  // The token strip is built from the statistics record, so it hides when there is none.
  EXPECT_FALSE(Screen().LeaderboardTokenManager->Object()->ActiveSelf());
}

TEST_F(RankingsTest, FailuresEndTheLoadingWithAMessageAndNeverSignOut) {
  // F3: nothing to ask for closes the pop-up with a message, no sign-out.
  Screen().CurrentBackendId.clear();
  popUps->ShowLoadingPopUp(8, false);
  Screen().OnSavedPlayerStats();
  EXPECT_FALSE(popUps->IsLoading());
  // Time runs on before the flag is read, so that a sign-out which comes late would be noticed
  // too.
  app.StepSeconds(9);
  EXPECT_FALSE(signedOut);

  const char* calls[] = {"GetUserData", "GetLeaderboard", "GetLeaderboardAroundPlayer", "GetAccountInfoByDisplayName"};
  for (const char* call : calls) {
    // The fault is set before the action and named after one call. Each branch below performs the
    // action that reaches that call.
    backend->FailNext(call, BackendErrorCode::ServiceUnavailable);
    const std::string before = Screen().CurrentBackendId;
    if (std::string(call) == "GetUserData") Screen().RequestOpenPlayerViewerBy_BackendId(ids[2], "Player 2");
    if (std::string(call) == "GetLeaderboard") Tap(Leaders()._btnTopStory);
    if (std::string(call) == "GetLeaderboardAroundPlayer") Screen().RequestLeaders();
    if (std::string(call) == "GetAccountInfoByDisplayName") Screen().RequestOpenPlayerViewerBy_DisplayName("Player 2");
    app.Step(5);
    // The loading pop-up must close on failure as well, or it would keep covering the screen.
    EXPECT_FALSE(popUps->IsLoading()) << call;
    EXPECT_FALSE(signedOut) << call;
  }
  EXPECT_EQ(Screen().CharactersData.size(), 3u) << "a failed load keeps the previous profile";
}

TEST_F(RankingsTest, TheSearchOpensAProfileByNameAndEmptiesTheField) {
  Viewer()._playerSearchField->SetText("player 12");
  // Setting the text does not end the edit, so the event is raised by hand. The search is in lower
  // case and still finds "Player 12".
  Viewer()._playerSearchField->onEndEdit.Invoke("player 12");
  app.Step(10);
  EXPECT_EQ(Screen().CurrentBackendId, ids[12]);
  EXPECT_EQ(Viewer()._playerSearchField->Text(), "");
  const int asked = backend->CallCount("GetAccountInfoByDisplayName");
  Viewer().OnPlayerDisplayNameUpdated("");
  app.Step(5);
  // The screen does not filter out an empty name itself. The backend gets the request and gives
  // the answer.
  EXPECT_EQ(backend->CallCount("GetAccountInfoByDisplayName"), asked + 1) << "an empty search still asks";
}

TEST_F(RankingsTest, TrophyRoomFadesHidesAndFallsBackToEnglish) {
  ::TrophyData plain{900001, "ok_id", false, {{"ENG", "First"}, {"RUS", "Первый"}}, {{"ENG", "Do it."}}};
  ::TrophyData hidden{900002, "../../x", true, {{"POR", "Só"}}, {}};
  ::TrophyData medal{850, "m", false, {{"ENG", "Medal"}}, {}};
  // Replaces the global trophy table with a small known one. TearDown clears it and the next SetUp
  // loads the usual content again.
  LobbyContent::TrophiesData = LobbyContent::Table<::TrophyData>{};
  LobbyContent::TrophiesData->Add("900001", plain);
  LobbyContent::TrophiesData->Add("900002", hidden);
  LobbyContent::TrophiesData->Add("850", medal);
  // Same trophy as the first entry but under a key that is not a number: the key decides whether
  // an icon is made.
  LobbyContent::TrophiesData->Add("x1", plain);
  PlayerStatsData stats;
  // The first record has a date but no achieved flag, to show that the flag alone counts.
  stats.Trophies = {{900001, false, false, "2026-01-01 00:00:00"}, {850, true, false, ""}};
  Screen().PlayerStatsData = stats;
  accounts::TrophyRoom& room = *Screen().TrophyRoom;
  room.SetTrophies();
  room.SetTrophies();
  app.Step(2);
  ASSERT_EQ(room.Slots.size(), 2u) << "medals and keys that are no number get no icon; twice shows each once";
  EXPECT_FALSE(room.Slots["900001"]->IsAchieved) << "a record without the flag stays faded";
  EXPECT_TRUE(room.Slots["900001"]->Object()->ActiveSelf());
  EXPECT_FALSE(room.Slots["900002"]->Object()->ActiveSelf()) << "hidden until achieved";
  EXPECT_EQ(room.Slots["900002"]->_image->Sprite(), SpritePool::QuestionMark()) << "an unsafe sprite id";
  TrophyProgessData done{900002, true, false, "not a date"};
  // Setting the progress is enough to reveal a hidden trophy. The room need not be built again.
  room.Slots["900002"]->SetProgress(&done);
  EXPECT_TRUE(room.Slots["900002"]->Object()->ActiveSelf());
  const std::string text = room.TrophyDescriptionWindow->CreateDescription(hidden, &done);
  EXPECT_EQ(text.find("<color=green>\n\n"), std::string::npos) << "an unreadable date is left out";
  EXPECT_NE(text.find("<size=78></size>"), std::string::npos) << "no English name: an empty line";
  // This trophy has English and Russian names but no Spanish one, so the English text is used.
  Option::Instance()->SetLanguage(LanguageType::Spanish);
  EXPECT_NE(room.TrophyDescriptionWindow->CreateDescription(plain, nullptr).find(">First<"), std::string::npos);
  Option::Instance()->SetLanguage(LanguageType::English);
}

TEST_F(RankingsTest, TheFriendRequestsOkSaysItNeedsTheNetwork) {
  ASSERT_NE(Screen().PlayerViewer.Get(), nullptr);
  Screen().PlayerViewer->RequestFriend();
  app.Step();
  PopUpWindow* window = popUps->GetPopUpWindow();
  ASSERT_TRUE(popUps->IsPopUpOn());
  window->YesButtonClicked();
  app.Step(3);
  ASSERT_TRUE(popUps->IsPopUpOn()) << "the OK is answered";
  // The window is fetched again because the OK has brought up a new message. The expected text
  // comes from the same text table, so its wording may change without touching the test.
  EXPECT_EQ(popUps->GetPopUpWindow()->WindowMessage()->Text(),
            kit::MenuText("RANKINGS_FRIENDS_NEED_NETWORK", "Setup/RankingsTexts"));
  popUps->GetPopUpWindow()->YesButtonClicked();
  app.Step(3);
  EXPECT_FALSE(popUps->IsPopUpOn());
}

TEST_F(RankingsTest, TokensShowTheDeveloperAndTheBestRankOnly) {
  LeaderboardTokenManager& strip = *Screen().LeaderboardTokenManager;
  // Collects the catalogue ids of the active tokens in the strip's order, so the comparison below
  // checks the order as well.
  auto shown = [&] {
    std::vector<std::string> ids;
    for (auto* token : strip.Content->GetComponentsInChildren<LeaderboardToken>(false))
      ids.push_back(token->CatalogItemExpanded->ItemId());
    return ids;
  };
  // Three records give two tokens: 53 lacks the achieved flag, while 51 and 50 have it.
  std::vector<TrophyProgessData> records = {{53, false, false, ""}, {51, true, false, ""}, {50, true, false, ""}};
  strip.UpdateTokens(&records);
  app.Step(2);
  EXPECT_EQ(shown(), (std::vector<std::string>{"484", "485"}));
  // Trophy 10 is achieved but brings no token, and a strip with nothing to show hides itself at
  // once.
  records = {{10, true, false, ""}};
  strip.UpdateTokens(&records);
  EXPECT_FALSE(strip.Object()->ActiveSelf());
}

TEST(PlayerSpriteMask, AnAxisThatAgreesOrIsEmptyKeepsItsScale) {
  // The factor is the followed size divided by the own size, 200 / 100 = 2. A followed size of 0
  // gives 1 instead, since a factor of 0 would flatten the axis.
  EXPECT_FLOAT_EQ(PlayerSpriteMask::Factor(200, 100), 2);
  EXPECT_FLOAT_EQ(PlayerSpriteMask::Factor(0, 100), 1) << "a followed rectangle of zero width";
  EXPECT_FLOAT_EQ(PlayerSpriteMask::Factor(100.000001f, 100), 1);
}

namespace {

// Four users and two games: one user in a listed game, one with every field blank, one in no game,
// and one whose name looks like markup and a format placeholder. The monitor's expected
// percentages follow from these counts.
ServerStatusData Snapshot() {
  ServerStatusData data;
  data.Users = {{"Arena9", "g2", "2026-05-04 18:30:00"}, {"", "", ""}, {"Bob", "", ""}, {"<size=400>{0}", "", ""}};
  ServerGameData a, b;
  a.GameId = "g1";
  // The tests expect the row of a game in state 11 in red and that of a game in state 3 in purple.
  a.State = 11;
  b.GameId = "g2";
  b.State = 3;
  b.ConnectedPlayers = {"Arena9"};
  data.Games = {a, b};
  return data;
}

// Builds just the monitor and the objects around it, without backend or players. Snapshots are
// handed in by the tests.
class MonitorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAccountsRankingsScreens();
    app.BuildScene([this](Scene&) {
      SceneObject::Create("Updater")->AddComponent<Updater>();
      SceneObject* settings = SceneObject::Create("Settings");
      settings->AddComponent<Option>();
      settings->AddComponent<GameStringPool>();
      SceneObject::Create("Accounts")->AddComponent<AccountsMediator>();
      Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
      // Must come before Create, which returns null when the debug flag is off.
      Log::SetDebugBuild(true);
      monitor = ServerStatusManager::Create(canvas->Object());
    });
    app.Step(2);
  }
  void TearDown() override { Log::SetDebugBuild(false); }
  // Filtering hides rows and keeps them in the list, so only the active ones are collected, in
  // list order.
  std::vector<std::string> Visible() {
    std::vector<std::string> out;
    for (auto* row : monitor->PlayerManager->Rows())
      if (row->Object()->ActiveSelf()) out.push_back(row->Data.Username);
    return out;
  }
  platform::testing::HeadlessApp app;
  Lifetimed owner;
  ServerStatusManager* monitor = nullptr;
  struct Shell : FakeShellPort {
    std::vector<std::string> spectated;
    // Keeps the requested game id so that the test can compare it; no game is joined.
    void RequestSpectateGame(const std::string& id) override { spectated.push_back(id); }
  } shell;
  std::vector<std::string>& spectated = shell.spectated;
};

}  // namespace

TEST_F(MonitorTest, ItsLabelsFollowThePlayersLanguage) {
  ASSERT_NE(monitor, nullptr);
  const struct {
    LanguageType language;
    const char *connections, *connectedPlayers;
  } rows[] = {{LanguageType::English, "Connections:", "Connected Players:"},
              {LanguageType::Portuguese, "Conexões:", "Jogadores ligados:"},
              {LanguageType::Russian, "Подключения:", "Подключённые игроки:"},
              {LanguageType::Spanish, "Conexiones:", "Jugadores conectados:"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.connections);
    Option::Instance()->SetLanguage(r.language);
    // The snapshot is sent again after each change of language, because the texts are written when
    // data arrives.
    ASSERT_TRUE(AccountsPort::Get().ServerStatusUpdate(Snapshot()));
    // rfind with start 0 can match only at the beginning, so this checks that the text starts with
    // the label.
    EXPECT_EQ(monitor->_infoText->Text().rfind(r.connections, 0), 0u) << monitor->_infoText->Text();
    ASSERT_FALSE(monitor->GameManager->Rows().empty());
    monitor->GameManager->Rows().front()->OnPressed();
    EXPECT_NE(monitor->_displayText->Text().find(r.connectedPlayers), std::string::npos) << monitor->_displayText->Text();
  }
  Option::Instance()->SetLanguage(LanguageType::English);
}

TEST_F(MonitorTest, SummaryFilterSelectionAndSpectate) {
  ASSERT_NE(monitor, nullptr);
  // With no users and no games the shares would be 0 / 0. They must read 0.00 and not NaN.
  monitor->OnDataUpdate(ServerStatusData{});
  EXPECT_NE(monitor->_infoText->Text().find("(%0.00)"), std::string::npos) << "0/0 shows 0";
  EXPECT_TRUE(AccountsPort::Get().ServerStatusUpdate(Snapshot())) << "a pushed snapshot reaches the monitor";
  // One of the four users is in a game, which is 25 percent. On the next line one of the two games
  // is 50 percent.
  EXPECT_NE(monitor->_infoText->Text().find("Players in games:\t\t1\t\t(%25.00)"), std::string::npos);
  EXPECT_NE(monitor->_infoText->Text().find("<color=red>1\t\t(%50.00)"), std::string::npos);
  // The filter ignores case and outer spaces and matches inside a name: "na9" finds Arena9. An
  // empty filter shows everyone, including the user with a blank name.
  const struct {
    const char* filter;
    std::vector<std::string> visible;
  } filters[] = {{"arena", {"Arena9"}}, {" ARENA ", {"Arena9"}}, {"na9", {"Arena9"}},
                 {"", {"Arena9", "", "Bob", "<size=400>{0}"}}};
  for (const auto& f : filters) {
    monitor->FindPlayer(f.filter);
    EXPECT_EQ(Visible(), f.visible) << f.filter;
  }
  monitor->FindPlayer("");
  auto rows = monitor->GameManager->Rows();
  EXPECT_NE(rows[0]->RowText->Text().find("<color=red>"), std::string::npos);
  EXPECT_NE(rows[1]->RowText->Text().find("<color=purple>"), std::string::npos);
  // The angle brackets are escaped and {0} stays as typed, so a user name acts neither as markup
  // nor as a format argument.
  EXPECT_EQ(monitor->PlayerManager->Rows()[3]->RowText->Text(), "<color=white>&lt;size=400&gt;{0}</color>");
  // A user in a listed game: spectating asks for that game.
  monitor->PlayerManager->Rows()[0]->OnPressed();
  EXPECT_TRUE(monitor->_spectateGame->Object()->ActiveSelf());
  monitor->_spectateGame->onClick.Invoke();
  EXPECT_EQ(spectated, std::vector<std::string>{"g2"});
  monitor->PlayerManager->Rows()[2]->OnPressed();
  EXPECT_FALSE(monitor->_spectateGame->Object()->ActiveSelf()) << "a user in no game";
  // A new snapshot selects the same game again by id.
  monitor->GameManager->Rows()[0]->OnPressed();
  // The snapshot replaces the data behind the rows, so the selection has to be kept by game id and
  // not by row.
  monitor->OnDataUpdate(Snapshot());
  EXPECT_EQ(monitor->cachedGameSelectedID, std::optional<std::string>("g1"));
  EXPECT_TRUE(monitor->GameManager->Rows()[0]->IsSelected);
  // The error-log button rests for 3 s.
  monitor->_requestErrorLogBtn->onClick.Invoke();
  EXPECT_FALSE(monitor->_requestErrorLogBtn->Object()->ActiveSelf());
  app.StepSeconds(3.5f);
  EXPECT_TRUE(monitor->_requestErrorLogBtn->Object()->ActiveSelf());
}

TEST(Monitor, AReleaseRunMakesNoMonitor) {
  Log::SetDebugBuild(false);
  // In a release run Create returns null, even when it is given no parent to build under.
  EXPECT_EQ(ServerStatusManager::Create(nullptr), nullptr);
}

TEST_F(RankingsTest, TheCarouselShowsOnlyEachFightersOwnEquipment) {
  // Returns the id of the n-th helmet in the catalogue, counted from 0, or an empty string if
  // there are fewer. The counter goes down only for helmets, because && stops before it for other
  // items.
  auto helmetOf = [](int n) {
    for (const auto& entry : LobbyContent::Items())
      if (entry && entry->ItemType() == ItemType::Helmet && n-- == 0) return entry->ItemId();
    return std::string();
  };
  const std::string first = helmetOf(0), second = helmetOf(1);
  // A second helmet implies a first, so this one check covers both ids.
  ASSERT_FALSE(second.empty());
  auto item = [](const std::string& fighter, ItemLocation at, const std::string& id) {
    InventoryData d;
    d.ItemLocationData.CId = fighter;
    d.ItemLocationData.LId = static_cast<int32_t>(at);
    d.ItemInstanceData.ItemId = id;
    d.ItemInstanceData.Qty = 1;
    return d;
  };
  PlayerInventoryData inventory;
  // Entries a and b are helmets worn by fighter c0, c is worn by c1, and d belongs to c0 but lies
  // in the bag. Only a and b may reach c0's holder.
  inventory.Inventory.Add("a", item("c0", ItemLocation::Helmet, first));
  inventory.Inventory.Add("b", item("c0", ItemLocation::Helmet, second));
  inventory.Inventory.Add("c", item("c1", ItemLocation::Helmet, first));
  inventory.Inventory.Add("d", item("c0", ItemLocation::Inventory, first));
  PlayerCharacterData one;
  CharacterData fighter;
  fighter.Name = "Solo";
  one.CharacterData.Add("c0", fighter);
  PlayerGameProgress progress;
  Screen().UpdateData(&progress, &one, &inventory, nullptr);
  app.Step(2);
  CharacterSpinner& spinner = *Viewer().PlayerNavigator->CharacterSpinner;
  CharacterHolder& centre = *spinner.CharacterHolders[static_cast<size_t>(spinner.FindHolderById(1))];
  ASSERT_TRUE(centre.CharacterData());
  EXPECT_EQ(centre.Inventory().size(), 2u) << "both helmets, not the other fighter's nor the bag";
  // Both helmets claim the same place. They are passed in the order a, b, and the last one decides
  // what is worn.
  std::vector<const InventoryData*> helmets = {inventory.Inventory.Find("a"), inventory.Inventory.Find("b")};
  EXPECT_EQ(centre.CreateEquipmentData(helmets).HelmetId, second) << "the later helmet";
  for (int place : {0, 2})
    EXPECT_FALSE(spinner.CharacterHolders[static_cast<size_t>(spinner.FindHolderById(place))]->CharacterData())
        << "one fighter: the side places are locked";
  // Counts the filled slots of the helmet panel, to show that the equipment reaches the viewer's
  // panels as well as the carousel.
  size_t inHelmetPanel = 0;
  for (auto& panel : Viewer().SlotPanels)
    if (panel->Location() == ItemLocation::Helmet)
      for (auto& slot : panel->ItemSlotArray)
        if (slot && !slot->IsEmpty) ++inHelmetPanel;
  EXPECT_GE(inHelmetPanel, 1u);
}
