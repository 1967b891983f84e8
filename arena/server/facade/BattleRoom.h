#pragma once
// What the request facade needs of an open battle room. The battle server implements it and
// installs a maker; without one no stage can be entered (the facade says so in the log).
#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/records/LobbyRecords.h"

namespace arena::server {

class PlayerInstance;

class BattleRoom {
 public:
  virtual ~BattleRoom() = default;
  // Places the player's fighters.
  virtual void OnPlayerJoined() = 0;
  // The battle screen is ready: play starts.
  virtual void OnPlayerLoadedBattleScene() = 0;
  virtual void OnActionRequested(const BattleActionData& action) = 0;
  virtual void OnEventResponse(int32_t eventId) = 0;
  // The chance roll of running away.
  virtual bool TryToRunAway() = 0;
  virtual void EndGame() = 0;
  // One step of the room's state machine at game time `time` (seconds since start).
  virtual void UpdateBattleController(float time) = 0;
  // The room reached its end (finished or empty): it is not ticked any more.
  virtual bool IsFinished() const = 0;

  // Builds a room from the lobby preferences for the player (no extra fighters).
  using Maker = std::function<std::unique_ptr<BattleRoom>(const GameLobbyPreferenceData&, PlayerInstance&)>;
  static inline Maker Create;
};

}  // namespace arena::server
