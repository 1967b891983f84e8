/*
 * Stores placed tiles sparsely by cell and draws the part of them a camera sees. Placing a tile
 * marks its cell and the eight around it dirty; Resolve then asks the tile in a dirty cell what it
 * shows, keeps the answer, and raises the change count of the cell's chunk. Draw finds the visible
 * cell range and first tries chunks kept as single textures, whose versions come from those
 * counts; when that path declines, it draws cell by cell. Drawing uses the kept answers, so a tile
 * whose look changes by other means shows it after a refresh.
 */
#include "platform/render/Tilemap.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameNotes.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderView.h"
#include "platform/render/SoftBlit.h"
#include "platform/base/Saturate.h"

namespace platform {
namespace {

// Quarter turn counter-clockwise.
Vector3Int Turn(Vector3Int o, int quarters) {
  // The mask makes four turns the same as none and also copes with negative counts: -1 & 3 is 3.
  // One turn takes (1, 0) to (0, 1), the next to (-1, 0).
  for (int i = 0; i < (quarters & 3); ++i) o = {-o.y, o.x};
  return o;
}

// Unsigned arithmetic wraps by definition, so negative cells hash too. The shifts bring high bits
// down, since the caller keeps just a remainder by a small sprite count.
uint32_t CellHash(Vector3Int c) {
  uint32_t h = static_cast<uint32_t>(c.x) * 73856093u ^ static_cast<uint32_t>(c.y) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  return h ^ (h >> 15);
}

// Shared by every tilemap and read at the start of DrawChunks; switching it off leaves chunks
// already built in place.
bool g_chunkPictures = true;

// As the view converts a colour for drawing.
SDL_Color ToSdl(Color c) {
  // Clamped before scaling, so a tint product of 1.5 becomes 255 instead of running past the byte.
  return {SaturateRound<Uint8>(math::Clamp01(c.r) * 255), SaturateRound<Uint8>(math::Clamp01(c.g) * 255),
          SaturateRound<Uint8>(math::Clamp01(c.b) * 255), SaturateRound<Uint8>(math::Clamp01(c.a) * 255)};
}

// Whether every pixel of a sprite's picture is opaque (kept per picture and rectangle).
bool OpaqueSprite(const Sprite& sprite) {
  const std::shared_ptr<Texture>& texture = sprite.GetTexture();
  const IntRect r = sprite.Rect();
  // Nothing to show cannot hide anything, so the answer is no, and it is not kept.
  if (!texture || r.width <= 0 || r.height <= 0) return false;
  struct Key {
    uint64_t texture;
    int x, y, w, h;
    bool operator==(const Key&) const = default;
  };
  struct Hash {
    size_t operator()(const Key& k) const {
      // Coordinates pass through uint32_t so that a negative one does not spread its sign over the
      // upper bits. Collisions cost time but not correctness, since Key compares all its fields.
      return std::hash<uint64_t>()(k.texture) ^ (static_cast<size_t>(static_cast<uint32_t>(k.x)) * 31 + static_cast<uint32_t>(k.y)) * 131 ^
             (static_cast<size_t>(static_cast<uint32_t>(k.w)) << 20) ^ static_cast<uint32_t>(k.h);
    }
  };
  // Never deleted, so it outlives static destruction at exit. An answer is kept under the
  // picture's Id for good, which relies on the pixels behind an Id staying the same.
  static auto* known = new std::unordered_map<Key, bool, Hash>();
  const Key key{texture->Id(), r.x, r.y, r.width, r.height};
  if (auto it = known->find(key); it != known->end()) return it->second;
  // A rectangle reaching past the picture counts as not opaque. Testing this first also keeps the
  // loop below from asking for pixels outside it.
  bool opaque = r.x >= 0 && r.y >= 0 && r.x + r.width <= texture->Width() && r.y + r.height <= texture->Height();
  for (int y = r.y; y < r.y + r.height && opaque; ++y)
    for (int x = r.x; x < r.x + r.width && opaque; ++x) opaque = (texture->Pixel(x, y) >> 24) == 255;
  (*known)[key] = opaque;
  return opaque;
}

}  // namespace

// ---- RuleTile ----

const RuleTile::Rule* RuleTile::Match(Vector3Int cell, const Tilemap& map, int* quarterTurns) const {
  // The first rule that fits wins, so their order is their priority. A rotated rule is tried at 0
  // to 3 quarter turns before the next rule gets its chance.
  for (const Rule& rule : rules) {
    int turns = rule.transform == Transform::Rotated ? 4 : 1;
    for (int q = 0; q < turns; ++q) {
      bool ok = true;
      for (size_t i = 0; i < 8 && ok; ++i) {
        Neighbor want = rule.neighbors[i];
        if (want == Neighbor::DontCare) continue;
        // The rule's pattern is turned, not the map: at q = 1 a demand on the neighbour at (1, 0)
        // is tested at (0, 1). An empty neighbour reaches IsSame as null.
        bool same = IsSame(map.GetTile(cell + Turn(kOffsets[i], q)));
        // This needs a matching neighbour; the other remaining demand needs one that does not
        // match.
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
  // A fitting rule without sprites still ends the search: the default sprite is shown, unturned,
  // and later rules are not consulted.
  if (!rule || rule->sprites.empty()) return {defaultSprite, color, 0};
  // The random pick depends only on the cell, so a refresh never changes the picture.
  size_t pick = rule->output == Output::Random ? CellHash(cell) % rule->sprites.size() : 0;
  // The turn that made the rule fit travels with the sprite, so DrawCell can turn the picture the
  // same way.
  return {rule->sprites[pick], color, q};
}

// ---- Tilemap ----

void Tilemap::Place(Vector3Int cell, std::shared_ptr<TileBase> tile, std::vector<Vector3Int>& dirty) {
  // Keys must not depend on z: cells differing only there are one cell.
  cell.z = 0;
  uint64_t key = Key(cell);
  if (!tile) {
    // Clearing an empty cell changes nothing, so no neighbour has to resolve again.
    if (_cells.erase(key) == 0) return;
  } else {
    auto& c = _cells[key];
    c.pos = cell;
    c.tile = std::move(tile);
  }
  // Neighbours are marked because rule tiles choose by what surrounds them. An erased cell is
  // marked as well, so that its chunk's count rises.
  dirty.push_back(cell);
  for (auto o : RuleTile::kOffsets) dirty.push_back(cell + o);
}

void Tilemap::Resolve(const std::vector<Vector3Int>& dirty) {
  // A cell named several times (the shared neighbour of changed cells) resolves once; what a cell
  // shows depends on the tiles placed, not on what the others show, so the order does not matter.
  if (++_pass == 0) {
    // The pass number has wrapped to 0. Marks from long ago could equal a coming number and make a
    // cell be skipped, so they are wiped and counting restarts at 1.
    for (auto& [k, c] : _cells) c.resolved = 0;
    _pass = 1;
  }
  // Every chunk with a dirty cell shows something else now; dirty cells come in runs of neighbours,
  // most in the chunk of the one before.
  uint64_t lastChunk = 0;
  // Null means no chunk yet; key 0 could not say that, being the real chunk (0, 0). The pointer is
  // held across insertions, so the container must not move its elements.
  uint32_t* lastCount = nullptr;
  for (Vector3Int p : dirty) {
    const uint64_t chunk = Key({ChunkOf(p.x), ChunkOf(p.y)});
    if (!lastCount || chunk != lastChunk) lastChunk = chunk, lastCount = &_chunkChanges[chunk];
    // Raised before the cell is looked up, so a chunk that lost a tile also ages. Repeats may
    // raise it several times; the chunk pictures test only whether it differs.
    ++*lastCount;
    auto it = _cells.find(Key(p));
    if (it == _cells.end() || it->second.resolved == _pass) continue;
    it->second.resolved = _pass;
    try {
      it->second.shown = it->second.tile->GetTileData(p, *this);
    } catch (const std::exception& e) {
      // One failing tile is logged and left blank, and the remaining dirty cells still resolve.
      Log::Error("tile " + it->second.tile->name + " failed: " + e.what());
      it->second.shown = {};
    }
  }
}

void Tilemap::SetTile(Vector3Int cell, std::shared_ptr<TileBase> tile) {
  std::vector<Vector3Int> dirty;
  // Taken before the pointer is moved away; the cell's own reference keeps the tile alive for
  // StartUp, which runs once the surroundings are resolved.
  TileBase* placed = tile.get();
  Place(cell, std::move(tile), dirty);
  Resolve(dirty);
  if (placed) placed->StartUp({cell.x, cell.y}, *this);
}

// Resolves once after everything is placed, so rule tiles see the finished layout. Cells beyond
// the end of tiles are cleared: with three cells and two tiles, the third is emptied. A cell
// listed twice keeps the later tile.
void Tilemap::SetTiles(const std::vector<Vector3Int>& cells, const std::vector<std::shared_ptr<TileBase>>& tiles) {
  std::vector<Vector3Int> dirty;
  dirty.reserve(cells.size() * 9);
  for (size_t i = 0; i < cells.size(); ++i) Place(cells[i], i < tiles.size() ? tiles[i] : nullptr, dirty);
  Resolve(dirty);
  for (size_t i = 0; i < cells.size() && i < tiles.size(); ++i)
    if (tiles[i]) tiles[i]->StartUp({cells[i].x, cells[i].y}, *this);
}

// The pointer is borrowed: the cell keeps ownership, and replacing or clearing the tile may end
// its life. Null means an empty cell.
TileBase* Tilemap::GetTile(Vector3Int cell) const {
  cell.z = 0;
  auto it = _cells.find(Key(cell));
  return it == _cells.end() ? nullptr : it->second.tile.get();
}

void Tilemap::ClearAllTiles() {
  _cells.clear();
  _chunkChanges.clear();
  // Change counts start over here. A chunk that stood at 9 and gets one new inner tile stands at 9
  // again; the new generation is what tells the two apart.
  ++_generation;
}

void Tilemap::SetChunkPictures(bool on) { g_chunkPictures = on; }

// Generation in the upper half, change count in the lower: generation 2 with 9 changes gives
// 0x200000009.
uint64_t Tilemap::ChunkVersion(uint64_t chunkKey) const {
  auto it = _chunkChanges.find(chunkKey);
  return (static_cast<uint64_t>(_generation) << 32) | (it == _chunkChanges.end() ? 0u : it->second);
}

TileData Tilemap::GetTileData(Vector3Int cell) const {
  cell.z = 0;
  auto it = _cells.find(Key(cell));
  return it == _cells.end() ? TileData{} : it->second.shown;
}

// Neighbours are left alone, but the chunk's count rises, so its kept picture is rebuilt.
void Tilemap::RefreshTile(Vector3Int cell) { Resolve({Vector3Int{cell.x, cell.y}}); }

void Tilemap::RefreshAllTiles() {
  std::vector<Vector3Int> all;
  all.reserve(_cells.size());
  for (auto& [k, c] : _cells) all.push_back(c.pos);
  Resolve(all);
}

// The grid may sit on any parent; without an object or a grid, cells are one unit square.
Vector2 Tilemap::CellSize() const {
  if (Object())
    if (Grid* g = Object()->GetComponentInParent<Grid>()) return g->CellSize();
  return {1, 1};
}

Vector3Int Tilemap::WorldToCell(Vector3 world) const {
  Vector3 local = Object() ? Object()->InverseTransformPoint(world) : world;
  Vector2 cs = CellSize();
  // Floored, not truncated: with unit cells, -0.5 belongs to cell -1, while truncation would put
  // it in cell 0 along with 0.5.
  return {SaturateFloor<int>(local.x / cs.x), SaturateFloor<int>(local.y / cs.y), 0};
}

// Gives the cell's corner with the lowest local x and y, not its middle; GetCellCenterWorld adds
// half a cell.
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

// Both ends are inclusive. An empty map gives zeros for both, the same as a map with one tile at
// the origin.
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

// Relies on Draw having checked Object() and set _unturned for this frame. A cell also present in
// the covering map is skipped.
void Tilemap::DrawCell(RenderView& view, const Cell& c, Vector2 cs, const Tilemap* above) {
  const TileData& d = c.shown;
  if (!d.sprite || !d.sprite->GetTexture()) return;
  if (above && above->_cells.contains(Key(c.pos))) return;
  float x0 = static_cast<float>(c.pos.x) * cs.x, y0 = static_cast<float>(c.pos.y) * cs.y;
  Vector3 corners[4];
  corners[0] = Object()->TransformPoint({x0, y0, 0});
  corners[2] = Object()->TransformPoint({x0 + cs.x, y0 + cs.y, 0});
  if (_unturned) {
    // Unturned, a corner's world x follows from its local x alone and y from y: the other two
    // corners share them with these.
    corners[1] = {corners[2].x, corners[0].y, corners[0].z};
    corners[3] = {corners[0].x, corners[2].y, corners[0].z};
  } else {
    corners[1] = Object()->TransformPoint({x0 + cs.x, y0, 0});
    corners[3] = Object()->TransformPoint({x0, y0 + cs.y, 0});
  }
  // A turned tile shows its picture turned: shift which corner gets which picture corner.
  Vector3 turned[4];
  // With rotation 1, picture corner 0 lands on corners[1], the lower right: a counter-clockwise
  // quarter turn, matching Turn.
  for (int i = 0; i < 4; ++i) turned[i] = corners[(i + d.rotation) & 3];
  Color col{d.color.r * _color.r, d.color.g * _color.g, d.color.b * _color.b, d.color.a * _color.a};
  view.DrawQuad(*d.sprite->GetTexture(), d.sprite->Rect(), turned, col, _material);
}

// False means the chunk cannot be one picture and its cells must be drawn singly; true with empty
// set means there is nothing to draw. The old texture is dropped first, so a failure leaves no
// stale picture behind.
bool Tilemap::BuildChunk(RenderView& view, Chunk& chunk, int chunkX, int chunkY, int cellW, int cellH, const Tilemap* above) {
  chunk.device.Invalidate();
  chunk.empty = false;
  constexpr int n = kChunkCells;
  SDL_Surface* pixels = nullptr;
  auto fail = [&] {
    if (pixels) SDL_FreeSurface(pixels);
    return false;
  };
  // Each cell's pixels exactly as a draw of its own would blend them: its picture, or the kept
  // copy scaled to the cell and tinted. Cells never overlap, so copying them side by side and
  // blending the whole gives the same pixels.
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      // Pixel rows run downwards and cell rows upwards, so j = 0 is the chunk's highest cell row.
      const Vector3Int cell{chunkX * n + i, chunkY * n + n - 1 - j};
      auto it = _cells.find(Key(cell));
      if (it == _cells.end()) continue;
      const TileData& d = it->second.shown;
      if (!d.sprite || !d.sprite->GetTexture() || d.sprite->GetTexture()->Width() <= 0) continue;
      if (above && above->_cells.contains(Key(cell))) continue;
      // The row copy below cannot turn a picture, so one turned tile sends the whole chunk to
      // single draws.
      if (d.rotation & 3) return fail();
      const SDL_Color c = ToSdl({d.color.r * _color.r, d.color.g * _color.g, d.color.b * _color.b, d.color.a * _color.a});
      if (c.a == 0) continue;
      Texture& texture = *d.sprite->GetTexture();
      const IntRect r = d.sprite->Rect();
      // At its own size and untinted, a sprite is copied straight from its picture at r; otherwise
      // from a scaled, tinted copy that starts at (0, 0). Either surface belongs to the texture
      // and is not freed here.
      const bool plain = r.width == cellW && r.height == cellH && c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
      SDL_Surface* from = plain ? texture.Surface() : texture.VariantSurface(r, cellW, cellH, c, IntRect{0, 0, cellW, cellH});
      // The copy below moves raw four-byte pixels, so both sides must share this format and be
      // readable without a lock.
      if (!from || from->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(from)) return fail();
      const int fx = plain ? r.x : 0, fy = plain ? r.y : 0;
      if (fx < 0 || fy < 0 || fx + cellW > from->w || fy + cellH > from->h) return fail();
      // Made at the first visible cell, so an empty chunk costs no surface. Cleared to zero, so
      // cells left out stay transparent.
      if (!pixels) {
        pixels = SDL_CreateRGBSurfaceWithFormat(0, n * cellW, n * cellH, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!pixels) return false;
        SDL_FillRect(pixels, nullptr, 0);
      }
      // Row by row, since the two surfaces may have different pitches. For cells 32 pixels wide,
      // column i = 2 starts 2 * 32 * 4 = 256 bytes into the row.
      for (int y = 0; y < cellH; ++y)
        std::memcpy(static_cast<uint8_t*>(pixels->pixels) + static_cast<ptrdiff_t>(j * cellH + y) * pixels->pitch + i * cellW * 4,
                    static_cast<const uint8_t*>(from->pixels) + static_cast<ptrdiff_t>(fy + y) * from->pitch + fx * 4,
                    static_cast<size_t>(cellW) * 4);
    }
  if (!pixels) {
    chunk.empty = true;
    return true;
  }
  // A single missing cell leaves clear pixels, so the chunk is then blended.
  bool opaque = true;
  for (int y = 0; y < pixels->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels->pixels) + static_cast<ptrdiff_t>(y) * pixels->pitch);
    for (int x = 0; x < pixels->w && opaque; ++x) opaque = (row[x] >> 24) == 255;
  }
  SDL_Texture* texture = chunk.device.Get(view.Sdl(), pixels);
  SDL_FreeSurface(pixels);  // the renderer keeps its own copy; a stale chunk is drawn again from its cells
  if (!texture) return false;
  // A chunk of opaque cells is a plain copy, which software renderers do far faster than a blend.
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return true;
}

// Returns false only before anything is drawn, so the caller can start afresh with single cells.
// Once past the size tests it handles the whole range, failed chunks included.
bool Tilemap::DrawChunks(RenderView& view, Vector2 cs, const Tilemap* above, int loX, int hiX, int loY, int hiY) {
  if (!g_chunkPictures || !view.Software() || !view.Upright() || _material.kind != MaterialKind::Default) return false;
  // Cells of a whole number of pixels, small enough that a draw call costs more than the pixels.
  SDL_FPoint a, b;
  if (!view.Project(Object()->TransformPoint({0, 0, 0}), a) || !view.Project(Object()->TransformPoint({cs.x, cs.y, 0}), b))
    return false;
  // Screen y grows downwards, hence the swapped order for the height.
  const float w = b.x - a.x, h = a.y - b.y;
  const int cellW = SaturateRound<int>(w), cellH = SaturateRound<int>(h);
  // Allows for float error: 32.0004 passes as 32, while 32.01 would drift visibly over many cells
  // and is turned down.
  if (cellW < 1 || cellH < 1 || cellW > kChunkMaxCellPixels || cellH > kChunkMaxCellPixels ||
      std::fabs(w - static_cast<float>(cellW)) > 1e-3f || std::fabs(h - static_cast<float>(cellH)) > 1e-3f)
    return false;
  const long long frame = RenderSystem::FramesDrawn();
  ChunkSet* set = nullptr;
  for (ChunkSet& s : _chunkSets)
    if (s.cellW == cellW && s.cellH == cellH) set = &s;
  // One set for each cell size in pixels, so views at different zooms do not rebuild each other's
  // chunks. The pointer stays good because the vector neither grows nor shrinks again until the
  // sweep at the end.
  if (!set) {
    _chunkSets.push_back({cellW, cellH, {}});
    set = &_chunkSets.back();
  }
  SDL_Renderer* sdl = view.Sdl();
  constexpr int n = kChunkCells;
  auto drawChunk = [&](int cx, int cy, uint64_t key) {
    std::unique_ptr<Chunk>& slot = set->chunks[key];
    if (!slot) slot = std::make_unique<Chunk>();
    Chunk& chunk = *slot;
    chunk.drawn = frame;
    const uint64_t version = ChunkVersion(key);
    // The top bit tells a covering map whose version is 0 from no covering map at all, so gaining
    // or losing one forces a rebuild.
    const uint64_t aboveVersion = above ? (above->ChunkVersion(key) | (uint64_t{1} << 63)) : 0;
    // An empty chunk has no texture, so it is not asked for one; otherwise it would be rebuilt at
    // every draw.
    if (chunk.version != version || chunk.aboveVersion != aboveVersion || (!chunk.empty && !chunk.device.Current(sdl))) {
      chunk.version = version;
      chunk.aboveVersion = aboveVersion;
      chunk.failed = !BuildChunk(view, chunk, cx, cy, cellW, cellH, above);
      if (chunk.failed) chunk.version = 0;  // tried again next frame (a kept copy may be ready then)
    }
    if (chunk.failed) {
      // The fallback keeps to the visible range, though the chunk may reach past it.
      for (int y = cy * n + n - 1; y >= cy * n; --y)
        for (int x = cx * n; x < cx * n + n; ++x)
          if (x >= loX && x <= hiX && y >= loY && y <= hiY)
            if (auto it = _cells.find(Key({x, y})); it != _cells.end()) DrawCell(view, it->second, cs, above);
      return;
    }
    SDL_Texture* texture = chunk.empty ? nullptr : chunk.device.Current(sdl);
    if (!texture) return;
    // Placed as its top-left cell would be drawn on its own.
    const float x0 = static_cast<float>(cx * n) * cs.x, y0 = static_cast<float>(cy * n + n - 1) * cs.y;
    SDL_FPoint p[4];
    const Vector3 corners[4] = {{x0, y0, 0}, {x0 + cs.x, y0, 0}, {x0 + cs.x, y0 + cs.y, 0}, {x0, y0 + cs.y, 0}};
    for (int i = 0; i < 4; ++i)
      if (!view.Project(Object()->TransformPoint(corners[i]), p[i])) return;
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (int i = 1; i < 4; ++i) {
      minX = std::min(minX, p[i].x), maxX = std::max(maxX, p[i].x);
      minY = std::min(minY, p[i].y), maxY = std::max(maxY, p[i].y);
    }
    // Centred on the projected cell, then rounded once for the whole chunk: corners at 10 and 42
    // with 32-pixel cells give 26 - 16 = 10.
    const SDL_Rect dst{SaturateRound<int>((minX + maxX) / 2 - static_cast<float>(cellW) / 2),
                       SaturateRound<int>((minY + maxY) / 2 - static_cast<float>(cellH) / 2), n * cellW, n * cellH};
    // While noting, the draw is recorded with its texture and place instead of being issued.
    if (frame::Noting()) {
      frame::Note(sdl, frame::Kind::Chunk)
          .Within(SDL_FRect{static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(dst.w), static_cast<float>(dst.h)})
          .Add(texture)
          .Add(dst);
      return;
    }
    soft::DrawnByRenderer(sdl);
    SDL_RenderCopy(sdl, texture, nullptr, &dst);
  };
  const int loCX = ChunkOf(loX), hiCX = ChunkOf(hiX), loCY = ChunkOf(loY), hiCY = ChunkOf(hiY);
  // Computed as doubles because a huge view could overflow an int. The shorter walk is then taken:
  // 6 chunks in view against 400 listed means 6 lookups.
  const double area = (static_cast<double>(hiCX) - loCX + 1) * (static_cast<double>(hiCY) - loCY + 1);
  if (area < static_cast<double>(_chunkChanges.size())) {
    for (int cy = hiCY; cy >= loCY; --cy)
      for (int cx = loCX; cx <= hiCX; ++cx)
        if (const uint64_t key = Key({cx, cy}); _chunkChanges.contains(key)) drawChunk(cx, cy, key);
  } else {
    for (const auto& [key, count] : _chunkChanges) {
      // Undoes Key: x in the upper half, y in the lower. Going through uint32_t restores
      // negatives, 0xFFFFFFFF becoming -1.
      const int cx = static_cast<int32_t>(static_cast<uint32_t>(key >> 32)), cy = static_cast<int32_t>(static_cast<uint32_t>(key));
      if (cx >= loCX && cx <= hiCX && cy >= loCY && cy <= hiCY) drawChunk(cx, cy, key);
    }
  }
  // Chunks left out of every view for a while go (a walk across a big world would keep them all).
  if (frame - _lastSweep >= 60) {
    _lastSweep = frame;
    // A chunk last drawn at frame 100 survives a sweep at 220, since 120 is not more than 120, and
    // goes at one at 280.
    for (ChunkSet& s : _chunkSets) std::erase_if(s.chunks, [&](const auto& c) { return frame - c.second->drawn > 120; });
    std::erase_if(_chunkSets, [](const ChunkSet& s) { return s.chunks.empty(); });
  }
  return true;
}

// Says yes only if every cell in the range is hidden by opaque pixels; any doubt gives no, which
// merely costs the saved clear. Reads _unturned, so Draw must have set it.
bool Tilemap::CoversCells(RenderView& view, Vector2 cs, const Tilemap* above, int loX, int hiX, int loY, int hiY) const {
  if (frame::Noting() || !view.Software() || !view.Upright() || !_unturned || _material.kind != MaterialKind::Default || !soft::Target(view.Sdl()))
    return false;
  // An empty range must be refused here, or the loop below would find no gap and answer yes.
  if (_color.a < 1 || loX > hiX || loY > hiY) return false;
  // The covering map must be drawn after this one by the same camera, with nothing between skipped.
  if (above) {
    const int layer = above->Object()->Layer();
    // A layer outside 0 to 31 gives no bit and so fails the mask test, and the shift stays within
    // the width of the type.
    const uint32_t bit = layer >= 0 && layer < 32 ? 1u << layer : 0u;
    if (above->_color.a < 1 || !(view.GetCamera().CullingMask() & bit) || above->SortingLayerID() != SortingLayerID() ||
        above->SortingOrder() <= SortingOrder())
      return false;
  }
  // Cells of a whole number of pixels lie edge to edge, with neither gaps nor overlaps.
  SDL_FPoint p0, p1;
  if (!view.Project(Object()->TransformPoint({0, 0, 0}), p0) || !view.Project(Object()->TransformPoint({cs.x, cs.y, 0}), p1)) return false;
  const float w = p1.x - p0.x, h = p0.y - p1.y;
  if (w < 1 || h < 1 || std::fabs(w - std::round(w)) > 1e-3f || std::fabs(h - std::round(h)) > 1e-3f) return false;
  auto opaqueAt = [](const Tilemap& map, uint64_t key) {
    auto it = map._cells.find(key);
    if (it == map._cells.end()) return false;
    const TileData& d = it->second.shown;
    return d.sprite && d.color.a >= 1 && OpaqueSprite(*d.sprite);
  };
  for (int y = loY; y <= hiY; ++y)
    for (int x = loX; x <= hiX; ++x) {
      const uint64_t key = Key({x, y});
      // Under a cell of the covering map this map draws nothing: that cell must hide it.
      if (above && above->_cells.contains(key) ? !opaqueAt(*above, key) : !opaqueAt(*this, key)) return false;
    }
  return true;
}

void Tilemap::Draw(RenderView& view) {
  if (_cells.empty() || !Object()) return;
  // Worked out anew at each draw, since any parent may have turned; DrawCell and CoversCells
  // depend on it.
  _unturned = true;
  for (const SceneObject* o = Object(); o && _unturned; o = o->Parent()) _unturned = o->GetTransform().localRotation == 0;
  Vector2 cs = CellSize();
  const Tilemap* above = _coveredBy.Get();
  // A covering map that is switched off hides nothing; still honouring it would leave holes where
  // its cells are.
  if (above && !(above->Enabled() && above->Object() && above->Object()->ActiveInHierarchy())) above = nullptr;
  // Only the cells inside the view: the rays through its corners meet the map's plane.
  const Camera& cam = view.GetCamera();
  float z = Object()->Position().z;
  // The box around the view's corners maps to a plain cell range only for an unturned map.
  bool culled = Object()->Rotation() == 0;
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (Vector2 v : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
    auto hit = cam.ViewportPointToRay(v).IntersectPlaneZ(z);
    if (!hit) {
      // A corner ray that misses the plane leaves the visible area unbounded, so the whole map is
      // drawn.
      culled = false;
      break;
    }
    minX = std::min(minX, hit->x), maxX = std::max(maxX, hit->x);
    minY = std::min(minY, hit->y), maxY = std::max(maxY, hit->y);
  }
  if (culled) {
    Vector3Int a = WorldToCell({minX, minY, z}), b = WorldToCell({maxX, maxY, z});
    // Sorted because a mirrored map swaps the ends, then widened by a cell: 3 to 10 becomes 2 to
    // 11. The cover test below takes the margin off again, as those cells lie outside the view.
    int lo_x = std::min(a.x, b.x) - 1, hi_x = std::max(a.x, b.x) + 1;
    int lo_y = std::min(a.y, b.y) - 1, hi_y = std::max(a.y, b.y) + 1;
    if (DrawChunks(view, cs, above, lo_x, hi_x, lo_y, hi_y)) return;
    double area = (static_cast<double>(hi_x) - lo_x + 1) * (static_cast<double>(hi_y) - lo_y + 1);
    // As with chunks, walks whichever is fewer: the cells in range or the cells placed.
    if (area < static_cast<double>(_cells.size())) {
      for (int y = hi_y; y >= lo_y; --y)
        for (int x = lo_x; x <= hi_x; ++x) {
          auto it = _cells.find(Key({x, y}));
          if (it != _cells.end()) DrawCell(view, it->second, cs, above);
        }
    } else {
      for (auto& [k, c] : _cells)
        if (c.pos.x >= lo_x && c.pos.x <= hi_x && c.pos.y >= lo_y && c.pos.y <= hi_y) DrawCell(view, c, cs, above);
    }
    // Ground that, with the darkness over it, hides the whole view spares the camera its clear.
    if (CoversCells(view, cs, above, lo_x + 1, hi_x - 1, lo_y + 1, hi_y - 1)) soft::MarkFullCover();
    return;
  }
  for (auto& [k, c] : _cells) DrawCell(view, c, cs, above);
}

}  // namespace platform
