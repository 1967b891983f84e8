#pragma once
// The side of punches, blocks, hits and arrows throughout the fight, and what the player did (the
// player fighter takes this as its PlayerAction).
#include <cstdint>

#include "foundation/records/Direction.h"
#include "platform/base/Record.h"

#define PLAYER_ACTION_MEMBERS(X)                                                                      \
  X(Miss, 0) X(BelowBelt, 1) X(Stomach_Punch, 2) X(Head_Punch, 3) X(Blocked_By_Opponent, 4)             \
  X(Blocked_By_Player, 5) X(Hit_Received, 6)
NAMED_ENUM(PlayerAction, int32_t, PLAYER_ACTION_MEMBERS)
