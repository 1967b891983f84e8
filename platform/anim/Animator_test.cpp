/*
 * Drives animators and tweens through a headless application whose frames last 0.1 s, so event
 * times, transitions and curve values can be checked by counting frames. The fixture puts a
 * Fighter, which receives events, and an Animator on one object, and hangs a Hooks counter on the
 * Punch state. A test sets a parameter or starts a tween, calls Step, then reads the counters
 * back.
 */
#include "platform/anim/Animator.h"

#include <gtest/gtest.h>

#include "platform/anim/Tween.h"
#include "platform/application/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/core/World.h"

using namespace platform;

namespace {

// Hp starts at 10 so that the Any to Dead transition (Hp below 1) stays shut until a test lowers
// it; with the usual default of 0 it would be open from the first frame.
constexpr const char* kPunch = R"({
  "parameters": [{"name": "Punch", "type": "Trigger"}, {"name": "Hp", "type": "Int", "default": 10}],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "length": 1, "loop": true},
    {"name": "Punch", "length": 1, "events": [{"time": 0.5, "function": "Hit", "int": 3}]},
    {"name": "Dead", "length": 1}
  ],
  "transitions": [
    {"from": "Idle", "to": "Punch", "conditions": [{"parameter": "Punch", "mode": "If"}]},
    {"from": "Punch", "to": "Idle", "exitTime": 1},
    {"from": "Any", "to": "Dead", "conditions": [{"parameter": "Hp", "mode": "Less", "threshold": 1}]}
  ]})";

class Fighter : public Component, public AnimationEventReceiver {
 public:
  int hits = 0;
  int64_t hitFrame = -1;

 protected:
  void Initialise() override {
    OnAnimationEvent("Hit", [this](const AnimationEvent& e) {
      // Adds the event's int instead of counting calls, so one check covers both payload and
      // number of calls: one event gives 3, a repeated one would give 6.
      hits += e.intParameter;
      hitFrame = Time::FrameCount();
    });
  }
};

class Hooks : public StateBehaviour {
 public:
  int enters = 0, exits = 0;
  void OnStateEnter(Animator&, const AnimatorStateInfo&) override { ++enters; }
  void OnStateExit(Animator&, const AnimatorStateInfo&) override { ++exits; }
};

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Reset();
    Time::Reset();
    Tween::Clear();
    app = std::make_unique<Application>(AppOptions{.headless = true, .width = 32, .height = 32, .fixedDt = 0.1f});
    app->Start();
    InstallAnimation(*app);
    SceneObject* o = SceneObject::Create("boxer");
    fighter = o->AddComponent<Fighter>();
    animator = o->AddComponent<Animator>();
    animator->SetController(AnimatorController::Parse(kPunch, "Punch"));
    hooks = std::make_shared<Hooks>();
    animator->AddBehaviour("Punch", hooks);
  }
  // The objects go while the application is still there; it is destroyed later, with the fixture's
  // members.
  void TearDown() override { World::Get().Reset(); }
  std::unique_ptr<Application> app;
  Fighter* fighter;
  Animator* animator;
  std::shared_ptr<Hooks> hooks;
};

TEST_F(AnimatorTest, TriggerEntersStateEventFiresOnceAndExitHookRunsOnLeaving) {
  app->Step();
  EXPECT_TRUE(animator->IsInState("Idle"));
  animator->SetTrigger("Punch");
  app->Step();
  ASSERT_TRUE(animator->IsInState("Punch"));
  EXPECT_FALSE(animator->GetBool("Punch"));  // the transition used the trigger up
  EXPECT_EQ(hooks->enters, 1);
  int64_t entered = Time::FrameCount();
  // The clip lasts ten frames, so twelve steps pass the event at 0.5 s and also the exit at
  // normalised time 1.
  for (int i = 0; i < 12; ++i) app->Step();
  EXPECT_EQ(fighter->hits, 3);
  EXPECT_EQ(fighter->hitFrame - entered, 5);  // 0.5 s at 0.1 s a frame
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_EQ(hooks->exits, 1);
}

TEST_F(AnimatorTest, SpeedTwoTakesHalfTheTimeAndTimeScaleZeroFreezes) {
  animator->speed = 2;
  animator->SetTrigger("Punch");
  app->Step();
  int64_t entered = Time::FrameCount();
  // Stops at the first hit, with the Punch clip at about 0.6 of its length, so the freeze below is
  // checked in the middle of a clip.
  for (int i = 0; i < 6 && fighter->hits == 0; ++i) app->Step();
  EXPECT_EQ(fighter->hitFrame - entered, 3);  // 0.2 s of clip a frame: 0.5 s is passed on the third
  Time::SetTimeScale(0);
  float before = animator->CurrentState().normalizedTime;
  for (int i = 0; i < 20; ++i) app->Step();
  EXPECT_EQ(animator->CurrentState().normalizedTime, before);
}

TEST_F(AnimatorTest, AnyStateTransitionAndBadControllers) {
  // 0 is below the threshold of 1, and the transition starts from Any, so one step is enough to
  // leave Idle.
  animator->SetInteger("Hp", 0);
  app->Step();
  EXPECT_TRUE(animator->IsInState("Dead"));
  EXPECT_TRUE(animator->HasParameter("Hp"));
  EXPECT_FALSE(animator->HasParameter("Mana"));
  LogCapture log;
  EXPECT_EQ(AnimatorController::Parse("{not json", "Broken"), nullptr);
  // The JSON is well formed here, but the transition leads to a state B that is not in the list,
  // and that alone must refuse the controller.
  EXPECT_EQ(AnimatorController::Parse(R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]})", "Bad"),
            nullptr);
  EXPECT_TRUE(log.Contains("animator controller Bad"));
  EXPECT_EQ(AnimatorController::Load("NoSuchController")->name, "Default");
}

TEST_F(AnimatorTest, TweenEndsExactlyOnItsTargetAndDiesWithItsOwner) {
  float value = 0;
  bool completed = false;
  // Elapsed time goes 0.1, 0.2, 0.3, 0.4, so the fourth frame passes the 0.35 s and finishes. The
  // exact comparison below holds because the last call hands over the target itself, not an
  // interpolated value.
  Tween::Value(fighter, 0, 7.3f, 0.35f, [&](float v) { value = v; }, TweenOptions{.ease = Ease::InOutQuad, .onComplete = [&] { completed = true; }});
  for (int i = 0; i < 10; ++i) app->Step();
  EXPECT_EQ(value, 7.3f);
  EXPECT_TRUE(completed);
  SceneObject* mover = SceneObject::Create("mover");
  // After one step the tween has about 0.9 s left, so it would still be writing to the object
  // during the steps that follow the destruction.
  Tween::Move(mover, {10, 0, 0}, 1);
  app->Step();
  SceneObject::Destroy(mover);
  for (int i = 0; i < 15; ++i) app->Step();  // no call after the object is gone (sanitizers watch)
}

}  // namespace

namespace {
class Dimmed : public Component, public AnimatedFloats {
 public:
  // No key below has this value, so -1 still standing means that nothing was written.
  float dim = -1;
  bool SetAnimatedFloat(std::string_view property, float value) override {
    if (property != "_dim") return false;
    dim = value;
    return true;
  }
};
}  // namespace

TEST_F(AnimatorTest, ACurveWritesItsNamedFloatOnTheChildAtItsPath) {
  SceneObject* carousel = SceneObject::Create("carousel");
  SceneObject* holder = SceneObject::Create("Holder0", carousel);
  auto* dimmed = holder->AddComponent<Dimmed>();
  auto* self = carousel->AddComponent<Dimmed>();
  auto* spin = carousel->AddComponent<Animator>();
  // The first curve's keys are out of time order on purpose, to check that they are sorted. The
  // second has no path, so it aims at the carousel itself.
  spin->SetController(AnimatorController::Parse(R"({"states": [{"name": "Spin", "length": 1, "curves": [
      {"path": "Holder0", "property": "_dim", "keys": [[0.2, 1], [0, 0.5]]},
      {"property": "_other", "keys": [[0, 3]]}]}]})", "Spin"));
  // 0.1 s a frame: between the keys the value is linear, past the last key it holds.
  app->Step();
  // Halfway between the keys at 0 and 0.2 s: 0.5 + (1 - 0.5) * 0.1 / 0.2 = 0.75.
  EXPECT_NEAR(dimmed->dim, 0.75f, 1e-4f);
  app->Step();
  app->Step();
  EXPECT_NEAR(dimmed->dim, 1, 1e-4f);
  EXPECT_EQ(self->dim, -1) << "a property the component does not have is left alone";
  EXPECT_FALSE(AnimatorController::Parse(R"({"states": [{"name": "S", "curves": [{"property": "_dim", "keys": []}]}]})",
                                         "Empty"));
}
