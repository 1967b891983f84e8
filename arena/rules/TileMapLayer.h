#pragma once
// Which tile map of the tile world a tile is drawn on.
#include <cstdint>

#include "platform/base/Record.h"

#define TILE_MAP_LAYER_MEMBERS(X) \
  X(Null, 0) \
  X(Ground, 1) \
  X(Wall, 2) \
  X(Water, 3) \
  X(Overlay, 4) \
  X(DebugLayer, 5)
NAMED_ENUM(TileMapLayer, int32_t, TILE_MAP_LAYER_MEMBERS)
