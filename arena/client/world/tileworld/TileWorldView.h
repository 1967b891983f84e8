#pragma once
// The tile world as a screen: the world (grid, tile maps, fog, chests, flag, the player's walker and
// the enemies) lives on a stage in the world at the origin; the follow camera draws it into a
// full-screen picture that takes the taps, a minimap camera into a corner, with the title, a hint
// and the way back over them. The hub holds it hidden; the road's button shows it
// (WorldSeams::EnterTileWorld).
#include <memory>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"

namespace world {

class CharacterController;
class WorldCameraManager;
class WorldGrid;

// The world's own texts ("Setup/WorldTexts") in the player's language.
std::string WorldText(const std::string& key);

class TileWorldView : public platform::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/World/TileWorld";
  static constexpr const char* CHEST_TEMPLATE = "Prefabs/Units/Rev1/WorldChest";
  static constexpr int kChests = 12;
  static TileWorldView* Shown();

  std::shared_ptr<platform::RenderTexture> Picture, Minimap;
  platform::Ref<platform::SceneObject> Stage;
  platform::Ref<WorldCameraManager> Manager;
  platform::Ref<CharacterController> Walker;
  platform::Ref<WorldGrid> Grid;

  // Shows the world (readied on first entry) and tells the hub.
  void Enter();
  void Leave();

 protected:
  void Initialise() override;
  void OnFirstFrame() override;
  void OnShown() override;
  void OnDestroyed() override;

 private:
  void BuildStage();
  bool _entered = false;
};

void RegisterWorldTileWorldScreens();

}  // namespace world
