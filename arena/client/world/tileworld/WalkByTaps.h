// Walks the tile world's walker to a tile by taps, as a player would: each leg taps the farthest
// tile of the remaining path that can be tapped, then waits for the walker to stop. Used by the
// tests that play the world through input.
#pragma once

#include <vector>

#include "arena/client/world/tileworld/CharacterController.h"
#include "arena/data/MapGenerator.h"

namespace world {

// tap(point) taps a world point and answers false when it cannot (off screen, under a button).
template <class App, class Tap>
bool WalkByTaps(App& app, CharacterController& walker, const MapGenerator::TileNode* target, Tap&& tap,
                int maxLegs = 12) {
  for (int leg = 0; leg < maxLegs; ++leg) {
    const auto at = walker.LatestPosition();
    if (MapGenerator::GetTileAtPosition(at.x, at.y) == target) return true;
    std::vector<MapGenerator::TileNode*> path = MapGenerator::MakePath(at.XY(), target->Center);
    if (path.empty()) return false;
    bool tapped = false;
    for (MapGenerator::TileNode* t : path)  // target first
      if (tap(t->Center)) {
        tapped = true;
        break;
      }
    if (!tapped) return false;
    app.Step(2);
    if (!app.StepUntil([&] { return walker.State() != CharacterControllerState::Walking; }, 60 * 60)) return false;
    app.Step(2);
  }
  return false;
}

}  // namespace world
