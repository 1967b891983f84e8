#pragma once
// What the tile world asks of the hub and the shell, and what it answers them. The world installs
// the way in while its view exists; the shell installs the chest request; the hub (or the chapter
// page) names the creatures. Unset, a call does nothing (or answers false / nothing).
#include <cstdint>
#include <vector>

#include "platform/base/Event.h"

struct WorldSeams {
  // The road from the hub into the tile world: shows the world view and its grid; false without one.
  static inline platform::Provider<bool()> EnterTileWorld;
  // The world view's way back: hides it (the hub shows itself again on LeftTileWorld).
  static inline platform::Provider<void()> LeaveTileWorld;
  static inline platform::Event<> EnteredTileWorld;
  static inline platform::Event<> LeftTileWorld;
  // A world chest was opened: the shell sends the road's request for its loot at that level (1 to 4);
  // false when nothing was sent.
  static inline platform::Provider<bool(int32_t /*level*/)> OpenWorldChest;
  // The unit kinds of the current chapter's creatures for the world's enemies; empty: the first chapter's.
  static inline platform::Provider<std::vector<int32_t>()> ChapterCreatures;
};
