#pragma once
// The tile world as a screen: the world (grid, tile maps, fog, chests, flag, the player's walker and
// the enemies) lives on a stage in the world at the origin; the follow camera draws it into a
// full-screen picture that takes the taps, a minimap camera into a corner, with the title, a hint
// and the way back over them. The hub holds it hidden; the road's button shows it
// (WorldPort::EnterTileWorld).
#include <memory>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"

class CharacterBodyManager;

namespace world {

class CharacterController;
class EnemyController;
class WorldCameraManager;
class WorldGrid;

// The world's own texts ("Setup/WorldTexts") in the player's language.
std::string WorldText(const std::string& key);
// The chapter the player has reached (the highest open arena) and the kinds of its creatures that
// can walk the world (no bosses; only those with a world picture).
int32_t CurrentChapter();
std::vector<int32_t> ChapterCreatures(int32_t chapter);

class TileWorldView : public platform::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/World/TileWorld";
  static constexpr const char* CHEST_TEMPLATE = "Prefabs/Units/Rev1/WorldChest";
  static constexpr int kChests = 12;
  static TileWorldView* Shown();
  // The one the hub holds, shown or not.
  static TileWorldView* Made();

  std::shared_ptr<platform::RenderTexture> Picture, Minimap;
  platform::Ref<platform::SceneObject> Stage;
  platform::Ref<WorldCameraManager> Manager;
  platform::Ref<CharacterController> Walker;
  platform::Ref<CharacterBodyManager> Fighter;  // the player's fighter the walker shows
  platform::Ref<WorldGrid> Grid;

  // Shows the world (readied on first entry) and tells the hub.
  void Enter();
  void Leave();
  // The back key in the world leads back to the base; false when no world is shown.
  static bool TakeBackKey();
  // How close the walker comes to a creature the player sent it to before they fight, and how near
  // the creature a tap must land to send it there (world units). A creature that only chases the
  // walker starts no fight.
  static constexpr float kContactDistance = 0.9f, kTargetReach = 1.5f;
  // The world's roaming arena of a chapter: where its creatures are fought.
  static int32_t FightArena(int32_t chapter);
  // The kind of the creature last walked into (0 before any).
  int32_t FoughtKind() const { return _foughtKind; }

 protected:
  void Initialise() override;
  void OnFirstFrame() override;
  void OnShown() override;
  void OnDestroyed() override;
  void Tick() override;

 private:
  void BuildStage();
  // The fighter in the player's current look and gear.
  void Dress();
  bool _entered = false;
  int32_t _foughtKind = 0;
  platform::Vector2 _lastRequest{2147483647.f, 2147483647.f};
  platform::Ref<EnemyController> _target;  // the creature the last tap was on
  platform::Ref<platform::SceneObject> _hiddenMenu;  // the hub's menu, hidden while in the world
};

void RegisterWorldTileWorldScreens();

}  // namespace world
