// Computer opponents' choices and the scripted bosses' rhythms.
#include <gtest/gtest.h>

#include "arena/server/battle/BattleAI.h"
#include "arena/server/battle/BattleFixture.h"
#include "arena/server/battle/BossActionAI.h"

namespace arena::server::testing {
namespace {

using A = ActionEventName;

// Side 1 is the bosses' side in these tests.
class BossFixture : public BattleFixture {
 public:
  // Whatever the move, Defend and Recover included, it is learned as an enemy-targeting spell;
  // these tests compare only which move is chosen, not its effect. An empty list teaches nothing
  // here.
  UnitInstance& Boss(UnitNameType kind, std::initializer_list<A> moves) {
    UnitInstance& boss = AddUnit(1, kind, {{StatName::HP_Max, 1000}, {StatName::SP_Max, 100}});
    for (A move : moves) Learn(boss, SpellOf(move, SpellTarget::Enemy, 10));
    return boss;
  }
};

// A fresh BossActionAI is asked 48 times per case. 48 is a multiple of 2, 4 and 12, so the rhythms
// end on a full cycle: 24, 12 and 4 signature moves.
TEST(BossActionAITest, TheSignatureMoveFollowsTheRhythmOfTheHitPointBand) {
  struct Case {
    const char* name;
    UnitNameType kind;
    A move;
    float ratio;
    int32_t step;  // the move comes exactly on choices c with c % step == 0; 0: never
  };
  // The lower the hit point ratio, the rarer the move. One ratio per band is sampled, so the exact
  // borders between the bands are not pinned down here.
  const Case cases[] = {
      {"lost knight, full health: every other choice", UnitNameType::Boss_Lost_Knight, A::LostKnight_Strike, 1.0f, 2},
      {"lost knight, half health: every fourth", UnitNameType::Boss_Lost_Knight, A::LostKnight_Strike, 0.5f, 4},
      {"lost knight, a quarter: never", UnitNameType::Boss_Lost_Knight, A::LostKnight_Strike, 0.25f, 0},
      {"saturnus, full health: every fourth (wildfire)", UnitNameType::Boss_Saturnus, A::BreathOfWildfire, 0.9f, 4},
      {"saturnus, half health: every twelfth", UnitNameType::Boss_Saturnus, A::BreathOfWildfire, 0.5f, 12},
      {"saturnus, low: never", UnitNameType::Boss_Saturnus, A::BreathOfWildfire, 0.3f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BossFixture f;
    // Both bosses learn both signature moves and the fillers. A missing spell would turn a choice
    // into Recover and blur the rhythm being measured.
    UnitInstance& boss = f.Boss(c.kind, {A::Attack, A::Defend, A::Recover, A::LostKnight_Strike, A::BreathOfWildfire,
                                         A::Saturnus_Pummel});
    boss.HpRatio = c.ratio;
    BossActionAI ai;
    for (int32_t choice = 0; choice < 48; ++choice) {
      BattleSpell* spell = ai.GetBossAction(boss);
      ASSERT_NE(spell, nullptr);
      // Choices count from 0, so a step of 4 expects the move on 0, 4, 8 and so on. Testing c.step
      // > 0 first keeps a step of 0 from reaching the modulo, which would divide by zero.
      const bool expected = c.step > 0 && choice % c.step == 0;
      // Comparing two booleans fails in both directions: when the move is missing on its beat and
      // when it turns up off the beat.
      EXPECT_EQ(spell->ActionName() == c.move, expected) << "choice " << choice;
    }
    // The counter rises once per choice, whether or not the signature move was picked.
    EXPECT_EQ(ai.GetActionCounter(), 48);
  }
}

TEST(BossActionAITest, FallbacksTauntAndTransformation) {
  BossFixture f;
  {
    SCOPED_TRACE("a move the boss does not know becomes Recover");
    // At full health the first choice is LostKnight_Strike, as the rhythm test shows. It is not in
    // this list, so Recover has to stand in for it.
    UnitInstance& boss = f.Boss(UnitNameType::Boss_Lost_Knight, {A::Attack, A::Recover});
    boss.HpRatio = 1;
    BossActionAI ai;
    EXPECT_EQ(ai.GetBossAction(boss)->ActionName(), A::Recover);
  }
  {
    SCOPED_TRACE("a taunted boss attacks and loses the taunt; its counter rises");
    // Without the taunt, choice 0 would be BreathOfWildfire, which this boss knows, so getting
    // Attack shows that the taunt overrides the rhythm.
    UnitInstance& boss = f.Boss(UnitNameType::Boss_Saturnus, {A::Attack, A::Recover, A::BreathOfWildfire});
    boss.HpRatio = 1;
    BattleFixture::AddEffect(boss, EffectName::Taunt);
    ASSERT_TRUE(boss.IsTaunted());
    BossActionAI ai;
    EXPECT_EQ(ai.GetBossAction(boss)->ActionName(), A::Attack);
    EXPECT_FALSE(boss.IsTaunted());
    EXPECT_EQ(ai.GetActionCounter(), 1);
  }
  // No hit point ratio is set for these kinds, and five choices in a row must give the same move:
  // there is no rhythm to follow.
  for (UnitNameType kind : {UnitNameType::Dark_Champion, UnitNameType::Demonus_Fusion}) {
    SCOPED_TRACE("a fusion champion always transforms");
    UnitInstance& boss = f.Boss(kind, {A::Attack, A::Recover, A::Dark_Champion_Transform});
    BossActionAI ai;
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(ai.GetBossAction(boss)->ActionName(), A::Dark_Champion_Transform);
  }
  {
    SCOPED_TRACE("knowing neither the move nor Recover gives no spell");
    UnitInstance& boss = f.Boss(UnitNameType::Boss_Lost_Knight, {});
    // Null is a legal answer of GetBossAction, so a caller has to check for it before using the
    // spell.
    boss.KnownSpells.clear();
    BossActionAI ai;
    EXPECT_EQ(ai.GetBossAction(boss), nullptr);
  }
  EXPECT_FALSE(BossActionAI::IsGeneric(UnitNameType::Boss_Collector_1));
  EXPECT_TRUE(BossActionAI::IsGeneric(UnitNameType::Boss_Rat_Giant));
}

TEST(BattleAITest, ChanceToRecoverByKindLevelCounterAndStamina) {
  struct Case {
    UnitNameType kind;
    int32_t level;
    int32_t counter;
    float spRatio;
    float chance;
  };
  // Rows two to four change only the stamina ratio: 0.9, 0.7 and 0.5 give 10, 5 and 0. Row five
  // raises only the counter, from 1 to 3, and gets 14 at the same low stamina. PlayerAI gets 0 in
  // spite of a high level, counter and stamina.
  const Case cases[] = {
      {UnitNameType::PlayerAI, 30, 5, 1.0f, 0},     {UnitNameType::Goblin_Fighter, 5, 1, 0.9f, 10},
      {UnitNameType::Goblin_Fighter, 5, 1, 0.7f, 5}, {UnitNameType::Goblin_Fighter, 5, 1, 0.5f, 0},
      {UnitNameType::Goblin_Fighter, 5, 3, 0.5f, 14}, {UnitNameType::Goblin_Fighter, 20, 3, 0.9f, 16},
      {UnitNameType::Goblin_Fighter, 12, 0, 0.5f, 0},
  };
  for (const Case& c : cases) {
    BattleFixture f;
    UnitInstance& unit = f.AddUnit(1, c.kind, {{StatName::HP_Max, 100}}, ClassType::Unassigned, c.level);
    unit.SpRatio = c.spRatio;
    BattleAI ai(&unit, f.room.get());
    // The counter is set directly, so a single call sees the wanted state without any turns being
    // played.
    ai.TurnActionCounter = c.counter;
    EXPECT_FLOAT_EQ(ai.DetermineChanceToRecover(), c.chance) << static_cast<int32_t>(c.kind) << " level " << c.level;
  }
}

TEST(BattleAITest, AnIncapacitatedUnitRecoversAndOneWithNothingToCastHasNoAction) {
  BattleFixture f;
  UnitInstance& target = f.AddUnit(0, UnitNameType::PlayerAI, {{StatName::HP_Max, 100}});
  (void)target;
  // The unit also knows Attack and has an enemy to aim at, so choosing Recover can only come from
  // the effect.
  for (EffectName effect : {EffectName::Stun, EffectName::Sleep, EffectName::Freeze}) {
    UnitInstance& unit = f.AddUnit(1, UnitNameType::Goblin_Fighter, {{StatName::HP_Max, 100}, {StatName::SP_Max, 50}});
    BattleFixture::Learn(unit, BattleFixture::SpellOf(A::Recover, SpellTarget::Self));
    BattleFixture::Learn(unit, BattleFixture::SpellOf(A::Attack, SpellTarget::Enemy, 10));
    BattleFixture::AddEffect(unit, effect);
    BattleAI ai(&unit, f.room.get());
    std::optional<BattleActionData> action = ai.GetTurnAction();
    ASSERT_TRUE(action);
    EXPECT_EQ(action->Name, static_cast<int32_t>(A::Recover));
    // Leaving the field keeps the units of earlier effects from piling up beside the next one.
    unit.RunAwayFromScreen();
  }
  UnitInstance& idle = f.AddUnit(1, UnitNameType::Goblin_Fighter, {{StatName::HP_Max, 100}});
  idle.KnownSpells.clear();
  BattleAI ai(&idle, f.room.get());
  EXPECT_FALSE(ai.GetTurnAction());
}

// The opponent keeps its lists from one decision to the next: what it may aim at must still be
// read from the field as it is at each decision.
TEST(BattleAITest, EachDecisionAimsAtTheFieldAsItIsNow) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*change)(UnitInstance& first);
  };
  const Case cases[] = {
      {"the first target fell", [](UnitInstance& first) { first.KillUnit(); }},
      {"the first target left the field", [](UnitInstance& first) { first.RunAwayFromScreen(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleFixture f;
    UnitInstance& unit = f.AddUnit(1, UnitNameType::Goblin_Fighter, {{StatName::HP_Max, 100}, {StatName::SP_Max, 50}});
    // With Attack as the only spell left, the outcome depends on the targets alone.
    unit.KnownSpells.clear();
    BattleFixture::Learn(unit, BattleFixture::SpellOf(A::Attack, SpellTarget::Enemy, 10));
    UnitInstance& first = f.AddUnit(0, UnitNameType::PlayerAI, {{StatName::HP_Max, 1000}});
    BattleAI ai(&unit, f.room.get());
    std::optional<BattleActionData> action = ai.GetTurnAction();
    ASSERT_TRUE(action);
    EXPECT_EQ(action->Targets, std::vector<std::string>{first.CharacterId});

    // The next turn.
    ai.OnTurnFinish();
    // The same BattleAI object goes on deciding after the change. Were the first decision's target
    // list reused, it would still name the first unit.
    c.change(first);
    UnitInstance& second = f.AddUnit(0, UnitNameType::PlayerAI, {{StatName::HP_Max, 1000}});
    action = ai.GetTurnAction();
    ASSERT_TRUE(action);
    EXPECT_EQ(action->Targets, std::vector<std::string>{second.CharacterId});
    // The decision is checked twice: as ids in the returned action and as pointers on the unit
    // itself.
    EXPECT_EQ(unit.CurrentTargets, std::vector<UnitInstance*>{&second});

    ai.OnTurnFinish();
    second.KillUnit();
    EXPECT_FALSE(ai.GetTurnAction()) << "nobody left to aim at";
  }
}

TEST(BattleAITest, AUnitConfusedSinceItsLastDecisionSometimesAimsAtItsOwnSide) {
  BattleFixture f;
  UnitInstance& unit = f.AddUnit(1, UnitNameType::Goblin_Fighter, {{StatName::HP_Max, 100}, {StatName::SP_Max, 50}});
  unit.KnownSpells.clear();
  BattleFixture::Learn(unit, BattleFixture::SpellOf(A::Attack, SpellTarget::Enemy, 10));
  // A companion gives the confused unit someone on its own side to aim at. Before the confusion,
  // the enemy must still be the one chosen.
  f.AddUnit(1, UnitNameType::Goblin_Fighter, {{StatName::HP_Max, 1000}});
  UnitInstance& enemy = f.AddUnit(0, UnitNameType::PlayerAI, {{StatName::HP_Max, 1000}});
  BattleAI ai(&unit, f.room.get());
  ASSERT_TRUE(ai.GetTurnAction());
  EXPECT_EQ(unit.CurrentTargets, std::vector<UnitInstance*>{&enemy});

  BattleFixture::AddEffect(unit, EffectName::Confusion);
  bool ownSide = false;
  // The choice is random, so up to 40 decisions are allowed and the loop stops at the first hit.
  // Even a one in ten chance would fail to show in only about 1.5 percent of runs.
  for (int32_t turn = 0; turn < 40 && !ownSide; ++turn) {
    ai.OnTurnFinish();
    ASSERT_TRUE(ai.GetTurnAction());
    ASSERT_EQ(unit.CurrentTargets.size(), 1u);
    ownSide = unit.CurrentTargets[0]->TeamId() == unit.TeamId();
  }
  EXPECT_TRUE(ownSide) << "the confusion is read afresh at each decision";
}

TEST(BattleAITest, AFrontWeightedPickTakesTheFirstOfTwoAboutNineTimesInTen) {
  BattleFixture f;
  // The selection is judged by address alone, so the entries need no real spell or unit.
  BattleAI::CastableSpell a(nullptr, nullptr), b(nullptr, nullptr);
  int32_t first = 0;
  for (int32_t i = 0; i < 4000; ++i) first += BattleAI::SelectACastableSpell({&a, &b}) == &a;
  // 91/101 is about 0.901. Over 4000 draws the standard deviation is near 0.005, so a tolerance of
  // 0.03 leaves random failures very unlikely.
  EXPECT_NEAR(first / 4000.0, 91.0 / 101.0, 0.03);
  EXPECT_EQ(BattleAI::SelectACastableSpell({}), nullptr);
}

}  // namespace
}  // namespace arena::server::testing
