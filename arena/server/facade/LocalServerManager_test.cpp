/*
 * Drives LocalServerManager through its static entry points and checks the replies it gives, the
 * saves it leaves and the state of the signed-in player. A recording ServerReplies and a scripted
 * battle room stand in for the client and the battle, while a fake clock, a fixed random seed and
 * fake stores make each run repeatable. Tests sign a player in, issue requests, then read the
 * reply log, the device copy or the player's records. Where an answer comes back through the main
 * loop, the test has to pump that loop before looking. The player, the room and the room factory
 * are class-wide state, so the fixture clears them after each test.
 */
#include "arena/server/facade/LocalServerManager.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "arena/data/LobbyContent.h"
#include "arena/rules/ArenaLockType.h"
#include "arena/server/facade/ServerReplies.h"
#include "arena/server/player/CharacterManager.h"
#include "arena/server/player/CurrencyManager.h"
#include "arena/server/player/InventoryManager.h"
#include "arena/server/player/PlayerSave.h"
#include "foundation/records/LobbyRecords.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Clock.h"
#include "platform/base/MainLoop.h"
#include "platform/base/Random.h"
#include "platform/fakes/FakeGameBackend.h"
#include "platform/fakes/FakeStores.h"
#include "platform/fakes/WorldStepper.h"
#include "zorv/map/NodeData.h"

namespace arena::server {
namespace {

using platform::BackendLoginResult;
using platform::BackendUserDataRecord;
using std::chrono::hours;

// The fake clock stands here unless a test moves it, so expected stamps can be written as offsets:
// kStart + hours(30) is 18:00 on the next day.
const platform::DateTime kStart = platform::MakeDateTime(2026, 3, 1, 12, 0, 0);

// Turns each reply into one text line, the reply's name followed by the values a test cares about,
// in order of arrival. Tests can then compare whole sequences, or just the start of a line where a
// value such as a price should not matter.
class RecordingReplies : public ServerReplies {
 public:
  void SellItemRequest(const Items& items, const platform::Dictionary<std::string, int32_t>& balances) override {
    // The gold entry is dereferenced unchecked, so a sell reply must carry a "GD" balance even
    // when nothing was sold.
    calls.push_back("SellItemRequest:" + std::to_string(items.Count()) + ":" + std::to_string(*balances.Find("GD")));
  }
  void SelectSpell(const Items& items) override { calls.push_back("SelectSpell:" + std::to_string(items.Count())); }
  void UpdateSpellBook(const std::vector<SpellData>& book) override {
    calls.push_back("UpdateSpellBook:" + std::to_string(book.size()));
  }
  void CreateCharacter(const std::vector<CharacterDataExpanded>& c) override {
    calls.push_back("CreateCharacter:" + std::to_string(c.size()));
  }
  void CharacterSelectSecondTier(const std::vector<CharacterDataExpanded>&) override { calls.push_back("SecondTier"); }
  void ReplayStory(const PlayerGameProgress& p) override {
    calls.push_back("ReplayStory:" + std::to_string(p.CompletionCount));
  }
  void ReceiveTrophies(const std::vector<TrophyProgessData>& t) override {
    calls.push_back("ReceiveTrophies:" + std::to_string(t.size()));
  }
  void RequestFailed(const std::string& request) override { calls.push_back("Failed:" + request); }
  void HideLoadingPopUp() override { calls.push_back("HideLoadingPopUp"); }
  // The callback is dropped, so whatever the warning would start when the user answers it does not
  // happen in these tests.
  void ShowVersionWarning(int32_t text, int32_t, std::function<void()>) override {
    calls.push_back("VersionWarning:" + std::to_string(text));
  }
  void SetGamePrefData(const GameLobbyPreferenceData& p) override {
    calls.push_back("SetGamePrefData:" + std::to_string(p.ArenaID) + ":" + std::to_string(p.StageID));
  }
  // The scene is logged by number: the tests expect 2 after a successful EnterArena and 1 after a
  // completed battle.
  void LoadScene(SceneCode code) override { calls.push_back("LoadScene:" + std::to_string(static_cast<int>(code))); }
  void OpenUrl(const std::string&) override { calls.push_back("OpenUrl"); }
  void EnterLobbyWithoutServer() override { calls.push_back("EnterLobby"); }
  void RefreshStoryCharacters() override { calls.push_back("RefreshStoryCharacters"); }
  bool TryDisconnectAndQuit(bool) override {
    calls.push_back("Disconnect");
    return true;
  }
  std::string InstalledVersion() const override { return installed; }

  std::vector<std::string> calls;
  // CheckGameVersion compares this with the latest version in the notifications; a test overwrites
  // it before the check to play an outdated or a current client.
  std::string installed = "1.0.0";
};

// A battle room that records what the facade asks of it.
class FakeRoom : public BattleRoom {
 public:
  // The log is borrowed from the fixture and has to outlive the room. TearDown resets the manager
  // while the fixture's members still exist.
  explicit FakeRoom(std::vector<std::string>* log) : _log(log) {}
  void OnPlayerJoined() override { _log->push_back("joined"); }
  void OnPlayerLoadedBattleScene() override { _log->push_back("loaded"); }
  // Throws on every action, which lets a test show that the facade turns an exception from inside
  // a room into a failure reply.
  void OnActionRequested(const BattleActionData&) override { throw std::runtime_error("bad action"); }
  void OnEventResponse(int32_t id) override {
    _log->push_back("confirm " + std::to_string(id));
    // The room's final step: its save's callback ends the battle from inside the room.
    if (id == 99) LocalServerManager::PlayerInstance()->SavePlayerData([] { LocalServerManager::OnBattleCompleted(); });
  }
  bool TryToRunAway() override { return false; }
  void EndGame() override { _log->push_back("end"); }
  // The room marks itself finished within the tick that reaches finishAfter, so a value of 3
  // allows exactly three ticks if the caller then respects IsFinished. The default of 1000 keeps a
  // room open unless a test lowers it.
  void UpdateBattleController(float) override {
    ++ticks;
    if (ticks >= finishAfter) finished = true;
  }
  bool IsFinished() const override { return finished; }

  int ticks = 0;
  int finishAfter = 1000;
  bool finished = false;

 private:
  std::vector<std::string>* _log;
};

// Shared set-up for the tests: fake stores, the reply recorder, and a factory that makes the
// manager build FakeRoom for every battle. Helpers build login results and saved maps, so a test
// can state which copy of a player exists where and how old it is.
class LocalServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::MainLoop::Clear();
    // A fixed seed gives the server code the same random draws on each run.
    platform::Random::Seed(34);
    platform::Clock::SetFake(kStart);
    LobbyContent::Clear();
    repliesLease = ServerReplies::Lend(&replies);
    // The factory replaces the real room and keeps a raw pointer to the newest one for the test to
    // steer. It captures the fixture, so TearDown must take it out before the fixture is
    // destroyed.
    BattleRoom::Create = [this](const GameLobbyPreferenceData&, PlayerInstance&) {
      auto room = std::make_unique<FakeRoom>(&roomLog);
      lastRoom = room.get();
      return room;
    };
  }
  void TearDown() override {
    // The player and any room go first, while the reply recorder is still lent and the fake clock
    // still set; the hooks they could use are removed afterwards.
    LocalServerManager::Reset();
    BattleRoom::Create = nullptr;
    repliesLease = {};
    LobbyContent::Clear();
    platform::Clock::ClearFake();
    platform::GameBackend::SetInstance(nullptr);
    platform::MainLoop::Clear();
  }

  // Running due work can queue more work, such as an answer followed by its callback, so one round
  // may not be enough. The limit of ten rounds keeps a test from hanging when something stays
  // pending or queues itself again.
  static void Pump() {
    for (int i = 0; i < 10 && platform::MainLoop::Pending() > 0; ++i) platform::MainLoop::RunDue();
  }
  // Builds the result of a sign-in without asking a backend. An empty backendCopy means the
  // backend holds no records for the player, which leaves the device copy as the one source of a
  // save.
  static BackendLoginResult Login(const std::string& id, const PlayerSave::SaveMap& backendCopy = {}) {
    BackendLoginResult login;
    login.PlayerId = id;
    login.InfoResultPayload.AccountInfo.PlayerId = id;
    for (const auto& [key, value] : backendCopy) login.InfoResultPayload.UserData[key] = BackendUserDataRecord{value};
    return login;
  }
  // Needs a signed-in player. Ask again after a login or a Reset, because the manager owns the
  // object and a reference taken earlier may no longer be valid.
  static PlayerInstance& Player() { return *LocalServerManager::PlayerInstance(); }
  // A saved map of a player of that account with that much gold, stamped at `when`.
  static PlayerSave::SaveMap SaveOf(const std::string& id, int32_t gold, platform::DateTime when) {
    // The clock is moved before the player is built and saved, so the map carries `when` as its
    // stamp.
    platform::Clock::SetFake(when);
    LobbyContent::LoadInternalData();
    LobbyContent::LoadInternalCatalog();
    LocalServerManager::InitPlayerInstance(nullptr);
    Player().UserAccountInfo.PlayerId = id;
    Player().CurrencyManager->SetNewBalance("GD", gold);
    // The map is copied out before Reset removes the player it came from.
    auto map = *Player().GetPlayerData();
    LocalServerManager::Reset();
    // Putting the clock back means a later sign-in happens before the stamps of both copies; the
    // choice between them has to rest on comparing the stamps with each other.
    platform::Clock::SetFake(kStart);
    return map;
  }
  // Adds up quantities and not entries, so a stack of 2 and a stack of 3 of the same item count as
  // 5.
  static int32_t Grid(const std::string& itemId) {
    int32_t count = 0;
    for (const auto& item : Player().InventoryManager->Inventory())
      if (item->ItemId() == itemId) count += item->Quantity();
    return count;
  }

  platform::testing::FakeStores stores;
  RecordingReplies replies;
  // Declared after replies, so it is destroyed before it: the lease cannot outlive the object it
  // lends, even if TearDown did not release it.
  platform::Lease repliesLease;
  std::vector<std::string> roomLog;
  // Not owned. It points at the room built last and dangles once the manager drops that room, so
  // read it only while the battle is open.
  FakeRoom* lastRoom = nullptr;
};

// Signs the same account in against combinations of device and backend copies. Gold tells the
// copies apart: whichever amount the player ends up with shows which copy was loaded, and 500000
// shows that the run was started afresh.
TEST_F(LocalServerTest, SignInChoosesTheNewerCopyAndResetsALostRun) {
  struct Case {
    const char* name;
    int32_t deviceGold;  // < 0: no device copy
    int32_t deviceHours;
    int32_t backendGold;  // < 0: no backend copy
    int32_t backendHours;
    bool lostRun;
    int32_t gold;
  };
  // In "device newer" the device copy is stamped 14:00 and the backend's 13:00, so 700 wins over
  // 300. With equal stamps the backend's 300 stays. In the lost-run row the device copy is the
  // newer one again, but its game-over flag makes the sign-in discard the 700 and give the
  // starting gold.
  const Case cases[] = {
      {"empty", -1, 0, -1, 0, false, 0},
      {"device newer", 700, 2, 300, 1, false, 700},
      {"backend newer", 700, 1, 300, 2, false, 300},
      {"equal stamps keep the backend", 700, 1, 300, 1, false, 300},
      {"backend without account record", 700, 1, -1, 0, false, 700},
      {"after a lost run", 700, 2, 300, 1, true, 500000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LobbyContent::Clear();
    stores.Restart();
    // The account id is the same in every row, so the previous row's device copy must be emptied
    // or it would take part in this row's choice.
    PlayerSave::WriteDeviceCopy("P1", {});
    PlayerSave::SaveMap backend;
    if (c.backendGold >= 0) backend = SaveOf("P1", c.backendGold, kStart + hours(c.backendHours));
    if (c.deviceGold >= 0) {
      PlayerSave::SaveMap device = SaveOf("P1", c.deviceGold, kStart + hours(c.deviceHours));
      if (c.lostRun) {
        // The saved map holds serialized text, so the flag is set by reading the record, changing
        // it and writing it back; the other fields keep the values SaveOf gave them.
        auto account = *RecordSerializer::Deserialize<UserDefaultData>(device["UserDefaultData"]);
        account.IsGameOver = true;
        device["UserDefaultData"] = *RecordSerializer::Serialize(account);
        // The lost run's fighter must go.
        PlayerCharacterData roster;
        roster.CharacterData.Set("x", CharacterData{});
        device["PlayerCharacterData"] = *RecordSerializer::Serialize(roster);
      }
      ASSERT_TRUE(PlayerSave::WriteDeviceCopy("P1", device));
    }
    replies.calls.clear();
    LocalServerManager::OnLoginResult(Login("P1", backend));
    ASSERT_NE(LocalServerManager::PlayerInstance(), nullptr);
    EXPECT_EQ(Player().UserDefaultData.Gold, c.gold);
    // Gold is held both in the account record and in the currency table; after a sign-in the two
    // must agree, whichever copy was taken.
    EXPECT_EQ(*Player().CurrencyManager->Currency.Find("GD"), c.gold);
    EXPECT_TRUE(Player().CharacterIds().empty());
    EXPECT_FALSE(Player().UserDefaultData.IsGameOver);
    // The starting items come once per progress record, not again after a reset.
    EXPECT_EQ(Grid("133"), c.lostRun ? 0 : 1);
    EXPECT_EQ(Grid("114"), c.lostRun ? 0 : 1);
    EXPECT_TRUE(Player().UserDefaultData.CraftingData.CraftBoostAvailable);
    EXPECT_FALSE(Player().UserDefaultData.DailyChestTime.empty());
    // The refresh is the last reply of a sign-in, so the lobby entry looked for below must have
    // come before it.
    EXPECT_EQ(replies.calls.back(), "RefreshStoryCharacters");
    EXPECT_NE(std::find(replies.calls.begin(), replies.calls.end(), "EnterLobby"), replies.calls.end());
  }
}

// Walks one player through a series of sign-ins at chosen times, since the daily chest and the
// craft boost are brought up to date at sign-in.
TEST_F(LocalServerTest, DailyChestAndCraftBoostFollowTheClock) {
  LocalServerManager::OnLoginResult(Login(""));
  // Saves first, so that edits a test made to the records survive the login. The login carries no
  // backend records, which makes the device copy the one that loads.
  auto relogin = [&](platform::DateTime at) {
    ASSERT_TRUE(Player().SavePlayerDataLocally());
    platform::Clock::SetFake(at);
    LocalServerManager::OnLoginResult(Login(""));
  };
  const std::string firstStamp = Player().UserDefaultData.DailyChestTime;
  // A new player's stamp is set 23:59:30 in the past, so a full day is up 30 seconds after kStart.
  // At 10 seconds the age is 23:59:40 and no chest comes; at 40 seconds it is 24:00:10 and the
  // chest appears at location 110.
  EXPECT_EQ(*PlayerSave::ParseUtc(firstStamp), kStart - std::chrono::seconds(23 * 3600 + 59 * 60 + 30));
  relogin(kStart + std::chrono::seconds(10));
  EXPECT_TRUE(Player().InventoryManager->ItemsAt(110).empty()) << "the first chest waits 30 s";
  relogin(kStart + std::chrono::seconds(40));
  ASSERT_EQ(Player().InventoryManager->ItemsAt(110).size(), 1u);
  EXPECT_EQ(Player().UserDefaultData.DailyChestCount, 1);
  // More than a day has passed since the first chest, so time alone would allow another; the one
  // still lying at location 110 holds it back, and the count stays at 1 too.
  relogin(kStart + hours(30));
  EXPECT_EQ(Player().InventoryManager->ItemsAt(110).size(), 1u) << "an untaken chest is not doubled";
  EXPECT_EQ(Player().UserDefaultData.DailyChestCount, 1);

  // The boost: taken, then back 6 hours after it was last given; never at the top crafting level.
  Player().UserDefaultData.CraftingData.CraftBoostAvailable = false;
  Player().UserDefaultData.CraftingData.LastCraftBoost = PlayerSave::FormatUtc(kStart + hours(30));
  // The last boost was stamped at hour 30. At hour 35 only five hours have passed, and at hour 36
  // exactly six have, so the limit itself already counts as due. Giving the boost also moves the
  // stamp, here to hour 36.
  relogin(kStart + hours(35));
  EXPECT_FALSE(Player().UserDefaultData.CraftingData.CraftBoostAvailable);
  relogin(kStart + hours(36));
  EXPECT_TRUE(Player().UserDefaultData.CraftingData.CraftBoostAvailable);
  EXPECT_EQ(*PlayerSave::ParseUtc(Player().UserDefaultData.CraftingData.LastCraftBoost), kStart + hours(36));
  // The crafting level comes from the upgrades bought at sign-in.
  Player().UserDefaultData.CraftingData.CraftingLvl = 3;
  // Called directly because a sign-in would work out the level anew and overwrite the 3. The boost
  // was available just before, so the check also withdraws one already given.
  Player().CheckDailyCraftBoost();
  EXPECT_FALSE(Player().UserDefaultData.CraftingData.CraftBoostAvailable);

  // An unreadable stamp changes nothing and is reported, and the legacy form still reads.
  Player().UserDefaultData.DailyChestTime = "not a time";
  relogin(kStart + hours(80));
  EXPECT_EQ(Player().UserDefaultData.DailyChestTime, "not a time");
  // The older form puts the month first and uses a 12-hour clock: 3/1/2026 1:05:09 PM is 1 March
  // at 13:05:09. That is why 13/1/2026 below gives no value, as there is no thirteenth month.
  EXPECT_EQ(*PlayerSave::ParseUtc("3/1/2026 1:05:09 PM"), platform::MakeDateTime(2026, 3, 1, 13, 5, 9));
  EXPECT_EQ(*PlayerSave::ParseUtc("2026-03-01 12:00:00"), kStart);
  EXPECT_FALSE(PlayerSave::ParseUtc("13/1/2026 1:05:09 PM"));
}

// The saved records of the signed-in player, with the save id (new at every save) left out.
PlayerSave::SaveMap Comparable() {
  PlayerSave::SaveMap map = *LocalServerManager::PlayerInstance()->GetPlayerData();
  auto progress = *RecordSerializer::Deserialize<PlayerGameProgress>(map["PlayerGameProgress"]);
  progress.SaveId = 0;
  map["PlayerGameProgress"] = *RecordSerializer::Serialize(progress);
  return map;
}

// Follows one save through its possible ways back: from the backend alone, from the device alone,
// after a refused backend update, and for a player who has since been replaced. It also checks how
// much of the save another account can read.
TEST_F(LocalServerTest, ASaveLoadsBackEqualThroughTheDeviceStoreAndTheBackend) {
  auto backend = platform::testing::FakeGameBackend::Install();
  platform::Lifetimed asker;
  BackendLoginResult login;
  backend->LoginWithDeviceId({"device-1", "model", true, platform::BackendInfoRequest::All()},
                             {&asker, [&](const BackendLoginResult& r) { login = r; }}, {&asker, [](const platform::BackendError&) {}});
  // The fake backend answers through the main loop, so `login` stays empty until the loop is
  // pumped.
  Pump();
  ASSERT_FALSE(login.PlayerId.empty());
  LocalServerManager::OnLoginResult(login);
  Pump();
  LobbyContent::LoadInternalCatalog();
  PlayerInstance& player = Player();
  // Changes fighters, gold, spells, cutscenes and stage progress, so the comparisons below cover
  // records that differ from those of a new player.
  player.CharacterManager->AddNewCharacter("Brann", ClassType::Knight, CharacterCreationData{}, nullptr);
  player.CurrencyManager->SetNewBalance("GD", 4321);
  player.AddSpellToSpellbook("5250");
  player.PlayerProgressManager->OnCutsceneWatched(2100);
  player.PlayerProgressManager->OnStageWon(0, 0);
  int saved = 0;
  LocalServerManager::SavePlayerData([&] { ++saved; });
  EXPECT_EQ(saved, 0) << "the callback waits for the backend";
  Pump();
  EXPECT_EQ(saved, 1);
  const PlayerSave::SaveMap before = Comparable();

  // Back from the backend alone (the device copy gone), then from the device copy alone.
  PlayerSave::WriteDeviceCopy(login.PlayerId, {});
  BackendLoginResult again;
  // Signs in with create set to false, so this must find the account made above and cannot quietly
  // start an empty one.
  backend->LoginWithDeviceId({"device-1", "model", false, platform::BackendInfoRequest::All()},
                             {&asker, [&](const BackendLoginResult& r) { again = r; }}, {&asker, [](const platform::BackendError&) {}});
  Pump();
  // A full save is nine records; fewer would mean that the backend copy is incomplete and the
  // comparison is not a fair one.
  ASSERT_EQ(again.InfoResultPayload.UserData.size(), 9u);
  LocalServerManager::OnLoginResult(again);
  Pump();
  EXPECT_EQ(Comparable(), before);

  Player().SavePlayerDataLocally();
  // This login result has the same id but no records, so equality here can come from the device
  // copy alone.
  LocalServerManager::OnLoginResult(Login(login.PlayerId));
  EXPECT_EQ(Comparable(), before);

  // A refused backend update still finishes the save: the device copy holds it.
  backend->FailNext("UpdateUserData", platform::BackendErrorCode::ServiceUnavailable);
  LocalServerManager::SavePlayerData([&] { ++saved; });
  Pump();
  // The count rises from 1 to 2 although the backend refused, so a caller waiting on the callback
  // is not left hanging by a failed update.
  EXPECT_EQ(saved, 2);
  // An answer for a player who has gone is dropped.
  LocalServerManager::SavePlayerData([&] { ++saved; });
  // The player is replaced between the request and the pump, so the answer arrives for somebody no
  // longer signed in and the count stays at 2.
  LocalServerManager::InitPlayerInstance(nullptr);
  Pump();
  EXPECT_EQ(saved, 2);

  // Another player reads the four profile records and nothing else of the save.
  BackendLoginResult other;
  backend->LoginWithDeviceId({"device-2", "model", true, platform::BackendInfoRequest{}},
                             {&asker, [&](const BackendLoginResult& r) { other = r; }},
                             {&asker, [](const platform::BackendError&) {}});
  Pump();
  ASSERT_NE(other.PlayerId, login.PlayerId);
  std::vector<std::string> keys;
  // No keys are named in the request, so the backend decides what a stranger may see. The answer
  // is a std::map, which is why the expected names are in alphabetical order.
  backend->GetUserData(login.PlayerId, {},
                       {&asker, [&](const std::map<std::string, platform::BackendUserDataRecord>& data) {
                          for (const auto& entry : data) keys.push_back(entry.first);
                        }},
                       {&asker, [](const platform::BackendError&) {}});
  Pump();
  EXPECT_EQ(keys, (std::vector<std::string>{"PlayerCharacterData", "PlayerGameProgress", "PlayerInventoryData",
                                            "PlayerStatsData"}));
}

TEST_F(LocalServerTest, ARegisteredAccountStaysRegisteredAfterSigningInAgain) {
  auto backend = platform::testing::FakeGameBackend::Install();
  platform::Lifetimed asker;
  BackendLoginResult login;
  auto signIn = [&](bool create) {
    backend->LoginWithDeviceId({"device-1", "model", create, platform::BackendInfoRequest::All()},
                               {&asker, [&](const BackendLoginResult& r) { login = r; }},
                               {&asker, [](const platform::BackendError&) {}});
    Pump();
    LocalServerManager::OnLoginResult(login);
    Pump();
  };
  signIn(true);
  // Checked first, so that the true value at the end proves the registration was kept and was not
  // simply there from the start.
  ASSERT_FALSE(Player().UserDefaultData.AccountRegistered);
  LocalServerManager::SetTitleDisplayName("Rookie");
  // The name can be read back at once, without pumping the loop.
  EXPECT_EQ(LocalServerManager::GetUserAccount()->TitleDisplayName, "Rookie");
  LocalServerManager::RegisterDevice();
  LocalServerManager::SavePlayerData();
  Pump();
  // Drops the player held in memory, so the flag checked after the next sign-in has to come out of
  // a save.
  LocalServerManager::Reset();
  signIn(false);
  EXPECT_TRUE(Player().UserDefaultData.AccountRegistered);
}

// A save made under the empty account id is taken over by the first login that has an id. The gold
// of 77 shows up for P9, and the unkeyed copy is removed, so a later account cannot inherit the
// same save again.
TEST_F(LocalServerTest, AnUnkeyedDeviceCopyMovesToTheFirstAccount) {
  LocalServerManager::OnLoginResult(Login(""));
  Player().CurrencyManager->SetNewBalance("GD", 77);
  Player().SavePlayerDataLocally();
  LocalServerManager::OnLoginResult(Login("P9"));
  EXPECT_EQ(Player().UserDefaultData.Gold, 77);
  EXPECT_FALSE(PlayerSave::ReadDeviceCopy("").has_value());
  EXPECT_TRUE(PlayerSave::ReadDeviceCopy("P9").has_value());
}

// Runs the requests as a table, each row on a fresh sign-in, and compares the replies given and
// whether a save reached the device. It ends with requests made while nobody is signed in.
TEST_F(LocalServerTest, EachRequestGivesItsReplyAndItsSave) {
  LocalServerManager::OnLoginResult(Login(""));
  struct Case {
    // An empty setUp is skipped. The replies are beginnings of log lines, in order, and their
    // number must match exactly; an empty list demands silence. The saves flag tells whether the
    // request itself must leave an account record on the device.
    const char* name;
    std::function<void()> setUp;
    std::function<void()> request;
    std::vector<std::string> replies;
    bool saves;
  };
  // A refused sell still answers, with no items, and still saves. The arena rows differ by reason:
  // arena 200 gets no reply at all, a locked stage just hides the loading pop-up, and an open one
  // sends the preferences before the scene loads.
  const Case cases[] = {
      {"sell", [] { Player().InventoryManager->AddNewItemToInventory("133", 0, 20, "", 1, true); },
       [] { LocalServerManager::SellItem(SlotData{1, 0, 20, ""}); }, {"SellItemRequest:1:"}, true},
      {"sell refused", {}, [] { LocalServerManager::SellItem(SlotData{-3, 5, 20, ""}); }, {"SellItemRequest:0:"}, true},
      {"select offered spell",
       [] { Player().AddChoosableSpells({LobbyContent::GetCatalogItem("5254")}); },
       [] { LocalServerManager::SelectSpell("5254"); }, {"SelectSpell:1", "UpdateSpellBook:1"}, false},
      {"select unoffered spell",
       [] { Player().AddChoosableSpells({LobbyContent::GetCatalogItem("5254")}); },
       [] { LocalServerManager::SelectSpell("5505"); }, {}, false},
      {"create fighter", {},
       [] {
         CharacterDataExpanded request;
         request.CombinedData.CharacterName = "Ayla";
         request.CombinedData.ClassId = static_cast<int32_t>(ClassType::Warrior);
         LocalServerManager::CreateCharacter(request);
       },
       {"CreateCharacter:1"}, false},
      {"replay", {}, [] { LocalServerManager::ReplayStory(); }, {"ReplayStory:1"}, false},
      {"trophies", {}, [] { LocalServerManager::OnRequestTrophies(); }, {"ReceiveTrophies:0"}, false},
      {"helmet", {}, [] { LocalServerManager::ToggleHelmet(); }, {}, false},
      {"tutorial other than rating", {}, [] { LocalServerManager::TutorialRequest(TutorialType::Shop); }, {}, false},
      {"full save", {}, [] { LocalServerManager::SavePlayerData(); }, {}, true},
      {"local save", {}, [] { LocalServerManager::SavePlayerDataLocally(); }, {}, true},
      {"game over", {}, [] { LocalServerManager::ExitGameOnGameOver(); }, {}, true},
      {"coop arena is ignored", {}, [] { LocalServerManager::EnterArena(200, 0); }, {}, false},
      {"locked stage", {}, [] { LocalServerManager::EnterArena(0, 3); }, {"HideLoadingPopUp"}, false},
      {"open stage", {}, [] { LocalServerManager::EnterArena(0, 0); }, {"SetGamePrefData:0:0", "LoadScene:2"}, false},
      {"failing room", [] { LocalServerManager::EnterArena(0, 0); },
       [] { LocalServerManager::RequestBattleAction({}); }, {"Failed:RequestBattleAction"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A login loads the device copy left by the row before, so a row that saved hands its state
    // on. Keep this in mind when rows are reordered or added.
    LocalServerManager::OnLoginResult(Login(""));
    if (c.setUp) c.setUp();
    // Emptied after setUp and before the request, so an account record found afterwards was
    // written by the request and not by the sign-in or the preparation. The reply log is cleared
    // here for the same reason.
    PlayerSave::WriteDeviceCopy("", {});
    replies.calls.clear();
    EXPECT_NO_THROW(c.request());
    // Stops the test on a wrong count, so the loop below cannot index past the end of the log.
    // Matching at position 0 lets "SellItemRequest:1:" accept any balance after it.
    ASSERT_EQ(replies.calls.size(), c.replies.size());
    for (size_t i = 0; i < c.replies.size(); ++i) EXPECT_EQ(replies.calls[i].rfind(c.replies[i], 0), 0u) << replies.calls[i];
    const auto device = PlayerSave::ReadDeviceCopy("");
    EXPECT_EQ(device && device->count("UserDefaultData") == 1, c.saves);
  }
  // Toggling twice restores the flag.
  const bool helmet = Player().UserDefaultData.HelmetVisible;
  LocalServerManager::ToggleHelmet();
  LocalServerManager::ToggleHelmet();
  EXPECT_EQ(Player().UserDefaultData.HelmetVisible, helmet);
  // Without a player nothing escapes and the request is answered as failed.
  LocalServerManager::Reset();
  replies.calls.clear();
  EXPECT_NO_THROW(LocalServerManager::ReplayStory());
  EXPECT_EQ(replies.calls, (std::vector<std::string>{"Failed:ReplayStory"}));
  // The true answer cannot have come from a room, since FakeRoom refuses to let the player run
  // away.
  EXPECT_TRUE(LocalServerManager::TryToRunAwayFromBattle());
}

// Plays the first chapter stage by stage and checks after each result what has opened: the next
// stage, the next chapter and the matching roaming arena. Then it checks that the progress
// outlives a save and is lost with a lost run.
TEST_F(LocalServerTest, StagesOpenOneAfterAnotherAcrossTwoChapters) {
  LocalServerManager::OnLoginResult(Login(""));
  PlayerProgressManager& story = *Player().PlayerProgressManager;
  // Judges an attempt by the replies: it succeeded if the last one loads the battle scene. A
  // battle that opened is completed at once, so no room is left over to disturb the next attempt.
  auto canEnter = [&](int32_t arena, int32_t stage) {
    replies.calls.clear();
    LocalServerManager::EnterArena(arena, stage);
    const bool entered = !replies.calls.empty() && replies.calls.back() == "LoadScene:2";
    if (entered) LocalServerManager::OnBattleCompleted();
    return entered;
  };
  const int32_t stages = static_cast<int32_t>(LobbyContent::GetArenaData(0)->StageData.size());
  ASSERT_GE(stages, 2);
  EXPECT_TRUE(canEnter(0, 0));
  EXPECT_FALSE(canEnter(0, 1));
  EXPECT_FALSE(canEnter(1, 0));
  EXPECT_TRUE(canEnter(100, 0)) << "the first chapter's roaming arena";
  EXPECT_FALSE(canEnter(101, 0));
  EXPECT_EQ(story.GetStageLockType(0, 0), StageLockType::Unlocked);

  float percent = story.PlayerGameProgress.Completion_Percent;
  for (int32_t stage = 0; stage < stages; ++stage) {
    SCOPED_TRACE(stage);
    ASSERT_TRUE(canEnter(0, stage));
    // The loss comes first, so progress stays at 1 until the win moves it to 2. If a loss
    // completed the stage, the check between the two calls would catch it.
    story.OnStageFinished(0, stage, GameResult::Loss, GameType::StoryMode);
    EXPECT_EQ(story.GetStageProgress(0, stage), 1) << "a loss completes nothing";
    story.OnStageFinished(0, stage, GameResult::Win, GameType::StoryMode);
    EXPECT_EQ(story.GetStageLockType(0, stage), StageLockType::Completed);
    EXPECT_EQ(story.GetStageProgress(0, stage), 2);
    EXPECT_GT(story.PlayerGameProgress.Completion_Percent, percent);
    percent = story.PlayerGameProgress.Completion_Percent;
    // The next chapter must open with the last stage and not earlier: with three stages the
    // expected answers are false, false, true.
    EXPECT_EQ(canEnter(1, 0), stage == stages - 1);
  }
  EXPECT_TRUE(canEnter(0, 2)) << "a completed stage can be played again";
  EXPECT_EQ(story.GetArenaProgress(0), static_cast<int32_t>(ArenaLockType::Completed))
      << "a finished chapter reads as completed, not as hidden, on the chapter page";
  EXPECT_EQ(story.GetStoryMedal(), 1);
  EXPECT_TRUE(canEnter(101, 0));
  EXPECT_FALSE(canEnter(1, 1));
  story.OnStageFinished(1, 0, GameResult::Win, GameType::StoryMode);
  EXPECT_TRUE(canEnter(1, 1));
  ASSERT_TRUE(story.GetArena(1, -1).has_value());
  EXPECT_EQ(story.GetArena(1, -1)->ArenaLockType, 1);
  EXPECT_EQ(story.GetArena(0, -1)->ArenaLockType, static_cast<int32_t>(ArenaLockType::Completed));
  EXPECT_EQ(story.GetStage(1, 0)->Groups.size(), LobbyContent::GetArenaData(1)->StageData[0].Groups.size());
  EXPECT_EQ(story.PlayerGameProgress.LastArenaID, 1);

  // The progress survives a save; a lost run starts the story again.
  Player().SavePlayerDataLocally();
  // From here the test asks through canEnter, because `story` refers to the progress manager of
  // the player from before this login.
  LocalServerManager::OnLoginResult(Login(""));
  EXPECT_TRUE(canEnter(1, 1));
  LocalServerManager::ExitGameOnGameOver();
  LocalServerManager::OnLoginResult(Login(""));
  EXPECT_FALSE(canEnter(1, 0));
  EXPECT_TRUE(canEnter(0, 0));
  EXPECT_FALSE(canEnter(0, 1));
}

// Builds a finished first chapter, overwrites the stored chapter states with the older values and
// loads them again. Loading has to judge by the stages: a chapter whose stages are all won becomes
// completed, while the same stored number on a chapter without a win keeps its meaning of hidden.
TEST_F(LocalServerTest, AChapterFinishedInAnOlderSaveLoadsAsCompletedAndAHiddenOneStaysHidden) {
  LocalServerManager::OnLoginResult(Login(""));
  PlayerProgressManager& story = *Player().PlayerProgressManager;
  for (const StageData& stage : LobbyContent::GetArenaData(0)->StageData) {
    LocalServerManager::EnterArena(0, stage.StageID);
    LocalServerManager::OnBattleCompleted();
    story.OnStageFinished(0, stage.StageID, GameResult::Win, GameType::StoryMode);
  }
  ASSERT_EQ(story.GetArenaProgress(1), static_cast<int32_t>(ArenaLockType::Unlocked));
  // As older saves held them: the finished chapter under the stage's Completed (2), the next one hidden.
  story.PlayerGameProgress.Arenas.Find("0")->ArenaLockType = static_cast<int32_t>(ArenaLockType::Hidden);
  story.PlayerGameProgress.Arenas.Find("1")->ArenaLockType = static_cast<int32_t>(ArenaLockType::Hidden);
  Player().SavePlayerDataLocally();
  LocalServerManager::OnLoginResult(Login(""));
  // A new reference is taken because the login built the player again from the save; `story`
  // belongs to the one before.
  PlayerProgressManager& loaded = *Player().PlayerProgressManager;
  EXPECT_EQ(loaded.GetArenaProgress(0), static_cast<int32_t>(ArenaLockType::Completed));
  EXPECT_EQ(loaded.GetArena(0, -1)->ArenaLockType, static_cast<int32_t>(ArenaLockType::Completed));
  EXPECT_EQ(loaded.GetArenaProgress(1), static_cast<int32_t>(ArenaLockType::Hidden)) << "no stage of it was won";
  EXPECT_EQ(loaded.GetStoryMedal(), 1);
}

// Covers the end of a battle in two steps. The finished room stops being ticked but stays for the
// end screen, and it is removed when its own save reports back.
TEST_F(LocalServerTest, AFinishedRoomStopsBeingTickedAndEndsFromItsOwnSave) {
  LocalServerManager::OnLoginResult(Login(""));
  LocalServerManager::EnterArena(0, 0);
  ASSERT_NE(LocalServerManager::BattleInstance(), nullptr);
  // Can be set only after EnterArena, because that call creates the room.
  lastRoom->finishAfter = 3;
  // The bound of 10 in the loop condition ends the loop even if the manager went on reporting a
  // room to tick.
  int ticks = 0;
  while (LocalServerManager::TickBattle(0.5f * ticks) && ticks < 10) ++ticks;
  EXPECT_EQ(lastRoom->ticks, 3);
  EXPECT_NE(LocalServerManager::BattleInstance(), nullptr) << "the end screen still shows the room";
  replies.calls.clear();
  // Event 99 makes the room save, and the save's callback completes the battle while the room's
  // own method is still running. The room must therefore not be destroyed inside that callback,
  // yet it has to be gone by the time this call returns, as no pump follows.
  LocalServerManager::OnBattleEventConfirmed(99);
  EXPECT_EQ(LocalServerManager::BattleInstance(), nullptr);
  EXPECT_EQ(replies.calls, (std::vector<std::string>{"LoadScene:1"}));
}

TEST_F(LocalServerTest, VersionsCompareAsDottedWholeNumbers) {
  struct Case {
    const char* installed;
    const char* latest;
    int32_t answer;
  };
  // Parts compare as numbers, so 1.9 is older than 1.10 because 9 is less than 10; comparing text
  // would say the opposite. An extra part makes a version newer: 1.0 is outdated against 1.0.1.
  // The texts "beta", "1..2" and the empty one are no versions, and the answer is then 1.
  const Case cases[] = {
      {"1.9", "1.10", 0}, {"1.10", "1.9", 1}, {"1.0.0", "1.0.0", 1}, {"1.0", "1.0.1", 0},
      {"1.0.1", "1.0", 1}, {"beta", "2.0", 1}, {"1.0", "", 1},       {"1.0", "1..2", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.installed) + " " + c.latest);
    ServerNotifications notes;
    notes.Notifications.push_back(ServerNotificationData{});
    notes.Notifications[0].GameVersion = c.latest;
    LobbyContent::ServerNotifications = notes;
    replies.installed = c.installed;
    replies.calls.clear();
    EXPECT_EQ(LocalServerManager::CheckGameVersion(), c.answer);
    // A current version must stay silent; an outdated one must produce at least one reply.
    EXPECT_EQ(replies.calls.empty(), c.answer == 1);
  }
}

// Kills a child process in the middle of repeated saves and reads what it left behind. The copy
// must be whole and belong to the newest save or the one right after it, whatever moment the kill
// hits.
TEST_F(LocalServerTest, AProcessKilledDuringASaveLeavesTheLastCompletedSave) {
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child saves again and again, telling the parent each gold value it has saved.
    ::close(pipeFds[0]);
    LobbyContent::LoadInternalData();
    LobbyContent::LoadInternalCatalog();
    LocalServerManager::InitPlayerInstance(nullptr);
    // There are far more saves than the eight the parent waits for, so the child is normally still
    // saving when it is killed.
    for (int32_t gold = 1; gold <= 5000; ++gold) {
      Player().CurrencyManager->SetNewBalance("GD", gold);
      // The child leaves through _exit, so it does not run the test framework's remaining work or
      // the fixture's TearDown as a second copy of the parent.
      if (!Player().SavePlayerDataLocally()) ::_exit(2);
      char line[32];
      const int n = std::snprintf(line, sizeof line, "%d\n", gold);
      // Reported after the save has returned, so every number the parent reads belongs to a
      // finished save. The next save does not begin until this write is done, which keeps the
      // child at most one save ahead of its reports.
      if (::write(pipeFds[1], line, static_cast<size_t>(n)) != n) ::_exit(3);
    }
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  int32_t lastDone = 0;
  std::string pending;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (lastDone < 8 && std::chrono::steady_clock::now() < deadline) {
    pollfd fd{pipeFds[0], POLLIN, 0};
    // A quiet second is no failure; the loop goes round to check the deadline again.
    if (::poll(&fd, 1, 1000) <= 0) continue;
    char chunk[256];
    const ssize_t n = ::read(pipeFds[0], chunk, sizeof chunk);
    if (n <= 0) break;
    pending.append(chunk, static_cast<size_t>(n));
    // A read can end in the middle of a line. From "7\n8\n9" the loop takes 7 and 8 and keeps "9"
    // in pending, to be joined with the next chunk.
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
      lastDone = std::stoi(pending.substr(0, end));
  }
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  // What the child reported before it died is still in the pipe.
  char buffer[4096];
  // The read returns 0 once the pipe is drained, because the child is dead and the parent closed
  // its own writing end earlier. With that end still open this loop would block for good.
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) pending.append(buffer, static_cast<size_t>(n));
  for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
    lastDone = std::stoi(pending.substr(0, end));
  ::close(pipeFds[0]);
  ASSERT_GE(lastDone, 8) << "the child made too few saves in time";

  // The copy on disk is the last save the child finished, or the one it was writing when killed.
  const auto device = PlayerSave::ReadDeviceCopy("");
  ASSERT_TRUE(device.has_value());
  // All nine records must be there; a save cut off halfway would show up here or in the parsing
  // below.
  EXPECT_EQ(device->size(), 9u);
  auto account = RecordSerializer::Deserialize<UserDefaultData>(device->at("UserDefaultData"));
  ASSERT_TRUE(account.has_value());
  // The last reported save, or the next one when it was complete but not yet reported.
  EXPECT_GE(account->Gold, lastDone);
  // If 42 was the last number reported, the device may hold 42, or 43 when the kill fell between
  // finishing that save and reporting it.
  EXPECT_LE(account->Gold, lastDone + 1);
  EXPECT_TRUE(RecordSerializer::Deserialize<PlayerGameProgress>(device->at("PlayerGameProgress")).has_value());
  LocalServerManager::OnLoginResult(Login(""));
  EXPECT_EQ(Player().UserDefaultData.Gold, account->Gold);
}

// Runs the manager as a component in a stepped scene, because the battle tick, unlike the static
// entry points, needs an instance.
TEST_F(LocalServerTest, TheBattleTickRunsEveryHalfSecondFromTheReadySignalUntilTheRoomEnds) {
  platform::testing::WorldStepper app;
  LocalServerManager* server = nullptr;
  app.BuildScene([&](platform::Scene&) {
    server = platform::SceneObject::Create("Server")->AddComponent<LocalServerManager>();
  });
  ASSERT_EQ(LocalServerManager::Instance(), server);
  LocalServerManager::OnLoginResult(Login(""));
  LocalServerManager::EnterArena(0, 0);
  ASSERT_NE(lastRoom, nullptr);
  server->OnPlayerReadyForBattle();
  server->OnPlayerReadyForBattle();  // a second ready signal leaves one tick
  // Ticks fall every 0.5 s after the ready signal: none by 0.45 s, one by 0.55 s, and three by
  // 1.55 s, at 0.5, 1.0 and 1.5. Two tick routines running side by side would double these counts.
  app.StepSeconds(0.45f);
  EXPECT_EQ(lastRoom->ticks, 0);
  app.StepSeconds(0.1f);
  EXPECT_EQ(lastRoom->ticks, 1);
  app.StepSeconds(1.0f);
  EXPECT_EQ(lastRoom->ticks, 3);
  // The fourth tick, at 2.0 s, finishes the room. The step runs on to 3.55 s, long enough for
  // three more ticks if the routine had not stopped.
  lastRoom->finishAfter = 4;
  app.StepSeconds(2.0f);
  EXPECT_EQ(lastRoom->ticks, 4) << "a finished room is not ticked";
  EXPECT_FALSE(server->IsTicking());
  ASSERT_NE(LocalServerManager::BattleInstance(), nullptr);
  replies.calls.clear();
  LocalServerManager::OnBattleCompleted();
  EXPECT_EQ(LocalServerManager::BattleInstance(), nullptr);
  EXPECT_EQ(replies.calls, (std::vector<std::string>{"LoadScene:1"}));
}

// Feeds the notifications in through the login payload, where the version test sets them directly,
// and checks that an outdated client is warned during sign-in.
TEST_F(LocalServerTest, TitleDataOfTheLoginPayloadAreUsedAndTheVersionIsCheckedOnArrival) {
  BackendLoginResult login = Login("");
  login.InfoResultPayload.TitleData["ServerNotifications"] = R"({"Notifications":[{"GameVersion":"1.10"}]})";
  replies.installed = "1.9";
  LocalServerManager::OnLoginResult(login);
  ASSERT_TRUE(LobbyContent::ServerNotifications.has_value());
  EXPECT_EQ(LobbyContent::ServerNotifications->Notifications.at(0).GameVersion, "1.10");
  // The version check runs before the other replies of the sign-in, and the disconnect comes
  // before the warning, hence the fixed positions 0 and 1.
  EXPECT_EQ(replies.calls.at(0), "Disconnect");
  EXPECT_EQ(replies.calls.at(1), "VersionWarning:74");
  ASSERT_NE(LocalServerManager::PlayerInstance(), nullptr) << "the player is built either way";
  EXPECT_EQ(Grid("133"), 1) << "the built-in catalogue stands in for a missing one";
}

}  // namespace
}  // namespace arena::server
