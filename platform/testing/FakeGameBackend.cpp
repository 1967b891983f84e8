/*
 * Wraps a local backend so that tests can count calls and make chosen ones fail. Each request
 * passes through Intercept, which records its name and looks for a queued failure. If there is
 * one, the error is posted to the main loop and the inner backend never sees the request;
 * otherwise the arguments and callbacks go on unchanged and the inner backend answers. Names are
 * the link between the parts: FailNext, CallCount and the forwarding macro must all use the
 * method's exact name.
 */
#include "platform/testing/FakeGameBackend.h"

#include <algorithm>

#include "platform/core/MainLoop.h"
#include "platform/services/LocalGameBackend.h"

namespace platform::testing {

// Each fake has an inner backend of its own, so accounts and data are not shared between fakes.
// The minimum hash cost keeps password calls quick.
FakeGameBackend::FakeGameBackend()
    : _inner(std::make_unique<LocalGameBackend>(":memory:", PasswordHashCost::Minimum)) {}

FakeGameBackend::~FakeGameBackend() = default;

// The installed object is also returned, so the test can queue failures and read counts on the
// very backend the code under test calls. The backend it replaces is not remembered here.
std::shared_ptr<FakeGameBackend> FakeGameBackend::Install() {
  auto fake = std::make_shared<FakeGameBackend>();
  GameBackend::SetCurrent(fake);
  return fake;
}

// Failures queue up per name and are used in order: after two for \"GetTitleData\", the next two
// such calls fail and the third goes through. A name that matches no forwarded method is accepted
// but never used.
void FakeGameBackend::FailNext(const std::string& call, BackendErrorCode code, std::string message) {
  _failures[call].push_back(BackendError{code, std::move(message), {}});
}

// Includes calls that were made to fail. A name never called gives 0.
int FakeGameBackend::CallCount(const std::string& call) const {
  return static_cast<int>(std::count(_calls.begin(), _calls.end(), call));
}

// Returns true when the call has been dealt with, in which case the caller must not forward it.
bool FakeGameBackend::Intercept(const char* call, const ErrorCallback& onError) {
  // Recorded before the failure lookup, so failed calls are counted too.
  _calls.emplace_back(call);
  auto it = _failures.find(call);
  // A used-up queue stays in the map, so finding the name is not enough to know that a failure is
  // waiting.
  if (it == _failures.end() || it->second.empty()) return false;
  // Copied, because pop_front destroys the element that front refers to.
  BackendError e = it->second.front();
  it->second.pop_front();
  // Posted and not called directly, so the error arrives from the main loop, as a late answer
  // would. Both values are captured by copy because the caller's are gone by then. With no error
  // callback the failure is still used up and the call still stops here.
  if (onError) MainLoop::Post([onError, e] { onError(e); });
  return true;
}

// These two queries are neither recorded nor open to queued failures.
bool FakeGameBackend::IsClientLoggedIn() const { return _inner->IsClientLoggedIn(); }
std::string FakeGameBackend::CurrentPlayerId() const { return _inner->CurrentPlayerId(); }
void FakeGameBackend::ForgetSession() {
  // Only recorded: there is no error callback to answer, so a failure queued under this name has
  // no effect.
  _calls.emplace_back("ForgetSession");
  _inner->ForgetSession();
}

// Turns the method's name into the key for Intercept, so the key cannot drift from the method. The
// return leaves the method that uses the macro, which must have a parameter called onError. It
// expands to several statements, so it must not be the unbraced body of an if.
#define ZFAKE_FORWARD(name, ...)              \
  if (Intercept(#name, onError)) return;      \
  _inner->name(__VA_ARGS__);

void FakeGameBackend::LoginWithDeviceId(const BackendDeviceLogin& request, ResultCallback<BackendLoginResult> onResult,
                                        ErrorCallback onError) {
  ZFAKE_FORWARD(LoginWithDeviceId, request, onResult, onError)
}
void FakeGameBackend::LoginWithPlatformAccount(const BackendPlatformLogin& request,
                                               ResultCallback<BackendLoginResult> onResult, ErrorCallback onError) {
  ZFAKE_FORWARD(LoginWithPlatformAccount, request, onResult, onError)
}
void FakeGameBackend::LoginWithUsername(const std::string& username, const std::string& password,
                                        const BackendInfoRequest& info, ResultCallback<BackendLoginResult> onResult,
                                        ErrorCallback onError) {
  // Each kind of login has its own queue: a failure queued for \"LoginWithEmail\" leaves this one
  // working.
  ZFAKE_FORWARD(LoginWithUsername, username, password, info, onResult, onError)
}
void FakeGameBackend::LoginWithEmail(const std::string& email, const std::string& password,
                                     const BackendInfoRequest& info, ResultCallback<BackendLoginResult> onResult,
                                     ErrorCallback onError) {
  ZFAKE_FORWARD(LoginWithEmail, email, password, info, onResult, onError)
}
void FakeGameBackend::LoginWithSessionTicket(const std::string& ticket, const BackendInfoRequest& info,
                                             ResultCallback<BackendLoginResult> onResult, ErrorCallback onError) {
  ZFAKE_FORWARD(LoginWithSessionTicket, ticket, info, onResult, onError)
}
void FakeGameBackend::RegisterUser(const BackendRegisterRequest& request,
                                   ResultCallback<BackendRegisterResult> onResult, ErrorCallback onError) {
  ZFAKE_FORWARD(RegisterUser, request, onResult, onError)
}
void FakeGameBackend::AddUsernamePassword(const std::string& username, const std::string& email,
                                          const std::string& password, DoneCallback onDone, ErrorCallback onError) {
  // Three strings in a row: the compiler would not notice two of them swapped, so their order must
  // follow the inner method's.
  ZFAKE_FORWARD(AddUsernamePassword, username, email, password, onDone, onError)
}
void FakeGameBackend::LinkDeviceId(const std::string& deviceId, const std::string& deviceModel, bool forceLink,
                                   DoneCallback onDone, ErrorCallback onError) {
  ZFAKE_FORWARD(LinkDeviceId, deviceId, deviceModel, forceLink, onDone, onError)
}
void FakeGameBackend::LinkPlatformAccount(PlatformAccountKind kind, const std::string& serverAuthCode,
                                          bool forceLink, DoneCallback onDone, ErrorCallback onError) {
  ZFAKE_FORWARD(LinkPlatformAccount, kind, serverAuthCode, forceLink, onDone, onError)
}
void FakeGameBackend::UpdateUserTitleDisplayName(const std::string& displayName,
                                                 ResultCallback<std::string> onResult, ErrorCallback onError) {
  ZFAKE_FORWARD(UpdateUserTitleDisplayName, displayName, onResult, onError)
}
void FakeGameBackend::GetAccountInfoByDisplayName(const std::string& displayName,
                                                  ResultCallback<BackendAccountInfo> onResult,
                                                  ErrorCallback onError) {
  ZFAKE_FORWARD(GetAccountInfoByDisplayName, displayName, onResult, onError)
}
void FakeGameBackend::GetTitleData(const std::vector<std::string>& keys,
                                   ResultCallback<std::map<std::string, std::string>> onResult,
                                   ErrorCallback onError) {
  ZFAKE_FORWARD(GetTitleData, keys, onResult, onError)
}
void FakeGameBackend::GetCatalogItems(const std::string& catalogVersion,
                                      ResultCallback<std::vector<BackendCatalogItem>> onResult,
                                      ErrorCallback onError) {
  ZFAKE_FORWARD(GetCatalogItems, catalogVersion, onResult, onError)
}
void FakeGameBackend::GetUserData(const std::string& playerId, const std::vector<std::string>& keys,
                                  ResultCallback<std::map<std::string, BackendUserDataRecord>> onResult,
                                  ErrorCallback onError) {
  ZFAKE_FORWARD(GetUserData, playerId, keys, onResult, onError)
}
void FakeGameBackend::UpdateUserData(const std::map<std::string, std::string>& data, BackendPermission permission,
                                     DoneCallback onDone, ErrorCallback onError) {
  // A queued failure leaves the inner data as it was, so a later GetUserData still reads the old
  // values.
  ZFAKE_FORWARD(UpdateUserData, data, permission, onDone, onError)
}
void FakeGameBackend::UpdatePlayerStatistics(const std::vector<BackendStatisticUpdate>& statistics,
                                             DoneCallback onDone, ErrorCallback onError) {
  ZFAKE_FORWARD(UpdatePlayerStatistics, statistics, onDone, onError)
}
void FakeGameBackend::GetPlayerStatistics(const std::vector<std::string>& names,
                                          ResultCallback<std::vector<BackendStatistic>> onResult,
                                          ErrorCallback onError) {
  ZFAKE_FORWARD(GetPlayerStatistics, names, onResult, onError)
}
void FakeGameBackend::GetLeaderboard(const std::string& statisticName, int32_t startPosition,
                                     int32_t maxResultsCount,
                                     ResultCallback<std::vector<BackendLeaderboardEntry>> onResult,
                                     ErrorCallback onError) {
  ZFAKE_FORWARD(GetLeaderboard, statisticName, startPosition, maxResultsCount, onResult, onError)
}
void FakeGameBackend::GetLeaderboardAroundPlayer(const std::string& playerId, const std::string& statisticName,
                                                 int32_t maxResultsCount,
                                                 ResultCallback<std::vector<BackendLeaderboardEntry>> onResult,
                                                 ErrorCallback onError) {
  // Whole names are compared, so this call does not add to the count for \"GetLeaderboard\".
  ZFAKE_FORWARD(GetLeaderboardAroundPlayer, playerId, statisticName, maxResultsCount, onResult, onError)
}
void FakeGameBackend::Matchmake(const BackendMatchmakeRequest& request,
                                ResultCallback<BackendMatchmakeResult> onResult, ErrorCallback onError) {
  ZFAKE_FORWARD(Matchmake, request, onResult, onError)
}

#undef ZFAKE_FORWARD

}  // namespace platform::testing
