#pragma once
// What the world's camera, chapter page and tile world ask of the other rooms (what the world answers
// for them is WorldPort). Each answer is installed by its owner while it exists; unset, a call does
// nothing (or answers none/false).
#include <cstdint>
#include <vector>

#include "platform/base/Event.h"

namespace platform {
class SceneObject;
}
class SubMenu;

struct WorldSeams {
  // The character page selects its tab (1 character, 2 blacksmith, 3 spells) without a click sound.
  static inline platform::Provider<void(SubMenu* /*page*/, int32_t /*tab*/)> SelectCharacterTab;
  // True while a cutscene plays over the hub (taps on the hub wait).
  static inline platform::Provider<bool()> CutsceneShowing;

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
