/*
 * Lists the members of each enum once, in a macro that NAMED_ENUM expands, so a name and its
 * number stay together.
 */
#pragma once
// Kinds, lock states and play states of the nodes of a chapter map.
#include <cstdint>

#include "platform/base/Record.h"

// Saved maps store a node's kind as this number, so existing members must keep theirs.
#define NODE_TYPE_MEMBERS(X)                                                                            \
  X(Null, 0) X(TableGame, 1) X(Varrin, 2) X(Boss, 3) X(Chest, 4) X(Fire, 5) X(Spell, 6) X(NewVarrin, 7) \
  X(ArmWrestling, 8) X(Hogwhirl, 9) X(Dummy, 10) X(Start, 11) X(Piano, 12) X(Shop, 13) X(Quest, 14)      \
  X(Varrin_Elite, 15) X(Unknown, 16) X(Size, 17)
NAMED_ENUM(NodeType, int32_t, NODE_TYPE_MEMBERS)

#define STAGE_LOCK_TYPE_MEMBERS(X) X(Locked, 0) X(Unlocked, 1) X(Completed, 2) X(Unreachable, 3)
NAMED_ENUM(StageLockType, int32_t, STAGE_LOCK_TYPE_MEMBERS)

#define NODE_STATE_MEMBERS(X) X(Null, 0) X(InProgress, 1) X(Finishing, 2) X(Completed, 3)
NAMED_ENUM(NodeState, int32_t, NODE_STATE_MEMBERS)
