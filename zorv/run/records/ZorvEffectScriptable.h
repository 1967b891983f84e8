#pragma once
// One effect (a buff or debuff), authored as a JSON asset in "ZorvSpells/ZorvEffects".
#include <string>
#include <vector>

#include "platform/base/Record.h"
#include "zorv/run/records/MiniGameEffectType.h"
#include "zorv/run/records/ZorvAttribute.h"
#include "zorv/run/records/ZorvEffectInformation.h"

struct ZorvEffectScriptable {
  std::string _sprite;
  MiniGameEffectType _effect = MiniGameEffectType::Null;
  ZorvBuffTarget _target = ZorvBuffTarget::Self;
  ZorvDamageType _dmgType = ZorvDamageType::Normal;
  float _value = 0;
  // Seconds; 0 means a lasting effect.
  float _length = 0;
  float _interval = 0;
  float _dmgPerInterval = 0;
  float _dmgInitial = 0;
  // Added to the player's derived attributes while a buff or passive of this type is on.
  std::vector<ZorvAttributeData> Attributes;

  // A live effect record: this type and damage type, timer = length.
  ZorvEffectInformation GetCopy() const;
  std::string ToString() const;
  bool operator==(const ZorvEffectScriptable&) const = default;
};
RECORD(ZorvEffectScriptable, _sprite, _effect, _target, _dmgType, _value, _length, _interval, _dmgPerInterval,
       _dmgInitial, Attributes)
