#pragma once
// The fog of war on screen: a darkness tile map over every cell never seen and a fog tile map over
// every cell not in view now, repainted (one batched call per layer) when the player's walker
// enters a new cell.
#include <memory>

#include "arena/data/FogMap.h"
#include "platform/base/CurrentInstance.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Tilemap.h"

namespace world {

class FogOfWar : public platform::Component {
 public:
  static FogOfWar* Instance() { return instance.Get(); }
  static bool HasFogOfWar() { return Instance() != nullptr; }
  // The player's walker entered a new cell: the fog refreshes at the end of the frame.
  static void UpdatePosition(CellPoint cell);

  bool FogIsOn = true;
  std::shared_ptr<platform::TileBase> _fogTile;
  std::shared_ptr<platform::TileBase> FogTile() const { return _fogTile; }
  // Tiles for drawing the fog's bookkeeping while debugging.
  std::shared_ptr<platform::TileBase> _debugBlue, _debugRed, _debugGreen;
  std::shared_ptr<platform::TileBase> DebugBlue() const { return _debugBlue; }
  std::shared_ptr<platform::TileBase> DebugRed() const { return _debugRed; }
  std::shared_ptr<platform::TileBase> DebugGreen() const { return _debugGreen; }
  platform::Ref<platform::Tilemap> Fog, Darkness;
  static inline std::unique_ptr<::FogMap> FogMap;
  static inline CellPoint LastPosition;
  static inline bool isFogInitialized = false;

  bool InitializeFog();
  void RefreshFog();
  int Refreshes() const { return _refreshes; }

 protected:
  void Initialise() override { instance.Claim(this); }
  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  void Paint(platform::Tilemap& map, const std::vector<CellPoint>& clear, const std::vector<CellPoint>& cover);
  static inline platform::SingleInstance<FogOfWar> instance;
  int _refreshes = 0;
};

}  // namespace world
