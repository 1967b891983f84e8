#pragma once
// Rules of thrown and flying actions: which actions launch a missile and of which kind, which can
// bounce back, which explosions stay on the target, and the splash shown for each.
#include "foundation/records/ActionEventName.h"
#include "arena/rules/EffectEnums.h"
#include "foundation/records/MissileType.h"

class MissileInfo {
 public:
  static bool IsMagicMissile(ActionEventName action);
  static bool CanBounce(ActionEventName action);
  static bool MissileExplosionSticksToTarget(ActionEventName action);
  // The splash of a breath or of blindness; false with Nothing for any other action.
  static bool TryHandleMagicBreath(ActionEventName action, SplashEffectName& splash);
  // The missile of an action; false with Null for any other action.
  static bool TryGetMissile(ActionEventName action, MissileType& missile);
  static SplashEffectName GetSplashEffectName(ActionEventName action);
  static SplashEffectName GetSplashName(MissileType missile);
};
