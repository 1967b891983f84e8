#pragma once
// Developer runs label the world's tiles with their centre, row and column. WorldTileInfo holds the
// label template (and the grass tile); WorldTileLabels gives the tiles in the world camera's view a
// copy of it, moving copies from tiles that left the view, so a 56 x 56 world never holds more
// labels than one screen shows.
#include <memory>
#include <vector>

#include "arena/data/MapGenerator.h"
#include "platform/base/CurrentInstance.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Tilemap.h"
#include "platform/render/WorldText.h"

namespace platform {
class Camera;
}

namespace world {

class WorldTileInfo : public platform::Component {
 public:
  std::shared_ptr<platform::TileBase> _grassTile;
  platform::Ref<platform::WorldText> _textMesh;
  platform::Ref<platform::SceneObject> _origin, _target, _flag;
  // The instance's grass tile and label template; none without an instance.
  static std::shared_ptr<platform::TileBase> Grass();
  static platform::WorldText* Text();
  // Registers it and hides its markers; the grid calls it before its own object is first shown.
  void Register();

 protected:
  void Initialise() override { Register(); }
  void OnDestroyed() override { instance.Release(this); }

 private:
  static inline platform::SingleInstance<WorldTileInfo> instance;
};

// One copy of the template serving one tile at a time.
class WorldTileLabel : public platform::Component, public TileLabel {
 public:
  void SetText(const std::string& text) override;
  void SetFontSize(float size) override;
  void Show() override { Object()->SetActive(true); }
  void MoveTo(platform::Vector2 centre) override;
};

class WorldTileLabels : public platform::Component {
 public:
  // The object layer the labels are drawn on (the minimap leaves it out).
  static int32_t Layer();
  // Whether this run labels tiles: a developer run with a label template.
  static bool Wanted();
  // Takes every label back from the tiles (a new world is coming).
  void Reset();
  // Labels the tiles inside the camera's view (and one ring around it), now.
  void Refresh(const platform::Camera& camera);
  size_t LabelCount() const { return _labels.size(); }

 protected:
  void LateTick() override;

 private:
  WorldTileLabel* Take();
  std::vector<platform::Ref<WorldTileLabel>> _labels;  // every copy made
  std::vector<WorldTileLabel*> _free;
  std::vector<MapGenerator::TileNode*> _labelled;
  int32_t _c0 = 1, _c1 = 0, _r0 = 1, _r1 = 0;  // the labelled range of columns and rows
};

}  // namespace world
