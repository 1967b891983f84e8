/*
 * A single switch turns a battle unit's state into its row of animation flag, face and fallback,
 * while a separate range check vets raw integers.
 */
#include "foundation/records/UnitState.h"

namespace {
using F = FacialExpression;
using B = UnitStateFallback;
}  // namespace

UnitStateInfo GetUnitStateInfo(UnitState state) {
  switch (state) {
    case UnitState::Waiting:
    case UnitState::Recovering: return {false, F::Normal, B::A};
    case UnitState::Sleeping: return {true, F::Sleeping, B::D};
    case UnitState::Defending: return {false, F::Concentrating, B::B};
    case UnitState::JumpingUp: return {true, F::Concentrating, B::E};
    case UnitState::Falling:
    case UnitState::FallingBack:
    case UnitState::ChargingShort:
    case UnitState::Casting: return {true, F::Normal, B::B};
    case UnitState::Attacking_Strong:
    case UnitState::Attacking_Critical: return {true, F::Normal, B::C};
    case UnitState::Charging: return {false, F::Screaming, B::B};
    case UnitState::Channeling: return {true, F::Screaming, B::B};
    case UnitState::DieingFallback: return {true, F::Normal, B::F};
    case UnitState::Anticipating: return {false, F::Normal, B::D};
    // States without a case, such as Running or Null, land here together with out-of-range values;
    // the row equals UnitStateInfo's own defaults.
    default: return {true, F::Normal, B::D};
  }
}

// MultiShooting must stay the highest member: 36 passes, 37 and -1 do not.
bool IsKnownUnitState(int32_t value) { return value >= 0 && value <= static_cast<int32_t>(UnitState::MultiShooting); }
