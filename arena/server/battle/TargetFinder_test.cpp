/*
 * Checks on small hand-built fields whom a computer-controlled unit would aim a spell at, how
 * urgent the cast is and what damage it reports. A test adds units through BattleFixture, wounds
 * or equips some, teaches the caster a spell and then asks TargetFinder for its choice. Damage is
 * rolled from a shared random source, so the checks either repeat over seeds, accept a range or
 * compare shares over many runs. The order in which units are added matters, since several
 * expectations turn on the first match in the list.
 */
#include <gtest/gtest.h>

#include <map>

#include "arena/rules/CharacterSpecs.h"
#include "arena/server/battle/BattleFixture.h"
#include "arena/server/battle/TargetFinder.h"

using namespace arena::server;
using arena::server::testing::BattleFixture;
using arena::server::testing::StatList;

namespace {

using P = BattleSpellPriority;

// The magic and stamina bars stay at 100 so that tests differ in hit points alone; extra stats are
// appended behind these three.
StatList Bars(float hp, StatList extra = {}) {
  StatList all{{StatName::HP_Max, hp}, {StatName::MP_Max, 100}, {StatName::SP_Max, 100}};
  all.insert(all.end(), extra.begin(), extra.end());
  return all;
}

// Takes a share of the maximum off the current bar, so the result equals the ratio only for an
// unhurt unit: 0.2 on a maximum of 1000 takes 800 and leaves 200. A ratio of 1 changes nothing.
void Hurt(UnitInstance& unit, float ratio) {
  unit.ChangeHP(nullptr, -(1 - ratio) * unit.HPBase, DamageType::Normal, false, SoundType::None);
}

}  // namespace

TEST(TargetFinderTest, AKillableTargetOrAnAllyInDangerIsTakenAtOnce) {
  BattleFixture f;
  UnitInstance& caster = f.AddUnit(0, UnitNameType::PlayerAI, Bars(1000));
  UnitInstance& ally = f.AddUnit(0, UnitNameType::PlayerAI, Bars(1000));
  UnitInstance& illusion = f.AddUnit(0, UnitNameType::PlayerAI, Bars(1000));
  UnitInstance& lowAlly = f.AddUnit(0, UnitNameType::PlayerAI, Bars(1000));
  // Listed ahead of the weak enemies and far too strong to fall to a bolt of 100, so picking weak1
  // shows that a kill counts for more than list order.
  UnitInstance& sturdy = f.AddUnit(1, UnitNameType::PlayerAI, Bars(1000));
  UnitInstance& weak1 = f.AddUnit(1, UnitNameType::PlayerAI, Bars(50));
  UnitInstance& weak2 = f.AddUnit(1, UnitNameType::PlayerAI, Bars(50));
  illusion.IsIllusion = true;
  // The illusion is lower than lowAlly and stands before it in the list, so it would be the heal's
  // pick if illusions were not passed over.
  Hurt(illusion, 0.1f);
  Hurt(lowAlly, 0.2f);
  // The ally at half is listed first too, but lies above the quarter at which an ally counts as in
  // danger.
  Hurt(ally, 0.5f);
  BattleSpell& bolt = BattleFixture::Learn(caster, BattleFixture::SpellOf(ActionEventName::Fireball, SpellTarget::Enemy, 100));
  BattleSpell& heal = BattleFixture::Learn(caster, BattleFixture::SpellOf(ActionEventName::Heal, SpellTarget::Ally, -100,
                                                                          SpellDamageType::Magic));
  // Several seeds are tried because the choice must hold whatever damage the spell happens to
  // roll.
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    platform::Random::Seed(seed);
    P priority = P::Low;
    // Starts at a value no output should have, so the zero checked below must have been written by
    // the call.
    float output = -1;
    auto targets = TargetFinder::FindBestTarget(bolt, priority, output);
    ASSERT_TRUE(targets);
    EXPECT_EQ(*targets, std::vector<UnitInstance*>{&weak1}) << "the first that would fall";
    EXPECT_EQ(priority, P::Highest);
    EXPECT_FLOAT_EQ(output, 0) << "a single target has no output";
    targets = TargetFinder::FindBestTarget(heal, priority, output);
    ASSERT_TRUE(targets);
    EXPECT_EQ(*targets, std::vector<UnitInstance*>{&lowAlly}) << "the first non-illusion at a quarter or less";
    EXPECT_EQ(priority, P::Highest);
  }
  (void)sturdy;
  (void)weak2;
}

TEST(TargetFinderTest, PrioritiesOfTheSpecialActions) {
  struct Case {
    const char* name;
    ActionEventName action;
    SpellTarget kind;
    float lowestRatio;
    P expected;
  };
  // These spells deal no damage, so the urgency has to come from the action and the state of the
  // allies alone.
  const std::vector<Case> cases = {
      {"divine protection at 20 %", ActionEventName::DevineProtection, SpellTarget::Ally, 0.2f, P::High},
      {"divine protection at 10 %", ActionEventName::DevineProtection, SpellTarget::Ally, 0.1f, P::Highest},
      {"divine protection at half", ActionEventName::DevineProtection, SpellTarget::Ally, 0.5f, P::Low},
      {"ethereal on the strongest", ActionEventName::Etheral, SpellTarget::Ally, 1, P::High},
      {"nothing to deal, no effect", ActionEventName::Fireball, SpellTarget::Enemy, 1, P::Low},
  };
  for (const Case& c : cases) {
    BattleFixture f;
    UnitInstance& caster = f.AddUnit(0, UnitNameType::PlayerAI, Bars(100));
    UnitInstance& strong = f.AddUnit(0, UnitNameType::PlayerAI, Bars(100, {{StatName::Damage, 50}}));
    UnitInstance& low = f.AddUnit(0, UnitNameType::PlayerAI, Bars(100));
    f.AddUnit(1, UnitNameType::PlayerAI, Bars(100));
    Hurt(low, c.lowestRatio);
    BattleSpell& spell = BattleFixture::Learn(caster, BattleFixture::SpellOf(c.action, c.kind, 0));
    // Size matches none of the expected priorities, which proves that even a Low result was set by
    // the call.
    P priority = P::Size;
    float output = -1;
    auto targets = TargetFinder::FindBestTarget(spell, priority, output);
    ASSERT_TRUE(targets) << c.name;
    EXPECT_EQ(priority, c.expected) << c.name;
    // Holds for the half-wounded case as well: the weakest ally is still named there, though the
    // priority stays Low.
    if (c.action == ActionEventName::DevineProtection && c.lowestRatio < 1) {
      EXPECT_EQ(*targets, std::vector<UnitInstance*>{&low});
    }
    if (c.action == ActionEventName::Etheral) {
      EXPECT_EQ(*targets, std::vector<UnitInstance*>{&strong});
    }
    // An empty list differs from no value at all: there are possible targets, but none of them was
    // worth naming.
    if (c.action == ActionEventName::Fireball) {
      EXPECT_TRUE(targets->empty()) << "no single target";
    }
  }
}

TEST(TargetFinderTest, CureFindsTheEnemySummonAndEffectsEarnPriorityOnlyWhereMissing) {
  BattleFixture f;
  f.DefineEffect(EffectName::Weaken, EffectType::Buff_Negative, 3);
  UnitInstance& caster = f.AddUnit(0, UnitNameType::PlayerAI, Bars(100));
  UnitInstance& a = f.AddUnit(1, UnitNameType::PlayerAI, Bars(1000));
  UnitInstance& summon = f.AddUnit(1, UnitNameType::Thing, Bars(1000));
  summon.IsSummon = true;
  BattleSpell& cure = BattleFixture::Learn(caster, BattleFixture::SpellOf(ActionEventName::Cure, SpellTarget::Any, 0));
  P priority = P::Low;
  float output = 0;
  auto targets = TargetFinder::FindBestTarget(cure, priority, output);
  ASSERT_TRUE(targets);
  // The ordinary enemy comes first in the list, so the summon must have been looked for on
  // purpose.
  EXPECT_EQ(*targets, std::vector<UnitInstance*>{&summon});
  EXPECT_EQ(priority, P::Highest);

  BattleSpell& curse = BattleFixture::Learn(caster, BattleFixture::SpellOf(ActionEventName::Weaken, SpellTarget::Enemy, 0,
                                                                           SpellDamageType::Normal, {{EffectName::Weaken, 100}}));
  UnitInstance* candidate = nullptr;
  std::vector<UnitInstance*> enemies{&a, &summon};
  EXPECT_EQ(TargetFinder::GetEffectPriority(&curse, enemies, false, candidate), P::High);
  EXPECT_NE(candidate, nullptr);
  // From here one of the two enemies carries the effect, so half of the pairs of unit and effect
  // still lack it.
  BattleFixture::AddEffect(a, EffectName::Weaken);
  EXPECT_EQ(TargetFinder::GetEffectPriority(&curse, enemies, false, candidate), P::High) << "half the pairs lack it, two targets";
  EXPECT_EQ(TargetFinder::GetEffectPriority(&curse, {&summon}, false, candidate), P::High);
  BattleSpell& halfCurse = BattleFixture::Learn(caster, BattleFixture::SpellOf(ActionEventName::Weaken, SpellTarget::Enemy, 0,
                                                                               SpellDamageType::Normal, {{EffectName::Weaken, 50}}));
  // The same lone target earned High at a chance of 100 just above; halving the chance lowers the
  // priority by one step.
  EXPECT_EQ(TargetFinder::GetEffectPriority(&halfCurse, {&summon}, false, candidate), P::Normal) << "half a chance, one target";
  EXPECT_EQ(candidate, &summon) << "the one without it";
  BattleFixture::AddEffect(summon, EffectName::Weaken);
  EXPECT_EQ(TargetFinder::GetEffectPriority(&curse, enemies, false, candidate), P::Low) << "every target carries it";
  // The call before left the summon in this variable, so null shows that the search clears it when
  // nobody lacks the effect.
  EXPECT_EQ(candidate, nullptr);
}

TEST(TargetFinderTest, AGroupSpellsOutputIsTheSumOfWhatEachTargetWouldTake) {
  BattleFixture f;
  UnitInstance& caster = f.AddUnit(0, UnitNameType::PlayerAI, Bars(100));
  f.AddUnit(1, UnitNameType::PlayerAI, Bars(1000, {{StatName::Magic_Armor, 20}}));
  f.AddUnit(1, UnitNameType::PlayerAI, Bars(1000));
  BattleSpell& storm = BattleFixture::Learn(caster, BattleFixture::SpellOf(ActionEventName::IceMissile, SpellTarget::Enemies_All,
                                                                           100, SpellDamageType::Magic));
  P priority = P::Low;
  float output = 0;
  auto targets = TargetFinder::FindBestTarget(storm, priority, output);
  ASSERT_TRUE(targets);
  EXPECT_EQ(targets->size(), 2u);
  // The bounds let a hit of 100 roll between 90 and 105. One target has its share scaled by this
  // factor, the other has no magic armour and takes the full roll; 0.01 absorbs float rounding.
  const float armour = CharacterSpecs::MagicArmorReduction(20);
  EXPECT_GE(output, 90 * armour + 90 - 0.01f);
  EXPECT_LE(output, 105 * armour + 105 + 0.01f);
}

// The candidates are sorted by the damage they would take, least first, and the front is favoured.
TEST(TargetFinderTest, TheCostEffectivePickFavoursTheFrontOfTheSortedCandidates) {
  // Each share is the chance of being passed over at the earlier ranks times the chance of being
  // taken at this one. With three candidates that is 81/101, then 20/101 times 61/101, then 20/101
  // times 40/101, which add up to one.
  struct Case {
    int32_t candidates;
    std::vector<double> shares;
  };
  const std::vector<Case> cases = {
      {2, {61.0 / 101, 40.0 / 101}},
      {3, {81.0 / 101, 20.0 / 101 * 61 / 101, 20.0 / 101 * 40 / 101}},
      {4, {91.0 / 101, 10.0 / 101 * 76 / 101, 10.0 / 101 * 25 / 101 * 51 / 101, 10.0 / 101 * 25 / 101 * 50 / 101}},
  };
  // At 2000 runs the standard deviation of a share is at most about 0.011, so the tolerance of
  // 0.04 leaves over three deviations for chance.
  const int32_t runs = 2000;
  for (const Case& c : cases) {
    BattleFixture f;
    UnitInstance& caster = f.AddUnit(0, UnitNameType::PlayerAI, Bars(100));
    std::vector<UnitInstance*> byArmour;
    // Listed from the least armoured; the most armoured takes least and sorts first.
    for (int32_t i = 0; i < c.candidates; ++i)
      byArmour.push_back(&f.AddUnit(1, UnitNameType::PlayerAI, Bars(1000, {{StatName::Armor, 20.0f * static_cast<float>(i)}})));
    // A bolt of 50 cannot fell units of 1000 hit points, so no kill disturbs the shares.
    BattleSpell& bolt = BattleFixture::Learn(caster, BattleFixture::SpellOf(ActionEventName::Attack, SpellTarget::Enemy, 50));
    std::map<UnitInstance*, int32_t> picks;
    for (int32_t run = 0; run < runs; ++run) {
      P priority = P::Low;
      float output = 0;
      ++picks[TargetFinder::GetMostCostEffectiveTarget(bolt, byArmour, priority, output)];
      ASSERT_EQ(priority, P::Normal);
    }
    for (int32_t rank = 0; rank < c.candidates; ++rank) {
      // Ranks run against the list: of four candidates, rank 0 is index 3, whose armour is 60.
      UnitInstance* unit = byArmour[static_cast<size_t>(c.candidates - 1 - rank)];
      EXPECT_NEAR(picks[unit] / static_cast<double>(runs), c.shares[static_cast<size_t>(rank)], 0.04)
          << c.candidates << " candidates, rank " << rank;
    }
  }
}

TEST(TargetFinderTest, SelectorsKeepTheFirstOfEqualValues) {
  BattleFixture f;
  // The first two units tie in hit points and armour, so getting this one back proves that an
  // equal value does not replace the earlier unit.
  UnitInstance& a = f.AddUnit(0, UnitNameType::PlayerAI, Bars(100, {{StatName::Armor, 5}}));
  UnitInstance& b = f.AddUnit(0, UnitNameType::PlayerAI, Bars(100, {{StatName::Armor, 5}}));
  UnitInstance& c = f.AddUnit(1, UnitNameType::PlayerAI, Bars(200, {{StatName::Armor, 1}}));
  std::vector<UnitInstance*> all{&a, &b, &c};
  EXPECT_EQ(TargetFinder::GetLowestHPBaseTarget(all), &a);
  EXPECT_EQ(TargetFinder::GetHighestHPBaseTarget(all), &c);
  EXPECT_EQ(TargetFinder::GetHighestArmor(all), &a);
  EXPECT_EQ(TargetFinder::GetWeakestArmor(all), &c);
  EXPECT_EQ(TargetFinder::GetLowestHPTarget({}), nullptr);
  b.IsSummon = true;
  c.IsSummon = true;
  EXPECT_EQ(TargetFinder::GetEnemySummon(all, &a), &c);
  // Seen from the other team the same two summons swap roles, so the answer depends on the
  // caster's team and not just on the list.
  EXPECT_EQ(TargetFinder::GetEnemySummon(all, &c), &b);
}
