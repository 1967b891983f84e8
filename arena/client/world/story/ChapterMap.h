#pragma once
// The chapter map as the hub holds it: the backdrop with its two rows of arena buttons, and the
// chapter page's canvas (arena page and stage page).
#include "platform/core/SceneObject.h"

class ChapterSelectionManager;

namespace chapter_map {
inline constexpr int kArenaCount = 11;
inline constexpr int kFirstRowCount = 7;
inline constexpr float kArenaSpacing = 8;  // world units between arenas
}  // namespace chapter_map

// The chapter backdrop under `parent` (inactive until the camera switches to it).
platform::SceneObject* BuildChapterMap(platform::SceneObject& parent);
// The chapter page's canvas under `parent`, inactive; showing it opens the map.
// `arenas` holds the map's arena buttons.
ChapterSelectionManager* BuildChapterSelection(platform::SceneObject& parent, platform::SceneObject* arenas);
