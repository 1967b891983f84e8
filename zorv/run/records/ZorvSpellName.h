#pragma once
// The spells of the main game. "Strenghten" is spelled so on purpose: saves store it by name.
#include <cstdint>

#include "platform/base/Record.h"

#define ZORV_SPELL_NAME_MEMBERS(X)                                                                        \
  X(Null, 0) X(Poison, 1) X(Fireball, 2) X(Energyball, 3) X(Thunderbolt, 4) X(FrostBall, 5) X(Strenghten, 6) \
  X(Pickpocket, 7) X(Sing, 8) X(Weaken, 9) X(Haste, 10) X(MagicShield, 11) X(RechargeShield, 12)           \
  X(RechargeStamina, 13) X(Heal, 14) X(Regen, 15) X(LifeSteal, 16) X(Bash, 17) X(Critical, 18)             \
  X(SpikeShield, 19) X(BreakArmor, 20) X(Deathcoil, 21) X(Powerball, 22)
NAMED_ENUM(ZorvSpellName, int32_t, ZORV_SPELL_NAME_MEMBERS)
