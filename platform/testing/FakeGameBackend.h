#pragma once
// A backend for tests: the real local backend on a private in-memory database (quick password
// hashing), with every call recorded and failures that can be queued per call name.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/GameBackend.h"

namespace platform {
class LocalGameBackend;
}

namespace platform::testing {

class FakeGameBackend : public GameBackend {
 public:
  FakeGameBackend();
  ~FakeGameBackend() override;

  // Installs a new fake as GameBackend::Current() and returns it.
  static std::shared_ptr<FakeGameBackend> Install();

  // The next call of that name ("LoginWithDeviceId", "UpdateUserData", ...) answers this error.
  void FailNext(const std::string& call, BackendErrorCode code, std::string message = "injected failure");
  // Names of the calls made, in order.
  const std::vector<std::string>& Calls() const { return _calls; }
  int CallCount(const std::string& call) const;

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

 private:
  // Records the call; true (and the queued error posted) when it is to fail.
  bool Intercept(const char* call, const ErrorCallback& onError);

  std::unique_ptr<LocalGameBackend> _inner;
  std::vector<std::string> _calls;
  std::map<std::string, std::deque<BackendError>> _failures;
};

}  // namespace platform::testing
