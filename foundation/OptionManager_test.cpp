/*
 * Runs the options screen on a headless app and checks both directions of its work: stored
 * settings appear in the controls, and a change to a control reaches the settings object at once.
 * The fixture builds one Option and one screen per test, with a fixed clock and a counter in place
 * of the click sound. Tests then press buttons, move controls or call handlers, and read back
 * labels, settings and stored values. The services and the string pool are static, so they are put
 * back after each test.
 */
#include "foundation/OptionManager.h"

#include <gtest/gtest.h>

#include "platform/fakes/TestOwner.h"

#include <filesystem>

#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/records/StringValueType.h"
#include "platform/store/Preferences.h"
#include "platform/fakes/FakeDevice.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using platform::SceneObject;

namespace {

class OptionManagerTest : public ::testing::Test {
 protected:
  // The order matters: the click counter is in place before the screen is built, because set-up
  // itself clicks, and Option is created before the screen that shows its values. The clicks of
  // set-up are then moved aside so that each test counts from zero.
  void SetUp() override {
    app = std::make_unique<platform::testing::HeadlessApp>(platform::testing::HeadlessOptions{.width = 1280, .height = 720});
    // The offset is in minutes, so this is UTC-4; the server picker's starting index depends on
    // it.
    app->FixClock(platform::DateTime{} + std::chrono::hours(24 * 365 * 50), -4 * 60);
    OptionManager::services = {};
    OptionManager::services.PlayClick.Set(platform::testing::TestOwner(), [this] { ++clicks; });
    app->BuildScene([this](platform::Scene&) {
      option = SceneObject::Create("Option")->AddComponent<Option>();
      screen = OptionManager::CreateScreen(nullptr);
    });
    app->Step(2);
    setupClicks = clicks;
    clicks = 0;
  }
  // The click service captures this fixture, so the static services are emptied before the app
  // goes. The strings are reset because a test may end in another language, as the first one does
  // in Portuguese.
  void TearDown() override {
    OptionManager::services = {};
    app.reset();
    GameStringPool::ResetStrings();
  }
  platform::Toggle* ToggleOf(const platform::Ref<SceneObject>& row) {
    return row->GetComponentInChildren<platform::Toggle>(true);
  }
  // In a picker row, index 0 is the left arrow and 1 the right one. at() throws when the row has
  // fewer buttons.
  platform::Button* ButtonOf(const platform::Ref<SceneObject>& row, size_t i = 0) {
    return row->GetComponentsInChildren<platform::Button>(true).at(i);
  }

  // Declared before the app, so it is built first and destroyed last.
  platform::testing::FakeDevice device;
  std::unique_ptr<platform::testing::HeadlessApp> app;
  Option* option = nullptr;
  OptionManager* screen = nullptr;
  int clicks = 0;
  int setupClicks = 0;
};

TEST_F(OptionManagerTest, RendersTheStoredSettings) {
  ASSERT_TRUE(screen->IsInitialized());
  EXPECT_TRUE(ToggleOf(screen->_sound)->IsOn());
  EXPECT_FALSE(ToggleOf(screen->_fps)->IsOn());
  EXPECT_FLOAT_EQ(screen->_music->GetComponentInChildren<platform::Slider>(true)->Value(), 0.12f);
  EXPECT_EQ(screen->_languageLabel->Text(), "English");
  EXPECT_EQ(screen->_sound->GetComponentInChildren<platform::Label>(true)->Text(), "Sound");
  EXPECT_FALSE(screen->_developer_transform->ActiveInHierarchy());
  EXPECT_FALSE(screen->_assetMakerButton->ActiveInHierarchy());
  EXPECT_FALSE(screen->_server->GetChild(0)->ActiveInHierarchy());  // no server authority in this build
  EXPECT_NE(screen->_copyright->Text().find("Brightkiln"), std::string::npos);
  // The template's toggles start off: set-up turned on sound, music, bloom, blur and blood through
  // their handlers, each storing its value again with a click.
  EXPECT_EQ(setupClicks, 5);

  ButtonOf(screen->_language, 1)->onClick.Invoke();  // Portuguese
  screen->Object()->SetActive(false);  // the template's fixed labels follow at the next showing
  app->Step();
  screen->Object()->SetActive(true);
  app->Step();
  EXPECT_EQ(screen->Object()->FindChild("Title")->GetComponent<platform::Label>()->Text(), "Opções");
  const std::string path = platform::testing::OutputDir() + "/options_screen.png";
  ASSERT_TRUE(app->Screenshot(path));
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(screen->_sound->GetComponentInChildren<platform::Label>(true)->Text(), "Som");
}

TEST_F(OptionManagerTest, AControlWritesItsSettingAtOnce) {
  ToggleOf(screen->_blood)->SetIsOn(false);
  EXPECT_FALSE(option->Blood());
  // The fallback of 1 differs from the expected 0, so this passes only if the value was really
  // written.
  EXPECT_EQ(platform::Preferences::Shared().GetInt(Option::KEY_BLOOD, 1), 0);
  EXPECT_TRUE(option->HasBlood);  // the battle keeps the value it started with
  screen->_sound->GetComponentInChildren<platform::Slider>(true)->SetValue(0.4f);
  EXPECT_FLOAT_EQ(option->SoundVolume(), 0.4f);
  ToggleOf(screen->_cameraMotion)->SetIsOn(true);
  EXPECT_TRUE(option->CameraMotion());
  EXPECT_EQ(clicks, 2);  // toggles click, sliders do not
}

TEST_F(OptionManagerTest, LanguagePickerWrapsAround) {
  EXPECT_EQ(screen->CurrentLanguageIndex(), 0);
  // Left from index 0 wraps to 3, the last of four languages; right from 3 comes back to 0.
  ButtonOf(screen->_language, 0)->onClick.Invoke();
  EXPECT_EQ(screen->CurrentLanguageIndex(), 3);
  EXPECT_EQ(option->Language(), LanguageType::Spanish);
  EXPECT_EQ(screen->_languageLabel->Text(), "Español");
  EXPECT_EQ(screen->_hdr->GetComponentInChildren<platform::Label>(true)->Text(), "Resplandor");
  ButtonOf(screen->_language, 1)->onClick.Invoke();
  EXPECT_EQ(screen->CurrentLanguageIndex(), 0);
  EXPECT_EQ(option->Language(), LanguageType::English);
  // The language arrows make no click, unlike the toggles.
  EXPECT_EQ(clicks, 0);
}

// Every button of the template speaks the picked language, the community and default ones too.
TEST_F(OptionManagerTest, TheTemplatesButtonsFollowTheLanguage) {
  auto caption = [this](const platform::Ref<SceneObject>& row) {
    return ButtonOf(row)->Object()->GetComponentInChildren<platform::Label>(true)->Text();
  };
  struct Case {
    LanguageType language;
    const char *community, *byDefault;
  };
  // Each language differs from the one before it, starting from English, so every pass is a real
  // change. Setting the current language again would change nothing.
  for (const Case& c : {Case{LanguageType::Russian, "Сообщество", "По умолчанию"}, Case{LanguageType::Spanish, "Comunidad", "Predeterminado"},
                        Case{LanguageType::Portuguese, "Comunidade", "Padrão"}, Case{LanguageType::English, "Community", "Default"}}) {
    SCOPED_TRACE(EnumToString(c.language));
    // The language is set on the settings object, not through the picker, so the captions have to
    // follow the change by themselves. A frame runs before they are read.
    option->SetLanguage(c.language);
    app->Step();
    EXPECT_EQ(caption(screen->_discord), c.community);
    EXPECT_EQ(caption(screen->_default), c.byDefault);
    EXPECT_EQ(caption(screen->_facebook), GameStringPool::GetString(StringValueType::VISIT_US));
  }
}

TEST_F(OptionManagerTest, ServerPickerWrapsAround) {
  EXPECT_EQ(screen->CurrentServerIndex(), 1);  // UTC-4: USEast
  // Two steps left go 1, 0, 4, wrapping at the first of five servers; one step right goes from 4
  // back to 0.
  screen->OnServerLeft();
  screen->OnServerLeft();
  EXPECT_EQ(screen->CurrentServerIndex(), 4);
  EXPECT_EQ(option->Region(), BackendRegion::Singapore);
  EXPECT_EQ(screen->_serverLabel->Text(), "Asia");
  screen->OnServerRight();
  EXPECT_EQ(screen->CurrentServerIndex(), 0);
  EXPECT_EQ(option->Region(), BackendRegion::USCentral);
}

TEST_F(OptionManagerTest, RestoreDefaultsShowsThemAndNeverDoublesAHandler) {
  ToggleOf(screen->_sound)->SetIsOn(false);
  ToggleOf(screen->_fps)->SetIsOn(true);
  // Vibration has no row container on this screen, so it is checked on the settings object. It is
  // switched on first because the reset has to turn it off.
  option->SetVibration(true);
  // Pressed twice because a restore that bound the handlers again would show here: one blur switch
  // would click more than once, and the button's own handler count would rise above 1.
  ButtonOf(screen->_default)->onClick.Invoke();
  ButtonOf(screen->_default)->onClick.Invoke();
  EXPECT_TRUE(ToggleOf(screen->_sound)->IsOn());
  EXPECT_FALSE(ToggleOf(screen->_fps)->IsOn());
  EXPECT_FALSE(option->Vibration());
  clicks = 0;
  ToggleOf(screen->_blur)->SetIsOn(false);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ButtonOf(screen->_default)->onClick.Count(), 1u);
}

TEST_F(OptionManagerTest, RegisterRowOnlyForAnUnregisteredDeviceLogin) {
  struct Case {
    LoginType type;
    bool registered;
    bool shown;
  };
  for (Case c : {Case{LoginType::Device, false, true}, Case{LoginType::Device, true, false},
                 Case{LoginType::Normal, false, false}}) {
    option->SetLastSavedLoginMessage(LoginMessage{"me", "", static_cast<int32_t>(c.type)});
    // Captured by value, since the service stays set after this pass of the loop ends.
    OptionManager::services.IsDeviceRegistered.Set(platform::testing::TestOwner(), [c] { return c.registered; });
    // Hiding and showing the screen makes it judge the register row again, with the login and
    // registration just set.
    screen->Object()->SetActive(false);
    app->Step();
    screen->Object()->SetActive(true);
    app->Step();
    EXPECT_EQ(screen->_register_account->ActiveInHierarchy(), c.shown) << static_cast<int>(c.type);
  }
  // The loop ended on a Normal login, so the handler hides the screen without opening the register
  // window.
  screen->OnRegisterAccount();
  EXPECT_FALSE(screen->_register_window->ActiveInHierarchy());  // the last login is not a device one
  EXPECT_FALSE(screen->Object()->ActiveSelf());
}

TEST_F(OptionManagerTest, BugReportMailEscapesSpacesAsPercentTwenty) {
  device.model = "Pixel 9";
  OptionManager::services.Username.Set(platform::testing::TestOwner(), [] { return std::string("Ana & Bob"); });
  ButtonOf(screen->_bugReport)->onClick.Invoke();
  ASSERT_EQ(app->Links().opened.size(), 1u);
  const std::string& mail = app->Links().opened[0];
  // A backward search from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(mail.rfind("mailto:support@brightkiln.example?subject=Bug%20Report%20-%20Ostrafen%20II%20&body=", 0), 0u)
      << mail;
  EXPECT_EQ(mail.find('+'), std::string::npos);
  EXPECT_NE(mail.find("UserName%3A%20Ana%20%26%20Bob"), std::string::npos) << mail;
  EXPECT_NE(mail.find("Pixel%209"), std::string::npos);
}

}  // namespace

namespace {

// The authoring tool writes data files: only a developer run offers it and opens it.
TEST_F(OptionManagerTest, TheAuthoringToolIsOfferedAndOpenedOnlyInADeveloperRun) {
  std::vector<std::string> loads;
  OptionManager::services.LoadScene.Set(platform::testing::TestOwner(), [&](const std::string& s) { loads.push_back(s); });
  platform::LogCapture log;
  // Outside a developer run the call is refused with a log line, and no scene is loaded.
  screen->GoToAssetMaker();
  EXPECT_TRUE(loads.empty());
  EXPECT_TRUE(log.Contains("opens only in a developer run"));
  platform::Log::SetDebugBuild(true);
  OptionManager* developer = OptionManager::CreateScreen(nullptr);
  app->Step(2);
  EXPECT_TRUE(developer->_assetMakerButton->ActiveSelf());
  // The first screen was built before the flag was set and can still open the tool now, so the
  // handler checks the run when it is called.
  screen->GoToAssetMaker();
  // The flag is global, so it is put back before the test ends.
  platform::Log::SetDebugBuild(false);
  EXPECT_EQ(loads, (std::vector<std::string>{"AssetMaker"}));
}

}  // namespace
