#pragma once
// A walker's way over the shared tile world: a four-way wavefront from the start, then a walk back
// from the target that may step diagonally where both side tiles are open (never across a wall's
// corner). The path runs target first, start last, and is eaten from its end.
#include <cstdint>
#include <vector>

#include "arena/data/MapGenerator.h"

class PathFinder {
 public:
  using TileNode = MapGenerator::TileNode;
  static constexpr int32_t kMaxWaves = 10000;
  static constexpr int32_t kMinWalkBack = 1000;

  // Searches from the tile under `origin` to the tile under `target` (with `avoidObstacles`, a
  // target on an obstacle moves back along the line towards the origin to the first ground).
  void GeneratePath(platform::Vector2 origin, platform::Vector2 target, bool avoidObstacles);
  const std::vector<TileNode*>& GetPath() const { return path; }
  // The next waypoint, taken off the path: the start tile gives `latestPosition` (a walker does not
  // snap to the centre of the tile it stands on), every other tile its centre. False when empty.
  bool TryGetNextPosition(platform::Vector2 latestPosition, platform::Vector2& next);
  // The wave value of a tile in the last search (0: not reached).
  int32_t ValueAt(const TileNode& tile) const;
  bool Reached() const { return _reached; }
  int32_t Waves() const { return _waves; }

  // Wave values, [column, row] as column * height + row: 32-bit, since a long corridor passes 3276
  // steps, where 16 bits wrap.
  std::vector<int32_t> Nodes;
  TileNode* startNode = nullptr;
  TileNode* targetNode = nullptr;
  TileNode* CurrentNode = nullptr;
  std::vector<TileNode*> path;

 private:
  int32_t& Value(const TileNode& t) { return Nodes[static_cast<size_t>(t.ColId) * _height + t.RowId]; }
  int32_t _height = 0;
  bool _reached = false;
  int32_t _waves = 0;
  std::vector<TileNode*> _frontier, _next;
};
