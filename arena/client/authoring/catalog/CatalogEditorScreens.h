#pragma once
// The catalog editors' screens inside the authoring tool: the item frame beside the item browser,
// the effect and trophy editors with their browsers, the equipment pictures, and their row
// templates.
#include <string>
#include <vector>

#include "platform/base/Math.h"

namespace platform {
class MediationBinder;
class SceneObject;
}  // namespace platform
class AssetMakerData;
class LootCreatorPanel;

// Registers the row and entry templates (and the tour's stops of these screens).
void RegisterAuthoringCatalogScreens();
// The editors' views to their mediators, for the tool's contexts.
void BindAuthoringCatalogEditors(platform::MediationBinder& mediations);

struct CatalogEditorScreens {
  platform::SceneObject* itemFrame = nullptr;
  platform::SceneObject* effectEditor = nullptr;
  platform::SceneObject* trophyEditor = nullptr;
  platform::SceneObject* equipment = nullptr;
  platform::SceneObject* spellFrame = nullptr;
  platform::SceneObject* classFrame = nullptr;
  platform::SceneObject* enemyEditor = nullptr;
  platform::SceneObject* quoteEditor = nullptr;
  // Everything placed under the shell, to be raised over the shell's own controls once they are made.
  std::vector<platform::SceneObject*> placed;
};
// Builds the editors (hidden) under the shell's view object.
CatalogEditorScreens BuildCatalogEditors(platform::SceneObject* shell, AssetMakerData* data);

// A loot table under `parent` with its item browser (hidden) under `browserParent`; the caller
// initialises both.
LootCreatorPanel* BuildLootTable(platform::SceneObject* parent, platform::SceneObject* browserParent, AssetMakerData* data,
                                 platform::Vector2 at, platform::Vector2 size, platform::Vector2 browserAt);
