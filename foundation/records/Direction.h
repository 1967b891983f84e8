#pragma once
// A side or a way: of punches and blocks in the boxing fight, of a carousel's spin in the arena.
#include <cstdint>

#include "platform/base/Record.h"

#define DIRECTION_MEMBERS(X) X(Up, 0) X(Down, 1) X(Left, 2) X(Right, 3) X(Center, 4)
NAMED_ENUM(Direction, int32_t, DIRECTION_MEMBERS)
