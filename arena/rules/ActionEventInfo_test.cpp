/*
 * Pins down the action rules as tables of expected results: names to numbers, the steps of an
 * action, charge counts, immunities, and the missile and splash lookups of MissileInfo.
 * GenerateSubEvents hands out a view of an action's steps, which a SubEventQueue copies and then
 * plays from the front. The queue test therefore walks one queue through popping, refilling and
 * reassigning in sequence, and each check there depends on the calls before it. The other tests
 * are stateless lookups whose rows can be changed independently.
 */
#include "arena/rules/ActionEventInfo.h"

#include <gtest/gtest.h>

#include <list>
#include <vector>

#include "arena/rules/MissileInfo.h"

namespace {

using A = ActionEventName;
using E = ActionSubEvent;

TEST(ActionEventInfoTest, NamesToNumbers) {
  // The match is exact: "fireball" fails on case and "003" on its leading zeros. "3" is found as
  // decimal text because that number has no name, while "250" gives 0 because a named number
  // answers only to its name. "2201" lies just past the last number tried, 2200.
  const std::pair<const char*, int32_t> cases[] = {{"Fireball", 750}, {"fireball", 0}, {"Size", 0}, {"3", 3},
                                                   {"250", 0},        {"003", 0},      {"", 0},     {"Insta_Kill_All", 2200},
                                                   {"2201", 0},       {"Nothing", 0},  {"Die", 1}};
  for (auto [text, number] : cases) EXPECT_EQ(ActionEventNameBuilder::GetActionEventName(text), number) << text;
}

TEST(ActionEventInfoTest, SubEventSequences) {
  struct Case {
    A action;
    std::list<E> events;
  };
  // The last row is a number with no action behind it: it gets the same two steps as Recover, so
  // an unknown action still ends its turn. The potions show that steps follow the single action,
  // not its family: Throw_Potion_Cure recovers, while Throw_Potion_Power is cast at a target.
  const Case cases[] = {
      {A::Attack, {E::RunToTarget, E::CollideWithTarget, E::RunBack}},
      {A::BodySlam, {E::RunToTarget, E::CollideWithTarget, E::RunBack}},
      {A::Defend, {E::Defend, E::FinishTurn}},
      {A::Fireball, {E::Cast, E::CollideWithTarget}},
      {A::Throw_Potion_Power, {E::Cast, E::CollideWithTarget}},
      {A::Throw_Potion_Cure, {E::Recover, E::FinishTurn}},
      {A::Throw_Potion_Weak, {E::Cast, E::CollideWithTarget}},
      {A::Protect, {E::ChargeShort, E::Cast, E::CollideWithTarget}},
      {A::Thunder, {E::ChargeLong, E::Cast, E::CollideWithTarget}},
      {A::ManaSteal, {E::JumpToAbilityPosition, E::ChargeShort, E::Channeling, E::JumpBack}},
      {A::DrkAng_Drop, {E::JumpToTarget, E::D_Ang_FlyDrop, E::CollideWithTarget, E::JumpBack}},
      {A::Die, {E::Die}},
      {A::Recover, {E::Recover, E::FinishTurn}},
      {A::Aura_Power, {E::Recover, E::FinishTurn}},
      {A::Insta_Kill_All, {E::CollideWithTarget}},
      {static_cast<A>(12345), {E::Recover, E::FinishTurn}},
  };
  for (const Case& c : cases) {
    // The span is copied into a list because a span has no equality operator of its own.
    const auto events = ActionSubEventCreator::GenerateSubEvents(c.action);
    EXPECT_EQ(std::list<E>(events.begin(), events.end()), c.events) << static_cast<int>(c.action);
  }
  EXPECT_EQ(ActionSubEventCreator(A::Smash).SubEvents.size(), 4u);
  // The count agrees with the table above: Thunder has one ChargeLong step and gives 1, while
  // Fireball, Defend and Attack have none and give 0.
  for (A a : {A::Thunder, A::Pierce, A::Smash, A::BreathOfFire, A::BreathOfIce, A::BreathOfWildfire, A::Blindness})
    EXPECT_EQ(ActionSubEventCreator::ActivationTurnCount(a), 1) << static_cast<int>(a);
  for (A a : {A::Fireball, A::Defend, A::Attack}) EXPECT_EQ(ActionSubEventCreator::ActivationTurnCount(a), 0);
  EXPECT_EQ(ActionSubEventCreator::CreateList({E::Wait, E::Bounce}), (std::list<E>{E::Wait, E::Bounce}));
}

// The queue a unit plays its action from: played steps are gone from every view of it, and
// steps put in front or behind land where a list would have them.
TEST(ActionEventInfoTest, SubEventQueuePlaysLikeAList) {
  SubEventQueue q = {E::RunToTarget, E::CollideWithTarget, E::RunBack};
  // Popping only moves the head from 0 to 1, so the played RunToTarget is still in the buffer.
  // Equality, front and size must all start from the head and not see it.
  q.pop_front();
  EXPECT_EQ(q, (SubEventQueue{E::CollideWithTarget, E::RunBack}));
  EXPECT_EQ(q.front(), E::CollideWithTarget);
  EXPECT_EQ(q.size(), 2u);
  // With the head at 1, this overwrites the played slot and moves the head back to 0, without
  // shifting the other steps.
  q.push_front(E::Bounce);
  q.push_back(E::CollideWithTarget);
  EXPECT_EQ(std::vector<E>(q.begin(), q.end()), (std::vector<E>{E::Bounce, E::CollideWithTarget, E::RunBack, E::CollideWithTarget}));
  while (!q.empty()) q.pop_front();
  EXPECT_EQ(q, SubEventQueue{});
  // Draining the queue reset the head to 0, so both pushes take the other path and insert at the
  // start of the buffer. Wait, pushed last, comes out first.
  q.push_front(E::RunBack);
  q.push_front(E::Wait);
  EXPECT_EQ(q, (SubEventQueue{E::Wait, E::RunBack}));
  q.assign(ActionSubEventCreator::GenerateSubEvents(A::Defend));
  EXPECT_EQ(q, (SubEventQueue{E::Defend, E::FinishTurn}));
  q.clear();
  EXPECT_TRUE(q.empty());
  // An empty queue differs from one holding Nothing: that step is an element like the others and
  // counts towards the length.
  EXPECT_NE(q, (SubEventQueue{E::Nothing}));
}

TEST(ActionEventInfoTest, CriticalChargeCancelAndImmunity) {
  EXPECT_TRUE(ActionEventInfo::IsCritical(SpecialSubAction::Criticalx4));
  EXPECT_FALSE(ActionEventInfo::IsCritical(SpecialSubAction::Bounce));
  EXPECT_TRUE(ActionEventInfo::IsChargeCanceling(A::Saturnus_Pummel));
  EXPECT_FALSE(ActionEventInfo::IsChargeCanceling(A::Smash));
  auto immune = [](int32_t kind, E sub, A action) {
    return ActionEventInfo::IsTargetImmuneToSubEvent(static_cast<UnitNameType>(kind), sub, action);
  };
  // For MindControl the answer depends on the unit kind: 0 and 500 are immune, 1 and 200 are not.
  // Immunity also belongs to the collision step, so kind 500 is not immune during Cast.
  EXPECT_FALSE(immune(1, E::CollideWithTarget, A::MindControl));
  EXPECT_TRUE(immune(0, E::CollideWithTarget, A::MindControl));
  EXPECT_TRUE(immune(500, E::CollideWithTarget, A::MindControl));
  EXPECT_FALSE(immune(200, E::CollideWithTarget, A::MindControl));
  EXPECT_FALSE(immune(500, E::Cast, A::MindControl));
  EXPECT_TRUE(immune(501, E::CollideWithTarget, A::DrkAng_Drop));
  EXPECT_FALSE(immune(0, E::CollideWithTarget, A::BodySlam));
  EXPECT_FALSE(immune(500, E::CollideWithTarget, A::Attack));
}

TEST(MissileInfoTest, MissileBounceAndSplashTables) {
  EXPECT_TRUE(MissileInfo::IsMagicMissile(A::SmokeBomb));
  // Not being a magic missile doesn't mean having no missile: GreenFireball still maps to
  // WildFireball in the table below.
  EXPECT_FALSE(MissileInfo::IsMagicMissile(A::GreenFireball));
  EXPECT_FALSE(MissileInfo::CanBounce(A::Regenerate));
  EXPECT_FALSE(MissileInfo::CanBounce(A::BreathOfFire));
  EXPECT_TRUE(MissileInfo::CanBounce(A::Arrow3));
  EXPECT_TRUE(MissileInfo::MissileExplosionSticksToTarget(A::Throw_Spear3));
  EXPECT_FALSE(MissileInfo::MissileExplosionSticksToTarget(A::Throw_Bomb));

  const std::pair<A, MissileType> missiles[] = {
      {A::Fireball, MissileType::Fireball},   {A::IceMissile, MissileType::FrostMissile},
      {A::GreenFireball, MissileType::WildFireball}, {A::Arrow4, MissileType::Arrow},
      {A::Throw_Potion_Cure, MissileType::Potion}, {A::Throw_Spear2, MissileType::Spear_1},
      {A::Throw_Dynamite, MissileType::TNT},  {A::Attack, MissileType::Null}};
  for (auto [action, missile] : missiles) {
    // Starts as Bomb, which no row expects, so the Attack row proves that a failed lookup writes
    // Null instead of leaving the variable alone.
    MissileType got = MissileType::Bomb;
    EXPECT_EQ(MissileInfo::TryGetMissile(action, got), missile != MissileType::Null);
    EXPECT_EQ(got, missile);
  }
  SplashEffectName splash = SplashEffectName::Hit;
  EXPECT_TRUE(MissileInfo::TryHandleMagicBreath(A::BreathOfIce, splash));
  EXPECT_EQ(splash, SplashEffectName::IceBreath);
  // A failed call also writes its output: the IceBreath left by the call before is replaced by
  // Nothing.
  EXPECT_FALSE(MissileInfo::TryHandleMagicBreath(A::Fireball, splash));
  EXPECT_EQ(splash, SplashEffectName::Nothing);
  EXPECT_EQ(MissileInfo::GetSplashEffectName(A::Sing), SplashEffectName::Sing_Expl);
  EXPECT_EQ(MissileInfo::GetSplashName(MissileType::Spear_2), SplashEffectName::Spear_2);
  EXPECT_EQ(MissileInfo::GetSplashName(MissileType::TNT), SplashEffectName::Bomb_Expl);
  EXPECT_EQ(MissileInfo::GetSplashName(MissileType::Null), SplashEffectName::Nothing);
}

}  // namespace
