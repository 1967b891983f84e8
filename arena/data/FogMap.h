#pragma once
// What the fog of war shows: darkness over every cell never seen, fog over every cell not in view
// now. A refresh compares the tiles in view with the last view through the tiles' scratch marks and
// says which cells each layer must clear or cover; the screen paints them in one call per layer.
#include <vector>

#include "arena/data/MapGenerator.h"

class FogMap {
 public:
  using TileNode = MapGenerator::TileNode;
  static constexpr float kSightRadius = 6.f;

  struct Paint {
    std::vector<CellPoint> fogCleared;       // newly in view
    std::vector<CellPoint> fogCovered;       // dropped out of view
    std::vector<CellPoint> darknessCleared;  // in view (darkness never returns)
  };

  // The cells of every tile of the shared world, both layers start covered there.
  static std::vector<CellPoint> InitializeFog();
  // Marks the tiles in view Revealed and those that left it Fogged (unless three of their four sides
  // are in view); returns what to paint.
  Paint RefreshFog(std::vector<TileNode*> inView);
  // The refresh for a walker in `cell`: what it sees within the sight radius. False (nothing done)
  // when the cell lies outside the world.
  bool Refresh(CellPoint cell, Paint& paint);

  std::vector<TileNode*> previousNodes;
};
