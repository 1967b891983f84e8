#pragma once
// The roots of the arena's scenes as a scene editor would have laid them out: each carries its
// context view with its binding package beneath it.
#include <functional>

#include "foundation/records/SceneCode.h"
#include "platform/core/SceneObject.h"

// The manager scene, which stays loaded: its context, the answers of the offline server, the
// player store, the pop-ups, the scheduler, the window queue and the scene loader. `addSettings`
// puts the settings and texts beneath the root before the rest.
platform::SceneObject* BuildArenaManagerScene(const std::function<void(platform::SceneObject* root)>& addSettings);
// The root of a content scene: the hub and the battle carry the lobby context, the authoring tool
// its own; other scenes get a plain root.
platform::SceneObject* BuildArenaSceneRoot(SceneCode code);
// The logo screen's root: its context, its package and the view that loads the hub after its timer.
platform::SceneObject* BuildArenaLogoScreen();
