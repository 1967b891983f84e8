#pragma once
// A missile in flight between two units. A bounce turns it back on the unit that launched it;
// the kill bookkeeping reads whether it bounced.
#include "foundation/records/ActionEventName.h"

namespace arena::server {

class UnitInstance;

struct UnitMissile {
  ActionEventName MissileName = ActionEventName::Nothing;
  // The unit the missile currently flies from, and the one it flies to.
  UnitInstance* Unit = nullptr;
  UnitInstance* TargetUnit = nullptr;
  UnitInstance* OriginalCaster = nullptr;
  bool HasBounced = false;

  // Launched by a unit at its first current target with its current action.
  static UnitMissile Launch(UnitInstance* caster, UnitInstance* target, ActionEventName action) {
    return UnitMissile{action, caster, target, caster, false};
  }
  void Bounce() {
    UnitInstance* from = Unit;
    Unit = TargetUnit;
    TargetUnit = from;
    HasBounced = true;
  }
};

}  // namespace arena::server
