#pragma once
// Rules about status effects, damage kinds and spell targets: effect lookup by name, the splashes
// that show an effect on the battle screen, stack limits, kind tests and display text keys.
// Text keys are StringValueType numbers.
#include <cstdint>
#include <string_view>

#include "arena/rules/EffectEnums.h"

class EffectNameBuilder {
 public:
  // The effect from 0 to 1753 whose name (or decimal text, for non-members) equals the text
  // exactly; Size (1754) when none does.
  static EffectName GetEffectName(std::string_view text);
};

class EffectConverter {
 public:
  // The lasting splash of the effect; the flags and the one-off splash are written to the outs.
  static SplashEffectName EffectToSplash(EffectName effect, bool& stickEffectToUnit, SplashEffectName& oneOffSplash,
                                         bool& stickExplosionToUnit, bool& followsUnit);
};

class EffectInfo {
 public:
  static int32_t MaxEffectStack(EffectName effect);
  static bool IsPassive(EffectType type);
  static bool IsEnchantment(EffectType type) {
    return type == EffectType::Enchantment_Weapon || type == EffectType::Enchantment_Armor;
  }
  static bool IsTotem(EffectName effect) {
    const auto n = static_cast<int32_t>(effect);
    return n >= 1004 && n <= 1008;
  }
};

class SpellDamageInfo {
 public:
  static bool IsSpecial(SpellDamageType type);
  // StringValueType number of the damage kind's display text; NULL (0) outside 0 to 16.
  static int32_t GetDamageName(SpellDamageType type);
};

class TargetInfo {
 public:
  // StringValueType number of the target kind's display text.
  static int32_t GetTarget(SpellTarget target);
};
