#include "zorv/run/records/ZorvEffectScriptable.h"

ZorvEffectInformation ZorvEffectScriptable::GetCopy() const {
  ZorvEffectInformation info;
  info._effect = _effect;
  info._dmgType = _dmgType;
  info.timer = _length;
  return info;
}
