#pragma once
// The game services kept on this device (services.sqlite): a local player that always signs in,
// achievements, best scores and saved games with revisions, so a stale update is settled by the
// conflict policy it was opened with.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/GameServices.h"

namespace platform {

class Database;

// One-time server authorisation codes: each stands for a player until it is redeemed, once.
class ServerAuthCodes {
 public:
  void Issue(const std::string& code, const std::string& playerId) { _codes[code] = playerId; }
  std::optional<std::string> Redeem(const std::string& code) {
    auto it = _codes.find(code);
    if (it == _codes.end()) return std::nullopt;
    std::string id = std::move(it->second);
    _codes.erase(it);
    return id;
  }

 private:
  std::map<std::string, std::string> _codes;  // code -> player id
};

class LocalGameServices : public GameServices {
 public:
  explicit LocalGameServices(std::string databasePath);
  ~LocalGameServices() override;

  bool IsUsable() const;

  void SetDebugLogging(bool on) override { _debugLogging = on; }
  void Authenticate(Callback<void(bool, const std::string&)> onDone) override;
  bool IsAuthenticated() const override { return _authenticated; }
  GameServicesPlayer LocalUser() const override;
  bool AdoptPlayer(const std::string& playerId) override;
  std::string GetServerAuthCode() override;
  std::optional<std::string> RedeemServerAuthCode(const std::string& code) override;

  void ReportProgress(const std::string& achievementId, double percent, Callback<void(bool)> onDone) override;
  void LoadAchievements(Callback<void(const std::vector<Achievement>&)> onDone) override;
  void ShowAchievementsUI() override;
  void ReportScore(int64_t score, const std::string& leaderboardId, Callback<void(bool)> onDone) override;
  void ShowLeaderboardUI(const std::string& leaderboardId) override;

  void OpenWithAutomaticConflictResolution(
      const std::string& filename, DataSource source, ConflictResolutionStrategy strategy,
      Callback<void(SavedGameRequestStatus, const SavedGameMetadata&)> onDone) override;
  void ReadBinaryData(const SavedGameMetadata& metadata,
                      Callback<void(SavedGameRequestStatus, const std::vector<uint8_t>&)> onDone) override;
  void CommitUpdate(const SavedGameMetadata& metadata, const SavedGameMetadataUpdate& update,
                    const std::vector<uint8_t>& data,
                    Callback<void(SavedGameRequestStatus, const SavedGameMetadata&)> onDone) override;

  // The best score posted to a leaderboard, or nothing.
  std::optional<int64_t> BestScore(const std::string& leaderboardId) const;

 private:
  std::unique_ptr<Database> _db;
  bool _authenticated = false;
  bool _debugLogging = false;
  // The player row was made by this run's sign-in.
  bool _newPlayer = false;
  std::string _playerId;
  std::string _playerName;
  ServerAuthCodes _authCodes;
};

}  // namespace platform
