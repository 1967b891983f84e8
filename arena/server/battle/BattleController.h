#pragma once
// The battle room's state machine. So far it holds what the units read and raise: whose turn it
// is, the aura check flag and the scheduler; the states, the tick and the turn queue grow here.
#include <string>

#include "arena/server/battle/BattleEventManager.h"

namespace arena::server {

class BattleInstance;

class BattleController {
 public:
  explicit BattleController(server::BattleInstance* room) : BattleInstance(room) {}

  server::BattleInstance* BattleInstance;
  server::BattleEventManager BattleEventManager;
  std::string CurrentTurnCharacterId;
  // Raised when a unit joins, leaves or changes sides: auras must be worked out again.
  bool AuraNeedsToBeChecked = false;
};

}  // namespace arena::server
