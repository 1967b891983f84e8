#pragma once
// The backend kept on this device in SQLite. Passwords are stored only as Argon2id hashes,
// session tickets only as hashes; title data and catalog come from the resources.
#include <memory>
#include <string>

#include "platform/services/GameBackend.h"

namespace platform {

enum class PasswordHashCost {
  Interactive,  // the real cost (about 80 ms per hash and per check)
  Minimum,      // fakes and tests that are not about passwords
};

class LocalGameBackend : public GameBackend {
 public:
  // databasePath: backend.sqlite in the data directory, or ":memory:".
  explicit LocalGameBackend(std::string databasePath, PasswordHashCost cost = PasswordHashCost::Interactive);
  ~LocalGameBackend() override;

  // False when the database could not be opened or is damaged; every call then answers ServiceUnavailable.
  bool IsUsable() const;

  bool IsClientLoggedIn() const override;
  std::string CurrentPlayerId() const override;
  void ForgetSession() override;

  void LoginWithDeviceId(const BackendDeviceLogin& request, ResultCallback<BackendLoginResult> onResult,
                         ErrorCallback onError) override;
  void LoginWithPlatformAccount(const BackendPlatformLogin& request, ResultCallback<BackendLoginResult> onResult,
                                ErrorCallback onError) override;
  void LoginWithUsername(const std::string& username, const std::string& password, const BackendInfoRequest& info,
                         ResultCallback<BackendLoginResult> onResult, ErrorCallback onError) override;
  void LoginWithEmail(const std::string& email, const std::string& password, const BackendInfoRequest& info,
                      ResultCallback<BackendLoginResult> onResult, ErrorCallback onError) override;
  void LoginWithSessionTicket(const std::string& ticket, const BackendInfoRequest& info,
                              ResultCallback<BackendLoginResult> onResult, ErrorCallback onError) override;
  void RegisterUser(const BackendRegisterRequest& request, ResultCallback<BackendRegisterResult> onResult,
                    ErrorCallback onError) override;
  void IsUsernameAvailable(const std::string& username, ResultCallback<bool> onResult, ErrorCallback onError) override;
  void IsEmailAvailable(const std::string& email, ResultCallback<bool> onResult, ErrorCallback onError) override;
  void AddUsernamePassword(const std::string& username, const std::string& email, const std::string& password,
                           DoneCallback onDone, ErrorCallback onError) override;
  void LinkDeviceId(const std::string& deviceId, const std::string& deviceModel, bool forceLink, DoneCallback onDone,
                    ErrorCallback onError) override;
  void LinkPlatformAccount(PlatformAccountKind kind, const std::string& serverAuthCode, bool forceLink,
                           DoneCallback onDone, ErrorCallback onError) override;
  void UpdateUserTitleDisplayName(const std::string& displayName, ResultCallback<std::string> onResult,
                                  ErrorCallback onError) override;
  void GetAccountInfoByDisplayName(const std::string& displayName, ResultCallback<BackendAccountInfo> onResult,
                                   ErrorCallback onError) override;
  void GetTitleData(const std::vector<std::string>& keys,
                    ResultCallback<std::map<std::string, std::string>> onResult, ErrorCallback onError) override;
  void GetCatalogItems(const std::string& catalogVersion, ResultCallback<std::vector<BackendCatalogItem>> onResult,
                       ErrorCallback onError) override;
  void GetUserData(const std::string& playerId, const std::vector<std::string>& keys,
                   ResultCallback<std::map<std::string, BackendUserDataRecord>> onResult,
                   ErrorCallback onError) override;
  void UpdateUserData(const std::map<std::string, std::string>& data, BackendPermission permission,
                      DoneCallback onDone, ErrorCallback onError) override;
  void UpdatePlayerStatistics(const std::vector<BackendStatisticUpdate>& statistics, DoneCallback onDone,
                              ErrorCallback onError) override;
  void GetPlayerStatistics(const std::vector<std::string>& names,
                           ResultCallback<std::vector<BackendStatistic>> onResult, ErrorCallback onError) override;
  void GetLeaderboard(const std::string& statisticName, int32_t startPosition, int32_t maxResultsCount,
                      ResultCallback<std::vector<BackendLeaderboardEntry>> onResult, ErrorCallback onError) override;
  void GetLeaderboardAroundPlayer(const std::string& playerId, const std::string& statisticName,
                                  int32_t maxResultsCount,
                                  ResultCallback<std::vector<BackendLeaderboardEntry>> onResult,
                                  ErrorCallback onError) override;
  void Matchmake(const BackendMatchmakeRequest& request, ResultCallback<BackendMatchmakeResult> onResult,
                 ErrorCallback onError) override;

 protected:
  // Called first by every request that answers through onError, with the request's name; true
  // when the request has been answered already (the test fake records calls and injects failures).
  virtual bool Intercept(const char* /*call*/, const ErrorCallback& /*onError*/) { return false; }

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace platform
