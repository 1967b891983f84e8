/*
 * Connects the text slots of ZorvTexts to GameStringPool. Each slot gets a small function that
 * looks the text up when it is asked for, and all of them are bound to the same owner. Where the
 * pool answers with an optional, a missing text becomes an empty string.
 */
#include "zorv/run/ZorvPoolTexts.h"

#include "foundation/GameStringPool.h"
#include "zorv/run/records/ZorvTexts.h"

void InstallZorvPoolTexts(const platform::Lifetimed* owner) {
  ZorvTexts::ItemName.Set(owner, [](ZorvItemName n) { return GameStringPool::GetZorvItemName(n).value_or(""); });
  ZorvTexts::ItemDesc.Set(owner, [](ZorvItemName n) { return GameStringPool::GetZorvItemDesc(n).value_or(""); });
  ZorvTexts::SpellName.Set(owner, [](ZorvSpellName n) { return GameStringPool::GetZorvSpellName(n).value_or(""); });
  ZorvTexts::SpellDesc.Set(owner, [](ZorvSpellName n) { return GameStringPool::GetZorvSpellDesc(n).value_or(""); });
  ZorvTexts::EffectName.Set(owner,
                            [](MiniGameEffectType n) { return GameStringPool::GetZorvEffectName(n).value_or(""); });
  ZorvTexts::EffectDesc.Set(owner,
                            [](MiniGameEffectType n) { return GameStringPool::GetZorvEffectDesc(n).value_or(""); });
  ZorvTexts::AttributeName.Set(owner, [](ZorvAttribute a) { return GameStringPool::GetZorvAttribute(a); });
  ZorvTexts::Text.Set(owner, [](std::string_view key) {
    // GetString is reached only with a value that KeyNamed has found; an unknown key gives an
    // empty string.
    std::optional<StringValueType> named = GameStringPool::KeyNamed(key);
    return named ? GameStringPool::GetString(*named) : std::string();
  });
}
