#pragma once
// The one file the run keeps in the platform's saved games: the run's JSON text as UTF-8.
// Completions reach the run manager only while it lives.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/GameServices.h"

class ZorvGameSaver {
 public:
  static constexpr const char* saveFileName = "Scornel_SaveFile";

  // Reads the cloud copy; ends in ZorvGameManager::OnGameLoadedFromCloud or OnGameFailedToLoad.
  static void LoadGame();
  static void OnSavedGameDataRead(platform::SavedGameRequestStatus status, const std::vector<uint8_t>& data);
  // Writes the cloud copy; failures are only logged.
  static void SaveGame(const std::string& data, float totalTimePlayed = 0);
  static void OnSavedGameWritten(platform::SavedGameRequestStatus status, const platform::SavedGameMetadata& metaData);
};
