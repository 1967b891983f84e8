/*
 * Checks the look-up of camera positions, the stepping among arenas, the hub camera as driven
 * through its mediator, and the renderers that draw the backdrops. Rules with many variants are
 * tables of named cases, and the name is printed when a case fails. The hub tests call Build()
 * first, then act through Mediator() or view and let frames pass with app.Step, because glides,
 * fades and end-of-frame callbacks advance only with frames. The drawing tests read pixels back
 * and compare them with a plain sprite or an expected colour.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "arena/client/kit/ports/fakes/FakeHubPort.h"
#include "arena/client/kit/ports/testing/FakeShellPort.h"
#include "arena/client/kit/menu/Menu.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/menu/SubMenu.h"
#include "arena/client/world/cameras/HubTaps.h"
#include "arena/client/world/cameras/CameraRatioFinder.h"
#include "arena/client/world/cameras/HubCameraFixture.h"
#include "arena/client/world/story/ArenaButton.h"
#include "arena/client/world/tileworld/TileWorldView.h"
#include "platform/base/Time.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"

using namespace platform;

namespace {

// Writes the ratio into x of every place, so a found record tells which shape supplied it. The y
// of 0 and the size of 1 play no part in the checks.
CameraRatioObject Shape(float ratio, std::vector<BackgroundTarget> places) {
  CameraRatioObject entry{ratio, {}};
  for (BackgroundTarget t : places) entry.CameraPositions.push_back({static_cast<uint8_t>(t), ratio, 0, 1});
  return entry;
}

// The answer's x names the shape it came from.
TEST(CameraRatioFinderTest, APlaceComesFromTheScreensShapeOrElseTheNearestShapeThatHasIt) {
  using T = BackgroundTarget;
  // An empty "from" means that no record may be found.
  struct Case {
    const char* what;
    std::vector<CameraRatioObject> shapes;
    float aspect;
    T target;
    std::optional<float> from;
  };
  // The tie is exact: 1.75 lies 0.25 from both 1.5 and 2.0, and all three are exact as floats, so
  // only the listing order can decide. In "nearest wins", 2.0 is 0.22 from 2.22 but 0.67 from
  // 1.33. Infinity is what a width divided by a height of zero gives.
  const std::vector<Case> cases{
      {"hundredths match", {Shape(1.7777f, {T::Sky}), Shape(2.0f, {T::Sky})}, 1.7786f, T::Sky, 1.7777f},
      {"the exact shape lacks the place", {Shape(2.0f, {T::Sky}), Shape(2.1f, {T::Sky, T::Shop})}, 2.0f, T::Shop, 2.1f},
      {"a tie goes to the first listed", {Shape(1.5f, {T::Shop}), Shape(2.0f, {T::Shop})}, 1.75f, T::Shop, 1.5f},
      {"the tie in the other order", {Shape(2.0f, {T::Shop}), Shape(1.5f, {T::Shop})}, 1.75f, T::Shop, 2.0f},
      {"nearest wins", {Shape(1.33f, {T::Online}), Shape(2.22f, {T::Online})}, 2.0f, T::Online, 2.22f},
      {"no shape has the place", {Shape(1.7777f, {T::Sky})}, 1.7777f, T::Shop, std::nullopt},
      {"empty table", {}, 1.7777f, T::Sky, std::nullopt},
      {"a screen without height", {Shape(1.7777f, {T::Sky})}, std::numeric_limits<float>::infinity(), T::Sky,
       std::nullopt},
  };
  for (const Case& c : cases) {
    // The record found points into this table, so it is examined before the table goes at the end
    // of the round.
    CameraRatioObjects table{c.shapes};
    const CameraPosition* p = CameraRatioFinder::GetCoordinates(&table, c.target, c.aspect);
    if (!c.from) {
      EXPECT_EQ(p, nullptr) << c.what;
      continue;
    }
    // Stops the test here, since the next line reads through the pointer.
    ASSERT_NE(p, nullptr) << c.what;
    EXPECT_FLOAT_EQ(p->x, *c.from) << c.what;
  }
  EXPECT_EQ(CameraRatioFinder::GetCoordinates(nullptr, T::Sky, 1.7f), nullptr);
}

// Damage is judged at two levels. The first two shapes fall to their ratio, not a number and zero,
// though the place inside each is sound. The third shape stays and loses five of its six records.
TEST(CameraRatioFinderTest, ADamagedTableKeepsOnlyUsableShapesAndPlaces) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  CameraRatioObjects table{{{nan, {{0, 1, 1, 1}}},
                            {0, {{0, 1, 1, 1}}},
                            {1.5f,
                             {{0, 1, 1, 4},      // kept
                              {1, nan, 1, 4},    // no position
                              {6, 1, 1, 0},      // no size
                              {7, 1, 1, -2},     // no size
                              {50, 1, 1, 4},     // no such place
                              {101, 1, 1, 4}}}}};  // Size is no place
  table.DropUnusable();
  // Both sizes are asserted before the indexing below, which would otherwise read past the end of
  // an empty list.
  ASSERT_EQ(table.Ratios.size(), 1u);
  ASSERT_EQ(table.Ratios[0].CameraPositions.size(), 1u);
  EXPECT_EQ(table.Ratios[0].CameraPositions[0].background_target, 0);
}

// Asks for each place at each recorded ratio. A shape that lacks a place still passes when another
// shape has it, because the finder falls back to the nearest one that does; the test demands an
// answer, not a complete shape.
TEST(CameraRatioFinderTest, TheShippedTableFramesEveryPlaceAtEveryShape) {
  CameraRatioObjects::LoadCameraRatios();
  ASSERT_TRUE(CameraRatioObjects::Loaded);
  ASSERT_FALSE(CameraRatioObjects::Loaded->Ratios.empty());
  for (const CameraRatioObject& shape : CameraRatioObjects::Loaded->Ratios)
    for (int t : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 100})
      EXPECT_NE(CameraRatioFinder::GetCoordinates(CameraRatioObjects::Loaded.get(), static_cast<BackgroundTarget>(t), shape.ratio),
                nullptr)
          << "place " << t << " at " << shape.ratio;
  // Loaded is static and outlives this test, so it is emptied for the tests that follow.
  CameraRatioObjects::Loaded.reset();
}

// A chapter backdrop with n arena buttons, some hidden.
struct ChapterBackdrop {
  explicit ChapterBackdrop(int n, std::vector<int> hidden = {}) {
    app.BuildScene([&](Scene&) {
      // Present because moving among arenas also stores the arena reached in Option, which the
      // cases read back.
      SceneObject::Create("Option")->AddComponent<Option>();
      SceneObject* o = SceneObject::Create("Chapter");
      backdrop = o->AddComponent<BackgroundParallax>();
      backdrop->Type = BackgroundParallax::LobbyBackgroundType::ChapterSelect;
      for (int i = 0; i < n; ++i) {
        SceneObject* b = SceneObject::Create("Arena " + std::to_string(i), o);
        // Buttons stand 10 units apart, so the x handed back names the button: 90 is the tenth.
        b->SetLocalPosition({10.f * static_cast<float>(i), 1, 0});
        b->AddComponent<ArenaButton>()->ArenaID = i;
      }
    });
    // Init runs after the scene holds all the buttons and before ArenaButtons is indexed for the
    // hidden ones.
    backdrop->Init({});
    for (int h : hidden) backdrop->ArenaButtons[h]->SetState(ArenaLockType::Hidden);
  }
  platform::testing::HeadlessApp app;
  BackgroundParallax* backdrop = nullptr;
};

// Two kinds of answer share one int column: for next and previous it is 0 or 1, whether another
// arena lies beyond; for a chosen arena it is one of the backdrop's codes.
TEST(BackgroundParallaxTest, MovesAmongTheArenaButtonsStayOnTheMapAndSayWhatLiesBeyond) {
  struct Case {
    const char* what;
    int buttons;
    std::vector<int> hidden;
    int from;
    char move;  // n next, p previous, a arena
    int index;  // for a
    int answer;
    int lands;
  };
  // A hidden button counts as the end of the map. From 4 with 6 hidden, next lands on 5 and
  // answers false; choosing 5 with 4 hidden answers kAtFirst although 5 is not the first button.
  // An index outside the map is drawn to its end: 12 lands on 9 and -5 on 0.
  const std::vector<Case> cases{
      {"next to the last", 10, {}, 8, 'n', 0, false, 9},
      {"next past the last", 10, {}, 9, 'n', 0, false, 9},
      {"next with one beyond", 10, {}, 3, 'n', 0, true, 4},
      {"next before a hidden one", 10, {6}, 4, 'n', 0, false, 5},
      {"previous to the first", 10, {}, 1, 'p', 0, false, 0},
      {"previous after a hidden one", 10, {2}, 4, 'p', 0, false, 3},
      {"the first", 10, {}, 4, 'a', 0, BackgroundParallax::kAtFirst, 0},
      {"past the last", 10, {}, 4, 'a', 12, BackgroundParallax::kAtLast, 9},
      {"far below", 10, {}, 4, 'a', -5, BackgroundParallax::kAtFirst, 0},
      {"far above", 10, {}, 4, 'a', 1000, BackgroundParallax::kAtLast, 9},
      {"between", 10, {}, 0, 'a', 5, BackgroundParallax::kBetween, 5},
      {"after a hidden one", 10, {4}, 0, 'a', 5, BackgroundParallax::kAtFirst, 5},
      {"before a hidden one", 10, {6}, 0, 'a', 5, BackgroundParallax::kAtLast, 5},
      {"no buttons: next", 0, {}, 0, 'n', 0, false, 0},
      {"no buttons: previous", 0, {}, 0, 'p', 0, false, 0},
      {"no buttons: arena", 0, {}, 0, 'a', 3, BackgroundParallax::kNotInChapterSelect, 3},
  };
  for (const Case& c : cases) {
    ChapterBackdrop chapter(c.buttons, c.hidden);
    BackgroundParallax& b = *chapter.backdrop;
    b.ArenaIndex = c.from;
    // Starts away from zero, so that finding zero below proves the call wrote it.
    Vector3 at{-1, -1, -1};
    const int answer = c.move == 'n' ? b.MoveToNextArena(at) : c.move == 'p' ? b.MoveToPreviousArena(at) : b.MoveToArena(c.index, at);
    EXPECT_EQ(answer, c.answer) << c.what;
    // Without buttons there is nowhere to land, so only the cleared position and the answer count;
    // the landing column is not read.
    if (c.buttons == 0) {
      EXPECT_EQ(at, Vector3{}) << c.what;
      continue;
    }
    EXPECT_EQ(b.ArenaIndex, c.lands) << c.what;
    EXPECT_FLOAT_EQ(at.x, 10.f * static_cast<float>(c.lands)) << c.what;
    // The stored index has to match the arena reached, not the one asked for, when the two differ.
    EXPECT_EQ(Option::Instance()->CurrentArenaIndex(), c.lands) << c.what;
  }
}

TEST(BackgroundParallaxTest, LayersMoveByTheirShareAndALobbyHasNoArenas) {
  platform::testing::HeadlessApp app;
  BackgroundParallax* lobby = nullptr;
  SceneObject *near = nullptr, *far = nullptr;
  app.BuildScene([&](Scene&) {
    SceneObject* o = SceneObject::Create("Lobby");
    lobby = o->AddComponent<BackgroundParallax>();
    near = SceneObject::Create("Near", o);
    far = SceneObject::Create("Far", o);
    far->SetLocalPosition({0, 0, 5});
    // The empty entry in the middle checks that layers and amplitudes stay paired by index: the
    // far layer has to get -1, not the 1 that belongs to the gap.
    lobby->_transforms = {near, nullptr, far};
    lobby->_amplitude = {0.5f, 1, -1};
  });
  lobby->Init({3, 4, 0});
  EXPECT_EQ(lobby->InitialCameraPosition, (Vector3{3, 4, 0}));
  // Each layer moves by the shift times its amplitude: (2, -4) gives (1, -2) at 0.5 and (-2, 4) at
  // -1. The far layer's depth of 5 stays as it was.
  lobby->UpdateParallaxPosition({2, -4});
  EXPECT_EQ(near->Position(), (Vector3{1, -2, 0}));
  EXPECT_EQ(far->Position(), (Vector3{-2, 4, 5}));
  // Back to the position each layer had at Init, not merely back by the last shift.
  lobby->ResetInitialPosition();
  EXPECT_EQ(far->Position(), (Vector3{0, 0, 5}));
  EXPECT_FALSE(lobby->Bounds_MinX_MaxX_MinY().has_value()) << "no bounds picture: nothing holds the camera";
  Vector3 at;
  EXPECT_EQ(lobby->MoveToArena(2, at), BackgroundParallax::kNotInChapterSelect);
  EXPECT_FALSE(lobby->MoveToNextArena(at));
}

// The base picture carries no words: each building's board gets its name written over it in the
// player's language, inside the picture, and rewritten when the language changes.
TEST_F(HubCameraFixture, TheBasesBoardsNameTheBuildingsInThePlayersLanguage) {
  Build();
  SceneObject* base = SceneObject::Find("Base");
  ASSERT_NE(base, nullptr);
  const Rect picture = base->GetComponent<SpriteRenderer>()->Bounds();
  std::vector<WorldText*> signs = base->GetComponentsInChildren<WorldText>(false);
  ASSERT_EQ(signs.size(), 7u);
  // Each sign has to stand to the right of the one before. That fixes the order of the list, which
  // the indices below rely on to mean a certain building.
  float lastX = -1e9f;
  for (WorldText* sign : signs) {
    const Vector3 at = sign->Object()->Position();
    EXPECT_GT(at.x, lastX) << sign->Text();
    lastX = at.x;
    EXPECT_TRUE(at.x > picture.x && at.x < picture.x + picture.width && at.y > picture.y && at.y < picture.y + picture.height)
        << sign->Text() << " stands off the picture";
  }
  EXPECT_EQ(signs[1]->Text(), "Forge");
  EXPECT_EQ(signs[5]->Text(), "Shop");
  option->SetLanguage(LanguageType::Russian);
  // The signs are rewritten as frames pass, so one frame goes by before the texts are read.
  app.Step();
  EXPECT_EQ(signs[1]->Text(), "Кузница");
  EXPECT_EQ(signs[5]->Text(), "Магазин");
  option->SetLanguage(LanguageType::Spanish);
  app.Step();
  EXPECT_EQ(signs[6]->Text(), "En línea");
  option->SetLanguage(LanguageType::English);
}

TEST_F(HubCameraFixture, SetUpShowsTheLobbyAtTheSkyAndJumpsStandAtOnce) {
  Build();
  ASSERT_NE(Mediator(), nullptr);
  EXPECT_EQ(view->CurrentBackgroundTarget(), BackgroundTarget::Sky);
  EXPECT_EQ(At().x, 0);
  // The size recorded for the sky, which shows that the small size set in Init was replaced.
  EXPECT_FLOAT_EQ(Cam()->OrthographicSize(), 4);
  EXPECT_TRUE(view->LobbyBackground->Object()->ActiveSelf());
  EXPECT_FALSE(view->ChapterBackground->Object()->ActiveSelf());
  // No frame passes between the jump and the checks, so the camera has to stand there when the
  // call returns.
  Mediator()->JumpTo(BackgroundTarget::Shop);
  EXPECT_FLOAT_EQ(At().x, 12);
  EXPECT_EQ(view->State(), CameraView::CameraState::nothing);
}

TEST_F(HubCameraFixture, AGlideArrivesZoomingAndAPlaceWithoutPositionStillRunsItsCallback) {
  Build();
  Mediator()->MoveTo(BackgroundTarget::Online);
  EXPECT_EQ(view->State(), CameraView::CameraState::moving);
  ASSERT_TRUE(app.StepUntil([&] { return view->State() == CameraView::CameraState::nothing; }, 1200));
  // The slow lobby glide eases in and rests once a frame moves it less than 1e-4.
  EXPECT_NEAR(At().x, 16, 0.01);
  EXPECT_FLOAT_EQ(Cam()->OrthographicSize(), 4);

  // Relies on the fixture listing RoamWorld last in its first shape.
  CameraRatioObjects::Loaded->Ratios[0].CameraPositions.pop_back();  // RoamWorld goes
  bool arrived = false;
  // Armed after the first glide has ended, so only the failed move below can run it.
  view->OnStopMthd = [&] { arrived = true; };
  EXPECT_FALSE(view->MoveTo(BackgroundTarget::RoamWorld));
  EXPECT_EQ(At().x, 0);
  EXPECT_EQ(At().y, 0);
  EXPECT_FALSE(arrived) << "at the end of the frame, not at once";
  app.Step();
  EXPECT_TRUE(arrived);
}

TEST_F(HubCameraFixture, GoingToTheWorldGlidesUnderAFadeAndOpensItsMenuOnArrival) {
  Build();
  Lifetimed owner;
  FakeShellPort shell;
  std::vector<kit::Menu::TypeOfMenu>& opened = shell.menus;
  // A known starting place, which makes the way to the world 14 units long; the fade time checked
  // below is worked out from that.
  Mediator()->JumpTo(BackgroundTarget::MainBase);
  Mediator()->GoTo(WorldPort::Destination::World);
  EXPECT_FLOAT_EQ(view->CurrentSpeed(), 4);
  EXPECT_FLOAT_EQ(view->timeToAlpha, 0.4f);
  // Kept now because the fade is measured against it later: 14 units at speed 4 make 7 seconds.
  const float total = view->totalTimeToTravel;
  EXPECT_FLOAT_EQ(total, 14.f / 4 * 2);
  BlackScreen* black = BlackScreen::Instance();
  ASSERT_NE(black, nullptr);
  const float dt = Time::DeltaTime();
  // 0.3 seconds stays below the delay of 0.4, while the second wait brings the time to about 0.6,
  // where the shade should be near 0.2 / 7, or 0.03.
  app.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(black->CanvasGroup->Alpha(), 0) << "no shade before 0.4 s";
  EXPECT_TRUE(black->Image->Object()->ActiveSelf());
  app.StepSeconds(0.3f);
  // Allows for one frame of difference between the time read from the view and the shade last
  // drawn, plus a little rounding.
  EXPECT_NEAR(black->CanvasGroup->Alpha(), (view->timeTraveled - 0.4f) / total, dt / total + 1e-4f);
  EXPECT_TRUE(black->Image->Object()->ActiveSelf()) << "the shade stays while the camera drives it";
  // The menu waits for the arrival; the fade having begun is not enough.
  EXPECT_TRUE(opened.empty());
  ASSERT_TRUE(app.StepUntil([&] { return !opened.empty(); }, 2400));
  EXPECT_EQ(opened, std::vector{kit::Menu::TypeOfMenu::WorldArena});
  EXPECT_FLOAT_EQ(black->alpha, 1);
  EXPECT_FALSE(view->Dim);

  opened.clear();
  // Pretends that the camera is already at the world. No frame passes before the next check, so a
  // menu that waited for a glide would not be in the list yet.
  view->currentBackgroundTarget = BackgroundTarget::RoamWorld;
  Mediator()->GoTo(WorldPort::Destination::Survival);
  EXPECT_EQ(opened, std::vector{kit::Menu::TypeOfMenu::SurvivalMode}) << "from the world the menu opens at once";
}

TEST_F(HubCameraFixture, ThePagesOfTheMenuOpenInTheSameFrameWithoutAMove) {
  Build();
  Lifetimed owner;
  kit::Menu* menu = nullptr;
  SubMenu* shop = nullptr;
  SubMenu* character = nullptr;
  // A menu with three pages. Forge, Spells and Character share the Character page and differ only
  // in the tab chosen on it.
  app.BuildScene([&](Scene&) {
    SceneObject* o = SceneObject::Create("Lobby");
    menu = o->AddComponent<kit::Menu>();
    SceneObject::Create("Landing", o)->AddComponent<SubMenu>()->_SubMenuType = SubMenu::SubMenuType::LandingLobby;
    shop = SceneObject::Create("Shop", o)->AddComponent<SubMenu>();
    shop->_SubMenuType = SubMenu::SubMenuType::Shop;
    character = SceneObject::Create("Character", o)->AddComponent<SubMenu>();
    character->_SubMenuType = SubMenu::SubMenuType::Character;
  }, "Menus");
  menu->Init();
  FakeShellPort shell;
  shell.current = menu;
  FakeHubPort hub;
  const Vector3 before = At();
  Mediator()->GoTo(WorldPort::Destination::Shop);
  EXPECT_EQ(menu->CurrentSubMenu(), shop);
  Mediator()->GoTo(WorldPort::Destination::Forge);
  EXPECT_EQ(menu->CurrentSubMenu(), character);
  Mediator()->GoTo(WorldPort::Destination::Spells);
  Mediator()->GoTo(WorldPort::Destination::Character);
  // The tabs come in the order of the calls: Forge 2, Spells 3, Character 1. The page is handed
  // over each time, which the list of three equal pages below confirms.
  EXPECT_EQ(hub.Calls("SelectCharacterTab"),
            (std::vector<std::string>{"SelectCharacterTab 2", "SelectCharacterTab 3", "SelectCharacterTab 1"}));
  EXPECT_EQ(hub.tabPages, (std::vector<SubMenu*>(3, character)));
  // Opening a page leaves the camera alone: neither its position nor its state has changed.
  EXPECT_EQ(At(), before);
  EXPECT_EQ(view->State(), CameraView::CameraState::nothing);
}

TEST_F(HubCameraFixture, ANewScreenShapeMidGlideJumpsToThePlaceForThatShape) {
  Build();
  // Holds only the shop, at a spot and size unlike those of the other shape, where the shop is at
  // x 12. Which record was used can be read from the camera.
  CameraRatioObject wide{2.0f, {}};
  wide.CameraPositions.push_back({static_cast<uint8_t>(BackgroundTarget::Shop), -5, 1, 3});
  CameraRatioObjects::Loaded->Ratios.push_back(wide);
  Mediator()->MoveTo(BackgroundTarget::Shop);
  app.Step(5);
  // Makes sure that the glide is still under way, as the change of shape has to interrupt it.
  ASSERT_EQ(view->State(), CameraView::CameraState::moving);
  // A target of 2000 by 1000 pixels turns the camera's aspect into 2.0, the ratio added above.
  Cam()->SetTargetTexture(std::make_shared<RenderTexture>(2000, 1000));
  app.Step();
  EXPECT_FLOAT_EQ(At().x, -5);
  EXPECT_FLOAT_EQ(Cam()->OrthographicSize(), 3);
  EXPECT_EQ(view->State(), CameraView::CameraState::nothing);
}

TEST_F(HubCameraFixture, AGlideIntoABoundStopsAtTheEdge) {
  Build();
  const Vector3 bounds = *view->LobbyBackground->Bounds_MinX_MaxX_MinY();
  // The goal lies 50 units past the bound and cannot be reached, so the glide can end only by
  // being found to have stalled.
  view->MoveToPosition(bounds.x - 50, 0.5f);
  ASSERT_TRUE(app.StepUntil([&] { return view->State() == CameraView::CameraState::nothing; }, 1200));
  // Half the view's width in world units; the camera's x less this is the left edge of what is
  // seen, which has to rest on the bound.
  const float half = Cam()->OrthographicSize() * Cam()->PixelWidth() / Cam()->PixelHeight();
  EXPECT_NEAR(At().x - half, bounds.x, 1e-3);
}

TEST_F(HubCameraFixture, OnlyTapsOnTheGroundBandPressTheHubsFigures) {
  Build();
  // The base's own chickens and figures stand on the band too: only the test's chickens are there.
  if (SceneObject* life = SceneObject::Find("AmbientLife")) life->SetActive(false);
  Lifetimed owner;
  std::vector<std::string> pressed;
  // The band reaches from -1.5 to -0.7. The collider around -0.6 spans -0.75 to -0.45 and so dips
  // into the band, but the tap at its centre lies above it and must not count; -1.1 is well
  // inside.
  for (float y : {-0.6f, -1.1f}) {
    app.BuildScene([&](Scene&) {
      SceneObject* chicken = SceneObject::Create("Chicken " + std::to_string(y));
      chicken->SetPosition({0, y, 0});
      chicken->AddComponent<BoxCollider2D>()->size = {0.3f, 0.3f};
    }, "Chicken " + std::to_string(y));
  }
  HubTaps::Chicken.Set(&owner, [&](SceneObject* o) {
    pressed.push_back(o->Name());
    return true;
  });
  app.Step(2);
  for (float y : {-0.6f, -1.1f}) {
    // Turned into pixels because HandleTap takes a screen point and converts it back to the world
    // itself.
    const Vector3 screen = Cam()->WorldToScreenPoint({0, y, 0});
    view->HandleTap({screen.x, screen.y});
  }
  EXPECT_EQ(pressed, std::vector<std::string>{"Chicken " + std::to_string(-1.1f)});
}

TEST_F(HubCameraFixture, TapsOnTheTileWorldOverTheHubLeaveTheHubAlone) {
  Build();
  if (SceneObject* life = SceneObject::Find("AmbientLife")) life->SetActive(false);
  Lifetimed owner;
  int pressed = 0;
  app.BuildScene([&](Scene&) {
    SceneObject* chicken = SceneObject::Create("Chicken");
    chicken->SetPosition({0, -1.1f, 0});
    chicken->AddComponent<BoxCollider2D>()->size = {0.3f, 0.3f};
  }, "Chicken");
  HubTaps::Chicken.Set(&owner, [&](SceneObject*) {
    ++pressed;
    return true;
  });
  app.Step(2);
  const Vector3 screen = Cam()->WorldToScreenPoint({0, -1.1f, 0});
  const Vector3 before = At();
  // Goes through the app's input rather than HandleTap, so the view's own frame work is covered as
  // well.
  app.Tap({screen.x, screen.y});
  // The count that gives the later ones meaning: the chicken can be hit at this point, so silence
  // under the tile world is due to that world.
  ASSERT_EQ(pressed, 1) << "the hub takes its taps";
  // The road into the tile world: its view covers the hub.
  world::RegisterWorldTileWorldScreens();
  world::TileWorldView* shown = nullptr;
  app.BuildScene([&](Scene&) {
    platform::Canvas* canvas = platform::DefaultControls::CreateCanvas("WorldCanvas", 10);
    shown = platform::Templates::Instantiate(world::TileWorldView::TEMPLATE, canvas->Object())->GetComponent<world::TileWorldView>();
  }, "World");
  app.Step(3);
  ASSERT_EQ(world::TileWorldView::Shown(), shown);
  for (int i = 0; i < 3; ++i) app.Tap({screen.x, screen.y});
  EXPECT_EQ(pressed, 1) << "a tap on the world presses nothing of the hub";
  EXPECT_EQ(At(), before);
  EXPECT_FALSE(view->Enabled()) << "the hub camera rests while the world has the screen";
  // Back to the base: the hub takes taps again.
  shown->Leave();
  app.Step();
  app.Tap({screen.x, screen.y});
  EXPECT_EQ(pressed, 2);
}

TEST_F(HubCameraFixture, TheWorldCameraTakesTheHubAtSizeEightAndGivesItBack) {
  Build();
  Mediator()->JumpTo(BackgroundTarget::Character);
  // Set by hand to a size unlike the one recorded for the place, so that its return below shows it
  // was remembered and not looked up.
  Cam()->SetOrthographicSize(3.5f);
  CameraMediator::SwitchToWorldCamera(true);
  EXPECT_FLOAT_EQ(Cam()->OrthographicSize(), 8);
  EXPECT_EQ(view->CurrentBackgroundTarget(), BackgroundTarget::RoamWorld);
  EXPECT_FALSE(view->Enabled());
  // Several frames, in which a hub camera still at work could have changed the size.
  app.Step(10);
  EXPECT_FLOAT_EQ(Cam()->OrthographicSize(), 8) << "the hub camera rests while the world has it";
  CameraMediator::SwitchToWorldCamera(false);
  EXPECT_FLOAT_EQ(Cam()->OrthographicSize(), 3.5f);
  // The size comes back at once, but the place does not: the camera glides to the main base
  // instead of returning to Character, where it stood before.
  EXPECT_EQ(view->CurrentBackgroundTarget(), BackgroundTarget::MainBase);
  EXPECT_EQ(view->State(), CameraView::CameraState::moving);
  EXPECT_EQ(view->TargetPosition, (Vector2{2, 0.5f}));
  EXPECT_TRUE(view->Enabled());
}

TEST_F(HubCameraFixture, TheAuthoringToolsCameraStaysWhereItIs) {
  // Built this way, the fixture installs the mediator whose moves and jumps do nothing. The 30
  // frames below would reveal a glide that had started all the same.
  Build(true);
  ASSERT_NE(dynamic_cast<EmptyCameraMediator*>(Mediator()), nullptr);
  const Vector3 before = At();
  Mediator()->MoveTo(BackgroundTarget::Shop);
  Mediator()->JumpTo(BackgroundTarget::Online);
  app.Step(30);
  EXPECT_EQ(At(), before);
}

}  // namespace

#include "arena/client/world/cameras/BackdropDetails.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// An orthographic camera ten units in front, 18 pixels a unit on a 320x180 screen.
Camera* PixelEye() {
  // Size 5 is half the height, so 10 units fill 180 pixels: 18 pixels a unit, and about 17.8 units
  // across.
  SceneObject* eye = SceneObject::Create("Camera");
  eye->SetPosition({0, 0, -10});
  auto* camera = eye->AddComponent<Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5);
  return camera;
}

TEST(BackdropDetailsTest, ArenaPicturesAlternateAndFollowersMoveByTheirLayersShare) {
  platform::testing::HeadlessApp app;
  BackgroundAnimator* animator = nullptr;
  Parallax* parallax = nullptr;
  SceneObject *target = nullptr, *front = nullptr, *back = nullptr;
  std::vector<SceneObject*> arenas;
  app.BuildScene([&](Scene&) {
    SceneObject* o = SceneObject::Create("Arenas");
    animator = o->AddComponent<BackgroundAnimator>();
    animator->_bg = o->AddComponent<SpriteRenderer>();
    // The six pictures serve three arenas, two each; the second arena has "2" and "3".
    for (int i = 0; i < 6; ++i) animator->bg_sprites.push_back(Sprite::Create(nullptr, {0, 0, 1, 1}, {0.5f, 0.5f}, 100, std::to_string(i)));
    SceneObject* canvas = SceneObject::Create("Pictures", o);
    for (int i = 0; i < 3; ++i) arenas.push_back(SceneObject::Create("Arena " + std::to_string(i), canvas));
    animator->_canvas = canvas;
    target = SceneObject::Create("Target");
    SceneObject* p = SceneObject::Create("Follower");
    parallax = p->AddComponent<Parallax>();
    front = SceneObject::Create("Front", p);
    back = SceneObject::Create("Back", p);
    parallax->targetTransform = target;
    parallax->parallaxLayers = {front, back};
    parallax->layerSensitivity = {1, 1};
  });
  // With the first arena off, the second is the first one active, and its pair has to be chosen.
  arenas[0]->SetActive(false);
  app.Step();
  std::vector<std::string> shown;
  // Four looks half a second apart: neighbours have to differ and every other one has to agree,
  // which is what alternating between two pictures gives.
  for (int i = 0; i < 4; ++i) {
    shown.push_back(animator->_bg->GetSprite()->Name());
    app.StepSeconds(0.5f);
  }
  EXPECT_NE(shown[0], shown[1]);
  EXPECT_EQ(shown[0], shown[2]);
  for (const std::string& name : shown) EXPECT_TRUE(name == "2" || name == "3") << "the first arena shown is the second";

  // Two layers of equal sensitivity separate the share due to order from the one due to
  // sensitivity: the front one goes the whole way, the back one half of it.
  target->SetPosition({4, 2, 0});
  app.Step();
  EXPECT_EQ(front->Position(), (Vector3{4, 2, 0}));
  EXPECT_EQ(back->Position(), (Vector3{2, 1, 0})) << "the second of two layers moves half as far";
}

TEST(BackdropDetailsTest, ScrollingPicturesSlideByTheirOwnSpeedAndWrap) {
  platform::testing::HeadlessApp app;
  ScrollBackground* scroll = nullptr;
  SpriteRenderer *slow = nullptr, *fast = nullptr;
  app.BuildScene([&](Scene&) {
    SceneObject* o = SceneObject::Create("Clouds");
    scroll = o->AddComponent<ScrollBackground>();
    slow = SceneObject::Create("Slow", o)->AddComponent<SpriteRenderer>();
    fast = SceneObject::Create("Fast", o)->AddComponent<SpriteRenderer>();
    // Three renderers but two speeds: the empty one also has no speed of its own.
    scroll->_renderer = {slow, fast, nullptr};  // a renderer gone is passed over
    scroll->_speed = {0.1f, 0.75f};
  });
  // After 2 seconds the slow picture is at 0.2. The fast one has gone 1.5 turns and has to read
  // 0.5, hence the single turn taken off below.
  app.StepSeconds(2);
  EXPECT_NEAR(scroll->time, 2, 0.05f);
  EXPECT_NEAR(slow->TextureOffset().x, 0.1f * scroll->time, 1e-4f);
  EXPECT_NEAR(fast->TextureOffset().x, 0.75f * scroll->time - 1, 1e-4f) << "past a whole turn it starts again";
  EXPECT_EQ(fast->TextureOffset().y, 0);
}

// A drifting picture lands on exactly the pixels the plain sprite renderer gives it, at every offset
// and at each size the view treats its own way (1:1, scaled, scaled far past the screen), and keeps
// no new copy of the picture as it drifts.
TEST(BackdropDetailsTest, ADriftingPictureDrawsAsASpriteWithoutKeepingCopiesAsItDrifts) {
  platform::testing::HeadlessApp app({.width = 320, .height = 180});
  // Stripes of colour under alpha that is clear, opaque or in between, so a pixel from the wrong
  // source column or row shows.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* px = static_cast<uint32_t*>(surface->pixels);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) {
      // Stripes 8 pixels wide take turns at clear, opaque and partly clear. The last kind rises
      // from 90 in the top row to 214 in the bottom one, so rows differ in alpha too.
      const uint32_t a = (x / 8) % 3 == 0 ? 0 : (x / 8) % 3 == 1 ? 255 : 90 + 4 * y;
      // Red follows the column and green the row, in steps of 4 and 8, so no two pixels of the
      // picture share a colour. The row step is taken from the pitch, which may be wider than the
      // picture.
      px[y * (surface->pitch / 4) + x] = (a << 24) | (static_cast<uint32_t>(x * 4) << 16) | (static_cast<uint32_t>(y * 8) << 8) | 0x40;
    }
  // Each its own picture of the same pixels: copies kept for the one are no copies of the other.
  auto sprite = Sprite::Create(std::make_shared<Texture>("Stripes", SDL_DuplicateSurface(surface)), {0, 0, 64, 32});
  auto same = Sprite::Create(std::make_shared<Texture>("Stripes", surface), {0, 0, 64, 32});
  SpriteRenderer* plain = nullptr;
  DriftingSpriteRenderer* drifting = nullptr;
  app.BuildScene([&](Scene&) {
    Camera* camera = PixelEye();
    camera->SetBackgroundColor({0.1f, 0.3f, 0.2f, 1});
    plain = SceneObject::Create("Plain")->AddComponent<SpriteRenderer>(sprite);
    drifting = SceneObject::Create("Drifting")->AddComponent<DriftingSpriteRenderer>(same);
  });
  SDL_Renderer* sdl = app.App().GetBackend().Renderer();
  // Shows one of the two renderers, draws a frame and reads the whole screen back. The other is
  // switched off, so each result comes from one renderer alone.
  auto frame = [&](SpriteRenderer* shown, Vector2 offset) {
    plain->Object()->SetActive(shown == plain);
    drifting->Object()->SetActive(shown == drifting);
    shown->SetTextureOffset(offset);
    app.Step();
    std::vector<uint32_t> pixels(320 * 180);
    SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 320 * 4);
    return pixels;
  };
  // The picture is 0.64 units wide, or 11.52 pixels at 18 a unit. The first scale, about 5.56,
  // brings it to its own 64 pixels; 7.3 gives 84, and 420 gives about 4838 on a screen of 320.
  const struct {
    const char* what;
    float scale;
    Vector2 at;
  } sizes[] = {{"1:1", 64 / (0.64f * 18), {0.3f, 0.2f}}, {"scaled", 7.3f, {-1.1f, 0.4f}}, {"far past the screen", 420, {60, -20}}};
  for (const auto& size : sizes) {
    for (SpriteRenderer* r : {plain, static_cast<SpriteRenderer*>(drifting)}) {
      r->Object()->SetLocalScale({size.scale, size.scale});
      r->Object()->SetPosition({size.at.x, size.at.y, 0});
    }
    const Vector2 offsets[] = {{0.25f, 0}, {0.7f, 0.4f}, {0, 0.1f}, {0.9f, 0}};
    std::vector<std::vector<uint32_t>> want;
    for (Vector2 offset : offsets) {
      // Drawn once and thrown away, so that the frame kept is the second one.
      frame(plain, offset);
      want.push_back(frame(plain, offset));  // drawn from a kept copy by now, where the view keeps one
    }
    // Measured after the plain renderer has drawn every offset, so its copies are in the count and
    // anything above it comes from the drifting one.
    const size_t held = Texture::VariantBytes();
    for (size_t i = 0; i < std::size(offsets); ++i) {
      frame(drifting, offsets[i]);
      EXPECT_EQ(frame(drifting, offsets[i]), want[i]) << size.what << " at " << offsets[i].x << ", " << offsets[i].y;
    }
    EXPECT_LE(Texture::VariantBytes(), held) << size.what << ": no copy made";
  }
}

// A layer leaves out only the pixels a nearer layer's opaque parts hide: far past the screen any of
// them, else the rows hidden across the view. The cover is drawn first here, so that what the layer
// leaves out shows; the camera does not clear, so no backdrop covering the view is taken to hide
// what was drawn before it.
TEST(BackdropDetailsTest, ABackdropLayerLeavesOutOnlyThePixelsANearerLayersOpaquePartsHide) {
  platform::testing::HeadlessApp app({.width = 320, .height = 180});
  // A 16 by 16 picture of two flat halves, the upper 8 rows in one colour and the lower 8 in the
  // other, so that one pixel read from each half is enough.
  auto picture = [](uint32_t top, uint32_t bottom) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) static_cast<uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x] = y < 8 ? top : bottom;
    return Sprite::Create(std::make_shared<Texture>("Layer", surface), {0, 0, 16, 16});
  };
  BackdropLayerRenderer* layer = nullptr;
  SpriteRenderer* cover = nullptr;
  app.BuildScene([&](Scene&) {
    Camera* camera = PixelEye();
    camera->SetClearMode(CameraClear::Nothing);
    layer = SceneObject::Create("Far")->AddComponent<BackdropLayerRenderer>(picture(0xff2040a0u, 0xff30a040u));
    layer->SetSortingOrder(2);
    cover = SceneObject::Create("Near")->AddComponent<SpriteRenderer>();
    cover->SetSortingOrder(1);
    layer->_coveredBy = {cover};
  });
  SDL_Renderer* sdl = app.App().GetBackend().Renderer();
  // Reads back a single pixel of the last frame.
  auto at = [&](int x, int y) {
    uint32_t px = 0;
    SDL_Rect one{x, y, 1, 1};
    SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
    return px;
  };
  const uint32_t red = 0xffff0000u;
  // At the smaller layer scale a covered row is left out only if the cover hides it across the
  // whole view, so a cover 0.8 wide changes nothing. Far past the screen the hidden part alone is
  // left out. An alpha of 0xfe is not opaque and so hides nothing at either scale.
  const struct {
    const char* what;
    uint32_t coverTop, coverBottom;
    float width;  // of the view
    float layerScale;  // 200: smoothly scaled; 2000: far past the screen, nearest-scaled
    bool leftOut;
  } cases[] = {{"an opaque bottom across the view", 0x00000000u, red, 1.2f, 200, true},
               {"a bottom not quite opaque", 0x00000000u, 0xfeff0000u, 1.2f, 200, false},
               {"a bottom short of the view's sides", 0x00000000u, red, 0.8f, 200, false},
               {"far: an opaque bottom across the view", 0x00000000u, red, 1.2f, 2000, true},
               {"far: a bottom not quite opaque", 0x00000000u, 0xfeff0000u, 1.2f, 2000, false},
               {"far: a bottom short of the view's sides", 0x00000000u, red, 0.8f, 2000, true}};
  for (const auto& c : cases) {
    // The layer's 0.16 units become 576 pixels at scale 200 and 5760 at 2000; both fill the view.
    layer->Object()->SetLocalScale({c.layerScale, c.layerScale});  // the whole view
    cover->SetSprite(picture(c.coverTop, c.coverBottom));
    // 16 pixels at 100 a unit, 18 pixels a unit on screen: the view is 320 / 2.88 of them across.
    const float scale = c.width * 320 / (0.16f * 18);
    cover->Object()->SetLocalScale({scale, scale});
    cover->Object()->SetPosition({0, 0, 0});  // its bottom half from the middle of the view down
    app.Step();
    const uint32_t layerBottom = 0xff30a040u;
    EXPECT_EQ(at(160, 170), c.leftOut ? (c.coverBottom | 0xff000000u) : layerBottom) << c.what << ": under the cover";
    EXPECT_EQ(at(160, 10), 0xff2040a0u) << c.what << ": above the cover";
    // The point at x 4 lies beside a cover 0.8 wide, which spans pixels 32 to 288, so the layer
    // has to show there even when it is left out in the middle. A cover 1.2 wide reaches past both
    // sides, and the point then behaves like the one under it.
    EXPECT_EQ(at(4, 170), c.width < 1 ? layerBottom : c.leftOut ? (c.coverBottom | 0xff000000u) : layerBottom)
        << c.what << ": beside the cover";
  }
}

// Three layers as the hub stacks them, each drawn in parts under the nearer ones (the farthest one
// covering the view, so the frames after the first start from it, uncleared, until it leaves the
// view's side bare): frame after frame, as the camera moves and zooms, the same pixels as plain
// sprites, untinted and tinted as a dark battle map tints its layers.
TEST(BackdropDetailsTest, LayersLeftOutUnderNearerOnesShowTheSamePixelsAsPlainSprites) {
  platform::testing::HeadlessApp app({.width = 320, .height = 180});
  // Peaks, with translucent and clear pixels along their slopes, holes in them, and a solid bottom.
  auto picture = [](int w, int h, uint32_t colour, int seed) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // The height of the peak at this column. For a picture 12 rows high it falls between rows
        // 4 and 7, and the seed shifts the pattern so that two layers do not line up.
        const int ground = h / 3 + ((x * 7 + seed) % 11) * h / 33;
        // Clear above the slope, one half-clear row along it, opaque below. Every thirteenth
        // diagonal is a hole, except in the last three rows, which stay solid.
        const uint32_t a = y < ground - 1 ? 0 : y == ground - 1 ? 120 : (x + y + seed) % 13 == 0 && y < h - 3 ? 0 : 255;
        // Mixing the row into the colour makes neighbouring rows differ, so a part drawn one row
        // off would show.
        static_cast<uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x] = (a << 24) | ((colour & 0xffffffu) ^ static_cast<uint32_t>(y));
      }
    return Sprite::Create(std::make_shared<Texture>("Layer", surface), {0, 0, w, h});
  };
  SDL_Surface* sky = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  // Opaque throughout, with 64 slightly different colours, so a shifted sky can be told from a
  // right one.
  for (int i = 0; i < 64; ++i) static_cast<uint32_t*>(sky->pixels)[i] = 0xff203060u + static_cast<uint32_t>(i);
  const SpritePtr pictures[] = {Sprite::Create(std::make_shared<Texture>("Sky", sky), {0, 0, 8, 8}), picture(24, 12, 0x604080, 1),
                                picture(40, 10, 0x30a040, 4)};
  const float scales[] = {400, 120, 80};  // far past the screen when zoomed in
  SceneObject* eye = nullptr;
  SceneObject* plain = nullptr;
  SceneObject* layered = nullptr;
  app.BuildScene([&](Scene&) {
    eye = SceneObject::Create("Camera");
    auto* camera = eye->AddComponent<Camera>();
    camera->SetOrthographic(true);
    // Magenta, a colour foreign to the pictures, makes any spot left bare stand out.
    camera->SetBackgroundColor({1, 0, 1, 1});
    plain = SceneObject::Create("Plain");
    layered = SceneObject::Create("Layered");
    std::vector<BackdropLayerRenderer*> layers;
    for (int i = 0; i < 3; ++i) {
      auto* p = SceneObject::Create("Plain", plain)->AddComponent<SpriteRenderer>(pictures[i]);
      auto* l = SceneObject::Create("Layer", layered)->AddComponent<BackdropLayerRenderer>(pictures[i]);
      // Both versions get the same scale, place and order; what is left to differ is the way they
      // are drawn.
      for (SpriteRenderer* r : {static_cast<SpriteRenderer*>(p), static_cast<SpriteRenderer*>(l)}) {
        r->Object()->SetLocalScale({scales[i], scales[i]});
        r->Object()->SetLocalPosition({0, -0.8f * static_cast<float>(i), 0});
        r->SetSortingOrder(i);
      }
      layers.push_back(l);
    }
    // Each layer is told of the ones in front of it: the sky of both others, the middle one of the
    // front one, and the front one of none.
    layers[0]->_coveredBy = {layers[1], layers[2]};
    layers[1]->_coveredBy = {layers[2]};
  });
  SDL_Renderer* sdl = app.App().GetBackend().Renderer();
  // The order matters, since a frame may build on the one before. One shot repeats to test a
  // camera at rest, and others zoom in. At x 10 the view reaches to about 18.9 while the sky ends
  // at 16, so its side is bare; the last shot comes back from there.
  const struct {
    float x, y, size;
  } shots[] = {{0, 0, 5},       {0.3f, -0.2f, 5}, {0.3f, -0.2f, 5}, {-1.4f, 0.5f, 2}, {2, -1, 0.6f},
               {2, -1.1f, 0.6f}, {0, 0, 5},         {10, 0, 5},      {0, 0, 5}};
  // Plays the whole sequence with one version shown, so that both go through the same history of
  // frames before their pictures are compared.
  auto run = [&](SceneObject* shown, Color tint) {
    plain->SetActive(shown == plain);
    layered->SetActive(shown == layered);
    for (SpriteRenderer* r : shown->GetComponentsInChildren<SpriteRenderer>(true)) r->SetColor(tint);
    std::vector<std::vector<uint32_t>> frames;
    for (const auto& shot : shots) {
      eye->SetPosition({shot.x, shot.y, -10});
      eye->GetComponent<Camera>()->SetOrthographicSize(shot.size);
      app.Step();
      frames.emplace_back(320 * 180);
      SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, frames.back().data(), 320 * 4);
    }
    return frames;
  };
  // The second tint is well below white in red, green and blue, so a part drawn without it would
  // come out brighter than the plain sprite.
  for (const Color tint : {Color::White(), Color{0.55f, 0.5f, 0.65f, 1}}) {
    const auto want = run(plain, tint);
    const auto got = run(layered, tint);
    for (size_t i = 0; i < std::size(shots); ++i) EXPECT_EQ(got[i], want[i]) << "shot " << i << ", tint red " << tint.r;
  }
}

}  // namespace
