/*
 * Checks the hub's scenery components in headless scenes: text refresh on a language change,
 * backdrop switching, the scroll list's clicks and gears, the two-sided spell pages, the template
 * loader and the input field's focus. The tests build small scenes, call the components directly
 * or through the hub port, and step the app wherever time matters. Instances, selection, the debug
 * flag and the offline player are reached statically, so some tests reset them or check that they
 * are released.
 */
#include "arena/client/hub/menu/MainCanvas.h"

#include <gtest/gtest.h>

#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Label.h"

namespace {

using platform::SceneObject;

TEST(MainCanvasTest, LanguageChangeRefreshesEveryTextUpdaterUnderTheCanvas) {
  platform::testing::HeadlessApp app;
  Option* option = nullptr;
  std::vector<platform::Label*> labels;
  app.BuildScene([&](platform::Scene&) {
    option = SceneObject::Create("Option")->AddComponent<Option>();
    SceneObject* canvas = SceneObject::Create("MainCanvas");
    canvas->AddComponent<MainCanvas>();
    for (int i = 0; i < 3; ++i) {
      SceneObject* obj = SceneObject::Create("Label" + std::to_string(i), canvas);
      labels.push_back(obj->AddComponent<platform::Label>());
      // All three updaters share one code, so a single expected word covers them.
      obj->AddComponent<TextUpdater>()->_code = "OK";
      if (i == 2) obj->SetActive(false);  // hidden labels are refreshed too
    }
  });
  app.Step();
  // Going through English first makes the move to Spanish a real change, whatever language the
  // option started in.
  option->SetLanguage(LanguageType::English);
  option->SetLanguage(LanguageType::Spanish);
  for (platform::Label* label : labels) EXPECT_EQ(label->Text(), "Aceptar");
  // The string pool is shared by the whole process, so the Spanish texts must not stay behind for
  // later tests.
  GameStringPool::ResetStrings();
}

}  // namespace

#include "arena/client/data/PlayerData.h"
#include "arena/client/hub/menu/HubSceneryParts.h"
#include "arena/client/kit/ports/HubPort.h"
#include "arena/client/hub/menu/LobbyBackgroundsManager.h"
#include "arena/client/kit/ports/ShellSeams.h"
#include "arena/server/facade/LocalServerManager.h"
#include "platform/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/fakes/FakeDevice.h"
#include "platform/ui/Label.h"
#include "platform/scene/Templates.h"
#include "platform/ui/EventSystem.h"

namespace {

using platform::SceneObject;

// Counts how often its object is shown and hidden.
class ShowCounter : public platform::Component {
 public:
  int shown = 0, hidden = 0;

 protected:
  void OnShown() override { ++shown; }
  void OnHidden() override { ++hidden; }
};

// Counts real show and hide callbacks instead of reading the flag, so a redundant activation would
// be noticed.
TEST(HubSceneryTest, BackdropsSwitchOnlyOnAChangeAndHidingABlurredImageLeavesThem) {
  platform::testing::HeadlessApp app;
  LobbyBackgroundsManager* backgrounds = nullptr;
  ShowCounter* counter = nullptr;
  SceneObject* blurred = nullptr;
  app.BuildScene([&](platform::Scene&) {
    SceneObject* root = SceneObject::Create("Backgrounds");
    // Creation order matters: Initialise takes child 0 as the lobby's backdrop and child 1 as the
    // chapter page's.
    SceneObject::Create("Lobby", root);
    SceneObject::Create("ChapterSelect", root);
    backgrounds = root->AddComponent<LobbyBackgroundsManager>();
    counter = root->AddComponent<ShowCounter>();
    blurred = SceneObject::Create("Blurred");
    blurred->AddComponent<LobbyBlurredImage>();
  });
  EXPECT_EQ(LobbyBackgroundsManager::Instance(), backgrounds);
  EXPECT_EQ(backgrounds->ChapterSelectBackground->Name(), "ChapterSelect");
  // Building the scene may already have shown the object, so later shows are counted from here.
  const int shownAtStart = counter->shown;
  backgrounds->SetVisible(false);
  // The same request through the port finds the flag already false and returns, which keeps the
  // hidden count at 1.
  HubPort::Get().SetBackgroundsVisible(false);
  backgrounds->SetVisible(true);
  EXPECT_EQ(counter->hidden, 1);
  EXPECT_EQ(counter->shown, shownAtStart + 1);
  // Nothing fills the current blurrer: hiding a blurred image never touches the backdrops.
  backgrounds->SetVisible(false);
  // No image holds the blurrer slot, so OnHidden returns before it reaches SetVisible(true).
  blurred->SetActive(false);
  EXPECT_FALSE(backgrounds->Object()->ActiveSelf());
  EXPECT_FALSE(LobbyBlurredImage::CurrentBlurrer());
  HubPort::Get().ActivateBackgrounds();
  EXPECT_TRUE(backgrounds->Object()->ActiveSelf());
  // Destroying the manager releases the static instance, and the port call at the end must cope
  // with having no manager.
  SceneObject::Destroy(backgrounds->Object());
  app.Step();
  EXPECT_FALSE(LobbyBackgroundsManager::Instance());
  HubPort::Get().SetBackgroundsVisible(false);
}

// Feeds positions straight to the handler, since the list has no scroll rect to send them.
TEST(HubSceneryTest, AScrollListClicksAtMostEveryFifthOfASecondAndTurnsItsGears) {
  platform::testing::HeadlessApp app;
  ScrollSound* sound = nullptr;
  SceneObject* gear = nullptr;
  app.BuildScene([&](platform::Scene&) {
    SceneObject* list = SceneObject::Create("List");
    sound = list->AddComponent<ScrollSound>();
    gear = SceneObject::Create("Gear", list);
    sound->_gears = {gear};
  });
  // The last click time starts at 0, so a second of game time lets the first counted step click at
  // once.
  app.StepSeconds(1);
  // This call must not record 0.5 either, or the first scroll below would start with a large jump.
  sound->OnScrollValueChanged(0, 0.5f);  // no clip: nothing
  EXPECT_FLOAT_EQ(gear->GetTransform().localRotation, 0);
  sound->_clickSound = platform::AudioClip::Load("Audio/Sounds/gears");
  ASSERT_TRUE(sound->_clickSound);
  // Steadily down the list, 0.01 a frame: a counted step every 0.05, so every sixth frame, yet
  // a click only every 0.2 s.
  float y = 0, lastClickAt = -1;
  std::vector<float> rotations;
  // Ninety frames of 0.01 give about fifteen counted steps, of which the time gate lets only 5 to
  // 8 click.
  for (int frame = 0; frame < 90; ++frame) {
    app.Step();
    const int before = sound->clicksPlayed;
    const float turned = gear->GetTransform().localRotation;
    y += 0.01f;
    sound->OnScrollValueChanged(0, y);
    // The gears follow every position change, not only the counted steps.
    EXPECT_NE(gear->GetTransform().localRotation, turned) << frame;
    if (sound->clicksPlayed != before) {
      const float now = platform::Time::GameTime();
      // The first click has no earlier one to be measured against.
      if (lastClickAt >= 0) {
        EXPECT_GT(now - lastClickAt, 0.2f);
      }
      lastClickAt = now;
    }
  }
  EXPECT_GE(sound->clicksPlayed, 5);
  EXPECT_LE(sound->clicksPlayed, 8);
  // Small moves back and forth never click.
  const int clicks = sound->clicksPlayed;
  // With a step counted every sixth frame, the fifteenth falls on the last frame at 0.90. The
  // positions 0.88 and 0.92 then both stay within 0.05 of it, although far more than 0.2 s goes
  // by.
  for (int frame = 0; frame < 60; ++frame) {
    app.Step();
    sound->OnScrollValueChanged(0, y + (frame % 2 ? 0.02f : -0.02f));
  }
  EXPECT_EQ(sound->clicksPlayed, clicks);
}

TEST(HubSceneryTest, TheSpellBookShowsTheChosenPairsFrontAndTheOthersBacks) {
  platform::testing::HeadlessApp app;
  SpellSideManager* sides = nullptr;
  app.BuildScene([&](platform::Scene&) {
    SceneObject* book = SceneObject::Create("Book");
    sides = book->AddComponent<SpellSideManager>();
    for (int i = 0; i < 4; ++i) {
      sides->_front.push_back(SceneObject::Create("Front" + std::to_string(i), book));
      sides->_back.push_back(SceneObject::Create("Back" + std::to_string(i), book));
    }
  });
  // Writes two characters a pair, front then back: "F-" is a chosen pair and "-B" any other.
  auto state = [&] {
    std::string out;
    for (size_t i = 0; i < sides->_front.size(); ++i)
      out += std::string(sides->_front[i]->ActiveSelf() ? "F" : "-") + (sides->_back[i]->ActiveSelf() ? "B" : "-");
    return out;
  };
  // Being shown selects index 0 without a call from the test.
  EXPECT_EQ(state(), "F--B-B-B");
  // A back object picks its pair just as a front does: index 2 turns to its front and pair 0
  // returns to its back.
  sides->Select(sides->_back[2]);
  EXPECT_EQ(state(), "-B-BF--B");
  sides->Select(sides->_front[1]);
  EXPECT_EQ(state(), "-BF--B-B");
  // An object in neither list gives -1, and Select must leave the pages as they are instead of
  // passing that on, which would turn every pair to its back.
  SceneObject stranger("Stranger");
  sides->Select(&stranger);
  EXPECT_EQ(state(), "-BF--B-B");
}

// Signs in an offline player and builds a hidden loader, so that each test decides when the first
// load happens.
class TemplateLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Templates::Register("Prefabs/Hub/Tests/Loaded", [](SceneObject& root) { root.SetName("Loaded"); });
    platform::BackendLoginResult login;
    // The player instance has to exist before the store is pointed at its defaults below.
    arena::server::LocalServerManager::InitPlayerInstance(&login);
    _app.BuildScene([&](platform::Scene&) {
      _store = SceneObject::Create("Store")->AddComponent<PlayerData>();
      _loaderObject = SceneObject::Create("Loader");
      // Hidden before the component is added, so OnShown cannot run while the template path is
      // still empty.
      _loaderObject->SetActive(false);
      _loader = _loaderObject->AddComponent<TemplateLoader>();
      _loader->_template = "Prefabs/Hub/Tests/Loaded";
    });
    _store->SetUserDefaultData(&arena::server::LocalServerManager::PlayerInstance()->UserDefaultData);
  }
  // The debug flag and the offline player outlive the fixture's objects, so both are put back for
  // the next test.
  void TearDown() override {
    platform::Log::SetDebugBuild(false);
    arena::server::LocalServerManager::Reset();
  }
  platform::testing::HeadlessApp _app;
  PlayerData* _store = nullptr;
  SceneObject* _loaderObject = nullptr;
  TemplateLoader* _loader = nullptr;
};

TEST_F(TemplateLoaderTest, LoadsWhileShownAndKeepsAnObjectShownAgainInTime) {
  _loaderObject->SetActive(true);
  ASSERT_TRUE(_loader->LoadedObject);
  EXPECT_EQ(_loader->LoadedObject->Parent(), _loaderObject);
  // The reference turns empty once the object is destroyed, which a plain pointer could not show.
  platform::Ref<SceneObject> first(_loader->LoadedObject);
  // Hidden and shown again within 0.1 s: the same object stays.
  _loaderObject->SetActive(false);
  _app.StepSeconds(0.05f);
  _loaderObject->SetActive(true);
  // 0.3 s runs well past the 0.1 s delay, so a destruction that had not been cancelled would show
  // up here.
  _app.StepSeconds(0.3f);
  ASSERT_TRUE(first);
  EXPECT_EQ(_loader->LoadedObject, first.Get());
  EXPECT_EQ(_loaderObject->ChildCount(), 1u);
  // Hidden for good: gone 0.1 s later, and a new one next time.
  _loaderObject->SetActive(false);
  _app.StepSeconds(0.2f);
  EXPECT_FALSE(first);
  EXPECT_FALSE(_loader->LoadedObject);
  // The old child is gone, so this goes through the template again and must end with one child,
  // not two.
  _loaderObject->SetActive(true);
  EXPECT_TRUE(_loader->LoadedObject);
  EXPECT_EQ(_loaderObject->ChildCount(), 1u);
}

TEST_F(TemplateLoaderTest, ADeveloperLoaderLoadsOnlyInADeveloperRun) {
  _loader->DebugOnly = true;
  _loaderObject->SetActive(true);
  EXPECT_FALSE(_loader->LoadedObject);
  EXPECT_EQ(_loaderObject->ChildCount(), 0u);
  // Hidden first, because only a change from hidden to shown runs OnShown again. Nothing was
  // loaded, so OnHidden has nothing to destroy.
  _loaderObject->SetActive(false);
  platform::Log::SetDebugBuild(true);
  _loaderObject->SetActive(true);
  EXPECT_TRUE(_loader->LoadedObject);
  // Without the account defaults nothing loads either.
  TemplateLoader* other = nullptr;
  _app.BuildScene([&](platform::Scene&) {
    SceneObject* o = SceneObject::Create("Other");
    o->SetActive(false);
    other = o->AddComponent<TemplateLoader>();
    other->_template = "Prefabs/Hub/Tests/Loaded";
  });
  // The developer run is still on and this loader is not limited to one, which leaves the missing
  // defaults as the only reason not to load.
  _store->SetUserDefaultData(nullptr);
  other->Object()->SetActive(true);
  EXPECT_FALSE(other->LoadedObject);
}

// One case passes both conditions of Submit, and each of the others fails exactly one.
TEST(HubSceneryTest, ASubmittedFieldKeepsItsFocusOnADesktopOnly) {
  struct Case {
    platform::PlatformKind platform;
    const char* text;
    bool keepsFocus;
  };
  const Case cases[] = {{platform::PlatformKind::Desktop, "hello", true},
                        {platform::PlatformKind::Desktop, "", false},
                        {platform::PlatformKind::Android, "hello", false}};
  for (const Case& c : cases) {
    platform::testing::HeadlessApp app;
    platform::testing::FakeDevice device;
    device.platform = c.platform;
    FocusInputField* field = nullptr;
    app.BuildScene([&](platform::Scene&) {
      SceneObject* o = SceneObject::Create("Chat");
      field = o->AddComponent<FocusInputField>();
      field->SetTextComponent(SceneObject::Create("Text", o)->AddComponent<platform::Label>());
    });
    // The selection is static and would carry over from the case before, so it is cleared to make
    // the result come from this submit.
    platform::EventSystem::SetSelected(nullptr);
    field->SetText(c.text);
    // Raising the event instead of calling Submit also proves that Initialise subscribed to it.
    field->onSubmit.Invoke(c.text);
    EXPECT_EQ(platform::EventSystem::Selected() == field->Object(), c.keepsFocus) << c.text;
  }
}

}  // namespace
