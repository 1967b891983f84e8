#pragma once
// Localised names and descriptions of items, spells, effects and attributes. The records sit below
// the string pool, so the texts come through owner-bound slots that a higher floor fills while it
// lives (the run manager installs the pool's answers; tools and tests install their own). An empty
// slot answers an empty text, and item, spell and effect texts have no fallback: an empty text means
// "show nothing".
#include <string>
#include <string_view>

#include "platform/base/Event.h"
#include "zorv/run/records/MiniGameEffectType.h"
#include "zorv/run/records/ZorvAttribute.h"
#include "zorv/run/records/ZorvItemName.h"
#include "zorv/run/records/ZorvSpellName.h"

struct ZorvTexts {
  static inline platform::Provider<std::string(ZorvItemName)> ItemName;
  static inline platform::Provider<std::string(ZorvItemName)> ItemDesc;
  static inline platform::Provider<std::string(ZorvSpellName)> SpellName;
  static inline platform::Provider<std::string(ZorvSpellName)> SpellDesc;
  static inline platform::Provider<std::string(MiniGameEffectType)> EffectName;
  static inline platform::Provider<std::string(MiniGameEffectType)> EffectDesc;
  // Display text of an attribute (a label holding "%" takes the value without a space).
  static inline platform::Provider<std::string(ZorvAttribute)> AttributeName;
  // An interface text by the table name of its key ("ZORV_LV").
  static inline platform::Provider<std::string(std::string_view)> Text;

  static std::string GetItemName(ZorvItemName n) { return ItemName(n); }
  static std::string GetItemDesc(ZorvItemName n) { return ItemDesc(n); }
  static std::string GetSpellName(ZorvSpellName n) { return SpellName(n); }
  static std::string GetSpellDesc(ZorvSpellName n) { return SpellDesc(n); }
  static std::string GetEffectName(MiniGameEffectType n) { return EffectName(n); }
  static std::string GetEffectDesc(MiniGameEffectType n) { return EffectDesc(n); }
  static std::string GetAttributeName(ZorvAttribute a) { return AttributeName(a); }
  // The text of the key, or `english` while no slot or no text answers.
  static std::string GetText(std::string_view key, std::string_view english) {
    std::string text = Text(key);
    return text.empty() ? std::string(english) : text;
  }
};
