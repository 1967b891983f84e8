/*
 * Carries the run's text between the run manager and one named entry of the platform's saved
 * games. A load has two asynchronous steps, open and read, each under a token from the manager, so
 * a completion whose step is no longer current is dropped. When a current step fails, FailedRead
 * tells the manager so that the load can go on without the cloud. Saving opens and then commits
 * outside those load steps, and a failure there does not touch the run.
 */
#include "zorv/run/ZorvGameSaver.h"

#include <exception>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "zorv/run/GameCenterManager.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/ZorvWindows.h"

using platform::Log;
using platform::SavedGameRequestStatus;

namespace {
// The window is closed first; done afterwards, it could close one that the manager's failure
// handling has just opened.
void FailedRead() {
  ZorvWindows::CloseLast();
  ZorvGameManager::OnGameFailedToLoad();
}
}  // namespace

void ZorvGameSaver::LoadGame() {
  ZorvGameManager* manager = ZorvGameManager::Instance();
  if (!manager) return;
  const unsigned token = manager->BeginLoadStep(ZorvGameManager::LoadStep::OpeningCloud);
  try {
    platform::GameServices::Instance().OpenWithAutomaticConflictResolution(
        saveFileName, platform::DataSource::ReadCacheOrNetwork, platform::ConflictResolutionStrategy::UseLongestPlaytime,
        {manager, [token](SavedGameRequestStatus status, const platform::SavedGameMetadata& metadata) {
          ZorvGameManager* m = ZorvGameManager::Instance();
          if (!m || !m->IsLoadStep(token)) return;
          if (status != SavedGameRequestStatus::Success) return FailedRead();
          // The read runs under its own token, which its completion checks in place of the one for
          // opening.
          const unsigned readToken = m->BeginLoadStep(ZorvGameManager::LoadStep::ReadingCloud);
          platform::GameServices::Instance().ReadBinaryData(
              metadata, {m, [readToken](SavedGameRequestStatus s, const std::vector<uint8_t>& data) {
                ZorvGameManager* mm = ZorvGameManager::Instance();
                if (!mm || !mm->IsLoadStep(readToken)) return;
                // Ended before the data is handed on, so the manager handles the text with no
                // cloud step left open.
                mm->EndLoadStep();
                OnSavedGameDataRead(s, data);
              }});
        }});
  } catch (const std::exception& e) {
    Log::Warning(std::string("The cloud save could not be opened: ") + e.what());
    // The request threw, so no completion can be counted on to end the step begun above.
    manager->EndLoadStep();
    FailedRead();
  }
}

void ZorvGameSaver::OnSavedGameDataRead(SavedGameRequestStatus status, const std::vector<uint8_t>& data) {
  Log::Debug(std::string("OnSavedGameDataRead: ") + platform::SavedGameRequestStatusName(status));
  try {
    if (status == SavedGameRequestStatus::Success) {
      std::string text(data.begin(), data.end());
      Log::Debug("Load game successful. Loaded data: " + text);
      ZorvGameManager::OnGameLoadedFromCloud(text);
    } else {
      Log::Debug("Load game failed.");
      FailedRead();
    }
  } catch (const std::exception& e) {
    // An exception thrown while the manager takes in the text also lands here and is treated like
    // a failed read.
    Log::Warning(std::string("Reading the cloud save failed: ") + e.what());
    FailedRead();
  }
}

// The text is captured by value, because the open may finish after the caller's string is gone.
void ZorvGameSaver::SaveGame(const std::string& data, float totalTimePlayed) {
  try {
    platform::GameServices::Instance().OpenWithAutomaticConflictResolution(
        saveFileName, platform::DataSource::ReadCacheOrNetwork, platform::ConflictResolutionStrategy::UseLongestPlaytime,
        {&ZorvServicesOwner(), [data, totalTimePlayed](SavedGameRequestStatus status, const platform::SavedGameMetadata& metadata) {
          if (status != SavedGameRequestStatus::Success) return;
          platform::SavedGameMetadataUpdate update;
          update.Description = "Saved at: " + platform::FormatStamp(platform::Clock::LocalNow());
          // The open calls ask for conflicts to be settled by the longest played time, so this
          // number matters when two copies compete.
          update.PlayedTime = platform::TimeSpan(totalTimePlayed);
          std::vector<uint8_t> bytes(data.begin(), data.end());
          platform::GameServices::Instance().CommitUpdate(metadata, update, bytes, {&ZorvServicesOwner(), OnSavedGameWritten});
        }});
  } catch (const std::exception& e) {
    Log::Debug(std::string("Cloud save could not start: ") + e.what());
  }
}

void ZorvGameSaver::OnSavedGameWritten(SavedGameRequestStatus status, const platform::SavedGameMetadata& metaData) {
  Log::Debug(std::string("OnSavedGameWritten: ") + platform::SavedGameRequestStatusName(status) +
             " metaData: " + platform::ToString(metaData));
}
