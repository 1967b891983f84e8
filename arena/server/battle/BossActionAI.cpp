/*
 * Turns a boss's situation into one of the spells it knows. GetBossAction answers a taunt first,
 * otherwise hands the hit-point ratio to the chooser for the boss's kind, then looks up the chosen
 * action among the known spells and falls back to Recover. The choosers share one pattern: Rhythm
 * decides whether a signature move is due, and if not, weighted draws pick the action. They are
 * const and only read ActionCounter; GetBossAction advances it once per call, after the choice, so
 * the first choice sees 0.
 */
#include "arena/server/battle/BossActionAI.h"

#include "arena/server/battle/BattleSpell.h"
#include "arena/server/battle/UnitInstance.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace arena::server {

namespace {

using A = ActionEventName;

// A uniform whole number from 0 to n - 1.
int32_t Draw(int32_t n) { return platform::Random::Range(0, n); }
// By band of r: below 0.25, below 0.5, otherwise.
int32_t Draw(float r, int32_t low, int32_t mid, int32_t high) { return Draw(r < 0.25f ? low : (r < 0.5f ? mid : high)); }
// Swaps the given action for Recover one time in eight, but only above a fifth of the hit points.
// At 0.2 or lower the action stands and no random number is drawn.
A RecoverCheck(float r, A action) { return r > 0.2f && Draw(8) == 0 ? A::Recover : action; }

// First and Second are the two signature moves; Roll leaves the choice to the chooser's random
// draws.
enum class Beat { First, Second, Roll };
// The rhythm: the high band alternates the two signature moves with the roll; the middle band
// strikes every `middleStep` choices; the low band always rolls.
Beat Rhythm(int32_t c, float r, float bandLimit, int32_t middleStep) {
  // Counts 0, 1, 2, 3 give First, Roll, Second, Roll. A ratio of exactly 0.75 belongs to the
  // middle band.
  if (r > 0.75f) return c % 4 == 0 ? Beat::First : (c % 4 == 2 ? Beat::Second : Beat::Roll);
  // The middle band never answers Second: with a step of 12, counts 0 and 12 give First and the
  // eleven between them roll.
  if (r > bandLimit) return c % middleStep == 0 ? Beat::First : Beat::Roll;
  return Beat::Roll;
}

// The first match wins. The pointer is borrowed from the boss's KnownSpells, so it must not
// outlive the entry there; null means the boss lacks the action.
BattleSpell* Find(const UnitInstance& boss, A action) {
  for (const auto& spell : boss.KnownSpells)
    if (spell->ActionName() == action) return spell.get();
  return nullptr;
}

}  // namespace

// False for exactly the kinds that have a case in GetBossAction. Keep the two lists in step: a
// kind added here alone would get nothing but Recover there.
bool BossActionAI::IsGeneric(::UnitNameType kind) {
  switch (kind) {
    case UnitNameType::Dark_Champion: case UnitNameType::Amadeus_Normal: case UnitNameType::Saturnus_Fusion:
    case UnitNameType::Demonus_Fusion: case UnitNameType::Boss_Lost_Knight: case UnitNameType::Boss_Dark_Angel:
    case UnitNameType::Boss_Criximus: case UnitNameType::Boss_Saturnus: case UnitNameType::Boss_Lich:
    case UnitNameType::Boss_Stonues: case UnitNameType::Boss_Kacacus: case UnitNameType::Boss_Amadeus:
    case UnitNameType::Boss_Ultimate_Saturnus: case UnitNameType::Boss_Collector_0: case UnitNameType::Boss_Collector_1:
      return false;
    default:
      return true;
  }
}

BattleSpell* BossActionAI::GetBossAction(UnitInstance& boss) {
  if (boss.IsTaunted()) {
    // The taunt is used up even when the boss knows no Attack; the choice then goes on to the
    // script.
    boss.RemoveEffect(EffectName::Taunt);
    if (BattleSpell* attack = Find(boss, A::Attack)) {
      // A taunted attack counts as a choice too, so a signature move due on this count is skipped,
      // not postponed.
      ++ActionCounter;
      return attack;
    }
  }
  const float r = boss.HpRatio;
  // Stays Recover for a kind without a case below.
  A action = A::Recover;
  switch (boss.UnitNameType) {
    case UnitNameType::Boss_Lost_Knight: action = GetAction_LostKnight(r); break;
    case UnitNameType::Boss_Dark_Angel: action = GetAction_DarkAngel(r); break;
    case UnitNameType::Boss_Criximus: action = GetAction_Criximus(r); break;
    case UnitNameType::Boss_Saturnus: action = GetAction_Saturnus(r); break;
    case UnitNameType::Boss_Lich: action = GetAction_Alien(r); break;
    case UnitNameType::Boss_Stonues: action = GetAction_Stoneus(r); break;
    case UnitNameType::Boss_Kacacus: action = GetAction_Glutonius(r); break;
    case UnitNameType::Boss_Amadeus: action = GetAction_Amadeus(r); break;
    case UnitNameType::Boss_Ultimate_Saturnus: action = GetAction_SaturnusUltimate(r); break;
    case UnitNameType::Boss_Collector_0: action = GetAction_Collector0(r); break;
    case UnitNameType::Boss_Collector_1: action = GetAction_Collector1(r); break;
    case UnitNameType::Dark_Champion: case UnitNameType::Amadeus_Normal: case UnitNameType::Saturnus_Fusion:
    case UnitNameType::Demonus_Fusion:
      action = A::Dark_Champion_Transform;
      // Only logged here: the lookup after the switch fails again and falls back to Recover.
      if (!Find(boss, action)) platform::Log::Debug("Null Available Spell!");
      break;
    default: break;
  }
  BattleSpell* spell = Find(boss, action);
  if (!spell) spell = Find(boss, A::Recover);
  // Advances even when no spell was found, so the rhythm never sticks on one count.
  ++ActionCounter;
  return spell;
}

ActionEventName BossActionAI::GetAction_LostKnight(float r) const {
  // Both beats give the same strike, so above 0.75 it comes on every even count, and in the middle
  // band on every fourth.
  if (Rhythm(ActionCounter, r, 0.25f, 4) != Beat::Roll) return A::LostKnight_Strike;
  // Defend comes 1 time in 10 below 0.25, 1 in 4 below 0.5 and 1 in 3 above; Recover can replace
  // either result.
  return RecoverCheck(r, Draw(r, 10, 4, 3) == 0 ? A::Defend : A::Attack);
}

ActionEventName BossActionAI::GetAction_Criximus(float r) const {
  if (Rhythm(ActionCounter, r, 0.25f, 4) != Beat::Roll) return A::Criximus_PowerAttack;
  // A further quarter of the rolls in every band, so this move still appears at low health, where
  // the rhythm gives none. It returns before the Recover check.
  if (Draw(4) == 0) return A::Criximus_PowerAttack;
  return RecoverCheck(r, A::Attack);
}

ActionEventName BossActionAI::GetAction_Stoneus(float r) const {
  if (Rhythm(ActionCounter, r, 0.3f, 4) != Beat::Roll) return A::Stoneus_PowerSlam;
  if (Draw(r, 5, 4, 3) == 0) return A::Defend;
  // Recover is likelier here, 1 in 6, and can replace only Attack, since Defend has already
  // returned.
  return r > 0.2f && Draw(6) == 0 ? A::Recover : A::Attack;
}

ActionEventName BossActionAI::GetAction_Alien(float r) const {
  A action;
  if (Rhythm(ActionCounter, r, 0.3f, 4) != Beat::Roll) {
    // Below 0.25 the draw is 0 or 1, so the next test always picks Attack; magic gets half the
    // rolls below 0.5 and two thirds above.
    action = A::Oracus_PowerAttack;
  } else if (Draw(r, 2, 4, 6) < 2) {
    action = A::Attack;
  } else {
    // Repeated entries are weights: Etheral, Thunderbolt and MagicMissile have 2 chances in 8, the
    // other two 1 in 8.
    static constexpr A kMagic[8] = {A::Etheral, A::Etheral, A::Thunderbolt, A::Thunderbolt,
                                    A::IceMissile, A::GreenFireball, A::MagicMissile, A::MagicMissile};
    action = kMagic[Draw(8)];
  }
  // Below 0.3 the rhythm always rolls, so Heal never displaces the power attack. It wins for 51 of
  // the 101 values, and between 0.2 and 0.3 the Recover check may still replace it.
  if (r < 0.3f && platform::Random::Range(0, 101) <= 50) action = A::Heal;
  return action == A::Oracus_PowerAttack ? action : RecoverCheck(r, action);
}

ActionEventName BossActionAI::GetAction_Glutonius(float r) const {
  A action;
  switch (Rhythm(ActionCounter, r, 0.3f, 12)) {
    case Beat::First: action = A::Krustna_Anticipate; break;
    case Beat::Second: action = A::Krustna_Smack; break;
    default: {
      // The signature moves get rarer as health falls: each has 1 chance in 6 from 0.5 up, but 1
      // in 16 below 0.25.
      const int32_t roll = Draw(r, 16, 10, 6);
      action = roll == 0 ? A::Krustna_Anticipate : (roll == 1 ? A::Krustna_Smack : A::Blink_Attack);
    }
  }
  // A signature move is exempt from Recover whether it came from the rhythm or from the roll.
  return action == A::Krustna_Smack || action == A::Krustna_Anticipate ? action : RecoverCheck(r, action);
}

ActionEventName BossActionAI::GetAction_DarkAngel(float r) const {
  switch (Rhythm(ActionCounter, r, 0.3f, 12)) {
    case Beat::First: return A::DrkAng_Drop;
    case Beat::Second: return A::BreathOfFire;
    default: break;
  }
  const int32_t first = Draw(r, 15, 8, 5);
  // Drawn before it is known which pair it decides: Berserk or Attack when `first` is not 0,
  // otherwise one of the two signature moves.
  const int32_t second = Draw(2);
  if (first != 0) return RecoverCheck(r, second == 0 ? A::Berserk : A::Attack);
  return second == 1 ? A::BreathOfFire : A::DrkAng_Drop;
}

ActionEventName BossActionAI::GetAction_Saturnus(float r) const {
  switch (Rhythm(ActionCounter, r, 0.3f, 12)) {
    case Beat::First: return A::BreathOfWildfire;
    case Beat::Second: return A::Saturnus_Pummel;
    default: break;
  }
  // The pummel gets likelier as health falls: 1 in 6, then 1 in 4, then half of the rolls below
  // 0.25.
  return Draw(r, 2, 4, 6) == 0 ? A::Saturnus_Pummel : RecoverCheck(r, A::Attack);
}

ActionEventName BossActionAI::GetAction_SaturnusUltimate(float r) const {
  switch (Rhythm(ActionCounter, r, 0.3f, 12)) {
    case Beat::First: return A::BreathOfFire;
    case Beat::Second: return A::Saturnus_Pummel;
    default: break;
  }
  const int32_t roll = Draw(r, 2, 4, 6);
  if (roll == 0) return A::Saturnus_Pummel;
  // Below 0.5 the roll is at most 3, so Attack cannot come up; from 0.5 up, values 4 and 5 give it
  // 2 chances in 6.
  return RecoverCheck(r, roll <= 3 ? A::Krustna_Anticipate : A::Attack);
}

ActionEventName BossActionAI::GetAction_Amadeus(float r) const {
  A action;
  switch (Rhythm(ActionCounter, r, 0.3f, 12)) {
    case Beat::First: action = A::Krustna_Anticipate; break;
    case Beat::Second: action = A::Krustna_Smack; break;
    // Shout takes two values of the draw: 2 in 16, 2 in 10 or 2 in 6 by band. Recover may replace
    // it.
    default: action = Draw(r, 16, 10, 6) < 2 ? A::Shout : A::Attack;
  }
  return action == A::Krustna_Smack || action == A::Krustna_Anticipate ? action : RecoverCheck(r, action);
}

ActionEventName BossActionAI::GetAction_Collector0(float r) const {
  switch (Rhythm(ActionCounter, r, 0.3f, 12)) {
    case Beat::First: return A::LifeSteal;
    case Beat::Second: return A::BreathOfIce;
    default: break;
  }
  if (Draw(r, 2, 4, 6) == 0) return A::LifeSteal;
  // The 1 in 8 that gives other bosses Recover gives LifeSteal here; this script never asks for
  // Recover itself.
  return r > 0.2f && Draw(8) == 0 ? A::LifeSteal : A::Blink_Attack;
}

ActionEventName BossActionAI::GetAction_Collector1(float r) const {
  if (Rhythm(ActionCounter, r, 0.3f, 12) != Beat::Roll) return A::Defend;
  return Draw(r, 2, 4, 6) == 0 ? A::Defend : RecoverCheck(r, A::Attack);
}

}  // namespace arena::server
