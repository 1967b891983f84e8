#pragma once
// A learned or offered spell.
#include <cstdint>
#include <string>

#include "platform/base/Record.h"
#include "zorv/run/records/MiniGameEffectType.h"
#include "zorv/run/records/ZorvSpellName.h"

struct ZorvSpellData {
  ZorvSpellName SpellName = ZorvSpellName::Null;
  // Seconds of cooldown left.
  float Cooldown = 0;
  float DMG = 0;
  // Spell slot, -1 for none.
  int32_t slotId = -1;

  std::string GetSpellName() const;
  std::string GetDescription() const;
  // The spell asset's picture resource name; empty without an asset.
  std::string GetSprite() const;
  // The asset's effect type; Null without an asset.
  MiniGameEffectType GetEffect() const;
  // The visual effect that carries the spell in a fight.
  MiniGameEffectType GetSpell() const;
  std::string ToString() const;
  bool operator==(const ZorvSpellData&) const = default;
};
RECORD(ZorvSpellData, SpellName, Cooldown, DMG, slotId)
