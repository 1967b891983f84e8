#pragma once
// The named places of the hub camera, and the battle camera's starting place.
#include <cstdint>

#include "platform/base/Record.h"

#define BACKGROUND_TARGET(X)                                                                                      \
  X(Sky, 0) X(MainBase, 1) X(FarInSky, 2) X(Character, 3) X(Forge, 4) X(Spells, 5) X(Shop, 6) X(Leaders, 7)       \
      X(Online, 8) X(RoamWorld, 9) X(BattleInitial, 100) X(Size, 101)
NAMED_ENUM(BackgroundTarget, uint8_t, BACKGROUND_TARGET)

// A number that names a place (Size is no place).
inline bool IsBackgroundTarget(int value) {
  return value >= 0 && value < 256 && value != static_cast<int>(BackgroundTarget::Size) &&
         !EnumName(static_cast<BackgroundTarget>(value)).empty();
}
