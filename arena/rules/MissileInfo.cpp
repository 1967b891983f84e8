/*
 * Turns action codes into missile kinds and splash effects through switches and numeric ranges,
 * with no stored state. An action goes through TryGetMissile to a missile kind, and that kind goes
 * through GetSplashName to the splash. Breaths, blindness and Sing get their splash straight from
 * the action instead.
 */
#include "arena/rules/MissileInfo.h"

#include <cstdint>

namespace {
// Both ends count, so 800 to 803 covers four codes. The test uses the enum's numeric values:
// renumbering ActionEventName moves actions in or out of these ranges without a compile error.
bool InRange(ActionEventName action, int32_t lo, int32_t hi) {
  const auto a = static_cast<int32_t>(action);
  return a >= lo && a <= hi;
}
}  // namespace

bool MissileInfo::IsMagicMissile(ActionEventName action) {
  using A = ActionEventName;
  return action == A::Fireball || action == A::IceMissile || action == A::Poison || action == A::MagicMissile ||
         action == A::Thunderbolt || action == A::SmokeBomb;
}

// 800 to 803 is the range TryGetMissile maps to Arrow.
bool MissileInfo::CanBounce(ActionEventName action) { return IsMagicMissile(action) || InRange(action, 800, 803); }

bool MissileInfo::MissileExplosionSticksToTarget(ActionEventName action) {
  return InRange(action, 800, 803) || InRange(action, 900, 902);
}

bool MissileInfo::TryHandleMagicBreath(ActionEventName action, SplashEffectName& splash) {
  using A = ActionEventName;
  using S = SplashEffectName;
  switch (action) {
    case A::Blindness: splash = S::Blindness_Expl; return true;
    case A::BreathOfFire: splash = S::FireBreath; return true;
    case A::BreathOfIce: splash = S::IceBreath; return true;
    case A::BreathOfWildfire: splash = S::WildFireBreath; return true;
    // splash is written on failure too, so a value left from an earlier call does not survive.
    default: splash = S::Nothing; return false;
  }
}

bool MissileInfo::TryGetMissile(ActionEventName action, MissileType& missile) {
  using A = ActionEventName;
  using M = MissileType;
  // Preset so that an action matching nothing below stays Null, which the return statement tests.
  missile = M::Null;
  switch (action) {
    case A::Fireball: missile = M::Fireball; break;
    case A::IceMissile: missile = M::FrostMissile; break;
    case A::Poison: missile = M::Poison; break;
    case A::MagicMissile: missile = M::MagicMissile; break;
    case A::GreenFireball: missile = M::WildFireball; break;
    case A::Thunderbolt: missile = M::ThunderBolt; break;
    case A::SmokeBomb: missile = M::Smoke_Bomb; break;
    case A::Throw_Spear: missile = M::Spear_0; break;
    case A::Throw_Spear2: missile = M::Spear_1; break;
    case A::Throw_Spear3: missile = M::Spear_2; break;
    case A::Throw_Bomb: missile = M::Bomb; break;
    case A::Throw_Dynamite: missile = M::TNT; break;
    default:
      // Ranges are tried after the named cases, so a named action keeps its own missile even if
      // its code lies in a range.
      if (InRange(action, 800, 803)) missile = M::Arrow;
      else if (InRange(action, 830, 843)) missile = M::Potion;
      break;
  }
  return missile != M::Null;
}

SplashEffectName MissileInfo::GetSplashEffectName(ActionEventName action) {
  return action == ActionEventName::Sing ? SplashEffectName::Sing_Expl : SplashEffectName::Nothing;
}

SplashEffectName MissileInfo::GetSplashName(MissileType missile) {
  using M = MissileType;
  using S = SplashEffectName;
  switch (missile) {
    case M::MagicMissile: return S::MagicMissile_Expl;
    case M::Fireball: return S::Fireball_Expl;
    case M::Poison: return S::Poison_Expl;
    case M::WildFireball: return S::Green_Fireball_Expl;
    case M::FrostMissile: return S::Frost_Expl;
    case M::ThunderBolt: return S::Lightning_Bolt_Expl;
    case M::Smoke_Bomb: return S::Smoke_Expl;
    case M::Arrow: return S::Arrow_Collision;
    case M::Spear_0: return S::Spear_0;
    case M::Spear_1: return S::Spear_1;
    case M::Spear_2: return S::Spear_2;
    case M::Bomb:
    case M::TNT: return S::Bomb_Expl;
    case M::Potion: return S::Potion_Breaking;
    // Null ends here, so the result of a failed TryGetMissile can be passed in.
    default: return S::Nothing;
  }
}
