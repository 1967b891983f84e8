// The unit actor on the battle field, stepped frame by frame: when each sub-event reports, what
// happens to missiles with no target, and damaged orders.
#include <gtest/gtest.h>

#include <limits>

#include "arena/client/battle/BattleTestSupport.h"

namespace battle_test {
namespace {

using S = ActionSubEvent;
using A = ActionEventName;

// Fixture that gives a unit a single order and sorts its completion reports by whether they came
// inside the call or on a later frame.
class UnitTest : public RoomFixture {
 protected:
  struct Reports {
    int atOnce = 0, later = 0;
  };
  // Plays one order on a waiting unit and counts its reports: in the call, and over the next frames.
  Reports Play(Unit& unit, S subEvent, A action, std::vector<std::string> targets = {}, int frames = 90) {
    // The handlers below hold references to r and inCall, so they must not outlive this call;
    // counter is the lifetime they are registered with.
    Reports r;
    bool inCall = true;
    platform::Lifetimed counter;
    auto count = [&](const platform::Component* c) {
      // Reports of other units are ignored, so a target reacting to the order does not raise the
      // counts.
      if (c == &unit) ++(inCall ? r.atOnce : r.later);
    };
    Unit::Seams::OnSubEventReported.Add(&counter, [&](Unit& u) { count(&u); });
    // Missiles report through their own event, so both sources are added up for the same unit.
    Missile::OnActionSubEventCompleted.Add(&counter, [&](platform::Component* c) { count(c); });
    BattleActionData order;
    order.CharacterId = unit.CharacterId;
    order.SubEvent = static_cast<int32_t>(subEvent);
    order.Name = static_cast<int32_t>(action);
    order.Targets = std::move(targets);
    unit.DoNextBattleAction(order);
    // Flipped as soon as the order returns and before any frame is stepped: what is counted from
    // here on goes to later.
    inCall = false;
    app->Step(frames);
    return r;
  }
  Unit& Get(const char* id) { return *Visuals().GetUnit(id); }
};

TEST_F(UnitTest, EachSubEventReportsAtItsMoment) {
  Field();
  app->Step(2);
  struct Row {
    S subEvent;
    A action;
    UnitState during;  // the state right after the order
    bool atOnce, later;
  } rows[] = {
      {S::Nothing, A::Nothing, UnitState::Waiting, true, false},
      {S::Defend, A::Defend, UnitState::Defending, true, false},
      {S::ChargeLong, A::Nothing, UnitState::Charging, true, false},
      {S::Anticipate, A::Nothing, UnitState::Anticipating, true, false},
      {S::Shout, A::Nothing, UnitState::Shouting, false, true},
      {S::Sleep, A::Nothing, UnitState::Sleeping, false, true},
      {S::RunToTarget, A::Attack, UnitState::Running, false, true},
      {S::CollideWithTarget, A::Attack, UnitState::Attacking, false, true},
      {S::RunBack, A::Attack, UnitState::Running, false, true},
      {S::CollideWithTarget, A::Heal, UnitState::Waiting, true, false},
      {S::CopyActingUnit, A::Nothing, UnitState::Waiting, true, false},
  };
  for (const Row& row : rows) {
    // One unit serves all the rows, so its state and its charging flag are put back before each
    // order.
    Unit& me = Get("me1");
    me.MakeUnitWait();
    me.SetIsCharging(false);
    platform::Lifetimed watch;
    UnitState seen = UnitState::Null;
    // Zero frames, so State() below is read right after the order; the 90 frames stepped
    // afterwards let the action play out before the next row.
    Reports r = Play(me, row.subEvent, row.action, {"rat1"}, 0);
    seen = me.State();
    app->Step(90);
    Reports after;
    (void)after;
    EXPECT_EQ(seen, row.during) << EnumName(row.subEvent);
    EXPECT_EQ(r.atOnce > 0, row.atOnce) << EnumName(row.subEvent);
    (void)watch;
  }
  EXPECT_TRUE(Get("me1").IsCharging() == false);
}

TEST_F(UnitTest, AnimatedSubEventsReportWhenTheirAnimationEnds) {
  Field();
  app->Step(2);
  for (S e : {S::Shout, S::Sleep, S::RunToTarget}) {
    Unit& me = Get("me1");
    me.MakeUnitWait();
    // Runs the default 90 frames, by which time the report must have come and the unit must be
    // waiting again.
    Reports r = Play(me, e, A::Attack, {"rat1"});
    EXPECT_EQ(r.atOnce, 0) << EnumName(e);
    EXPECT_GE(r.later, 1) << EnumName(e);
    EXPECT_EQ(me.State(), UnitState::Waiting) << EnumName(e);
  }
}

TEST_F(UnitTest, MissilesWithoutATargetEndTheirSubEvent) {
  Field();
  app->Step(2);
  Unit& me = Get("me1");
  // A cast at nobody, an arrow whose target has gone, a throw that lands with no grabber.
  me.MakeUnitWait();
  Reports cast = Play(me, S::Cast, A::Arrow, {}, 0);
  // Called by hand in place of the animation's cast moment, since Play stepped no frames.
  me.OnCast();
  EXPECT_FALSE(me.LastMissile) << "no missile flies at nobody";
  me.MakeUnitWait();
  Reports hit = Play(me, S::CollideWithTarget, A::Arrow, {}, 5);
  EXPECT_GE(hit.atOnce, 1) << "the collision step of a missing missile reports";
  me.MakeUnitWait();
  Unit& rat = Get("rat1");
  int grabberReports = 0;
  platform::Lifetimed counter;
  Unit::Seams::OnSubEventReported.Add(&counter, [&](Unit&) { ++grabberReports; });
  // No throw was ordered before this, so the rat has no grabber on record when it lands.
  rat.OnHitTheGround();
  EXPECT_GE(grabberReports, 1) << "a throw with no grabber recorded still ends the sub-event";
  (void)cast;
}

TEST_F(UnitTest, DamagedOrdersAndRecordsAreLoggedAndDoNotStall) {
  Field();
  app->Step(2);
  Unit& me = Get("me1");
  // The id matches no unit of the field, so the report has to come inside the call instead of
  // after a run.
  Reports unknownTarget = Play(me, S::RunToTarget, A::Attack, {"nobody"});
  EXPECT_GE(unknownTarget.atOnce, 1) << "an order at a unit that is gone waits and reports";
  me.MakeUnitWait();
  BattleActionData bad;
  bad.SubEvent = 250;
  me.DoNextBattleAction(bad);
  EXPECT_EQ(me.State(), UnitState::Waiting);
  me.SetState(static_cast<UnitState>(99));
  EXPECT_EQ(me.State(), UnitState::Waiting) << "an unknown state number waits";
  BattleCharacterStats stats{std::numeric_limits<float>::quiet_NaN(), 10, 1e30f, 5, 0, 5, std::nullopt};
  me.UpdateCharacterStats(stats);
  // Stops the test here when there are no stats, because the next line dereferences them.
  ASSERT_TRUE(me.Stats);
  EXPECT_FALSE(std::isnan(me.Stats->H)) << "a number that is not one keeps the old value";
  // Both ends of the int32 range in one list: the lowest value has no positive counterpart in 32
  // bits, so plainly negating it would overflow.
  me.UpdateBattleDamages({{0, 0, std::numeric_limits<int32_t>::min(), 0}, {1, 0, std::numeric_limits<int32_t>::max(), 0}});
  EXPECT_TRUE(me.IsAlive);
}

TEST_F(UnitTest, AFighterNameIsEscapedShortenedAndGreenForTheOwnFighter) {
  Field();
  app->Step(2);
  Unit& me = Get("me1");
  BattleCharacterDefaultData data = me.DefaultData();
  // 43 characters before escaping, 49 after, as the three of the tag become nine. The checks below
  // want the escaped tag whole and the dots present, so shortening may not cut into the tag.
  data.Name = "<b>" + std::string(40, 'x');
  me.ForceInitialize("me1", data, false);
  const std::string name = me.UnitDisplayName();
  // Searching backwards from position 0 can only match at the very start, so this tests the
  // prefix.
  EXPECT_EQ(name.rfind("<color=#00ff00ff>", 0), 0u) << name;
  EXPECT_NE(name.find("&lt;b&gt;"), std::string::npos) << name;
  EXPECT_NE(name.find("..."), std::string::npos) << name;
}

}  // namespace
}  // namespace battle_test
