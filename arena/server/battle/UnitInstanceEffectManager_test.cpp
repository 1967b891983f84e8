/*
 * Checks the status effect rules through gtest by adding, stacking, ageing and removing effects on
 * units in a battle room built fresh for each scenario. A scenario defines a small effect
 * catalogue, puts units on the field, applies effects through the unit's effect manager and then
 * reads back stats, health, team, links or shown battle texts. Time passes when a test starts a
 * unit's turn or updates its effects by hand. Expected numbers come straight from the lengths,
 * stats and amounts in the shared catalogue, so changing an entry there shifts results in several
 * tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "arena/server/battle/BattleFixture.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"

using namespace arena::server;
using arena::server::testing::BattleFixture;
using arena::server::testing::StatList;

namespace {

// The 1000 health is what the tests' health sums start from, such as 1000 - 385 after a Cure or
// 1000 - 15 after five turns of an aura.
StatList Sturdy() { return {{StatName::HP_Max, 1000}, {StatName::MP_Max, 200}, {StatName::SP_Max, 100}}; }

// Tells a refusal's reason apart from the bare false that an add returns, by looking for the text
// among the unit's battle entries. A unit without an entry list counts as not showing it.
bool Shows(UnitInstance& unit, StringValueType text) {
  auto entries = unit.GetBattleDamages();
  if (!entries) return false;
  for (const BattleDamageData& e : *entries)
    if (e.StringValueType == static_cast<int32_t>(text)) return true;
  return false;
}

// The effects every test here relies on.
void DefineEffects(BattleFixture& f) {
  using T = EffectType;
  // After the name and type come the length in turns, the stat changes, the damage kind and the
  // amount. Burn, for instance, lasts 3 turns with 10 as fire.
  f.DefineEffect(EffectName::Freeze, T::Buff_Negative, 1);
  f.DefineEffect(EffectName::Burn, T::Damage_PerTurn, 3, {}, SpellDamageType::Fire, 10);
  f.DefineEffect(EffectName::Wildburn, T::Damage_PerTurn, 3, {}, SpellDamageType::Fire, 12);
  // Bleed carries both a stat change and an amount, so one stack can be checked on both: two
  // stacks give -8 armor and 12 damage.
  f.DefineEffect(EffectName::Bleed, T::Damage_PerTurn, 3, {{StatName::Armor, -4}}, SpellDamageType::True, 6);
  f.DefineEffect(EffectName::BullsEye, T::Buff, 3, {{StatName::Critical_Chance, 15}});
  f.DefineEffect(EffectName::Blindness, T::Buff_Negative, 2, {{StatName::Miss_Chance, 40}});
  f.DefineEffect(EffectName::Etheral, T::Buff, 1);
  f.DefineEffect(EffectName::Spectral, T::Buff, 2);
  f.DefineEffect(EffectName::Cure, T::Buff, 1);
  f.DefineEffect(EffectName::Weaken, T::Buff_Negative, 3, {{StatName::Damage, -25}});
  f.DefineEffect(EffectName::Haste, T::Buff, 3);
  f.DefineEffect(EffectName::Regain, T::Heal_PerTurn, 2, {}, SpellDamageType::HP, 8);
  f.DefineEffect(EffectName::Protect, T::Buff, 2);
  f.DefineEffect(EffectName::SpiritualLink, T::Buff, 3);
  f.DefineEffect(EffectName::MindControl, T::Buff_Negative, 2);
  f.DefineEffect(EffectName::Confusion, T::Buff_Negative, 2);
  f.DefineEffect(EffectName::Summon, T::Buff, 2);
  f.DefineEffect(EffectName::Illusion, T::Buff, 3);
  f.DefineEffect(EffectName::Resurrection, T::Buff, 99);
  // The auras have length 0 here, yet a main aura is expected to hold the largest 32-bit length
  // and a copy to outlast five turns, so this 0 does not end them.
  f.DefineEffect(EffectName::Aura_Power, T::Positive_Aura, 0, {{StatName::Damage, 10}});
  f.DefineEffect(EffectName::N_Aura_Loose_Hp, T::Negative_Aura, 0, {{StatName::HP_Regen, -3}}, SpellDamageType::Normal, 3);
  for (EffectName totem : {EffectName::Totem_Fire, EffectName::Totem_Water, EffectName::Totem_Earth, EffectName::Totem_Air})
    f.DefineEffect(totem, T::Positive_Aura, 4, {{StatName::Armor, 2}});
}

// The constructor fills the catalogue and the summons before any unit can be added, because an
// effect without a catalogue entry is refused.
struct Room {
  BattleFixture f;
  Room() {
    DefineEffects(f);
    f.DefineSummons();
  }
  UnitInstance& Unit(int32_t team, UnitNameType kind = UnitNameType::Thing, StatList stats = Sturdy()) {
    return f.AddUnit(team, kind, stats);
  }
};

// Without a caster the unit counts as casting on itself. The result is true only when the effect
// landed, so a test can tell a refusal from an add, a stack or a refresh. The effect is never
// offered as a main aura.
bool Add(UnitInstance& target, EffectName name, UnitInstance* caster = nullptr) {
  return target.UnitEffectManager->TryAddEffectOnUnit(caster ? caster : &target, name, false);
}

// The unit's kept totals are those the rules' sums give for its base set and its effects' stats,
// stat by stat and bit for bit.
void ExpectTotalsAsTheRulesSumThem(UnitInstance& unit, const char* step) {
  SCOPED_TRACE(step);
  const Stats effects = unit.UnitEffectManager->GetEffectStats();
  // The expected side is summed from scratch out of the base set and the combined effect stats, so
  // a total that the unit failed to update after a change shows up as a difference.
  const Stats expected =
      StatBuilder::CalculateStatsTotal(StatBuilder::Combine(std::vector<const Stats*>{&unit.InitialStats, &effects}), unit.ClassType);
  for (const auto& [key, value] : *expected.StatValues) {
    // std::stoi throws on text that does not begin with a number, so this loop relies on the
    // computed totals holding no such key, even after a test has put one in the base set.
    const auto stat = static_cast<StatName>(std::stoi(key));
    if (stat == StatName::Level || stat == StatName::Stun_Chance) continue;  // read through the unit's own rules
    // The comparison is exact on purpose: a tolerance would hide totals that drift when effects
    // are added and taken off again.
    EXPECT_EQ(unit.TryGetStat(stat), value.A) << key;
  }
  EXPECT_EQ(unit.TotalStats(), expected);
}

}  // namespace

// The totals kept as effects come and go are those the rules' stat sums give for the base set and
// the effects' stats, stat by stat and bit for bit, and so is the stat map made from them.
TEST(EffectTest, StatTotalsFollowEveryEffectChangeAsTheRulesSumThem) {
  Room r;
  UnitInstance& unit = r.Unit(1);
  // The base already sits near or past round limits, so effects push it across them: critical
  // chance 96 plus 15 from BullsEye makes 111, and damage reduction starts at 120.
  Stats base = arena::server::testing::MakeStats({{StatName::HP_Max, 90}, {StatName::Damage, 21.5f}, {StatName::Armor, 3}, {StatName::Strength, 7},
                          {StatName::Critical_Chance, 96}, {StatName::Miss_Chance, 1}, {StatName::Dmg_Reduction, 120}});
  base.StatValues->Find(StatBuilder::Key(StatName::Damage))->M = 30;
  base.StatValues->Find(StatBuilder::Key(StatName::Armor))->M = -250;
  base.StatValues->Set("not a stat", StatFloat{5, 5});
  // A stat key must be spelled just as StatBuilder::Key writes it. The leading zero makes "041"
  // unknown although it would parse as 41, so its 500 must be logged and left out.
  base.StatValues->Set("041", StatFloat{500, 0});
  {
    platform::LogCapture log;
    unit.InitiateStats(base);
    EXPECT_TRUE(log.Contains("\"not a stat\"") && log.Contains("\"041\"")) << log.Text();
  }
  // Besides the totals, the unit's base health has to follow its maximum health, rounded to the
  // nearest whole number, after every step.
  auto check = [&](const char* step) {
    ExpectTotalsAsTheRulesSumThem(unit, step);
    EXPECT_EQ(unit.HPBase, std::nearbyint(unit.TryGetStat(StatName::HP_Max)));
  };
  check("base");
  for (EffectName e : {EffectName::Weaken, EffectName::BullsEye, EffectName::Bleed, EffectName::Aura_Power}) {
    ASSERT_TRUE(Add(unit, e));
    check(EnumName(e).data());
  }
  // Blindness pushes BullsEye out, so this one call both removes and adds stats, and the totals
  // must reflect the two changes together.
  ASSERT_TRUE(Add(unit, EffectName::Blindness));
  check("blindness over bull's eye");
  ASSERT_TRUE(unit.UnitEffectManager->RemoveEffect(EffectName::Weaken));
  check("weaken gone");
  // Several effects leave in one call, which checks that the totals are right after a grouped
  // removal as well as after a single one.
  unit.UnitEffectManager->RemoveEffects({EffectName::Bleed, EffectName::Aura_Power, EffectName::Blindness});
  check("all gone");
}

// With a growth table the main attributes grow other stats: an effect on one of them changes many
// totals, a stack changes its numbers, and a key in the data that names no stat is logged once and
// counts for nothing. After each change every total is the one a full computation gives.
TEST(EffectTest, StatTotalsFollowGrowthStacksAndUnknownKeys) {
  Room r;
  StatsData growth;
  growth.StatData.Set(StatBuilder::Key(StatName::Damage), StatData{"Damage", 0, 2.5f});
  growth.StatData.Set(StatBuilder::Key(StatName::Armor), StatData{"Armor", 1, 0.75f});
  // Critical chance grows with whichever attribute belongs to the unit's class. For the Rogue
  // below that is agility, which is why Haste with 3 agility must raise it later on.
  growth.StatData.Set(StatBuilder::Key(StatName::Critical_Chance),
                      StatData{"Critical", static_cast<uint8_t>(StatName::ClassSpecificAttribute), 0.3f});
  r.f.title.growth = &growth;
  r.f.DefineEffect(EffectName::Power, EffectType::Buff, 3, {{StatName::Strength, 6}, {StatName::Damage, 4}});
  // This replaces the plain Haste from the shared catalogue. DefineEffect hands back the stored
  // definition, so the bad "speed" key can be put straight into its stats.
  r.f.DefineEffect(EffectName::Haste, EffectType::Buff, 3, {{StatName::Agility, 3}})
      .Stats.StatValues->Set("speed", StatFloat{50, 50});
  UnitInstance& unit = r.f.AddUnit(1, UnitNameType::Thing,
                                   {{StatName::HP_Max, 500}, {StatName::Strength, 11}, {StatName::Agility, 9},
                                    {StatName::Damage, 7}, {StatName::Armor, 2}, {StatName::Critical_Chance, 5}},
                                   ClassType::Rogue);
  const auto check = [&](const char* step) { ExpectTotalsAsTheRulesSumThem(unit, step); };
  check("base");
  const float damage = unit.Attack(), armor = unit.Armor(), critical = unit.CriticalChance();
  ASSERT_TRUE(Add(unit, EffectName::Power));
  check("strength up");
  // Power gives 4 damage directly and 6 strength, and each point of strength grows damage by 2.5.
  // The total must therefore rise by 4 + 15 = 19.
  EXPECT_EQ(unit.Attack(), damage + 4 + 6 * 2.5f);
  ASSERT_TRUE(Add(unit, EffectName::Bleed));
  check("bleed");
  ASSERT_TRUE(Add(unit, EffectName::Bleed));
  check("bleed stacked");
  // The second Bleed doubles the first one's -4 armor, so the unit is 8 below its starting armor.
  EXPECT_EQ(unit.Armor(), armor - 8);
  {
    platform::LogCapture log;
    ASSERT_TRUE(Add(unit, EffectName::Haste));
    check("agility up, unknown key left out");
    EXPECT_TRUE(log.Contains("\"speed\"")) << log.Text();
    EXPECT_GT(unit.CriticalChance(), critical);
    ASSERT_TRUE(unit.UnitEffectManager->RemoveEffect(EffectName::Haste));
    // The log is emptied before Haste comes back, so a line found afterwards could only stem from
    // the second add.
    log.Clear();
    ASSERT_TRUE(Add(unit, EffectName::Haste));
    EXPECT_FALSE(log.Contains("speed")) << "logged once";
  }
  ASSERT_TRUE(unit.UnitEffectManager->RemoveEffect(EffectName::Power));
  check("strength back");
  unit.UnitEffectManager->RemoveEffects({EffectName::Bleed, EffectName::Haste});
  check("all gone");
  // Exact equality with the starting values shows that nothing of an effect, not even a rounding
  // remainder, stays in the totals once it has gone.
  EXPECT_EQ(unit.Attack(), damage);
  EXPECT_EQ(unit.Armor(), armor);
}

TEST(EffectTest, EffectsThatExcludeEachOtherReplaceTheOther) {
  // One exclusion rule: "first" and "also" are carried together, "then" is added, and everything
  // in "gone" must have left. The Burn and Wildburn row shows that the two can coexist and that
  // Freeze takes both.
  struct Case {
    EffectName first;
    std::vector<EffectName> also;
    EffectName then;
    std::vector<EffectName> gone;
  };
  const std::vector<Case> cases = {
      {EffectName::Freeze, {}, EffectName::Burn, {EffectName::Freeze}},
      {EffectName::Burn, {EffectName::Wildburn}, EffectName::Freeze, {EffectName::Burn, EffectName::Wildburn}},
      {EffectName::BullsEye, {}, EffectName::Blindness, {EffectName::BullsEye}},
      {EffectName::Blindness, {}, EffectName::BullsEye, {EffectName::Blindness}},
      {EffectName::Etheral, {}, EffectName::Spectral, {EffectName::Etheral}},
      {EffectName::Spectral, {}, EffectName::Etheral, {EffectName::Spectral}},
  };
  for (const Case& c : cases) {
    // A new room for each row keeps effects left over from one pair from influencing the next.
    Room r;
    UnitInstance& unit = r.Unit(1);
    ASSERT_TRUE(Add(unit, c.first));
    for (EffectName more : c.also) ASSERT_TRUE(Add(unit, more));
    EXPECT_TRUE(Add(unit, c.then));
    EXPECT_TRUE(unit.HasEffect(c.then));
    for (EffectName gone : c.gone) EXPECT_FALSE(unit.HasEffect(gone)) << EnumName(gone) << " after " << EnumName(c.then);
  }
}

// HasEffect answers from marks kept beside the maps: after every way an effect comes and goes
// they must say what the maps hold, for the carrier and for an illusion holding its effects.
TEST(EffectTest, HasEffectFollowsTheMapsThroughAddsRemovalsAndClears) {
  Room r;
  UnitInstance& unit = r.Unit(0, UnitNameType::PlayerAI);
  r.Unit(1);
  // Wildburn, Cure and Bleed are never added in this test, so a mark wrongly set for an absent
  // effect is noticed too.
  const std::vector<EffectName> names = {EffectName::Freeze, EffectName::Burn,      EffectName::Wildburn, EffectName::Haste,
                                         EffectName::Weaken, EffectName::Illusion,  EffectName::Cure,     EffectName::Bleed};
  auto expectAsMaps = [&](UnitInstance& u, const char* step) {
    SCOPED_TRACE(step);
    for (EffectName name : names) {
      const int32_t key = static_cast<int32_t>(name);
      // The maps are read directly as the reference, since HasEffect and TryGetEffect both consult
      // the marks and could be wrong in the same way.
      const bool held = u.UnitEffectManager->UnitEffects.ContainsKey(key) || u.UnitEffectManager->Passives.ContainsKey(key);
      UnitInstanceEffectManager::EffectPtr effect;
      EXPECT_EQ(u.HasEffect(name), held) << EnumName(name);
      EXPECT_EQ(u.UnitEffectManager->TryGetEffect(name, effect), held) << EnumName(name);
    }
  };
  expectAsMaps(unit, "none");
  ASSERT_TRUE(Add(unit, EffectName::Burn));
  ASSERT_TRUE(Add(unit, EffectName::Haste));
  expectAsMaps(unit, "added");
  ASSERT_TRUE(Add(unit, EffectName::Freeze));
  expectAsMaps(unit, "burn taken by freeze");
  EXPECT_FALSE(unit.HasEffect(EffectName::Burn));
  unit.RemoveEffect(EffectName::Freeze);
  expectAsMaps(unit, "removed");
  EXPECT_FALSE(unit.HasEffect(EffectName::Freeze));
  // Adding Freeze again after its removal checks that a cleared mark can be set once more.
  ASSERT_TRUE(Add(unit, EffectName::Freeze));
  expectAsMaps(unit, "added again");
  EXPECT_TRUE(unit.HasEffect(EffectName::Freeze));
  ASSERT_TRUE(Add(unit, EffectName::Weaken));
  // Four turns outlast the longest effect carried here, which has 3, so effects also leave by
  // running out and not just by an explicit removal.
  for (int turn = 0; turn < 4; ++turn) unit.UpdateEffects();
  expectAsMaps(unit, "run out");
  // Haste has to be there before the illusion is made, because the illusion's manager is then
  // expected to hold it with its mark set.
  ASSERT_TRUE(Add(unit, EffectName::Haste));
  ASSERT_TRUE(Add(unit, EffectName::Illusion));
  UnitInstance* illusion = nullptr;
  for (UnitInstance* u : r.f.room->Units())
    if (u->IsIllusion) illusion = u;
  ASSERT_NE(illusion, nullptr);
  expectAsMaps(unit, "with an illusion");
  expectAsMaps(*illusion, "the illusion's copies");
  EXPECT_TRUE(illusion->HasEffect(EffectName::Haste));
  unit.UnitEffectManager->ClearAllEffects();
  expectAsMaps(unit, "cleared");
  EXPECT_FALSE(unit.HasEffect(EffectName::Haste));
}

TEST(EffectTest, ImmunityResistanceAndCureRefuseHarmfulEffects) {
  Room r;
  // The unit's kind alone makes it immune: no resistance stat or Cure is involved, and the text
  // shown is IMMUNE and not RESIST.
  UnitInstance& skeleton = r.Unit(1, UnitNameType::Skeleton_Knight);
  EXPECT_FALSE(Add(skeleton, EffectName::Bleed));
  EXPECT_TRUE(Shows(skeleton, StringValueType::IMMUNE));
  EXPECT_FALSE(skeleton.HasEffect(EffectName::Bleed));

  // A resist chance of 100 takes the luck out of the test, so the harmful Weaken is refused at
  // once.
  UnitInstance& stubborn = r.Unit(1, UnitNameType::Thing, {{StatName::HP_Max, 100}, {StatName::Resist_Effect_Chance, 100}});
  EXPECT_FALSE(Add(stubborn, EffectName::Weaken));
  EXPECT_TRUE(Shows(stubborn, StringValueType::RESIST));
  EXPECT_TRUE(Add(stubborn, EffectName::Haste)) << "helpful effects are never resisted";

  // This unit has no resistance stat, so the refusals below come from the Cure it carries. They
  // still show the same RESIST text.
  UnitInstance& cured = r.Unit(1);
  ASSERT_TRUE(Add(cured, EffectName::Cure));
  for (EffectName harmful : {EffectName::Weaken, EffectName::Burn, EffectName::Bleed}) {
    EXPECT_FALSE(Add(cured, harmful)) << EnumName(harmful);
    EXPECT_TRUE(Shows(cured, StringValueType::RESIST));
  }
  EXPECT_TRUE(Add(cured, EffectName::Haste));
  EXPECT_FALSE(Add(cured, EffectName::Grow)) << "no catalogue entry";
}

TEST(EffectTest, StacksMultiplyTheFirstApplicationAndRestoreTheLength) {
  Room r;
  UnitInstance& unit = r.Unit(1);
  ASSERT_TRUE(Add(unit, EffectName::Bleed));
  UnitInstanceEffectManager::EffectPtr bleed;
  ASSERT_TRUE(unit.UnitEffectManager->TryGetEffect(EffectName::Bleed, bleed));
  // The length is cut to 1 by hand so that the second application can be seen to restore the full
  // 3 turns.
  bleed->EffectLength = 1;
  ASSERT_TRUE(Add(unit, EffectName::Bleed));
  EXPECT_EQ(bleed->EffectStackCount, 2);
  EXPECT_FLOAT_EQ(bleed->Damage, 12);
  EXPECT_FLOAT_EQ(bleed->Health, 12);
  EXPECT_EQ(bleed->EffectLength, 3);
  EXPECT_FLOAT_EQ(unit.Armor(), -8) << "the stats double too";
  // The effect stands at two stacks, so these four adds bring it to 3, 4 and 5 and then meet the
  // limit. Damage ends at 5 x 6 = 30, because each stack multiplies the first amount and does not
  // double the last one.
  for (int i = 0; i < 4; ++i) Add(unit, EffectName::Bleed);
  EXPECT_EQ(bleed->EffectStackCount, 5) << "the sixth meets the limit";
  EXPECT_FLOAT_EQ(bleed->Damage, 30);
  UnitInstanceEffectManager::EffectPtr same;
  unit.UnitEffectManager->TryGetEffect(EffectName::Bleed, same);
  EXPECT_EQ(same, bleed) << "the held effect stays";
}

TEST(EffectTest, AnEffectHitsAtEachTurnStartOfItsLengthAndThenGoes) {
  // Length 0 is expected to behave like length 1 and hit once, which is why the expected count is
  // max(length, 1).
  for (int32_t length : {0, 1, 2, 3}) {
    Room r;
    r.f.DefineEffect(EffectName::Poison, EffectType::Damage_PerTurn, length, {}, SpellDamageType::True, 10);
    UnitInstance& unit = r.Unit(1);
    ASSERT_TRUE(Add(unit, EffectName::Poison));
    int32_t hits = 0;
    // Five turns go past the longest length of 3, so a hit coming after the effect should have
    // ended would be counted as well.
    for (int turn = 0; turn < 5; ++turn) {
      const float before = unit.HP();
      r.f.StartTurn(unit);
      hits += unit.HP() < before;
    }
    EXPECT_EQ(hits, std::max(length, 1)) << length;
    EXPECT_FALSE(unit.HasEffect(EffectName::Poison));
  }
  Room r;
  UnitInstance& unit = r.Unit(1);
  // The unit first drops to 900, since a heal at full health could not be seen. One turn of Regain
  // then gives 900 + 8 = 908.
  unit.ChangeHP(nullptr, -100, DamageType::Normal, false, SoundType::None);
  ASSERT_TRUE(Add(unit, EffectName::Regain));
  r.f.StartTurn(unit);
  EXPECT_FLOAT_EQ(unit.HP(), 908) << "a heal per turn";
}

TEST(EffectTest, RemovingAParentEffectRemovesItsPartnersAndAFullLinkIsOnlyRefreshed) {
  Room r;
  UnitInstance& guard = r.Unit(1);
  UnitInstance& ward = r.Unit(1);
  // The guard casts on the ward, and both end up with a Protect. The one on the ward is the parent
  // and the one on the guard is its partner.
  ASSERT_TRUE(Add(ward, EffectName::Protect, &guard));
  UnitInstanceEffectManager::EffectPtr onWard, onGuard;
  ASSERT_TRUE(ward.UnitEffectManager->TryGetEffect(EffectName::Protect, onWard));
  ASSERT_TRUE(guard.UnitEffectManager->TryGetEffect(EffectName::Protect, onGuard));
  EXPECT_TRUE(onWard->IsParentEffect);
  EXPECT_EQ(onWard->EffectSubType, EffectSubType::Parent);
  EXPECT_FALSE(onGuard->IsParentEffect);

  // Applied again at its full stack: the linked pair stays and lasts longer.
  onWard->EffectLength = 1;
  onGuard->EffectLength = 1;
  ASSERT_TRUE(Add(ward, EffectName::Protect, &guard));
  UnitInstanceEffectManager::EffectPtr again;
  ASSERT_TRUE(ward.UnitEffectManager->TryGetEffect(EffectName::Protect, again));
  EXPECT_EQ(again, onWard);
  EXPECT_EQ(onWard->EffectLength, 2);
  EXPECT_EQ(onGuard->EffectLength, 2);
  // Refreshing must not link the guard a second time, so the list still holds exactly one unit.
  EXPECT_EQ(onWard->LinkedUnits, std::vector<UnitInstance*>{&guard});
  EXPECT_TRUE(guard.HasEffect(EffectName::Protect));

  // The partner's own removal leaves the parent; the parent's removal takes the partner's.
  UnitInstance& other = r.Unit(1);
  UnitInstance& otherWard = r.Unit(1);
  ASSERT_TRUE(Add(otherWard, EffectName::Protect, &other));
  other.RemoveEffect(EffectName::Protect);
  EXPECT_TRUE(otherWard.HasEffect(EffectName::Protect));
  // Removal runs from parent to partner. The test's own shared pointers keep both effects alive
  // afterwards, which lets it check that they are marked destroyed, that the parent has let go of
  // its unit and that the list of removed effects was emptied.
  ward.RemoveEffect(EffectName::Protect);
  EXPECT_FALSE(guard.HasEffect(EffectName::Protect));
  EXPECT_TRUE(onWard->IsDestroyed);
  EXPECT_TRUE(onGuard->IsDestroyed);
  EXPECT_EQ(onWard->UnitInstance, nullptr);
  EXPECT_TRUE(ward.UnitEffectManager->RemovedEffects.empty());
}

TEST(EffectTest, MindControlSwitchesSidesAndBackOrBecomesConfusion) {
  Room r;
  UnitInstance& caster = r.Unit(0, UnitNameType::PlayerAI);
  UnitInstance& victim = r.Unit(1);
  // These two keep the victim from being the last unit of its side, as control over a last unit is
  // refused.
  UnitInstance& last = r.Unit(1);
  UnitInstance& third = r.Unit(1);
  ASSERT_TRUE(Add(victim, EffectName::MindControl, &caster));
  EXPECT_EQ(victim.TeamId(), 0);
  UnitInstanceEffectManager::EffectPtr control;
  ASSERT_TRUE(victim.UnitEffectManager->TryGetEffect(EffectName::MindControl, control));
  // A repeat returns true but must not switch the team a second time, and the effect object stays
  // the same.
  ASSERT_TRUE(Add(victim, EffectName::MindControl, &caster)) << "again: only refreshed";
  EXPECT_EQ(victim.TeamId(), 0);
  UnitInstanceEffectManager::EffectPtr still;
  victim.UnitEffectManager->TryGetEffect(EffectName::MindControl, still);
  EXPECT_EQ(still, control);
  // The victim now fights for team 0 and the third unit is dead, so "last" stands alone on team 1.
  // The add returns false, yet Confusion is placed on it instead.
  third.KillUnit();
  EXPECT_FALSE(Add(last, EffectName::MindControl, &caster)) << "the last of its side";
  EXPECT_TRUE(last.HasEffect(EffectName::Confusion));
  EXPECT_TRUE(Shows(last, StringValueType::IMMUNE));
  UnitInstance& fighter = r.Unit(1, UnitNameType::PlayerAI);
  EXPECT_FALSE(Add(fighter, EffectName::MindControl, &caster)) << "fighters are immune";
  EXPECT_TRUE(fighter.HasEffect(EffectName::Confusion));
  // MindControl lasts 2 turns, so the second turn start ends it and gives the unit back to team 1.
  for (int turn = 0; turn < 2; ++turn) r.f.StartTurn(victim);
  EXPECT_FALSE(victim.HasEffect(EffectName::MindControl));
  EXPECT_EQ(victim.TeamId(), 1) << "back on its side when it ends";
}

TEST(EffectTest, CureCleansesAnAllyAndBurnsAnEnemySummon) {
  Room r;
  UnitInstance& priest = r.Unit(0, UnitNameType::PlayerAI);
  UnitInstance& ally = r.Unit(0);
  ASSERT_TRUE(Add(ally, EffectName::Weaken));
  ASSERT_TRUE(Add(ally, EffectName::Haste));
  ASSERT_TRUE(Add(ally, EffectName::Cure, &priest));
  EXPECT_FALSE(ally.HasEffect(EffectName::Weaken));
  EXPECT_TRUE(ally.HasEffect(EffectName::Haste));

  UnitInstance& summon = r.Unit(1);
  // The flag is set by hand: Cure from an enemy harms a summon, stripping even the helpful Haste
  // and dealing 360 + 25 x 1 = 385.
  summon.IsSummon = true;
  ASSERT_TRUE(Add(summon, EffectName::Haste));
  ASSERT_TRUE(Add(summon, EffectName::Cure, &priest));
  EXPECT_FALSE(summon.HasEffect(EffectName::Haste));
  EXPECT_FLOAT_EQ(summon.HP(), 1000 - 385) << "360 + 25 x the caster's level, as fire";
}

TEST(EffectTest, ASummonJoinsBesideItsSummonerReplacesTheLastOneAndDiesWithItsEffect) {
  Room r;
  UnitInstance& summoner = r.Unit(0, UnitNameType::PlayerAI);
  // The add counts as landed although the summoner carries nothing afterwards: the effect's result
  // is a new unit, whose life is tied to it.
  ASSERT_TRUE(Add(summoner, EffectName::Summon, &summoner));
  EXPECT_FALSE(summoner.HasEffect(EffectName::Summon)) << "nothing stays on the summoner";
  std::vector<UnitInstance*> summons;
  for (UnitInstance* unit : r.f.room->Units())
    if (unit->IsSummon) summons.push_back(unit);
  ASSERT_EQ(summons.size(), 1u);
  UnitInstance& first = *summons[0];
  EXPECT_EQ(first.TeamId(), 0);
  EXPECT_EQ(first.SummonerParent, &summoner);
  ASSERT_TRUE(Add(summoner, EffectName::Summon, &summoner));
  EXPECT_FALSE(first.IsAlive) << "a new summon replaces the old one";
  UnitInstance* second = nullptr;
  // The last match is kept, so a fallen first summon that is still listed does not matter as long
  // as the newer one comes after it. The check below that it is alive would catch a wrong pick.
  for (UnitInstance* unit : r.f.room->Units())
    if (unit->IsSummon) second = unit;
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(Add(*second, EffectName::Resurrection));
  // Summon has length 2: the unit survives its first turn start and dies at its second.
  r.f.StartTurn(*second);
  EXPECT_TRUE(second->IsAlive);
  r.f.StartTurn(*second);
  EXPECT_FALSE(second->IsAlive) << "its summon effect ran out";

  Room full;
  UnitInstance& crowded = full.Unit(0, UnitNameType::PlayerAI);
  // With the caster this makes six units on team 0, which leaves no place for a summon.
  for (int i = 0; i < 5; ++i) full.Unit(0);
  EXPECT_FALSE(Add(crowded, EffectName::Summon, &crowded));
  EXPECT_TRUE(Shows(crowded, StringValueType::NO_ROOM));
}

TEST(EffectTest, AnIllusionSharesItsOriginalsEffectsAndVanishesWithTheLink) {
  // Both ends of the link are tried. Unlike Protect, where the partner can go alone, removing the
  // effect from either unit must end the illusion and leave the mage alive.
  for (bool removeOnIllusion : {true, false}) {
    Room r;
    UnitInstance& mage = r.Unit(0, UnitNameType::PlayerAI);
    r.Unit(1);
    ASSERT_TRUE(Add(mage, EffectName::Haste));
    ASSERT_TRUE(Add(mage, EffectName::Illusion, &mage));
    UnitInstance* illusion = nullptr;
    for (UnitInstance* unit : r.f.room->Units())
      if (unit->IsIllusion) illusion = unit;
    ASSERT_NE(illusion, nullptr);
    UnitInstanceEffectManager::EffectPtr onMage, onCopy, haste;
    ASSERT_TRUE(mage.UnitEffectManager->TryGetEffect(EffectName::Illusion, onMage));
    ASSERT_TRUE(illusion->UnitEffectManager->TryGetEffect(EffectName::Illusion, onCopy));
    ASSERT_TRUE(illusion->UnitEffectManager->TryGetEffect(EffectName::Haste, haste));
    UnitInstanceEffectManager::EffectPtr mageHaste;
    mage.UnitEffectManager->TryGetEffect(EffectName::Haste, mageHaste);
    EXPECT_EQ(haste, mageHaste) << "the very same effect";
    EXPECT_TRUE(onCopy->IsParentEffect);
    // Comparing the two conditions with EXPECT_NE works as an exclusive or: it fails when both
    // effects are marked and also when neither is.
    EXPECT_NE(onMage->EffectSubType == EffectSubType::Illusion, onCopy->EffectSubType == EffectSubType::Illusion)
        << "one of the pair is marked as the illusion";
    if (removeOnIllusion) illusion->RemoveEffect(EffectName::Illusion);
    else mage.RemoveEffect(EffectName::Illusion);
    EXPECT_FALSE(illusion->IsAlive);
    EXPECT_TRUE(mage.IsAlive);
    EXPECT_FALSE(mage.HasEffect(EffectName::Illusion));
  }
}

TEST(EffectTest, AurasComeFromSpellsHaveCopiesThatOnlyRefreshAndNeverExpire) {
  Room r;
  UnitInstance& chief = r.Unit(0, UnitNameType::PlayerAI);
  UnitInstance& ally = r.Unit(0);
  UnitInstance& enemy = r.Unit(1);
  // A chance of 100 for each entry leaves nothing to luck. Learning the spell alone is not what is
  // tested; RefreshAuras then puts both auras on the chief as main auras.
  BattleFixture::Learn(chief, BattleFixture::SpellOf(ActionEventName::Attack, SpellTarget::Self, 0, SpellDamageType::Normal,
                                                     {{EffectName::Aura_Power, 100}, {EffectName::N_Aura_Loose_Hp, 100}},
                                                     SpellType::Aura_Friendly));
  chief.UnitEffectManager->RefreshAuras();
  UnitInstanceEffectManager::EffectPtr main, negative;
  ASSERT_TRUE(chief.UnitEffectManager->TryGetEffect(EffectName::Aura_Power, main));
  ASSERT_TRUE(chief.UnitEffectManager->TryGetEffect(EffectName::N_Aura_Loose_Hp, negative));
  EXPECT_TRUE(main->IsMainAura);
  EXPECT_EQ(main->EffectLength, 2147483647);
  EXPECT_FLOAT_EQ(negative->Damage, 0) << "the source does not suffer its own negative aura";
  EXPECT_TRUE(r.f.room->BattleController->AuraNeedsToBeChecked);

  // The copies are handed out directly with isMainAura false, so the test does not depend on the
  // controller spreading them.
  ASSERT_TRUE(ally.UnitEffectManager->TryAddEffectOnUnit(&ally, EffectName::Aura_Power, false));
  ASSERT_TRUE(enemy.UnitEffectManager->TryAddEffectOnUnit(&enemy, EffectName::N_Aura_Loose_Hp, false));
  UnitInstanceEffectManager::EffectPtr copy;
  ASSERT_TRUE(ally.UnitEffectManager->TryGetEffect(EffectName::Aura_Power, copy));
  EXPECT_FALSE(copy->IsMainAura);
  // The flag is cleared by hand so that the second offer can be seen to set it again.
  copy->AuraRefreshed = false;
  ally.UnitEffectManager->TryAddEffectOnUnit(&ally, EffectName::Aura_Power, false);
  EXPECT_TRUE(copy->AuraRefreshed) << "a second offer only confirms the copy";
  EXPECT_GT(ally.Attack(), 0) << "the copy's stats count";
  for (int turn = 0; turn < 5; ++turn) {
    r.f.StartTurn(ally);
    r.f.StartTurn(enemy);
  }
  EXPECT_TRUE(ally.HasEffect(EffectName::Aura_Power));
  // Five turns at 3 damage leave 985. The definition's -3 HP_Regen takes no further health in
  // these turn starts.
  EXPECT_FLOAT_EQ(enemy.HP(), 1000 - 5 * 3) << "a negative aura's copy hurts every turn";

  // The request is reset first, so that finding it set afterwards proves that ClearAllEffects
  // asked for a new aura check.
  r.f.room->BattleController->AuraNeedsToBeChecked = false;
  // The old aura object is destroyed and yet the name is carried again, so clearing builds new
  // main auras from the learned spell and does not spare the old ones.
  chief.UnitEffectManager->ClearAllEffects();
  EXPECT_TRUE(chief.HasEffect(EffectName::Aura_Power)) << "own auras come back";
  EXPECT_TRUE(main->IsDestroyed);
  EXPECT_TRUE(r.f.room->BattleController->AuraNeedsToBeChecked);

  UnitInstance& shaman = r.Unit(0);
  BattleFixture::Learn(shaman, BattleFixture::SpellOf(ActionEventName::Totem, SpellTarget::Self, 0, SpellDamageType::Normal,
                                                      {{EffectName::Totem, 100}}, SpellType::Aura_Friendly));
  // Each refresh lands one elemental totem that is not carried yet, so four of them use up the
  // choices and a further Totem is refused.
  for (int i = 0; i < 4; ++i) shaman.UnitEffectManager->RefreshAuras();
  EXPECT_TRUE(shaman.UnitEffectManager->PossibleTotems().empty());
  EXPECT_FALSE(shaman.UnitEffectManager->TryAddEffectOnUnit(&shaman, EffectName::Totem, true)) << "all four carried";
  ASSERT_TRUE(ally.UnitEffectManager->TryAddEffectOnUnit(&ally, EffectName::Totem_Fire, false));
  ally.UnitEffectManager->TryGetEffect(EffectName::Totem_Fire, copy);
  EXPECT_FALSE(copy->IsVisible) << "a totem's copies are hidden";
}

TEST(EffectTest, AMagicShieldDoesNotHurtItsOwnCarrierAsItCountsDown) {
  Room r;
  // The shield's amount of 40 belongs to a plain buff, so counting down must not deal it as
  // damage. After the second turn start its 2 turns are used up.
  r.f.DefineEffect(EffectName::MagicShield, EffectType::Buff, 2, {}, SpellDamageType::Normal, 40);
  UnitInstance& unit = r.Unit(1);
  ASSERT_TRUE(Add(unit, EffectName::MagicShield));
  r.f.StartTurn(unit);
  EXPECT_FLOAT_EQ(unit.HP(), 1000);
  EXPECT_TRUE(unit.HasMagicShield());
  r.f.StartTurn(unit);
  EXPECT_FALSE(unit.HasMagicShield());
}

TEST(EffectTest, SnapshotsListEffectsOnlyWhenChangedAndNewOnesOnce) {
  Room r;
  UnitInstance& unit = r.Unit(1);
  // The full list takes up whatever change is still pending from the unit's set-up, so the next
  // call without include-all has nothing to report.
  unit.UnitEffectManager->GetEffects(true);
  EXPECT_FALSE(unit.UnitEffectManager->GetEffects(false));
  ASSERT_TRUE(Add(unit, EffectName::Haste));
  auto listed = unit.UnitEffectManager->GetEffects(false);
  ASSERT_TRUE(listed && listed->size() == 1);
  EXPECT_TRUE((*listed)[0].IsNew);
  EXPECT_EQ((*listed)[0].Name, static_cast<int32_t>(EffectName::Haste));
  EXPECT_FALSE(unit.UnitEffectManager->GetEffects(false));
  // Having been listed once, Haste is no longer new, even though the full list still includes it.
  EXPECT_FALSE((*unit.UnitEffectManager->GetEffects(true))[0].IsNew);
}

TEST(EffectTest, AFighterWithThreeInjuriesStartsBleeding) {
  Room r;
  PlayerUnitInstance& fighter = r.f.JoinFighter(ClassType::Warrior);
  fighter.CharacterInstance->CharacterData->Injuries = 3;
  // The bleeding starts when auras are refreshed, so the injuries must be set before this call.
  fighter.UnitEffectManager->RefreshAuras();
  EXPECT_TRUE(fighter.HasEffect(EffectName::Bleed));
}
