// The unit actor on the battle field, stepped frame by frame: when each sub-event reports, held
// orders, move substitution, missiles, missiles with nobody to hit, voices, death and damaged input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "arena/client/battle/BattleTestSupport.h"
#include "arena/client/battle/hud/InGameStatus.h"
#include "arena/client/battle/units/Shaddow.h"
#include "arena/client/battle/hud/UnitTargetBox.h"
#include "arena/client/battle/effects/UnitEffectManager.h"
#include "arena/client/battle/units/UnitStateHooks.h"
#include "arena/client/kit/body/CharacterFacialExpressionManager.h"
#include "arena/client/kit/effects/SplashEffects.h"
#include "platform/render/ParticleSystem.h"
#include "foundation/GameSounds.h"
#include "arena/rules/CharacterSpecs.h"
#include "foundation/records/StatName.h"

namespace battle_test {
namespace {

using S = ActionSubEvent;
using A = ActionEventName;

// Shared steps for stepping one unit through orders: Order builds the record, Play sends it and
// counts the unit's reports, and Ready puts the unit back to waiting. Many tests reuse one unit
// for a whole table of rows, so what a row leaves behind must be cleared before the next one
// starts.
class UnitTest : public RoomFixture {
 protected:
  // Splits the reports by whether DoNextBattleAction had returned yet. That separates a sub-event
  // that ends inside its own order from one that ends with an animation, a move or a missile.
  struct Reports {
    int atOnce = 0, later = 0;
    UnitState after = UnitState::Null;  // right after the order
  };
  // Plays one order and counts the unit's reports: inside the call, and over the next frames.
  Reports Play(Unit& unit, S subEvent, A action, std::vector<std::string> targets = {}, int frames = 90,
               int32_t special = 0) {
    Reports r;
    bool inCall = true;
    // The handlers below capture r and inCall by reference. They are subscribed under this local
    // owner because they must not outlive the call that holds those variables.
    platform::Lifetimed counter;
    // Both signals feed one count: a unit reports through its own seam, while a missile reports
    // through Missile's signal with its caster as the component. An ending announced on both
    // counts twice, which is why tests of later reports ask for at least one rather than exactly
    // one.
    auto count = [&](const platform::Component* c) {
      if (c == &unit) ++(inCall ? r.atOnce : r.later);
    };
    Unit::Seams::OnSubEventReported.Add(&counter, [&](Unit& u) { count(&u); });
    Missile::OnActionSubEventCompleted.Add(&counter, [&](platform::Component* c) { count(c); });
    unit.DoNextBattleAction(Order(unit, subEvent, action, std::move(targets), special));
    // Read before any frame is stepped, since a short state can be over and back to waiting by the
    // time the frames below have run.
    r.after = unit.State();
    inCall = false;
    app->Step(frames);
    return r;
  }
  // The record carries sub-event and action as plain numbers, so the enums are cast here. A test
  // can therefore put a number in the record that no enum value has, as the damaged-order test
  // does with 250.
  static BattleActionData Order(Unit& unit, S subEvent, A action, std::vector<std::string> targets = {},
                                int32_t special = 0) {
    BattleActionData order;
    order.CharacterId = unit.CharacterId;
    order.SubEvent = static_cast<int32_t>(subEvent);
    order.Name = static_cast<int32_t>(action);
    order.Targets = std::move(targets);
    order.SpecialActionID = special;
    return order;
  }
  // Dereferences without a check, so the id must be on the field. A test that expects a unit to be
  // gone asks Visuals().GetUnit itself and compares with null.
  Unit& Get(const char* id) { return *Visuals().GetUnit(id); }
  // The charge is dropped explicitly because it outlasts the sub-event that started it, and even a
  // hit. The two frames give the animator time to follow before the next order.
  void Ready(Unit& unit) {
    unit.SetIsCharging(false);
    unit.MakeUnitWait();
    app->Step(2);
  }
};

// One order per row, all to the same me1. The action matters as well as the sub-event:
// CollideWithTarget gives Attacking, Attacking_Strong or FireBreathing by action, and with Heal it
// has nothing to play, so it waits and reports at once. Die closes the table because the rows
// after it would be driving a dead unit.
TEST_F(UnitTest, EachSubEventPlaysItsStateAndReportsAtItsMoment) {
  Field();
  app->Step(2);
  // AtOnce needs a report inside the order and does not look at later ones. Later needs none
  // inside the order, at least one in the following 90 frames, and a return to waiting. Never
  // needs 90 frames without a report.
  enum When { AtOnce, Later, Never };
  struct Row {
    S subEvent;
    A action;
    UnitState state;
    When when;
  } rows[] = {
      {S::Nothing, A::Nothing, UnitState::Waiting, AtOnce},
      {S::Recover, A::Recover, UnitState::Recovering, AtOnce},
      {S::Defend, A::Defend, UnitState::Defending, AtOnce},
      {S::ChargeLong, A::Nothing, UnitState::Charging, AtOnce},
      {S::Anticipate, A::Nothing, UnitState::Anticipating, AtOnce},
      {S::CopyActingUnit, A::Nothing, UnitState::Waiting, AtOnce},
      {S::Shout, A::Nothing, UnitState::Shouting, Later},
      {S::Sleep, A::Nothing, UnitState::Sleeping, Later},
      {S::CriticalStrikex2, A::Attack, UnitState::Attacking_Critical, Later},
      {S::ChargeShort, A::Nothing, UnitState::ChargingShort, Later},
      {S::Cast, A::Heal, UnitState::Casting, Later},
      {S::Fall, A::Nothing, UnitState::Falling, Later},
      {S::RunToTarget, A::Attack, UnitState::Running, Later},
      {S::CollideWithTarget, A::Attack, UnitState::Attacking, Later},
      {S::CollideWithTarget, A::Strong_Attack, UnitState::Attacking_Strong, Later},
      {S::CollideWithTarget, A::BreathOfFire, UnitState::FireBreathing, Later},
      {S::RunBack, A::Attack, UnitState::Running, Later},
      {S::CollideWithTarget, A::Heal, UnitState::Waiting, AtOnce},
      {S::TakeDamage, A::Nothing, UnitState::Waiting, Never},
      {S::Block, A::Nothing, UnitState::Waiting, Never},
      {S::Evade, A::Nothing, UnitState::Waiting, Never},
      {S::Die, A::Nothing, UnitState::Dieing, AtOnce},
  };
  for (const Row& row : rows) {
    Unit& me = Get("me1");
    // Undoes the row before: ChargeLong, for one, leaves the unit charging, and Anticipate has to
    // start from waiting.
    Ready(me);
    const Reports r = Play(me, row.subEvent, row.action, {"rat1"});
    const std::string name(EnumName(row.subEvent));
    EXPECT_EQ(r.after, row.state) << name << " " << EnumName(row.action);
    // Comparing two booleans also checks the other kinds of row: for Later and Never it demands
    // that nothing was reported inside the call.
    EXPECT_EQ(r.atOnce > 0, row.when == AtOnce) << name << " " << EnumName(row.action);
    if (row.when == Later) {
      EXPECT_GT(r.later, 0) << name << " " << EnumName(row.action);
    }
    if (row.when == Never) {
      EXPECT_EQ(r.atOnce + r.later, 0) << name;
    }
    if (row.when == Later) {
      EXPECT_EQ(me.State(), UnitState::Waiting) << name << ": back to waiting";
    }
  }
}

// Play steps 90 frames after each order, so these checks show that the states last and do not run
// out like a shout. Only a new order or Ready ends them here.
TEST_F(UnitTest, DefendAndChargeLongHoldTheirStateAndTheChargeSurvivesAHit) {
  Field();
  app->Step(2);
  Unit& me = Get("me1");
  Play(me, S::ChargeLong, A::Nothing);
  EXPECT_EQ(me.State(), UnitState::Charging);
  EXPECT_TRUE(me.IsCharging());
  EXPECT_TRUE(me.HasChargingAura());
  Play(me, S::TakeDamage, A::Nothing);
  EXPECT_TRUE(me.IsCharging()) << "a hit leaves the charge on";
  // Ready itself clears the charge, so the last check shows that defending does not bring it back.
  Ready(me);
  Play(me, S::Defend, A::Defend);
  EXPECT_EQ(me.State(), UnitState::Defending);
  EXPECT_FALSE(me.IsCharging());
}

TEST_F(UnitTest, AHitOnAUnitInTheMiddleOfAnAnimationPlaysNoHitAndKeepsItsCharge) {
  Field();
  app->Step(2);
  Unit& me = Get("me1");
  Play(me, S::ChargeLong, A::Nothing);
  me.SetIsAnimating(true);
  // Clears a trigger the earlier hit may have left set; otherwise the check below could see the
  // old one.
  me.Animator()->ResetTrigger("OnHit");
  // No frames are stepped, so the trigger is read before the state machine has a chance to consume
  // it.
  Play(me, S::TakeDamage, A::Nothing, {}, 0);
  EXPECT_FALSE(me.Animator()->GetBool("OnHit")) << "an animating unit is not interrupted by its hit";
  EXPECT_TRUE(me.IsCharging());
  EXPECT_TRUE(me.HasChargingAura());
  me.SetIsAnimating(false);
  Play(me, S::TakeDamage, A::Nothing, {}, 0);
  EXPECT_TRUE(me.Animator()->GetBool("OnHit")) << "once it stands, a hit plays";
}

// Fleeing destroys the unit in both kinds of game; only the line in the battle text depends on
// being online.
TEST_F(UnitTest, AFighterThatFleesSaysSoOnlyInAnOnlineGame) {
  Field();
  app->Step(2);
  struct Row {
    const char* unit;
    bool online;
    bool told;
  };
  // Each row uses another fighter because the one that fled is destroyed and cannot flee again.
  for (const Row row : {Row{"me2", false, false}, Row{"me1", true, true}}) {
    shell.onlineGame = row.online;
    BattleTextField* line = BattleTextField::Instance();
    ASSERT_TRUE(line);
    // The history is compared with its own length just before the order, and no frames are
    // stepped, so a line that appears comes from the fleeing itself.
    const size_t before = line->TextHistory.size();
    Unit& fleeing = Get(row.unit);
    fleeing.IsPlayer = true;
    Play(fleeing, S::RunAwayFromScreen, A::Nothing, {}, 0);
    EXPECT_TRUE(fleeing.IsDestroyed) << row.unit;
    EXPECT_EQ(line->TextHistory.size() > before, row.told) << (row.online ? "online" : "offline");
  }
}

// There is a single slot for a waiting order. The shout runs, Defend goes into the slot, and
// Anticipate overwrites it, so Defend is never played. When the shout ends the slot is emptied and
// Anticipate starts without another call.
TEST_F(UnitTest, AnOrderWhileAnimatingIsHeldAndASecondReplacesIt) {
  Field();
  app->Step(2);
  Unit& me = Get("me1");
  me.DoNextBattleAction(Order(me, S::Shout, A::Nothing));
  ASSERT_TRUE(me.IsAnimating());
  me.DoNextBattleAction(Order(me, S::Defend, A::Defend));
  me.DoNextBattleAction(Order(me, S::Anticipate, A::Nothing));
  ASSERT_TRUE(me.NextBattleActionData);
  EXPECT_EQ(me.NextBattleActionData->SubEvent, static_cast<int32_t>(S::Anticipate));
  EXPECT_EQ(me.State(), UnitState::Shouting);
  app->Step(60);
  EXPECT_EQ(me.State(), UnitState::Anticipating) << "the held order starts when the shout ends";
  EXPECT_FALSE(me.HasCachedSubEvent());
}

// A unit can only play moves its controller has parameters for, so the order is swapped for one it
// can play. With only Teleporting, a run becomes a teleport; with only Running, a jump to the
// target becomes a run. JumpAwayFromScreen becomes a run even where JumpingUp exists. With no
// parameters, the jump asked for stays a jump.
TEST_F(UnitTest, MovesFollowTheParametersTheMachineHas) {
  Field();
  app->Step(2);
  Unit& me = Get("me1");
  struct Row {
    const char* parameters;
    S sent;
    UnitState state;
  } rows[] = {
      {R"([{"name":"Teleporting","type":"Bool"}])", S::RunToTarget, UnitState::Teleporting},
      {R"([{"name":"Teleporting","type":"Bool"}])", S::JumpBack, UnitState::Teleporting},
      {R"([{"name":"Running","type":"Bool"}])", S::JumpToTarget, UnitState::Running},
      {R"([{"name":"Running","type":"Bool"},{"name":"JumpingUp","type":"Bool"}])", S::JumpAwayFromScreen, UnitState::Running},
      {R"([{"name":"Running","type":"Bool"},{"name":"JumpingUp","type":"Bool"}])", S::JumpToTarget, UnitState::JumpingUp},
      {R"([])", S::JumpToTarget, UnitState::JumpingUp},
  };
  for (const Row& row : rows) {
    Ready(me);
    // The controller has one looping Idle state and no Hook events, so no animation state can end
    // the move; only the parameters differ between rows.
    me.Animator()->SetController(platform::AnimatorController::Parse(
        std::string(R"({"states":[{"name":"Idle","loop":true}],"parameters":)") + row.parameters + "}", "moves"));
    const Reports r = Play(me, row.sent, A::Attack, {"rat1"}, 0);
    EXPECT_EQ(r.after, row.state) << EnumName(row.sent) << " with " << row.parameters;
    // Lets the started move run before the next row resets the unit and replaces its controller.
    app->Step(120);
  }
}

// The rows go out and back in pairs, run, jump and teleport, so that each way back starts at the
// target and really has a distance to cover.
TEST_F(UnitTest, OrdersMoveTheUnitThroughItsTargetBoxAndTheArrivalReports) {
  Field();
  app->Step(2);
  Unit& me = Get("me1");
  Unit& rat = Get("rat1");
  ASSERT_NE(me.TargetBox.Get(), nullptr) << "the template carries the box";
  // The box offset can point to either side, so its size is taken here and the direction is worked
  // out separately below.
  const float reach = std::fabs(me.TargetBox->DistanceFromUnit.x);
  ASSERT_GT(reach, 0);
  const platform::Vector3 home = me.PositionZero;
  // The unit stops on its own side of the target: minus one when the rat stands to the right of
  // home, plus one otherwise.
  const float side = rat.Position().x > home.x ? -1.f : 1.f;
  me.Animator()->SetController(platform::AnimatorController::Parse(
      R"({"states":[{"name":"Idle","loop":true}],"parameters":[{"name":"Running","type":"Bool"},)"
      R"({"name":"JumpingUp","type":"Bool"},{"name":"Teleporting","type":"Bool"}]})",
      "moves"));
  struct Row {
    S subEvent;
    bool toRat;
    // An upper limit on the frames stepped, not an exact duration: a row passes if the unit has
    // arrived by then.
    int maxFrames;  // a teleport arrives in the next frame
  } rows[] = {
      {S::RunToTarget, true, 240}, {S::RunBack, false, 240},     {S::JumpToTarget, true, 70},
      {S::JumpBack, false, 70},    {S::TeleportToTarget, true, 2}, {S::TeleportBack, false, 2},
  };
  for (const Row& row : rows) {
    Ready(me);
    const Reports r = Play(me, row.subEvent, A::Attack, {"rat1"}, row.maxFrames);
    // Nothing until the arrival; there the wait and the box both report (the mediator takes the first).
    EXPECT_EQ(r.atOnce, 0) << EnumName(row.subEvent);
    EXPECT_GE(r.later, 1) << EnumName(row.subEvent);
    // For example, with home at x -4, the rat at x 4 and a reach of 1.5, side is -1 and the unit
    // must stop at 2.5. On the way back the reach plays no part: it must stand exactly on its home
    // point.
    const float wantX = row.toRat ? rat.Position().x + side * reach : home.x;
    const float wantY = row.toRat ? rat.Position().y : home.y;
    EXPECT_NEAR(me.Position().x, wantX, 1e-3f) << EnumName(row.subEvent);
    EXPECT_NEAR(me.Position().y, wantY, 1e-3f) << EnumName(row.subEvent);
    EXPECT_TRUE(me.IsAtTarget()) << EnumName(row.subEvent);
    EXPECT_EQ(me.State(), UnitState::Waiting) << EnumName(row.subEvent);
  }
}

TEST_F(UnitTest, AJumpLeavesTheGroundMarkerOnTheGroundLine) {
  Field();
  app->Step(2);
  Unit& me = Get("me1");
  // JumpingUp is the only parameter, so the jump cannot be swapped for a run or a teleport, which
  // would leave nothing in the air to measure.
  me.Animator()->SetController(platform::AnimatorController::Parse(
      R"({"states":[{"name":"Idle","loop":true}],"parameters":[{"name":"JumpingUp","type":"Bool"}]})", "jump"));
  auto* ground = me.Object()->GetComponentInChildren<UnitGround>(true);
  ASSERT_NE(ground, nullptr);
  // Twenty frames stop in the middle of the arc. The 60 more below make 80, past the 70 within
  // which the jumps of the previous test arrive.
  Play(me, S::JumpToTarget, A::Attack, {"rat1"}, 20);
  EXPECT_FALSE(me.IsGrounded);
  EXPECT_GT(me.Position().y, me.PositionZero.y + 0.5f) << "in the air on the arc";
  // The marker takes its height from the target box's ground position while the unit is in the
  // air, so it does not rise with its parent. After landing the two heights agree again.
  EXPECT_NEAR(ground->Position().y, me.TargetBox->GroundPosition().y, 1e-3f);
  EXPECT_LT(ground->Position().y, me.Position().y - 0.5f);
  app->Step(60);
  EXPECT_TRUE(me.IsGrounded);
  EXPECT_NEAR(ground->Position().y, me.Position().y, 1e-3f);
}

// PositionZero is the assigned place from the first moment, while Position starts more than three
// units to its right. Code that needs the unit's place during the run-in must therefore use
// PositionZero, not Position.
TEST_F(UnitTest, ALateJoinerEntersFromItsSideAndRunsToItsPlace) {
  Field();
  Send(Snapshot(9, {{"rat3", Joining(1, 2, false)}}));
  Unit& rat = Get("rat3");
  platform::SceneObject* place = Visuals().PositionManager->GetUnitPosition(1, 2);
  ASSERT_NE(place, nullptr);
  EXPECT_FLOAT_EQ(rat.PositionZero.x, place->Position().x) << "its place is its home";
  EXPECT_GT(rat.Position().x, place->Position().x + 3) << "the right team comes in from the right";
  app->Step(240);
  EXPECT_NEAR(rat.Position().x, place->Position().x, 1e-3f);
}

TEST_F(UnitTest, DisplaysOverAResizedUnitKeepTheirGapToTheShadowInTheirOwnSpace) {
  Field();
  app->Step(2);
  Unit& me = Get("me1");
  InGameStatus* over = nullptr;
  InGameStatus* column = nullptr;
  // A unit carries two kinds of display: those fixed in the screen column, marked by isOnScreen,
  // and those floating over it. Only the floating ones move with its size.
  for (const auto& bar : me.StatusBars) (bar->isOnScreen ? column : over) = bar.Get();
  ASSERT_NE(over, nullptr);
  ASSERT_NE(column, nullptr);
  auto* shadow = me.Object()->GetComponentInChildren<Shaddow>(true);
  ASSERT_NE(shadow, nullptr);
  // The shadow is converted into the space of the display's parent because the display's height is
  // a local position there. Subtracting a world height would give a wrong gap under a scaled or
  // moved parent.
  const float ground = over->Object()->Parent()->InverseTransformPoint(shadow->Position()).y;
  const float first = over->InitialY, columnY = column->Object()->LocalPosition().y;
  ASSERT_GT(first - ground, 1) << "the display floats above the shadow";
  // The gap to the shadow is scaled, not the height itself. With the shadow at -1 and the display
  // at 3 the gap is 4: ratio 2 gives 7, ratio 0.5 gives 1 and ratio 1 gives 3. Each result starts
  // from InitialY, so ratios do not build up from call to call.
  struct Row {
    float ratio, y;
  } rows[] = {{2, ground + 2 * (first - ground)}, {0.5f, ground + 0.5f * (first - ground)}, {1, first}};
  for (const Row& row : rows) {
    me.AdjustUIStatusBar(row.ratio);
    EXPECT_NEAR(over->Object()->LocalPosition().y, row.y, 1e-3f) << row.ratio;
    EXPECT_FLOAT_EQ(column->Object()->LocalPosition().y, columnY) << "the screen column stays put";
  }
  // A ratio that is not a number must not reach the transform; the display stays at the height
  // that ratio 1 gave it.
  me.AdjustUIStatusBar(std::numeric_limits<float>::quiet_NaN());
  EXPECT_NEAR(over->Object()->LocalPosition().y, first, 1e-3f);
}

// A hub figure has no battle record, so its bars are worked out from the character's stat maxima
// and health ratio: half of a maximum of 200 gives 100. The mana maximum is left out on purpose,
// to show that a missing key gives zero and no failure.
TEST_F(UnitTest, AHubFigureTakesItsCharactersNameAndBarsFromTheStatMaxima) {
  Field();
  app->Step(2);
  Unit& me = Get("me1");
  CharacterDataExpanded character;
  character.CombinedData.CharacterId = "c9";
  character.CombinedData.CharacterName = "Ana";
  character.CombinedData.HPRatio = 0.5f;
  character.CombinedData.TotalStats.StatValues.emplace();
  // The stat table is keyed by the enum's number written as decimal text, and the second value of
  // the pair is the one read as the maximum.
  character.CombinedData.TotalStats.StatValues->Set(std::to_string(static_cast<int32_t>(StatName::HP_Max)), StatFloat{0, 200});
  character.CombinedData.TotalStats.StatValues->Set(std::to_string(static_cast<int32_t>(StatName::SP_Max)), StatFloat{0, 40});
  me.SetCharacter(character);
  EXPECT_EQ(me.CharacterId, "c9");
  EXPECT_EQ(me.UnitDisplayName(), "Ana") << "plain, without colour";
  ASSERT_TRUE(me.Stats.has_value());
  EXPECT_FLOAT_EQ(me.Stats->HM, 200);
  EXPECT_FLOAT_EQ(me.Stats->H, 100);
  EXPECT_FLOAT_EQ(me.Stats->MM, 0) << "a missing maximum counts as none";
  EXPECT_FLOAT_EQ(me.Stats->S, 40);
  // No stats at all: every maximum is none.
  character.CombinedData.TotalStats.StatValues.reset();
  // The same unit is filled again, so the zeros also show that nothing of the first character's
  // maxima is left over.
  me.SetCharacter(character);
  EXPECT_FLOAT_EQ(me.Stats->HM, 0);
  EXPECT_FLOAT_EQ(me.Stats->SM, 0);
}

// Two cases that must not be mixed up: without a sword the answer is ItemSubType::Size, used as
// "no kind", while an id that cannot be looked up still counts as a sword.
TEST_F(UnitTest, WeaponKindByTheEquippedSword) {
  Field();
  app->Step(2);
  Unit& me = Get("me1");
  // A copy of the unit's record is changed and handed back whole, so the fields the test does not
  // touch keep their values.
  BattleCharacterDefaultData data = me.DefaultData();
  data.AppearanceData.EquipmentData.SwordId = "";
  me.UpdateDefaultData(data);
  EXPECT_EQ(me.WeaponSubType(), ItemSubType::Size) << "no sword";
  data.AppearanceData.EquipmentData.SwordId = "no_such_sword";
  me.UpdateDefaultData(data);
  EXPECT_EQ(me.WeaponSubType(), ItemSubType::Sword) << "an id the catalogue lacks";
}

// A teleport with no distance to cover has no arrival to wait for, so it must report inside the
// order. Waiting for an arrival would leave the sub-event open.
TEST_F(UnitTest, TeleportBackAtHomeReportsAtOnce) {
  Field();
  app->Step(2);
  Unit& me = Get("me1");
  Play(me, S::RunBack, A::Attack);  // already home: the walk ends where it starts
  Ready(me);
  // Only now is the controller replaced, after the run back, so that TeleportBack finds the
  // Teleporting parameter it needs.
  me.Animator()->SetController(platform::AnimatorController::Parse(
      R"({"states":[{"name":"Idle","loop":true}],"parameters":[{"name":"Teleporting","type":"Bool"}]})", "tele"));
  const Reports r = Play(me, S::TeleportBack, A::Attack, {}, 5);
  EXPECT_EQ(r.atOnce, 1);
}

// A missile's life spans two orders. The cast reports when the missile does and leaves it in
// LastMissile; the collision order then uses that reference and reports at once.
TEST_F(UnitTest, AMissileThatHitsExplodesAndOneThatMissesFliesPast) {
  Field();
  app->Step(2);
  for (int32_t special : {0, static_cast<int32_t>(SpecialSubAction::Miss)}) {
    Unit& me = Get("me1");
    Ready(me);
    const Reports cast = Play(me, S::Cast, A::Fireball, {"rat1"}, 150, special);
    EXPECT_EQ(cast.atOnce, 0);
    EXPECT_GE(cast.later, 1) << "the missile reports for its caster, special " << special;
    ASSERT_TRUE(me.LastMissile) << special;
    // No target and no special number are passed in either round, so the outcome can only come
    // from what the cast order said.
    const Reports hit = Play(me, S::CollideWithTarget, A::Fireball, {}, 2);
    EXPECT_EQ(hit.atOnce, 1) << special;
    // Special is nonzero only in the round that misses, so the reference must be empty after the
    // hit and still set after the miss.
    EXPECT_EQ(static_cast<bool>(me.LastMissile), special != 0) << "a miss keeps its reference; a hit shows its explosion";
  }
}

TEST_F(UnitTest, AFightersFaceFollowsTheUnitsExpression) {
  Field();
  app->Step(2);
  auto* face = Get("me1").Object()->GetComponentInChildren<CharacterFacialExpressionManager>(true);
  ASSERT_NE(face, nullptr) << "fighters carry a face";
  using Face = CharacterFacialExpressionManager::FacialExpression;
  // The unit and its face each have an enum called FacialExpression. The unit's value goes in and
  // the face's matching value is read back through the alias.
  Get("me1").SetExpression(FacialExpression::Hurting);
  EXPECT_EQ(face->CurrentExpression, Face::Hurting);
  // A quick expression covers the lasting one for the given time without replacing it: Screaming
  // shows for half a second, and by one second Hurting is back.
  Get("me1").SetQuickExpression(FacialExpression::Screaming, 0.5f);
  EXPECT_EQ(face->CurrentExpression, Face::Screaming);
  app->StepSeconds(1);
  EXPECT_EQ(face->CurrentExpression, Face::Hurting) << "a quick face falls back to the default";
}

TEST_F(UnitTest, AnArrowThatHitsStaysInItsTargetTurnedLikeItFlew) {
  // The effect templates have to be registered before the pool's Init, which sets the pool up from
  // them; the battle field comes after both.
  kit::RegisterArenaEffectPrefabs();
  platform::SceneObject::Create("Pool")->AddComponent<kit::ObjectPooler>()->Init();
  Field();
  app->Step(2);
  Unit& me = Get("me1");
  Play(me, S::Cast, A::Arrow, {"rat1"}, 150);
  ASSERT_TRUE(me.LastMissile);
  auto* onUnit = Get("rat1").Object()->GetComponentInChildren<OnUnitEffects>(true);
  ASSERT_TRUE(onUnit);
  // Counts the splash effects below the target's effect holder that are active in the scene; each
  // boolean adds 0 or 1. Comparing the count before and after the hit leaves out effects that were
  // already there.
  const auto stuck = [&] {
    int shown = 0;
    for (kit::SplashEffect* splash : onUnit->Object()->GetComponentsInChildren<kit::SplashEffect>(false))
      shown += splash->Object()->ActiveInHierarchy();
    return shown;
  };
  const int before = stuck();
  const Reports hit = Play(me, S::CollideWithTarget, A::Arrow, {"rat1"}, 2);
  EXPECT_EQ(hit.atOnce, 1);
  EXPECT_FALSE(me.LastMissile);
  EXPECT_EQ(stuck(), before + 1) << "the arrow's splash rides on the target";
}

// Each of these situations lacks the unit that would normally end the sub-event. If nobody
// reported, the battle would wait for good, so every case must still produce a report.
TEST_F(UnitTest, MissilesWithNobodyToHitEndTheirSubEventAndTheBattleGoesOn) {
  Field();
  app->Step(2);
  Unit& me = Get("me1");
  // An arrow whose target has gone by its collision step.
  Play(me, S::Cast, A::Arrow, {"rat2"}, 150);
  ASSERT_TRUE(me.LastMissile);
  Get("rat2").DestroyUnit();
  // The destroyed unit needs time to leave the field, and the assertion below makes sure it has
  // before the arrow's collision is ordered.
  app->StepSeconds(2);
  ASSERT_EQ(Visuals().GetUnit("rat2"), nullptr);
  Reports gone = Play(me, S::CollideWithTarget, A::Arrow, {}, 2);
  EXPECT_EQ(gone.atOnce, 1) << "target gone";
  EXPECT_FALSE(me.LastMissile);
  // A missile cast with no target unit.
  Ready(me);
  Reports nobody = Play(me, S::Cast, A::Fireball, {}, 60);
  EXPECT_GE(nobody.later, 1) << "cast at nobody";
  EXPECT_FALSE(me.LastMissile) << "no missile flies at nobody";
  // A thrown unit that lands with no grabber recorded: the acting unit's sub-event ends.
  Ready(me);
  // With no grabber to report for, the landing ends the sub-event of the mediator's current unit.
  // That is set to me, so the report must name me and not the rat that landed.
  Mediator().CurrentUnit = platform::Ref<Unit>(&me);
  int reports = 0;
  platform::Lifetimed counter;
  // The comparison binds tighter than +=, so this adds one for a report by me and zero for a
  // report by another unit.
  Unit::Seams::OnSubEventReported.Add(&counter, [&](Unit& u) { reports += &u == &me; });
  Get("rat1").OnHitTheGround();
  EXPECT_EQ(reports, 1) << "landing with no grabber";
}

TEST_F(UnitTest, DamagedOrdersAndRecordsAreLoggedAndDoNotStall) {
  Field();
  app->Step(2);
  Unit& me = Get("me1");
  // With no frames stepped, the report must come from the order itself: a target that cannot be
  // found leaves nowhere to run to.
  const Reports unknownTarget = Play(me, S::RunToTarget, A::Attack, {"nobody"}, 0);
  EXPECT_EQ(unknownTarget.atOnce, 1) << "an order at a unit that is gone waits and reports";
  EXPECT_EQ(unknownTarget.after, UnitState::Waiting);
  Ready(me);
  BattleActionData bad = Order(me, S::Nothing, A::Nothing);
  bad.SubEvent = 250;
  int reports = 0;
  platform::Lifetimed counter;
  Unit::Seams::OnSubEventReported.Add(&counter, [&](Unit&) { ++reports; });
  me.DoNextBattleAction(bad);
  EXPECT_EQ(me.State(), UnitState::Waiting);
  EXPECT_EQ(reports, 1) << "an unknown sub-event number waits and reports";
  // A negative number takes the same way out as one that is too large, and adds the second report.
  me.AnimateSubEvent(int32_t{-3});
  EXPECT_EQ(reports, 2);
  me.SetState(static_cast<UnitState>(99));
  EXPECT_EQ(me.State(), UnitState::Waiting) << "an unknown state number waits";
  // The first record supplies good values to fall back on. In the second, the value that is not a
  // number and the infinite one are each refused on their own, so the earlier 10 and 5 stay.
  // Taking them over could make the health comparison declare the unit dead.
  me.UpdateCharacterStats(BattleCharacterStats{10, 10, 5, 5, 5, 5, std::nullopt});
  me.UpdateCharacterStats(BattleCharacterStats{std::numeric_limits<float>::quiet_NaN(), 10,
                                               std::numeric_limits<float>::infinity(), 5, 1e30f, 5, std::nullopt});
  ASSERT_TRUE(me.Stats);
  EXPECT_EQ(me.Stats->H, 10) << "a value that is no number keeps the old one";
  EXPECT_EQ(me.Stats->M, 5);
  EXPECT_TRUE(me.IsAlive);
  // The two ends of the 32-bit range: negating the smallest value, or adding to the largest,
  // overflows a signed int, which is undefined in C++. The unit has to survive both.
  me.UpdateBattleDamages({{0, 0, std::numeric_limits<int32_t>::min(), 0}, {1, 0, std::numeric_limits<int32_t>::max(), 0}});
  EXPECT_TRUE(me.IsAlive);
}

// The name is cut to 29 characters before markup is escaped: "<b>" and 40 letters keep the three
// tag characters and 26 letters, then three dots. Escaping first would spend the limit on "&lt;"
// and could cut through it. A creature sent without a name is named after its kind.
TEST_F(UnitTest, DisplayNamesByKind) {
  Field();
  app->Step(2);
  struct Row {
    const char* id;
    UnitNameType kind;
    std::string name;
    const char* expected;
  } rows[] = {
      {"me1", UnitNameType::Player, "<b>" + std::string(40, 'x'),
       "<color=#00ff00ff>&lt;b&gt;xxxxxxxxxxxxxxxxxxxxxxxxxx...</color>"},
      {"rat1", UnitNameType::Player, "Foe", "<color=#ffffffff>Foe</color>"},
      {"rat2", UnitNameType::Dark_Champion, "x", "<color=#c851d6>??" "?</color> <color=#ffd200ff>Lvl:?</color>"},
      {"rat1", UnitNameType::Goblin_Fighter, "", "<color=#ffffffff>Goblin Fighter</color>"},
  };
  for (const Row& row : rows) {
    Unit& unit = Get(row.id);
    BattleCharacterDefaultData data = unit.DefaultData();
    data.Type = static_cast<int32_t>(row.kind);
    data.Name = row.name;
    unit.ForceInitialize(row.id, data, false);
    EXPECT_EQ(unit.UnitDisplayName(), row.expected) << row.id;
  }
  // A recruit's name comes as the code of its first name and title: shown as words, never digits.
  for (const UnitNameType kind : {UnitNameType::PlayerAI, UnitNameType::VarrinAI, UnitNameType::Player}) {
    Unit& unit = Get("rat1");
    BattleCharacterDefaultData data = unit.DefaultData();
    data.Type = static_cast<int32_t>(kind);
    data.Name = "760734";
    // The sex is an input of the name lookup, so it must be the same 0 that is passed to
    // GetVarrinName below.
    data.AppearanceData.CreationData.Sex = 0;
    unit.ForceInitialize("rat1", data, false);
    const std::string words = CharacterSpecs::GetVarrinName("760734", 0);
    // Guards the test itself: if the lookup handed the code back unchanged, the comparison below
    // would accept digits as a name.
    ASSERT_NE(words, "760734");
    EXPECT_EQ(unit.UnitDisplayName(), "<color=#ffffffff>" + words + "</color>") << EnumName(kind);
    EXPECT_EQ(unit.UnitDisplayName().find("760734"), std::string::npos) << EnumName(kind);
  }
}

// The server sends a creature's English name; the player reads the title data's name in their language.
TEST_F(UnitTest, CreatureNamesAreInThePlayersLanguage) {
  Field();
  app->Step(2);
  // The code is an ordinary field and the test keeps its own pointer, so each row can change the
  // language of the object already installed.
  struct Language : LobbyTexts {
    std::string code = "ENG";
    std::string LanguageCode() const override { return code; }
  };
  auto language = std::make_shared<Language>();
  LobbyTexts::Install(language);
  std::string cyrillic;
  for (int i = 0; i < 40; ++i) cyrillic += "\u0436";
  std::string cut;
  // The limit counts letters, not bytes. This letter takes two bytes in UTF-8, so cutting at 29
  // bytes would stop in the middle of the fifteenth.
  for (int i = 0; i < 29; ++i) cut += "\u0436";
  const struct {
    const char* code;
    UnitNameType kind;
    std::string sent;
    std::string shown;
  } rows[] = {
      {"ENG", UnitNameType::Rat, "Rat", "Rat"},
      {"POR", UnitNameType::Rat, "Rat", "Rato"},
      {"RUS", UnitNameType::Rat, "Rat", "\u041a\u0440\u044b\u0441\u0430"},
      {"SPA", UnitNameType::Goblin_Fighter, "Goblin Fighter", "Goblin Luchador"},
      {"RUS", UnitNameType::Player, cyrillic, cut + "..."},
  };
  Unit& unit = Get("rat1");
  for (const auto& row : rows) {
    language->code = row.code;
    BattleCharacterDefaultData data = unit.DefaultData();
    data.Type = static_cast<int32_t>(row.kind);
    data.Name = row.sent;
    unit.ForceInitialize("rat1", data, false);
    EXPECT_EQ(unit.UnitDisplayName(), "<color=#ffffffff>" + row.shown + "</color>") << row.code << " " << row.sent;
  }
  // Shortening and translation apply to the shown text only; the record still holds all 40
  // letters.
  EXPECT_EQ(unit.DefaultData().Name, cyrillic) << "what the server sent is kept";
  // Takes the test's texts out again so that later tests do not read names through them. The row
  // checks are EXPECTs, which do not stop the test, so this is reached even when one fails.
  LobbyTexts::Install(nullptr);
}

TEST_F(UnitTest, VoicesByKindSexAndEffect) {
  Field();
  app->Step(2);
  std::vector<EffectName> effects;
  platform::Lifetimed owner;
  // Answers from the local vector on every call, so assigning effects is all it takes to change
  // what the units are under.
  Unit::Seams::HasEffect.Set(&owner, [&](const Unit&, EffectName e) {
    return std::find(effects.begin(), effects.end(), e) != effects.end();
  });
  using Cry = UnitSoundManager::Cry;
  // DemonForm gives a player the cries of a boss whatever the sex. Not every kind has every cry: a
  // rat has a death cry but none for charging, and there the answer is an empty name.
  struct Row {
    UnitNameType kind;
    int32_t sex;
    std::vector<EffectName> effects;
    Cry cry;
    std::string prefix;  // empty: silence
  } rows[] = {
      {UnitNameType::Player, 1, {}, Cry::Charge, "female_charging_"},
      {UnitNameType::Player, 0, {}, Cry::Charge, "male_charge_0"},
      {UnitNameType::Player, 0, {EffectName::DemonForm}, Cry::Hit, "boss_on_hit_0"},
      {UnitNameType::Player, 0, {EffectName::DemonForm}, Cry::Speech, "boss_say_"},
      {UnitNameType::Rat, 0, {}, Cry::Charge, ""},
      {UnitNameType::Rat, 0, {}, Cry::Death, "monster_on_death_0"},
      {UnitNameType::Goblin_Bomber, 0, {}, Cry::Speech, "goblin_run"},
      {UnitNameType::Boss_Lich, 0, {}, Cry::Attack, "boss_attack_0"},
      {UnitNameType::Boss_Lich, 0, {}, Cry::Speech, "boss_say_"},
  };
  const auto names = GameSounds::OneShotNames();
  for (const Row& row : rows) {
    Unit& unit = Get("me2");
    unit.UnitType = row.kind;
    BattleCharacterDefaultData data = unit.DefaultData();
    data.AppearanceData.CreationData.Sex = row.sex;
    unit.ForceInitialize("me2", data, false);
    effects = row.effects;
    const std::string sound = unit.SoundManager->SoundFor(row.cry);
    // A search from the end limited to position 0 is a test for "starts with". An empty prefix
    // matches every name, so the next line is what actually proves silence.
    EXPECT_EQ(sound.rfind(row.prefix, 0), 0u) << sound << " for " << EnumName(row.kind);
    EXPECT_EQ(sound.empty(), row.prefix.empty()) << EnumName(row.kind);
    if (!sound.empty()) {
      EXPECT_NE(std::find_if(names.begin(), names.end(), [&](const char* n) { return sound == n; }), names.end())
          << sound << " has a clip";
    }
  }
  // Frozen: no cry and no face, but the death cry still plays.
  Unit& unit = Get("me2");
  unit.UnitType = UnitNameType::Player;
  effects = {EffectName::Freeze};
  // Sets a known face first, so that the skipped hit cry leaves Normal and the death cry is seen
  // to change it to Hurting.
  unit.SetExpression(FacialExpression::Normal);
  unit.SoundManager->PlayOnHit();
  EXPECT_EQ(unit.Expression(), FacialExpression::Normal);
  unit.SoundManager->PlayOnDeath();
  EXPECT_EQ(unit.Expression(), FacialExpression::Hurting);
  EXPECT_EQ(Get("rat1").PitchLevel, SoundPitchLevels::PitchLevel::Normal);
}

TEST_F(UnitTest, DeathRevivalTransformAndCelebration) {
  Field();
  app->Step(2);
  // Killed by an order that revives: gone, then back 1.5 s later, alive, in state Null.
  Unit& me = Get("me2");
  // The order is built and altered by a lambda called on the spot, because Order has no parameter
  // for the revival flag.
  me.DoNextBattleAction([&] {
    BattleActionData o = Order(me, S::Die, A::Nothing);
    o.IsResurrect = true;
    return o;
  }());
  EXPECT_FALSE(me.IsAlive);
  // For a unit that is due to revive this only hides it; the object has to remain for the revival
  // to bring back.
  me.TryDestroyUnitObject();
  EXPECT_FALSE(me.IsShown());
  // The two steps enclose the moment of revival: still dead at 1.3 s, alive by 1.7 s.
  app->StepSeconds(1.3f);
  EXPECT_FALSE(me.IsAlive);
  app->StepSeconds(0.4f);
  EXPECT_TRUE(me.IsAlive);
  EXPECT_TRUE(me.IsShown());
  EXPECT_EQ(me.State(), UnitState::Null);
  // Transform: reports at once, dies 1 s later; on a dead unit nothing, not even a report.
  Unit& rat = Get("rat1");
  const Reports transform = Play(rat, S::Disappear, A::Nothing, {}, 0);
  EXPECT_EQ(transform.atOnce, 1);
  EXPECT_TRUE(rat.IsAlive);
  app->StepSeconds(1.1f);
  EXPECT_FALSE(rat.IsAlive);
  EXPECT_TRUE(rat.IsDestroyed);
  int reports = 0;
  platform::Lifetimed counter;
  Unit::Seams::OnSubEventReported.Add(&counter, [&](Unit& u) { reports += &u == &rat; });
  rat.TransformUnit(true);
  rat.SelfExplode();
  EXPECT_EQ(reports, 0);
  // An order to explode for a unit whose stats said it is out of health still ends.
  Unit& bomber = Get("rat2");
  // Zero health in the stats already marks the unit dead before the order comes. The explosion has
  // nothing left to kill, yet the battle still waits for its sub-event to end.
  bomber.UpdateCharacterStats(BattleCharacterStats{0, 10, 0, 5, 0, 5, std::nullopt});
  ASSERT_FALSE(bomber.IsAlive);
  EXPECT_EQ(Play(bomber, S::Self_Explode, A::SelfDestruct, {}, 0).atOnce, 1);
  // Running away offline sends no battle message.
  Unit& other = Get("me2");
  Play(other, S::RunAwayFromScreen, A::Nothing, {}, 0);
  EXPECT_TRUE(other.IsDestroyed);
  // A waiting fighter celebrates and is back to waiting 2 s later.
  Unit& me1 = Get("me1");
  me1.Celebrate();
  // The state is looked at 0.4 s after the call and not right away, then again at 2.5 s, when the
  // two seconds of celebration are over.
  app->StepSeconds(0.4f);
  EXPECT_EQ(me1.State(), UnitState::Celebrating);
  app->StepSeconds(2.1f);
  EXPECT_EQ(me1.State(), UnitState::Waiting);
}

// While the unit is hidden, a requested state goes to CachedState and State does not change.
// Showing the unit applies it, so the request is neither lost nor played unseen.
TEST_F(UnitTest, AStateAskedForWhileHiddenIsAppliedWhenShown) {
  Field();
  app->Step(2);
  Unit& me = Get("me1");
  me.SetUnitVisibility(false);
  me.SetState(UnitState::Shouting);
  EXPECT_EQ(me.State(), UnitState::Waiting);
  EXPECT_EQ(me.CachedState(), UnitState::Shouting);
  me.SetUnitVisibility(true);
  EXPECT_EQ(me.State(), UnitState::Shouting);
}


TEST_F(UnitTest, EffectsFreezeSleepAndStunTheStateMachine) {
  Field();
  app->Step(2);
  Unit& me = Get("me1");
  int reports = 0;
  platform::Lifetimed counter;
  Unit::Seams::OnSubEventReported.Add(&counter, [&](Unit& u) { reports += &u == &me; });
  // The list is the complete set of effects, not an addition: the call with only Sleep thaws the
  // unit, and the one with Stun and Etheral wakes it. Freezing also reports, since a frozen unit
  // could not finish its sub-event.
  me.UpdateUnitTransformations({EffectName::Freeze});
  EXPECT_TRUE(me.IsFrozen());
  EXPECT_EQ(reports, 1) << "a frozen unit's sub-event counts as finished";
  me.SetState(UnitState::Shouting);
  EXPECT_EQ(me.State(), UnitState::Waiting) << "a frozen unit keeps the state for later";
  EXPECT_EQ(me.CachedState(), UnitState::Shouting);
  me.UpdateUnitTransformations({EffectName::Sleep});
  EXPECT_FALSE(me.IsFrozen());
  EXPECT_TRUE(me.Animator()->GetBool("Sleeping"));
  EXPECT_EQ(me.Expression(), FacialExpression::Sleeping);
  me.UpdateUnitTransformations({EffectName::Stun, EffectName::Etheral});
  EXPECT_FALSE(me.Animator()->GetBool("Sleeping"));
  EXPECT_TRUE(me.Animator()->GetBool("IsStunned"));
  EXPECT_TRUE(me.Animator()->GetBool("IsEthereal"));
}

TEST_F(UnitTest, CloseUpsGoByTheKindsNumberBand) {
  Field();
  app->Step(2);
  int closeUps = 0;
  platform::Lifetimed counter;
  // The normal and the hard zoom raise one shared count. The three animations below must each ask
  // for one close-up, so a kind that gets them gives 3 and the others 0.
  Unit::Seams::ZoomInOnUnit.Add(&counter, [&](Unit&, float) { ++closeUps; });
  Unit::Seams::HardZoomInOnUnit.Add(&counter, [&](Unit&, float) { ++closeUps; });
  struct Row {
    UnitNameType kind;
    bool closeUp;
  } rows[] = {{UnitNameType::Player, true}, {UnitNameType::Dark_Champion, true}, {UnitNameType::Boss_Lost_Knight, false},
              {UnitNameType::Boss_Rat_Giant, false}};
  for (const Row& row : rows) {
    Unit& unit = Get("rat1");
    unit.UnitType = row.kind;
    closeUps = 0;
    unit.OnChargeAnimation();
    unit.OnEvadeAnimation();
    unit.OnCounterAttackAnimation();
    EXPECT_EQ(closeUps, row.closeUp ? 3 : 0) << EnumName(row.kind);
  }
}

TEST_F(UnitTest, RangeToTheTargetByKind) {
  Field();
  app->Step(2);
  Unit& unit = Get("rat1");
  struct Row {
    UnitNameType kind;
    UnitRange range;
  } rows[] = {{UnitNameType::Goblin_Bomber, UnitRange::ZeroRange},
              {UnitNameType::Boss_Lich, UnitRange::MidRange},
              {UnitNameType::Rat, UnitRange::CloseRange},
              {UnitNameType::Player, UnitRange::CloseRange}};
  for (const Row& row : rows) {
    // Setting the kind is enough: the range is worked out from it at the call, with no new
    // initialization.
    unit.UnitType = row.kind;
    EXPECT_EQ(unit.GetUnitRange(), row.range) << EnumName(row.kind);
  }
}

// Checks the hooks in two ways: through a controller whose events name them, and by calling them
// directly with an empty state info.
TEST_F(UnitTest, StateHooks) {
  Field();
  app->Step(2);
  // A state with both end hooks reports twice; the mediator takes the first.
  platform::SceneObject* figure = platform::SceneObject::Create("hooked", Get("me1").Object()->Parent());
  platform::SceneObject* body = platform::SceneObject::Create("Movable", figure);
  body->AddComponent<platform::Animator>()->SetController(platform::AnimatorController::Parse(
      R"({"parameters":[{"name":"Shouting","type":"Bool"},{"name":"Waiting","type":"Bool"}],
          "states":[{"name":"Idle","loop":true},
                    {"name":"Shouting","length":0.2,"events":[{"time":0,"function":"Hook","string":"ActionStartEnd"},
                                                             {"time":0,"function":"Hook","string":"OnSubEventCompleted"}]}],
          "transitions":[{"from":"Any","to":"Shouting","conditions":[{"parameter":"Shouting","mode":"If"}]},
                         {"from":"Shouting","to":"Idle","exitTime":1}]})",
      "hooks"));
  Unit& hooked = *figure->AddComponent<Unit>();
  BattleCharacterDefaultData standing;
  // A unit that joins late runs in from the side, and that move's own report would spoil the
  // count.
  standing.JoinedAtBeginning = true;
  hooked.InitUnit("hooked", standing, false);
  int reports = 0;
  platform::Lifetimed counter;
  Unit::Seams::OnSubEventReported.Add(&counter, [&](Unit& u) { reports += &u == &hooked; });
  hooked.SetState(UnitState::Shouting);
  EXPECT_EQ(reports, 0);
  // Long enough for the 0.2 s state to end. Both hooks act on leaving the state, so there are no
  // reports before this step and two after it.
  app->Step(12);
  EXPECT_EQ(reports, 2);
  EXPECT_EQ(hooked.State(), UnitState::Waiting);
  Unit& me = Get("me1");
  // A paused transition parks the state and gives it back.
  PausedTransitionBehaviour paused(me);
  // Entering sets the state to Null and leaving restores Waiting, so the two calls must come as a
  // pair on the same hook object.
  paused.OnStateEnter(*me.Animator(), {});
  EXPECT_EQ(me.State(), UnitState::Null);
  paused.OnStateExit(*me.Animator(), {});
  EXPECT_EQ(me.State(), UnitState::Waiting);
  // OnIdle on a dead unit counts its frames and changes nothing.
  platform::Lifetimed owner;
  Unit::Seams::HasEffect.Set(&owner, [&](const Unit&, EffectName e) { return e == EffectName::Sleep; });
  Unit& rat = Get("rat1");
  platform::Animator& animator = *rat.Animator();
  OnIdle idle(rat);
  rat.IsAlive = false;
  // OnIdle acts a few updates after the state begins, not on entry. Six are enough to set
  // OnIdleUpdate, yet on a dead unit the Sleeping parameter stays off.
  for (int i = 0; i < 6; ++i) idle.OnStateUpdate(animator, {});
  EXPECT_TRUE(idle.OnIdleUpdate);
  EXPECT_FALSE(animator.GetBool("Sleeping"));
  rat.IsAlive = true;
  // A new hook is needed because the first one's counter and flag are already used up.
  OnIdle living(rat);
  for (int i = 0; i < 6; ++i) living.OnStateUpdate(animator, {});
  EXPECT_TRUE(animator.GetBool("Sleeping")) << "an idle unit asleep shows it a few frames later";
}

// A channelled spell on the caster stays on it as it moves; one on another unit leaves from that
// unit's place; both close with the charge's dust for nine tenths of a second.
TEST_F(UnitTest, ChannelledSpellsFollowTheCasterOrReachTheTargetAndCloseWithTheChargeDust) {
  Field();
  app->Step(2);
  kit::ObjectPooler* pool = kit::ObjectPooler::Instance();
  ASSERT_TRUE(pool);
  // The scene's pool with the game's effect templates.
  kit::RegisterArenaEffectPrefabs();
  // Init is meant to run once per pool; clearing the flag lets it run again and take in the
  // templates registered just above.
  pool->IsInitialized = false;
  pool->Init();
  // Returns the last active effect of that name in the pool's list, or null. Inactive entries are
  // skipped because the pool keeps its effects and only switches them off.
  auto shown = [&](SplashEffectName name) -> kit::SplashEffect* {
    kit::SplashEffect* last = nullptr;
    for (auto& e : pool->SplashEffects)
      if (e && e->Name() == name && e->Object()->ActiveSelf()) last = e.Get();
    return last;
  };
  struct Row {
    A action;
    SplashEffectName splash;
    bool follows, reachesTarget;
  };
  for (const Row row : {Row{A::Refresh, SplashEffectName::Refresh_Expl, true, false},
                        Row{A::RechargeStamina, SplashEffectName::Recharge_SP_Expl, true, false},
                        Row{A::Blindness, SplashEffectName::Blindness_Expl, false, true},
                        Row{A::ManaSteal, SplashEffectName::MP_Steal_Expl, false, true}}) {
    Unit& me = Get("me1");
    Ready(me);
    me.DoNextBattleAction(Order(me, S::Nothing, row.action, {"rat1"}));
    app->Step(2);
    me.DoNextBattleAction(Order(me, S::Channeling, row.action, {"rat1"}));
    ASSERT_EQ(me.State(), UnitState::Channeling) << EnumName(row.action);
    kit::SplashEffect* spell = shown(row.splash);
    ASSERT_TRUE(spell) << EnumName(row.action) << " " << pool->SplashEffects.size();
    EXPECT_EQ(spell->IsFollowingUnit, row.follows) << EnumName(row.action);
    if (row.reachesTarget) {
      ASSERT_FALSE(spell->ParticleSystems.empty());
      ASSERT_TRUE(spell->ParticleSystems.front());
      // The first particle system is measured and not the effect's own object, since that is the
      // part placed at the target.
      EXPECT_NEAR(spell->ParticleSystems.front()->Object()->Position().x, Get("rat1").Position().x, 1e-3f)
          << EnumName(row.action) << " aims at its target";
    }
    kit::SplashEffect* dust = shown(SplashEffectName::Charging);
    ASSERT_TRUE(dust) << EnumName(row.action);
    EXPECT_TRUE(dust->HasTime);
    EXPECT_NEAR(dust->LifeTime, 0.9f, 1e-4f);
    app->Step(45);
  }
}

}  // namespace
}  // namespace battle_test
