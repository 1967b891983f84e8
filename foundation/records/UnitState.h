#pragma once
// The animation state of an arena battle unit. Each name is also a bool parameter of the unit's
// animator controller; the table says whether the state animates, the face it sets and what the
// unit does when its controller has no parameter of that name.
#include <cstdint>

#include "platform/base/Record.h"

#define UNIT_STATE_MEMBERS(X) \
  X(Null, 0) \
  X(Waiting, 1) \
  X(Recovering, 2) \
  X(Sleeping, 3) \
  X(Defending, 4) \
  X(Shouting, 5) \
  X(Scratching, 6) \
  X(Running, 7) \
  X(JumpingUp, 8) \
  X(Falling, 9) \
  X(FallingBack, 10) \
  X(Teleporting, 11) \
  X(Attacking, 12) \
  X(Attacking_Strong, 13) \
  X(Attacking_Critical, 14) \
  X(Blocking, 15) \
  X(Charging, 16) \
  X(ChargingShort, 17) \
  X(Casting, 18) \
  X(ReceivingHit, 19) \
  X(ReceivingHardHit, 20) \
  X(BreakingShield, 21) \
  X(Dieing, 22) \
  X(DieingFallback, 23) \
  X(Smashing, 24) \
  X(BodySlaming, 25) \
  X(Channeling, 26) \
  X(OnDropOfDeath, 27) \
  X(FireBreathing, 28) \
  X(Anticipating, 29) \
  X(KrustnaSmaking, 30) \
  X(PowerAttacking, 31) \
  X(Pummeling, 32) \
  X(Piercing, 33) \
  X(Backstabbing, 34) \
  X(Celebrating, 35) \
  X(MultiShooting, 36)
NAMED_ENUM(UnitState, int32_t, UNIT_STATE_MEMBERS)

// A body's face.
#define FACIAL_EXPRESSION_MEMBERS(X) \
  X(Normal, 0) X(Concentrating, 1) X(Screaming, 2) X(Hurting, 3) X(Sleeping, 4) X(Stunned, 5)
NAMED_ENUM(FacialExpression, int32_t, FACIAL_EXPRESSION_MEMBERS)

// What the unit does for a state its controller lacks: A wait, B wait and report, C fall back to
// "Attacking", D report (unless a missile flies), E nothing, F fall back to "Dieing".
enum class UnitStateFallback : char { A = 'A', B = 'B', C = 'C', D = 'D', E = 'E', F = 'F' };

struct UnitStateInfo {
  bool animating = true;
  FacialExpression face = FacialExpression::Normal;
  UnitStateFallback fallback = UnitStateFallback::D;
};

// Out-of-range values read as `Null`'s row.
UnitStateInfo GetUnitStateInfo(UnitState state);
// True for 0..36.
bool IsKnownUnitState(int32_t value);
