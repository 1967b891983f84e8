/*
 * Feeds two tile map layers from the shared fog bookkeeping: one for cells out of view, one for
 * cells never seen. The first fill covers the cells in a single pass; after that a cell change
 * stores the walker's position and queues a refresh, which asks the bookkeeping for the
 * differences and paints them. Bookkeeping, last position and initialised flag are static, so they
 * belong to the current instance and must be cleared when it goes.
 */
#include "arena/client/world/tileworld/FogOfWar.h"

#include <exception>

#include "platform/base/Log.h"
#include "platform/core/Callbacks.h"
#include "platform/core/ResetList.h"

using namespace platform;

namespace world {

void FogOfWar::OnFirstFrame() {
  if (!Fog) Fog = GetComponent<Tilemap>();
  if (!Darkness && Object()->ChildCount() > 0) Darkness = Object()->GetChild(0)->GetComponent<Tilemap>();
  FogMap = std::make_unique<::FogMap>();
  if (!FogIsOn) {
    Object()->SetActive(false);
    return;
  }
  // UpdatePosition may fill the fog before this callback runs, so the flag is tested again to
  // avoid a second fill.
  Callbacks::AtEndOfFrame(this, [this] {
    if (!isFogInitialized) InitializeFog();
  });
}

void FogOfWar::OnDestroyed() {
  // A destroyed object that is not the current instance must leave the shared state alone, hence
  // the test before the release.
  if (Instance() == this) {
    isFogInitialized = false;
    FogMap.reset();
  }
  instance.Release(this);
}

void FogOfWar::UpdatePosition(CellPoint cell) {
  FogOfWar* fog = Instance();
  if (!fog || !fog->FogIsOn) return;
  if (!isFogInitialized) fog->InitializeFog();
  LastPosition = cell;
  // The refresh reads LastPosition when it runs, so two moves in one frame both refresh for the
  // later cell.
  Callbacks::AtEndOfFrame(fog, [fog] { fog->RefreshFog(); });
}

bool FogOfWar::InitializeFog() {
  Log::Info("FogOfWar ---- Initializing!");
  if (!FogMap) FogMap = std::make_unique<::FogMap>();
  try {
    const std::vector<CellPoint> cells = ::FogMap::InitializeFog();
    if (!cells.empty()) {
      std::vector<Vector3Int> at;
      at.reserve(cells.size());
      for (CellPoint c : cells) at.push_back({c.x, c.y});
      const std::vector<std::shared_ptr<TileBase>> tiles(at.size(), _fogTile);
      if (Tilemap* fog = Fog.Get()) fog->SetTiles(at, tiles);
      if (Tilemap* dark = Darkness.Get()) dark->SetTiles(at, tiles);
    }
    // Set only after both layers are filled: an exception leaves it unset, and the next
    // UpdatePosition tries again.
    isFogInitialized = true;
  } catch (const std::exception& e) {
    Log::Error(std::string("ERROR: ") + e.what() + " StackTrace: (none)");
  }
  return isFogInitialized;
}

void FogOfWar::Paint(Tilemap& map, const std::vector<CellPoint>& clear, const std::vector<CellPoint>& cover) {
  std::vector<Vector3Int> at;
  std::vector<std::shared_ptr<TileBase>> tiles;
  at.reserve(clear.size() + cover.size());
  for (CellPoint c : clear) at.push_back({c.x, c.y});
  // The added entries are null tiles, which empty their cells. With 2 cells to clear and 3 to
  // cover, the list is two nulls followed by three fog tiles, in step with the positions.
  tiles.resize(at.size());
  for (CellPoint c : cover) {
    at.push_back({c.x, c.y});
    tiles.push_back(_fogTile);
  }
  if (!at.empty()) map.SetTiles(at, tiles);
}

void FogOfWar::RefreshFog() {
  if (!FogIsOn || !FogMap) return;
  ::FogMap::Paint paint;
  if (!FogMap->Refresh(LastPosition, paint)) return;
  ++_refreshes;
  if (Tilemap* fog = Fog.Get()) Paint(*fog, paint.fogCleared, paint.fogCovered);
  // Darkness is only ever taken away here: a cell once seen can fall back under fog but not under
  // darkness.
  if (Tilemap* dark = Darkness.Get()) Paint(*dark, paint.darknessCleared, {});
}

}  // namespace world

namespace {
const bool kReset = platform::ResetList::Add("fog of war", [] {
  world::FogOfWar::FogMap.reset();
  world::FogOfWar::LastPosition = {};
  world::FogOfWar::isFogInitialized = false;
});
}  // namespace
