#pragma once
// The hosted game backend as the games see it: accounts and sign-in, title data and catalog,
// per-player user data, statistics and leaderboards. Every answer (result or error) arrives
// later on the main loop (MainLoop::Post), never inside the call that asked, and only while the
// owner the callback is bound to still lives.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Callbacks.h"

namespace platform {

// Error codes of the backend; the numbers are part of its protocol and callers test them.
enum class BackendErrorCode : int32_t {
  Success = 0,
  InvalidParams = 1000,
  AccountNotFound = 1001,
  InvalidUsernameOrPassword = 1002,
  EmailAddressNotAvailable = 1006,
  UsernameNotAvailable = 1009,
  LinkedAccountAlreadyClaimed = 1012,
  AccountAlreadyLinked = 1013,
  BuildNotFound = 1032,
  DisplayNameNotAvailable = 1058,
  NotAuthenticated = 1074,
  InvalidSessionTicket = 1100,
  DeviceAlreadyClaimed = 1118,
  ServiceUnavailable = 1123,
  BuildNotAvailable = 1132,
  MatchmakingUnavailable = 1150,
  TooManyRequests = 1199,
};
// The member name ("AccountNotFound"); the number as text for a code without a name.
std::string BackendErrorName(BackendErrorCode code);

struct BackendError {
  BackendErrorCode Error = BackendErrorCode::Success;
  std::string ErrorMessage;
  std::string ErrorDetails;
  std::string ErrorName() const { return BackendErrorName(Error); }
  int32_t Code() const { return static_cast<int32_t>(Error); }
};

enum class BackendPermission { Private = 0, Public = 1 };

// Which parts of the player's information a sign-in returns with its result.
struct BackendInfoRequest {
  bool GetPlayerStatistics = false;
  bool GetTitleData = false;
  bool GetUserVirtualCurrency = false;
  bool GetUserAccountInfo = false;
  bool GetUserData = false;
  bool GetUserInventory = false;
  bool GetUserReadOnlyData = false;
  static BackendInfoRequest All();
};

struct BackendAccountInfo {
  std::string PlayerId;
  std::string Username;
  std::string Email;
  std::string TitleDisplayName;
  std::string Created;  // "yyyy-MM-dd HH:mm:ss" UTC
};

struct BackendUserDataRecord {
  std::string Value;
  BackendPermission Permission = BackendPermission::Private;
  std::string LastUpdated;  // "yyyy-MM-dd HH:mm:ss" UTC
};

struct BackendStatistic {
  std::string StatisticName;
  int32_t Value = 0;
  uint32_t Version = 0;
};

struct BackendStatisticUpdate {
  std::string StatisticName;
  int32_t Value = 0;
  std::optional<uint32_t> Version;
};

struct BackendItemInstance {
  std::string ItemId;
  std::string ItemInstanceId;
  std::string ItemClass;
  std::string DisplayName;
  std::optional<int32_t> RemainingUses;
};

struct BackendCatalogItem {
  std::string ItemId;
  std::string ItemClass;
  std::string DisplayName;
  std::string CustomData;  // JSON text, kept as written
  std::map<std::string, uint32_t> VirtualCurrencyPrices;
};

struct BackendCombinedInfo {
  BackendAccountInfo AccountInfo;
  std::map<std::string, BackendUserDataRecord> UserData;
  std::map<std::string, BackendUserDataRecord> UserReadOnlyData;
  std::vector<BackendStatistic> PlayerStatistics;
  std::map<std::string, std::string> TitleData;
  std::map<std::string, int32_t> UserVirtualCurrency;
  std::vector<BackendItemInstance> UserInventory;
};

struct BackendLoginResult {
  std::string PlayerId;
  // Signs the player in again (LoginWithSessionTicket); keep it in the encrypted store, never the password.
  std::string SessionTicket;
  bool NewlyCreated = false;
  BackendCombinedInfo InfoResultPayload;
};

struct BackendRegisterResult {
  std::string PlayerId;
  std::string SessionTicket;
  std::string Username;
};

struct BackendLeaderboardEntry {
  std::string PlayerId;  // the player's backend id
  std::string DisplayName;
  int32_t StatValue = 0;
  int32_t Position = 0;  // zero-based rank
};

enum class PlatformAccountKind { GooglePlay = 1, GameCenter = 2 };

struct BackendDeviceLogin {
  std::string DeviceId;
  std::string DeviceModel;
  bool CreateAccount = false;
  BackendInfoRequest InfoRequestParameters;
};

// A platform account proves itself with the one-time server authorisation code of the
// platform's game services (GameServices::GetServerAuthCode); an account id alone is not trusted.
struct BackendPlatformLogin {
  PlatformAccountKind Kind = PlatformAccountKind::GooglePlay;
  std::string ServerAuthCode;
  bool CreateAccount = false;
  BackendInfoRequest InfoRequestParameters;
};

struct BackendRegisterRequest {
  std::string Username;
  std::string Email;
  std::string Password;
  std::string DisplayName;
  // False lets an account register with an e-mail address alone.
  bool RequireBothUsernameAndEmail = true;
};

struct BackendMatchmakeRequest {
  std::string BuildVersion;
  std::string GameMode;
  std::string Region;
  std::string LobbyId;
  bool StartNewIfNoneFound = false;
};

struct BackendMatchmakeResult {
  std::string ServerIPV4Address;
  int32_t ServerPort = 0;
  std::string LobbyID;
  std::string Ticket;
  std::string Status;
  std::string Expires;
};

class GameBackend {
 public:
  // Bound to an owner: {this, [this](const T& r) { … }}.
  using ErrorCallback = Callback<void(const BackendError&)>;
  template <class T>
  using ResultCallback = Callback<void(const T&)>;
  using DoneCallback = Callback<void()>;

  virtual ~GameBackend() = default;

  // The backend in use: the local one (backend.sqlite in the data directory, made anew for another
  // data directory) unless replaced.
  static GameBackend& Instance();
  // Replaces it (tests); nullptr goes back to the local one.
  static void SetInstance(std::shared_ptr<GameBackend> backend);

  // A player is signed in in this process.
  virtual bool IsClientLoggedIn() const = 0;
  virtual std::string CurrentPlayerId() const = 0;
  // Forgets the signed-in player (the ticket stays valid for a later LoginWithSessionTicket).
  virtual void ForgetSession() = 0;

  virtual void LoginWithDeviceId(const BackendDeviceLogin& request, ResultCallback<BackendLoginResult> onResult,
                                 ErrorCallback onError) = 0;
  virtual void LoginWithPlatformAccount(const BackendPlatformLogin& request,
                                        ResultCallback<BackendLoginResult> onResult, ErrorCallback onError) = 0;
  virtual void LoginWithUsername(const std::string& username, const std::string& password,
                                 const BackendInfoRequest& info, ResultCallback<BackendLoginResult> onResult,
                                 ErrorCallback onError) = 0;
  virtual void LoginWithEmail(const std::string& email, const std::string& password, const BackendInfoRequest& info,
                              ResultCallback<BackendLoginResult> onResult, ErrorCallback onError) = 0;
  // A remembered sign-in: the ticket of an earlier login.
  virtual void LoginWithSessionTicket(const std::string& ticket, const BackendInfoRequest& info,
                                      ResultCallback<BackendLoginResult> onResult, ErrorCallback onError) = 0;

  // Creates an account and signs it in.
  virtual void RegisterUser(const BackendRegisterRequest& request, ResultCallback<BackendRegisterResult> onResult,
                            ErrorCallback onError) = 0;
  // Whether a user name or an e-mail address is free for a new account (true) or taken (false). A
  // query of its own: it signs nobody in and checks no password. A malformed value answers InvalidParams.
  virtual void IsUsernameAvailable(const std::string& username, ResultCallback<bool> onResult,
                                   ErrorCallback onError) = 0;
  virtual void IsEmailAvailable(const std::string& email, ResultCallback<bool> onResult, ErrorCallback onError) = 0;
  // Adds a user name (may be empty), e-mail and password to the signed-in account (a guest's upgrade).
  virtual void AddUsernamePassword(const std::string& username, const std::string& email,
                                   const std::string& password, DoneCallback onDone, ErrorCallback onError) = 0;
  // Binds a device id to the signed-in account; forceLink takes it over from another account.
  virtual void LinkDeviceId(const std::string& deviceId, const std::string& deviceModel, bool forceLink,
                            DoneCallback onDone, ErrorCallback onError) = 0;
  virtual void LinkPlatformAccount(PlatformAccountKind kind, const std::string& serverAuthCode, bool forceLink,
                                   DoneCallback onDone, ErrorCallback onError) = 0;
  virtual void UpdateUserTitleDisplayName(const std::string& displayName, ResultCallback<std::string> onResult,
                                          ErrorCallback onError) = 0;
  // Looks an account up by its title display name.
  virtual void GetAccountInfoByDisplayName(const std::string& displayName,
                                           ResultCallback<BackendAccountInfo> onResult, ErrorCallback onError) = 0;

  // Title data ("Setup/TitleInternalData") and catalog ("Setup/Catalog"). Empty keys: everything.
  virtual void GetTitleData(const std::vector<std::string>& keys,
                            ResultCallback<std::map<std::string, std::string>> onResult, ErrorCallback onError) = 0;
  virtual void GetCatalogItems(const std::string& catalogVersion,
                               ResultCallback<std::vector<BackendCatalogItem>> onResult, ErrorCallback onError) = 0;

  // User data of a player (empty id: the signed-in one). Another player's private entries are not returned.
  virtual void GetUserData(const std::string& playerId, const std::vector<std::string>& keys,
                           ResultCallback<std::map<std::string, BackendUserDataRecord>> onResult,
                           ErrorCallback onError) = 0;
  // Writes entries of the signed-in player, all with the one permission, in one transaction.
  virtual void UpdateUserData(const std::map<std::string, std::string>& data, BackendPermission permission,
                              DoneCallback onDone, ErrorCallback onError) = 0;

  virtual void UpdatePlayerStatistics(const std::vector<BackendStatisticUpdate>& statistics, DoneCallback onDone,
                                      ErrorCallback onError) = 0;
  // Statistics of the signed-in player by name (empty: all); names without a value are left out.
  virtual void GetPlayerStatistics(const std::vector<std::string>& names,
                                   ResultCallback<std::vector<BackendStatistic>> onResult, ErrorCallback onError) = 0;
  // Top list of a statistic from a zero-based start position.
  virtual void GetLeaderboard(const std::string& statisticName, int32_t startPosition, int32_t maxResultsCount,
                              ResultCallback<std::vector<BackendLeaderboardEntry>> onResult,
                              ErrorCallback onError) = 0;
  // The page of a statistic centred on a player (empty id: the signed-in one); empty when the
  // player has no value for it.
  virtual void GetLeaderboardAroundPlayer(const std::string& playerId, const std::string& statisticName,
                                          int32_t maxResultsCount,
                                          ResultCallback<std::vector<BackendLeaderboardEntry>> onResult,
                                          ErrorCallback onError) = 0;

  virtual void Matchmake(const BackendMatchmakeRequest& request, ResultCallback<BackendMatchmakeResult> onResult,
                         ErrorCallback onError) = 0;
};

}  // namespace platform
