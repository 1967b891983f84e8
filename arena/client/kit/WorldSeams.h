#pragma once
// What the world tells the other rooms of its tile world (what the world answers for them is
// WorldPort), and what a tap on the hub's world presses.
#include "platform/base/Event.h"

namespace platform {
class SceneObject;
}

struct WorldSeams {
  // The tile world was entered / left (the hub camera hands the screen over and takes it back).
  static inline platform::Event<> EnteredTileWorld;
  static inline platform::Event<> LeftTileWorld;
};

// What a tap on the hub's world presses, in this order. Each answers true when the tapped object
// carried its kind (and was pressed). A passer-by lets the search go on; a daily chest, a fighter, a
// story character and a chicken end it; a flyer and a decoration are both pressed.
struct HubTaps {
  static inline platform::Provider<bool(platform::SceneObject*)> Passer, DailyChest, Animatable, StoryCharacter,
      Chicken, Flyer, Decoration;
};
