/*
 * Builds the MissileType enum from one list of name and number pairs, so a new kind needs just one
 * line with an unused number.
 */
#pragma once
// Kinds of thrown and cast missiles.
#include <cstdint>

#include "platform/base/Record.h"

#define MISSILE_TYPE_MEMBERS(X) \
  X(Null, -1) \
  X(MagicMissile, 0) \
  X(Fireball, 1) \
  X(Poison, 2) \
  X(WildFireball, 3) \
  X(FrostMissile, 4) \
  X(ThunderBolt, 5) \
  X(Smoke_Bomb, 6) \
  X(Arrow, 50) \
  X(Spear_0, 75) \
  X(Spear_1, 76) \
  X(Spear_2, 77) \
  X(Bomb, 100) \
  X(TNT, 101) \
  X(Potion, 200)
NAMED_ENUM(MissileType, int32_t, MISSILE_TYPE_MEMBERS)
