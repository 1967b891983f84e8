#pragma once
// The tile world: a square grid of tiles generated in one pass (random ground grown, holes closed,
// strays cleaned, small obstacle areas turned to water, chests put beside obstacles). The newest
// world is shared by the whole process (RoomTiles and its bounds), so the walkers, the fog and the
// world objects reach it without an instance. Links no screen: what stands on a tile and who hands
// out chests are the client's, seen here through TileItem and ChestSource.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Record.h"

#define TILE_TYPE_MEMBERS(X) \
  X(Null, 0)                 \
  X(Ground, 1)               \
  X(Obstacle, 2)             \
  X(Size, 3)
NAMED_ENUM(TileType, int32_t, TILE_TYPE_MEMBERS)
#define TILE_MAP_LAYER_MEMBERS(X) \
  X(Null, 0)                      \
  X(Ground, 1)                    \
  X(Wall, 2)                      \
  X(Water, 3)                     \
  X(Overlay, 4)                   \
  X(DebugLayer, 5)
NAMED_ENUM(TileMapLayer, int32_t, TILE_MAP_LAYER_MEMBERS)
#define TILE_VISIBILITY_MEMBERS(X) \
  X(Null, 0)                       \
  X(Hidden, 1)                     \
  X(Fogged, 2)                     \
  X(Revealed, 3)
NAMED_ENUM(TileVisibility, int32_t, TILE_VISIBILITY_MEMBERS)

// A whole-number point: a world cell, a grid index pair or a room position.
struct CellPoint {
  int32_t x = 0, y = 0;
  constexpr bool operator==(const CellPoint&) const = default;
};

// Something standing on a tile (a chest); the world objects implement it.
class TileItem {
 public:
  virtual ~TileItem() = default;
  virtual bool IsAvailable() const = 0;
  virtual std::string ToString() const = 0;
};

// A text label drawn over a tile (developer runs only); the world draws it.
class TileLabel {
 public:
  virtual ~TileLabel() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual void SetFontSize(float size) = 0;
  virtual void Show() = 0;
  virtual void MoveTo(platform::Vector2 centre) = 0;
};

// Who hands out chests for placement (the world object pool) and puts one on a tile.
class ChestSource {
 public:
  virtual ~ChestSource() = default;
  // The next chest to place, or none when the pool has none left.
  virtual TileItem* GetChest() = 0;
  // Moves the chest to the tile's centre and activates it.
  virtual void PlaceChest(TileItem& chest, platform::Vector2 centre) = 0;
};

class MapGenerator {
 public:
  class TileNode {
   public:
    TileType tileType = TileType::Obstacle;
    TileMapLayer tileMapLayer = TileMapLayer::Wall;
    int32_t RowId = 0, ColId = 0;
    bool IsPadding = false;
    platform::Vector2 Center;
    CellPoint Position;  // the world cell (z is always 0)
    // Up, up-right, right, down-right, down, down-left, left, up-left; none outside the grid.
    std::array<TileNode*, 8> Neighbors{};
    bool IsDirty = false;
    std::vector<TileItem*> Items;

    void SetGround() { tileType = TileType::Ground, tileMapLayer = TileMapLayer::Ground; }
    void SetWall() { tileType = TileType::Obstacle, tileMapLayer = TileMapLayer::Wall; }
    void SetWater() { tileType = TileType::Obstacle, tileMapLayer = TileMapLayer::Water; }
    bool IsGround() const { return tileType == TileType::Ground; }
    bool BlocksView() const { return tileMapLayer == TileMapLayer::Wall; }
    // Up, right, down, left that exist, have the type (Null: any) and, unless asked, are not padding.
    std::vector<TileNode*> GetDirectNeighbors(TileType type, bool includePadding) const;
    bool HasGroundNearby() const;
    void AddItemToTile(TileItem* item);
    void RemoveItem(const TileItem* item);
    // The first available item, or none.
    TileItem* GetItem() const;
    // The tiles seen from this tile's centre: 36 rays, walls end a ray and are seen only above.
    std::vector<TileNode*> GetSurroundingTiles(float radius) const;
    bool IsSurroundedByVisible() const;
    std::vector<TileNode*> GetTileNodesInSquare(int32_t halfWidth) const;
    std::string ToString() const;
    // "Pos: (x, y)\nRow: r\nCol: c" of the tile's centre, row and column.
    std::string DebugText() const;
    // Keeps the label, gives it the tile's debug text, shows it and moves it to the centre.
    void AddText(TileLabel* label);
    // Change the kept label's text (none kept: nothing happens).
    void SetText(const std::string& text);
    void ClearText();
    TileLabel* Label() const { return _label; }
    // Forgets the label without touching it (it now serves another tile).
    void DropText() { _label = nullptr; }

    TileVisibility GetTileVisibility() const { return _visibility; }
    void SetTileVisibility(TileVisibility v) {
      if (v == _visibility) return;
      _visibility = v;
      _visibilityChanged = true;
    }
    // Whether the visibility changed since the last read; reading clears it.
    bool VisibilityChanged() {
      const bool changed = _visibilityChanged;
      _visibilityChanged = false;
      return changed;
    }

   private:
    TileVisibility _visibility = TileVisibility::Hidden;
    bool _visibilityChanged = true;
    TileLabel* _label = nullptr;
  };

  struct NodeArea {
    std::vector<TileNode*> Nodes;
    TileType tileType = TileType::Null;
    TileMapLayer tileMapLayer = TileMapLayer::Null;
    int32_t Size() const { return static_cast<int32_t>(Nodes.size()); }
    // Small obstacle areas may turn to water.
    void RefreshArea();
  };

  struct NodeAreaManager {
    std::vector<NodeArea> Areas;
    int32_t ObstacleAreas = 0, GroundAreas = 0;
    explicit NodeAreaManager(std::vector<NodeArea> areas);
  };

  // The shared world: tiles in creation order (row 0 first, each row by column) and its bounds.
  struct World {
    int32_t width = 0, height = 0;
    int32_t xMax = kBoundMin, xMin = kBoundMax, yMax = kBoundMin, yMin = kBoundMax;
    float HeightInverse = 0;
    std::vector<TileNode> nodes;
    TileNode* At(int32_t column, int32_t row) {
      return column < 0 || row < 0 || column >= width || row >= height ? nullptr
                                                                         : &nodes[static_cast<size_t>(row) * width + column];
    }
  };
  static constexpr int32_t kBoundMin = -2147483647 - 1;
  static constexpr int32_t kBoundMax = 2147483647;
  static constexpr int32_t kPadding = 8;

  // Generates a new world at once and makes it the shared one. Chests come from `chests` (none: no chests).
  explicit MapGenerator(ChestSource* chests = nullptr);
  // A world drawn by hand (tests and tools): rows from the top, '.' ground, '#' wall, '~' water; the
  // cell of the bottom-left character is `origin`. No padding, no chests, no draws.
  static std::unique_ptr<MapGenerator> FromRows(const std::vector<std::string>& rows, CellPoint origin = {0, 0});

  std::vector<TileNode*> NodeList;
  std::vector<CellPoint> RoomPositions{{0, 0}, {40, 40}};
  int32_t roomCount = 2;
  int32_t roomWidth = 0, roomHeight = 0;
  int32_t ChestsPlaced() const { return _chestsPlaced; }

  // The shared world (empty before the first generation).
  static World& RoomTiles();
  static int32_t XMin() { return RoomTiles().xMin; }
  static int32_t XMax() { return RoomTiles().xMax; }
  static int32_t YMin() { return RoomTiles().yMin; }
  static int32_t YMax() { return RoomTiles().yMax; }
  // Whether this generator's world is still the shared one.
  bool IsCurrent() const;
  // Forgets the shared world when it is this generator's (its owner goes).
  void Release();

  // The tile whose cell holds the world point; none outside the grid.
  static TileNode* GetTileAtPosition(float x, float y);
  // The world cell holding the point (floors, so x = -0.5 is cell -1).
  static CellPoint CellOf(float x, float y);
  static TileNode* FindTileByPosition(int32_t column, int32_t row);
  // Lower objects are drawn in front: 10000 at the top edge to 20000 at the bottom.
  static int32_t GetSortingOrder(float x, float y);
  static void CleanAllNodes();
  // Empties the label of every tile that has one.
  static void ClearNodeText();
  CellPoint RandomPosition() const;
  static CellPoint RandomPositionFrom(CellPoint origin, float distance);
  static std::vector<TileNode*> MakePath(platform::Vector2 start, platform::Vector2 finish);
  // The largest connected ground area, biggest first on ties by creation order (empty without ground).
  std::vector<TileNode*> LargestGroundArea() const;

 private:
  struct HandDrawn {};
  explicit MapGenerator(HandDrawn) {}
  void Generate(ChestSource* chests);
  void MakeGrid(bool drawGround);
  void LinkNeighbors();
  void OpenUp(int32_t chance);
  void CloseOff();
  void CleanUp();
  std::vector<NodeArea> GetAreas() const;
  void PlaceChests(int32_t count, ChestSource* chests);
  static std::vector<NodeArea> SweepAreas(const std::vector<TileNode*>& nodes, bool withGround);

  std::shared_ptr<World> _world;
  int32_t _chestsPlaced = 0;
};
