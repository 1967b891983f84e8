#pragma once
// Stat numbers of the arena game, and how a stat entry applies. Stat sets are keyed by these
// numbers, so they never change.
#include <cstdint>

#include "platform/base/Record.h"

#define STAT_NAME_MEMBERS(X) \
  X(Strength, 0) \
  X(Agility, 1) \
  X(Intellect, 2) \
  X(Level, 3) \
  X(Damage, 10) \
  X(Magic_Damage, 11) \
  X(Armor, 12) \
  X(Magic_Armor, 13) \
  X(Armor_Penetration, 14) \
  X(Magic_Penetration, 15) \
  X(Dmg_Reduction, 16) \
  X(Magic_Dmg_Reduction, 17) \
  X(HP_Current, 40) \
  X(HP_Max, 41) \
  X(HP_Regen, 42) \
  X(MP_Current, 43) \
  X(MP_Max, 44) \
  X(MP_Regen, 45) \
  X(SP_Current, 46) \
  X(SP_Max, 47) \
  X(SP_Regen, 48) \
  X(Destabilize_Chance, 60) \
  X(Critical_Chance, 61) \
  X(Miss_Chance, 62) \
  X(Evasion_Chance, 63) \
  X(CounterAttack_Chance, 64) \
  X(Block_Spell_Chance, 65) \
  X(Resist_Effect_Chance, 66) \
  X(Block_Attack_Chance, 67) \
  X(Bounce_Missile_Chance, 68) \
  X(Damage_Return, 69) \
  X(Magic_Damage_Return, 70) \
  X(Life_Steal, 71) \
  X(Mana_Burn, 72) \
  X(SP_CostReduction, 73) \
  X(MP_CostReduction, 74) \
  X(Stun_Chance, 75) \
  X(Bleed_Chance, 76) \
  X(Splash, 77) \
  X(Bonus_Critical_Dmg, 78) \
  X(Experience, 100) \
  X(Experience_Required, 101) \
  X(ClassSpecificAttribute, 102) \
  X(Size, 103)
NAMED_ENUM(StatName, int32_t, STAT_NAME_MEMBERS)

#define STAT_TYPE_MEMBERS(X) \
  X(Adder, 0) \
  X(Multiplier, 1) \
  X(Size, 2)
NAMED_ENUM(StatType, int32_t, STAT_TYPE_MEMBERS)
