#pragma once
// Tile maps: a Grid (cell size) with one Tilemap per layer below it. A cell holds a tile asset;
// what it shows is resolved when it or one of its 8 neighbours changes (rule tiles look at them).
// Cells are integer coordinates; a cell's lower-left corner is at cell × cell size in the map's
// local space, so world → cell is a floor (cell -1 covers -1 ≤ x < 0).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace platform {

struct Vector3Int {
  int x = 0, y = 0, z = 0;
  constexpr Vector3Int() = default;
  constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr bool operator==(const Vector3Int&) const = default;
  constexpr Vector3Int operator+(Vector3Int o) const { return {x + o.x, y + o.y, z + o.z}; }
};

class Tilemap;

// What a cell shows.
struct TileData {
  SpritePtr sprite;
  Color color = Color::White();
  int rotation = 0;  // quarter turns counter-clockwise
  bool operator==(const TileData&) const = default;
};

class TileBase {
 public:
  virtual ~TileBase() = default;
  std::string name;
  virtual TileData GetTileData(Vector3Int cell, const Tilemap& map) const = 0;
  // Called for each cell the tile is placed in.
  virtual void StartUp(Vector3Int /*cell*/, Tilemap& /*map*/) {}
};

class Tile : public TileBase {
 public:
  Tile() = default;
  Tile(SpritePtr s, Color c = Color::White()) : sprite(std::move(s)), color(c) {}
  SpritePtr sprite;
  Color color = Color::White();
  TileData GetTileData(Vector3Int, const Tilemap&) const override { return {sprite, color, 0}; }
};

// A tile whose picture depends on which of its 8 neighbours hold the same tile.
class RuleTile : public TileBase {
 public:
  // Neighbour tests, in the order top-left, top, top-right, left, right, bottom-left, bottom, bottom-right.
  enum class Neighbor : uint8_t { DontCare = 0, This = 1, NotThis = 2 };
  enum class Output : uint8_t { Single = 0, Random = 1 };
  // Rotated also tries the rule turned by 90°, 180° and 270° (and turns the sprite with it).
  enum class Transform : uint8_t { Fixed, Rotated };
  struct Rule {
    int id = 0;
    std::array<Neighbor, 8> neighbors{};
    std::vector<SpritePtr> sprites;
    Output output = Output::Single;
    Transform transform = Transform::Fixed;
  };
  static constexpr std::array<Vector3Int, 8> kOffsets{{{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

  SpritePtr defaultSprite;
  Color color = Color::White();
  std::vector<Rule> rules;

  // The first rule (in list order) that matches at `cell`, and its quarter turns; null when none does.
  const Rule* Match(Vector3Int cell, const Tilemap& map, int* quarterTurns = nullptr) const;
  TileData GetTileData(Vector3Int cell, const Tilemap& map) const override;
  // Whether a neighbour's tile counts as "this" tile.
  virtual bool IsSame(const TileBase* other) const { return other == this; }
};

class Grid : public Component {
 public:
  Vector2 CellSize() const { return _cellSize; }
  void SetCellSize(Vector2 size) { _cellSize = {size.x > 0 ? size.x : 1, size.y > 0 ? size.y : 1}; }

 private:
  Vector2 _cellSize{1, 1};
};

class Tilemap : public Renderer {
 public:
  // Places a tile (null clears the cell).
  void SetTile(Vector3Int cell, std::shared_ptr<TileBase> tile);
  // Places many tiles at once; neighbours are resolved once at the end. Extra cells without a tile are cleared.
  void SetTiles(const std::vector<Vector3Int>& cells, const std::vector<std::shared_ptr<TileBase>>& tiles);
  TileBase* GetTile(Vector3Int cell) const;
  bool HasTile(Vector3Int cell) const { return GetTile(cell) != nullptr; }
  void ClearAllTiles();
  int TileCount() const { return static_cast<int>(_cells.size()); }
  // What a cell shows after its rules.
  TileData GetTileData(Vector3Int cell) const;
  void RefreshTile(Vector3Int cell);
  void RefreshAllTiles();

  // Tint of the whole map.
  Color GetColor() const { return _color; }
  void SetColor(Color c) {
    if (!(c == _color)) ++_generation;
    _color = c;
  }

  // The parent grid's cell size, or 1 × 1.
  Vector2 CellSize() const;
  Vector3Int WorldToCell(Vector3 world) const;
  // World position of a cell's lower-left corner, and of its centre.
  Vector3 CellToWorld(Vector3Int cell) const;
  Vector3 GetCellCenterWorld(Vector3Int cell) const;
  // Cells in use, smallest and largest (both zero when empty).
  void Bounds(Vector3Int& min, Vector3Int& max) const;

  // An opaque map drawn over this one on the same grid (the darkness over unexplored ground): the
  // cells where it has a tile are hidden anyway and are not drawn.
  void SetCoveredBy(Tilemap* above) { _coveredBy = above; }

  void Draw(RenderView& view) override;

  // In software, small cells (a few pixels each, as in a minimap) are drawn from pictures of 8 × 8
  // cells kept per cell size on screen and redrawn when a cell in them (or the covering map's)
  // changes: a draw call per cell costs far more than its pixels. On by default (tests compare).
  static void SetChunkPictures(bool on);
  static constexpr int kChunkCells = 8;
  static constexpr int kChunkMaxCellPixels = 32;

 private:
  struct Cell {
    Vector3Int pos;
    std::shared_ptr<TileBase> tile;
    TileData shown;
    uint32_t resolved = 0;  // the last Resolve pass that resolved it
  };
  static uint64_t Key(Vector3Int c) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(c.x)) << 32) | static_cast<uint32_t>(c.y);
  }
  void Place(Vector3Int cell, std::shared_ptr<TileBase> tile, std::vector<Vector3Int>& dirty);
  void Resolve(const std::vector<Vector3Int>& dirty);
  // `above`: the covering map when it is shown.
  void DrawCell(RenderView& view, const Cell& c, Vector2 cs, const Tilemap* above);

  // A picture of one chunk of cells at one cell size on screen.
  struct Chunk {
    DeviceTexture device;
    uint64_t version = 0, aboveVersion = 0;
    bool failed = false;  // a cell it cannot show (turned, or its picture not ready): drawn cell by cell
    bool empty = false;
    long long drawn = 0;
  };
  struct ChunkSet {
    int cellW = 0, cellH = 0;
    std::unordered_map<uint64_t, std::unique_ptr<Chunk>> chunks;
  };
  static int ChunkOf(int c) { return c >= 0 ? c / kChunkCells : -((-c - 1) / kChunkCells) - 1; }
  // What a chunk shows now, changing whenever one of its cells does.
  uint64_t ChunkVersion(uint64_t chunkKey) const;
  // Draws the cells in [lo, hi] from chunk pictures; false when this view cannot use them.
  bool DrawChunks(RenderView& view, Vector2 cs, const Tilemap* above, int loX, int hiX, int loY, int hiY);
  bool BuildChunk(RenderView& view, Chunk& chunk, int chunkX, int chunkY, int cellW, int cellH, const Tilemap* above);
  // Whether this map's opaque cells and the covering map's (drawn over it) leave no pixel of the
  // cells in [lo, hi] to what was drawn before, in the software target.
  bool CoversCells(RenderView& view, Vector2 cs, const Tilemap* above, int loX, int hiX, int loY, int hiY) const;

  std::unordered_map<uint64_t, Cell> _cells;
  Color _color = Color::White();
  Ref<Tilemap> _coveredBy;
  uint32_t _pass = 0;
  uint32_t _generation = 0;  // bumped by changes to every cell at once (colour, clearing)
  std::unordered_map<uint64_t, uint32_t> _chunkChanges;
  std::vector<ChunkSet> _chunkSets;
  long long _lastSweep = 0;
  bool _unturned = false;  // neither the map nor any parent is turned (set per draw)
};

}  // namespace platform
