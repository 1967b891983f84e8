/*
 * Answers accounts, logins, user data, statistics and leaderboards from one SQL database on the
 * device. A request first passes Intercept, then the checks it needs, then reads or writes through
 * Impl; its outcome goes back through Answer, Done or Fail, which post the callback to the main
 * loop. Impl::playerId is the state the requests share: a successful login or registration sets
 * it, and calls that change the player's own records refuse to run while it is empty. Title data
 * and the catalog come from resources, so they need neither the database nor a signed-in player.
 */
#include "platform/services/LocalGameBackend.h"

#include "platform/services/AccountRules.h"

#include <sodium.h>

#include <algorithm>
#include <type_traits>
#include <nlohmann/json.hpp>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/MainLoop.h"
#include "platform/base/Resources.h"
#include "platform/services/GameServices.h"
#include "platform/services/ServiceSupport.h"

namespace platform {
namespace {

// Both ends of each range are allowed, and lengths are compared through CharacterCount. The error
// details in RegisterUser spell out the user name and password ranges as text, so they have to
// change together with these numbers.
constexpr size_t kUsernameMin = 3, kUsernameMax = 20;
constexpr size_t kDisplayNameMin = 3, kDisplayNameMax = 25;
constexpr size_t kPasswordMin = 6, kPasswordMax = 100;  // characters
constexpr int32_t kLeaderboardMax = 100;

// Each statement has IF NOT EXISTS, so the script can run against a database that already holds
// the tables; for the same reason an edited column list here does not alter an existing table.
// username and email are nullable and UNIQUE: SQLite counts NULLs as distinct, so many accounts
// can go without them. NOCASE folds ASCII letters only, so "Anna" and "ANNA" are one user name.
const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts(
  player_id TEXT PRIMARY KEY NOT NULL,
  username TEXT COLLATE NOCASE UNIQUE,
  email TEXT COLLATE NOCASE UNIQUE,
  password_hash TEXT,
  display_name TEXT NOT NULL DEFAULT '',
  created TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS accounts_display_name ON accounts(display_name COLLATE NOCASE);
CREATE TABLE IF NOT EXISTS devices(
  device_id TEXT PRIMARY KEY NOT NULL,
  player_id TEXT NOT NULL REFERENCES accounts(player_id),
  model TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS platform_accounts(
  kind INTEGER NOT NULL,
  account_id TEXT NOT NULL,
  player_id TEXT NOT NULL REFERENCES accounts(player_id),
  PRIMARY KEY(kind, account_id));
CREATE TABLE IF NOT EXISTS sessions(
  ticket_hash TEXT PRIMARY KEY NOT NULL,
  player_id TEXT NOT NULL REFERENCES accounts(player_id),
  created TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS user_data(
  player_id TEXT NOT NULL REFERENCES accounts(player_id),
  key TEXT NOT NULL,
  value TEXT NOT NULL,
  permission INTEGER NOT NULL,
  updated TEXT NOT NULL,
  PRIMARY KEY(player_id, key));
CREATE TABLE IF NOT EXISTS statistics(
  player_id TEXT NOT NULL REFERENCES accounts(player_id),
  name TEXT NOT NULL,
  value INTEGER NOT NULL,
  version INTEGER NOT NULL DEFAULT 0,
  seq INTEGER NOT NULL,
  PRIMARY KEY(player_id, name));
CREATE INDEX IF NOT EXISTS statistics_rank ON statistics(name, value DESC, seq);
)sql";

// Sessions are stored under this hash, not under the ticket itself. No key or salt goes in, so the
// same ticket gives the same hash each time, which is what lets LoginWithSessionTicket find its
// row again by equality.
std::string HashTicket(const std::string& ticket) {
  unsigned char out[crypto_generichash_BYTES];
  crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char*>(ticket.data()), ticket.size(), nullptr,
                     0);
  return HexText(out, sizeof out);
}

using account_rules::CharacterCount;
using account_rules::IsValidEmail;

// Any script is welcome; control characters and surrounding blanks are not.
bool IsValidUsername(const std::string& name) {
  size_t n = CharacterCount(name);
  if (n < kUsernameMin || n > kUsernameMax) return false;
  // front() and back() need a non-empty name; the minimum length above has already turned the
  // empty one away.
  if (name.front() == ' ' || name.back() == ' ') return false;
  // The parameter is unsigned char on purpose: where char is signed, the bytes of a letter outside
  // ASCII, such as C3 A9, would be negative, compare below ' ' and be rejected as control
  // characters.
  return std::none_of(name.begin(), name.end(), [](unsigned char c) { return c < ' ' || c == 127; });
}

bool IsValidPassword(const std::string& password) {
  size_t n = CharacterCount(password);
  return n >= kPasswordMin && n <= kPasswordMax;
}

// Out-of-range page sizes are adjusted, not refused: 0 or -5 becomes 1, 500 becomes 100.
int32_t PageSize(int32_t maxResultsCount) { return std::clamp(maxResultsCount, 1, kLeaderboardMax); }

// Posts the result to the main loop instead of calling back from inside the request. The lambda
// holds its own copies of callback and value, since the caller's are gone by the time it runs.
// type_identity_t takes `value` out of deduction, so T comes from the callback alone and the
// argument converts to it.
template <class T>
void Answer(const GameBackend::ResultCallback<T>& cb, std::type_identity_t<T> value) {
  if (!cb) return;
  MainLoop::Post(cb.Owner(), [cb, value = std::move(value)] { cb(value); });
}

// The counterpart of Answer for requests that report success without a value.
void Done(const GameBackend::DoneCallback& cb) {
  if (cb) MainLoop::Post(cb.Owner(), [cb] { cb(); });
}

}  // namespace

// Asks for every part LoginResult can fill, and also for currency, inventory and read-only data,
// which this backend leaves empty.
BackendInfoRequest BackendInfoRequest::All() {
  BackendInfoRequest r;
  r.GetPlayerStatistics = r.GetTitleData = r.GetUserVirtualCurrency = r.GetUserAccountInfo = r.GetUserData =
      r.GetUserInventory = r.GetUserReadOnlyData = true;
  return r;
}

struct LocalGameBackend::Impl {
  Database db;
  PasswordHashCost cost;
  // Changed only by a login or registration that succeeds and by ForgetSession, so a failed login
  // leaves the earlier player signed in.
  std::string playerId;  // signed in, empty when nobody

  Impl(std::string path, PasswordHashCost c) : db(std::move(path), kSchema, kBackendDatabase), cost(c) {}

  // The one way requests here report their own errors. It logs before looking at the callback, so
  // a failure is on record even when the caller passed none. `details` reaches the caller only,
  // not the log. It does not stop the request: the caller has to return after it.
  void Fail(const ErrorCallback& onError, BackendErrorCode code, std::string message, std::string details = {}) {
    Log::Warning("backend: " + BackendErrorName(code) + ": " + message);
    if (!onError) return;
    BackendError e{code, std::move(message), std::move(details)};
    MainLoop::Post(onError.Owner(), [onError, e] { onError(e); });
  }

  bool CheckUsable(const ErrorCallback& onError) {
    if (db.IsOpen()) return true;
    Fail(onError, BackendErrorCode::ServiceUnavailable, "the backend's database is unavailable");
    return false;
  }

  // The Check methods answer onError themselves before returning false, so a caller that gets
  // false must return without reporting a second error. This one asks for no signed-in player, as
  // leaderboards can be read without one.
  bool CheckLeaderboard(const std::string& statisticName, const ErrorCallback& onError) {
    if (!CheckUsable(onError)) return false;
    if (!statisticName.empty()) return true;
    Fail(onError, BackendErrorCode::InvalidParams, "no statistic name");
    return false;
  }

  // The database is tested first, so a closed one is reported as ServiceUnavailable and not as a
  // missing login.
  bool CheckSignedIn(const ErrorCallback& onError) {
    if (!CheckUsable(onError)) return false;
    if (!playerId.empty()) return true;
    Fail(onError, BackendErrorCode::NotAuthenticated, "no player is signed in");
    return false;
  }

  // The string libsodium returns carries the salt and the cost settings along with the hash.
  // VerifyPassword therefore needs no settings of its own, and hashes made at one cost still
  // verify after `cost` changes.
  std::optional<std::string> HashPassword(const std::string& password) {
    char out[crypto_pwhash_STRBYTES];
    unsigned long long ops = cost == PasswordHashCost::Interactive ? crypto_pwhash_OPSLIMIT_INTERACTIVE
                                                                   : crypto_pwhash_OPSLIMIT_MIN;
    size_t mem = cost == PasswordHashCost::Interactive ? crypto_pwhash_MEMLIMIT_INTERACTIVE
                                                       : crypto_pwhash_MEMLIMIT_MIN;
    // Non-zero normally means the memory the chosen cost calls for could not be had. Callers get
    // nullopt and must store nothing.
    if (crypto_pwhash_str(out, password.data(), password.size(), ops, mem) != 0) {
      Log::Error("backend: password hashing ran out of memory");
      return std::nullopt;
    }
    return std::string(out);
  }

  // An empty hash stands for an account without a password, such as one created by a device login.
  // Refusing it up front means no password, whatever it is, opens such an account.
  static bool VerifyPassword(const std::string& hash, const std::string& password) {
    return !hash.empty() && crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
  }

  // Inserts a bare account: user name, email and password hash stay NULL and the display name is
  // ''. Callers wrap it in a transaction together with the row or update that gives the player a
  // way to log in.
  std::optional<std::string> CreateAccount() {
    std::string id = RandomHex(8, true);
    Database::Statement st(db, "INSERT INTO accounts(player_id, created) VALUES(?1, ?2)");
    st.Bind(1, id).Bind(2, FormatStamp(Clock::UtcNow()));
    if (!st.Run()) return std::nullopt;
    return id;
  }

  // `sql` must take the value as ?1 and select a player id as its first column. Only the first row
  // is read, so the queries passed in look up by a column expected to match one account.
  std::optional<std::string> FindPlayerBy(std::string_view sql, const std::string& value) {
    Database::Statement st(db, sql);
    st.Bind(1, value);
    if (st.Step()) return st.Text(0);
    return std::nullopt;
  }

  bool AccountExists(const std::string& id) {
    return FindPlayerBy("SELECT player_id FROM accounts WHERE player_id = ?1", id).has_value();
  }

  // The index on display_name is not unique, so this query is what keeps names apart, ignoring
  // ASCII case. An empty name means none was chosen and may be shared by many accounts.
  // `exceptPlayer` lets players keep or re-case their own name; "" excludes nobody, since ids are
  // not empty.
  bool DisplayNameTaken(const std::string& name, const std::string& exceptPlayer) {
    if (name.empty()) return false;
    Database::Statement st(db, "SELECT 1 FROM accounts WHERE display_name = ?1 COLLATE NOCASE AND player_id <> ?2");
    st.Bind(1, name).Bind(2, exceptPlayer);
    return st.Step();
  }

  // Returns the ticket in plain form for the client to keep; the table receives only its hash, so
  // the ticket cannot be read back from there later. Tickets add up: a new one leaves the player's
  // earlier rows in place.
  std::optional<std::string> NewTicket(const std::string& player) {
    std::string ticket = RandomHex(32, false);
    Database::Statement st(db, "INSERT INTO sessions(ticket_hash, player_id, created) VALUES(?1, ?2, ?3)");
    st.Bind(1, HashTicket(ticket)).Bind(2, player).Bind(3, FormatStamp(Clock::UtcNow()));
    if (!st.Run()) return std::nullopt;
    return ticket;
  }

  // NULL user names and emails come back as ''. With `withEmail` false the Email field keeps its
  // default, and for an unknown player the whole record does.
  BackendAccountInfo AccountInfo(const std::string& player, bool withEmail) {
    BackendAccountInfo info;
    Database::Statement st(db,
                           "SELECT player_id, IFNULL(username, ''), IFNULL(email, ''), display_name, created "
                           "FROM accounts WHERE player_id = ?1");
    st.Bind(1, player);
    if (st.Step()) {
      info.PlayerId = st.Text(0);
      info.Username = st.Text(1);
      if (withEmail) info.Email = st.Text(2);
      info.TitleDisplayName = st.Text(3);
      info.Created = st.Text(4);
    }
    return info;
  }

  // With `includePrivate` false the query yields only rows of permission 1, the value read back as
  // Public below. An empty `keys` means all keys; asked-for keys that do not exist are left out of
  // the result.
  std::map<std::string, BackendUserDataRecord> UserData(const std::string& player, bool includePrivate,
                                                        const std::vector<std::string>& keys) {
    std::map<std::string, BackendUserDataRecord> out;
    Database::Statement st(db, "SELECT key, value, permission, updated FROM user_data WHERE player_id = ?1 "
                               "AND (?2 = 1 OR permission = 1) ORDER BY key");
    st.Bind(1, player).Bind(2, int64_t{includePrivate ? 1 : 0});
    while (st.Step()) {
      std::string key = st.Text(0);
      if (!keys.empty() && std::find(keys.begin(), keys.end(), key) == keys.end()) continue;
      out[key] = BackendUserDataRecord{st.Text(1), st.Int(2) == 1 ? BackendPermission::Public
                                                                  : BackendPermission::Private,
                                       st.Text(3)};
    }
    return out;
  }

  // Names filter as in UserData: an empty list means all, and unknown names are skipped. The order
  // is by name, not by the order asked for.
  std::vector<BackendStatistic> Statistics(const std::string& player, const std::vector<std::string>& names) {
    std::vector<BackendStatistic> out;
    Database::Statement st(db, "SELECT name, value, version FROM statistics WHERE player_id = ?1 ORDER BY name");
    st.Bind(1, player);
    while (st.Step()) {
      std::string name = st.Text(0);
      if (!names.empty() && std::find(names.begin(), names.end(), name) == names.end()) continue;
      out.push_back({name, static_cast<int32_t>(st.Int(1)), static_cast<uint32_t>(st.Int(2))});
    }
    return out;
  }

  // Reads the resource again on each call. Missing or unreadable data is logged and gives an empty
  // map, so a login that asks for title data still succeeds without it.
  static std::map<std::string, std::string> LoadTitleData() {
    std::map<std::string, std::string> out;
    auto text = Resources::LoadText("Setup/TitleInternalData");
    if (!text) {
      Log::Warning("backend: no title data (Setup/TitleInternalData); serving none");
      return out;
    }
    try {
      auto j = nlohmann::json::parse(*text);
      if (!j.is_object()) throw std::runtime_error("not an object");
      // Values are served as text: a JSON string goes out without its quotes, anything else as its
      // JSON form, so 5 becomes "5" and true becomes "true".
      for (auto& [k, v] : j.items()) out[k] = v.is_string() ? v.get<std::string>() : v.dump();
    } catch (const std::exception& e) {
      Log::Error(std::string("backend: title data Setup/TitleInternalData is unreadable (") + e.what() +
                 "); serving none");
      // An error part way through must not leave a half-filled map behind.
      out.clear();
    }
    return out;
  }

  // More than a builder: setting playerId here is what signs the player in. Call it only once the
  // login has been accepted and there is a ticket to hand back.
  BackendLoginResult LoginResult(const std::string& player, bool created, const BackendInfoRequest& info,
                                 std::string ticket) {
    playerId = player;
    BackendLoginResult r;
    r.PlayerId = player;
    r.SessionTicket = std::move(ticket);
    r.NewlyCreated = created;
    auto& p = r.InfoResultPayload;
    if (info.GetUserAccountInfo) p.AccountInfo = AccountInfo(player, true);
    if (info.GetUserData) p.UserData = UserData(player, true, {});
    if (info.GetPlayerStatistics) p.PlayerStatistics = Statistics(player, {});
    if (info.GetTitleData) p.TitleData = LoadTitleData();
    // No economy is kept here: currencies, inventory and read-only data stay empty.
    return r;
  }

  // The last step of device, platform and password logins. The ticket is stored first, so if that
  // fails playerId is untouched and the caller hears ServiceUnavailable. LoginWithSessionTicket
  // does not come through here, because it would be given a new ticket.
  void SignIn(const std::string& player, bool created, const BackendInfoRequest& info,
              const ResultCallback<BackendLoginResult>& onResult, const ErrorCallback& onError) {
    auto ticket = NewTicket(player);
    if (!ticket) {
      Fail(onError, BackendErrorCode::ServiceUnavailable, "the session could not be stored");
      return;
    }
    Log::Info("backend: player " + player + " signed in");
    Answer(onResult, LoginResult(player, created, info, std::move(*ticket)));
  }

  // The player a device or platform login stands for, signed in; without one, when the request
  // allows it, a new account tied to the login by `linkSql` (?1 the new player id, the rest bound by
  // bindLogin), signed in.
  template <class LoginRequest, class BindLogin>
  void SignInOrCreate(const LoginRequest& request, const std::optional<std::string>& player, std::string_view login,
                      std::string_view linkSql, BindLogin bindLogin,
                      const ResultCallback<BackendLoginResult>& onResult, const ErrorCallback& onError) {
    const BackendInfoRequest& info = request.InfoRequestParameters;
    if (player) return SignIn(*player, false, info, onResult, onError);
    if (!request.CreateAccount)
      return Fail(onError, BackendErrorCode::AccountNotFound, "no account for this " + std::string(login));
    // The account and the row linking it to the login belong in one transaction; an account saved
    // without its link could not be reached by that device or platform login.
    Database::Transaction tx(db);
    // A failed CreateAccount is caught by the `||` chain below before *created is read, and Commit
    // runs only when both inserts have succeeded.
    auto created = CreateAccount();
    Database::Statement link(db, linkSql);
    if (!created || !bindLogin(link.Bind(1, *created)).Run() || !tx.Commit())
      return Fail(onError, BackendErrorCode::ServiceUnavailable, "the account could not be created");
    SignIn(*created, true, info, onResult, onError);
  }

  // `column` picks one of two fixed statements and is never pasted into the SQL; anything other
  // than "email" means user name. Both columns are declared NOCASE, so the ASCII case of what was
  // typed does not matter.
  void PasswordLogin(std::string_view column, const std::string& value, const std::string& password,
                     const BackendInfoRequest& info, const ResultCallback<BackendLoginResult>& onResult,
                     const ErrorCallback& onError) {
    std::string sql = column == "email" ? "SELECT player_id, IFNULL(password_hash, '') FROM accounts WHERE email = ?1"
                                        : "SELECT player_id, IFNULL(password_hash, '') FROM accounts WHERE username = ?1";
    Database::Statement st(db, sql);
    st.Bind(1, value);
    if (!st.Step()) {
      // Step returns false both for no row and for a failed read. Ok tells them apart, so a
      // database error is not reported as an unknown account.
      if (!st.Ok()) {
        Fail(onError, BackendErrorCode::ServiceUnavailable, "the account could not be read");
        return;
      }
      Fail(onError, BackendErrorCode::AccountNotFound, "no account with this " + std::string(column));
      return;
    }
    std::string player = st.Text(0), hash = st.Text(1);
    if (!VerifyPassword(hash, password)) {
      Fail(onError, BackendErrorCode::InvalidUsernameOrPassword, "wrong password for player " + player);
      return;
    }
    SignIn(player, false, info, onResult, onError);
  }

  // The player a platform's one-time code stands for, or nothing (logged, answered).
  std::optional<std::string> PlatformAccount(PlatformAccountKind kind, const std::string& code,
                                             const ErrorCallback& onError) {
    if (code.empty()) {
      Fail(onError, BackendErrorCode::InvalidParams, "no server authorisation code");
      return std::nullopt;
    }
    // The message below treats a used code like an unknown one, so callers should redeem once per
    // request and keep the returned id, as the login and link methods do.
    auto id = GameServices::Instance().RedeemServerAuthCode(code);
    if (!id) {
      Fail(onError, BackendErrorCode::InvalidParams, "the server authorisation code is unknown or used");
      return std::nullopt;
    }
    // The kind goes in front of the id, so equal ids from two platforms stay distinct: id "42"
    // becomes "0:42" for kind 0 and "1:42" for kind 1. This is why lookups in platform_accounts
    // can go by account_id alone.
    return std::to_string(static_cast<int>(kind)) + ":" + *id;
  }

  // Highest value first, and among equal values the lowest seq. GetLeaderboardAroundPlayer counts
  // with the same rule, so a change to this order has to be made there too.
  std::vector<BackendLeaderboardEntry> Page(const std::string& name, int32_t start, int32_t count) {
    std::vector<BackendLeaderboardEntry> out;
    Database::Statement st(db,
                           "SELECT s.player_id, a.display_name, s.value FROM statistics s "
                           "JOIN accounts a ON a.player_id = s.player_id WHERE s.name = ?1 "
                           "ORDER BY s.value DESC, s.seq ASC LIMIT ?2 OFFSET ?3");
    st.Bind(1, name).Bind(2, int64_t{count}).Bind(3, int64_t{start});
    // Positions are zero-based and count from the top of the whole list, not of the page: a page
    // that starts at 20 numbers its rows 20, 21 and so on.
    int32_t pos = start;
    while (st.Step()) out.push_back({st.Text(0), st.Text(1), static_cast<int32_t>(st.Int(2)), pos++});
    return out;
  }
};

LocalGameBackend::LocalGameBackend(std::string databasePath, PasswordHashCost cost) {
  // Must come before any other libsodium call, hence before Impl exists. The result is 1 when the
  // library was already running, so only a negative value is a failure.
  if (sodium_init() < 0) Log::Error("backend: libsodium failed to start");
  _impl = std::make_unique<Impl>(std::move(databasePath), cost);
}

// Defined here because unique_ptr needs the complete Impl to delete it, and Impl is complete only
// in this source file.
LocalGameBackend::~LocalGameBackend() = default;

bool LocalGameBackend::IsUsable() const { return _impl->db.IsOpen(); }
bool LocalGameBackend::IsClientLoggedIn() const { return !_impl->playerId.empty(); }
std::string LocalGameBackend::CurrentPlayerId() const { return _impl->playerId; }
// Signs out in memory only. The rows in sessions stay, so a client that kept its ticket can return
// through LoginWithSessionTicket.
void LocalGameBackend::ForgetSession() { _impl->playerId.clear(); }

// A known device signs in its player; an unknown one gets a new account when the request has
// CreateAccount set, and AccountNotFound otherwise.
void LocalGameBackend::LoginWithDeviceId(const BackendDeviceLogin& request,
                                         ResultCallback<BackendLoginResult> onResult, ErrorCallback onError) {
  if (Intercept(__func__, onError)) return;
  auto& m = *_impl;
  if (!m.CheckUsable(onError)) return;
  if (request.DeviceId.empty()) return m.Fail(onError, BackendErrorCode::InvalidParams, "no device id");
  m.SignInOrCreate(
      request, m.FindPlayerBy("SELECT player_id FROM devices WHERE device_id = ?1", request.DeviceId), "device",
      "INSERT INTO devices(player_id, device_id, model) VALUES(?1, ?2, ?3)",
      [&](Database::Statement& link) -> Database::Statement& {
        // SignInOrCreate has already bound the new player id as ?1, so the numbering here begins
        // at 2 and must match the INSERT passed above.
        return link.Bind(2, request.DeviceId).Bind(3, request.DeviceModel);
      },
      onResult, onError);
}

// Works like the device login once the code has been exchanged for an account id. PlatformAccount
// reports its own errors, so a missing id just ends the call.
void LocalGameBackend::LoginWithPlatformAccount(const BackendPlatformLogin& request,
                                                ResultCallback<BackendLoginResult> onResult, ErrorCallback onError) {
  if (Intercept(__func__, onError)) return;
  auto& m = *_impl;
  if (!m.CheckUsable(onError)) return;
  auto account = m.PlatformAccount(request.Kind, request.ServerAuthCode, onError);
  if (!account) return;
  m.SignInOrCreate(
      request, m.FindPlayerBy("SELECT player_id FROM platform_accounts WHERE account_id = ?1", *account),
      "platform account", "INSERT INTO platform_accounts(player_id, kind, account_id) VALUES(?1, ?2, ?3)",
      [&](Database::Statement& link) -> Database::Statement& {
        return link.Bind(2, int64_t{static_cast<int>(request.Kind)}).Bind(3, *account);
      },
      onResult, onError);
}

// Only emptiness is checked, not the registration rules: a name that breaks them simply finds no
// account.
void LocalGameBackend::LoginWithUsername(const std::string& username, const std::string& password,
                                         const BackendInfoRequest& info, ResultCallback<BackendLoginResult> onResult,
                                         ErrorCallback onError) {
  if (Intercept(__func__, onError)) return;
  auto& m = *_impl;
  if (!m.CheckUsable(onError)) return;
  if (username.empty() || password.empty())
    return m.Fail(onError, BackendErrorCode::InvalidParams, "user name and password are required");
  m.PasswordLogin("username", username, password, info, onResult, onError);
}

void LocalGameBackend::LoginWithEmail(const std::string& email, const std::string& password,
                                      const BackendInfoRequest& info, ResultCallback<BackendLoginResult> onResult,
                                      ErrorCallback onError) {
  if (Intercept(__func__, onError)) return;
  auto& m = *_impl;
  if (!m.CheckUsable(onError)) return;
  if (!IsValidEmail(email)) return m.Fail(onError, BackendErrorCode::InvalidParams, "the e-mail address is not valid");
  if (password.empty()) return m.Fail(onError, BackendErrorCode::InvalidParams, "a password is required");
  m.PasswordLogin("email", email, password, info, onResult, onError);
}

// The ticket is the whole proof: its hash is looked up in sessions and the row names the player.
// No new session row is written, so repeated ticket logins do not make the table grow.
void LocalGameBackend::LoginWithSessionTicket(const std::string& ticket, const BackendInfoRequest& info,
                                              ResultCallback<BackendLoginResult> onResult, ErrorCallback onError) {
  if (Intercept(__func__, onError)) return;
  auto& m = *_impl;
  if (!m.CheckUsable(onError)) return;
  // An empty ticket skips the query and ends in the same error as an unknown one.
  auto player = ticket.empty() ? std::nullopt
                               : m.FindPlayerBy("SELECT player_id FROM sessions WHERE ticket_hash = ?1",
                                                HashTicket(ticket));
  if (!player) return m.Fail(onError, BackendErrorCode::InvalidSessionTicket, "the session ticket is not known");
  // The remembered ticket is answered unchanged: the client keeps what it holds.
  Log::Info("backend: player " + *player + " signed in again by ticket");
  m.playerId = *player;
  Answer(onResult, m.LoginResult(*player, false, info, ticket));
}

// Checks the form of the fields first, then whether the names are free, and only then hashes and
// writes, so a refused request changes nothing. On success the new player is signed in at once and
// receives a ticket.
void LocalGameBackend::RegisterUser(const BackendRegisterRequest& request,
                                    ResultCallback<BackendRegisterResult> onResult, ErrorCallback onError) {
  if (Intercept(__func__, onError)) return;
  auto& m = *_impl;
  if (!m.CheckUsable(onError)) return;
  // A user name may be left out only when the request does not insist on both. With
  // RequireBothUsernameAndEmail set, an empty name goes to IsValidUsername and fails its minimum
  // length.
  bool needName = request.RequireBothUsernameAndEmail || !request.Username.empty();
  if (needName && !IsValidUsername(request.Username))
    return m.Fail(onError, BackendErrorCode::InvalidParams, "the user name is not valid",
                  "Username: 3 to 20 characters");
  if (!IsValidEmail(request.Email))
    return m.Fail(onError, BackendErrorCode::InvalidParams, "the e-mail address is not valid", "Email");
  if (!IsValidPassword(request.Password))
    return m.Fail(onError, BackendErrorCode::InvalidParams, "the password is too short or too long",
                  "Password: 6 to 100 characters");
  std::string display = request.DisplayName;
  if (!display.empty() && (CharacterCount(display) < kDisplayNameMin || CharacterCount(display) > kDisplayNameMax))
    return m.Fail(onError, BackendErrorCode::InvalidParams, "the display name is not valid", "DisplayName");
  // This lookup and the two below give the caller a precise reason. The UNIQUE columns would stop
  // a taken user name or email at the UPDATE too, but only as a general ServiceUnavailable.
  if (!request.Username.empty() &&
      m.FindPlayerBy("SELECT player_id FROM accounts WHERE username = ?1", request.Username))
    return m.Fail(onError, BackendErrorCode::UsernameNotAvailable, "the user name is taken");
  if (m.FindPlayerBy("SELECT player_id FROM accounts WHERE email = ?1", request.Email))
    return m.Fail(onError, BackendErrorCode::EmailAddressNotAvailable, "the e-mail address is taken");
  if (m.DisplayNameTaken(display, ""))
    return m.Fail(onError, BackendErrorCode::DisplayNameNotAvailable, "the display name is taken");
  // Hashing is slow by design, so it is done before the transaction opens and does not keep it
  // open longer.
  auto hash = m.HashPassword(request.Password);
  if (!hash) return m.Fail(onError, BackendErrorCode::ServiceUnavailable, "the password could not be stored");

  Database::Transaction tx(m.db);
  auto created = m.CreateAccount();
  Database::Statement st(m.db, "UPDATE accounts SET username = ?2, email = ?3, password_hash = ?4, "
                               "display_name = ?5 WHERE player_id = ?1");
  // Binding needs the new id. When creation failed, the statement stays unbound and the test on
  // `created` below returns before it could run.
  if (created) {
    st.Bind(1, *created).Bind(3, request.Email).Bind(4, *hash).Bind(5, display);
    // No user name is stored as NULL, not ''. The column is UNIQUE, so a second account with ''
    // would be refused.
    if (request.Username.empty())
      st.BindNull(2);
    else
      st.Bind(2, request.Username);
  }
  if (!created || !st.Run() || !tx.Commit())
    return m.Fail(onError, BackendErrorCode::ServiceUnavailable, "the account could not be created");
  auto ticket = m.NewTicket(*created);
  if (!ticket) return m.Fail(onError, BackendErrorCode::ServiceUnavailable, "the session could not be stored");
  // Registration does not pass through LoginResult, so it has to sign the player in itself, after
  // the ticket is stored.
  m.playerId = *created;
  Log::Info("backend: registered player " + *created);
  Answer(onResult, BackendRegisterResult{*created, *ticket, request.Username});
}

// The answer holds only for the moment of asking; another account may take the name before
// registration, which is why RegisterUser looks again.
void LocalGameBackend::IsUsernameAvailable(const std::string& username, ResultCallback<bool> onResult,
                                           ErrorCallback onError) {
  if (Intercept(__func__, onError)) return;
  auto& m = *_impl;
  if (!m.CheckUsable(onError)) return;
  if (!IsValidUsername(username)) return m.Fail(onError, BackendErrorCode::InvalidParams, "the user name is not valid");
  Database::Statement st(m.db, "SELECT 1 FROM accounts WHERE username = ?1");
  const bool taken = st.Bind(1, username).Step();
  // Without this test a failed read, which also makes Step return false, would be answered as
  // "available".
  if (!st.Ok()) return m.Fail(onError, BackendErrorCode::ServiceUnavailable, "the accounts could not be read");
  Answer(onResult, !taken);
}

// Follows IsUsernameAvailable, with the email's form checked first. A malformed address is an
// error, not an answer of false.
void LocalGameBackend::IsEmailAvailable(const std::string& email, ResultCallback<bool> onResult,
                                        ErrorCallback onError) {
  if (Intercept(__func__, onError)) return;
  auto& m = *_impl;
  if (!m.CheckUsable(onError)) return;
  if (!IsValidEmail(email)) return m.Fail(onError, BackendErrorCode::InvalidParams, "the e-mail address is not valid");
  Database::Statement st(m.db, "SELECT 1 FROM accounts WHERE email = ?1");
  const bool taken = st.Bind(1, email).Step();
  if (!st.Ok()) return m.Fail(onError, BackendErrorCode::ServiceUnavailable, "the accounts could not be read");
  Answer(onResult, !taken);
}

// Gives an account made by a device or platform login a password, so that it can also be reached
// by email. The player id stays the same, so user data, statistics and existing links are kept.
void LocalGameBackend::AddUsernamePassword(const std::string& username, const std::string& email,
                                           const std::string& password, DoneCallback onDone, ErrorCallback onError) {
  if (Intercept(__func__, onError)) return;
  auto& m = *_impl;
  if (!m.CheckSignedIn(onError)) return;
  if (!username.empty() && !IsValidUsername(username))
    return m.Fail(onError, BackendErrorCode::InvalidParams, "the user name is not valid", "Username");
  if (!IsValidEmail(email))
    return m.Fail(onError, BackendErrorCode::InvalidParams, "the e-mail address is not valid", "Email");
  if (!IsValidPassword(password))
    return m.Fail(onError, BackendErrorCode::InvalidParams, "the password is too short or too long", "Password");
  // Accounts without a password hold NULL, read here as ''. Anything else means one is already
  // set, and this call must not replace it.
  Database::Statement has(m.db, "SELECT IFNULL(password_hash, '') FROM accounts WHERE player_id = ?1");
  has.Bind(1, m.playerId);
  if (!has.Step()) return m.Fail(onError, BackendErrorCode::AccountNotFound, "the signed-in account is gone");
  if (!has.Text(0).empty())
    return m.Fail(onError, BackendErrorCode::AccountAlreadyLinked, "the account already has a password");
  // A match that is the player's own row is no conflict, so a user name or email the account
  // already holds can be sent again.
  auto byName = username.empty() ? std::nullopt
                                 : m.FindPlayerBy("SELECT player_id FROM accounts WHERE username = ?1", username);
  if (byName && *byName != m.playerId)
    return m.Fail(onError, BackendErrorCode::UsernameNotAvailable, "the user name is taken");
  auto byMail = m.FindPlayerBy("SELECT player_id FROM accounts WHERE email = ?1", email);
  if (byMail && *byMail != m.playerId)
    return m.Fail(onError, BackendErrorCode::EmailAddressNotAvailable, "the e-mail address is taken");
  auto hash = m.HashPassword(password);
  if (!hash) return m.Fail(onError, BackendErrorCode::ServiceUnavailable, "the password could not be stored");
  Database::Statement st(m.db, "UPDATE accounts SET username = ?2, email = ?3, password_hash = ?4 "
                               "WHERE player_id = ?1");
  st.Bind(1, m.playerId).Bind(3, email).Bind(4, *hash);
  // NULL for the same reason as in RegisterUser: '' would count as one shared user name under
  // UNIQUE.
  if (username.empty())
    st.BindNull(2);
  else
    st.Bind(2, username);
  if (!st.Run()) return m.Fail(onError, BackendErrorCode::ServiceUnavailable, "the account could not be updated");
  Log::Info("backend: player " + m.playerId + " added an e-mail address and password");
  Done(onDone);
}

// Once linked, the device signs in this player through LoginWithDeviceId. A device belongs to one
// account at a time, while an account may have several devices.
void LocalGameBackend::LinkDeviceId(const std::string& deviceId, const std::string& deviceModel, bool forceLink,
                                    DoneCallback onDone, ErrorCallback onError) {
  if (Intercept(__func__, onError)) return;
  auto& m = *_impl;
  if (!m.CheckSignedIn(onError)) return;
  if (deviceId.empty()) return m.Fail(onError, BackendErrorCode::InvalidParams, "no device id");
  auto owner = m.FindPlayerBy("SELECT player_id FROM devices WHERE device_id = ?1", deviceId);
  // Already linked to this player: success without a write, so the stored model stays as it was
  // even if `deviceModel` differs.
  if (owner && *owner == m.playerId) return Done(onDone);
  if (owner && !forceLink)
    return m.Fail(onError, BackendErrorCode::DeviceAlreadyClaimed, "the device belongs to another account");
  // With forceLink the conflict branch moves the existing row to this player, and the former owner
  // can no longer sign in with that device. The former account itself is not touched.
  Database::Statement st(m.db, "INSERT INTO devices(device_id, player_id, model) VALUES(?1, ?2, ?3) "
                               "ON CONFLICT(device_id) DO UPDATE SET player_id = excluded.player_id, "
                               "model = excluded.model");
  if (!st.Bind(1, deviceId).Bind(2, m.playerId).Bind(3, deviceModel).Run())
    return m.Fail(onError, BackendErrorCode::ServiceUnavailable, "the device could not be linked");
  Done(onDone);
}

// Differs from LinkDeviceId in one rule: a player may hold only one platform account of each kind.
void LocalGameBackend::LinkPlatformAccount(PlatformAccountKind kind, const std::string& serverAuthCode,
                                           bool forceLink, DoneCallback onDone, ErrorCallback onError) {
  if (Intercept(__func__, onError)) return;
  auto& m = *_impl;
  if (!m.CheckSignedIn(onError)) return;
  auto account = m.PlatformAccount(kind, serverAuthCode, onError);
  if (!account) return;
  auto owner = m.FindPlayerBy("SELECT player_id FROM platform_accounts WHERE account_id = ?1", *account);
  if (owner && *owner == m.playerId) return Done(onDone);
  if (owner && !forceLink)
    return m.Fail(onError, BackendErrorCode::LinkedAccountAlreadyClaimed,
                  "the platform account belongs to another account");
  // Comes after the test for this same account, which has already returned success, so a row found
  // here is a different account of the same kind. forceLink does not override this; it only takes
  // an account away from another player.
  Database::Statement mine(m.db, "SELECT 1 FROM platform_accounts WHERE kind = ?1 AND player_id = ?2");
  if (mine.Bind(1, int64_t{static_cast<int>(kind)}).Bind(2, m.playerId).Step())
    return m.Fail(onError, BackendErrorCode::AccountAlreadyLinked,
                  "the account is already linked to another platform account");
  // The update branch is reached only when forceLink let a foreign owner through, and it hands
  // that row over to this player.
  Database::Statement st(m.db, "INSERT INTO platform_accounts(kind, account_id, player_id) VALUES(?1, ?2, ?3) "
                               "ON CONFLICT(kind, account_id) DO UPDATE SET player_id = excluded.player_id");
  if (!st.Bind(1, int64_t{static_cast<int>(kind)}).Bind(2, *account).Bind(3, m.playerId).Run())
    return m.Fail(onError, BackendErrorCode::ServiceUnavailable, "the platform account could not be linked");
  Done(onDone);
}

void LocalGameBackend::UpdateUserTitleDisplayName(const std::string& displayName,
                                                  ResultCallback<std::string> onResult, ErrorCallback onError) {
  if (Intercept(__func__, onError)) return;
  auto& m = *_impl;
  if (!m.CheckSignedIn(onError)) return;
  size_t n = CharacterCount(displayName);
  if (n < kDisplayNameMin || n > kDisplayNameMax)
    return m.Fail(onError, BackendErrorCode::InvalidParams, "the display name is not valid", "DisplayName");
  // Passing the own id leaves the player's row out of the search, so changing "anna" to "Anna" is
  // not refused as taken.
  if (m.DisplayNameTaken(displayName, m.playerId))
    return m.Fail(onError, BackendErrorCode::DisplayNameNotAvailable, "the display name is taken");
  Database::Statement st(m.db, "UPDATE accounts SET display_name = ?2 WHERE player_id = ?1");
  if (!st.Bind(1, m.playerId).Bind(2, displayName).Run())
    return m.Fail(onError, BackendErrorCode::ServiceUnavailable, "the display name could not be stored");
  Answer(onResult, displayName);
}

// Needs no signed-in player. The name is matched without regard to ASCII case, the same comparison
// DisplayNameTaken uses.
void LocalGameBackend::GetAccountInfoByDisplayName(const std::string& displayName,
                                                   ResultCallback<BackendAccountInfo> onResult,
                                                   ErrorCallback onError) {
  if (Intercept(__func__, onError)) return;
  auto& m = *_impl;
  if (!m.CheckUsable(onError)) return;
  // Accounts that never chose a display name hold '', so searching for an empty name would return
  // one of them at random.
  auto player = displayName.empty()
                    ? std::nullopt
                    : m.FindPlayerBy("SELECT player_id FROM accounts WHERE display_name = ?1 COLLATE NOCASE", displayName);
  if (!player) return m.Fail(onError, BackendErrorCode::AccountNotFound, "no account with this display name");
  // Another player's e-mail address is never handed out.
  Answer(onResult, m.AccountInfo(*player, *player == m.playerId));
}

// Does not test the database, because title data comes from resources and can be served without
// it.
void LocalGameBackend::GetTitleData(const std::vector<std::string>& keys,
                                    ResultCallback<std::map<std::string, std::string>> onResult,
                                    ErrorCallback onError) {
  if (Intercept(__func__, onError)) return;
  auto all = Impl::LoadTitleData();
  if (!keys.empty()) {
    std::map<std::string, std::string> some;
    // Keys without an entry are left out and raise no error, so a caller must be ready for fewer
    // entries than it asked for.
    for (auto& k : keys)
      if (auto it = all.find(k); it != all.end()) some.insert(*it);
    all = std::move(some);
  }
  Answer(onResult, std::move(all));
}

// A missing or unreadable catalog is logged and answered as an empty list; onError is not used for
// it.
void LocalGameBackend::GetCatalogItems(const std::string& /*catalogVersion*/,
                                       ResultCallback<std::vector<BackendCatalogItem>> onResult,
                                       ErrorCallback onError) {
  if (Intercept(__func__, onError)) return;
  // One catalog is kept, whatever version is asked for.
  std::vector<BackendCatalogItem> items;
  auto text = Resources::LoadText("Setup/Catalog");
  if (!text) {
    Log::Warning("backend: no catalog (Setup/Catalog); serving none");
  } else {
    try {
      auto j = nlohmann::json::parse(*text);
      // at() throws when "Catalog" is absent, and value() throws when a field has the wrong type
      // or the entry is no object. One such entry empties the whole catalog through the catch
      // below, so callers never see part of it.
      for (auto& e : j.at("Catalog")) {
        BackendCatalogItem item;
        item.ItemId = e.value("ItemId", "");
        item.ItemClass = e.value("ItemClass", "");
        item.DisplayName = e.value("DisplayName", "");
        // Passed on as text: a string as it stands, an object in its JSON form. A missing or null
        // field leaves CustomData at its default.
        if (auto c = e.find("CustomData"); c != e.end() && !c->is_null())
          item.CustomData = c->is_string() ? c->get<std::string>() : c->dump();
        // Only non-negative whole numbers count as prices. An entry such as -5, 1.5 or "10" is
        // skipped, and the item stays in the catalog without that currency.
        if (auto p = e.find("VirtualCurrencyPrices"); p != e.end() && p->is_object())
          for (auto& [code, price] : p->items())
            if (price.is_number_unsigned()) item.VirtualCurrencyPrices[code] = price.get<uint32_t>();
        items.push_back(std::move(item));
      }
    } catch (const std::exception& e) {
      Log::Error(std::string("backend: catalog Setup/Catalog is unreadable (") + e.what() + "); serving none");
      items.clear();
    }
  }
  Answer(onResult, std::move(items));
}

// An empty playerId means the signed-in player. Another player's data can be read by id even when
// nobody is signed in, but then only the public records.
void LocalGameBackend::GetUserData(const std::string& playerId, const std::vector<std::string>& keys,
                                   ResultCallback<std::map<std::string, BackendUserDataRecord>> onResult,
                                   ErrorCallback onError) {
  if (Intercept(__func__, onError)) return;
  auto& m = *_impl;
  if (!m.CheckUsable(onError)) return;
  std::string player = playerId.empty() ? m.playerId : playerId;
  if (player.empty()) return m.Fail(onError, BackendErrorCode::NotAuthenticated, "no player is signed in");
  if (!m.AccountExists(player)) return m.Fail(onError, BackendErrorCode::AccountNotFound, "no player " + player);
  // Decides whether private records are included: only when the player asked for is the one signed
  // in, whether named by id or left empty.
  bool own = !m.playerId.empty() && player == m.playerId;
  Answer(onResult, m.UserData(player, own, keys));
}

// Writes only the keys given; other stored keys stay as they are. The one `permission` applies to
// all of them and replaces what an existing key had, so re-saving a public key as private hides it
// from other players.
void LocalGameBackend::UpdateUserData(const std::map<std::string, std::string>& data, BackendPermission permission,
                                      DoneCallback onDone, ErrorCallback onError) {
  if (Intercept(__func__, onError)) return;
  auto& m = *_impl;
  if (!m.CheckSignedIn(onError)) return;
  // All keys are checked before the transaction opens, so one bad key refuses the batch before
  // anything is written.
  for (auto& [k, v] : data)
    if (k.empty()) return m.Fail(onError, BackendErrorCode::InvalidParams, "a user data key is empty");
  Database::Transaction tx(m.db);
  // Taken once, so all records of one call carry the same time.
  std::string now = FormatStamp(Clock::UtcNow());
  for (auto& [k, v] : data) {
    Database::Statement st(m.db, "INSERT INTO user_data(player_id, key, value, permission, updated) "
                                 "VALUES(?1, ?2, ?3, ?4, ?5) ON CONFLICT(player_id, key) DO UPDATE SET "
                                 "value = excluded.value, permission = excluded.permission, "
                                 "updated = excluded.updated");
    st.Bind(1, m.playerId).Bind(2, k).Bind(3, v).Bind(4, int64_t{static_cast<int>(permission)}).Bind(5, now);
    if (!st.Run()) return m.Fail(onError, BackendErrorCode::ServiceUnavailable, "the user data could not be stored");
  }
  if (!tx.Commit())
    return m.Fail(onError, BackendErrorCode::ServiceUnavailable, "the user data could not be stored");
  Done(onDone);
}

// Sets values, it neither adds nor keeps the best: sending 300 after 500 leaves 300. Names are all
// checked first, and the updates share one transaction.
void LocalGameBackend::UpdatePlayerStatistics(const std::vector<BackendStatisticUpdate>& statistics,
                                              DoneCallback onDone, ErrorCallback onError) {
  if (Intercept(__func__, onError)) return;
  auto& m = *_impl;
  if (!m.CheckSignedIn(onError)) return;
  for (auto& s : statistics)
    if (s.StatisticName.empty()) return m.Fail(onError, BackendErrorCode::InvalidParams, "a statistic has no name");
  Database::Transaction tx(m.db);
  for (auto& s : statistics) {
    // seq orders equal values: whoever reached a value first ranks higher. It moves only when the value changes.
    Database::Statement st(
        m.db,
        "INSERT INTO statistics(player_id, name, value, version, seq) "
        "VALUES(?1, ?2, ?3, ?4, (SELECT IFNULL(MAX(seq), 0) + 1 FROM statistics)) "
        "ON CONFLICT(player_id, name) DO UPDATE SET "
        "seq = CASE WHEN value = excluded.value THEN seq ELSE excluded.seq END, "
        "value = excluded.value, version = excluded.version");
    // On a conflict the bare names in the SQL mean the stored row and excluded the new one. Say a
    // player holds 500 with seq 7 and the highest seq is 9: sending 500 again keeps 7, sending 600
    // takes 10. Another player who then reaches 500 gets 11 or more and ranks behind an earlier
    // 500. The version is overwritten each time, with 0 when none was sent.
    st.Bind(1, m.playerId).Bind(2, s.StatisticName).Bind(3, int64_t{s.Value}).Bind(4, int64_t{s.Version.value_or(0)});
    if (!st.Run())
      return m.Fail(onError, BackendErrorCode::ServiceUnavailable, "the statistics could not be stored");
  }
  if (!tx.Commit()) return m.Fail(onError, BackendErrorCode::ServiceUnavailable, "the statistics could not be stored");
  Done(onDone);
}

// Serves the signed-in player only; there is no id to ask for someone else's.
void LocalGameBackend::GetPlayerStatistics(const std::vector<std::string>& names,
                                           ResultCallback<std::vector<BackendStatistic>> onResult,
                                           ErrorCallback onError) {
  if (Intercept(__func__, onError)) return;
  auto& m = *_impl;
  if (!m.CheckSignedIn(onError)) return;
  Answer(onResult, m.Statistics(m.playerId, names));
}

// A negative start is read as 0, and a start past the end gives an empty page, not an error.
void LocalGameBackend::GetLeaderboard(const std::string& statisticName, int32_t startPosition,
                                      int32_t maxResultsCount,
                                      ResultCallback<std::vector<BackendLeaderboardEntry>> onResult,
                                      ErrorCallback onError) {
  if (Intercept(__func__, onError)) return;
  auto& m = *_impl;
  if (!m.CheckLeaderboard(statisticName, onError)) return;
  int32_t count = PageSize(maxResultsCount);
  Answer(onResult, m.Page(statisticName, std::max(0, startPosition), count));
}

// Works out where the player stands, picks a page start around that position, and leaves the
// reading to Page.
void LocalGameBackend::GetLeaderboardAroundPlayer(const std::string& playerId, const std::string& statisticName,
                                                  int32_t maxResultsCount,
                                                  ResultCallback<std::vector<BackendLeaderboardEntry>> onResult,
                                                  ErrorCallback onError) {
  if (Intercept(__func__, onError)) return;
  auto& m = *_impl;
  if (!m.CheckLeaderboard(statisticName, onError)) return;
  std::string player = playerId.empty() ? m.playerId : playerId;
  if (player.empty()) return m.Fail(onError, BackendErrorCode::NotAuthenticated, "no player is signed in");
  if (!m.AccountExists(player)) return m.Fail(onError, BackendErrorCode::AccountNotFound, "no player " + player);
  int32_t count = PageSize(maxResultsCount);

  Database::Statement own(m.db, "SELECT value, seq FROM statistics WHERE player_id = ?1 AND name = ?2");
  own.Bind(1, player).Bind(2, statisticName);
  // A player without a value in this statistic has no position; that is answered as an empty page,
  // not as an error.
  if (!own.Step()) return Answer(onResult, std::vector<BackendLeaderboardEntry>{});
  int64_t value = own.Int(0), seq = own.Int(1);
  // The number of rows ranked ahead is the player's zero-based position. The condition mirrors the
  // ORDER BY in Page: a higher value, or the same value with a lower seq.
  Database::Statement before(m.db, "SELECT COUNT(*) FROM statistics WHERE name = ?1 AND "
                                   "(value > ?2 OR (value = ?2 AND seq < ?3))");
  before.Bind(1, statisticName).Bind(2, value).Bind(3, seq);
  Database::Statement total(m.db, "SELECT COUNT(*) FROM statistics WHERE name = ?1");
  total.Bind(1, statisticName);
  if (!before.Step() || !total.Step())
    return m.Fail(onError, BackendErrorCode::ServiceUnavailable, "the leaderboard could not be read");
  int64_t position = before.Int(0), all = total.Int(0);
  // The player sits in the middle of the page, or as near to it as the ends of the list allow.
  int64_t start = position - (count - 1) / 2;
  // With 100 rows and a count of 10, position 20 starts at 16, while position 98 would start at 94
  // and is pulled back to 90, so the page stays full. Position 1 gives -3 and becomes 0. The lower
  // bound must be applied last: with 4 rows, all - count is -6, and max lifts it to 0.
  start = std::max<int64_t>(0, std::min<int64_t>(start, all - count));
  Answer(onResult, m.Page(statisticName, static_cast<int32_t>(start), count));
}

// Online play does not exist here, so once past Intercept each request ends in an error and
// onResult is never called.
void LocalGameBackend::Matchmake(const BackendMatchmakeRequest& /*request*/,
                                 ResultCallback<BackendMatchmakeResult> /*onResult*/, ErrorCallback onError) {
  if (Intercept(__func__, onError)) return;
  _impl->Fail(onError, BackendErrorCode::MatchmakingUnavailable, "online play is not available on this device");
}

}  // namespace platform
