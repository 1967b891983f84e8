/*
 * Puts the test's controls and the call records in public fields, next to the overrides that use
 * them. Controls are read when a call is made, so they must be set before it. Sign-in state gates
 * the auth codes, reports and opens, and starts as signed out.
 */
#pragma once
// Game services for tests: everything in memory, answered one frame later, with the outcomes a
// test wants (a refused sign-in, a failing report or saved-game request) and a record of the calls.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/GameServicesLocal.h"

namespace platform::testing {

class FakeGameServices : public GameServices {
 public:
  static std::shared_ptr<FakeGameServices> Install();

  // Test controls.
  bool AuthenticateSucceeds = true;
  // Handed to the callback on success as well as on refusal.
  std::string AuthenticateMessage;
  bool ReportsSucceed = true;
  // Each holds one status for the next call of its kind, then empties; setting it twice before
  // that call keeps only the later one.
  std::optional<SavedGameRequestStatus> NextOpenStatus, NextReadStatus, NextCommitStatus;
  // LocalUser returns a copy of this with the sign-in flags adjusted.
  GameServicesPlayer Player{"fake-player", "Fake Player", false, true};

  // What was asked.
  std::vector<std::pair<std::string, double>> ReportedProgress;
  // Leaderboard id first, the reverse of ReportScore's parameters. Refused scores are included.
  std::vector<std::pair<std::string, int64_t>> ReportedScores;
  int AchievementsShown = 0;
  int LeaderboardsShown = 0;
  int AuthenticateCalls = 0;
  bool DebugLogging = false;

  struct StoredGame {
    std::vector<uint8_t> Data;
    SavedGameMetadata Metadata;
  };
  // Keyed by filename. A test can put a game here before the code under test opens it, or inspect
  // what was committed.
  std::map<std::string, StoredGame> SavedGames;

  // Switches the state directly, without counting in AuthenticateCalls or answering a callback.
  void SetSignedIn(bool on) { _authenticated = on; }

  void SetDebugLogging(bool on) override { DebugLogging = on; }
  void Authenticate(Callback<void(bool, const std::string&)> onDone) override;
  bool IsAuthenticated() const override { return _authenticated; }
  GameServicesPlayer LocalUser() const override;
  std::string GetServerAuthCode() override;
  // Works without a sign-in check, so a code issued earlier can be presented after signing out.
  std::optional<std::string> RedeemServerAuthCode(const std::string& code) override;
  void ReportProgress(const std::string& achievementId, double percent, Callback<void(bool)> onDone) override;
  void LoadAchievements(Callback<void(const std::vector<Achievement>&)> onDone) override;
  void ShowAchievementsUI() override { ++AchievementsShown; }
  void ReportScore(int64_t score, const std::string& leaderboardId, Callback<void(bool)> onDone) override;
  void ShowLeaderboardUI(const std::string&) override { ++LeaderboardsShown; }
  void OpenWithAutomaticConflictResolution(
      const std::string& filename, DataSource source, ConflictResolutionStrategy strategy,
      Callback<void(SavedGameRequestStatus, const SavedGameMetadata&)> onDone) override;
  void ReadBinaryData(const SavedGameMetadata& metadata,
                      Callback<void(SavedGameRequestStatus, const std::vector<uint8_t>&)> onDone) override;
  void CommitUpdate(const SavedGameMetadata& metadata, const SavedGameMetadataUpdate& update,
                    const std::vector<uint8_t>& data,
                    Callback<void(SavedGameRequestStatus, const SavedGameMetadata&)> onDone) override;

 private:
  bool _authenticated = false;
  int _codes = 0;
  // Pairs each issued code with the Player.Id of that moment, so changing Player later doesn't
  // alter what was issued.
  ServerAuthCodes _authCodes;
  // Highest accepted percent per achievement id, within 0 to 100.
  std::map<std::string, double> _achievements;
};

}  // namespace platform::testing
