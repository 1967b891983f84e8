/*
 * Finds a route over the shared tile grid by spreading rising values from the start tile until the
 * target is reached, then walking back down those values. GeneratePath must run first: it stores
 * the route target first, and TryGetNextPosition takes tiles off the back, so the step nearest the
 * start comes out first. Each new call discards the previous route.
 */
#include "arena/data/PathFinder.h"

#include <algorithm>

#include "platform/base/Log.h"

using platform::Vector2;

void PathFinder::GeneratePath(Vector2 origin, Vector2 target, bool avoidObstacles) {
  Nodes.clear();
  path.clear();
  _reached = false;
  _waves = 0;
  CurrentNode = nullptr;
  MapGenerator::World& world = MapGenerator::RoomTiles();
  if (world.nodes.empty()) return;
  targetNode = MapGenerator::GetTileAtPosition(target.x, target.y);
  // For a target off the ground, samples the line back towards the origin every 0.4 and takes the
  // first ground tile. At length 1 the samples lie at 0, 0.4 and 0.8.
  if (avoidObstacles && (!targetNode || !targetNode->IsGround())) {
    const float length = Vector2::Distance(origin, target);
    const Vector2 dir = (origin - target).Normalized();
    for (int step = 0; step * 0.4f < length; ++step) {
      const Vector2 p = target + dir * (step * 0.4f);
      TileNode* t = MapGenerator::GetTileAtPosition(p.x, p.y);
      if (t && t->IsGround()) {
        targetNode = t;
        break;
      }
    }
  }
  startNode = MapGenerator::GetTileAtPosition(origin.x, origin.y);
  if (!startNode || !targetNode || startNode == targetNode || (avoidObstacles && !targetNode->IsGround())) return;

  _height = world.height;
  Nodes.assign(static_cast<size_t>(world.width) * world.height, 0);
  // Starts at 10 because 0 marks a tile no wave has reached.
  Value(*startNode) = 10;
  _frontier.assign(1, startNode);
  for (; _waves < kMaxWaves && !_reached; ++_waves) {
    _next.clear();
    for (TileNode* t : _frontier) {
      const int32_t step = Value(*t) + 10;
      // Even slots are the straight neighbours; waves do not spread diagonally.
      for (int i = 0; i < 8 && !_reached; i += 2) {
        TileNode* n = t->Neighbors[i];
        if (!n || (avoidObstacles && !n->IsGround())) continue;
        int32_t& v = Value(*n);
        if (v != 0 && v <= step) continue;
        v = step;
        _next.push_back(n);
        if (n == targetNode) _reached = true;
      }
      if (_reached) break;
    }
    if (_next.empty()) {
      platform::Log::Info("Can't MOVE!!!");
      break;
    }
    _frontier.swap(_next);
  }
  if (!_reached) return;

  // Every step back lowers the value, so no walk back is longer than the grid has tiles.
  const int32_t maxSteps = std::max<int32_t>(kMinWalkBack, static_cast<int32_t>(world.nodes.size()));
  TileNode* current = targetNode;
  for (int32_t s = 0; s < maxSteps && current; ++s) {
    path.push_back(current);
    TileNode* best = nullptr;
    int32_t bestValue = Value(*current);
    for (int i = 0; i < 8; ++i) {
      TileNode* n = current->Neighbors[i];
      if (!n || !n->IsGround()) continue;
      const int32_t v = Value(*n);
      if (v == 0 || v >= bestValue) continue;
      // Odd slots are diagonals, refused when an existing tile on either side is not ground, so
      // the route cuts no corner. Slot 7 wraps round to 0.
      if (i % 2 == 1) {
        const TileNode* a = current->Neighbors[i - 1];
        const TileNode* b = current->Neighbors[(i + 1) % 8];
        if ((a && !a->IsGround()) || (b && !b->IsGround())) continue;
      }
      best = n;
      bestValue = v;
    }
    current = best;
  }
}

bool PathFinder::TryGetNextPosition(Vector2 latestPosition, Vector2& next) {
  if (path.empty()) return false;
  CurrentNode = path.back();
  path.pop_back();
  // The start tile yields the caller's own position, which avoids a detour to its centre.
  next = CurrentNode == startNode ? latestPosition : CurrentNode->Center;
  return true;
}

int32_t PathFinder::ValueAt(const TileNode& tile) const {
  // Values are stored column by column, unlike the world's row-by-row tiles: at height 56, column
  // 2, row 3 is index 115.
  const size_t i = static_cast<size_t>(tile.ColId) * _height + tile.RowId;
  return i < Nodes.size() ? Nodes[i] : 0;
}
