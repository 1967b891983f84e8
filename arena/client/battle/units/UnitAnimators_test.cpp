// Every unit kind's animator against the body that plays it: each clip event it names is one the
// body answers, each hook one the unit has, and each kind's attack, death and entrance clips fire
// what their moves need, in order. Then the clips played on the field: a boss lands and finishes
// its entrance, a body slam grabs and throws, a critical slows time and gives it back.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "arena/client/battle/BattleTestSupport.h"
#include "arena/client/battle/units/Movable.h"
#include "arena/client/battle/units/UnitStateHooks.h"
#include "arena/client/battle/hud/UnitTargetBox.h"
#include "arena/rules/UnitInfo.h"
#include "platform/anim/Animator.h"
#include "platform/base/Time.h"

namespace battle_test {
namespace {

using platform::AnimatorController;
using platform::AnimatorState;
using S = ActionSubEvent;
using A = ActionEventName;
using Shake = CameraShackable::CameraShakingMotions;

std::shared_ptr<const AnimatorController> ControllerOf(UnitNameType kind) {
  return AnimatorController::Load("Units/" + std::string(EnumName(kind)) + ".json");
}

const AnimatorState* StateOf(const AnimatorController& c, std::string_view name) {
  for (const AnimatorState& s : c.states)
    if (s.name == name) return &s;
  return nullptr;
}

// The clip's events (hooks left out) in the order they fire.
std::vector<std::string> EventsOf(const AnimatorState& s) {
  std::vector<platform::AnimationEvent> events;
  for (const auto& e : s.events)
    if (e.functionName != "Hook") events.push_back(e);
  std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  std::vector<std::string> names;
  for (const auto& e : events) names.push_back(e.functionName);
  return names;
}

std::vector<std::string> HooksOf(const AnimatorState& s) {
  std::vector<std::string> hooks;
  for (const auto& e : s.events)
    if (e.functionName == "Hook") hooks.push_back(e.stringParameter);
  return hooks;
}

// `wanted` appears in `events` in this order (other events may come between).
bool InOrder(const std::vector<std::string>& events, const std::vector<std::string>& wanted) {
  auto at = events.begin();
  for (const std::string& w : wanted) {
    at = std::find(at, events.end(), w);
    if (at == events.end()) return false;
    ++at;
  }
  return true;
}

bool Has(const std::vector<std::string>& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

using UnitAnimatorTest = RoomFixture;

TEST_F(UnitAnimatorTest, EveryKindsClipsNameOnlyWhatTheBodyAnswersAndFireWhatTheirMovesNeed) {
  // What each state's clip must fire, in order, for every kind that has the state.
  struct Need {
    const char* state;
    std::vector<std::string> events;
    std::vector<std::string> hooks;
  };
  const std::vector<Need> needs = {
      {"Idle", {}, {"OnIdle"}},
      {"Attacking", {}, {"ActionStartEnd"}},
      {"Attacking_Critical", {"StartSlowMotion", "EndSlowMotion"}, {"ActionStartEnd"}},
      {"BodySlaming", {"GrabTarget", "ReleaseTarget"}, {"ActionStartEnd"}},
      {"Smashing", {"ShakeCamera_Vertical"}, {"ActionStartEnd"}},
      {"Pummeling", {"ShakeCamera_Left", "ShakeCamera_Right"}, {"ActionStartEnd"}},
      {"Casting", {"OnCast"}, {"ActionStartEnd"}},
      {"Dieing", {"OnDeath"}, {}},
      {"DieingFallback", {"OnDeath"}, {}},
      {"Running", {"PlayFootstep"}, {}},
  };
  // Which names the body answers: asked of a living body on the field, the death last on its own.
  Field();
  Unit* probe = Visuals().GetUnit("me2");
  Unit* dying = Visuals().GetUnit("rat2");
  ASSERT_TRUE(probe && dying);
  auto answers = [](Unit* unit, const std::string& name) {
    bool handled = false;
    for (auto& c : unit->Animator()->Object()->Components())
      if (auto* r = dynamic_cast<platform::AnimationEventReceiver*>(c.get()))
        handled |= r->ReceiveAnimationEvent(platform::AnimationEvent{name, 0, 0, 0.1f, {}, unit->Animator()});
    platform::Time::SetTimeScale(1);
    return handled;
  };

  std::set<std::string> named;
  int kinds = 0, bosses = 0;
  for (const auto& entry : EnumEntries(UnitNameType{})) {
    if (entry.name == "EnumLength") continue;
    const UnitNameType kind = entry.value;
    const std::string what(entry.name);
    auto controller = ControllerOf(kind);
    ASSERT_TRUE(controller && StateOf(*controller, "Idle")) << what << " has its own animator";
    ++kinds;
    for (const AnimatorState& s : controller->states) {
      for (const auto& e : s.events) {
        if (e.functionName == "Hook") {
          EXPECT_TRUE(MakeStateHook(e.stringParameter, *probe)) << what << "." << s.name << " hook " << e.stringParameter;
          continue;
        }
        named.insert(e.functionName);
        EXPECT_LE(e.time, s.length) << what << "." << s.name << " " << e.functionName << " falls inside its clip";
      }
    }
    for (const Need& need : needs) {
      const AnimatorState* s = StateOf(*controller, need.state);
      if (!s) {
        EXPECT_STRNE(need.state, "Idle") << what;
        continue;
      }
      EXPECT_TRUE(InOrder(EventsOf(*s), need.events)) << what << "." << need.state;
      for (const std::string& h : need.hooks) EXPECT_TRUE(Has(HooksOf(*s), h)) << what << "." << need.state << " " << h;
    }
    EXPECT_FALSE(StateOf(*controller, "Dieing")->loop) << what << ": a death plays once and ends the unit";
    // Bosses come in on a landing; the two with an entrance finish it there.
    const bool boss = UnitInfo::IsBoss(kind);
    const bool entrance = kind == UnitNameType::Boss_Saturnus || kind == UnitNameType::Boss_Collector_1;
    const AnimatorState* landing = StateOf(*controller, "Landing");
    EXPECT_EQ(landing != nullptr, boss) << what;
    if (!landing) continue;
    ++bosses;
    EXPECT_TRUE(Has(HooksOf(*landing), "BossLanding")) << what;
    EXPECT_EQ(controller->defaultState, entrance ? "Entrance" : "Landing") << what;
    EXPECT_EQ(Has(HooksOf(*landing), "OnUnitFinishAppearing"), entrance) << what;
  }
  EXPECT_GT(kinds, 60);
  EXPECT_GT(bosses, 15);
  ASSERT_TRUE(named.count("OnDeath"));
  named.erase("OnDeath");
  for (const std::string& name : named) EXPECT_TRUE(answers(probe, name)) << "the body answers " << name;
  EXPECT_TRUE(answers(dying, "OnDeath"));
}

// Present from the start or running in from the side with a later wave, an entrance boss makes
// its entrance and lands (with the shakes) before any run shows.
TEST_F(UnitAnimatorTest, EntranceBossesLandWithAShakeAndFinishAppearing) {
  Field();
  platform::Lifetimed listener;
  std::vector<Shake> shakes;
  Unit::Seams::SetShaking.Add(&listener, [&](Shake m) { shakes.push_back(m); });
  int32_t event = 40;
  for (const bool fromTheStart : {true, false})
    for (const UnitNameType kind : {UnitNameType::Boss_Saturnus, UnitNameType::Boss_Collector_1}) {
      shakes.clear();
      const std::string what = std::string(EnumName(kind)) + (fromTheStart ? " from the start" : " running in");
      const std::string id = "boss" + std::to_string(static_cast<int32_t>(kind)) + (fromTheStart ? "a" : "b");
      const int32_t place = (kind == UnitNameType::Boss_Saturnus ? 2 : 3) + (fromTheStart ? 0 : 2);
      Send(Snapshot(++event, {{id, Joining(1, place, fromTheStart, kind)}}));
      app->Step(2);
      Unit* boss = Visuals().GetUnit(id);
      ASSERT_TRUE(boss) << what;
      EXPECT_TRUE(boss->IsAppearing) << what << " comes in making its entrance";
      std::vector<std::string> states;
      const auto watch = [&] {
        const std::string now = boss->Animator()->CurrentState().name;
        if (states.empty() || states.back() != now) states.push_back(now);
      };
      ASSERT_TRUE(app->StepUntil([&] { watch(); return !boss->IsAppearing; }, 150)) << what << " finishes appearing";
      ASSERT_TRUE(app->StepUntil([&] { watch(); return boss->Animator()->IsInState("Idle"); }, 240)) << what;
      ASSERT_GE(states.size(), 2u) << what;
      EXPECT_EQ(states[0], "Entrance") << what;
      EXPECT_EQ(states[1], "Landing") << what << ": the run waits for the landing";
      EXPECT_NE(std::find(shakes.begin(), shakes.end(), Shake::Down_Jump), shakes.end()) << what << " lands";
      EXPECT_NE(std::find(shakes.begin(), shakes.end(), Shake::Vertical_Shake), shakes.end()) << what;
    }
}

TEST_F(UnitAnimatorTest, ABodySlamsClipGrabsAndThrowsAndACriticalGivesTimeBack) {
  Field();
  Unit* me = Visuals().GetUnit("me1");
  Unit* rat = Visuals().GetUnit("rat1");
  ASSERT_TRUE(me && rat);
  Mediator().CurrentUnit = platform::Ref<Unit>(me);
  platform::Lifetimed listener;
  int reports = 0;
  Unit::Seams::OnSubEventReported.Add(&listener, [&](Unit& u) { reports += &u == me; });
  BattleActionData slam;
  slam.CharacterId = "me1";
  slam.SubEvent = static_cast<int32_t>(S::CollideWithTarget);
  slam.Name = static_cast<int32_t>(A::BodySlam);
  slam.Targets = {"rat1"};
  // Aimed where it stands, as its run to the target would leave it.
  BattleActionData aim = slam;
  aim.SubEvent = static_cast<int32_t>(S::Nothing);
  me->DoNextBattleAction(aim);
  app->Step(30);
  me->DoNextBattleAction(slam);
  app->Step(3);
  ASSERT_EQ(me->State(), UnitState::BodySlaming);
  ASSERT_TRUE(app->StepUntil([&] { return rat->IsGrabbed(); }, 60))
      << "the clip takes hold of the target; in " << EnumName(me->State()) << " "
      << me->Animator()->CurrentState().name;
  ASSERT_TRUE(app->StepUntil([&] { return rat->IsFreefalling; }, 60)) << "and throws it";
  ASSERT_TRUE(app->StepUntil([&] { return !rat->IsFreefalling; }, 600)) << "the thrown body lands";
  ASSERT_TRUE(app->StepUntil([&] { return reports > 0; }, 90)) << "the grabber's sub-event ends";

  // A critical strike slows time at its blow and is back at normal speed when its clip is over.
  BattleActionData critical;
  critical.CharacterId = "me1";
  critical.SubEvent = static_cast<int32_t>(S::CriticalStrikex2);
  critical.Name = static_cast<int32_t>(A::Attack);
  critical.Targets = {"rat1"};
  ASSERT_TRUE(app->StepUntil([&] { return me->Animator()->IsInState("Idle"); }, 90));
  me->DoNextBattleAction(critical);
  ASSERT_TRUE(app->StepUntil([] { return platform::Time::TimeScale() < 1; }, 60)) << "slow motion at the blow";
  ASSERT_TRUE(app->StepUntil([] { return platform::Time::TimeScale() == 1; }, 120)) << "time given back";
}

}  // namespace
}  // namespace battle_test
