#include "platform/render/Tilemap.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderView.h"
#include "platform/base/Saturate.h"

namespace platform {
namespace {

// Quarter turn counter-clockwise.
Vector3Int Turn(Vector3Int o, int quarters) {
  for (int i = 0; i < (quarters & 3); ++i) o = {-o.y, o.x};
  return o;
}

uint32_t CellHash(Vector3Int c) {
  uint32_t h = static_cast<uint32_t>(c.x) * 73856093u ^ static_cast<uint32_t>(c.y) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  return h ^ (h >> 15);
}

}  // namespace

// ---- RuleTile ----

const RuleTile::Rule* RuleTile::Match(Vector3Int cell, const Tilemap& map, int* quarterTurns) const {
  for (const Rule& rule : rules) {
    int turns = rule.transform == Transform::Rotated ? 4 : 1;
    for (int q = 0; q < turns; ++q) {
      bool ok = true;
      for (size_t i = 0; i < 8 && ok; ++i) {
        Neighbor want = rule.neighbors[i];
        if (want == Neighbor::DontCare) continue;
        bool same = IsSame(map.GetTile(cell + Turn(kOffsets[i], q)));
        ok = (want == Neighbor::This) == same;
      }
      if (ok) {
        if (quarterTurns) *quarterTurns = q;
        return &rule;
      }
    }
  }
  return nullptr;
}

TileData RuleTile::GetTileData(Vector3Int cell, const Tilemap& map) const {
  int q = 0;
  const Rule* rule = Match(cell, map, &q);
  if (!rule || rule->sprites.empty()) return {defaultSprite, color, 0};
  // The random pick depends only on the cell, so a refresh never changes the picture.
  size_t pick = rule->output == Output::Random ? CellHash(cell) % rule->sprites.size() : 0;
  return {rule->sprites[pick], color, q};
}

// ---- Tilemap ----

void Tilemap::Place(Vector3Int cell, std::shared_ptr<TileBase> tile, std::vector<Vector3Int>& dirty) {
  cell.z = 0;
  uint64_t key = Key(cell);
  if (!tile) {
    if (_cells.erase(key) == 0) return;
  } else {
    auto& c = _cells[key];
    c.pos = cell;
    c.tile = std::move(tile);
  }
  dirty.push_back(cell);
  for (auto o : RuleTile::kOffsets) dirty.push_back(cell + o);
}

void Tilemap::Resolve(const std::vector<Vector3Int>& dirty) {
  // A cell named several times (the shared neighbour of changed cells) resolves once; what a cell
  // shows depends on the tiles placed, not on what the others show, so the order does not matter.
  if (++_pass == 0) {
    for (auto& [k, c] : _cells) c.resolved = 0;
    _pass = 1;
  }
  for (Vector3Int p : dirty) {
    auto it = _cells.find(Key(p));
    if (it == _cells.end() || it->second.resolved == _pass) continue;
    it->second.resolved = _pass;
    try {
      it->second.shown = it->second.tile->GetTileData(p, *this);
    } catch (const std::exception& e) {
      Log::Error("tile " + it->second.tile->name + " failed: " + e.what());
      it->second.shown = {};
    }
  }
}

void Tilemap::SetTile(Vector3Int cell, std::shared_ptr<TileBase> tile) {
  std::vector<Vector3Int> dirty;
  TileBase* placed = tile.get();
  Place(cell, std::move(tile), dirty);
  Resolve(dirty);
  if (placed) placed->StartUp({cell.x, cell.y}, *this);
}

void Tilemap::SetTiles(const std::vector<Vector3Int>& cells, const std::vector<std::shared_ptr<TileBase>>& tiles) {
  std::vector<Vector3Int> dirty;
  dirty.reserve(cells.size() * 9);
  for (size_t i = 0; i < cells.size(); ++i) Place(cells[i], i < tiles.size() ? tiles[i] : nullptr, dirty);
  Resolve(dirty);
  for (size_t i = 0; i < cells.size() && i < tiles.size(); ++i)
    if (tiles[i]) tiles[i]->StartUp({cells[i].x, cells[i].y}, *this);
}

TileBase* Tilemap::GetTile(Vector3Int cell) const {
  cell.z = 0;
  auto it = _cells.find(Key(cell));
  return it == _cells.end() ? nullptr : it->second.tile.get();
}

void Tilemap::ClearAllTiles() { _cells.clear(); }

TileData Tilemap::GetTileData(Vector3Int cell) const {
  cell.z = 0;
  auto it = _cells.find(Key(cell));
  return it == _cells.end() ? TileData{} : it->second.shown;
}

void Tilemap::RefreshTile(Vector3Int cell) { Resolve({Vector3Int{cell.x, cell.y}}); }

void Tilemap::RefreshAllTiles() {
  std::vector<Vector3Int> all;
  all.reserve(_cells.size());
  for (auto& [k, c] : _cells) all.push_back(c.pos);
  Resolve(all);
}

Vector2 Tilemap::CellSize() const {
  if (Object())
    if (Grid* g = Object()->GetComponentInParent<Grid>()) return g->CellSize();
  return {1, 1};
}

Vector3Int Tilemap::WorldToCell(Vector3 world) const {
  Vector3 local = Object() ? Object()->InverseTransformPoint(world) : world;
  Vector2 cs = CellSize();
  return {SaturateFloor<int>(local.x / cs.x), SaturateFloor<int>(local.y / cs.y), 0};
}

Vector3 Tilemap::CellToWorld(Vector3Int cell) const {
  Vector2 cs = CellSize();
  Vector3 local{static_cast<float>(cell.x) * cs.x, static_cast<float>(cell.y) * cs.y, 0};
  return Object() ? Object()->TransformPoint(local) : local;
}

Vector3 Tilemap::GetCellCenterWorld(Vector3Int cell) const {
  Vector2 cs = CellSize();
  Vector3 local{(static_cast<float>(cell.x) + 0.5f) * cs.x, (static_cast<float>(cell.y) + 0.5f) * cs.y, 0};
  return Object() ? Object()->TransformPoint(local) : local;
}

void Tilemap::Bounds(Vector3Int& min, Vector3Int& max) const {
  min = max = {};
  bool first = true;
  for (auto& [k, c] : _cells) {
    if (first) {
      min = max = c.pos;
      first = false;
      continue;
    }
    min = {std::min(min.x, c.pos.x), std::min(min.y, c.pos.y)};
    max = {std::max(max.x, c.pos.x), std::max(max.y, c.pos.y)};
  }
}

void Tilemap::DrawCell(RenderView& view, const Cell& c, Vector2 cs, const Tilemap* above) {
  const TileData& d = c.shown;
  if (!d.sprite || !d.sprite->GetTexture()) return;
  if (above && above->_cells.contains(Key(c.pos))) return;
  float x0 = static_cast<float>(c.pos.x) * cs.x, y0 = static_cast<float>(c.pos.y) * cs.y;
  Vector3 corners[4] = {Object()->TransformPoint({x0, y0, 0}), Object()->TransformPoint({x0 + cs.x, y0, 0}),
                        Object()->TransformPoint({x0 + cs.x, y0 + cs.y, 0}), Object()->TransformPoint({x0, y0 + cs.y, 0})};
  // A turned tile shows its picture turned: shift which corner gets which picture corner.
  Vector3 turned[4];
  for (int i = 0; i < 4; ++i) turned[i] = corners[(i + d.rotation) & 3];
  Color col{d.color.r * _color.r, d.color.g * _color.g, d.color.b * _color.b, d.color.a * _color.a};
  view.DrawQuad(*d.sprite->GetTexture(), d.sprite->Rect(), turned, col, _material);
}

void Tilemap::Draw(RenderView& view) {
  if (_cells.empty() || !Object()) return;
  Vector2 cs = CellSize();
  const Tilemap* above = _coveredBy.Get();
  if (above && !(above->Enabled() && above->Object() && above->Object()->ActiveInHierarchy())) above = nullptr;
  // Only the cells inside the view: the rays through its corners meet the map's plane.
  const Camera& cam = view.GetCamera();
  float z = Object()->Position().z;
  bool culled = Object()->Rotation() == 0;
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (Vector2 v : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
    auto hit = cam.ViewportPointToRay(v).IntersectPlaneZ(z);
    if (!hit) {
      culled = false;
      break;
    }
    minX = std::min(minX, hit->x), maxX = std::max(maxX, hit->x);
    minY = std::min(minY, hit->y), maxY = std::max(maxY, hit->y);
  }
  if (culled) {
    Vector3Int a = WorldToCell({minX, minY, z}), b = WorldToCell({maxX, maxY, z});
    int lo_x = std::min(a.x, b.x) - 1, hi_x = std::max(a.x, b.x) + 1;
    int lo_y = std::min(a.y, b.y) - 1, hi_y = std::max(a.y, b.y) + 1;
    double area = (static_cast<double>(hi_x) - lo_x + 1) * (static_cast<double>(hi_y) - lo_y + 1);
    if (area < static_cast<double>(_cells.size())) {
      for (int y = hi_y; y >= lo_y; --y)
        for (int x = lo_x; x <= hi_x; ++x) {
          auto it = _cells.find(Key({x, y}));
          if (it != _cells.end()) DrawCell(view, it->second, cs, above);
        }
      return;
    }
    for (auto& [k, c] : _cells)
      if (c.pos.x >= lo_x && c.pos.x <= hi_x && c.pos.y >= lo_y && c.pos.y <= hi_y) DrawCell(view, c, cs, above);
    return;
  }
  for (auto& [k, c] : _cells) DrawCell(view, c, cs, above);
}

}  // namespace platform
