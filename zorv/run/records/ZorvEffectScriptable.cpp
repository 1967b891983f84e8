/*
 * Turns an authored effect into a running one whose countdown starts at the asset's length;
 * interval_timer keeps its default of zero.
 */
#include "zorv/run/records/ZorvEffectScriptable.h"

#include <fmt/format.h>

ZorvEffectInformation ZorvEffectScriptable::GetCopy() const {
  ZorvEffectInformation info;
  info._effect = _effect;
  info._dmgType = _dmgType;
  info.timer = _length;
  return info;
}

std::string ZorvEffectScriptable::ToString() const {
  return fmt::format("Effect: {0} target: {1} length: {2} ", EnumToString(_effect), EnumToString(_target), _length);
}
