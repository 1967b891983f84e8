/*
 * Copies a running effect so that its remaining time carries over while the interval count starts
 * at zero again.
 */
#include "zorv/run/records/ZorvEffectInformation.h"

#include <fmt/format.h>

ZorvEffectInformation ZorvEffectInformation::GetCopy() const {
  ZorvEffectInformation copy;
  copy._effect = _effect;
  copy._dmgType = _dmgType;
  copy.timer = timer;
  copy.interval_timer = 0;
  return copy;
}

std::string ZorvEffectInformation::ToString() const { return fmt::format("Eff: {0}", EnumToString(_effect)); }
