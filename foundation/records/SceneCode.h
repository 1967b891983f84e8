#pragma once
// The arena game's scenes by their place in the build's scene list.
#include <cstdint>

#include "platform/base/Record.h"

#define SCENE_CODE(X) X(ManagerScene, 0) X(Main, 1) X(Battle, 2) X(MiniGame, 3) X(AssetMaker, 4) X(None, 255)
NAMED_ENUM(SceneCode, uint8_t, SCENE_CODE)
