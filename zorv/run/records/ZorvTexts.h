#pragma once
// Localised names and descriptions of items, spells, effects and attributes. The records ask
// through these hooks so they stay below the string pool; the game wires them to the pool at
// start-up. Item, spell and effect texts have no fallback: an empty text means "show nothing".
#include <functional>
#include <string>

#include "zorv/run/records/MiniGameEffectType.h"
#include "zorv/run/records/ZorvAttribute.h"
#include "zorv/run/records/ZorvItemName.h"
#include "zorv/run/records/ZorvSpellName.h"

struct ZorvTexts {
  static std::function<std::string(ZorvItemName)> ItemName;
  static std::function<std::string(ZorvItemName)> ItemDesc;
  static std::function<std::string(ZorvSpellName)> SpellName;
  static std::function<std::string(ZorvSpellName)> SpellDesc;
  static std::function<std::string(MiniGameEffectType)> EffectName;
  static std::function<std::string(MiniGameEffectType)> EffectDesc;
  // Display text of an attribute (a label holding "%" takes the value without a space).
  static std::function<std::string(ZorvAttribute)> AttributeName;

  // Each hook, or the empty text when it is not wired.
  static std::string GetItemName(ZorvItemName n) { return ItemName ? ItemName(n) : std::string(); }
  static std::string GetItemDesc(ZorvItemName n) { return ItemDesc ? ItemDesc(n) : std::string(); }
  static std::string GetSpellName(ZorvSpellName n) { return SpellName ? SpellName(n) : std::string(); }
  static std::string GetSpellDesc(ZorvSpellName n) { return SpellDesc ? SpellDesc(n) : std::string(); }
  static std::string GetEffectName(MiniGameEffectType n) { return EffectName ? EffectName(n) : std::string(); }
  static std::string GetEffectDesc(MiniGameEffectType n) { return EffectDesc ? EffectDesc(n) : std::string(); }
  static std::string GetAttributeName(ZorvAttribute a) { return AttributeName ? AttributeName(a) : std::string(); }
};
