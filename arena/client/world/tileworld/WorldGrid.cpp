/*
 * Builds the tile world and paints it, then finds places on it for the walker and the enemies.
 * Init registers the grid, readies pool, flag and tile maps, and ends in GenerateMap, which makes
 * a new MapGenerator and calls DrawMap. DrawMap reads the shared room tiles and sends each layer's
 * cells to its tile map in one batch. The static paint lookups go through the registered instance,
 * so they answer null or white until Init has claimed it. PlaceWalker and PlaceEnemies need a
 * generated map and do nothing without one.
 */
#include "arena/client/world/tileworld/WorldGrid.h"

#include <algorithm>

#include "arena/client/world/tileworld/CharacterController.h"
#include "arena/client/world/tileworld/SheetAutoTile.h"
#include "arena/client/world/tileworld/WorldObjects.h"
#include "arena/client/world/tileworld/WorldTileLabels.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/World.h"
#include "platform/render/Texture.h"

using namespace platform;

namespace world {

namespace {

// The sheet's name serves both as the tile's name and as the texture it is cut from.
std::shared_ptr<TileBase> SheetTile(const std::string& sheet, Color colour = Color::White()) {
  auto tile = std::make_shared<SheetAutoTile>();
  tile->name = sheet;
  tile->_texture2D = sheet;
  tile->color = colour;
  return tile;
}

}  // namespace

WorldTilePreset WorldTilePreset::World0() {
  WorldTilePreset p;
  p._ground = std::make_shared<Tile>(Sprite::Load("TileSprites/Grass"));
  p._ground->name = "Grass";
  p._trees = SheetTile("Trees");
  p._water = SheetTile("Water");
  p._roadSmall = std::make_shared<Tile>(Sprite::Load("TileSprites/Road"));
  // Both road widths share one tile object, so a change made to it shows on both.
  p._roadBig = p._roadSmall;
  p._groundColor = {0.92f, 1.f, 0.9f, 1};
  return p;
}

// ---- tile maps ----

void WorldTilemap::Init() {
  if (isInitialized) return;
  isInitialized = true;
  if (!Tilemap) Tilemap = Object()->GetComponentInChildren<platform::Tilemap>(true);
  platform::Tilemap* map = Tilemap.Get();
  if (!map) return;
  // GroundColor reads the registered grid, so the tint is right only because WorldGrid::Init
  // claims the instance before it readies its maps; earlier, this would be white.
  if (_layer == TileMapLayer::Ground) map->SetColor(WorldGrid::GroundColor());
  map->ClearAllTiles();
}

// Repaints one cell from the tile's current layer. A layer that GetTileBase has no paint for sends
// a null tile.
void WorldTilemap::UpdateTile(const MapGenerator::TileNode* tile) {
  if (!tile || !Tilemap) return;
  Tilemap->SetTile({tile->Position.x, tile->Position.y}, WorldGrid::GetTileBase(tile->tileMapLayer));
}

// Paints ground whatever the tile's own layer is, which is how ground comes to lie under a tree or
// water cell.
void WorldTilemap::SetGround(const MapGenerator::TileNode* tile) {
  if (!tile || !Tilemap) return;
  Tilemap->SetTile({tile->Position.x, tile->Position.y}, WorldGrid::GetTileBase(TileMapLayer::Ground));
}

void WorldTilemap::Clear() {
  if (Tilemap) Tilemap->ClearAllTiles();
}

// ---- the grid ----

WorldGrid* WorldGrid::Instance() {
  if (WorldGrid* grid = instance.Get()) return grid;
  // Reached when no grid has registered yet, for example because its first frame has not run. Init
  // then builds the whole world inside this call, so the first caller bears that cost.
  for (Scene* scene : platform::World::Get().Scenes())
    for (SceneObject* root : scene->RootObjects())
      if (auto* grid = root->GetComponentInChildren<WorldGrid>(true)) {
        grid->Init();
        return grid;
      }
  return nullptr;
}

// Acts on the registered grid and does not search the scenes, so a call before Init changes
// nothing. The tap area is a separate reference and is switched along with the grid.
void WorldGrid::SetVisible(bool visible) {
  WorldGrid* grid = instance.Get();
  if (!grid) return;
  grid->Object()->SetActive(visible);
  if (SceneObject* tap = grid->_tapArea.Get()) tap->SetActive(visible);
}

std::shared_ptr<TileBase> WorldGrid::GetTileBase(TileMapLayer layer) {
  WorldGrid* grid = instance.Get();
  if (!grid) return nullptr;
  switch (layer) {
    case TileMapLayer::Ground: return grid->world_0.Ground();
    case TileMapLayer::Wall: return grid->world_0.Trees();
    case TileMapLayer::Water: return grid->world_0.Water();
    default: return nullptr;
  }
}

Color WorldGrid::GroundColor() {
  WorldGrid* grid = instance.Get();
  return grid ? grid->world_0.GroundColor() : Color::White();
}

void WorldGrid::Init() {
  if (isInitialized) return;
  // Set first because Init is reached from several places: the first frame, Instance and the
  // camera manager's switch. Later calls return above, so they neither rebuild the world nor hide
  // a grid already shown.
  isInitialized = true;
  // Must come before the maps are readied and drawn, since GroundColor and GetTileBase look the
  // grid up through this instance.
  instance.Claim(this);
  if (!_pool) _pool = Object()->GetComponentInChildren<WorldObjectPool>(true);
  // The pool has to be ready before GenerateMap, which passes it to the generator as its source of
  // chests.
  if (WorldObjectPool* pool = _pool.Get()) pool->Init();
  if (!_flag) _flag = Object()->GetComponentInChildren<WorldFlag>(true);
  if (WorldFlag* flag = _flag.Get()) flag->Init();
  if (auto* info = Object()->GetComponentInChildren<WorldTileInfo>(true)) info->Register();
  Tilemaps.Clear();
  for (WorldTilemap* map : Object()->GetComponentsInChildren<WorldTilemap>(true)) {
    map->Init();
    // The first map found keeps the layer. A second one has been cleared by its Init but is left
    // out of Tilemaps, so DrawMap paints nothing on it.
    if (Tilemaps.Find(map->_layer)) {
      Log::Error("Two tile maps of layer " + EnumToString(map->_layer) + " under the world grid");
      continue;
    }
    Tilemaps.Set(map->_layer, Ref<WorldTilemap>(map));
  }
  GenerateMap();
  // Hidden once built; SetVisible(true) brings it up when the view switches to the world.
  Object()->SetActive(false);
}

void WorldGrid::GenerateMap() {
  auto* labels = GetComponent<WorldTileLabels>();
  if (labels) labels->Reset();  // the old tiles go with the old world
  MapGenerator = std::make_unique<::MapGenerator>(_pool.Get());
  // Developer runs label the tiles; only those in view hold one at a time.
  if (!labels && WorldTileLabels::Wanted()) Object()->AddComponent<WorldTileLabels>();
  DrawMap();
}

void WorldGrid::DrawMap() {
  if (!MapGenerator) return;
  ::MapGenerator::World& w = ::MapGenerator::RoomTiles();
  WorldTilemap* ground = nullptr;
  if (auto* ref = Tilemaps.Find(TileMapLayer::Ground)) ground = ref->Get();
  // One batched call per map: the rules of the tree and water sheets resolve once.
  struct Batch {
    std::vector<Vector3Int> cells;
    std::vector<std::shared_ptr<TileBase>> tiles;
  };
  Dictionary<TileMapLayer, Batch> batches;
  for (int32_t c = 0; c < w.width; ++c)
    for (int32_t r = 0; r < w.height; ++r) {
      const ::MapGenerator::TileNode* t = w.At(c, r);
      // True for a tree or water tile that borders open ground. Such a cell is painted twice: a
      // tree beside a meadow goes into both the Wall and the Ground batch, while one deep in the
      // wood goes into Wall alone.
      const bool edge = (t->tileMapLayer == TileMapLayer::Wall || t->tileMapLayer == TileMapLayer::Water) && t->HasGroundNearby();
      // Tiles of a layer without a registered map are skipped here, so no batch is made for them.
      if (Tilemaps.Find(t->tileMapLayer)) {
        Batch& b = batches[t->tileMapLayer];
        b.cells.push_back({t->Position.x, t->Position.y});
        b.tiles.push_back(GetTileBase(t->tileMapLayer));
      }
      if (edge && ground) {
        Batch& b = batches[TileMapLayer::Ground];
        b.cells.push_back({t->Position.x, t->Position.y});
        b.tiles.push_back(GetTileBase(TileMapLayer::Ground));
      }
    }
  for (auto& [layer, batch] : batches)
    if (auto* ref = Tilemaps.Find(layer))
      if (WorldTilemap* map = ref->Get(); map && map->Tilemap) map->Tilemap->SetTiles(batch.cells, batch.tiles);
}

void WorldGrid::OnDestroyed() {
  // The tiles name this grid's chests: the shared world goes with them.
  if (MapGenerator) MapGenerator->Release();
  instance.Release(this);
}

void WorldGrid::PlaceWalker(CharacterController& walker) {
  if (!MapGenerator) return;
  std::vector<::MapGenerator::TileNode*> area = MapGenerator->LargestGroundArea();
  if (area.empty()) return;
  // The area tile nearest its centre of mass, so the walker starts with room around it.
  Vector2 mean;
  for (auto* t : area) mean += t->Center;
  mean = mean / static_cast<float>(area.size());
  // The mean can fall outside the area, as in the hole of a ring, so the walker gets the closest
  // tile that belongs to it. On a tie the first in area order wins.
  auto* best = *std::min_element(area.begin(), area.end(), [&](auto* a, auto* b) {
    return Vector2::Distance(a->Center, mean) < Vector2::Distance(b->Center, mean);
  });
  walker.Object()->SetPosition({best->Center.x, best->Center.y, 0});
}

int WorldGrid::PlaceEnemies(int count, Vector2 from, const std::vector<int32_t>& kinds) {
  if (!MapGenerator || !MakeEnemy || kinds.empty()) return 0;
  std::vector<::MapGenerator::TileNode*> far;
  // Tiles holding items are left out, so an enemy does not start on a chest.
  for (auto* t : MapGenerator->NodeList)
    if (t->IsGround() && t->Items.empty() && Vector2::Distance(t->Center, from) >= kEnemyDistance) far.push_back(t);
  int placed = 0;
  for (int i = 0; i < count && !far.empty(); ++i) {
    // The result is used as an index, so this relies on Range leaving out its upper bound.
    const size_t pick = static_cast<size_t>(Random::Range(0, static_cast<int32_t>(far.size())));
    ::MapGenerator::TileNode* t = far[pick];
    // Removing the tile keeps two enemies of one call off the same spot. It also bounds the loop:
    // a count of 5 with 3 far tiles makes 3 attempts.
    far.erase(far.begin() + static_cast<std::ptrdiff_t>(pick));
    const int32_t kind = kinds[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(kinds.size())))];
    // A null answer still uses up the tile and the turn, so the returned number can be lower than
    // the count asked for.
    if (EnemyController* enemy = MakeEnemy(kind, t->Center)) {
      Enemies.emplace_back(enemy);
      ++placed;
    }
  }
  return placed;
}

}  // namespace world
