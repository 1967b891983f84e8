/*
 * Brings the world's screens up in a headless app and checks what they draw. The first test
 * collects the registered screens in a short-lived app, then gives each screen an app and scene of
 * its own. The second sends the hub camera to the world and looks at the shade during its fade and
 * after it. Both save their screenshots in the test output folder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/client/kit/ArenaScreens.h"
#include "arena/client/world/ArenaWorldScreens.h"
#include "arena/client/world/CameraRatioObjects.h"
#include "foundation/Option.h"
#include "foundation/core/Updater.h"
#include "platform/scene/Templates.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"

using namespace platform;

namespace {

// Each world screen comes up at 1920x1080 and draws a picture.
TEST(WorldScreensTest, EveryWorldScreenComesUpAndDraws) {
  std::vector<ArenaScreen> screens;
  {
    // This app serves the registration only; the list outlives it, and the loop below registers
    // the screens again in each new app.
    platform::testing::HeadlessApp app;
    ArenaScreens::Clear();
    RegisterArenaWorldScreens();
    screens = ArenaScreens::All();
  }
  // With an empty list the loop would check nothing and the test would still pass.
  ASSERT_FALSE(screens.empty());
  // The screen tour draws every stop in every language; here each screen comes up once, the
  // languages taking turns, so every language is met.
  const LanguageType languages[] = {LanguageType::English, LanguageType::Portuguese, LanguageType::Russian,
                                    LanguageType::Spanish};
  for (size_t i = 0; i < screens.size(); ++i) {
    {
      const ArenaScreen& screen = screens[i];
      // Screen 0 is shown in English, screen 3 in Spanish and screen 4 in English again.
      const LanguageType language = languages[i % 4];
      // The table is static, so without this one screen would start with the ratios an earlier one
      // loaded.
      CameraRatioObjects::Loaded.reset();
      platform::testing::HeadlessApp app{platform::testing::HeadlessOptions{.width = 1920, .height = 1080}};
      RegisterArenaWorldScreens();
      app.BuildScene([&](Scene&) {
        SceneObject::Create("Option")->AddComponent<Option>()->SetLanguage(language);
        SceneObject::Create("Updater")->AddComponent<Updater>();
        Canvas* canvas = DefaultControls::CreateCanvas("Tour", 1000);
        ASSERT_NE(Templates::Instantiate(screen.templatePath, canvas->Object()), nullptr) << screen.name;
      });
      app.StepSeconds(0.5f);
      const std::string path = platform::testing::OutputDir() + "/" + screen.name + "-" + EnumToString(language) + ".png";
      ASSERT_TRUE(app.Screenshot(path));
      // A blank picture has one colour, so a second one shows that something was drawn.
      EXPECT_GT(platform::testing::DistinctColours(path), 1u) << screen.name;
    }
  }
}

}  // namespace
#include "arena/client/world/cameras/BlackScreen.h"
#include "arena/client/world/cameras/CameraMediator.h"
#include "platform/ui/Canvas.h"

namespace {

// The way to the world ends under the shade, which then fades out over the world's menu.
TEST(WorldScreensTest, TheWayToTheWorldEndsUnderAFadingShade) {
  CameraRatioObjects::Loaded.reset();
  platform::testing::HeadlessApp app{platform::testing::HeadlessOptions{.width = 1920, .height = 1080}};
  RegisterArenaWorldScreens();
  app.BuildScene([&](Scene&) {
    SceneObject::Create("Option")->AddComponent<Option>();
    SceneObject::Create("Updater")->AddComponent<Updater>();
    Canvas* canvas = DefaultControls::CreateCanvas("Tour", 1000);
    ASSERT_NE(Templates::Instantiate("Prefabs/World/Tour/HubMainBase", canvas->Object()), nullptr);
  });
  app.Step(2);
  CameraMediator* camera = CameraMediator::Instance();
  ASSERT_NE(camera, nullptr);
  camera->GoTo(WorldPort::Destination::World);
  // Waits until the view is no longer dimmed, giving up after 600 steps.
  ASSERT_TRUE(app.StepUntil([&] { return !camera->View()->Dim; }, 600));
  app.Step(5);
  BlackScreen* shade = BlackScreen::Instance();
  ASSERT_NE(shade, nullptr);
  EXPECT_TRUE(shade->Image->Object()->ActiveInHierarchy());
  // The two bounds rule out both a shade that has not begun to fade and one that is already gone.
  EXPECT_GT(shade->CanvasGroup->Alpha(), 0.3f);
  EXPECT_LT(shade->CanvasGroup->Alpha(), 0.7f);
  ASSERT_TRUE(app.Screenshot(platform::testing::OutputDir() + "/world-hub-mid-fade.png"));
  app.Step(20);
  EXPECT_FALSE(shade->Image->Object()->ActiveInHierarchy()) << "the shade has gone";
}

}  // namespace
