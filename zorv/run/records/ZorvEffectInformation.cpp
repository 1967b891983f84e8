#include "zorv/run/records/ZorvEffectInformation.h"

ZorvEffectInformation ZorvEffectInformation::GetCopy() const {
  ZorvEffectInformation copy;
  copy._effect = _effect;
  copy._dmgType = _dmgType;
  copy.timer = timer;
  copy.interval_timer = 0;
  return copy;
}

std::string ZorvEffectInformation::ToString() const { return "Eff: " + EnumToString(_effect); }
