/*
 * Looks up display texts in two steps: the slot for that kind of text is asked if a function is
 * installed, otherwise the string pool answers.
 */
#include "zorv/run/records/ZorvTexts.h"

#include "foundation/GameStringPool.h"

std::function<std::string(ZorvItemName)> ZorvTexts::ItemName;
std::function<std::string(ZorvItemName)> ZorvTexts::ItemDesc;
std::function<std::string(ZorvSpellName)> ZorvTexts::SpellName;
std::function<std::string(ZorvSpellName)> ZorvTexts::SpellDesc;
std::function<std::string(MiniGameEffectType)> ZorvTexts::EffectName;
std::function<std::string(MiniGameEffectType)> ZorvTexts::EffectDesc;
std::function<std::string(ZorvAttribute)> ZorvTexts::AttributeName;

// The pool is asked only while the slot is empty. An installed function has the last word, so an
// empty text from it is returned as it is. A pool without an entry gives an empty text.
std::string ZorvTexts::GetItemName(ZorvItemName n) {
  return ItemName ? ItemName(n) : GameStringPool::GetZorvItemName(n).value_or("");
}
std::string ZorvTexts::GetItemDesc(ZorvItemName n) {
  return ItemDesc ? ItemDesc(n) : GameStringPool::GetZorvItemDesc(n).value_or("");
}
std::string ZorvTexts::GetSpellName(ZorvSpellName n) {
  return SpellName ? SpellName(n) : GameStringPool::GetZorvSpellName(n).value_or("");
}
std::string ZorvTexts::GetSpellDesc(ZorvSpellName n) {
  return SpellDesc ? SpellDesc(n) : GameStringPool::GetZorvSpellDesc(n).value_or("");
}
std::string ZorvTexts::GetEffectName(MiniGameEffectType n) {
  return EffectName ? EffectName(n) : GameStringPool::GetZorvEffectName(n).value_or("");
}
std::string ZorvTexts::GetEffectDesc(MiniGameEffectType n) {
  return EffectDesc ? EffectDesc(n) : GameStringPool::GetZorvEffectDesc(n).value_or("");
}
// The pool's attribute text is returned directly, with no empty default as in the getters above.
std::string ZorvTexts::GetAttributeName(ZorvAttribute a) {
  return AttributeName ? AttributeName(a) : GameStringPool::GetZorvAttribute(a);
}
