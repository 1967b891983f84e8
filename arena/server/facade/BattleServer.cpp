/*
 * Builds battle rooms and refuses the ones that cannot be played, so a caller gets either a room
 * ready to be joined or null. InstallBattleServer puts the makers behind two global hooks,
 * BattleRoom::Create and PlayerProgressManager::EnemyGenerator, through which other code reaches
 * them, so it must run before stages are generated or rooms asked for.
 */
#include "arena/server/facade/BattleServer.h"

#include "arena/data/LobbyContent.h"
#include "arena/server/battle/EnemyGenerator.h"
#include "arena/server/facade/ServerReplies.h"
#include "arena/server/player/PlayerProgressManager.h"
#include "platform/base/Log.h"

namespace arena::server {

BattleServerRoom::BattleServerRoom(const GameLobbyPreferenceData& preferences, PlayerInstance& player,
                                   const std::vector<CharacterInstance*>& opponents)
    : _room(std::make_unique<server::BattleInstance>(&preferences, &player, opponents)) {
  _room->StageHasBoss = LobbyContent::HasBoss(preferences.ArenaID, preferences.StageID);
}

std::unique_ptr<BattleRoom> MakeBattleRoom(const GameLobbyPreferenceData& preferences, PlayerInstance& player) {
  return MakeBattleRoomAgainst(preferences, player, {});
}

std::unique_ptr<BattleRoom> MakeBattleRoomAgainst(const GameLobbyPreferenceData& preferences, PlayerInstance& player,
                                                  const std::vector<CharacterInstance*>& opponents) {
  auto room = std::make_unique<BattleServerRoom>(preferences, player, opponents);
  // Both flags are read right after construction and cover different endings: a missing first wave
  // also tells the client to quit, while an error alone only yields null.
  if (room->Room().HasError || room->Room().NoFirstWave) {
    platform::Log::Error("The stage's battle has no enemies to meet; the player goes back to the hub");
    if (room->Room().NoFirstWave) ServerReplies::Instance().TryDisconnectAndQuit(false);
    return nullptr;
  }
  return room;
}

void InstallBattleServer() {
  BattleRoom::Create = &MakeBattleRoom;
  PlayerProgressManager::EnemyGenerator = [](const StageEnemy& entry, const ArenaData& arena,
                                              int32_t stage) -> std::optional<Gen_EnemyData> {
    EnemyGenerator generator(entry, &arena, stage);
    if (!generator.IsCreated) return std::nullopt;
    return generator.GetEnemyData();
  };
}

}  // namespace arena::server
