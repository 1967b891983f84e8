#pragma once
// What the world tells the other rooms of its tile world (what the world answers for them is
// WorldPort).
#include "platform/base/Event.h"

struct WorldSeams {
  // The tile world was entered / left (the hub camera hands the screen over and takes it back).
  static inline platform::Event<> EnteredTileWorld;
  static inline platform::Event<> LeftTileWorld;
};
