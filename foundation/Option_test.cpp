/*
 * Checks the settings object against real preference files: defaults, reset, survival of a
 * restart, language changes, play time and the remembered login. The fixture keeps one Option
 * alive in a headless app, and Restart() destroys it, reopens the stores and creates a new one,
 * which separates what was saved from what was only in memory. Some tests write to Preferences
 * directly to plant values that the setters would not produce. Others read the raw files to see
 * what reached them. Hooks, the account id and the backend instance are static, so they are
 * cleared after each test.
 */
#include "foundation/Option.h"

#include <gtest/gtest.h>

#include "foundation/records/StringValueType.h"
#include "platform/fakes/TestOwner.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "foundation/GameStringPool.h"
#include "platform/store/EncryptedStore.h"
#include "platform/store/Preferences.h"
#include "platform/fakes/FakeDevice.h"
#include "platform/fakes/FakeGameBackend.h"
#include "platform/testing/HeadlessApp.h"

namespace fs = std::filesystem;
using platform::Preferences;
using platform::SceneObject;

namespace {

// Follows language changes as the game's story characters do, noting the strings it then finds.
class LanguageListener : public platform::Component {
 public:
  int changes = 0;
  std::string yes;

 protected:
  // Reads a string inside the callback itself, so the noted value shows whether the string pool
  // was already reloaded when the event was raised. The component is passed as the owner of the
  // subscription.
  void Initialise() override {
    Option::LanguageChanged.Add(this, [this] {
      ++changes;
      yes = GameStringPool::GetString(StringValueType::YES);
    });
  }
};

class OptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<platform::testing::HeadlessApp>();
    // The offset of 120 minutes puts the device at UTC+2, which decides the default region.
    app->FixClock(platform::DateTime{} + std::chrono::hours(24 * 365 * 50), 2 * 60);
    app->BuildScene([](platform::Scene&) {});
    option = Start();
  }
  // The hooks and the account id are static and would reach the next test, so they are emptied
  // first. The backend instance is removed only after the app is gone.
  void TearDown() override {
    Option::hooks = {};
    Option::BackendId.Clear();
    app.reset();
    platform::GameBackend::SetInstance(nullptr);
  }
  // Adds the settings component and runs one frame, so that its start-up has happened before a
  // test reads from it.
  Option* Start() {
    Option* o = SceneObject::Create("Option")->AddComponent<Option>();
    app->Step();
    return o;
  }
  // Ends the settings object and the stores as an application exit would, and starts again.
  void Restart() {
    // The settings object goes first, because it adds its play time while being destroyed and the
    // stores must still be there to take it. The frame lets the destruction finish; only then are
    // the stores restarted and a new object created to read them.
    SceneObject::Destroy(option->Object());
    app->Step();
    app->Stores()->Restart();
    option = Start();
  }
  // Joins the raw bytes of every file under the store directory into one string. The order of the
  // files is not fixed, so the result suits only searches for a piece of text.
  std::string StoredFiles() {
    std::string all;
    for (const auto& entry : fs::recursive_directory_iterator(app->Stores()->Directory())) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream s;
      s << in.rdbuf();
      all += s.str();
    }
    return all;
  }

  // Declared before the app, so it is built first and destroyed last; a test can change its
  // language before a restart.
  platform::testing::FakeDevice device;
  std::unique_ptr<platform::testing::HeadlessApp> app;
  Option* option = nullptr;
};

// Every stored setting at the values an edited file may hold: each accessor reads something
// usable (volumes within 0 .. 1, a language code, a time played that is no negative number).
TEST_F(OptionTest, EveryStoredSettingAtItsExtremes) {
  // Settings stored as integers, flags and enumerations included. With four values each, the 22
  // keys make 88 restarts.
  const char* const ints[] = {Option::KEY_SOUND, Option::KEY_MUSIC, Option::KEY_GRAPHICS, Option::KEY_BLOOM,
                              Option::KEY_BLUR, Option::KEY_FPS, Option::KEY_PING, Option::KEY_BATTERY,
                              Option::KEY_BLOOD, Option::KEY_VIBRATION, Option::KEY_CUTSCENE_SKIP,
                              Option::KEY_CAMERA_MOTION, Option::KEY_LOCAL_NETWORK, Option::KEY_LANGUAGE,
                              Option::KEY_REGION, Option::KEY_CURRENT_ARENA, Option::KEY_TYPE_OF_GAME,
                              Option::KEY_NUMBER_OF_PLAYERS, Option::KEY_CHARACTER_SELECTION,
                              Option::KEY_PERFORMANCE_CHECKED, Option::KEY_NEVER_RATE, Option::KEY_RATE_LATER};
  const char* const floats[] = {Option::KEY_SOUND_VOLUME, Option::KEY_MUSIC_VOLUME, Option::KEY_TIME_PLAYED};
  // Looks up option inside the lambda, because each Restart() replaces the object. Values with no
  // range to check are read and thrown away: the test there is that reading them does no harm.
  auto readAll = [&](const std::string& where) {
    Option& o = *option;
    for (bool b : {o.HasSound(), o.HasMusic(), Option::Bloom(), o.Blur(), o.Fps(), o.Ping(), o.Battery(), o.Blood(),
                   o.Vibration(), o.CutsceneSkip(), o.CameraMotion(), o.LocalNetwork(), o.PerformanceChecked(),
                   o.IsNeverRate()})
      (void)b;
    (void)o.Graphics();
    (void)o.Region();
    (void)o.TypeOfGame();
    (void)o.NumberOfPlayersType();
    (void)o.CurrentArenaIndex();
    (void)o.CharacterSelectionID();
    (void)o.RateLaterCount();
    EXPECT_FALSE(o.LanguageString().empty()) << where;
    // A NaN fails both comparisons, so a stored NaN has to be replaced by a usable volume and not
    // merely clamped by a test that it slips through.
    for (float v : {o.SoundVolume(), o.MusicVolume()}) {
      EXPECT_GE(v, 0.f) << where;
      EXPECT_LE(v, 1.f) << where;
    }
    EXPECT_GE(o.TimePlayed(), 0.f) << where;
  };
  for (const char* key : ints)
    for (int32_t v : {0, -1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}) {
      // Written past the setters, as an edited file would be, then read by a fresh settings
      // object. The key is deleted afterwards so that the next one is tried without this value.
      Preferences::Shared().SetInt(key, v);
      Restart();
      readAll(std::string(key) + " = " + std::to_string(v));
      Preferences::Shared().DeleteKey(key);
    }
  // The same round for the settings stored as floats, where NaN and the infinities join the
  // out-of-range numbers.
  for (const char* key : floats)
    for (float v : {0.f, -1.f, 1e30f, -1e30f, std::numeric_limits<float>::quiet_NaN(),
                    std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
      Preferences::Shared().SetFloat(key, v);
      Restart();
      readAll(std::string(key) + " = " + std::to_string(v));
      Preferences::Shared().DeleteKey(key);
    }
}

TEST_F(OptionTest, FreshInstallDefaults) {
  EXPECT_TRUE(option->HasSound());
  EXPECT_TRUE(option->HasMusic());
  EXPECT_FLOAT_EQ(option->SoundVolume(), 0.65f);
  EXPECT_FLOAT_EQ(option->MusicVolume(), 0.12f);
  EXPECT_EQ(option->Graphics(), 1);
  EXPECT_TRUE(Option::Bloom());
  EXPECT_TRUE(option->Blur());
  EXPECT_FALSE(option->Fps());
  EXPECT_FALSE(option->Ping());
  EXPECT_FALSE(option->Battery());
  EXPECT_TRUE(option->Blood());
  EXPECT_TRUE(option->Vibration());
  EXPECT_FALSE(option->CutsceneSkip());
  EXPECT_FALSE(option->CameraMotion());
  EXPECT_FALSE(option->LocalNetwork());
  EXPECT_EQ(option->Language(), LanguageType::English);
  EXPECT_EQ(option->Region(), BackendRegion::EUWest);  // the fixed clock is at UTC+2
  EXPECT_EQ(option->CurrentArenaIndex(), 0);
  EXPECT_EQ(option->TypeOfGame(), TypeOfGame::World);
  EXPECT_EQ(option->NumberOfPlayersType(), NumberOfPlayersType::player_1v1);
  EXPECT_EQ(option->CharacterSelectionID(), 0);
  EXPECT_EQ(option->LastGameMatchMake(), std::nullopt);
  EXPECT_EQ(option->LastSavedLoginMessage(), std::nullopt);
  EXPECT_FLOAT_EQ(option->TimePlayed(), 0);
  EXPECT_FALSE(option->PerformanceChecked());
  EXPECT_EQ(option->LastChestSpriteId(), "");
  EXPECT_FALSE(option->IsNeverRate());
  EXPECT_EQ(option->RateLaterCount(), 0);
  EXPECT_EQ(option->CatalogLocation(), "authoring/Catalog");
  // These two are plain members holding copies of the stored values, apart from the Blood() and
  // Vibration() accessors.
  EXPECT_TRUE(option->HasBlood);
  EXPECT_TRUE(option->HasVibration);
}

TEST_F(OptionTest, ResetToDefaultWritesTheResetValuesAndKeepsTheRest) {
  // Moves the settings away from what the reset writes, so that a setting it skipped would show.
  // Vibration is on by default already and is stored here explicitly, which makes the later off
  // the work of the reset.
  option->SetHasSound(false);
  option->SetHasMusic(false);
  option->SetSoundVolume(0.1f);
  option->SetMusicVolume(0.9f);
  option->SetGraphics(3);
  Option::SetBloom(false);
  option->SetBlur(false);
  option->SetFps(true);
  option->SetPing(true);
  option->SetBattery(true);
  option->SetBlood(false);
  option->SetVibration(true);
  option->SetCutsceneSkip(true);
  option->SetCameraMotion(true);
  option->SetLanguage(LanguageType::Russian);
  option->SetRegion(BackendRegion::Brazil);
  option->SetPerformanceChecked(true);

  option->ResetToDefault();
  EXPECT_TRUE(option->HasSound());
  EXPECT_TRUE(option->HasMusic());
  EXPECT_FLOAT_EQ(option->SoundVolume(), 0.65f);
  EXPECT_FLOAT_EQ(option->MusicVolume(), 0.12f);
  EXPECT_EQ(option->Graphics(), 1);
  EXPECT_TRUE(Option::Bloom());
  EXPECT_TRUE(option->Blur());
  EXPECT_FALSE(option->Fps());
  EXPECT_FALSE(option->Ping());
  EXPECT_FALSE(option->Battery());
  EXPECT_TRUE(option->Blood());
  EXPECT_FALSE(option->Vibration());  // reset writes off, although a fresh install reads on
  // From here on come the settings the reset leaves alone: cutscene skip, camera motion, language,
  // region and the performance check keep what was set above.
  EXPECT_TRUE(option->CutsceneSkip());
  EXPECT_TRUE(option->CameraMotion());
  EXPECT_EQ(option->Language(), LanguageType::Russian);
  EXPECT_EQ(option->Region(), BackendRegion::Brazil);
  EXPECT_TRUE(option->PerformanceChecked());
}

TEST_F(OptionTest, ChangesSurviveARestart) {
  option->SetHasMusic(false);
  option->SetSoundVolume(0.3f);
  option->SetBlood(false);
  option->SetLanguage(LanguageType::Spanish);
  option->SetTypeOfGame(TypeOfGame::Ranked);
  option->SetNumberOfPlayersType(NumberOfPlayersType::player_3v3);
  option->SetCurrentArenaIndex(4);
  option->SetLastChestSpriteId("chest_7");
  option->SetIsNeverRate(true);
  option->SetLastGameMatchMake(MatchmakeResult{"10.0.0.1", 7777, "lobby", "t", "Waiting", "2026-01-01"});
  EXPECT_TRUE(option->HasBlood);  // the copy taken at start
  Restart();
  EXPECT_FALSE(option->HasMusic());
  EXPECT_FLOAT_EQ(option->SoundVolume(), 0.3f);
  EXPECT_FALSE(option->Blood());
  // The new object takes its copy from the store, so the battle value follows the setting only
  // after the restart.
  EXPECT_FALSE(option->HasBlood);
  EXPECT_EQ(option->Language(), LanguageType::Spanish);
  EXPECT_EQ(option->LanguageString(), "SPA");
  EXPECT_EQ(option->TypeOfGame(), TypeOfGame::Ranked);
  EXPECT_EQ(option->NumberOfPlayersType(), NumberOfPlayersType::player_3v3);
  EXPECT_EQ(option->CurrentArenaIndex(), 4);
  EXPECT_EQ(option->LastChestSpriteId(), "chest_7");
  EXPECT_TRUE(option->IsNeverRate());
  // An assertion, not an expectation, because the next line reads through the optional.
  ASSERT_TRUE(option->LastGameMatchMake());
  EXPECT_EQ(option->LastGameMatchMake()->ServerPort, 7777);
  // Storing an empty optional has to remove the saved match for good, so it is checked across
  // another restart.
  option->SetLastGameMatchMake(std::nullopt);
  Restart();
  EXPECT_EQ(option->LastGameMatchMake(), std::nullopt);
}

TEST_F(OptionTest, FlagsAreOnOnlyForExactlyOne) {
  // Any number but 1 counts as off, so 2 and -1 read the same as 0. No restart is needed, as the
  // accessor picks up the planted value directly.
  for (int32_t stored : {0, 2, -1}) {
    Preferences::Shared().SetInt(Option::KEY_FPS, stored);
    EXPECT_FALSE(option->Fps()) << stored;
  }
  Preferences::Shared().SetInt(Option::KEY_FPS, 1);
  EXPECT_TRUE(option->Fps());
}

TEST_F(OptionTest, DeviceLanguageAndTheCachedComparison) {
  device.language = platform::SystemLanguage::Portuguese;
  // With -1 stored, the language comes from the device when the settings object starts.
  Preferences::Shared().SetInt(Option::KEY_LANGUAGE, -1);
  Restart();
  EXPECT_EQ(option->Language(), LanguageType::Portuguese);
  option->SetLanguage(LanguageType::Portuguese);  // the cache holds it already: nothing happens
  // The stored -1 is still there, so the language goes on following the device instead of being
  // fixed to Portuguese.
  EXPECT_EQ(Preferences::Shared().GetInt(Option::KEY_LANGUAGE), -1);
}

TEST_F(OptionTest, LanguageChangeReloadsStringsThenRaisesLanguageChanged) {
  // Created before the first change, because the listener hears only what is raised after it
  // subscribes.
  auto* story = SceneObject::Create("Story")->AddComponent<LanguageListener>();
  option->SetLanguage(LanguageType::Russian);
  EXPECT_EQ(story->changes, 1);
  EXPECT_EQ(story->yes, "Да");
  EXPECT_EQ(GameStringPool::CurrentLanguage(), "RUS");
  EXPECT_EQ(GameStringPool::GetString(StringValueType::YES), "Да");
  // Setting the language already in use raises no event, so the count stays at 1.
  option->SetLanguage(LanguageType::Russian);
  EXPECT_EQ(story->changes, 1);
  option->SetLanguage(LanguageType::English);
  EXPECT_EQ(GameStringPool::GetString(StringValueType::YES), "Yes");
}

TEST_F(OptionTest, WritesReachTheirListenersAndSmallRules) {
  int sound = 0, music = 0;
  std::vector<std::string> order;
  Option::hooks.OnSoundUpdate.Set(platform::testing::TestOwner(), [&] { ++sound; });
  Option::hooks.OnMusicUpdate.Set(platform::testing::TestOwner(), [&] { ++music; });
  // Compares the stored bloom with the value being set at the moment the hook runs. Here the store
  // still holds true while the hook receives false, so it notes "camera before".
  Option::hooks.SetCameraBloom.Set(platform::testing::TestOwner(), [&](bool on) { order.push_back(std::string("camera ") + (Option::Bloom() == on ? "after" : "before")); });
  option->SetHasSound(false);
  option->SetSoundVolume(0.2f);
  option->SetMusicVolume(0.2f);
  Option::SetBloom(false);
  // The sound hook ran for both the switch and the volume; the music hook ran once, for its
  // volume.
  EXPECT_EQ(sound, 2);
  EXPECT_EQ(music, 1);
  EXPECT_EQ(order, std::vector<std::string>{"camera before"});  // the camera switches before the store
  // The vibration copy follows the setter at once, unlike the blood copy, which waits for a new
  // start.
  option->SetVibration(false);
  EXPECT_FALSE(option->HasVibration);
  // Negative counts are raised to 0.
  option->SetRateLaterCount(-3);
  EXPECT_EQ(option->RateLaterCount(), 0);
  option->SetLocalNetwork(true);
  EXPECT_FALSE(option->LocalNetwork());  // no local toggle in this build
  // The setter has no effect here: the location stays at its default.
  option->SetCatalogLocation("/somewhere/else");
  EXPECT_EQ(option->CatalogLocation(), "authoring/Catalog");
}

TEST_F(OptionTest, NoSettingsObjectMeansEnglish) {
  // The static functions can be called while no settings object lives. Instance() is then null and
  // the language falls back to ENG; once a new object exists, its language is reported again.
  SceneObject::Destroy(option->Object());
  app->Step();
  EXPECT_EQ(Option::Instance(), nullptr);
  EXPECT_EQ(Option::CurrentLanguage(), "ENG");
  option = Start();
  option->SetLanguage(LanguageType::Russian);
  EXPECT_EQ(Option::CurrentLanguage(), "RUS");
}

TEST_F(OptionTest, TimePlayedAddsTheSessionAtDestruction) {
  // The session's length comes from the clock, so moving it forward 90 seconds stands for playing
  // that long. The tolerance of 1 leaves room for time that passes during the run.
  platform::Clock::Advance(std::chrono::seconds(90));
  Restart();
  EXPECT_NEAR(option->TimePlayed(), 90, 1);
}

TEST_F(OptionTest, TimePlayedReachesTheFileEveryMinuteAndOnFocusLossWithoutAnExit) {
  // Opens a second Preferences on the same directory, so it sees what was written to disk and not
  // what the running one still holds in memory.
  auto onFile = [&] { return Preferences(app->Stores()->Directory()).GetFloat(Option::KEY_TIME_PLAYED, 0); };
  platform::Clock::Advance(std::chrono::seconds(59));
  app->Step();
  EXPECT_EQ(onFile(), 0) << "not yet a minute";
  // 59 + 2 = 61 seconds passes the minute, and the next frame writes the whole 61, not just 60.
  platform::Clock::Advance(std::chrono::seconds(2));
  app->Step();
  EXPECT_NEAR(onFile(), 61, 0.01);
  platform::Clock::Advance(std::chrono::seconds(10));
  // No frame runs between the focus loss and the read, so the time has to be written within
  // SetFocus itself: 61 + 10 = 71.
  app->App().SetFocus(false);
  EXPECT_NEAR(onFile(), 71, 0.01);
  app->App().SetFocus(true);
  // Destroying the object adds only the time since the last write, which is close to nothing.
  // Adding the whole session again would give about 142.
  Restart();
  EXPECT_NEAR(option->TimePlayed(), 71, 0.01) << "nothing counted twice";
}

TEST_F(OptionTest, LocalUserDataIsPerAccountInTheEncryptedStore) {
  Option::BackendId.Set(platform::testing::TestOwner(), [] { return std::string("PLAYER1"); });
  Option::SetLocalUserData({{"PlayerInventoryData", "{}"}});
  EXPECT_EQ(Option::LocalUserData().at("PlayerInventoryData"), "{}");
  // Only the account id changes, yet the data set for PLAYER1 is no longer visible, so the entry
  // depends on the id given at the time of the call.
  Option::BackendId.Set(platform::testing::TestOwner(), [] { return std::string("PLAYER2"); });
  EXPECT_TRUE(Option::LocalUserData().empty());
  // Even the name of the entry must not be readable in the files.
  EXPECT_EQ(StoredFiles().find("PlayerInventoryData"), std::string::npos);
}

TEST_F(OptionTest, RememberedLoginSignsInAgainAfterARestartWithoutKeepingThePassword) {
  auto backend = platform::testing::FakeGameBackend::Install();
  const std::string password = "Tr0ub4dor&3-secret";
  bool registered = false;
  backend->RegisterUser({"ana", "ana@example.com", password, "Ana", true},
                        {platform::testing::TestOwner(), [&](const platform::BackendRegisterResult&) { registered = true; }},
                        {platform::testing::TestOwner(), [](const platform::BackendError& e) { FAIL() << e.ErrorMessage; }});
  // The backend answers in later frames, so the app is stepped until the answer arrives. The
  // assertion stops the test if it never does.
  ASSERT_TRUE(app->StepUntil([&] { return registered; }, 30));
  std::optional<platform::BackendLoginResult> login;
  backend->LoginWithEmail("ana@example.com", password, {}, {platform::testing::TestOwner(), [&](const platform::BackendLoginResult& r) { login = r; }},
                          {platform::testing::TestOwner(), [](const platform::BackendError& e) { FAIL() << e.ErrorMessage; }});
  ASSERT_TRUE(app->StepUntil([&] { return login.has_value(); }, 30));

  option->RememberLogin(LoginMessage{"ana@example.com", password, static_cast<int32_t>(LoginType::Normal)}, *login);
  ASSERT_TRUE(option->LastSavedLoginMessage());
  EXPECT_EQ(option->LastSavedLoginMessage()->password, "");  // not even in memory
  // Drops the backend's own session, so the sign-in below can rest only on what was remembered.
  backend->ForgetSession();
  Restart();

  std::optional<LoginMessage> saved = option->LastSavedLoginMessage();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->username, "ana@example.com");
  EXPECT_EQ(saved->LoginType, static_cast<int32_t>(LoginType::Normal));
  EXPECT_EQ(saved->password, "");
  std::optional<platform::BackendLoginResult> again;
  // No password is passed in. The same PlayerId coming back shows that the remembered login leads
  // to the same account.
  option->SignInWithRememberedLogin({}, {platform::testing::TestOwner(), [&](const platform::BackendLoginResult& r) { again = r; }},
                                    {platform::testing::TestOwner(), [](const platform::BackendError& e) { FAIL() << e.ErrorMessage; }});
  ASSERT_TRUE(app->StepUntil([&] { return again.has_value(); }, 30));
  EXPECT_EQ(again->PlayerId, login->PlayerId);
  EXPECT_TRUE(backend->IsClientLoggedIn());

  app->Stores()->Restart();  // everything written out
  const std::string files = StoredFiles();
  ASSERT_NE(files.find("ana@example.com"), std::string::npos);  // the files are read
  EXPECT_EQ(files.find(password), std::string::npos);
  // The scrambled form is searched for too, since finding it would mean the password had been
  // stored in another shape.
  EXPECT_EQ(files.find(option->scrambler.Scramble(password)), std::string::npos);
  EXPECT_EQ(files.find(login->SessionTicket), std::string::npos);  // sealed, not in the clear
}

TEST_F(OptionTest, SignInWithoutARememberedLoginFailsLater) {
  platform::testing::FakeGameBackend::Install();
  std::optional<platform::BackendErrorCode> error;
  // The success callback fails the test if it is called, so only the error path can pass.
  option->SignInWithRememberedLogin({}, {platform::testing::TestOwner(), [](const platform::BackendLoginResult&) { FAIL(); }},
                                    {platform::testing::TestOwner(), [&](const platform::BackendError& e) { error = e.Error; }});
  EXPECT_FALSE(error);  // never inside the call
  ASSERT_TRUE(app->StepUntil([&] { return error.has_value(); }, 5));
  EXPECT_EQ(*error, platform::BackendErrorCode::NotAuthenticated);
  // Forgetting when nothing is remembered is allowed and leaves both queries empty.
  option->ForgetLogin();
  EXPECT_FALSE(option->HasRememberedLogin());
  EXPECT_EQ(option->LastSavedLoginMessage(), std::nullopt);
}

TEST_F(OptionTest, AnOlderScrambledEntryIsReadOnceAndThenDeleted) {
  const std::string password = "old-pass\"word";
  // Plants a login entry that still carries a scrambled password, put together by hand as JSON
  // text.
  Preferences::Shared().SetText(Option::KEY_LAST_LOGIN,
                                std::string(R"({"username":"bob","password":)") + "\"" +
                                    [&] {
                                      std::string s, out = option->scrambler.Scramble(password);
                                      for (char c : out) {
                                        // The scrambled text may contain quotes or backslashes,
                                        // which would break the JSON string, so each gets a
                                        // backslash in front.
                                        if (c == '"' || c == '\\') s += '\\';
                                        s += c;
                                      }
                                      return s;
                                    }() +
                                    R"(","LoginType":4})");
  Restart();
  std::optional<LoginMessage> saved = option->LastSavedLoginMessage();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->username, "bob");
  EXPECT_EQ(saved->LoginType, 4);
  // The login message never carries the old password; it is handed out separately below.
  EXPECT_EQ(saved->password, "");
  // The first call returns the unscrambled password and gives it up, so the second call finds an
  // empty string.
  EXPECT_EQ(option->TakeLegacyPassword(), password);
  EXPECT_EQ(option->TakeLegacyPassword(), "");
  app->Stores()->Restart();
  // Only the password was blanked in the stored entry; the username and login type are kept. The
  // stores are restarted first, so this is the saved text.
  EXPECT_EQ(Preferences::Shared().GetText(Option::KEY_LAST_LOGIN), R"({"username":"bob","password":"","LoginType":4})");
}

}  // namespace
