/*
 * Turns a spell asset into a new spell record and into a damage number for the fight.
 */
#include "zorv/run/records/ZorvSpellScriptable.h"

#include "platform/base/Saturate.h"

ZorvSpellData ZorvSpellScriptable::GetSpellData() const {
  ZorvSpellData data;
  data.SpellName = _spellName;
  return data;
}

int32_t ZorvSpellScriptable::GetSpellDmg(float playerDamage, float spellDmgPercent) const {
  const float d = _DMG;
  // A zero or healing factor ignores the player's damage and the percentage: -20 stays -20.
  if (d <= 0) return platform::SaturateCast<int32_t>(d);
  // With factor 2, damage 10 and 50 percent this is (5 + 10) * 1.5 = 22.5 before the cast.
  return platform::SaturateCast<int32_t>((d * 0.25f * playerDamage + playerDamage) * (1.0f + spellDmgPercent / 100.0f));
}
