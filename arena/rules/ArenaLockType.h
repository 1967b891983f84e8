/*
 * Numbers the arena lock states 0 to 3; Size is their count.
 */
#pragma once
#include <cstdint>

#include "platform/base/Record.h"

#define ARENA_LOCK_TYPE(X) X(Locked, 0) X(Unlocked, 1) X(Hidden, 2) X(Completed, 3) X(Size, 4)
NAMED_ENUM(ArenaLockType, int32_t, ARENA_LOCK_TYPE)
