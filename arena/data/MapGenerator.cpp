/*
 * Builds the tile map and answers questions about it, such as which tile lies at a position or
 * what can be seen from it. One world is shared: a generator makes its own, installs it before
 * creating tiles, and the static lookups and tile methods read whichever world is installed.
 * Generate sizes the grid, sows ground, links neighbours, smooths the shape, turns some obstacles
 * into water and then places chests, each step relying on the earlier ones. Tiles point at each
 * other inside the world's node vector, so it must not be resized after linking. IsDirty is one
 * scratch mark used by several searches, so these can't be interleaved.
 */
#include "arena/data/MapGenerator.h"

#include <algorithm>
#include <cmath>

#include "arena/data/PathFinder.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

using platform::Log;
using platform::Vector2;
using TileNode = MapGenerator::TileNode;

namespace {

// The pointer is never null: it starts with an empty world, and each later assignment installs a
// newly made one. Lookups before the first generation therefore find no tile instead of failing.
std::shared_ptr<MapGenerator::World>& Shared() {
  static std::shared_ptr<MapGenerator::World> world = std::make_shared<MapGenerator::World>();
  return world;
}

constexpr float kPi = 3.14159265358979f;

}  // namespace

// ---- tiles ----

std::vector<TileNode*> TileNode::GetDirectNeighbors(TileType type, bool includePadding) const {
  // Even indexes are the four sides and odd ones the diagonals, in the order LinkNeighbors fills
  // them. TileType::Null matches every type.
  std::vector<TileNode*> found;
  for (int i = 0; i < 8; i += 2) {
    TileNode* n = Neighbors[i];
    if (n && (type == TileType::Null || n->tileType == type) && (includePadding || !n->IsPadding)) found.push_back(n);
  }
  return found;
}

// Looks at all eight neighbours, diagonals included, but not at the tile itself.
bool TileNode::HasGroundNearby() const {
  return std::any_of(Neighbors.begin(), Neighbors.end(), [](const TileNode* n) { return n && n->IsGround(); });
}

void TileNode::AddItemToTile(TileItem* item) {
  // Null and an item already on this tile are ignored, so adding twice is harmless. The tile keeps
  // a plain pointer, so the item has to live as long as it lies here.
  if (!item || std::find(Items.begin(), Items.end(), item) != Items.end()) return;
  Log::Info("Adding Item to Tile: " + item->ToString());
  Items.push_back(item);
}

void TileNode::RemoveItem(const TileItem* item) { std::erase(Items, item); }

// Returns the first available item in the order they were added. Unavailable ones are skipped but
// stay on the tile.
TileItem* TileNode::GetItem() const {
  for (TileItem* item : Items)
    if (item->IsAvailable()) return item;
  return nullptr;
}

// Casts 36 rays, 10 degrees apart, and walks each in half-tile steps until the radius or a tile
// that blocks the view. With radius 1 a ray samples the distances 0.5 and 1. The marks of the
// whole shared world are cleared first, so marks left by another search are lost. The tile itself
// can be in the result, because the first half step of a slanted ray may still fall inside it.
std::vector<TileNode*> TileNode::GetSurroundingTiles(float radius) const {
  MapGenerator::CleanAllNodes();
  std::vector<TileNode*> seen;
  if (radius < 0.5f) return seen;
  for (int angle = 0; angle < 360; angle += 10) {
    const float rad = static_cast<float>(angle) * kPi / 180.f;
    const float c = std::cos(rad), s = std::sin(rad);
    for (int step = 1; step * 0.5f <= radius; ++step) {
      const float d = step * 0.5f;
      TileNode* t = MapGenerator::GetTileAtPosition(Center.x + c * d, Center.y + s * d);
      if (!t) continue;
      if (t->BlocksView()) {
        // A wall is seen only when it stands above: its top shows over what lies before it.
        if (s * d > 0 && !t->IsDirty) {
          // Neighbouring rays often hit the same tile; the mark keeps it from being listed twice.
          t->IsDirty = true;
          seen.push_back(t);
        }
        break;
      }
      if (!t->IsDirty) {
        t->IsDirty = true;
        seen.push_back(t);
      }
    }
  }
  return seen;
}

// Counts the four sides only and wants at least three revealed. A missing neighbour counts as not
// revealed, so a tile in the corner of the grid never passes.
bool TileNode::IsSurroundedByVisible() const {
  int visible = 0;
  for (int i = 0; i < 8; i += 2)
    if (Neighbors[i] && Neighbors[i]->GetTileVisibility() == TileVisibility::Revealed) ++visible;
  return visible >= 3;
}

// The upper bounds are left out: halfWidth 2 around row 5 covers rows 3 to 6, at most 16 tiles.
// Cells outside the grid are skipped, and the tiles returned have their marks cleared.
std::vector<TileNode*> TileNode::GetTileNodesInSquare(int32_t halfWidth) const {
  std::vector<TileNode*> found;
  for (int32_t r = RowId - halfWidth; r < RowId + halfWidth; ++r)
    for (int32_t c = ColId - halfWidth; c < ColId + halfWidth; ++c)
      if (TileNode* t = MapGenerator::FindTileByPosition(c, r)) {
        t->IsDirty = false;
        found.push_back(t);
      }
  return found;
}

std::string TileNode::DebugText() const {
  // Shortens the six decimals of std::to_string: 0.500000 becomes 0.5, and 3.000000 loses its
  // zeros and then the point to become 3.
  auto num = [](float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  };
  return "Pos: (" + num(Center.x) + ", " + num(Center.y) + ")\nRow: " + std::to_string(RowId) + "\nCol: " +
         std::to_string(ColId);
}

std::string TileNode::ToString() const { return "NODE: " + DebugText(); }

void TileNode::AddText(TileLabel* label) {
  // Stored even when null, which detaches the tile from its label and makes SetText and ClearText
  // do nothing.
  _label = label;
  if (!label) return;
  label->SetText(DebugText());
  label->Show();
  label->MoveTo(Center);
}

void TileNode::SetText(const std::string& text) {
  if (!_label) return;
  _label->SetFontSize(3);
  _label->SetText(text);
}

void TileNode::ClearText() {
  if (_label) _label->SetText({});
}

// ---- areas ----

void MapGenerator::NodeArea::RefreshArea() {
  if (tileType != TileType::Obstacle) return;
  const int32_t size = Size();
  bool water = false;
  // Small obstacle areas roll for water by size: up to 19 tiles with 16, from 20 to 49 with 40.
  // Areas of 50 tiles or more always stay walls.
  if (size >= 1 && size <= 19)
    water = GameSpecs::IsSuccess(16);
  else if (size >= 20 && size <= 49)
    water = GameSpecs::IsSuccess(40);
  if (!water) return;
  tileMapLayer = TileMapLayer::Water;
  // The area and its tiles change layer together so that they agree. The tile type stays Obstacle,
  // so water still counts as one for the chest placement.
  for (TileNode* n : Nodes) n->tileMapLayer = TileMapLayer::Water;
}

MapGenerator::NodeAreaManager::NodeAreaManager(std::vector<NodeArea> areas) : Areas(std::move(areas)) {
  for (NodeArea& area : Areas) {
    if (area.tileType == TileType::Ground) ++GroundAreas;
    if (area.tileType == TileType::Obstacle) ++ObstacleAreas;
    area.RefreshArea();
  }
}

// ---- the shared world ----

MapGenerator::World& MapGenerator::RoomTiles() { return *Shared(); }

bool MapGenerator::IsCurrent() const { return _world && Shared() == _world; }

// Does nothing once another generator has installed its world, so releasing an old generator can't
// empty the map of a newer one.
void MapGenerator::Release() {
  if (IsCurrent()) Shared() = std::make_shared<World>();
}

void MapGenerator::ClearNodeText() {
  for (TileNode& t : RoomTiles().nodes) t.ClearText();
}

// Rounds down, not towards zero: x = -0.5 belongs to cell -1, where a plain cast would give 0.
CellPoint MapGenerator::CellOf(float x, float y) {
  return {static_cast<int32_t>(std::floor(x)), static_cast<int32_t>(std::floor(y))};
}

TileNode* MapGenerator::GetTileAtPosition(float x, float y) {
  World& w = RoomTiles();
  if (w.nodes.empty() || !std::isfinite(x) || !std::isfinite(y)) return nullptr;
  // Floored: truncating would fold the cell left of xMin into column 0.
  const double column = std::floor(static_cast<double>(x) - w.xMin), row = std::floor(static_cast<double>(y) - w.yMin);
  // Compared while still double: a far-off position may not fit into int32_t, and converting it
  // first would be undefined.
  if (column < 0 || row < 0 || column >= w.width || row >= w.height) return nullptr;
  return w.At(static_cast<int32_t>(column), static_cast<int32_t>(row));
}

TileNode* MapGenerator::FindTileByPosition(int32_t column, int32_t row) { return RoomTiles().At(column, row); }

// The order grows as y falls. With yMax 10 and a height of 10, y = 10 gives 10000, y = 5 gives
// 15000 and y = 0 gives 20000.
int32_t MapGenerator::GetSortingOrder(float /*x*/, float y) {
  const World& w = RoomTiles();
  return static_cast<int32_t>((static_cast<float>(w.yMax) - y) * w.HeightInverse * 10000.f) + 10000;
}

void MapGenerator::CleanAllNodes() {
  for (TileNode& t : RoomTiles().nodes) t.IsDirty = false;
}

// The result is a column and row counted from 0, not a world position; the grid's xMin and yMin
// are not added.
CellPoint MapGenerator::RandomPosition() const {
  const int32_t c = platform::Random::Range(0, roomWidth);
  const int32_t r = platform::Random::Range(0, roomHeight);
  return {c, r};
}

// The offsets are cut towards zero: distance 5 at 45 degrees is about 3.5 on each axis and moves 3
// cells. Nothing checks that the result lies on the grid.
CellPoint MapGenerator::RandomPositionFrom(CellPoint origin, float distance) {
  const float rad = static_cast<float>(platform::Random::Range(0, 360)) * kPi / 180.f;
  return {origin.x + static_cast<int32_t>(std::cos(rad) * distance),
          origin.y + static_cast<int32_t>(std::sin(rad) * distance)};
}

std::vector<TileNode*> MapGenerator::MakePath(Vector2 start, Vector2 finish) {
  PathFinder finder;
  finder.GeneratePath(start, finish, true);
  return finder.GetPath();
}

// ---- generation ----

MapGenerator::MapGenerator(ChestSource* chests) { Generate(chests); }

void MapGenerator::Generate(ChestSource* chests) {
  roomCount = 2;
  RoomPositions = {{0, 0}, {40, 40}};
  _world = std::make_shared<World>();
  World& w = *_world;
  for (size_t i = 0; i < RoomPositions.size(); ++i) {
    const CellPoint p = RoomPositions[i];
    w.xMin = std::min(w.xMin, p.x), w.xMax = std::max(w.xMax, p.x);
    w.yMin = std::min(w.yMin, p.y), w.yMax = std::max(w.yMax, p.y);
    Log::Debug("MAPGENERATOR: ROOM : " + std::to_string(i) + "   (" + std::to_string(p.x) + ", " +
               std::to_string(p.y) + ")");
  }
  // Widens the box around the rooms by kPadding on every side; width and height must be taken
  // after this.
  w.xMax += kPadding, w.xMin -= kPadding, w.yMax += kPadding, w.yMin -= kPadding;
  w.width = w.xMax - w.xMin, w.height = w.yMax - w.yMin;
  w.HeightInverse = 1.f / static_cast<float>(w.height);
  roomWidth = w.width, roomHeight = w.height;
  Log::Debug("MAPGENERATOR: Width : " + std::to_string(w.width) + " HEIGHT: " + std::to_string(w.height));
  // From here the static lookups answer from this world. The previous one lives on only while
  // something else, such as its generator, still holds it.
  Shared() = _world;
  MakeGrid(true);
  LinkNeighbors();
  for (int i = 0; i < 3; ++i) OpenUp(15);
  Log::Debug("CloseOff...");
  // Runs before CleanUp, so obstacles poking into ground are opened first and the dead ends that
  // remain are walled up afterwards. The second pass catches tiles that the first one left
  // exposed.
  for (int i = 0; i < 2; ++i) CloseOff();
  Log::Debug("Closing...");
  for (int i = 0; i < 2; ++i) CleanUp();
  // Built for its effect, not kept: the constructor turns some obstacle areas to water, and since
  // the areas point at the real tiles, the change stays in the world.
  NodeAreaManager manager(GetAreas());
  PlaceChests(12, chests);
}

void MapGenerator::MakeGrid(bool drawGround) {
  World& w = *_world;
  // Cleared before resizing so that every tile starts fresh; resizing alone would keep old tiles.
  // All pointers to earlier tiles are invalid from here on.
  w.nodes.clear();
  w.nodes.resize(static_cast<size_t>(w.width) * w.height);
  NodeList.clear();
  NodeList.reserve(w.nodes.size());
  for (int32_t r = 0; r < w.height; ++r)
    for (int32_t c = 0; c < w.width; ++c) {
      TileNode& t = *w.At(c, r);
      t.RowId = r, t.ColId = c;
      t.Position = {w.xMin + c, w.yMin + r};
      t.Center = {static_cast<float>(t.Position.x) + 0.5f, static_cast<float>(t.Position.y) + 0.5f};
      const int32_t x = t.Position.x, y = t.Position.y;
      const bool inside = w.xMin + kPadding <= x && x <= w.xMax - kPadding && w.yMin + kPadding <= y &&
                          y <= w.yMax - kPadding;
      if (!inside)
        t.IsPadding = true;
      else if (drawGround && GameSpecs::IsSuccess(10))
        t.SetGround();
      NodeList.push_back(&t);
    }
}

void MapGenerator::LinkNeighbors() {
  // Starts at the row above and goes clockwise, sides at even and diagonals at odd indexes.
  // GetDirectNeighbors and IsSurroundedByVisible step by two and depend on this order.
  static constexpr CellPoint kSteps[8] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
  World& w = *_world;
  for (TileNode* t : NodeList)
    for (int i = 0; i < 8; ++i) t->Neighbors[i] = w.At(t->ColId + kSteps[i].x, t->RowId + kSteps[i].y);
}

// Works in place, so a tile opened now can spread again in the same pass when the list reaches it,
// which lets ground run further towards higher rows and columns. Padding tiles spread nothing, so
// ground gets at most one tile into the ring.
void MapGenerator::OpenUp(int32_t chance) {
  for (TileNode* t : NodeList) {
    if (t->IsPadding || !t->IsGround()) continue;
    for (TileNode* n : t->Neighbors)
      if (n && n->tileType == TileType::Obstacle && GameSpecs::IsSuccess(chance)) n->SetGround();
  }
}

// An obstacle with ground on three or four sides becomes ground. Padding neighbours are not
// counted.
void MapGenerator::CloseOff() {
  for (TileNode* t : NodeList)
    if (!t->IsPadding && t->tileType == TileType::Obstacle && t->GetDirectNeighbors(TileType::Ground, false).size() > 2)
      t->SetGround();
}

// Ground with obstacles on three or four sides is a dead end and becomes wall; here padding does
// count. Changes act at once, so a corridor whose tip comes first in the list can vanish in one
// pass, while one whose tip comes last loses a tile per pass.
void MapGenerator::CleanUp() {
  for (TileNode* t : NodeList)
    if (t->IsGround() && t->GetDirectNeighbors(TileType::Obstacle, true).size() > 2) t->SetWall();
}

// Flood fill that groups connected tiles of one type, obstacle areas before ground areas. All
// eight neighbours connect, so two tiles touching only at a corner share an area. The marks stay
// set on return.
std::vector<MapGenerator::NodeArea> MapGenerator::SweepAreas(const std::vector<TileNode*>& nodes, bool withGround) {
  for (TileNode* t : nodes) t->IsDirty = false;
  std::vector<NodeArea> areas;
  std::vector<TileNode*> frontier, next;
  for (TileType type : {TileType::Obstacle, TileType::Ground}) {
    if (type == TileType::Ground && !withGround) continue;
    for (TileNode* seed : nodes) {
      if (seed->tileType != type || seed->IsDirty) continue;
      NodeArea area;
      area.tileType = type;
      area.tileMapLayer = type == TileType::Ground ? TileMapLayer::Ground : TileMapLayer::Wall;
      // Marked before its neighbours are searched, or the first wave would add the seed again.
      seed->IsDirty = true;
      area.Nodes.push_back(seed);
      frontier.assign(1, seed);
      while (!frontier.empty()) {
        next.clear();
        for (TileNode* f : frontier)
          for (TileNode* n : f->Neighbors)
            if (n && n->tileType == type && !n->IsDirty) {
              n->IsDirty = true;
              next.push_back(n);
            }
        area.Nodes.insert(area.Nodes.end(), next.begin(), next.end());
        frontier.swap(next);
      }
      areas.push_back(std::move(area));
    }
  }
  return areas;
}

std::vector<MapGenerator::NodeArea> MapGenerator::GetAreas() const { return SweepAreas(NodeList, true); }

std::vector<TileNode*> MapGenerator::LargestGroundArea() const {
  std::vector<NodeArea> areas = SweepAreas(NodeList, true);
  // The sweep leaves its marks behind; later searches must not take them for their own.
  CleanAllNodes();
  const NodeArea* best = nullptr;
  // Only a strictly larger area replaces the best, so the first found wins a tie. Without any
  // ground the result is empty.
  for (const NodeArea& a : areas)
    if (a.tileType == TileType::Ground && (!best || a.Size() > best->Size())) best = &a;
  return best ? best->Nodes : std::vector<TileNode*>{};
}

// Places up to count chests, stopping early when the source has no more. Each chest gets 1000
// random tries, and after that the loop goes on to the next, so _chestsPlaced can end below count.
// Without a source it is 0.
void MapGenerator::PlaceChests(int32_t count, ChestSource* chests) {
  _chestsPlaced = 0;
  if (!chests) return;
  World& w = *_world;
  for (int32_t i = 0; i < count; ++i) {
    TileItem* chest = chests->GetChest();
    if (!chest) break;
    Log::Info("Placing chest: " + chest->ToString());
    for (int attempt = 0; attempt < 1000; ++attempt) {
      const int32_t row = platform::Random::Range(10, w.width - 10);
      const int32_t column = platform::Random::Range(10, w.height - 10);
      TileNode* t = w.At(column, row);
      // One thing to a tile: a chest never lands where another stands.
      if (!t || !t->IsGround() || !t->Items.empty()) continue;
      // Chests stand only next to an obstacle, diagonals included; a tile in open ground is passed
      // over.
      if (std::none_of(t->Neighbors.begin(), t->Neighbors.end(),
                       [](const TileNode* n) { return n && n->tileType == TileType::Obstacle; }))
        continue;
      // The tile takes the chest before the next one is drawn, which is what makes the check for
      // an occupied tile work.
      t->AddItemToTile(chest);
      chests->PlaceChest(*chest, t->Center);
      ++_chestsPlaced;
      break;
    }
  }
}

// Builds a world from drawn rows, "." for ground and "~" for water, with no random steps and no
// chests. It replaces the shared world, just as Generate does.
std::unique_ptr<MapGenerator> MapGenerator::FromRows(const std::vector<std::string>& rows, CellPoint origin) {
  std::unique_ptr<MapGenerator> g(new MapGenerator(HandDrawn{}));
  g->_world = std::make_shared<World>();
  World& w = *g->_world;
  w.height = static_cast<int32_t>(rows.size());
  for (const std::string& row : rows) w.width = std::max(w.width, static_cast<int32_t>(row.size()));
  w.xMin = origin.x, w.yMin = origin.y, w.xMax = origin.x + w.width, w.yMax = origin.y + w.height;
  // No rows give a height of 0; the guard avoids dividing by it.
  w.HeightInverse = w.height > 0 ? 1.f / static_cast<float>(w.height) : 0.f;
  g->roomWidth = w.width, g->roomHeight = w.height;
  g->RoomPositions = {{w.xMin, w.yMin}, {w.xMax, w.yMax}};
  Shared() = g->_world;
  // No padding ring: every cell is drawn as written.
  w.nodes.resize(static_cast<size_t>(w.width) * w.height);
  g->NodeList.reserve(w.nodes.size());
  for (int32_t r = 0; r < w.height; ++r)
    for (int32_t c = 0; c < w.width; ++c) {
      TileNode& t = *w.At(c, r);
      t.RowId = r, t.ColId = c;
      t.Position = {w.xMin + c, w.yMin + r};
      t.Center = {static_cast<float>(t.Position.x) + 0.5f, static_cast<float>(t.Position.y) + 0.5f};
      // The first string is the top of the map while grid rows count upwards, so the order is
      // turned: with three strings, row 0 reads rows[2]. Strings shorter than the longest are
      // filled up with "#".
      const std::string& line = rows[static_cast<size_t>(w.height - 1 - r)];
      const char ch = c < static_cast<int32_t>(line.size()) ? line[static_cast<size_t>(c)] : '#';
      if (ch == '.')
        t.SetGround();
      else if (ch == '~')
        t.SetWater();
      g->NodeList.push_back(&t);
    }
  g->LinkNeighbors();
  return g;
}
