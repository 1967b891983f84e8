/*
 * Tests the developer tools in a headless app: the play-time timer, word tiles, canvas tuner, ad
 * panel, free camera, worker thread and the gun and mouse-look prototypes. Pure functions are
 * checked from tables of cases. The others build a scene, step frames by hand and then read the
 * components' public fields. Steps matter, because first-frame setup, slider changes and
 * destruction show their results only after frames have run.
 */
#include <gtest/gtest.h>

#include "leftovers/tools/debug/DebugPanels.h"
#include "leftovers/tools/debug/Prototypes.h"
#include "leftovers/tools/debug/WordTiles.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Templates.h"
#include "platform/store/Preferences.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace leftovers::debug {
namespace {

// The cases sit on both sides of the rounding edge, at 1799 and 1800 seconds, and 1234 hours show
// that longer numbers are not cut to three digits.
TEST(TestTimer, ShowsTheStoredHoursInThreeDigits) {
  const struct {
    float seconds;
    const char* shown;
  } cases[] = {{7000, "002"}, {0, "000"}, {1799, "000"}, {1800, "001"}, {360000, "100"}, {3600.f * 1234, "1234"}};
  for (const auto& c : cases) EXPECT_EQ(TestTimer::FormatHours(c.seconds), c.shown) << c.seconds;
}

TEST(TestTimer, AddsTheTimeSpentByTheMonotonicClock) {
  platform::testing::HeadlessApp app;
  TestTimer::SetTimePlayed(7000);
  Ref<TestTimer> timer;
  app.BuildScene([&](Scene&) { timer = SceneObject::Create("Timer")->AddComponent<TestTimer>(); });
  // Runs the timer's first frame, which starts the clock and reads the stored 7000 seconds;
  // without it the timer would add nothing when destroyed.
  app.Step();
  ASSERT_TRUE(timer);
  EXPECT_EQ(timer->TimeTested, "002");
  // A jump of the wall clock is no time tested.
  app.FixClock(platform::Clock::UtcNow() + std::chrono::hours(5));
  SceneObject::Destroy(timer->Object());
  app.Step();
  // Five hours of wall clock would be 18000 seconds, giving 25000 in total. The 60 second margin
  // is for a slow test run.
  EXPECT_GE(TestTimer::TimePlayed(), 7000);
  EXPECT_LT(TestTimer::TimePlayed(), 7000 + 60);
}

// Both empty results belong to a sum of zero. A positive bonus is green without a plus sign, a
// negative one is red and keeps its minus, and a zero bonus leaves an empty green tag.
TEST(Letter, PointsShowTheBonusInItsColour) {
  const struct {
    int32_t points, adder;
    const char* text;
  } cases[] = {
      {3, -3, ""},
      {5, 2, "5<color=#00ff00ff>2</color>"},
      {5, 0, "5<color=#00ff00ff></color>"},
      {4, -1, "4<color=#ff0000ff>-1</color>"},
      {0, 0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Letter::PointsText(c.points, c.adder), c.text) << c.points << " " << c.adder;
  // Upper-casing has to reach beyond ASCII, to Cyrillic and accented Latin, and must leave a digit
  // as it is.
  EXPECT_EQ(Letter::Upper(U'q'), U'Q');
  EXPECT_EQ(Letter::Upper(U'ж'), U'Ж');
  EXPECT_EQ(Letter::Upper(U'ñ'), U'Ñ');
  EXPECT_EQ(Letter::Upper(U'7'), U'7');
}

class ToolScreens : public ::testing::Test {
 protected:
  // Builds the template under a fresh canvas and lets two frames pass, so callers see the screen
  // after its first-frame setup. The template has to be registered before this is called.
  SceneObject* Open(const char* path) {
    SceneObject* opened = nullptr;
    app.BuildScene([&](Scene&) {
      canvas = DefaultControls::CreateCanvas("Canvas");
      opened = Templates::Instantiate(path, canvas->Object());
    });
    app.Step(2);
    return opened;
  }
  platform::testing::HeadlessApp app;
  Canvas* canvas = nullptr;
};

TEST_F(ToolScreens, TilesShowTheirLetterUpperCasedAndOutlinesOnlyWhenNotSelected) {
  RegisterWordTileScreens();
  SceneObject* root = Open(WordTilesTemplate);
  ASSERT_NE(root, nullptr);
  std::vector<Letter*> tiles = root->GetComponentsInChildren<Letter>();
  ASSERT_EQ(tiles.size(), 5u);
  EXPECT_EQ(tiles[0]->letterText->Text(), "W");
  EXPECT_EQ(tiles[4]->letterText->Text(), "Ж");
  // Four points with no bonus: the same empty tag as in the table of PointsText.
  EXPECT_EQ(tiles[0]->letterPointsText->Text(), "4<color=#00ff00ff></color>");
  EXPECT_EQ(tiles[3]->letterPointsText->Text(), "");
  EXPECT_TRUE(tiles[1]->Select());
  EXPECT_FALSE(tiles[1]->letterOutline->Shown());
  EXPECT_FALSE(tiles[1]->pointsOutline->Shown());
  // Selecting one tile must leave its neighbour's outline alone.
  EXPECT_TRUE(tiles[0]->letterOutline->Shown());
  tiles[1]->SetSelect(false);
  EXPECT_TRUE(tiles[1]->letterOutline->Shown());
  EXPECT_EQ(tiles[1]->image->GetColor(), tiles[1]->NormalColor);
  ASSERT_NE(LetterBoard::Instance(), nullptr);
}

TEST_F(ToolScreens, TheCanvasTunerSetsTheScaleAndPixelsFromItsSliders) {
  RegisterDebugPanelScreens();
  SceneObject* root = Open(CanvasTunerTemplate);
  ASSERT_NE(root, nullptr);
  CanvasDebugger* tuner = root->GetComponentInChildren<CanvasDebugger>();
  ASSERT_NE(tuner, nullptr);
  ASSERT_TRUE(tuner->_s0 && tuner->_s1 && tuner->ReadOut);
  EXPECT_EQ(tuner->_s1->MaxValue(), 200);
  // Checked before a slider is touched: opening the tuner must take over the canvas's value, not
  // change it.
  EXPECT_FLOAT_EQ(tuner->_s1->Value(), canvas->ReferencePixelsPerUnit());
  tuner->_s0->SetValue(0.5f);
  tuner->_s1->SetValue(64);
  // Two frames, because Tick writes the read-out before it applies the sliders: the first frame
  // sets the canvas, the second shows it.
  app.Step(2);
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
  EXPECT_FLOAT_EQ(canvas->ReferencePixelsPerUnit(), 64);
  EXPECT_EQ(tuner->ReadOut->Text(), "ScaleFactor: 0.5\nRefrerencePixels: 64");
  // A slider at 0 leaves the canvas at its smallest scale rather than dividing by zero.
  tuner->_s0->SetValue(0);
  app.Step(2);
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.001f);
}

TEST_F(ToolScreens, TheAdPanelOpensClosesAndLogsWithoutShowingTheIdOutsideADeveloperRun) {
  RegisterDebugPanelScreens();
  SceneObject* root = Open(AdTestTemplate);
  // The argument true includes inactive objects, so the search does not depend on the panel being
  // open.
  AdTester* tester = root->GetComponentInChildren<AdTester>(true);
  ASSERT_NE(tester, nullptr);
  ASSERT_EQ(AdTester::instance(), tester);
  EXPECT_FALSE(tester->_closeButton->ActiveSelf()) << "closed at start";
  EXPECT_TRUE(tester->_openButton->ActiveSelf());
  // No FetchId was set when the panel initialised, so its log already holds the failure line.
  EXPECT_NE(tester->LogText->Text().find("Failed to fetch Advertising ID: "), std::string::npos);
  std::vector<std::string> labels;
  // The first child is the button group. The panel is closed at this point, so the group is
  // inactive and needs the inclusive search.
  for (Button* b : tester->Object()->Children()[0]->GetComponentsInChildren<Button>(true))
    labels.push_back(b->Object()->GetComponentInChildren<Label>(true)->Text());
  EXPECT_EQ(labels, (std::vector<std::string>{"Interstital", "Reward", "Load Interst", "Show Interst", "TODO", "TODO",
                                              "Clear"}));
  tester->_openButton->GetComponentInChildren<Button>()->onClick.Invoke();
  EXPECT_TRUE(tester->_closeButton->ActiveSelf());
  EXPECT_FALSE(tester->_openButton->ActiveSelf());

  for (bool developer : {true, false}) {
    Log::SetDebugBuild(developer);
    // Without clearing, the second pass would still find the id logged by the first.
    tester->Clear();
    tester->FetchId = [](std::string&) { return AdTester::AdvertisingId{"38400000-8cf0-11bd-b23e-10b96e40000d", true}; };
    tester->FetchAdvertisingID();
    // The id must appear exactly when the developer flag is on, while the tracking line below
    // appears in both passes.
    EXPECT_EQ(tester->LogText->Text().find("38400000") != std::string::npos, developer);
    EXPECT_NE(tester->LogText->Text().find("Limit Ad Tracking Enabled: True"), std::string::npos);
  }
  Log::SetDebugBuild(false);
  SceneObject::Destroy(root);
  app.Step();
  AdTester::Log("nobody listens");  // no panel: nothing happens
  EXPECT_EQ(AdTester::instance(), nullptr);
}

TEST_F(ToolScreens, HoldingMinusAndEqualsZoomsTheFreeCameraDownToItsFloor) {
  Ref<CameraController> controller;
  Ref<Camera> camera;
  app.BuildScene([&](Scene&) {
    SceneObject* o = SceneObject::Create("FreeCamera");
    camera = o->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(0.05f);
    controller = o->AddComponent<CameraController>();
  });
  // The controller looks up its camera on the first frame, so this step comes before the keys.
  app.Step();
  // At 100 units a second, a frame longer than 0.0005 seconds carries the size of 0.05 past zero,
  // which makes the floor take effect.
  controller->_zoomSpeed = 100;
  Input::InjectKeyDown(KeyCode::Equals);
  app.Step(3);
  Input::InjectKeyUp(KeyCode::Equals);
  app.Step();
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), CameraController::MinimumSize);
  Input::InjectKeyDown(KeyCode::Minus);
  Input::InjectKeyDown(KeyCode::Up);
  app.Step(2);
  Input::InjectKeyUp(KeyCode::Minus);
  Input::InjectKeyUp(KeyCode::Up);
  app.Step();
  // Growing from 0.001 at 100 units a second, the size passes 1 after about 0.01 seconds of held
  // time.
  EXPECT_GT(camera->OrthographicSize(), 1.f);
  EXPECT_GT(camera->Object()->LocalPosition().y, 0.f);
}

TEST_F(ToolScreens, TheThreadStopsByFlagAndJoin) {
  Ref<ThreadTest> test;
  app.BuildScene([&](Scene&) { test = SceneObject::Create("Threads")->AddComponent<ThreadTest>(); });
  app.Step();
  EXPECT_FALSE(test->ThreadRunning()) << "built, not started";
  // Set before the start because the worker reads it without a lock; the short wait also keeps the
  // test quick.
  test->Interval = std::chrono::milliseconds(5);
  test->TestCoroutines();
  EXPECT_TRUE(test->ThreadRunning());
  while (test->ThreadLines() < 2) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  // Destroying the object stops and joins the worker. If the flag did not reach it, this would
  // hang in the join instead of failing an expectation.
  SceneObject::Destroy(test->Object());
  app.Step();
  EXPECT_FALSE(test);
}

TEST_F(ToolScreens, TheGunFiresPerTapAndStaysSilentWithNoBulletsPerTap) {
  Ref<Carbineshoot> gun;
  app.BuildScene([&](Scene&) {
    SceneObject* o = SceneObject::Create("Carbine");
    BuildScope scope;
    gun = o->AddComponent<Carbineshoot>();
    gun->magazineSize = 6;
    gun->bulletsPerTap = 3;
    gun->allowButtonHold = false;
    gun->spread = 0;
    gun->attackPoint = {0, 0, 0};
    // Stands in for the view ray: whatever the screen point, it hits 10 units ahead on z. With no
    // spread and the muzzle at the origin, a bullet must face exactly along z.
    gun->CastViewRay = [](Vector2) { return std::optional<Vector3>(Vector3{0, 0, 10}); };
  });
  app.Step();
  EXPECT_EQ(gun->bulletsLeft, 6);
  EXPECT_EQ(gun->lastAnimation, "carbineEquip");
  app.Tap({640, 360});
  app.StepSeconds(0.5f);
  EXPECT_EQ(gun->bulletsLeft, 3) << "one tap fires its three bullets";
  ASSERT_EQ(gun->bullets.size(), 3u);
  EXPECT_FLOAT_EQ(gun->bullets[0].facing.z, 1);
  EXPECT_LT(gun->playerRb.velocity.z, 0) << "recoil pushes back";
  // Counted in taps, not bullets: 3 left / 3 per tap = 1, and 6 in the magazine / 3 = 2.
  EXPECT_EQ(gun->AmmunitionText(), "1 / 2");

  // Zero bullets per tap would be a division by zero in that text; the gun must show nothing and
  // spend nothing.
  gun->bulletsPerTap = 0;
  app.Tap({640, 360});
  app.StepSeconds(0.3f);
  EXPECT_EQ(gun->bulletsLeft, 3);
  EXPECT_EQ(gun->AmmunitionText(), "");
  gun->bulletsPerTap = 1;
  Input::InjectKeyDown(KeyCode::R);
  app.Step();
  Input::InjectKeyUp(KeyCode::R);
  EXPECT_TRUE(gun->reloading);
  // Waits a little longer than the reload itself, so that the end does not hang on one exact
  // frame.
  app.StepSeconds(gun->reloadTime + 0.2f);
  EXPECT_FALSE(gun->reloading);
  EXPECT_EQ(gun->bulletsLeft, 6);
}

// A step of 0.01 seconds turns one axis unit into one degree. From 50, another -50 would reach 100
// and is held at 80; the next 10 gives 70, so the limited value is what is stored. Then 200 would
// reach -130 and stops at -80.
TEST(FirstPersonMovement, ThePitchStaysInsideItsLimits) {
  FirstPersonMovement look;
  const struct {
    float axisY, pitch;
  } steps[] = {{-50, 50}, {-50, 80}, {10, 70}, {200, -80}, {-1, -79}};
  for (const auto& s : steps) {
    look.Look({1, s.axisY}, 0.01f);
    EXPECT_FLOAT_EQ(look.Pitch, s.pitch) << s.axisY;
  }
  // Five steps of one degree each: the limits on the pitch do not touch the yaw.
  EXPECT_FLOAT_EQ(look.Yaw, 5);
}

}  // namespace
}  // namespace leftovers::debug
