#pragma once
// Plain screens for the types whose own screens do not exist yet: the screen's name and a "done"
// button on its overlay, so the whole road of a run can be walked. A screen of a later kind
// registers its own template under the same path and replaces the stand-in.
#include "zorv/run/MiniGame.h"
#include "zorv/run/MiniGameUI.h"

class StandInMiniGame : public MiniGame {
 public:
  // What "done" does: a story screen goes on to the next, the hubs move on along the road, every
  // other screen ends as a win.
  void Done();
};

class StandInMiniGameUI : public MiniGameUI {};

// Registers a screen and an overlay template for every type that has none; the title screen gets
// its walk to the door.
void RegisterStandInScreens();
