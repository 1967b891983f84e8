/*
 * Answers display questions about a spell from its SpellName: texts come from ZorvTexts, picture
 * and effect from the catalogue asset, and the fight visual from a fixed switch.
 */
#include "zorv/run/records/ZorvSpellData.h"

#include <fmt/format.h>

#include "zorv/run/records/ZorvCatalogue.h"
#include "zorv/run/records/ZorvTexts.h"

std::string ZorvSpellData::GetSpellName() const { return ZorvTexts::GetSpellName(SpellName); }
std::string ZorvSpellData::GetDescription() const { return ZorvTexts::GetSpellDesc(SpellName); }

std::string ZorvSpellData::GetSprite() const {
  auto s = ZorvCatalogue::GetScriptableSpell(SpellName);
  return s ? s->_sprite : std::string();
}

MiniGameEffectType ZorvSpellData::GetEffect() const {
  auto s = ZorvCatalogue::GetScriptableSpell(SpellName);
  return s ? s->_effect : MiniGameEffectType::Null;
}

// Unlike GetEffect this does not consult the asset, so a spell without one still gets a visual.
// Haste, for example, falls through to Generic_Spell, and so does Null.
MiniGameEffectType ZorvSpellData::GetSpell() const {
  switch (SpellName) {
    case ZorvSpellName::Poison:
      return MiniGameEffectType::Poison_Missile;
    case ZorvSpellName::Fireball:
      return MiniGameEffectType::Fireball_Missile;
    case ZorvSpellName::Weaken:
      return MiniGameEffectType::Weaken_Explosion;
    default:
      return MiniGameEffectType::Generic_Spell;
  }
}

std::string ZorvSpellData::ToString() const { return fmt::format("{} slot: {}", EnumToString(SpellName), slotId); }
