#pragma once
// The battle server behind the facade: a battle room as the facade drives it, and the makers the
// facade and the story progress need (rooms for entered stages, enemies for generated stages).
#include <memory>
#include <vector>

#include "arena/server/battle/BattleInstance.h"
#include "arena/server/facade/BattleRoom.h"

namespace arena::server {

class BattleServerRoom : public BattleRoom {
 public:
  BattleServerRoom(const GameLobbyPreferenceData& preferences, PlayerInstance& player,
                   const std::vector<CharacterInstance*>& opponents = {});
  void OnPlayerJoined() override { _room->OnPlayerJoined(); }
  void OnPlayerLoadedBattleScene() override { _room->OnPlayerLoadedBattleScene(); }
  void OnActionRequested(const BattleActionData& action) override { _room->OnActionRequested(action); }
  void OnEventResponse(int32_t eventId) override { _room->OnEventResponse(eventId); }
  bool TryToRunAway() override { return _room->TryToRunAway(); }
  void EndGame() override { _room->EndGame(); }
  void UpdateBattleController(float time) override { _room->BattleController->UpdateBattleController(time); }
  bool IsFinished() const override { return _room->IsCompleted(); }

  server::BattleInstance& Room() { return *_room; }

 private:
  std::unique_ptr<server::BattleInstance> _room;
};

// Installs the room maker and the generated-stage enemy maker.
void InstallBattleServer();
// A room that cannot be played (an error, or no first wave) is refused: none.
std::unique_ptr<BattleRoom> MakeBattleRoom(const GameLobbyPreferenceData& preferences, PlayerInstance& player);
// A room whose other side is these fighters, played by the computer; refused the same way.
std::unique_ptr<BattleRoom> MakeBattleRoomAgainst(const GameLobbyPreferenceData& preferences, PlayerInstance& player,
                                                  const std::vector<CharacterInstance*>& opponents);

}  // namespace arena::server
