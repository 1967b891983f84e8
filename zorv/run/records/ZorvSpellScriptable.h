#pragma once
// One spell, authored as a JSON asset in the resource folder "ZorvSpells".
#include <cstdint>
#include <string>

#include "platform/base/Record.h"
#include "zorv/run/records/MiniGameEffectType.h"
#include "zorv/run/records/ZorvSpellData.h"
#include "zorv/run/records/ZorvSpellName.h"

struct ZorvSpellScriptable {
  std::string _sprite;
  ZorvSpellName _spellName = ZorvSpellName::Null;
  ZorvDamageType _dmgType = ZorvDamageType::Normal;
  ZorvBuffTarget _spellTarget = ZorvBuffTarget::Self;
  // Mana cost; 0 or less marks a passive spell.
  float _cost = 0;
  // Seconds, before the player's cooldown adjustment.
  float _cooldown = 0;
  MiniGameEffectType _effect = MiniGameEffectType::Null;
  // Seconds of channelling, before the player's cast-time adjustment.
  float _castTime = 0;
  // Damage factor: positive deals damage, negative heals.
  float _DMG = 0;

  // Not learned (slot -1).
  ZorvSpellData GetSpellData() const;
  // The fight's damage for this spell given the player's damage and spell-damage percent:
  // (d * 0.25 * damage + damage) * (1 + percent / 100) for a positive factor d, else d (a heal).
  int32_t GetSpellDmg(float playerDamage, float spellDmgPercent) const;
  bool IsPassive() const { return _cost <= 0; }
  bool operator==(const ZorvSpellScriptable&) const = default;
};
RECORD(ZorvSpellScriptable, _sprite, _spellName, _dmgType, _spellTarget, _cost, _cooldown, _effect, _castTime, _DMG)
