/*
 * Checks how a hit's damage is computed and what a full hit does to the units in a battle. The
 * damage rule tests call the calculation methods on a unit directly, so armour, criticals and bar
 * drains are seen without a walk through a battle. The hit tests teach a unit an action, play a
 * request through the fixture, and then compare the units' bars with the texts, reactions and
 * damage entries recorded in the returned walk. Battles are not shared between table cases or
 * seeds: each builds its own fixture and units. Within one battle the order matters, since stats,
 * effects and the learned action must be in place before the action is played.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "arena/rules/CharacterSpecs.h"
#include "arena/server/battle/BattleFixture.h"
#include "foundation/records/StringValueType.h"

using namespace arena::server;
using arena::server::testing::BattleFixture;
using arena::server::testing::StatList;

namespace {

int32_t Text(StringValueType key) { return static_cast<int32_t>(key); }

// Both bars and hit points large enough for any duel below; chances left at 0.
StatList Sturdy() { return {{StatName::HP_Max, 1000}, {StatName::MP_Max, 200}, {StatName::SP_Max, 100}}; }

// The extra stats are appended to the sturdy ones, not merged with them, so a stat given twice
// would stand in the list twice. The calls below only add stats that the sturdy set does not name.
StatList With(StatList extra) {
  StatList all = Sturdy();
  all.insert(all.end(), extra.begin(), extra.end());
  return all;
}

// Adds up the signed values of one damage type, so several entries of that type count together and
// no entry gives 0. Damage taken is negative and absorbed damage positive: a critical hit for 190
// reads -190, a shield that takes 30 reads 30.
int32_t EntryOf(const BattleFixture::Walk& walk, const UnitInstance& unit, DamageType type) {
  int32_t total = 0;
  for (const BattleDamageData& e : walk.Entries(unit))
    if (e.Type == static_cast<uint8_t>(type)) total += e.Value;
  return total;
}

// Tells only whether the event occurs, not where or how often. Tests that care about the order
// compare the whole list instead.
bool Has(const std::vector<ActionSubEvent>& list, ActionSubEvent s) { return std::find(list.begin(), list.end(), s) != list.end(); }

}  // namespace

// Each row feeds one amount through ComputeDamageDealt. Penetration is subtracted from armour but
// leaves at least a quarter of it: 100 - 90 would be 10, so 25 counts, while 100 - 50 leaves 50,
// above that floor. Magic armour follows the same rule: 40 - 35 would be 5, so 10 counts. Armour
// already below zero is left alone, so -20 stays -20 rather than dropping to -30.
TEST(DamageRulesTest, ArmourPenetrationFormsAndKindsDecideTheDamageDealt) {
  struct Case {
    const char* name;
    StatList target;
    std::vector<EffectName> targetForms;
    StatList source;
    bool etherealSource;
    // Positive amounts hurt and negative ones heal; the heal row expects -30 to come back as -30
    // in spite of 100 armour.
    float amount;
    SpellDamageType type;
    ActionEventName action;
    // Only the arrow rows depend on this: 50 becomes 100 against a Dummy and stays 50 against a
    // PlayerAI.
    UnitNameType targetKind;
    float expected;
  };
  // Expected values go through the same reduction function as the game rules, so these rows pin
  // which armour value is used, not the shape of the curve.
  const float r25 = CharacterSpecs::ArmorReduction(25), r50 = CharacterSpecs::ArmorReduction(50);
  const std::vector<Case> cases = {
      {"penetration stops at a quarter of the armour", {{StatName::Armor, 100}}, {}, {{StatName::Armor_Penetration, 90}}, false,
       50, SpellDamageType::Normal, ActionEventName::Attack, UnitNameType::PlayerAI, 50 * r25},
      {"penetration above the floor", {{StatName::Armor, 100}}, {}, {{StatName::Armor_Penetration, 50}}, false, 50,
       SpellDamageType::Normal, ActionEventName::Attack, UnitNameType::PlayerAI, 50 * r50},
      {"negative armour keeps its weakness", {{StatName::Armor, -20}}, {}, {{StatName::Armor_Penetration, 10}}, false, 50,
       SpellDamageType::Normal, ActionEventName::Attack, UnitNameType::PlayerAI, 50 * CharacterSpecs::ArmorReduction(-20)},
      {"damage reduction", {{StatName::Dmg_Reduction, 20}}, {}, {}, false, 50, SpellDamageType::Normal,
       ActionEventName::Attack, UnitNameType::PlayerAI, 40},
      {"magic penetration floor", {{StatName::Magic_Armor, 40}}, {}, {{StatName::Magic_Penetration, 35}}, false, 50,
       SpellDamageType::Fire, ActionEventName::Fireball, UnitNameType::PlayerAI, 50 * CharacterSpecs::MagicArmorReduction(10)},
      {"spectral takes more normal damage", {}, {EffectName::Spectral}, {}, false, 50, SpellDamageType::Normal,
       ActionEventName::Attack, UnitNameType::PlayerAI, 70},
      {"spectral takes no magic damage", {}, {EffectName::Spectral}, {}, false, 50, SpellDamageType::Magic,
       ActionEventName::Fireball, UnitNameType::PlayerAI, 0},
      {"ethereal takes no normal damage", {}, {EffectName::Etheral}, {}, false, 50, SpellDamageType::Normal,
       ActionEventName::Attack, UnitNameType::PlayerAI, 0},
      {"ethereal takes more magic damage", {}, {EffectName::Etheral}, {}, false, 50, SpellDamageType::Magic,
       ActionEventName::Fireball, UnitNameType::PlayerAI, 70},
      {"an ethereal attacker deals no normal damage", {}, {}, {}, true, 50, SpellDamageType::Normal, ActionEventName::Attack,
       UnitNameType::PlayerAI, 0},
      {"an arrow hits a creature twice as hard", {}, {}, {}, false, 50, SpellDamageType::Normal, ActionEventName::Arrow,
       UnitNameType::Dummy, 100},
      {"an arrow against a fighter", {}, {}, {}, false, 50, SpellDamageType::Normal, ActionEventName::Arrow,
       UnitNameType::PlayerAI, 50},
      {"true damage ignores armour", {{StatName::Armor, 100}}, {}, {}, false, 50, SpellDamageType::True,
       ActionEventName::Attack, UnitNameType::PlayerAI, 50},
      {"a heal passes armour untouched", {{StatName::Armor, 100}}, {}, {}, false, -30, SpellDamageType::Magic,
       ActionEventName::Heal, UnitNameType::PlayerAI, -30},
  };
  for (const Case& c : cases) {
    BattleFixture f;
    UnitInstance& source = f.AddUnit(0, UnitNameType::PlayerAI, c.source);
    UnitInstance& target = f.AddUnit(1, c.targetKind, c.target);
    // The forms are added as effects after the unit exists. Spectral turns 50 normal damage into
    // 70 and magic damage into 0; Etheral does the reverse, and on the attacker it also cancels
    // normal damage.
    for (EffectName form : c.targetForms) BattleFixture::AddEffect(target, form);
    if (c.etherealSource) BattleFixture::AddEffect(source, EffectName::Etheral);
    // The last argument is false, so the result is not limited by the hit points the target has or
    // misses. That is why the heal row can expect the full -30 on a unit that has lost nothing.
    EXPECT_NEAR(target.ComputeDamageDealt(&source, c.amount, c.type, c.action, false), c.expected, 1e-3) << c.name;
  }
}

// A priest's heal counts one and a half times, so -20 becomes -30. With the last argument true the
// result is held to what the target can take: at 70 of 100 hit points a heal of -100 gives -30,
// and 500 damage gives 70.
TEST(DamageRulesTest, APriestHealsMoreAndTheCeilingKeepsHitPointsInRange) {
  BattleFixture f;
  UnitInstance& priest = f.AddUnit(0, UnitNameType::PlayerAI, Sturdy(), ClassType::Priest);
  UnitInstance& target = f.AddUnit(0, UnitNameType::PlayerAI, {{StatName::HP_Max, 100}});
  EXPECT_FLOAT_EQ(target.ComputeDamageDealt(&priest, -20, SpellDamageType::Magic, ActionEventName::Heal, false), -30);
  // Brings the target to 70 of 100, so that the missing 30 and the remaining 70 give different
  // limits in the two checks below.
  target.ChangeHP(nullptr, -30, DamageType::Normal, false, SoundType::None);
  EXPECT_FLOAT_EQ(target.ComputeDamageDealt(&priest, -100, SpellDamageType::Magic, ActionEventName::Heal, true), -30)
      << "no more than it misses";
  EXPECT_FLOAT_EQ(target.ComputeDamageDealt(&priest, 500, SpellDamageType::True, ActionEventName::Attack, true), 70)
      << "no more than it has";
}

// The factor is 2 plus 0.02 for each point of bonus: 40 gives 2.8 and 76 gives 3.52. The entry
// type moves in steps of its own and is not the rounded factor: 40 still shows x2, 41 shows x3
// although the factor is 2.82, and 76 shows x4.
TEST(DamageRulesTest, TheCriticalMultiplierAndItsEntryType) {
  struct Case {
    float bonus;
    float factor;
    DamageType entry;
  };
  for (const Case c : {Case{0, 2, DamageType::Criticalx2}, Case{40, 2.8f, DamageType::Criticalx2},
                       Case{41, 2.82f, DamageType::Criticalx3}, Case{76, 3.52f, DamageType::Criticalx4}}) {
    BattleFixture f;
    UnitInstance& source = f.AddUnit(0, UnitNameType::PlayerAI, {{StatName::Bonus_Critical_Dmg, c.bonus}});
    UnitInstance& target = f.AddUnit(1, UnitNameType::PlayerAI, Sturdy());
    // Passed by reference and overwritten by the call. It starts as Normal, so a call that left it
    // untouched would fail the entry check.
    DamageType entry = DamageType::Normal;
    EXPECT_NEAR(target.TryApplyCriticalDamage(&source, 100, SpecialSubAction::Criticalx2, DamageType::Fire, entry),
                100 * c.factor, 1e-3);
    EXPECT_EQ(entry, c.entry) << c.bonus;
    EXPECT_EQ(target.BonusPointsCount, 2);
    // Stops here if no reaction was stored, because the next line reads through the pointer.
    ASSERT_TRUE(target.CurrentBattleActionData);
    EXPECT_EQ(target.CurrentBattleActionData->SubEvent, static_cast<int32_t>(ActionSubEvent::Fall)) << "knocked down";
    // Without a critical sub-action the amount comes back unchanged and the entry type is set to
    // the plain damage type, replacing the critical type left by the first call.
    EXPECT_FLOAT_EQ(target.TryApplyCriticalDamage(&source, 100, SpecialSubAction::Null, DamageType::Fire, entry), 100);
    EXPECT_EQ(entry, DamageType::Fire);
  }
}

// ApplySpecialDamage moves the bars itself and leaves in the damage argument what must still be
// dealt as ordinary damage. A steal gives the attacker only what the target had: 40 asked from 30
// mana moves 30, and 30 is left to deal as Magic. A burn leaves half of the asked amount, 20 of
// 40, even when only 30 mana was there to take. MP_SP restores the full 40 to mana but half, 20,
// to stamina.
TEST(DamageRulesTest, SpecialDamageKindsDrainAndRestoreBars) {
  struct Case {
    // The kind passed in, then the kind returned. Mana and stamina steals and MP_SP come back as
    // Magic; the other rows keep their kind.
    SpellDamageType type;
    SpellDamageType after;
    float damageAfter;
    float targetHp, targetMp, targetSp;
    float attackerHp, attackerMp, attackerSp;
  };
  // Target starts at 500 hp, 30 mana, 50 stamina; the attacker at 900 hp, 100 mana, 50 stamina.
  const std::vector<Case> cases = {
      {SpellDamageType::MP_Steal, SpellDamageType::Magic, 30, 500, 0, 50, 900, 130, 50},
      {SpellDamageType::SP_Steal, SpellDamageType::Magic, 40, 500, 30, 10, 900, 100, 90},
      {SpellDamageType::MP_SP, SpellDamageType::Magic, 0, 500, 70, 70, 900, 100, 50},
      {SpellDamageType::MP, SpellDamageType::MP, 0, 500, 70, 50, 900, 100, 50},
      {SpellDamageType::SP, SpellDamageType::SP, 0, 500, 30, 90, 900, 100, 50},
      {SpellDamageType::HP, SpellDamageType::HP, 0, 540, 30, 50, 900, 100, 50},
      {SpellDamageType::HP_Steal, SpellDamageType::HP_Steal, 0, 460, 30, 50, 940, 100, 50},
      {SpellDamageType::MP_Burn, SpellDamageType::MP_Burn, 20, 500, 0, 50, 900, 100, 50},
      {SpellDamageType::SP_Burn, SpellDamageType::SP_Burn, 20, 500, 30, 10, 900, 100, 50},
      {SpellDamageType::Fire, SpellDamageType::Fire, 40, 500, 30, 50, 900, 100, 50},
  };
  for (const Case& c : cases) {
    BattleFixture f;
    UnitInstance& attacker = f.AddUnit(0, UnitNameType::PlayerAI, Sturdy());
    UnitInstance& target = f.AddUnit(1, UnitNameType::PlayerAI, Sturdy());
    // Both units are taken off their maximum so that gains are not cut short. The target keeps 30
    // mana, less than the 40 asked for, which makes a partial drain visible, while its 50 stamina
    // covers a full one.
    attacker.ChangeHP(nullptr, -100, DamageType::Normal, false, SoundType::None);
    attacker.ChangeMP(-100, DamageType::Mana, false);
    attacker.ChangeSP(-50, DamageType::Stamina, false);
    target.ChangeHP(nullptr, -500, DamageType::Normal, false, SoundType::None);
    target.ChangeMP(-170, DamageType::Mana, false);
    target.ChangeSP(-50, DamageType::Stamina, false);
    float damage = 40;
    // This call changes the damage variable and both units' bars, so the checks below depend on it
    // having run first.
    EXPECT_EQ(target.ApplySpecialDamage(&attacker, c.type, damage), c.after) << EnumName(c.type);
    EXPECT_FLOAT_EQ(damage, c.damageAfter) << EnumName(c.type);
    EXPECT_FLOAT_EQ(target.HP(), c.targetHp) << EnumName(c.type);
    EXPECT_FLOAT_EQ(target.MP(), c.targetMp) << EnumName(c.type);
    EXPECT_FLOAT_EQ(target.SP(), c.targetSp) << EnumName(c.type);
    EXPECT_FLOAT_EQ(attacker.HP(), c.attackerHp) << EnumName(c.type);
    EXPECT_FLOAT_EQ(attacker.MP(), c.attackerMp) << EnumName(c.type);
    EXPECT_FLOAT_EQ(attacker.SP(), c.attackerSp) << EnumName(c.type);
    // HP_Steal settles the whole 40 inside the call and leaves 0 to deal, so its entry has to come
    // from here. Exactly one entry also shows that the bar changes in the set-up recorded none.
    if (c.type == SpellDamageType::HP_Steal) {
      auto entries = target.GetBattleDamages();
      ASSERT_TRUE(entries && entries->size() == 1);
      EXPECT_EQ((*entries)[0].Type, static_cast<uint8_t>(DamageType::Mana)) << "a life drain is shown as a drain";
    }
  }
}

// One weapon attack (roll 90 to 105 before defences) by a fighter of team 0 on one of team 1,
// each case setting up the two and checking what the walk showed.
TEST(HitTest, ScriptedDuelsUnderAFixedSeed) {
  struct Case {
    const char* name;
    StatList attacker;
    StatList target;
    // Runs after both units exist and the attacker has learned the action, but before the target's
    // hit points are read.
    std::function<void(BattleFixture&, UnitInstance& a, UnitInstance& t)> setUp;
    // The last argument is the target's hit point loss during the walk; the attacker's own loss
    // has to be read from its bar.
    std::function<void(BattleFixture&, const BattleFixture::Walk&, UnitInstance& a, UnitInstance& t, float lost)> check;
    ActionEventName action = ActionEventName::Attack;
    SpellDamageType type = SpellDamageType::Normal;
  };
  auto none = [](BattleFixture&, UnitInstance&, UnitInstance&) {};
  const std::vector<Case> cases = {
      {"a miss shows on the attacker and costs the target a point", With({{StatName::Miss_Chance, 100}}), Sturdy(),
       [](BattleFixture&, UnitInstance&, UnitInstance& t) { t.BonusPointsCount = 3; },
       [](BattleFixture&, const BattleFixture::Walk& w, UnitInstance& a, UnitInstance& t, float lost) {
         // The text belongs to the unit that failed, the attacker, while the target is the one
         // whose points fall from 3 to 2.
         EXPECT_FLOAT_EQ(lost, 0);
         EXPECT_TRUE(w.Shows(a, Text(StringValueType::MISSED)));
         EXPECT_FALSE(w.Shows(t, Text(StringValueType::MISSED)));
         EXPECT_EQ(t.BonusPointsCount, 2);
       }},
      {"an evasion (a unit in the middle of its smack always evades)", Sturdy(), Sturdy(),
       [](BattleFixture&, UnitInstance&, UnitInstance& t) { t.CurrentActionEventName = ActionEventName::Krustna_Smack; },
       [](BattleFixture&, const BattleFixture::Walk& w, UnitInstance&, UnitInstance& t, float lost) {
         // In contrast to a miss, the text and the reaction are both on the target.
         EXPECT_FLOAT_EQ(lost, 0);
         EXPECT_TRUE(w.Shows(t, Text(StringValueType::EVADED)));
         EXPECT_TRUE(Has(w.Reactions(t), ActionSubEvent::Evade));
         EXPECT_EQ(t.BonusPointsCount, 2);
       }},
      {"a critical hit knocks down instead of a flinch", With({{StatName::Critical_Chance, 100}}), Sturdy(), none,
       [](BattleFixture&, const BattleFixture::Walk& w, UnitInstance&, UnitInstance& t, float lost) {
         // With no critical bonus the factor is 2, so the roll of 90 to 105 becomes 180 to 210.
         // The fall replaces the flinch, so both its presence and the absence of TakeDamage are
         // checked.
         EXPECT_TRUE(Has(w.shown, ActionSubEvent::CriticalStrikex2));
         EXPECT_GE(lost, 180);
         EXPECT_LE(lost, 210);
         EXPECT_TRUE(Has(w.Reactions(t), ActionSubEvent::Fall));
         EXPECT_FALSE(Has(w.Reactions(t), ActionSubEvent::TakeDamage));
         EXPECT_EQ(EntryOf(w, t, DamageType::Criticalx2), -static_cast<int32_t>(lost));
       }},
      {"a plain hit flinches", Sturdy(), With({{StatName::Armor, 50}}), none,
       [](BattleFixture&, const BattleFixture::Walk& w, UnitInstance&, UnitInstance& t, float lost) {
         // The roll is scaled by the target's armour, which gives the bounds 90 * r and 105 * r.
         // The 0.01 absorbs float rounding at the ends.
         const float r = CharacterSpecs::ArmorReduction(50);
         EXPECT_GE(lost, 90 * r - 0.01f);
         EXPECT_LE(lost, 105 * r + 0.01f);
         EXPECT_TRUE(Has(w.Reactions(t), ActionSubEvent::TakeDamage));
       }},
      {"a counterattack answers with the target's damage (a defending knight always counters)", Sturdy(),
       With({{StatName::Damage, 30}, {StatName::Block_Attack_Chance, 100}}),
       [](BattleFixture&, UnitInstance&, UnitInstance& t) {
         // The kind is changed after the unit is built, so it keeps the stats from the table,
         // including the 30 damage used for the answer.
         t.UnitNameType = UnitNameType::Boss_Lost_Knight;
         t.CurrentActionEventName = ActionEventName::Defend;
       },
       [](BattleFixture&, const BattleFixture::Walk& w, UnitInstance& a, UnitInstance& t, float lost) {
         EXPECT_FLOAT_EQ(lost, 0);
         // The target's damage stat arrives as it is, 1000 - 30, with no spread. The block chance
         // of 100 is there to show that the counter is decided first and that the attack itself
         // then costs the target nothing.
         EXPECT_FLOAT_EQ(a.HP(), 970) << "the counter before the block";
         EXPECT_TRUE(w.Shows(t, Text(StringValueType::COUNTER_ATTACKED)));
         EXPECT_TRUE(Has(w.Reactions(t), ActionSubEvent::CounterAttack));
         EXPECT_EQ(t.Hits_Given_Count, 1);
       }},
      {"an ethereal target is missed and neither blocks nor counters", Sturdy(),
       With({{StatName::Block_Attack_Chance, 100}, {StatName::CounterAttack_Chance, 100}}),
       [](BattleFixture&, UnitInstance&, UnitInstance& t) { BattleFixture::AddEffect(t, EffectName::Etheral); },
       [](BattleFixture&, const BattleFixture::Walk& w, UnitInstance& a, UnitInstance& t, float lost) {
         // The form turns the normal attack into a miss, so neither of the two chances of 100
         // comes into play: the attacker stays at 1000 and no block text appears.
         EXPECT_FLOAT_EQ(lost, 0);
         EXPECT_FLOAT_EQ(a.HP(), 1000);
         EXPECT_TRUE(w.Shows(a, Text(StringValueType::MISSED)));
         EXPECT_FALSE(w.Shows(t, Text(StringValueType::BLOCK)));
       }},
      {"a spectral target takes 1.4 times", Sturdy(), Sturdy(),
       [](BattleFixture&, UnitInstance&, UnitInstance& t) { BattleFixture::AddEffect(t, EffectName::Spectral); },
       [](BattleFixture&, const BattleFixture::Walk&, UnitInstance&, UnitInstance&, float lost) {
         // 90 * 1.4 is 126 and 105 * 1.4 is 147.
         EXPECT_GE(lost, 126 - 0.01f);
         EXPECT_LE(lost, 147 + 0.01f);
       }},
      {"damage return is a fifth of the damage, past the attacker's armour", With({{StatName::Armor, 80}}),
       With({{StatName::Damage_Return, 20}}), none,
       [](BattleFixture&, const BattleFixture::Walk&, UnitInstance& a, UnitInstance&, float lost) {
         // A loss of 100 sends 20 back, and the attacker's 80 armour does not reduce it.
         EXPECT_NEAR(1000 - a.HP(), 0.2f * lost, 1e-3);
       }},
      {"a magic shield of 30 absorbs 30 and breaks", Sturdy(), Sturdy(),
       [](BattleFixture& f, UnitInstance&, UnitInstance& t) {
         // The effect is defined before it is put on the unit, with 30 as the amount the shield
         // can absorb.
         f.DefineEffect(EffectName::MagicShield, EffectType::Buff, 3, {}, SpellDamageType::Normal, 30);
         // A failed assertion here leaves only this lambda. The duel is still played, so the
         // checks after it may fail as well.
         ASSERT_TRUE(t.UnitEffectManager->TryAddEffectOnUnit(&t, EffectName::MagicShield, false));
       },
       [](BattleFixture&, const BattleFixture::Walk& w, UnitInstance&, UnitInstance& t, float lost) {
         // 90 - 30 is 60 and 105 - 30 is 75. The absorbed part has its own positive entry,
         // separate from the damage.
         EXPECT_GE(lost, 60 - 0.01f);
         EXPECT_LE(lost, 75 + 0.01f);
         EXPECT_EQ(EntryOf(w, t, DamageType::Magic), 30);
         EXPECT_FALSE(t.HasMagicShield());
       }},
      {"weapon on-hit chances and the weapon's on-hit effects land", With({{StatName::Bleed_Chance, 100}}), Sturdy(),
       [](BattleFixture& f, UnitInstance& a, UnitInstance&) {
         f.DefineEffect(EffectName::Weaken, EffectType::Buff_Negative, 3, {{StatName::Damage, -5}});
         f.DefineEffect(EffectName::Bleed, EffectType::Damage_PerTurn, 3, {}, SpellDamageType::Normal, 5);
         // Two sources are tested at once: Bleed comes from the attacker's chance stat, Weaken
         // from this list of on-hit effects with a chance of 100.
         a.UnitEffectManager->OnHitEffects.push_back(ItemEffect{static_cast<int32_t>(EffectName::Weaken), 100});
       },
       [](BattleFixture&, const BattleFixture::Walk&, UnitInstance&, UnitInstance& t, float) {
         EXPECT_TRUE(t.HasEffect(EffectName::Bleed));
         EXPECT_TRUE(t.HasEffect(EffectName::Weaken));
       }},
      {"life steal heals the attacker by half the damage", With({{StatName::Life_Steal, 50}}), Sturdy(),
       [](BattleFixture&, UnitInstance& a, UnitInstance&) { a.ChangeHP(nullptr, -500, DamageType::Normal, false, SoundType::None); },
       [](BattleFixture&, const BattleFixture::Walk&, UnitInstance& a, UnitInstance&, float lost) {
         // The healed amount drops its fraction: a loss of 95 gives 47.5, so the attacker gains
         // 47.
         EXPECT_FLOAT_EQ(a.HP() - 500, std::trunc(0.5f * lost));
       }},
      {"mana burn takes mana and hurts by what it took", With({{StatName::Mana_Burn, 50}}), Sturdy(), none,
       [](BattleFixture&, const BattleFixture::Walk&, UnitInstance&, UnitInstance& t, float lost) {
         // The burn takes half of the weapon damage as mana and adds that amount, without its
         // fraction, to the loss. With a roll of 95 it burns 47.5 mana and the target loses 95 +
         // 47 = 142; taking 47 off again leaves 95, twice the burnt mana.
         const float burnt = 200 - t.MP();
         EXPECT_GT(burnt, 0);
         EXPECT_NEAR(lost - std::trunc(burnt), 2 * burnt, 1e-3) << "the weapon's share plus the burn's";
       }},
  };
  for (const Case& c : cases) {
    // Adds the case name to failures reported from inside the check lambdas, which do not print it
    // themselves.
    SCOPED_TRACE(c.name);
    // The fixed seed makes each roll repeat from run to run. The checks still use ranges, so they
    // do not depend on the exact roll.
    BattleFixture f(GameType::StoryMode, 7);
    UnitInstance& a = f.AddUnit(0, UnitNameType::PlayerAI, c.attacker);
    UnitInstance& t = f.AddUnit(1, UnitNameType::PlayerAI, c.target);
    BattleFixture::Learn(a, BattleFixture::SpellOf(c.action, SpellTarget::Enemy, 100, c.type));
    c.setUp(f, a, t);
    // Read after setUp, so that only the walk counts towards the loss.
    const float before = t.HP();
    BattleFixture::Walk walk = f.Play(a, BattleFixture::Request(a, c.action, {&t}));
    // A failure here ends the whole test, so the cases further down the table are not run.
    ASSERT_TRUE(walk.prepared);
    c.check(f, walk, a, t, before - t.HP());
    // Holds for each duel whatever its own checks look at: hit points stay within the base value
    // and are a real number.
    EXPECT_LE(t.HP(), t.HPBase);
    EXPECT_FALSE(std::isnan(t.HP()));
  }
}

// The target has no armour, so its loss is the roll itself and can be used to work out the
// neighbour's share. The fraction is dropped before armour applies: a roll of 95 gives 47.5, then
// 47, then 47 * r.
TEST(HitTest, CleaveHitsTheTargetsNeighboursButNotTheAttacker) {
  BattleFixture f;
  UnitInstance& a = f.AddUnit(0, UnitNameType::PlayerAI, With({{StatName::Splash, 50}}));
  UnitInstance& t = f.AddUnit(1, UnitNameType::PlayerAI, Sturdy());
  UnitInstance& beside = f.AddUnit(1, UnitNameType::PlayerAI, With({{StatName::Armor, 50}}));
  UnitInstance& ally = f.AddUnit(0, UnitNameType::PlayerAI, Sturdy());
  BattleFixture::Learn(a, BattleFixture::SpellOf(ActionEventName::Attack, SpellTarget::Enemy, 100));
  BattleFixture::Walk walk = f.Play(a, BattleFixture::Request(a, ActionEventName::Attack, {&t}));
  ASSERT_TRUE(walk.prepared);
  const float lost = 1000 - t.HP();
  const float r = CharacterSpecs::ArmorReduction(50);
  EXPECT_NEAR(1000 - beside.HP(), std::trunc(lost * 0.5f) * r, 1e-3) << "half the roll, through its own armour";
  EXPECT_FLOAT_EQ(a.HP(), 1000);
  EXPECT_FLOAT_EQ(ally.HP(), 1000) << "the attacker's side stands elsewhere";
}

// The shield sends the missile back, and the hit is then resolved on the caster: the target stays
// at 1000 and the caster loses hit points.
TEST(HitTest, AMissileBouncesBackOnItsCaster) {
  BattleFixture f;
  UnitInstance& caster = f.AddUnit(0, UnitNameType::PlayerAI, Sturdy());
  UnitInstance& t = f.AddUnit(1, UnitNameType::PlayerAI, Sturdy());
  BattleFixture::AddEffect(t, EffectName::BounceShield);
  BattleFixture::Learn(caster, BattleFixture::SpellOf(ActionEventName::Fireball, SpellTarget::Enemy, 100, SpellDamageType::Fire));
  BattleFixture::Walk walk = f.Play(caster, BattleFixture::Request(caster, ActionEventName::Fireball, {&t}));
  ASSERT_TRUE(walk.prepared);
  // The whole list is compared, so an extra event or another order fails. There is one collision,
  // and it follows the bounce.
  EXPECT_EQ(walk.shown, (std::vector<ActionSubEvent>{ActionSubEvent::Cast, ActionSubEvent::Bounce,
                                                     ActionSubEvent::CollideWithTarget}));
  EXPECT_FLOAT_EQ(t.HP(), 1000);
  EXPECT_LT(caster.HP(), 1000);
  EXPECT_EQ(caster.BonusPointsCount, 10);
  // The missile is still attached to its caster after the walk, which lets the test read its
  // bounce flag.
  ASSERT_TRUE(caster.UnitMissile);
  EXPECT_TRUE(caster.UnitMissile->HasBounced);
}

// A block chance of 100 does not block each time, because the cap leaves room for hits. Over 24
// fixed seeds there must be at least one block and at least one hit; without the cap all 24 would
// block and the last check would fail.
TEST(HitTest, ABlockedAttackDealsNothingAndTheChanceIsCapped) {
  int32_t blocks = 0;
  const int32_t seeds = 24;
  for (int32_t seed = 1; seed <= seeds; ++seed) {
    BattleFixture f(GameType::StoryMode, static_cast<uint64_t>(seed));
    UnitInstance& a = f.AddUnit(0, UnitNameType::PlayerAI, Sturdy());
    UnitInstance& t = f.AddUnit(1, UnitNameType::PlayerAI, With({{StatName::Block_Attack_Chance, 100}}));
    BattleFixture::Learn(a, BattleFixture::SpellOf(ActionEventName::Attack, SpellTarget::Enemy, 100));
    BattleFixture::Walk walk = f.Play(a, BattleFixture::Request(a, ActionEventName::Attack, {&t}));
    ASSERT_TRUE(walk.prepared);
    const bool blocked = walk.Shows(t, Text(StringValueType::BLOCK));
    // Nothing else in this set-up prevents damage, so an untouched target, the text and the
    // reaction must agree for each seed.
    EXPECT_EQ(blocked, t.HP() == 1000) << seed;
    EXPECT_EQ(blocked, Has(walk.Reactions(t), ActionSubEvent::Block)) << seed;
    blocks += blocked;
  }
  EXPECT_GT(blocks, 0);
  EXPECT_LT(blocks, seeds) << "65 at most";
}

TEST(HitTest, AMissedOrEvadedMissileShowsNoTextOnItsTarget) {
  // The two chances sit on different units: missing is the archer's stat, evading the target's.
  // One is set at a time, so each path is tested alone.
  for (StatName chance : {StatName::Miss_Chance, StatName::Evasion_Chance}) {
    BattleFixture f;
    UnitInstance& archer = f.AddUnit(0, UnitNameType::PlayerAI, chance == StatName::Miss_Chance ? With({{chance, 100}}) : Sturdy());
    UnitInstance& t = f.AddUnit(1, UnitNameType::PlayerAI, chance == StatName::Evasion_Chance ? With({{chance, 100}}) : Sturdy());
    BattleFixture::Learn(archer, BattleFixture::SpellOf(ActionEventName::Arrow, SpellTarget::Enemy, 100));
    BattleFixture::Walk walk = f.Play(archer, BattleFixture::Request(archer, ActionEventName::Arrow, {&t}));
    ASSERT_TRUE(walk.prepared);
    EXPECT_FLOAT_EQ(t.HP(), 1000);
    // Stricter than looking for a missing text: the target may have no entry of any type, damage
    // included.
    EXPECT_TRUE(walk.Entries(t).empty()) << EnumName(chance);
  }
}

TEST(HitTest, SplashesAndReactionsFollowTheAction) {
  struct Case {
    ActionEventName action;
    SpellTarget target;
    float damage;
    SpellDamageType type;
    SplashEffectName splash;
    bool flinches;
  };
  // The three rows separate splash from reaction: a heal has a splash but no flinch, the fire
  // potion has both, and GreenFireball has no splash and throws the target back instead.
  for (const Case c : {Case{ActionEventName::Heal, SpellTarget::Ally, -50, SpellDamageType::Magic, SplashEffectName::Healing_Expl, false},
                       Case{ActionEventName::Throw_Potion_Fire, SpellTarget::Enemy, 50, SpellDamageType::Fire,
                            SplashEffectName::Fireball_Expl, true},
                       Case{ActionEventName::GreenFireball, SpellTarget::Enemy, 50, SpellDamageType::Fire,
                            SplashEffectName::Nothing, false}}) {
    BattleFixture f;
    UnitInstance& caster = f.AddUnit(0, UnitNameType::PlayerAI, Sturdy());
    UnitInstance& ally = f.AddUnit(0, UnitNameType::PlayerAI, Sturdy());
    UnitInstance& enemy = f.AddUnit(1, UnitNameType::PlayerAI, Sturdy());
    // Leaves the ally at 700 so that the heal has room to raise it.
    ally.ChangeHP(nullptr, -300, DamageType::Normal, false, SoundType::None);
    UnitInstance& t = c.target == SpellTarget::Ally ? ally : enemy;
    BattleFixture::Learn(caster, BattleFixture::SpellOf(c.action, c.target, c.damage, c.type));
    BattleFixture::Walk walk = f.Play(caster, BattleFixture::Request(caster, c.action, {&t}));
    ASSERT_TRUE(walk.prepared) << EnumName(c.action);
    // Has to come before the snapshots and reactions are read, or an action that is still charging
    // would be judged before it lands.
    if (walk.stillCharging) f.Continue(caster, walk);  // a long charge lands at the next turn
    // Keeps the last splash recorded for the target. It stays 0 when no record has one, and that
    // is what the Nothing row is compared with.
    int32_t splash = 0;
    for (const auto& s : walk.snapshots)
      for (const auto& [id, record] : s.records)
        if (id == t.CharacterId && record.SplashEffect) splash = record.SplashEffect;
    EXPECT_EQ(splash, static_cast<int32_t>(c.splash)) << EnumName(c.action);
    EXPECT_EQ(Has(walk.Reactions(t), ActionSubEvent::TakeDamage), c.flinches) << EnumName(c.action);
    if (c.action == ActionEventName::Heal) {
      EXPECT_GT(ally.HP(), 700);
    }
    if (c.action == ActionEventName::GreenFireball) {
      EXPECT_TRUE(Has(walk.Reactions(t), ActionSubEvent::FallBack));
    }
  }
}

// One battle is used for three hits in a row, so hit points carry over from step to step.
TEST(HitTest, LinkedAndProtectedTargetsShareOrPassOnTheHit) {
  BattleFixture f;
  f.DefineEffect(EffectName::SpiritualLink, EffectType::Buff, 3);
  f.DefineEffect(EffectName::Protect, EffectType::Buff, 2);
  UnitInstance& attacker = f.AddUnit(0, UnitNameType::PlayerAI, Sturdy());
  UnitInstance& linked = f.AddUnit(1, UnitNameType::PlayerAI, Sturdy());
  UnitInstance& partner = f.AddUnit(1, UnitNameType::PlayerAI, Sturdy());
  UnitInstance& ward = f.AddUnit(1, UnitNameType::PlayerAI, Sturdy());
  UnitInstance& guard = f.AddUnit(1, UnitNameType::PlayerAI, Sturdy());
  // The effect goes on the unit whose manager is called, and the argument names the other party:
  // linked shares with partner, and ward is covered by guard.
  ASSERT_TRUE(linked.UnitEffectManager->TryAddEffectOnUnit(&partner, EffectName::SpiritualLink, false));
  ASSERT_TRUE(ward.UnitEffectManager->TryAddEffectOnUnit(&guard, EffectName::Protect, false));
  EXPECT_TRUE(partner.HasEffect(EffectName::SpiritualLink)) << "the partner carries the mirror";

  // An effect hit of 40 on the linked unit: 20 for it, 40 for the partner.
  auto hit = UnitEffect::MakeHit(&attacker, &linked, SpellDamageType::True, 40);
  linked.OnGetHitBy_Effect(hit, true);
  EXPECT_FLOAT_EQ(linked.HP(), 980);
  EXPECT_FLOAT_EQ(partner.HP(), 960);

  BattleFixture::Learn(attacker, BattleFixture::SpellOf(ActionEventName::Attack, SpellTarget::Enemy, 100));
  BattleFixture::Walk walk = f.Play(attacker, BattleFixture::Request(attacker, ActionEventName::Attack, {&ward}));
  ASSERT_TRUE(walk.prepared);
  EXPECT_FLOAT_EQ(ward.HP(), 1000) << "the protected ally is not hit";
  // The guard takes the hit in the ward's place. Its loss depends on the roll, so only the fact
  // that it lost something is checked.
  EXPECT_LT(guard.HP(), 1000);
  EXPECT_TRUE(walk.Shows(ward, Text(StringValueType::PROTECT)));

  // Read again because the effect hit has already cost these two 20 and 40.
  const float before = linked.HP(), partnerBefore = partner.HP();
  // The walk is not kept. An attack that failed to start would leave both losses at 0 and fail the
  // lower bounds.
  f.Play(attacker, BattleFixture::Request(attacker, ActionEventName::Attack, {&linked}));
  const float own = before - linked.HP(), shared = partnerBefore - partner.HP();
  // Half of 90 to 105 is 45 to 52.5. The upper bound also shows that the partner's share is not
  // passed back to the linked unit, although the partner carries the link too.
  EXPECT_GE(own, 45 - 0.01f);
  EXPECT_LE(own, 52.5f + 0.01f) << "half a roll";
  EXPECT_GE(shared, 90 - 0.01f) << "a full roll of its own";
}
