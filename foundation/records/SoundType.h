#pragma once
// The kinds of sound (one byte each: battle records carry them as numbers).
#include <cstdint>

#include "platform/base/Record.h"

#define SOUND_TYPE_MEMBERS(X) \
  X(None, 0)                  \
  X(On_Effect, 10)            \
  X(Death_Scream, 11)         \
  X(On_Hit, 12)               \
  X(On_Attack, 13)            \
  X(Weapon, 30)               \
  X(Sword, 31)                \
  X(Axe, 32)                  \
  X(Dagger, 33)               \
  X(Hammer, 34)               \
  X(Staff, 35)                \
  X(Fist, 36)                 \
  X(Small_Hit, 60)            \
  X(Strong_Hit, 61)           \
  X(Explosion, 62)            \
  X(Explosion_1, 63)          \
  X(Boss_Footstep, 80)        \
  X(Miss, 81)                 \
  X(Boss_Laugh, 82)           \
  X(Teleport, 83)             \
  X(Cast, 84)                 \
  X(Arrow, 85)                \
  X(Scream, 100)
NAMED_ENUM(SoundType, uint8_t, SOUND_TYPE_MEMBERS)
