#pragma once
// Which sound kinds are weapon sounds.
#include "foundation/records/SoundType.h"

class SoundInfo {
 public:
  // Sword through Strong_Hit (31..61); the generic Weapon kind (30) is not one.
  static bool IsWeaponSound(SoundType soundType);
};
