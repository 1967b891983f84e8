#pragma once
// The player's lobby preferences: the battle about to be entered (game type, arena, stage, map,
// fighters), built for an arena, and the count of battles entered.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/GameType.h"
#include "foundation/records/LobbyRecords.h"

namespace arena::server {

class PlayerInstance;

class PlayerGameManager {
 public:
  explicit PlayerGameManager(server::PlayerInstance* owner) : _owner(owner) {}

  const ::GameLobbyPreferenceData& CreateArena(ArenaName arenaName, int32_t stageId);
  static ::GameType GameTypeOfArena(ArenaName arenaName);
  float GetElo(::GameType gameType) const;
  std::optional<std::string> GameLobbyId() const;
  ::GameResult GameResult() const;
  std::optional<std::vector<std::string>> CharacterId() const;
  ::GameLobbyPreferenceData GetGameLobbyPrefs() const;
  std::string GamePrefs() const;
  void UpdateGameLobbyPreferenceData(const ::GameLobbyPreferenceData& preferences) { GameLobbyPreferenceData = preferences; }
  void ClearPrefs() { GameLobbyPreferenceData = ::GameLobbyPreferenceData{}; }
  void SetToQuit();
  void OnQuit() { SetToQuit(); }
  void SetToJoining();
  void OnGameJoined() {}
  void OnGameEntered();

  float CurrentEloMultiplier = 0;
  std::optional<::GameLobbyPreferenceData> GameLobbyPreferenceData;
  int32_t TeamId = 0;

 private:
  server::PlayerInstance* _owner;
};

}  // namespace arena::server
