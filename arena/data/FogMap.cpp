/*
 * Works out which cells the darkness and fog layers must change when the view moves. Refresh turns
 * a world cell into a tile and gathers the tiles in sight; RefreshFog compares them with
 * previousNodes, which it then replaces, so successive calls on one object depend on each other.
 */
#include "arena/data/FogMap.h"

#include "platform/base/Log.h"

std::vector<CellPoint> FogMap::InitializeFog() {
  std::vector<CellPoint> cells;
  MapGenerator::World& w = MapGenerator::RoomTiles();
  cells.reserve(w.nodes.size());
  for (const TileNode& t : w.nodes) cells.push_back(t.Position);
  return cells;
}

FogMap::Paint FogMap::RefreshFog(std::vector<TileNode*> inView) {
  Paint paint;
  paint.darknessCleared.reserve(inView.size());
  for (TileNode* t : inView) {
    t->IsDirty = false;
    paint.darknessCleared.push_back(t->Position);
  }
  // Must follow the loop that clears the marks: a tile in both views has to end up marked here, or
  // the next loop would take it for newly seen.
  for (TileNode* t : previousNodes) t->IsDirty = true;
  for (auto it = inView.rbegin(); it != inView.rend(); ++it) {
    TileNode* t = *it;
    t->SetTileVisibility(TileVisibility::Revealed);
    if (t->IsDirty) {
      t->IsDirty = false;  // in view before as well
    } else {
      t->IsDirty = true;
      paint.fogCleared.push_back(t->Position);
    }
  }
  // Newly seen tiles carry the mark too now, but only the previous view is walked below, where a
  // mark means "left the view".
  for (TileNode* t : previousNodes)
    if (t->IsDirty) t->SetTileVisibility(TileVisibility::Fogged);
  for (TileNode* t : previousNodes) {
    if (!t->IsDirty) continue;
    if (t->IsSurroundedByVisible()) {
      t->SetTileVisibility(TileVisibility::Revealed);
      // Kept tiles join the stored view, so the next refresh treats them as already seen.
      inView.push_back(t);
    } else {
      paint.fogCovered.push_back(t->Position);
    }
  }
  previousNodes = std::move(inView);
  return paint;
}

bool FogMap::Refresh(CellPoint cell, Paint& paint) {
  MapGenerator::World& w = MapGenerator::RoomTiles();
  TileNode* tile = w.At(cell.x - w.xMin, cell.y - w.yMin);
  if (w.nodes.empty() || !tile) {
    platform::Log::Info("FOG tile not found!: (" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")");
    return false;
  }
  paint = RefreshFog(tile->GetSurroundingTiles(kSightRadius));
  return true;
}
