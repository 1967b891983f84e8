#pragma once
// Visual effects of the Zorv screens; the same numbers name the effect of a buff record.
#include <cstdint>

#include "platform/base/Record.h"

#define MINI_GAME_EFFECT_TYPE_MEMBERS(X)                                                                      \
  X(Null, 0) X(Hit, 1) X(Poison, 2) X(Fire, 3) X(DmgText, 4) X(ItemPurchase, 5) X(GoldCoins, 6)                \
  X(Explosion_0, 7) X(Explosion_1, 8) X(Explosion_Sweat, 9) X(Explosion_Block, 10) X(Fireball_Missile, 11)    \
  X(Energy_Missile, 12) X(Poison_Missile, 13) X(Powerful_Fireball_Missile, 14) X(Thunder_Missile, 15)         \
  X(Generic_Spell, 16) X(Explosion_2, 17) X(Click_Effect, 18) X(Click_Effect_Red, 19) X(Buff_Stun, 20)        \
  X(Buff_Burn, 21) X(Buff_Poison, 22) X(Buff_Haste, 23) X(Buff_Weaken, 24) X(Buff_Sleep, 25)                  \
  X(Buff_Strengthen, 26) X(Buff_Lifesteal, 27) X(Buff_Spike, 28) X(Buff_MagicShield, 29) X(Buff_Critical, 30) \
  X(Buff_Bash, 31) X(Buff_Freeze, 32) X(Buff_Deathcoil, 33) X(Buff_Breakarmor, 34) X(Buff_Regen, 35)          \
  X(Buff_Bleed, 36) X(Buff_Armor, 37) X(Buff_Interrupt, 38) X(Weaken_Explosion, 100) X(Exp_Purple, 101)       \
  X(Punch_Charge, 102) X(Item_Effect, 103)
NAMED_ENUM(MiniGameEffectType, int32_t, MINI_GAME_EFFECT_TYPE_MEMBERS)

// Buff marks (20 to 49) stay until they are killed; every other effect dies out by itself.
inline bool IsBuff(MiniGameEffectType type) {
  const int32_t v = static_cast<int32_t>(type);
  return v >= 20 && v <= 49;
}

#define ZORV_DAMAGE_TYPE_MEMBERS(X) X(Normal, 0) X(Magic, 1)
NAMED_ENUM(ZorvDamageType, int32_t, ZORV_DAMAGE_TYPE_MEMBERS)

#define ZORV_BUFF_TARGET_MEMBERS(X) X(Self, 0) X(Opponent, 1)
NAMED_ENUM(ZorvBuffTarget, int32_t, ZORV_BUFF_TARGET_MEMBERS)
