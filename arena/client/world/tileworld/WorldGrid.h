#pragma once
// The explorable world on screen: on its first initialisation the grid readies the chest pool and
// the flag, has a MapGenerator build a new world and paints every tile onto the tile map of its
// layer (ground, trees, water), with ground under every tree or water edge that borders open ground.
// It stays hidden until the hub switches to the world; it also places the player's walker in the
// biggest ground area and the enemies far enough from it.
#include <functional>
#include <memory>
#include <vector>

#include "arena/data/MapGenerator.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Dictionary.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Tilemap.h"

namespace world {

class WorldObjectPool;
class WorldFlag;
class CharacterController;
class EnemyController;

struct WorldTilePreset {
  std::shared_ptr<platform::TileBase> _ground, _roadSmall, _roadBig, _trees, _water;
  platform::Color _groundColor = platform::Color::White();
  const std::shared_ptr<platform::TileBase>& Ground() const { return _ground; }
  const std::shared_ptr<platform::TileBase>& RoadSmall() const { return _roadSmall; }
  const std::shared_ptr<platform::TileBase>& RoadBig() const { return _roadBig; }
  const std::shared_ptr<platform::TileBase>& Trees() const { return _trees; }
  const std::shared_ptr<platform::TileBase>& Water() const { return _water; }
  platform::Color GroundColor() const { return _groundColor; }
  // The world's own paint: grass, tree and water sheets ("TileSprites/...").
  static WorldTilePreset World0();
};

class WorldTilemap : public platform::Component {
 public:
  TileMapLayer _layer = TileMapLayer::Null;
  platform::Ref<platform::Tilemap> Tilemap;
  bool isInitialized = false;
  void Init();
  void UpdateTile(const MapGenerator::TileNode* tile);
  void SetGround(const MapGenerator::TileNode* tile);
  void Clear();
};

class WorldGrid : public platform::Component {
 public:
  static constexpr float kEnemyDistance = 12.f;
  // The registered grid; without one, the first grid of the loaded scenes (initialised).
  static WorldGrid* Instance();
  static void SetVisible(bool visible);
  static std::shared_ptr<platform::TileBase> GetTileBase(TileMapLayer layer);
  static platform::Color GroundColor();

  platform::Ref<platform::SceneObject> _tapArea;
  platform::Ref<WorldObjectPool> _pool;
  platform::Ref<WorldFlag> _flag;
  WorldTilePreset world_0;
  std::unique_ptr<::MapGenerator> MapGenerator;
  platform::Dictionary<TileMapLayer, platform::Ref<WorldTilemap>> Tilemaps;
  bool isInitialized = false;
  // The enemies' look and walk: made by whoever builds the world view.
  std::function<EnemyController*(int32_t unitKind, platform::Vector2 at)> MakeEnemy;
  std::vector<platform::Ref<EnemyController>> Enemies;

  void Init();
  void GenerateMap();
  void DrawMap();
  // Puts the walker on the middle tile of the largest ground area.
  void PlaceWalker(CharacterController& walker);
  // Enemies on ground at least 12 tiles from `from`, spread over the map; how many came.
  int PlaceEnemies(int count, platform::Vector2 from, const std::vector<int32_t>& kinds);

 protected:
  void Initialise() override {}
  void OnFirstFrame() override { Init(); }
  void OnDestroyed() override;

 private:
  static inline platform::SingleInstance<WorldGrid> instance;
};

}  // namespace world
