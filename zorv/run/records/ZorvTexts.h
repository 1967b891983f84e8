#pragma once
// Localised names and descriptions of items, spells, effects and attributes, read from the
// string pool. Item, spell and effect texts have no fallback: an empty text means "show nothing".
// Each hook, when set, answers instead of the pool (tools and tests).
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

  static std::string GetItemName(ZorvItemName n);
  static std::string GetItemDesc(ZorvItemName n);
  static std::string GetSpellName(ZorvSpellName n);
  static std::string GetSpellDesc(ZorvSpellName n);
  static std::string GetEffectName(MiniGameEffectType n);
  static std::string GetEffectDesc(MiniGameEffectType n);
  static std::string GetAttributeName(ZorvAttribute a);
};
