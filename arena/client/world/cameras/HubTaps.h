#pragma once
// What a tap on the hub's world presses, in this order: a passer-by (the search goes on), a daily
// chest, a fighter on the base (the hub's, through HubPort), a story character and a chicken (each
// ends it), then a flyer. Each of the world's ambient managers answers for its kind while it exists,
// true when the tapped object carried that kind (and was pressed).
#include "platform/base/Event.h"

namespace platform {
class SceneObject;
}

struct HubTaps {
  static inline platform::Provider<bool(platform::SceneObject*)> Passer, DailyChest, StoryCharacter, Chicken, Flyer;
};
