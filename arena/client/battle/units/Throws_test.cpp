// Grab and throw on the battle field: the acting unit takes hold of its target, throws it, and the
// thrown body falls under physics until it lands on its shadow's line with its pose back.
#include <gtest/gtest.h>

#include "arena/client/battle/BattleTestSupport.h"
#include "arena/client/battle/units/Movable.h"
#include "arena/client/battle/units/Shaddow.h"
#include "platform/physics/Physics2D.h"

namespace battle_test {
namespace {

using S = ActionSubEvent;
using A = ActionEventName;

// Sets up a field where me1 is the acting unit and already aims at rat1, and gathers the camera
// shakes and sub-event reports that a throw causes.
class ThrowTest : public RoomFixture {
 protected:
  void SetUp() override {
    RoomFixture::SetUp();
    Field();
    app->Step(2);
    me = Visuals().GetUnit("me1");
    rat = Visuals().GetUnit("rat1");
    ASSERT_TRUE(me && rat);
    // The grabber aims at the rat without moving.
    BattleActionData aim;
    aim.CharacterId = "me1";
    // An attack with the sub-event Nothing names the target, so GrabTarget has someone to take
    // hold of.
    aim.SubEvent = static_cast<int32_t>(S::Nothing);
    aim.Name = static_cast<int32_t>(A::Attack);
    aim.Targets = {"rat1"};
    me->DoNextBattleAction(aim);
    app->Step(2);
    // The mediator's current unit decides who may grab; the second test swaps it to show a
    // refusal.
    Mediator().CurrentUnit = platform::Ref<Unit>(me);
    Unit::Seams::SetShaking.Add(&listener, [this](CameraShackable::CameraShakingMotions m) { shakes.push_back(m); });
    // Reports from other units are left out, so the count speaks for the grabber alone.
    Unit::Seams::OnSubEventReported.Add(&listener, [this](Unit& u) { reports += &u == me; });
  }
  // The flag true extends the search to inactive children.
  static Movable* Body(Unit* u) { return u->Object()->GetComponentInChildren<Movable>(true); }

  Unit* me = nullptr;
  Unit* rat = nullptr;
  platform::Lifetimed listener;
  std::vector<CameraShackable::CameraShakingMotions> shakes;
  int reports = 0;
};

TEST_F(ThrowTest, AGrabbedTargetIsThrownFallsAndLandsWithItsPoseBack) {
  Movable* grabber = Body(me);
  Movable* thrown = Body(rat);
  ASSERT_TRUE(grabber->Grabbable && thrown->Animatable && thrown->PhysicsBody);
  // Parent and local pose are noted before the grab, because the grab hangs the body on another
  // object and the flight turns it.
  platform::SceneObject* held = thrown->Animatable->Object();
  platform::SceneObject* home = held->Parent();
  const platform::Vector3 pose = held->LocalPosition();
  EXPECT_EQ(thrown->PhysicsBody->bodyType, platform::BodyType::Static) << "no simulation until a throw";

  grabber->GrabTarget();
  EXPECT_TRUE(rat->IsGrabbed());
  EXPECT_EQ(rat->GrabbingUnit.Get(), me);
  EXPECT_EQ(held->Parent(), grabber->Grabbable->Object()) << "the body hangs on the hold point";
  EXPECT_TRUE(grabber->Grabbable->Object()->ActiveSelf());
  EXPECT_FALSE(rat->Animator()->Enabled()) << "its state machine rests while held";

  // The release is checked before any step runs: the body is back under its old parent, simulated
  // and falling, with its box off.
  grabber->ReleaseTarget();
  EXPECT_EQ(held->Parent(), home);
  EXPECT_FALSE(grabber->Grabbable->Object()->ActiveSelf());
  EXPECT_TRUE(rat->IsFreefalling);
  EXPECT_FALSE(rat->IsGrabbed());
  EXPECT_EQ(thrown->PhysicsBody->bodyType, platform::BodyType::Dynamic);
  EXPECT_FALSE(thrown->Animatable->BodyBox->Enabled()) << "the box is off while it flies";

  // The limit of 600 makes a body that never lands fail the test instead of running on forever.
  ASSERT_TRUE(app->StepUntil([this] { return !rat->IsFreefalling; }, 600)) << "the thrown body lands";
  EXPECT_EQ(thrown->PhysicsBody->bodyType, platform::BodyType::Static);
  EXPECT_TRUE(thrown->Animatable->BodyBox->Enabled());
  EXPECT_TRUE(rat->Animator()->Enabled());
  EXPECT_NEAR(held->LocalPosition().x, pose.x, 1e-4f);
  EXPECT_NEAR(held->LocalPosition().y, pose.y, 1e-4f);
  EXPECT_NEAR(held->GetTransform().localRotation, 0.f, 1e-4f) << "the spin of the flight is undone";
  EXPECT_EQ(rat->GrabbingUnit.Get(), nullptr) << "the grabber is forgotten";
  // At least one, not exactly one: the count runs from the end of SetUp, and the test does not
  // care about further reports.
  EXPECT_GE(reports, 1) << "the grabber's sub-event ends with the landing";
  ASSERT_FALSE(shakes.empty());
  // Just the last shake is compared, so earlier ones during the throw are allowed.
  EXPECT_EQ(shakes.back(), CameraShackable::CameraShakingMotions::Down_Jump);
}

TEST_F(ThrowTest, OnlyTheActingUnitGrabsAndNeverADeadOne) {
  // Each row breaks one condition for a grab and leaves the other intact, so a failure points to
  // that condition through its text.
  struct Row {
    const char* what;
    std::function<void()> before;
  };
  const std::vector<Row> rows = {
      {"a unit that is not acting", [this] { Mediator().CurrentUnit = platform::Ref<Unit>(rat); }},
      {"a dead target", [this] { rat->IsAlive = false; }},
  };
  for (const Row& row : rows) {
    row.before();
    Body(me)->GrabTarget();
    EXPECT_FALSE(rat->IsGrabbed()) << row.what;
    EXPECT_NE(Body(rat)->Animatable->Object()->Parent(), Body(me)->Grabbable->Object()) << row.what;
    // Releasing after a refused grab must do nothing: a target that was never held may not start
    // to fall.
    Body(me)->ReleaseTarget();
    EXPECT_FALSE(rat->IsFreefalling) << row.what;
    // Both conditions are restored whichever row ran, so the next row starts from a state in which
    // a grab would be allowed.
    Mediator().CurrentUnit = platform::Ref<Unit>(me);
    rat->IsAlive = true;
  }
}

TEST_F(ThrowTest, AUnitThrownWhileDyingLandsWithoutWaitingAgain) {
  Body(me)->GrabTarget();
  // The order matters: the state changes between grab and release, so the landing meets a unit
  // that is already dying and must leave that state in place.
  rat->SetState(UnitState::Dieing);  // the server's order while the body is held
  Body(me)->ReleaseTarget();
  ASSERT_TRUE(app->StepUntil([this] { return !rat->IsFreefalling; }, 600));
  EXPECT_EQ(rat->State(), UnitState::Dieing) << "the death that came while it was held plays, no wait";
}

}  // namespace
}  // namespace battle_test
