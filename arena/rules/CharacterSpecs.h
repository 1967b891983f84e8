/*
 * Holds the numbers that shape fighters and the short formulas that apply them. The class has only
 * static members, so its functions need no object and share no state of their own. Caps and armour
 * curves are worked out right here, while the reward, level, growth and name functions are defined
 * in the source file. Both sides read the same constants, so changing one can shift results in
 * either place.
 */
#pragma once
// The rule book of fighter progression: level limits, stat caps, the growth table, experience and
// gold curves, spell slots, armour curves, look ranges, class bonuses and fighter display names.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "arena/rules/EffectEnums.h"
#include "foundation/records/StatName.h"
#include "foundation/records/UnitNameType.h"
#include "foundation/records/CatalogRecords.h"
#include "foundation/records/TitleRecords.h"

class CharacterSpecs {
 public:
  // Adjust_Level_Exp returns no level above this, however much experience is added.
  static constexpr int32_t MAX_LEVEL = 60;
  static constexpr int32_t SECOND_TIER_LEVEL = 10;
  static constexpr int32_t MAX_ITEM_LEVEL = 60;
  static constexpr int32_t SP_RECOVER_ON_KILL = 15;
  static constexpr int32_t CHARACTER_POITNS_TO_ALLOCATE = 3;
  static constexpr int32_t SHIELD_PENALTY_PERCENT = -30;

  // Look ranges of generated fighters; the draws include the counts themselves.
  static constexpr uint8_t MALE_HAIR_COUNT = 15;
  static constexpr uint8_t FEMALE_HAIR_COUNT = 10;
  static constexpr uint8_t BEARD_COUNT = 11;
  static constexpr uint8_t SEX_MAX = 2;
  static constexpr uint8_t SKIN_COUNT = 9;
  // The size is written out, so dropping a colour without lowering 12 leaves a null pointer at the
  // end. These entries have eight hex digits, while those of EYE_COLOR have six.
  static constexpr std::array<const char*, 12> HAIR_COLOR{
      "#993300FF", "#353535FF", "#FFFFFFFF", "#0056FFFF", "#3BFF00FF", "#E20018FF",
      "#D23929FF", "#D128D1FF", "#2FB8BAFF", "#5266FFFF", "#C5B82CFF", "#E77615FF"};
  static constexpr std::array<const char*, 7> EYE_COLOR{"#000000", "#764F00", "#00870A", "#008FE5",
                                                        "#8500E5", "#E5A100", "#FFA07D"};

  // Growth per attribute point.
  static constexpr float HP_PER_LEVEL = 7.0f;
  // GetStatsData pairs each constant of this group with the attribute that drives it, here
  // HP_Regen with Strength.
  static constexpr float HP_REG_PER_LEVEL = 0.15f;
  static constexpr float SP_PER_LEVEL = 1.8f;
  static constexpr float MP_PER_LEVEL = 1.5f;
  static constexpr float MP_REG_PER_LEVEL = 0.15f;
  static constexpr float SP_REG_PER_LEVEL = 0.85f;
  static constexpr float ARMOR_PER_LEVEL = 1.0f;
  // Feeds the Damage row, which names ClassSpecificAttribute instead of one fixed attribute.
  static constexpr float ATTACK_PER_LEVEL = 1.0f;
  static constexpr float MAGIC_ATTACK_PER_LEVEL = 1.0f;
  static constexpr float MAGIC_ARMOR_PER_LEVEL = 0.4f;
  static constexpr float STUN_PER_LEVEL = 0.05f;
  static constexpr float EVASION_PER_LEVEL = 0.1f;
  static constexpr float CRITICAL_PER_LEVEL = 0.1f;

  static constexpr float SPELL_COUNT_BASE = 1.0f;
  // Ten levels add one slot, as much as ten points of intellect.
  static constexpr float SPELL_COUNT_PER_LEVEL = 0.1f;

  static constexpr float EXP_BASE = 60.0f;
  // Slope per level beyond 5, on top of 300; whole levels below 5 have fixed amounts in
  // GetUnit_EXP.
  static constexpr float EXP_RECEIVED_BASE_LVL5 = 105.0f;
  static constexpr float EXP_CREEP_RATIO = 0.75f;
  static constexpr float EXP_GLAD_AI = 1.0f;
  // Five times the creep ratio: at level 5 a boss gives 1125 and a creep 225.
  static constexpr float EXP_BOSS_RATIO = 3.75f;

  // Added to a base of 50 for each level past 5, before the random spread and the kind's factor.
  static constexpr float GOLD_GAINED_AFTER_LVL5 = 3.2f;
  static constexpr float GOLD_CREEP_RATIO = 0.65f;
  static constexpr float GOLD_GLAD_AI = 0.95f;
  static constexpr float GOLD_BOSS_RATIO = 3.0f;

  // End-of-battle rewards.
  static constexpr int32_t EXP_GAME_BASE = 25;
  static constexpr int32_t GOLD_GAME_BASE = 10;
  static constexpr int32_t GOLD_BONUS = 4;
  static constexpr int32_t GOLD_BONUS_CAP = 200;

  static constexpr int32_t KNIGHT_DMG_BONUS = 20;
  static constexpr int32_t KNIGHT_ARMOR_BONUS = 20;
  static constexpr float PRIEST_HEALING_BONUS = 1.5f;
  static constexpr float WARLORD_BONUS = 0.5f;
  static constexpr float BLOODMAGE_BONUS = 0.5f;

  // Upper bounds of stat totals and effect values.
  static constexpr int32_t CAP_DMG_REDUCT = 50;
  static constexpr int32_t CAP_MGK_DMG_REDUCT = 55;
  static constexpr int32_t CAP_SP = 100;
  // Read by both GetStatCap and GetEffectCap, as is CAP_STUN, so a change moves the stat and the
  // effect together.
  static constexpr int32_t CAP_DESTABILIZE = 60;
  static constexpr int32_t CAP_CRITICAL = 100;
  static constexpr int32_t CAP_EVASION = 60;
  static constexpr int32_t CAP_COUNTERATTACK = 75;
  static constexpr int32_t CAP_BLOCK_MAGIC = 50;
  static constexpr int32_t CAP_BLOCK_ATTACK = 65;
  static constexpr int32_t CAP_BOUNCE = 25;
  static constexpr int32_t CAP_DMG_RETURN = 70;
  static constexpr int32_t CAP_MGK_DMG_RETURN = 70;
  static constexpr int32_t CAP_LIFESTEAL = 85;
  static constexpr int32_t CAP_MANABURN = 85;
  static constexpr int32_t CAP_STUN = 30;
  static constexpr int32_t CAP_SPLASH = 100;
  static constexpr int32_t CAP_BONUS_CRITICAL_DMG = 200;
  // Not part of GetStatCap; GetSpellSlotCount applies it itself.
  static constexpr int32_t CAP_SPELL_COUNT = 100;

  // The value bounded from above by the stat's cap; no lower bound. The caps and the armour
  // curves below are in line: every total and every hit reads them.
  static float GetStatCap(int32_t stat, float value) {
    // Has no initial value: each case sets it and the default returns early, so a new case must
    // assign it too.
    int32_t cap;
    switch (static_cast<StatName>(stat)) {
      case StatName::Dmg_Reduction: cap = CAP_DMG_REDUCT; break;
      case StatName::Magic_Dmg_Reduction: cap = CAP_MGK_DMG_REDUCT; break;
      case StatName::SP_Max: cap = CAP_SP; break;
      case StatName::Destabilize_Chance: cap = CAP_DESTABILIZE; break;
      case StatName::Critical_Chance: cap = CAP_CRITICAL; break;
      case StatName::Evasion_Chance: cap = CAP_EVASION; break;
      case StatName::CounterAttack_Chance: cap = CAP_COUNTERATTACK; break;
      case StatName::Block_Spell_Chance: cap = CAP_BLOCK_MAGIC; break;
      case StatName::Block_Attack_Chance: cap = CAP_BLOCK_ATTACK; break;
      case StatName::Bounce_Missile_Chance: cap = CAP_BOUNCE; break;
      case StatName::Damage_Return: cap = CAP_DMG_RETURN; break;
      case StatName::Magic_Damage_Return: cap = CAP_MGK_DMG_RETURN; break;
      case StatName::Life_Steal: cap = CAP_LIFESTEAL; break;
      case StatName::Mana_Burn: cap = CAP_MANABURN; break;
      case StatName::Stun_Chance: cap = CAP_STUN; break;
      case StatName::Splash: cap = CAP_SPLASH; break;
      case StatName::Bonus_Critical_Dmg: cap = CAP_BONUS_CRITICAL_DMG; break;
      // Stats without a cap come back as given, so an HP_Max of 10000 stays 10000.
      default: return value;
    }
    const float c = static_cast<float>(cap);
    // With a cap of 60, 61 becomes 60 and -5 stays -5. NaN fails the comparison and is returned
    // unchanged.
    return c < value ? c : value;
  }
  static float GetStatCap(StatName stat, float value) { return GetStatCap(static_cast<int32_t>(stat), value); }
  // Effects other than these two pass through unbounded. NaN for either of the two becomes the
  // cap, because std::min keeps its first argument when the comparison fails.
  static float GetEffectCap(EffectName effect, float value) {
    if (effect == EffectName::Destabilize) return std::min(static_cast<float>(CAP_DESTABILIZE), value);
    if (effect == EffectName::Stun) return std::min(static_cast<float>(CAP_STUN), value);
    return value;
  }
  // The result lies between 1 and CAP_SPELL_COUNT, with 1 for null stats.
  static int32_t GetSpellSlotCount(const Stats* stats);
  static float GetUnit_EXP(float level, UnitNameType kind);
  // One real draw from the shared random source, whatever the kind.
  static float GetUnit_GOLD(float level, UnitNameType kind);
  // Price of the step into this level, not a running total: Adjust_Level_Exp subtracts it on each
  // step up.
  static float GetRequired_EXP(float level);
  // One call may climb several levels. At MAX_LEVEL the leftover experience is dropped and a
  // GetRequired_EXP value is stored in its place.
  static void Adjust_Level_Exp(float level, float currentExp, float addedExp, int32_t& newLevel,
                               int32_t& remainingExp);
  static StatsData GetStatsData();
  // A six-digit code picks a first name and a title from the title data's lists; any other text is
  // the name itself.
  static std::string GetVarrinName(const std::string& code, int32_t sex);
  // A factor that is 1 at zero armour and shrinks as armour grows: 50 gives 1 - 1.5 / 3.25, about
  // 0.54.
  static float ArmorReduction(float armor) {
    if (armor >= 0.0f) return 1.0f - 0.03f * armor / (0.03f * armor + 1.75f);
    // Flipping the sign keeps the denominator at 1 or more; the formula above would reach a zero
    // denominator near -58.3. Armour of -100 gives x = 3 and 1 + 3/4 = 1.75.
    const float x = -0.03f * armor;
    return 1.0f + x / (x + 1.0f);
  }
  // The denominator grows faster than the numerator, so the factor levels off near 1 - 0.03/0.035,
  // about 0.14, instead of nearing 0. A value of 100 gives 1 - 3/6 = 0.5.
  static float MagicArmorReduction(float magicArmor) {
    if (magicArmor >= 0.0f) return 1.0f - 0.03f * magicArmor / (0.035f * magicArmor + 2.5f);
    const float x = -0.03f * magicArmor;
    return 1.0f + x / (x + 1.0f);
  }
};
