/*
 * Drives the run manager through loading, saving, focus loss, trophies and review requests on a
 * headless app with a fixed clock and services the tests control. SetUp installs a pop-up recorder
 * and empties the manager's static state; a test then plants a device or cloud copy, calls Start
 * and steps frames until the load ends. Copies travel as serialised text: RunText builds one,
 * PutDevice and PutCloud plant it, DeviceText and CloudText read back what the run wrote. Copies
 * must be planted before Start, and work that ends in callbacks needs some stepped frames before
 * its result is checked.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "foundation/BackendManager.h"
#include "foundation/GameStringPool.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Clock.h"
#include "platform/base/MainLoop.h"
#include "platform/services/GameServicesLocal.h"
#include "platform/services/Review.h"
#include "platform/store/EncryptedStore.h"
#include "platform/fakes/FakeGameServices.h"
#include "platform/testing/HeadlessApp.h"
#include "zorv/run/GameCenterManager.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/ZorvGameSaver.h"
#include "zorv/run/ZorvTrophyManager.h"
#include "zorv/run/ZorvWindows.h"

using namespace platform;
using platform::testing::FakeGameServices;
using platform::testing::HeadlessApp;

namespace {

// Records the pop-ups the run asks for, and answers them on request.
class RecordingWindows : public ZorvWindowHost, public Lifetimed {
 public:
  // One request as it was made. The buttons keep their actions, so Answer can run one long after
  // the pop-up was asked for.
  struct PopUp {
    std::string text;
    std::vector<ZorvPopUpButton> buttons;
  };
  std::vector<PopUp> shown;
  int closed = 0;
  void ShowPopUp(const std::string& text, std::vector<ZorvPopUpButton> buttons) override {
    shown.push_back({text, std::move(buttons)});
  }
  void CloseLast() override { ++closed; }
  void SetLoadScreen(bool) override {}
  // Compares the whole text, so even a trailing space in the expected string counts.
  bool Showed(const std::string& text) const {
    for (const auto& p : shown)
      if (p.text == text) return true;
    return false;
  }
  // Runs the first button with this text that has an action, oldest pop-up first. The pop-up stays
  // in the list, so answering twice with the same text presses the same button again. With no
  // match the test is marked as failed but goes on.
  void Answer(const std::string& button) {
    for (auto& p : shown)
      for (auto& b : p.buttons)
        if (b.Text == button && b.Action) return b.Action();
    ADD_FAILURE() << "no button " << button;
  }
};

class RunLoad : public ::testing::Test {
 protected:
  HeadlessApp app;
  std::shared_ptr<FakeGameServices> services = FakeGameServices::Install();
  RecordingWindows windows;

  void SetUp() override {
    // One object fills both parameters, because RecordingWindows derives from the window host as
    // well as from Lifetimed.
    ZorvWindows::SetHost(&windows, &windows);
    // These are statics and outlive a single test; a run left by the preceding test would
    // otherwise be met by the next load.
    ZorvGameManager::GameData = nullptr;
    ZorvGameManager::cachedData = nullptr;
    ZorvGameManager::gameTimer = 0;
    // Save stamps and ages are then worked out from a known moment instead of the machine's time.
    app.FixClock(MakeDateTime(2026, 5, 1, 12, 0, 0));
  }
  void TearDown() override {
    // The host pointer refers to a member of this fixture, so it is taken back before the fixture
    // is destroyed.
    ZorvWindows::SetHost(nullptr, nullptr);
    GameServices::SetInstance(nullptr);
    ZorvGameManager::GameData = nullptr;
  }

  // The component is made inside the scene callback, so its pointer is carried out through the
  // captured variable.
  ZorvGameManager* Start() {
    ZorvGameManager* manager = nullptr;
    app.BuildScene([&](Scene&) { manager = SceneObject::Create("Run")->AddComponent<ZorvGameManager>(); });
    return manager;
  }
  // The frame limit turns a load that never ends into a failed assertion instead of an endless
  // wait.
  bool Loaded(int frames = 120) {
    return app.StepUntil([] { return ZorvGameManager::IsLoaded(); }, frames);
  }

  // Builds a fresh run and then sets both stamps to one moment, so it makes no difference to a
  // test which of the two the load compares. Gold serves as the marker that tells one copy from
  // another.
  static std::string RunText(const std::string& user, DateTime savedAt, int32_t gold) {
    ZorvGameData run;
    run.CreateNewGame();
    run.UserId = user;
    run.Gold = gold;
    run.LastSaveTime = FormatStamp(savedAt);
    run.LastLocalSaveTime = FormatStamp(savedAt);
    return *RecordSerializer::Serialize(run);
  }
  // The index operator makes the entry when it is missing, so this works for a first cloud copy as
  // well as for replacing one.
  void PutCloud(const std::string& text) {
    services->SavedGames[ZorvGameSaver::saveFileName].Data.assign(text.begin(), text.end());
  }
  // Uses find so that looking does not create the entry. A missing file and an empty one both come
  // back as empty text.
  std::string CloudText() {
    auto it = services->SavedGames.find(ZorvGameSaver::saveFileName);
    return it == services->SavedGames.end() ? "" : std::string(it->second.Data.begin(), it->second.Data.end());
  }
  // Writes under the manager's own key without going through the manager, so the load meets the
  // text as if an earlier session had left it.
  static void PutDevice(const std::string& text) { EncryptedStore::Shared().SetText(ZorvGameManager::GAME_DATA, text); }
  // Text that cannot be read as a run gives null, which lets a test assert on it before looking
  // inside.
  static std::shared_ptr<ZorvGameData> Parse(const std::string& text) {
    std::optional<ZorvGameData> run = RecordSerializer::Deserialize<ZorvGameData>(text);
    return run ? std::make_shared<ZorvGameData>(*run) : nullptr;
  }
  static std::string DeviceText() { return EncryptedStore::Shared().GetText(ZorvGameManager::GAME_DATA, ""); }
};

TEST_F(RunLoad, FirstStartMakesANewRunWithThePreIntroQueuedBeforeTheIntro) {
  Start();
  ASSERT_TRUE(Loaded());
  ASSERT_TRUE(ZorvGameManager::GameData);
  const auto& queue = *ZorvGameManager::GameData->Cutscenes;
  std::vector<MiniGameType> expected = ZorvGameManager::CutsceneScreens(CutsceneType::Pre_Intro);
  for (MiniGameType m : ZorvGameManager::CutsceneScreens(CutsceneType::Intro)) expected.push_back(m);
  EXPECT_EQ(queue, expected);
  EXPECT_EQ(services->AuthenticateCalls, 1);
  // A first start has nothing to choose between, so the player must not be asked or told anything.
  EXPECT_TRUE(windows.shown.empty());
}

// The developer's backend panel saves the loaded run as the manager serialises it, and nothing before.
TEST_F(RunLoad, TheBackendPanelReadsTheLoadedRunThroughTheManager) {
  Start();
  // No frame has been stepped since Start, so the load is still open and the panel must answer
  // with empty text.
  EXPECT_EQ(BackendManager::RunRecordJson(), "");
  ASSERT_TRUE(Loaded());
  // Changed only in memory and not saved by the test, so finding 4321 in the JSON shows that the
  // panel serialises the live run.
  ZorvGameManager::GameData->Gold = 4321;
  const std::string json = BackendManager::RunRecordJson();
  std::optional<ZorvGameData> back = RecordSerializer::Deserialize<ZorvGameData>(json);
  ASSERT_TRUE(back) << json;
  EXPECT_EQ(back->Gold, 4321);
}

// A new run is on the device from its first moment, and each story screen is kept as watched
// once the next one starts.
TEST_F(RunLoad, ANewRunIsSavedWhenMadeAndAfterEachStoryScreen) {
  Start();
  ASSERT_TRUE(Loaded());
  std::shared_ptr<ZorvGameData> saved = Parse(DeviceText());
  ASSERT_TRUE(saved) << "saved at once";
  // A copy, not a reference: the checks below change the run's own queue, and the comparison needs
  // the order from before.
  const std::vector<MiniGameType> queue = *ZorvGameManager::GameData->Cutscenes;
  ASSERT_GE(queue.size(), 3u);
  ASSERT_TRUE(ZorvGameManager::TryCheckCutscenes());  // the first story screen shows
  ASSERT_TRUE(ZorvGameManager::TryCheckCutscenes());  // it ended: the second one starts
  saved = Parse(DeviceText());
  ASSERT_TRUE(saved && saved->Cutscenes);
  // Only the first screen is gone. With a queue of A, B, C the device holds B, C although B is
  // already showing, so a run resumed from this copy still has B ahead.
  EXPECT_EQ(*saved->Cutscenes, std::vector<MiniGameType>(queue.begin() + 1, queue.end()));
}

TEST_F(RunLoad, ConflictRuleBetweenTwoCopiesOfTheSamePlayer) {
  struct Case {
    int localAgeSeconds, cloudAgeSeconds;
    int32_t expectedGold;
  };
  // Device copy 111 gold, cloud copy 222: the copy saved more recently wins, equal ages take the cloud.
  for (Case c : {Case{10, 500, 111}, Case{500, 10, 222}, Case{60, 60, 222}}) {
    SCOPED_TRACE(c.localAgeSeconds);
    // The run installed by the preceding round would otherwise still be set when the next load
    // starts.
    ZorvGameManager::GameData = nullptr;
    // Read once, so both ages count from the same moment and the 60/60 case really gives two equal
    // stamps.
    const DateTime now = Clock::UtcNow();
    // The ages become stamps: if the clock reads 12:00:00, the first case saves the device copy at
    // 11:59:50 and the cloud copy at 11:51:40, so the device's 111 must win.
    PutDevice(RunText("fake-player", now - std::chrono::seconds(c.localAgeSeconds), 111));
    PutCloud(RunText("fake-player", now - std::chrono::seconds(c.cloudAgeSeconds), 222));
    Start();
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(ZorvGameManager::GameData->Gold, c.expectedGold);
  }
}

TEST_F(RunLoad, AnotherPlayersDeviceCopyWaitsForTheAnswer) {
  const DateTime now = Clock::UtcNow();
  // Both copies carry the same stamp, so age cannot settle it; what sets them apart is the user
  // id.
  PutDevice(RunText("someone-else", now, 111));
  PutCloud(RunText("fake-player", now, 222));
  Start();
  app.Step(30);
  EXPECT_FALSE(ZorvGameManager::IsLoaded());
  EXPECT_EQ(ZorvGameManager::GameData, nullptr);
  ASSERT_TRUE(windows.Showed("Would you like to overwrite local data with your Cloud Save? "));
  // No time-out runs while the player thinks.
  app.StepSeconds(20);
  EXPECT_FALSE(ZorvGameManager::IsLoaded());
  // The answer lets the load go on, and the 111 gold shows that the device copy was installed.
  windows.Answer("Keep Local");
  ASSERT_TRUE(Loaded());
  EXPECT_EQ(ZorvGameManager::GameData->Gold, 111);
}

TEST_F(RunLoad, OnlyACloudCopyIsInstalledAndSaysSo) {
  // Nothing is planted on the device, so no question is needed, but the player is still told where
  // the run came from.
  PutCloud(RunText("fake-player", Clock::UtcNow(), 222));
  Start();
  ASSERT_TRUE(Loaded());
  EXPECT_EQ(ZorvGameManager::GameData->Gold, 222);
  EXPECT_TRUE(windows.Showed("Data overwritten successfully!"));
}

TEST_F(RunLoad, CloudCopyAtMostEveryTwoMinutesDeviceCopyEveryTime) {
  ZorvGameManager* manager = Start();
  ASSERT_TRUE(Loaded());
  ZorvGameManager::SaveGame();
  app.Step(5);
  const std::string firstCloud = CloudText();
  ASSERT_FALSE(firstCloud.empty());
  const std::string firstStamp = *ZorvGameManager::GameData->LastSaveTime;
  // A save that reaches both copies stamps them with the same moment.
  EXPECT_EQ(firstStamp, *ZorvGameManager::GameData->LastLocalSaveTime);

  // Sixty seconds lie within the two minutes: the cloud text and its stamp must stay as they were
  // while the device copy takes the 999 gold.
  Clock::Advance(std::chrono::seconds(60));
  ZorvGameManager::GameData->Gold = 999;
  manager->SaveGameData();
  app.Step(5);
  EXPECT_EQ(CloudText(), firstCloud);
  EXPECT_EQ(*ZorvGameManager::GameData->LastSaveTime, firstStamp);
  EXPECT_EQ(RecordSerializer::Deserialize<ZorvGameData>(DeviceText())->Gold, 999);

  // Together with the earlier 60 this makes 121 seconds since the first cloud save, just over the
  // limit of 120, so the 999 gold now reaches the cloud too.
  Clock::Advance(std::chrono::seconds(61));
  manager->SaveGameData();
  app.Step(5);
  EXPECT_EQ(RecordSerializer::Deserialize<ZorvGameData>(CloudText())->Gold, 999);
}

TEST_F(RunLoad, AnotherPlayersRunIsNeverSaved) {
  ZorvGameManager* manager = Start();
  ASSERT_TRUE(Loaded());
  // Lets the new run's first save finish before the cloud is emptied; a write still under way
  // could otherwise fill it again.
  app.Step(5);
  services->SavedGames.clear();  // the new run's own first save
  ZorvGameManager::GameData->UserId = "someone-else";
  // This text is no run, so a write of any kind to the device copy would show.
  PutDevice("untouched");
  manager->SaveGameData();
  manager->SaveGameData();
  app.Step(5);
  EXPECT_EQ(DeviceText(), "untouched");
  EXPECT_TRUE(CloudText().empty());
  int errors = 0;
  for (const auto& p : windows.shown) errors += p.text == "<color=red>Oops. Error saving game: ID_MISMATCH</color>";
  // Each comparison adds 0 or 1. Unlike the notice for a store that cannot be written, this error
  // is shown for each refused save: two saves, two pop-ups.
  EXPECT_EQ(errors, 2);
}

// A lost or emptied services file is a first start of the services, not another player: the run
// on the device goes on and is saved again, in both copies.
TEST_F(RunLoad, ALostServicesFileTakesThePlayerOfTheDevicesRun) {
  namespace fs = std::filesystem;
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  const fs::path dir = fs::temp_directory_path() / ("zorv-run-services-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const bool emptied : {false, true}) {
    SCOPED_TRACE(emptied ? "emptied" : "deleted");
    const std::string path = (dir / "services.sqlite").string();
    fs::remove(path);
    // Opening the stream for writing creates a file of zero length; in the other round no file
    // exists at all.
    if (emptied) std::ofstream(path).flush();
    GameServices::SetInstance(std::make_shared<LocalGameServices>(path));
    windows.shown.clear();
    ZorvGameManager::GameData = nullptr;
    // The saved run belongs to an id that the fresh services file cannot know.
    PutDevice(RunText("g-before", Clock::UtcNow() - std::chrono::hours(1), 345));
    ZorvGameManager* manager = Start();
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(ZorvGameManager::GameData->Gold, 345);
    ZorvGameManager::GameData->Gold = 346;
    manager->SaveGameData();
    app.Step(5);
    // The text after the check is evaluated only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(windows.shown.empty()) << windows.shown.front().text;
    // The services took over the id found in the device's run. With an id of their own, that run
    // would count as another player's.
    EXPECT_EQ(GameServices::Instance().LocalUser().Id, "g-before");
    EXPECT_EQ(Parse(DeviceText())->Gold, 346);
    ZorvGameManager::GameData->Gold = 347;
    manager->SaveGameData();
    // No frames are stepped before this check: the device copy is written within the call itself,
    // and only the cloud copy needs time.
    EXPECT_EQ(Parse(DeviceText())->Gold, 347) << "saving goes on";
    // Lets go of these services before the next round removes the file they were opened on.
    GameServices::SetInstance(nullptr);
  }
  fs::remove_all(dir);
}

// A device store that cannot be written: the player hears it once, however often the run saves.
TEST_F(RunLoad, ARunThatCannotBeSavedSaysSoOnce) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("zorv-run-unwritable-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / EncryptedStore::kDatabaseFile);  // a folder where the file should be
  EncryptedStore::SetShared(std::make_unique<EncryptedStore>(dir.string()));
  ZorvGameManager* manager = Start();
  ASSERT_TRUE(Loaded());
  // The new run's first save was already tried during the load, so these are further attempts, and
  // still only one notice may appear.
  manager->SaveGameData();
  manager->SaveGameData();
  int notices = 0;
  for (const auto& p : windows.shown) notices += p.text == GameStringPool::GetString(StringValueType::ZORV_PROGRESS_NOT_SAVED);
  EXPECT_EQ(notices, 1);
  // The shared store is replaced before the folder it was opened on is deleted.
  EncryptedStore::SetShared(nullptr);
  fs::remove_all(dir);
}

TEST_F(RunLoad, DamagedDeviceCopyIsKeptAsideAndThePlayerIsTold) {
  // With the sign-in refused no cloud copy can step in, so the load has to deal with the damaged
  // text alone.
  services->AuthenticateSucceeds = false;
  PutDevice("{\"Gold\": 12, broken");
  Start();
  ASSERT_TRUE(Loaded());
  ASSERT_TRUE(ZorvGameManager::GameData);
  EXPECT_EQ(windows.shown.size(), 1u);
  // The damaged text is still in the store under a backup key, and the device copy is not yet replaced.
  bool kept = false;
  EncryptedStore& store = EncryptedStore::Shared();
  // The key ends in a time stamp, so it can be rebuilt here only because the clock still gives the
  // stamp used when the backup was made.
  const std::string key = std::string(ZorvGameManager::GAME_DATA_BACKUP) + "_DEVICE_" + GameSpecs::GetUniversalTimeStamp();
  kept = store.GetText(key, "") == "{\"Gold\": 12, broken";
  EXPECT_TRUE(kept) << key;
  EXPECT_EQ(DeviceText(), "{\"Gold\": 12, broken");
}

TEST_F(RunLoad, DamagedCloudCopyIsNotOverwrittenWithoutThePlayersYes) {
  PutCloud("not a run");
  Start();
  ASSERT_TRUE(Loaded());
  ZorvGameManager::SaveGame();
  app.Step(5);
  // The run itself loaded and saves, but a cloud text that could not be read stays until the
  // player agrees to lose it.
  EXPECT_EQ(CloudText(), "not a run");
  EXPECT_FALSE(ZorvGameManager::CloudWritesAllowed());
  windows.Answer("Replace");
  // Far less than two minutes pass, yet the next save must reach the cloud: the one held back does
  // not count against the interval.
  Clock::Advance(std::chrono::seconds(1));
  ZorvGameManager::SaveGame();
  app.Step(5);
  EXPECT_TRUE(RecordSerializer::Deserialize<ZorvGameData>(CloudText()).has_value());
}

// A sign-in that never answers.
class SilentServices : public FakeGameServices {
 public:
  void Authenticate(Callback<void(bool, const std::string&)>) override { ++AuthenticateCalls; }
};

TEST_F(RunLoad, ASignInThatNeverAnswersFallsBackToTheDeviceCopy) {
  auto silent = std::make_shared<SilentServices>();
  GameServices::SetInstance(silent);
  PutDevice(RunText("fake-player", Clock::UtcNow(), 321));
  Start();
  // The checks fall one second before and one second after the limit, so a time-out that comes
  // clearly too early or too late is noticed.
  app.StepSeconds(ZorvGameManager::LOAD_STEP_TIMEOUT - 1);
  EXPECT_FALSE(ZorvGameManager::IsLoaded());
  app.StepSeconds(2);
  ASSERT_TRUE(ZorvGameManager::IsLoaded());
  EXPECT_EQ(ZorvGameManager::GameData->Gold, 321);
  // A late answer changes nothing.
  ZorvGameManager::OnAuthenticated(true);
  app.Step(5);
  EXPECT_EQ(ZorvGameManager::GameData->Gold, 321);
}

// A screen that is always active. The flag picks the way focus loss is handled, and the counter
// shows whether the fight was asked to keep its state.
class StubScreen : public IRunScreen {
 public:
  bool fight = false;
  int boxingSaves = 0;
  bool IsActive() const override { return true; }
  bool IsBoxingFight() const override { return fight; }
  void SaveBoxingData() override { ++boxingSaves; }
};

TEST_F(RunLoad, FocusLossSettlesTheScreenBeingPlayed) {
  ZorvGameManager* manager = Start();
  ASSERT_TRUE(Loaded());
  auto& run = *ZorvGameManager::GameData;
  StubScreen screen;
  ZorvGameManager::SetCurrentScreen(manager, &screen);

  // An arcade screen: its node completes and its results are dropped.
  run.CurrentNode = std::make_shared<NodeData>();
  run.CurrentNode->Status = NodeState::Finishing;
  run.EndGameData = std::vector<MiniGameEndData>(2);
  ZorvGameManager::ApplicationLoseFocus();
  EXPECT_EQ(run.CurrentNode, nullptr);
  // The list of results must still be there but empty, which is not the same as unset.
  EXPECT_TRUE(run.EndGameData && run.EndGameData->empty());
  EXPECT_FALSE(DeviceText().empty());

  // A fight: its state is kept and the node stays in progress.
  screen.fight = true;
  run.CurrentNode = std::make_shared<NodeData>();
  run.CurrentNode->Status = NodeState::InProgress;
  // Emptied first, since an earlier save left text here; only then does a filled copy prove that
  // this focus loss saved.
  PutDevice("");
  ZorvGameManager::ApplicationLoseFocus();
  EXPECT_EQ(screen.boxingSaves, 1);
  ASSERT_TRUE(run.CurrentNode);
  EXPECT_EQ(run.CurrentNode->Status, NodeState::InProgress);
  EXPECT_FALSE(DeviceText().empty());
  // The manager was given the address of a local object, so it is cleared before that object goes
  // out of scope.
  ZorvGameManager::SetCurrentScreen(nullptr, nullptr);
}

TEST_F(RunLoad, TrophiesEarnedSignedOutAreSentOnceAfterALaterSignIn) {
  services->AuthenticateSucceeds = false;
  Start();
  ASSERT_TRUE(Loaded());
  ASSERT_TRUE(ZorvTrophyManager::TryAddTrophy(ZorvTrophyName::First_Battle));
  ASSERT_TRUE(ZorvTrophyManager::TryAddTrophy(ZorvTrophyName::ArmWrestler_1));
  // A refresh while signed out must send nothing and must not mark the trophies as sent, or the
  // later one would skip them.
  GameCenterManager::RefreshGameCenter();
  app.Step(3);
  EXPECT_TRUE(services->ReportedProgress.empty());

  services->SetSignedIn(true);
  GameCenterManager::RefreshGameCenter();
  app.Step(3);
  ASSERT_EQ(services->ReportedProgress.size(), 2u);
  EXPECT_EQ(services->ReportedProgress[1].second, 67);
  // This mark is what the third refresh relies on: the count of reports stays at two.
  EXPECT_TRUE(ZorvTrophyManager::GetPlayerTrophy(ZorvTrophyName::First_Battle)->UpdatedWithServer);
  GameCenterManager::RefreshGameCenter();
  app.Step(3);
  EXPECT_EQ(services->ReportedProgress.size(), 2u);
  EXPECT_EQ(services->ReportedScores.size(), 2u);
}

TEST_F(RunLoad, ReviewIsAskedForOncePerInstall) {
  LocalReview review;
  // Declared after the review object, so the lease ends first when the test leaves its scope.
  const Lease lease = Review::SetInstance(&review);
  AppReviewer::RequestReview();
  AppReviewer::RequestReview();
  app.Step(3);
  EXPECT_EQ(review.Requests(), 1);
}

}  // namespace
