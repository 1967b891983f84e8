// The target box steering a unit's runs, jumps and teleports, stepped frame by frame.
#include "arena/client/battle/hud/UnitTargetBox.h"

#include <gtest/gtest.h>

#include "arena/client/battle/units/Unit.h"
#include "foundation/records/UnitNameType.h"
#include "platform/testing/HeadlessApp.h"

namespace {

using platform::SceneObject;
using S = ActionSubEvent;
using UnitRange = UnitTargetBox::UnitRange;

class TargetBoxTest : public ::testing::Test {
 protected:
  Unit* MakeUnit(const char* name, float x, float y) {
    Unit* u = nullptr;
    _app.BuildScene([&](platform::Scene&) {
      SceneObject* o = SceneObject::Create(name);
      o->SetPosition({x, y, 0});
      u = o->AddComponent<Unit>();
    });
    u->PositionZero = {x, y, 0};
    return u;
  }
  // The actor at the origin with a box one unit in front (its reach); the unit moves its own object,
  // so the box stands beside it rather than below it.
  void SetUp() override {
    actor = MakeUnit("Actor", 0, 0);
    _app.BuildScene([&](platform::Scene&) {
      SceneObject* o = SceneObject::Create("Box");
      o->SetPosition({1, 0, 0});
      SceneObject::Create("Marker", o);
      box = o->AddComponent<UnitTargetBox>();
    });
    box->Init(actor);
    box->OnMoveFinished = [this] { ++finished; };
    box->OnTeleported = [this] { ++teleports; };
    box->OnDust = [this](UnitTargetBox::Dust d) { dusts.push_back(d); };
  }
  void Start(S subEvent, Unit* target) {
    actor->SetCurrentActionSubEvent(subEvent);
    box->SetTarget(target);
    box->AdjustTargetBoxPosition(subEvent);
  }
  // Frames of dt until the move ends (or the limit).
  int Run(float dt, int limit = 1000) {
    int frames = 0;
    while (finished == 0 && frames < limit) box->Step(dt), ++frames;
    return frames;
  }
  float X(Unit* u) const { return u->Position().x; }

  platform::testing::HeadlessApp _app;
  Unit* actor = nullptr;
  UnitTargetBox* box = nullptr;
  int finished = 0, teleports = 0;
  std::vector<UnitTargetBox::Dust> dusts;
};

TEST_F(TargetBoxTest, SetUpHidesMarkersAndMeasuresReach) {
  EXPECT_FLOAT_EQ(box->DistanceFromUnit.x, 1);
  EXPECT_EQ(box->InitialMovableDirection, 1);
  EXPECT_FALSE(box->Object()->Children()[0]->ActiveSelf());
  const std::pair<UnitRange, float> ranges[] = {{UnitRange::Home, 0}, {UnitRange::ZeroRange, 0},
                                                 {UnitRange::CloseRange, 1}, {UnitRange::MidRange, 2},
                                                 {UnitRange::LongRange, 6}};
  for (const auto& [range, distance] : ranges) EXPECT_FLOAT_EQ(box->GetDistanceFromUnit(range), distance) << static_cast<int>(range);
}

TEST_F(TargetBoxTest, ARunStopsAtReachInFrontOfTheTarget) {
  Unit* rat = MakeUnit("Rat", 10, 0);
  Start(S::RunToTarget, rat);
  ASSERT_EQ(dusts.size(), 1u);
  EXPECT_EQ(dusts[0], UnitTargetBox::Dust::Forwards);
  box->Step(1);
  EXPECT_FLOAT_EQ(box->Position().x, 1 + actor->SpeedHorizontal);
  EXPECT_FLOAT_EQ(X(actor), actor->SpeedHorizontal);
  EXPECT_EQ(finished, 0);
  Run(0.1f);
  EXPECT_EQ(finished, 1);
  EXPECT_NEAR(X(actor), 9, 1e-4f);
  // Back home: the home point, no reach kept.
  finished = 0;
  Start(S::RunBack, rat);
  EXPECT_FLOAT_EQ(box->TargetPosition.x, 0);
  EXPECT_EQ(dusts.back(), UnitTargetBox::Dust::Backwards);
  Run(0.1f);
  EXPECT_NEAR(X(actor), 0, 1e-4f);
}

TEST_F(TargetBoxTest, AJumpFollowsItsArcAndLandsWithinASecond) {
  Unit* rat = MakeUnit("Rat", 10, 0);
  Start(S::JumpToTarget, rat);
  EXPECT_EQ(dusts.back(), UnitTargetBox::Dust::Double);
  EXPECT_FLOAT_EQ(box->JumpSpeed, 9);
  box->Step(0.5f);
  // Half way: the arc's top, half the distance above the ground line.
  EXPECT_NEAR(box->Position().y, 4.5f, 1e-4f);
  EXPECT_EQ(finished, 0);
  box->Step(0.5f);
  EXPECT_EQ(finished, 1);
  EXPECT_NEAR(X(actor), 9, 1e-4f);
  EXPECT_NEAR(actor->Position().y, 0, 1e-4f);
}

TEST_F(TargetBoxTest, EdgeMovesEndAtOnce) {
  struct Case {
    S subEvent;
    float targetX;
    int teleports;
  };
  const Case cases[] = {
      {S::JumpToTarget, 1, 0},       // start and goal on one vertical: lands in the same frame
      {S::TeleportToTarget, 1, 0},   // already there: no sound, still completes
      {S::TeleportToTarget, 8, 1},
  };
  for (const Case& c : cases) {
    finished = teleports = 0;
    actor->UpdateUnitPosition(0, 0, 0);
    Unit* target = MakeUnit("Target", c.targetX, 0);
    Start(c.subEvent, target);
    EXPECT_EQ(Run(1.f / 60), 1) << EnumToString(c.subEvent) << " to " << c.targetX;
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(teleports, c.teleports);
  }
}

TEST_F(TargetBoxTest, LockOnGroupsAndDeadUnits) {
  Unit* a = MakeUnit("A", 6, 0);
  Unit* b = MakeUnit("B", 9, 3);
  Unit* c = MakeUnit("C", 12, -3);
  box->SetTargets({a, b, c});
  EXPECT_EQ(box->TargetUnit, a);
  EXPECT_FLOAT_EQ(box->TargetPosition.x, 9);
  EXPECT_FLOAT_EQ(box->TargetPosition.y, 0);
  // A box already on its goal raises no dust.
  dusts.clear();
  box->TargetPosition = box->Position();
  box->AdjustingActionSubEvent = S::JumpToTarget;
  box->LockOnTarget(UnitRange::ZeroRange);
  EXPECT_TRUE(dusts.empty());

  // Dead: the run to the target stops, the run off the screen goes on.
  actor->IsAlive = false;
  Start(S::RunToTarget, a);
  const float before = X(actor);
  box->Step(0.5f);
  EXPECT_FLOAT_EQ(X(actor), before);
  actor->SetCurrentActionSubEvent(S::RunAwayFromScreen);
  box->SetTargetAway();
  box->AdjustTargetBoxPosition(S::RunAwayFromScreen);
  box->Step(0.5f);
  EXPECT_LT(X(actor), before);
  // A target gone from the list: the box aims home.
  box->SetTargets({nullptr});
  EXPECT_EQ(box->TargetUnit, nullptr);
  EXPECT_FLOAT_EQ(box->TargetPosition.x, 0);
}

TEST_F(TargetBoxTest, OnlyTheBigFiguresShakeTheCamera) {
  int vertical = 0, horizontal = 0;
  box->OnShake = [&](bool v) { ++(v ? vertical : horizontal); };
  struct Case {
    UnitNameType kind;
    S subEvent;
    float targetX;
    int vertical, horizontal;
  };
  const Case cases[] = {
      {UnitNameType::Boss_Lich, S::JumpToTarget, 8, 1, 0},      // the landing
      {UnitNameType::Boss_Lich, S::TeleportToTarget, 8, 0, 1},
      {UnitNameType::Boss_Lich, S::TeleportToTarget, 2, 0, 0},  // already at its reach (two units)
      {UnitNameType::Rat, S::JumpToTarget, 8, 0, 0},
      {UnitNameType::Dark_Champion, S::TeleportToTarget, 8, 0, 0},  // a boss below the band
  };
  for (const Case& c : cases) {
    vertical = horizontal = finished = 0;
    actor->UnitType = c.kind;
    actor->UpdateUnitPosition(0, 0, 0);
    box->SetPosition({1, 0});
    Start(c.subEvent, MakeUnit("Target", c.targetX, 0));
    Run(1.f / 60);
    EXPECT_EQ(finished, 1) << EnumToString(c.kind) << " " << EnumToString(c.subEvent);
    EXPECT_EQ(vertical, c.vertical) << EnumToString(c.kind) << " " << EnumToString(c.subEvent);
    EXPECT_EQ(horizontal, c.horizontal) << EnumToString(c.kind) << " " << EnumToString(c.subEvent);
  }
}

TEST_F(TargetBoxTest, ABoxBelowItsUnitKeepsItsPlaceWhileTheUnitMoves) {
  // As on the templates: the box is a child of the unit it moves.
  Unit* rat = MakeUnit("Rat", 10, 0);
  UnitTargetBox* child = nullptr;
  _app.BuildScene([&](platform::Scene&) {
    SceneObject* o = SceneObject::Create("ChildBox", actor->Object());
    o->SetLocalPosition({1, 0, 0});
    child = o->AddComponent<UnitTargetBox>();
  });
  child->Init(actor);
  int done = 0;
  child->OnMoveFinished = [&] { ++done; };
  actor->SetCurrentActionSubEvent(S::RunToTarget);
  child->SetTarget(rat);
  child->AdjustTargetBoxPosition(S::RunToTarget);
  child->Step(1);
  EXPECT_FLOAT_EQ(child->Position().x, 1 + actor->SpeedHorizontal);
  EXPECT_FLOAT_EQ(X(actor), actor->SpeedHorizontal);
  for (int i = 0; i < 100 && !done; ++i) child->Step(0.1f);
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(X(actor), 9, 1e-4f);
  EXPECT_NEAR(child->Position().x, 10, 1e-4f);
}

}  // namespace
