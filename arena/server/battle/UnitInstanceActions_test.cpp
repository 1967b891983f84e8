/*
 * Plays single unit actions through a battle room and checks what they cost, show and change. A
 * test builds a BattleFixture, adds units to team 0 or 1, teaches spells with Learn and builds a
 * request from a unit, an action and its targets. Play takes the request from preparation through
 * the sub-events that follow, and the returned Walk says whether it was prepared, what was shown
 * and whether a charge is still running. Continue carries on with an action that is already under
 * way. Tests that need a reaction or a forced turn skip Play and call the unit directly, after
 * setting CurrentTurnCharacterId themselves where the acting unit matters.
 */
#include <gtest/gtest.h>

#include "arena/server/battle/BattleFixture.h"
#include "foundation/records/StringValueType.h"

using namespace arena::server;
using arena::server::testing::BattleFixture;
using arena::server::testing::StatList;

namespace {

// Round maxima keep the sums readable: a unit at exactly 1000 HP was not hurt, and one that paid
// 20 HP stands at 980.
StatList Sturdy() { return {{StatName::HP_Max, 1000}, {StatName::MP_Max, 200}, {StatName::SP_Max, 100}}; }

using E = ActionSubEvent;

}  // namespace

TEST(ActionTest, AnAreaRequestNamesExactlyThePossibleTargetsWhichAreTakenFromTheLast) {
  BattleFixture f;
  UnitInstance& caster = f.AddUnit(0, UnitNameType::PlayerAI, Sturdy());
  UnitInstance& a = f.AddUnit(1, UnitNameType::PlayerAI, Sturdy());
  UnitInstance& b = f.AddUnit(1, UnitNameType::PlayerAI, Sturdy());
  BattleFixture::Learn(caster, BattleFixture::SpellOf(ActionEventName::Fireball, SpellTarget::Enemies_All, 10));
  // The spell is chosen by hand because this test calls TrySetTargets directly, without the
  // preparation that Play would run.
  caster.CurrentSpell = caster.GetCurrentSpell(BattleFixture::Request(caster, ActionEventName::Fireball, {}));
  // The request names b before a, yet the expected list is a, then b: targets are taken starting
  // from the end of the request.
  ASSERT_TRUE(caster.TrySetTargets(BattleFixture::Request(caster, ActionEventName::Fireball, {&b, &a})));
  EXPECT_EQ(caster.CurrentTargets, (std::vector<UnitInstance*>{&a, &b}));
  // With two possible targets, naming just one of them is refused, although that one is valid by
  // itself.
  EXPECT_FALSE(caster.TrySetTargets(BattleFixture::Request(caster, ActionEventName::Fireball, {&a})));
}

// Every malformed request is refused before anything is paid, used up or started.
TEST(ActionTest, MalformedRequestsAreRefusedAndLeaveTheRoomAsItWas) {
  // The request is a function rather than a ready value because the table is built before any unit
  // exists. Each pass of the loop makes a new room and hands its units to the function.
  struct Case {
    const char* name;
    std::function<BattleActionData(BattleFixture&, UnitInstance& caster, UnitInstance& enemy, UnitInstance& other,
                                   UnitInstance& ally, UnitInstance& fallen)>
        request;
  };
  using U = UnitInstance;
  // Two enemies are alive in every case, so an area spell has to name both. Naming one enemy twice
  // gives the right count of two with the wrong units, which a check of the count alone would let
  // through.
  const std::vector<Case> cases = {
      {"no target", [](BattleFixture&, U& c, U&, U&, U&, U&) { return BattleFixture::Request(c, ActionEventName::Attack, {}); }},
      {"two targets for a single-target attack",
       [](BattleFixture&, U& c, U& e, U& o, U&, U&) { return BattleFixture::Request(c, ActionEventName::Attack, {&e, &o}); }},
      {"one enemy named twice",
       [](BattleFixture&, U& c, U& e, U&, U&, U&) { return BattleFixture::Request(c, ActionEventName::Attack, {&e, &e}); }},
      {"an area spell naming one enemy twice instead of both",
       [](BattleFixture&, U& c, U& e, U&, U&, U&) { return BattleFixture::Request(c, ActionEventName::IceMissile, {&e, &e}); }},
      {"an area spell missing one enemy",
       [](BattleFixture&, U& c, U& e, U&, U&, U&) { return BattleFixture::Request(c, ActionEventName::IceMissile, {&e}); }},
      {"an ally for an enemy-only attack",
       [](BattleFixture&, U& c, U&, U&, U& a, U&) { return BattleFixture::Request(c, ActionEventName::Attack, {&a}); }},
      {"a fallen enemy", [](BattleFixture&, U& c, U&, U&, U&, U& d) { return BattleFixture::Request(c, ActionEventName::Attack, {&d}); }},
      {"an id nobody has", [](BattleFixture&, U& c, U&, U&, U&, U&) {
         // Request takes units, so an id that belongs to no unit has to be written into the
         // finished request.
         BattleActionData r = BattleFixture::Request(c, ActionEventName::Attack, {});
         r.Targets = {"stranger"};
         return r;
       }},
      {"a spell the unit does not know",
       [](BattleFixture&, U& c, U& e, U&, U&, U&) { return BattleFixture::Request(c, ActionEventName::Thunder, {&e}); }},
      {"a known action in an empty item slot",
       [](BattleFixture&, U& c, U& e, U&, U&, U&) { return BattleFixture::Request(c, ActionEventName::Attack, {&e}, 3); }},
      {"a spell still cooling down",
       [](BattleFixture&, U& c, U& e, U&, U&, U&) { return BattleFixture::Request(c, ActionEventName::Fireball, {&e}); }},
  };
  for (const Case& c : cases) {
    BattleFixture f;
    UnitInstance& caster = f.AddUnit(0, UnitNameType::PlayerAI, Sturdy());
    UnitInstance& ally = f.AddUnit(0, UnitNameType::PlayerAI, Sturdy());
    UnitInstance& enemy = f.AddUnit(1, UnitNameType::PlayerAI, Sturdy());
    UnitInstance& other = f.AddUnit(1, UnitNameType::PlayerAI, Sturdy());
    UnitInstance& fallen = f.AddUnit(1, UnitNameType::PlayerAI, Sturdy());
    // The death comes before the fingerprint is taken, so it belongs to the starting state and is
    // not mistaken for a change made by the request.
    fallen.KillUnit();
    BattleFixture::Learn(caster, BattleFixture::SpellOf(ActionEventName::Attack, SpellTarget::Enemy, 50));
    BattleFixture::Learn(caster, BattleFixture::SpellOf(ActionEventName::IceMissile, SpellTarget::Enemies_All, 50));
    BattleSpell& cooling = BattleFixture::Learn(caster, BattleFixture::SpellOf(ActionEventName::Fireball, SpellTarget::Enemy, 50));
    // The caster has 200 MP against a cost of 10, so this case is refused for the cooldown of 2
    // and not for want of mana.
    cooling.SpellData.mp_cost = 10;
    cooling.Cooldown = 2;
    f.TakeRecords();
    // Taken after all the setup, so that any difference found later can come from the refused
    // request alone.
    const std::string before = f.Fingerprint();
    BattleFixture::Walk walk = f.Play(caster, c.request(f, caster, enemy, other, ally, fallen));
    EXPECT_FALSE(walk.prepared) << c.name;
    EXPECT_EQ(f.Fingerprint(), before) << c.name;
  }
}

TEST(ActionTest, PreparingPaysTheCostsStartsTheCooldownAndUsesUpTheItemInItsSlot) {
  BattleFixture f;
  UnitInstance& caster = f.AddUnit(0, UnitNameType::PlayerAI, Sturdy());
  UnitInstance& enemy = f.AddUnit(1, UnitNameType::PlayerAI, Sturdy());
  BattleSpell& spell = BattleFixture::Learn(caster, BattleFixture::SpellOf(ActionEventName::Fireball, SpellTarget::Enemy, 10));
  // Learn returns a reference to the spell the unit knows, so costs written here are in force when
  // Play prepares the action.
  spell.SpellData.mp_cost = 30;
  spell.SpellData.hp_cost = 20;
  spell.SpellData.sp_cost = 15;
  spell.SpellData.cooldown = 3;
  // Same action name, but learned for item slot 1. It keeps a cooldown of 0 and no costs are set
  // on it here, which lets the test tell the two spells apart.
  BattleSpell& other = BattleFixture::Learn(caster, BattleFixture::SpellOf(ActionEventName::Fireball, SpellTarget::Enemy, 10), 1);
  BattleFixture::Walk walk = f.Play(caster, BattleFixture::Request(caster, ActionEventName::Fireball, {&enemy}));
  ASSERT_TRUE(walk.prepared);
  // The three costs come off their own pools: 1000 - 20 = 980 HP, 200 - 30 = 170 MP and 100 - 15 =
  // 85 SP.
  EXPECT_FLOAT_EQ(caster.HP(), 980);
  EXPECT_FLOAT_EQ(caster.MP(), 170);
  EXPECT_FLOAT_EQ(caster.SP(), 85);
  EXPECT_EQ(spell.Cooldown, 3);
  EXPECT_EQ(other.Cooldown, 0) << "the same action in item slot 1 is another spell";
  // One update takes one turn off the cooldown, from 3 to 2, so the first Fireball is still
  // blocked when the second one is requested below.
  caster.UpdateSpells();
  EXPECT_EQ(spell.Cooldown, 2);
  // Kept in a named variable because PrepareAction takes a pointer to the request. Slot 1 must
  // lead to the other spell, which is accepted while its namesake in the first slot still cools
  // down.
  const BattleActionData second = BattleFixture::Request(caster, ActionEventName::Fireball, {&enemy}, 1);
  ASSERT_TRUE(caster.PrepareAction(&second, true));
  EXPECT_EQ(caster.CurrentSpell, &other);
  EXPECT_EQ(other.Cooldown, 0) << "no cooldown of its own";
}

TEST(ActionTest, ALongChargeCostsATurnUnlessTheUnitHasPower) {
  // Both runs differ in the Power effect alone, so the difference in the steps shown comes from
  // it.
  for (bool power : {false, true}) {
    BattleFixture f;
    UnitInstance& caster = f.AddUnit(0, UnitNameType::PlayerAI, Sturdy());
    UnitInstance& enemy = f.AddUnit(1, UnitNameType::PlayerAI, Sturdy());
    if (power) BattleFixture::AddEffect(caster, EffectName::Power);
    BattleFixture::Learn(caster, BattleFixture::SpellOf(ActionEventName::Thunder, SpellTarget::Enemy, 50, SpellDamageType::Storm));
    BattleFixture::Walk walk = f.Play(caster, BattleFixture::Request(caster, ActionEventName::Thunder, {&enemy}));
    ASSERT_TRUE(walk.prepared);
    if (power) {
      // With Power the short charge, the cast and the hit all happen in one walk, so the damage is
      // there at once.
      EXPECT_EQ(walk.shown, (std::vector<E>{E::ChargeShort, E::Cast, E::CollideWithTarget}));
      EXPECT_FALSE(walk.stillCharging);
      EXPECT_LT(enemy.HP(), 1000);
      continue;
    }
    // Without Power the first walk ends after the long charge. The enemy must still be at full HP
    // here, and the hit arrives with Continue below.
    EXPECT_EQ(walk.shown, std::vector<E>{E::ChargeLong});
    EXPECT_TRUE(walk.stillCharging);
    EXPECT_FLOAT_EQ(enemy.HP(), 1000);
    BattleFixture::Walk next;
    f.Continue(caster, next);
    EXPECT_EQ(next.shown, (std::vector<E>{E::Cast, E::CollideWithTarget}));
    EXPECT_LT(enemy.HP(), 1000);
  }
}

TEST(ActionTest, AGiantImmuneToTheBlowTurnsTheAttackerBack) {
  BattleFixture f;
  UnitInstance& slammer = f.AddUnit(0, UnitNameType::PlayerAI, Sturdy());
  UnitInstance& giant = f.AddUnit(1, UnitNameType::Boss_Stonues, Sturdy());
  BattleFixture::Learn(slammer, BattleFixture::SpellOf(ActionEventName::BodySlam, SpellTarget::Enemy, 50));
  BattleFixture::Walk walk = f.Play(slammer, BattleFixture::Request(slammer, ActionEventName::BodySlam, {&giant}));
  ASSERT_TRUE(walk.prepared);
  // No CollideWithTarget stands between the run there and the run back: the blow is broken off
  // before contact, the giant shows IMMUNE and its HP stays at 1000.
  EXPECT_EQ(walk.shown, (std::vector<E>{E::RunToTarget, E::RunBack}));
  EXPECT_TRUE(walk.Shows(giant, static_cast<int32_t>(StringValueType::IMMUNE)));
  EXPECT_FLOAT_EQ(giant.HP(), 1000);
}

TEST(ActionTest, ReactionsWaitForTheSnapshotAndAFallReplacesThem) {
  BattleFixture f;
  UnitInstance& actor = f.AddUnit(0, UnitNameType::PlayerAI, Sturdy());
  UnitInstance& other = f.AddUnit(1, UnitNameType::PlayerAI, Sturdy());
  // Making actor the acting unit turns every sub-event set on other into a reaction, which is kept
  // for sending instead of being queued as a step of its own turn.
  f.room->BattleController->CurrentTurnCharacterId = actor.CharacterId;
  other.SetNextSubEvent(E::Block);
  // A second reaction does not displace the waiting one: Block was set first and is still there
  // after TakeDamage.
  other.SetNextSubEvent(E::TakeDamage);
  ASSERT_TRUE(other.CurrentBattleActionData);
  EXPECT_EQ(other.CurrentBattleActionData->SubEvent, static_cast<int32_t>(E::Block));
  // A fall is the exception and takes the place of the waiting Block.
  other.SetNextSubEvent(E::Fall);
  EXPECT_EQ(other.CurrentBattleActionData->SubEvent, static_cast<int32_t>(E::Fall));
  EXPECT_EQ(other.CurrentActionSubEvent, E::Fall) << "another unit shows the fall at once";
  std::optional<BattleActionData> sent = other.GetBattleAction();
  ASSERT_TRUE(sent);
  EXPECT_FALSE(other.GetBattleAction()) << "handed over once";
  // GetBattleAction emptied the slot, so the next reaction is accepted again. The same TakeDamage
  // was dropped above while Block was waiting.
  other.SetNextSubEvent(E::TakeDamage);
  EXPECT_EQ(other.GetBattleAction()->SubEvent, static_cast<int32_t>(E::TakeDamage));

  // Given so that the fall has something to take away; the test checks below that Defend is gone.
  BattleFixture::AddEffect(actor, EffectName::Defend);
  actor.SetNextSubEvent(E::Fall);
  EXPECT_EQ(actor.CurrentActionEvent, (SubEventQueue{E::Fall, E::RunBack})) << "its own turn plays the fall next";
  EXPECT_FALSE(actor.HasEffect(EffectName::Defend));
  EXPECT_EQ(actor.turnChargeCount, -1);
}

TEST(ActionTest, AFallingGoblinBomberExplodesOnEveryoneCloseBy) {
  BattleFixture f;
  UnitInstance& bomber = f.AddUnit(1, UnitNameType::Goblin_Bomber, Sturdy());
  UnitInstance& friendBeside = f.AddUnit(1, UnitNameType::PlayerAI, Sturdy());
  UnitInstance& facing = f.AddUnit(0, UnitNameType::PlayerAI, Sturdy());
  UnitInstance& away = f.AddUnit(0, UnitNameType::PlayerAI, Sturdy());
  // The positions decide who is hit. The facing unit stands at the bomber's side and is hurt,
  // while the one at the centre is out of reach although it is on the same team.
  away.CurrentPosition = UnitInstance::UnitInstancePosittion::AtCenter;
  facing.CurrentPosition = UnitInstance::UnitInstancePosittion::AtEnemyTeam;
  BattleFixture::Learn(bomber, BattleFixture::SpellOf(ActionEventName::SelfDestructAtTarget, SpellTarget::Enemy, 100,
                                                      SpellDamageType::Fire));
  // No request is played. The death alone has to set off the explosion.
  bomber.KillUnit();
  EXPECT_EQ(bomber.CurrentActionSubEvent, E::Self_Explode);
  EXPECT_LT(friendBeside.HP(), 1000) << "its own side too";
  EXPECT_LT(facing.HP(), 1000);
  EXPECT_FLOAT_EQ(away.HP(), 1000);
  // The stored reaction is tested for presence first, so a missing one fails the expectation
  // instead of being dereferenced.
  EXPECT_TRUE(friendBeside.CurrentBattleActionData &&
              friendBeside.CurrentBattleActionData->SubEvent == static_cast<int32_t>(E::FallBack));
}

TEST(ActionTest, AForcedEndOfTurnRecoversAndEndsTheTurn) {
  BattleFixture f;
  UnitInstance& unit = f.AddUnit(0, UnitNameType::PlayerAI, {{StatName::HP_Max, 100}, {StatName::HP_Regen, 5}});
  // Brings the unit from 100 HP to 50, with no attacker named, so that recovery has room to show.
  unit.ChangeHP(nullptr, -50, DamageType::Normal, false, SoundType::None);
  f.room->BattleController->CurrentTurnCharacterId = unit.CharacterId;
  // The forced end puts a Recover action aimed at the unit itself in place, and Continue below
  // plays it.
  unit.OnForceFinishTurn();
  EXPECT_EQ(unit.CurrentActionEventName, ActionEventName::Recover);
  EXPECT_EQ(unit.CurrentTargets, std::vector<UnitInstance*>{&unit});
  BattleFixture::Walk walk;
  f.Continue(unit, walk);
  EXPECT_EQ(walk.shown, std::vector<E>{E::Recover});
  // 50 HP left plus 5 regeneration makes 55. Exactly one recovery must have run, since a second
  // would give 60.
  EXPECT_FLOAT_EQ(unit.HP(), 55);
  EXPECT_EQ(unit.CurrentActionSubEvent, E::FinishTurn);
}

TEST(ActionTest, DefendingRecoversAndTakesTheDefendEffect) {
  BattleFixture f;
  // The effect is defined with a length of 1 and 30 damage reduction, the figure the last check
  // reads back from the unit.
  f.DefineEffect(EffectName::Defend, EffectType::Buff, 1, {{StatName::Dmg_Reduction, 30}});
  UnitInstance& unit = f.AddUnit(0, UnitNameType::PlayerAI, {{StatName::HP_Max, 100}, {StatName::SP_Max, 50}, {StatName::SP_Regen, 10}});
  unit.ChangeSP(-30, DamageType::Stamina, false);
  BattleFixture::Learn(unit, BattleFixture::SpellOf(ActionEventName::Defend, SpellTarget::Self));
  BattleFixture::Walk walk = f.Play(unit, BattleFixture::Request(unit, ActionEventName::Defend, {&unit}));
  ASSERT_TRUE(walk.prepared);
  EXPECT_EQ(walk.shown, std::vector<E>{E::Defend});
  EXPECT_TRUE(unit.HasEffect(EffectName::Defend));
  // The unit starts at 50 SP, loses 30 and regains 10, which gives 30. That this equals the damage
  // reduction below is chance.
  EXPECT_FLOAT_EQ(unit.SP(), 30);
  EXPECT_FLOAT_EQ(unit.DamageReduction(), 30);
}

TEST(ActionTest, AResurrectionInTheUnitsOwnTurnRunsBackAndRecovers) {
  BattleFixture f;
  UnitInstance& unit = f.AddUnit(0, UnitNameType::PlayerAI, Sturdy());
  f.room->BattleController->CurrentTurnCharacterId = unit.CharacterId;
  unit.SetNextSubEvent(E::Ressurect);
  // In its own turn the unit gets the steps queued, first running back and then recovering, so no
  // resurrection is marked in the action it sends.
  EXPECT_EQ(unit.CurrentActionEvent, (SubEventQueue{E::RunBack, E::Recover}));
  EXPECT_TRUE(unit.IsResurrecting);
  EXPECT_EQ(unit.BonusPointsCount, 6);
  EXPECT_FALSE(unit.GetBattleAction()->IsResurrect) << "the acting unit plays it itself";
}

TEST(ActionTest, ABattleItemInItsSlotIsUsedUpAndLeavesTheKnownSpellsWithItsLastPiece) {
  BattleFixture f;
  CharacterInstance* fighter = f.AddFighter(ClassType::Warrior, "Brann");
  auto bombs = f.Give("98", static_cast<int32_t>(ItemLocation::Inventory), 1, {}, 1);
  auto potions = f.Give("336", static_cast<int32_t>(ItemLocation::Inventory), 3, {}, 2);
  // Both items are marked before the PlayerUnitInstance is built, because the loop below expects
  // to find the bomb among the spells that the new unit knows.
  bombs->SetIsEquipedToBattle(true);
  potions->SetIsEquipedToBattle(true);
  BattleCharacterDefaultData data;
  data.PositionId = 1;
  auto owned = std::make_shared<PlayerUnitInstance>(fighter, data, f.room.get());
  PlayerUnitInstance& unit = *owned;
  f.room->AddUnit(owned);
  UnitInstance& enemy = f.AddUnit(1, UnitNameType::PlayerAI, Sturdy());
  BattleSpell* bomb = nullptr;
  for (const auto& spell : unit.KnownSpells)
    if (spell->IsItem && spell->ItemSlotId == 0) bomb = spell.get();
  ASSERT_NE(bomb, nullptr);
  // Counted before Play, which removes the spell of the last bomb. The bomb pointer is borrowed
  // from KnownSpells, so it is not read after that either.
  const size_t known = unit.KnownSpells.size();
  BattleActionData request = BattleFixture::Request(unit, bomb->ActionName(), {&enemy}, 0);
  // The request starts with the one enemy. If the bomb's target type is neither Enemy nor Any, the
  // targets are replaced by all the possible ones, so the test does not depend on how the
  // catalogue defines the item.
  if (bomb->TargetType() != SpellTarget::Enemy && bomb->TargetType() != SpellTarget::Any) {
    bool all = false;
    request.Targets.clear();
    for (UnitInstance* t : f.room->GetPossibleTargets(&unit, bomb->TargetType(), false, all)) request.Targets.push_back(t->CharacterId);
  }
  BattleFixture::Walk walk = f.Play(unit, request);
  ASSERT_TRUE(walk.prepared);
  EXPECT_EQ(bombs->Quantity(), 0);
  EXPECT_EQ(potions->Quantity(), 2) << "the other slot is untouched";
  EXPECT_EQ(unit.KnownSpells.size(), known - 1) << "the last bomb is gone from the known spells";
  // The same request that was accepted a moment ago is now refused, since slot 0 has no item spell
  // left.
  EXPECT_FALSE(f.Play(unit, request).prepared) << "nothing left in slot 0";
}

TEST(ActionTest, AHitOnAUnitWithAnIllusionFallsOnTheMarkedOneOfThePair) {
  // Which of the pair is marked is drawn at random, so the test runs over six seeds and works out
  // its expectation from the mark it finds.
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    BattleFixture f(GameType::StoryMode, seed);
    // TryAddEffectOnUnit adds nothing for a name without effect data, so the definition has to
    // come first.
    f.DefineEffect(EffectName::Illusion, EffectType::Buff, 3);
    UnitInstance& mage = f.AddUnit(0, UnitNameType::PlayerAI, Sturdy());
    UnitInstance& attacker = f.AddUnit(1, UnitNameType::PlayerAI, Sturdy());
    ASSERT_TRUE(mage.UnitEffectManager->TryAddEffectOnUnit(&mage, EffectName::Illusion, false));
    UnitInstanceEffectManager::EffectPtr own;
    ASSERT_TRUE(mage.UnitEffectManager->TryGetEffect(EffectName::Illusion, own));
    // The partner is read before the attack, because removing the effect empties LinkedUnits.
    UnitInstance* illusion = own->LinkedUnits.front();
    const bool mageMarked = own->EffectSubType == EffectSubType::Illusion;
    BattleFixture::Learn(attacker, BattleFixture::SpellOf(ActionEventName::Attack, SpellTarget::Enemy, 50));
    ASSERT_TRUE(f.Play(attacker, BattleFixture::Request(attacker, ActionEventName::Attack, {&mage})).prepared);
    EXPECT_FALSE(illusion->IsAlive) << "the pair is broken either way";
    EXPECT_FALSE(mage.HasEffect(EffectName::Illusion));
    // The mage is unhurt exactly when it carried the mark. With the mark on the illusion instead,
    // the mage takes the hit and its HP drops below 1000.
    EXPECT_EQ(mage.HP() == 1000, mageMarked) << "a marked original sends the blow to its illusion";
  }
}

TEST(ActionTest, AreaTargetsFollowTheFieldAndANewcomerRunsInFirst) {
  BattleFixture f;
  UnitInstance& caster = f.AddUnit(0, UnitNameType::PlayerAI, Sturdy());
  UnitInstance& a = f.AddUnit(1, UnitNameType::PlayerAI, Sturdy());
  UnitInstance& b = f.AddUnit(1, UnitNameType::PlayerAI, Sturdy());
  BattleFixture::Learn(caster, BattleFixture::SpellOf(ActionEventName::IceMissile, SpellTarget::Enemies_All, 10));
  const BattleActionData request = BattleFixture::Request(caster, ActionEventName::IceMissile, {&a, &b});
  f.room->BattleController->CurrentTurnCharacterId = caster.CharacterId;
  ASSERT_TRUE(caster.PrepareAction(&request, true));
  // The field changes between preparation and the first step: b dies and c joins. The request
  // still names a and b, but starting the step must aim the spell at a and c.
  b.KillUnit();
  UnitInstance& c = f.AddUnit(1, UnitNameType::PlayerAI, Sturdy());
  caster.OnActionSubEventStarted(caster.GetNextActionSubEvent());
  EXPECT_EQ(caster.CurrentTargets, (std::vector<UnitInstance*>{&a, &c}));
  EXPECT_EQ(caster.TargetIds(), (std::vector<std::string>{a.CharacterId, c.CharacterId}));

  // A unit that has just entered the field runs in before its first action.
  c.SetNextSubEvent(E::RunBack);
  BattleFixture::Learn(c, BattleFixture::SpellOf(ActionEventName::Attack, SpellTarget::Enemy, 10));
  const BattleActionData attack = BattleFixture::Request(c, ActionEventName::Attack, {&caster});
  f.room->BattleController->CurrentTurnCharacterId = c.CharacterId;
  ASSERT_TRUE(c.PrepareAction(&attack, true));
  // The leading RunBack is the entry; the other three steps are the attack itself, which ends with
  // its own RunBack.
  EXPECT_EQ(c.CurrentActionEvent, (SubEventQueue{E::RunBack, E::RunToTarget, E::CollideWithTarget, E::RunBack}));
}
