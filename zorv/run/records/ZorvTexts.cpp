#include "zorv/run/records/ZorvTexts.h"

std::function<std::string(ZorvItemName)> ZorvTexts::ItemName;
std::function<std::string(ZorvItemName)> ZorvTexts::ItemDesc;
std::function<std::string(ZorvSpellName)> ZorvTexts::SpellName;
std::function<std::string(ZorvSpellName)> ZorvTexts::SpellDesc;
std::function<std::string(MiniGameEffectType)> ZorvTexts::EffectName;
std::function<std::string(MiniGameEffectType)> ZorvTexts::EffectDesc;
std::function<std::string(ZorvAttribute)> ZorvTexts::AttributeName;
