#pragma once
// The platform's game services: the local player's sign-in, achievements, leaderboard scores
// and saved games. Answers arrive later on the main loop (MainLoop::Post), never inside the call.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Callbacks.h"
#include "platform/base/Clock.h"

namespace platform {

struct GameServicesPlayer {
  std::string Id;
  std::string UserName;
  bool IsAuthenticated = false;
  // The signed-in user is a player of these game services (not only a device user).
  bool IsGameServicesPlayer = false;
};

struct Achievement {
  std::string Id;
  double PercentCompleted = 0;
  bool Completed = false;
  DateTime LastReportedDate{};
};

enum class SavedGameRequestStatus { Success = 1, TimeoutError = -1, InternalError = -2, AuthenticationError = -3, BadInputError = -4 };
const char* SavedGameRequestStatusName(SavedGameRequestStatus status);

enum class DataSource { ReadCacheOrNetwork = 0, ReadNetworkOnly = 1 };

// How an update based on an older copy than the stored one is settled.
enum class ConflictResolutionStrategy {
  UseLongestPlaytime = 0,   // the copy with the longer total play time wins
  UseMostRecentlySaved = 1, // the incoming update wins
  UseOriginal = 2,          // the stored copy wins
};

struct SavedGameMetadata {
  std::string Filename;
  std::string Description;
  DateTime LastModifiedTimestamp{};
  TimeSpan TotalTimePlayed{0};
  bool IsOpen = false;
  int64_t Revision = 0;  // stored revision this handle was opened at (0: not yet written)
  ConflictResolutionStrategy Strategy = ConflictResolutionStrategy::UseLongestPlaytime;
};
std::string ToString(const SavedGameMetadata& metadata);

struct SavedGameMetadataUpdate {
  std::optional<std::string> Description;
  std::optional<TimeSpan> PlayedTime;  // the file's new total play time
};

class GameServices {
 public:
  virtual ~GameServices() = default;

  // The services in use: the local ones (services.sqlite in the data directory, made anew for
  // another data directory) unless replaced.
  static GameServices& Instance();
  // Replaces them (tests); nullptr goes back to the local ones.
  static void SetInstance(std::shared_ptr<GameServices> services);

  virtual void SetDebugLogging(bool on) = 0;
  // Signs the local user in; the answer carries success and the platform's message.
  virtual void Authenticate(Callback<void(bool success, const std::string& message)> onDone) = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual GameServicesPlayer LocalUser() const = 0;
  // Gives the player made by this run's sign-in (the services held no player before: a first
  // start, or their file was lost) the id a game saved on the device under, so that save stays
  // this player's. False, and nothing changed, for a player that was there before.
  virtual bool AdoptPlayer(const std::string& /*playerId*/) { return false; }
  // A one-time code that proves the signed-in player to the backend (empty when signed out).
  virtual std::string GetServerAuthCode() = 0;
  // The backend's side: the player a code was issued for, once; nothing for an unknown or used code.
  virtual std::optional<std::string> RedeemServerAuthCode(const std::string& code) = 0;

  // Sets an achievement's progress in percent (0..100; it never goes down).
  virtual void ReportProgress(const std::string& achievementId, double percent,
                              Callback<void(bool success)> onDone) = 0;
  virtual void LoadAchievements(Callback<void(const std::vector<Achievement>&)> onDone) = 0;
  virtual void ShowAchievementsUI() = 0;

  virtual void ReportScore(int64_t score, const std::string& leaderboardId,
                           Callback<void(bool success)> onDone) = 0;
  virtual void ShowLeaderboardUI(const std::string& leaderboardId) = 0;

  // Opens (creating when missing) a saved game by name.
  virtual void OpenWithAutomaticConflictResolution(
      const std::string& filename, DataSource source, ConflictResolutionStrategy strategy,
      Callback<void(SavedGameRequestStatus, const SavedGameMetadata&)> onDone) = 0;
  virtual void ReadBinaryData(const SavedGameMetadata& metadata,
                              Callback<void(SavedGameRequestStatus, const std::vector<uint8_t>&)> onDone) = 0;
  virtual void CommitUpdate(const SavedGameMetadata& metadata, const SavedGameMetadataUpdate& update,
                            const std::vector<uint8_t>& data,
                            Callback<void(SavedGameRequestStatus, const SavedGameMetadata&)> onDone) = 0;
};

}  // namespace platform
