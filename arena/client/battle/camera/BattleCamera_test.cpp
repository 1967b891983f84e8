// The battle camera: its motion queue, zoom and smoothing, the camera-motion setting, shakes held
// inside the foreground, and the ground's depth under a point.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "arena/client/battle/camera/BattleCameraTestSupport.h"
#include "arena/client/battle/units/Movable.h"
#include "arena/client/battle/units/Unit.h"
#include "arena/client/kit/ports/WorldPort.h"
#include "foundation/Option.h"
#include "platform/anim/Animator.h"
#include "platform/application/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/base/Ref.h"

namespace {

using platform::SceneObject;
using platform::Vector2;
using M = CameraMotionType;

// Lists the queue from front to back. A missing queue and an empty one both give an empty list.
std::vector<M> Types(const CameraMovable& movable) {
  std::vector<M> out;
  if (movable.CameraActions)
    for (const CameraMotionAction& a : *movable.CameraActions) out.push_back(a.CameraMotionType);
  return out;
}

// Gives each test a settings object, a registered camera and its moving part. The raw pointers
// belong to the scene inside app and are valid only as long as it is.
class BattleCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The settings are made before the camera because the mediator treats a missing Option as
    // motion switched off.
    app.BuildScene([&](platform::Scene&) { option = SceneObject::Create("Settings")->AddComponent<Option>(); });
    view = camera_test::BuildCamera(app);
    ASSERT_NE(BattleCameraMediator::Instance(), nullptr);
    movable = view->CameraMovable.Get();
  }
  // Makes a unit with a body at a fixed point, so that the camera's target is known exactly.
  Unit* MakeUnit(platform::Vector3 at) {
    Unit* unit = nullptr;
    app.BuildScene([&](platform::Scene&) {
      SceneObject* root = SceneObject::Create("Unit");
      root->SetPosition(at);
      unit = root->AddComponent<Unit>();
      SceneObject::Create("Animatable", root)->AddComponent<Animatable>();
    });
    // Held still: a unit on its own walks in from the side.
    unit->SetEnabled(false);
    return unit;
  }
  platform::testing::HeadlessApp app{{.drawEveryFrame = false}};
  Option* option = nullptr;
  BattleCameraView* view = nullptr;
  CameraMovable* movable = nullptr;
};

TEST(CameraSmoothing, OneStepFollowsTheCriticallyDampedFormula) {
  struct Case {
    float dt, smooth;
  } cases[] = {{1.f / 60, 0.1f}, {1.f / 30, 0.1f}, {1.f / 60, 0.02f}, {1.f / 30, 0.f}};
  for (const Case& c : cases) {
    // For dt 1/60 and smooth 0.1, x is 0.333, e is 0.717 and (1 + x) * e is 0.956, so x goes from
    // 4 to about 3.87 on its way to 1. The floor of 0.0001 avoids dividing by zero in the last
    // case, which lands practically on the target.
    const float x = 2 * c.dt / std::max(0.0001f, c.smooth);
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector2 got = CameraMovable::SmoothStep({4, -2}, {1, 1}, c.smooth, c.dt);
    EXPECT_NEAR(got.x, 1 + 3 * (1 + x) * e, 1e-5) << c.dt << " " << c.smooth;
    EXPECT_NEAR(got.y, 1 - 3 * (1 + x) * e, 1e-5) << c.dt << " " << c.smooth;
  }
  // Without velocity carried over, two steps of 1/60 are not one of 1/30.
  const Vector2 twice = CameraMovable::SmoothStep(CameraMovable::SmoothStep({4, 0}, {0, 0}, 0.1f, 1.f / 60), {0, 0}, 0.1f, 1.f / 60);
  // From 4 towards 0, two steps of 1/60 end near 3.65 and one of 1/30 near 3.42, so the result
  // depends on the frame rate.
  EXPECT_GT(std::fabs(twice.x - CameraMovable::SmoothStep({4, 0}, {0, 0}, 0.1f, 1.f / 30).x), 1e-3);
}

// No frame is run between the calls, so only the editing of the queue is seen and no motion has a
// chance to finish.
TEST_F(BattleCameraTest, QueueEditsKeepTheMotionsThePartsSay) {
  Unit* a = MakeUnit({1, 0, 0});
  Unit* b = MakeUnit({2, 0, 0});
  movable->FollowUnit(a);
  EXPECT_EQ(Types(*movable), (std::vector<M>{M::FollowUnit}));
  movable->CloseUpOnUnit(a, 1);
  movable->HardCloseUpOnUnit(b, 1);
  // Close-ups go in front; the follow is kept behind, the earlier close-up dropped.
  EXPECT_EQ(Types(*movable), (std::vector<M>{M::UnitHardCloseUp, M::FollowUnit}));
  movable->CloseUpOnUnit(a, 1);
  EXPECT_EQ(Types(*movable), (std::vector<M>{M::UnitCloseUp, M::FollowUnit}));
  movable->HardCloseUpOnTransform(nullptr, 1);
  EXPECT_EQ(Types(*movable), (std::vector<M>{M::UnitCloseUp, M::FollowUnit})) << "no object: nothing";
  movable->HardCloseUpOnTransform(b->Object(), 1);
  // Kept in reverse order: the follow comes first again, then the new close-up in front of all.
  EXPECT_EQ(Types(*movable), (std::vector<M>{M::UnitHardCloseUp, M::FollowUnit}));
  // Added at the back by hand, the queue is now hard close-up, follow, close-up. Dropping the
  // follow and reversing the rest gives close-up, hard close-up, and then the move home is added.
  movable->CameraActions->emplace_back(M::UnitCloseUp, a, 1.f);
  movable->ReturnToOrigin();
  // The close-ups stay, reversed, the follow goes, and the way home is last.
  EXPECT_EQ(Types(*movable), (std::vector<M>{M::UnitCloseUp, M::UnitHardCloseUp, M::MoveToOrigin}));
  movable->JumpToOrigin();
  EXPECT_EQ(Types(*movable), (std::vector<M>{M::JumpToOrigin}));
}

// Goes through the mediator, because the setting is checked there; calls made directly on the
// movable would not be held back by it.
TEST_F(BattleCameraTest, WithTheSettingOffCloseUpsDoNothingAndTheReturnIsAJump) {
  option->SetCameraMotion(false);
  Unit* unit = MakeUnit({3, 1, 0});
  BattleCameraMediator* camera = BattleCameraMediator::Instance();
  camera->FollowUnit(unit);
  app.StepSeconds(1);
  ASSERT_GT(movable->Object()->Position().x, 1) << "the follow moves the camera";
  camera->ZoomInOnUnit(unit, 1);
  camera->HardZoomInOnUnit(unit, 1);
  camera->HardZoomInOnTransform(unit->Object(), 1);
  EXPECT_EQ(Types(*movable), (std::vector<M>{M::FollowUnit}));
  camera->ReturnToOrigin();
  // One frame is enough for a jump: the camera is back at its start and the queue is already
  // empty, where a glide would still be under way.
  app.Step();
  EXPECT_FLOAT_EQ(movable->Object()->Position().x, movable->InitialPosition.x);
  EXPECT_FLOAT_EQ(movable->Object()->Position().z, movable->ZComponent);
  EXPECT_TRUE(Types(*movable).empty());

  option->SetCameraMotion(true);
  camera->ZoomInOnUnit(unit, 1);
  EXPECT_EQ(Types(*movable), (std::vector<M>{M::UnitCloseUp}));
  camera->ReturnToOrigin();
  EXPECT_EQ(Types(*movable), (std::vector<M>{M::UnitCloseUp, M::MoveToOrigin})) << "the soft return keeps the close-up";
}

TEST_F(BattleCameraTest, ACloseUpDuringAFollowZoomsInForItsTimeThenTheFollowZoomsAnew) {
  Unit* unit = MakeUnit({2, 1, 0});
  const float initial = movable->InitialZoom;
  movable->FollowUnit(unit);
  movable->Step(1.f / 60);
  EXPECT_FLOAT_EQ(movable->TargetZoom, initial * 0.85f);
  EXPECT_FLOAT_EQ(movable->CurrentZoomSpeed, 0.1f);
  // The follow stays queued behind the close-up, which is why it can take over again when the time
  // is up.
  movable->CloseUpOnUnit(unit, 1.5f);
  movable->Step(0.1f);
  EXPECT_EQ(movable->CurrentCameraMotion, M::UnitCloseUp);
  EXPECT_FLOAT_EQ(movable->TargetZoom, initial * 0.7f);
  EXPECT_FLOAT_EQ(movable->CurrentZoomSpeed, 5);
  const float before = movable->CurrentZoom();
  movable->Step(0.1f);
  // At 5 a second, a step of 0.1 s takes 0.5 off the size, but not below the target of 0.7 times
  // the initial zoom.
  EXPECT_NEAR(movable->CurrentZoom(), std::max(before - 0.5f, initial * 0.7f), 1e-4) << "5 size units a second";
  // Two steps of 0.1 s have passed since the close-up began, so these twelve bring it to 1.4 s.
  // The next one reaches 1.5 s and ends it.
  for (int i = 0; i < 12; ++i) movable->Step(0.1f);
  EXPECT_EQ(Types(*movable).front(), M::UnitCloseUp) << "1.5 s not yet over";
  movable->Step(0.1f);
  EXPECT_EQ(Types(*movable), (std::vector<M>{M::FollowUnit})) << "the close-up ended";
  // The follow has to set its zoom target and speed again; otherwise the close-up's 0.7 and 5
  // would stay in force.
  movable->Step(1.f / 60);
  EXPECT_EQ(movable->CurrentCameraMotion, M::FollowUnit);
  EXPECT_FLOAT_EQ(movable->TargetZoom, initial * 0.85f);
  EXPECT_FLOAT_EQ(movable->CurrentZoomSpeed, 0.1f);
}

TEST_F(BattleCameraTest, AGoneUnitOrABadTimeSendsTheCameraHome) {
  Unit* unit = MakeUnit({2, 1, 0});
  movable->CloseUpOnUnit(unit, 5);
  movable->Step(1.f / 60);
  SceneObject::Destroy(unit->Object());
  // Lets the destruction take effect, so that the motion's next step finds its unit gone.
  app.Step();
  movable->Step(1.f / 60);
  EXPECT_EQ(Types(*movable), (std::vector<M>{M::MoveToOrigin}));
  // A close-up whose time is not a number ends on the first frame; what was behind it goes on.
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), -1.f, std::numeric_limits<float>::infinity()}) {
    Unit* other = MakeUnit({1, 0, 0});
    // The queue is not emptied between rounds, so the single follow expected below also shows that
    // what the last round left behind is gone.
    movable->FollowUnit(other);
    movable->HardCloseUpOnUnit(other, bad);
    movable->Step(1.f / 60);
    EXPECT_EQ(Types(*movable), (std::vector<M>{M::FollowUnit})) << bad;
  }
  // The way home ends exactly at the origin.
  movable->JumpToOrigin();
  movable->Step(1.f / 60);
  movable->Object()->SetPosition({3, 2, movable->ZComponent});
  movable->ReturnToOrigin();
  // Allows up to 600 steps of 1/60 s, ten seconds, so a return that does not finish fails the
  // check below and does not hang the test.
  for (int i = 0; i < 600 && !Types(*movable).empty(); ++i) movable->Step(1.f / 60);
  EXPECT_TRUE(Types(*movable).empty());
  // Compared exactly. Smoothing only comes closer and closer, so the last step must set the origin
  // itself.
  EXPECT_EQ(movable->Object()->Position().XY(), movable->InitialPosition);
}

TEST(CameraShake, TheViewIsKeptInsideTheForegroundButNotBelowTheTop) {
  struct Case {
    Vector2 camera;
    Vector2 shift;
  } cases[] = {
      {{0, 0}, {0, 0}},      // inside
      {{-3, 0}, {1, 0}},     // left edge at -11 against -10
      {{3.5f, 0}, {-1.5f, 0}},
      {{0, -2}, {0, 1}},     // bottom edge at -7 against -6
      {{0, 9}, {0, 0}},      // the top is free
  };
  for (const Case& c : cases) {
    // The view is 8 by 5 in half sizes, and the foreground, centred at (0, -1), is 10 by 5. Its
    // edges are therefore -10 and 10 across and -6 at the bottom. A camera at x 3.5 sees up to
    // 11.5 and is moved back by 1.5.
    const Vector2 got = CameraShackable::ClampShift(c.camera, 8, 5, {0, -1}, 10, 5);
    EXPECT_NEAR(got.x, c.shift.x, 1e-5) << c.camera.x << "," << c.camera.y;
    EXPECT_NEAR(got.y, c.shift.y, 1e-5) << c.camera.x << "," << c.camera.y;
  }
}

TEST_F(BattleCameraTest, AShakePastTheForegroundsLeftEdgeIsPulledBackToIt) {
  SceneObject* foreground = nullptr;
  app.BuildScene([&](platform::Scene&) {
    foreground = SceneObject::Create("Foreground");
    foreground->AddComponent<platform::SpriteRenderer>(platform::Sprite::Load("Sprites/Arena/World/BattleForeground"));
    foreground->SetLocalScale({5, 5});
  });
  const float edge = foreground->GetComponent<platform::SpriteRenderer>()->Bounds().x;
  // The world's backdrop, as a fake: its foreground and the moves it is told.
  struct World : WorldPort {
    SceneObject* foreground = nullptr;
    std::vector<Vector2> moves;
    platform::SpriteRenderer* BackdropForeground(SceneObject*) override {
      return foreground->GetComponent<platform::SpriteRenderer>();
    }
    // Only records the shift, so the fake leaves the foreground where it is and the edge measured
    // above stays valid.
    void MoveBackdrop(SceneObject*, Vector2 d) override { moves.push_back(d); }
  } world;
  world.foreground = foreground;
  // world is declared before the lease and so outlives it; the port does not point at a destroyed
  // fake.
  platform::Lease lease = WorldPort::Lend(&world);
  std::vector<Vector2>& backdrop = world.moves;
  CameraShackable* shake = view->CameraShakable.Get();
  // Initialised again after the fake is lent, so that the shake works with this foreground and not
  // with the backdrop the view made.
  shake->Init(view, view->_camera.Get(), foreground);
  // Half the view's width: the orthographic size is half its height, multiplied by the screen's
  // width over its height.
  const float half = view->_camera->OrthographicSize() * platform::Screen::Width() / platform::Screen::Height();
  // The movable carries the camera far left; a left jump pushes it further.
  movable->Object()->SetPosition({edge + half - 2, 0, movable->ZComponent});
  // The movable was placed so that the view's left edge lies 2 units outside the foreground, so
  // the pull back is needed even before the jump adds to it.
  BattleCameraMediator::Instance()->SetShaking(CameraShackable::CameraShakingMotions::Left_Jump);
  app.Step(3);
  const float left = view->_camera->Object()->Position().x - half;
  EXPECT_NEAR(left, edge, 1e-3) << "the view's left edge meets the foreground's";
  ASSERT_FALSE(backdrop.empty());
  // The backdrop is told the opposite of the shake's offset from its initial position.
  EXPECT_NEAR(backdrop.back().x, shake->InitialPosition.x - shake->Object()->Position().x, 1e-4);
}

TEST_F(BattleCameraTest, TheGroundDepthIsCastAtThePointAskedAboutAndAGapGivesZero) {
  BattleCameraMediator* camera = BattleCameraMediator::Instance();
  // Depth 0.1 y + 0.05 x: two points at different x have their own depths.
  EXPECT_NEAR(camera->GetZComponent(0, -2), -0.2f, 1e-4);
  // 0.1 * -2 + 0.05 * 4 = 0, a real depth here and not a miss. A cast that ignored x would give
  // -0.2, as at the point before.
  EXPECT_NEAR(camera->GetZComponent(4, -2), 0.0f, 1e-4);
  EXPECT_NEAR(camera->GetZComponent({-4, 1}), -0.1f, 1e-4);
  SceneObject::Find("GroundPlane")->GetComponent<platform::PlaneCollider3D>()->halfSize = {5, 5};
  // The sloped plane would have depth 0.4 at (8, 0), so a 0 can only mean that the ray missed the
  // ground, now cut to 5 on either side.
  EXPECT_FLOAT_EQ(camera->GetZComponent(8, 0), 0) << "beyond the ground";
}

}  // namespace
