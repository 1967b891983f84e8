/*
 * On each late tick the visible block of tiles is worked out from the world camera's viewport
 * corners, and nothing more happens while that block stays the same. When it changes, labels on
 * tiles outside it go to a free list, and unlabelled tiles inside it draw from that list or, once
 * it is empty, from new copies of the template. The labelled list holds plain pointers to tile
 * nodes, so Reset has to run while those nodes still exist.
 */
#include "arena/client/world/tileworld/WorldTileLabels.h"

#include <algorithm>
#include <cmath>

#include "arena/client/world/tileworld/WorldCameraController.h"
#include "arena/client/world/tileworld/WorldGrid.h"
#include "platform/base/Log.h"
#include "platform/physics/Physics3D.h"
#include "platform/render/Camera.h"

using namespace platform;

namespace world {

std::shared_ptr<TileBase> WorldTileInfo::Grass() {
  WorldTileInfo* info = instance.Get();
  return info ? info->_grassTile : nullptr;
}

WorldText* WorldTileInfo::Text() {
  WorldTileInfo* info = instance.Get();
  return info ? info->_textMesh.Get() : nullptr;
}

void WorldTileInfo::Register() {
  // Both the grid and Initialise may call this, so a repeat call for the registered instance
  // returns before it can hide the markers again.
  if (instance.Get() == this) return;
  instance.Claim(this);
  for (const Ref<SceneObject>& o : {_origin, _target, _flag})
    if (SceneObject* shown = o.Get()) shown->SetActive(false);
}

void WorldTileLabel::SetText(const std::string& text) {
  if (auto* mesh = GetComponent<WorldText>()) mesh->SetText(text);
}

void WorldTileLabel::SetFontSize(float size) {
  if (auto* mesh = GetComponent<WorldText>()) mesh->SetFontSize(size);
}

void WorldTileLabel::MoveTo(Vector2 centre) {
  Object()->SetPosition({centre.x, centre.y, Object()->Position().z});
}

int32_t WorldTileLabels::Layer() {
  static const int32_t layer = LayerMask::NameToLayer("WorldTileLabels");
  return layer;
}

bool WorldTileLabels::Wanted() { return Log::IsDebugBuild() && WorldTileInfo::Text(); }

void WorldTileLabels::Reset() {
  for (MapGenerator::TileNode* t : _labelled) t->DropText();
  _labelled.clear();
  _free.clear();
  // The free list is rebuilt from every copy made, not just those in use. Going through the
  // references leaves out labels that have since been destroyed.
  for (const Ref<WorldTileLabel>& label : _labels)
    if (WorldTileLabel* l = label.Get()) {
      l->Object()->SetActive(false);
      _free.push_back(l);
    }
  // An inverted range matches no view that holds a tile, so the next Refresh with tiles in view
  // labels them instead of returning early.
  _c0 = _r0 = 1, _c1 = _r1 = 0;
}

WorldTileLabel* WorldTileLabels::Take() {
  if (!_free.empty()) {
    WorldTileLabel* l = _free.back();
    _free.pop_back();
    return l;
  }
  WorldText* pattern = WorldTileInfo::Text();
  if (!pattern) return nullptr;
  SceneObject* parent = pattern->Object()->Parent();
  SceneObject* o = SceneObject::Create("TileLabel", parent);
  o->SetLayer(pattern->Object()->Layer());
  o->SetLocalScale(pattern->Object()->LocalScale());
  o->SetPosition({0, 0, pattern->Object()->Position().z});
  auto* mesh = o->AddComponent<WorldText>();
  mesh->SetFontSize(pattern->FontSize());
  mesh->SetColor(pattern->GetColor());
  mesh->SetAlignment(pattern->Alignment());
  mesh->SetBold(pattern->Bold());
  mesh->SetMaxWidth(pattern->MaxWidth());
  mesh->SetRichText(pattern->RichTextEnabled());
  mesh->SetPivot(pattern->Pivot());
  mesh->SetSortingLayerName(pattern->SortingLayerName());
  mesh->SetSortingOrder(pattern->SortingOrder());
  auto* label = o->AddComponent<WorldTileLabel>();
  _labels.emplace_back(label);
  return label;
}

void WorldTileLabels::Refresh(const Camera& camera) {
  MapGenerator::World& w = MapGenerator::RoomTiles();
  if (w.nodes.empty()) return;
  const Vector3 low = camera.ViewportToWorldPoint({0, 0, 0}), high = camera.ViewportToWorldPoint({1, 1, 0});
  // Floor keeps negative positions in the right cell: with xMin -28, x = -27.5 floors to -28 and
  // gives column 0, where a plain cast would give 1.
  auto column = [&](float x) { return static_cast<int32_t>(std::floor(x)) - w.xMin; };
  auto row = [&](float y) { return static_cast<int32_t>(std::floor(y)) - w.yMin; };
  // The extra ring is added before clamping: columns 10 to 20 become 9 to 21, while in a world 56
  // wide a right edge at column 55 stays 55.
  const int32_t c0 = std::max(0, column(std::min(low.x, high.x)) - 1), c1 = std::min(w.width - 1, column(std::max(low.x, high.x)) + 1);
  const int32_t r0 = std::max(0, row(std::min(low.y, high.y)) - 1), r1 = std::min(w.height - 1, row(std::max(low.y, high.y)) + 1);
  if (c0 == _c0 && c1 == _c1 && r0 == _r0 && r1 == _r1) return;
  auto inside = [&](const MapGenerator::TileNode* t) { return t->ColId >= c0 && t->ColId <= c1 && t->RowId >= r0 && t->RowId <= r1; };
  // Tiles that left the view hand their labels on.
  std::erase_if(_labelled, [&](MapGenerator::TileNode* t) {
    if (inside(t)) return false;
    // The label must be hidden and put on the free list before DropText, as it is reached through
    // the tile.
    if (auto* label = dynamic_cast<WorldTileLabel*>(t->Label())) {
      label->Object()->SetActive(false);
      _free.push_back(label);
    }
    t->DropText();
    return true;
  });
  for (int32_t r = r0; r <= r1; ++r)
    for (int32_t c = c0; c <= c1; ++c) {
      MapGenerator::TileNode* t = w.At(c, r);
      if (!t || t->Label()) continue;
      WorldTileLabel* label = Take();
      // Leaving before the range is stored makes the next call try these tiles again.
      if (!label) return;
      t->AddText(label);
      _labelled.push_back(t);
    }
  _c0 = c0, _c1 = c1, _r0 = r0, _r1 = r1;
}

void WorldTileLabels::LateTick() {
  // Only the grid's own world, while it is the shared one.
  auto* grid = GetComponent<WorldGrid>();
  if (!grid || !grid->MapGenerator || !grid->MapGenerator->IsCurrent()) return;
  WorldCameraManager* manager = WorldCameraManager::Instance();
  Camera* camera = manager ? manager->_worldCamera.Get() : nullptr;
  if (camera && camera->Object()->ActiveInHierarchy()) Refresh(*camera);
}

}  // namespace world
