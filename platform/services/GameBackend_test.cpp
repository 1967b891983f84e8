/*
 * Drives LocalGameBackend through sign-in, account linking, user data, leaderboards and a damaged
 * database file. A test passes callbacks from a Reply or Done to a backend call, runs a main loop
 * frame so that the answer is delivered, then inspects the stored result or error. The backend
 * keeps a current session, so the order of sign-ins decides which account later calls act on. Most
 * tests use an in-memory database; those that look at the stored bytes or reopen the database work
 * in a directory of their own.
 */
#include "platform/services/GameBackend.h"

#include <gtest/gtest.h>

#include "platform/fakes/TestOwner.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/base/MainLoop.h"
#include "platform/services/LocalGameBackend.h"
#include "platform/fakes/FakeGameServices.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Deletes whatever an earlier run left under this name, including SQLite's side files, and returns
// an empty directory. Two tests must not share a name, or one would wipe the other's files.
std::string TestDir(const std::string& name) {
  const char* out = std::getenv("ZORV_TEST_OUTPUT");
  fs::path dir = fs::path(out ? out : fs::temp_directory_path().string()) / "backend_test" / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir.string();
}

// Reads the raw bytes without newline conversion. A file that does not exist gives an empty
// string, so a missing "-wal" file can simply be appended.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Backend answers wait in the main loop until this runs. One frame delivers the answers of several
// calls made before it.
void RunFrames(int n = 1) {
  for (int i = 0; i < n; ++i) MainLoop::RunDue();
}

// Collects the one answer of a call: a result or an error.
template <class T>
struct Reply : Lifetimed {
  // Both stay empty until an answer arrives, so a test can tell "no answer yet" from success and
  // from failure.
  std::optional<T> result;
  std::optional<BackendError> error;
  // The lambda writes through this, so the object must stay in place until the frame that delivers
  // the answer has run. Use a new Reply for each call, since an old result is not cleared.
  GameBackend::ResultCallback<T> OnResult() {
    return {this, [this](const T& r) { result = r; }};
  }
  GameBackend::ErrorCallback OnError() {
    return {this, [this](const BackendError& e) { error = e; }};
  }
};

// Counterpart of Reply for calls that succeed without returning a value.
struct Done : Lifetimed {
  bool done = false;
  std::optional<BackendError> error;
  GameBackend::DoneCallback OnDone() {
    return {this, [this] { done = true; }};
  }
  GameBackend::ErrorCallback OnError() {
    return {this, [this](const BackendError& e) { error = e; }};
  }
};

class GameBackendTest : public ::testing::Test {
 protected:
  void SetUp() override { MainLoop::Clear(); }
  // The game services instance is global, so a fake installed by one test has to be removed before
  // the next. Clearing the loop drops callbacks that are still queued.
  void TearDown() override {
    MainLoop::Clear();
    GameServices::SetInstance(nullptr);
  }

  // Signs a guest in by device id, creating the account; returns its player id.
  static std::string Guest(GameBackend& backend, const std::string& device, const std::string& name = {}) {
    // Leaves the backend signed in as this account, which the tests rely on when they post, link
    // or store data afterwards. The function returns a value, so it cannot use ASSERT macros; a
    // failed sign-in is recorded and gives an empty id.
    Reply<BackendLoginResult> login;
    backend.LoginWithDeviceId({device, "TestModel", true, {}}, login.OnResult(), login.OnError());
    RunFrames();
    EXPECT_TRUE(login.result.has_value()) << device;
    if (!name.empty()) {
      Reply<std::string> set;
      backend.UpdateUserTitleDisplayName(name, set.OnResult(), set.OnError());
      RunFrames();
      EXPECT_TRUE(set.result.has_value()) << name;
    }
    return login.result ? login.result->PlayerId : std::string();
  }

  // Writes for whichever account is signed in, so call it straight after the Guest() it belongs
  // to.
  static void Post(GameBackend& backend, const std::string& stat, int32_t value) {
    Done done;
    backend.UpdatePlayerStatistics({{stat, value, std::nullopt}}, done.OnDone(), done.OnError());
    RunFrames();
    EXPECT_TRUE(done.done);
  }
};

TEST_F(GameBackendTest, RegisterThenSignInAndAWrongPasswordIsRefused) {
  std::string dir = TestDir("register");
  std::string ticket, playerId;
  {
    // The scope destroys this backend before the file is read and reopened below, so the later
    // part sees only what reached the disk.
    LocalGameBackend backend(dir + "/backend.sqlite");
    Reply<BackendRegisterResult> reg;
    backend.RegisterUser({"Hunter_7", "hunter@example.com", "correct horse", "Hunter_7", true}, reg.OnResult(),
                         reg.OnError());
    EXPECT_FALSE(reg.result || reg.error) << "answers never arrive inside the call";
    RunFrames();
    ASSERT_TRUE(reg.result) << (reg.error ? reg.error->ErrorMessage : "");
    playerId = reg.result->PlayerId;
    // Without this, the IsClientLoggedIn() check after the wrong password could see a session left
    // over from registering.
    backend.ForgetSession();

    Reply<BackendLoginResult> wrong;
    LogCapture log;
    // The name differs in case from the registered "Hunter_7". Getting a password error and not
    // AccountNotFound shows that names match regardless of case. The log must carry the error name
    // but not the password that was typed.
    backend.LoginWithUsername("hunter_7", "wrong horse", {}, wrong.OnResult(), wrong.OnError());
    RunFrames();
    ASSERT_TRUE(wrong.error);
    EXPECT_EQ(wrong.error->Error, BackendErrorCode::InvalidUsernameOrPassword);
    EXPECT_TRUE(log.Contains("InvalidUsernameOrPassword"));
    EXPECT_FALSE(log.Contains("wrong horse"));
    EXPECT_FALSE(backend.IsClientLoggedIn());

    Reply<BackendLoginResult> right;
    // Signs in by address this time, again in a different case, and must reach the same player id
    // as the registration.
    backend.LoginWithEmail("Hunter@Example.com", "correct horse", BackendInfoRequest::All(), right.OnResult(),
                           right.OnError());
    RunFrames();
    ASSERT_TRUE(right.result);
    EXPECT_EQ(right.result->PlayerId, playerId);
    EXPECT_EQ(right.result->InfoResultPayload.AccountInfo.TitleDisplayName, "Hunter_7");
    ticket = right.result->SessionTicket;
    EXPECT_GE(ticket.size(), 32u);
    EXPECT_EQ(ticket.find("correct horse"), std::string::npos);
  }
  // Neither the password nor the ticket is stored as given.
  std::string file = ReadAll(dir + "/backend.sqlite") + ReadAll(dir + "/backend.sqlite-wal");
  EXPECT_EQ(file.find("correct horse"), std::string::npos);
  EXPECT_EQ(file.find(ticket), std::string::npos);
  // Proves that the scan reads real account data: with an empty or wrong file the two searches
  // above would pass without showing anything.
  EXPECT_NE(file.find("$argon2id$"), std::string::npos);

  // A remembered sign-in after a restart uses the ticket alone.
  LocalGameBackend again(dir + "/backend.sqlite");
  Reply<BackendLoginResult> byTicket;
  again.LoginWithSessionTicket(ticket, {}, byTicket.OnResult(), byTicket.OnError());
  RunFrames();
  ASSERT_TRUE(byTicket.result);
  EXPECT_EQ(byTicket.result->PlayerId, playerId);
  Reply<BackendLoginResult> forged;
  // A well-formed but invented ticket of 64 characters must be refused, so knowing the shape of a
  // ticket is not enough.
  again.LoginWithSessionTicket(std::string(64, 'a'), {}, forged.OnResult(), forged.OnError());
  RunFrames();
  ASSERT_TRUE(forged.error);
  EXPECT_EQ(forged.error->Error, BackendErrorCode::InvalidSessionTicket);
}

TEST_F(GameBackendTest, RegistrationAndSignInErrorsCarryTheirCodes) {
  // ":memory:" gives this backend a private database that disappears with it, so no directory is
  // needed.
  LocalGameBackend backend(":memory:", PasswordHashCost::Minimum);
  Reply<BackendRegisterResult> first;
  backend.RegisterUser({"taken", "taken@example.com", "secret1", "", true}, first.OnResult(), first.OnError());
  RunFrames();
  ASSERT_TRUE(first.result);

  struct Case {
    BackendRegisterRequest request;
    BackendErrorCode expected;
  };
  const Case cases[] = {
      {{"ab", "a@example.com", "secret1", "", true}, BackendErrorCode::InvalidParams},
      {{"good_name", "not-an-address", "secret1", "", true}, BackendErrorCode::InvalidParams},
      {{"good_name", "a@example.com", "12345", "", true}, BackendErrorCode::InvalidParams},
      {{"good_name", "a@example.com", "пароль"s.substr(0, 10), "", true}, BackendErrorCode::InvalidParams},
      {{" padded", "a@example.com", "secret1", "", true}, BackendErrorCode::InvalidParams},
      {{"", "a@example.com", "secret1", "", true}, BackendErrorCode::InvalidParams},
      {{"TAKEN", "a@example.com", "secret1", "", true}, BackendErrorCode::UsernameNotAvailable},
      {{"other", "Taken@example.com", "secret1", "", true}, BackendErrorCode::EmailAddressNotAvailable},
  };
  // All cases share one backend and reuse the same name and address. If a refused attempt were
  // stored after all, later cases would report a taken name or address.
  for (const auto& c : cases) {
    Reply<BackendRegisterResult> r;
    backend.RegisterUser(c.request, r.OnResult(), r.OnError());
    RunFrames();
    ASSERT_TRUE(r.error) << c.request.Username << " " << c.request.Email;
    EXPECT_EQ(r.error->Error, c.expected) << c.request.Username << " " << c.request.Email;
  }
  // Names and passwords count characters, not bytes, in any script.
  Reply<BackendRegisterResult> cyrillic;
  // "Иван" is four characters but eight bytes, and the password six characters but twelve bytes.
  backend.RegisterUser({"Иван", "ivan@example.com", "пароль", "", true}, cyrillic.OnResult(), cyrillic.OnError());
  RunFrames();
  EXPECT_TRUE(cyrillic.result);
  // An e-mail address alone registers when both are not required.
  Reply<BackendRegisterResult> mailOnly;
  backend.RegisterUser({"", "solo@example.com", "secret1", "", false}, mailOnly.OnResult(), mailOnly.OnError());
  RunFrames();
  EXPECT_TRUE(mailOnly.result);

  // The availability probe of the registration form relies on these three answers.
  Reply<BackendLoginResult> unknown, badFormat, exists;
  // These three calls are queued together and answered in one frame. An unknown name gives
  // AccountNotFound, a malformed address InvalidParams, and a registered address with a throwaway
  // password InvalidUsernameOrPassword, which is how a form can tell that the address is taken.
  backend.LoginWithUsername("nobody", "x", {}, unknown.OnResult(), unknown.OnError());
  backend.LoginWithEmail("bad format", "x", {}, badFormat.OnResult(), badFormat.OnError());
  backend.LoginWithEmail("taken@example.com", "random-guid", {}, exists.OnResult(), exists.OnError());
  RunFrames();
  EXPECT_EQ(unknown.error->Error, BackendErrorCode::AccountNotFound);
  EXPECT_EQ(badFormat.error->Error, BackendErrorCode::InvalidParams);
  EXPECT_EQ(exists.error->Error, BackendErrorCode::InvalidUsernameOrPassword);
  EXPECT_EQ(exists.error->ErrorName(), "InvalidUsernameOrPassword");
}

TEST_F(GameBackendTest, AvailabilityQueriesAnswerFreeOrTakenAndSignNobodyIn) {
  LocalGameBackend backend(":memory:", PasswordHashCost::Minimum);
  Reply<BackendRegisterResult> reg;
  backend.RegisterUser({"Hunter_7", "hunter@example.com", "correct horse", "", true}, reg.OnResult(), reg.OnError());
  RunFrames();
  ASSERT_TRUE(reg.result);
  // Registration may leave a session behind; dropping it lets the check at the end of the loop
  // show that a query signs nobody in.
  backend.ForgetSession();
  const struct {
    bool email;
    std::string value;
    std::optional<bool> free;  // none: refused as malformed
  } cases[] = {
      {false, "hunter_7", false}, {false, "Hunter_8", true},         {false, "ab", std::nullopt},
      {true, "HUNTER@example.com", false}, {true, "new@example.com", true}, {true, "not-an-address", std::nullopt},
  };
  for (const auto& c : cases) {
    Reply<bool> answer;
    if (c.email)
      backend.IsEmailAvailable(c.value, answer.OnResult(), answer.OnError());
    else
      backend.IsUsernameAvailable(c.value, answer.OnResult(), answer.OnError());
    RunFrames();
    // Tests whether an answer is expected at all, not whether the name is free. For "hunter_7" the
    // optional holds false, so this branch runs and expects the answer false; for "ab" it is
    // empty, so an error is expected.
    if (c.free) {
      ASSERT_TRUE(answer.result) << c.value;
      EXPECT_EQ(*answer.result, *c.free) << c.value;
    } else {
      ASSERT_TRUE(answer.error) << c.value;
      EXPECT_EQ(answer.error->Error, BackendErrorCode::InvalidParams) << c.value;
    }
    EXPECT_FALSE(backend.IsClientLoggedIn()) << c.value;
  }
}

TEST_F(GameBackendTest, DeviceSignInCreatesOnlyWhenAskedAndLinksAreClaimedOnce) {
  LocalGameBackend backend(":memory:", PasswordHashCost::Minimum);
  Reply<BackendLoginResult> missing;
  // The third field forbids creating an account, so an unknown device must give an error.
  backend.LoginWithDeviceId({"device-1", "Model", false, {}}, missing.OnResult(), missing.OnError());
  RunFrames();
  ASSERT_TRUE(missing.error);
  EXPECT_EQ(missing.error->Error, BackendErrorCode::AccountNotFound);

  Reply<BackendLoginResult> created, again;
  // The same request is sent twice: the first creates the account, the second must find it. Only
  // the first may report NewlyCreated, and both must name the same player.
  backend.LoginWithDeviceId({"device-1", "Model", true, {}}, created.OnResult(), created.OnError());
  RunFrames();
  backend.LoginWithDeviceId({"device-1", "Model", true, {}}, again.OnResult(), again.OnError());
  RunFrames();
  ASSERT_TRUE(created.result && again.result);
  EXPECT_TRUE(created.result->NewlyCreated);
  EXPECT_FALSE(again.result->NewlyCreated);
  EXPECT_EQ(created.result->PlayerId, again.result->PlayerId);

  // Guest() leaves the device-2 account signed in, so the two link calls below act for that
  // account while device-1 still belongs to the first one.
  std::string other = Guest(backend, "device-2");
  Done claimed, forced;
  backend.LinkDeviceId("device-1", "Model", false, claimed.OnDone(), claimed.OnError());
  RunFrames();
  ASSERT_TRUE(claimed.error);
  EXPECT_EQ(claimed.error->Error, BackendErrorCode::DeviceAlreadyClaimed);
  backend.LinkDeviceId("device-1", "Model", true, forced.OnDone(), forced.OnError());
  RunFrames();
  EXPECT_TRUE(forced.done);
  Reply<BackendLoginResult> moved;
  // Account creation is off here, so success can only come from the moved link: device-1 now opens
  // the account of device-2.
  backend.LoginWithDeviceId({"device-1", "Model", false, {}}, moved.OnResult(), moved.OnError());
  RunFrames();
  EXPECT_EQ(moved.result->PlayerId, other);
}

TEST_F(GameBackendTest, PlatformAccountSignsInOnlyWithAFreshCodeOfItsServices) {
  // The fake has to be installed and signed in first, because the codes that the backend accepts
  // in this test come from it.
  auto services = testing::FakeGameServices::Install();
  services->SetSignedIn(true);
  LocalGameBackend backend(":memory:", PasswordHashCost::Minimum);
  std::string code = services->GetServerAuthCode();

  Reply<BackendLoginResult> first, replay, made_up;
  backend.LoginWithPlatformAccount({PlatformAccountKind::GooglePlay, code, true, {}}, first.OnResult(),
                                   first.OnError());
  RunFrames();
  ASSERT_TRUE(first.result);
  EXPECT_TRUE(first.result->NewlyCreated);
  // The code was used up by the first sign-in, so sending it again must fail just like a made-up
  // one, even though creating an account is allowed.
  backend.LoginWithPlatformAccount({PlatformAccountKind::GooglePlay, code, true, {}}, replay.OnResult(),
                                   replay.OnError());
  backend.LoginWithPlatformAccount({PlatformAccountKind::GooglePlay, "fake-player", true, {}}, made_up.OnResult(),
                                   made_up.OnError());
  RunFrames();
  EXPECT_EQ(replay.error->Error, BackendErrorCode::InvalidParams);
  EXPECT_EQ(made_up.error->Error, BackendErrorCode::InvalidParams);

  Reply<BackendLoginResult> next;
  // A new code for the same platform account, with creation switched off, must lead back to the
  // player created above.
  backend.LoginWithPlatformAccount({PlatformAccountKind::GooglePlay, services->GetServerAuthCode(), false, {}},
                                   next.OnResult(), next.OnError());
  RunFrames();
  ASSERT_TRUE(next.result);
  EXPECT_EQ(next.result->PlayerId, first.result->PlayerId);

  // A guest that links the same platform account is refused unless it forces the link.
  Guest(backend, "guest-device");
  Done link;
  // Uses a fresh code so that the refusal can only come from the existing link and not from a code
  // that was already used.
  backend.LinkPlatformAccount(PlatformAccountKind::GooglePlay, services->GetServerAuthCode(), false, link.OnDone(),
                              link.OnError());
  RunFrames();
  ASSERT_TRUE(link.error);
  EXPECT_EQ(link.error->Error, BackendErrorCode::LinkedAccountAlreadyClaimed);
}

TEST_F(GameBackendTest, PrivateUserDataIsNotReadableByAnotherAccount) {
  LocalGameBackend backend(":memory:", PasswordHashCost::Minimum);
  std::string alice = Guest(backend, "alice-device");
  Done priv, pub;
  // Stores one private and one public record for the same player, so the reads below differ only
  // in who is asking.
  backend.UpdateUserData({{"ZorvGameData", "{\"Gold\":5}"}}, BackendPermission::Private, priv.OnDone(),
                         priv.OnError());
  backend.UpdateUserData({{"PlayerStatsData", "{\"Medal_Solo\":2}"}}, BackendPermission::Public, pub.OnDone(),
                         pub.OnError());
  RunFrames();
  ASSERT_TRUE(priv.done && pub.done);

  Reply<std::map<std::string, BackendUserDataRecord>> own;
  // An empty player id means the signed-in account, and an empty key list means all keys. The
  // owner sees both records, the private one included.
  backend.GetUserData("", {}, own.OnResult(), own.OnError());
  RunFrames();
  ASSERT_TRUE(own.result);
  EXPECT_EQ(own.result->size(), 2u);
  EXPECT_EQ(own.result->at("ZorvGameData").Value, "{\"Gold\":5}");
  EXPECT_EQ(own.result->at("ZorvGameData").Permission, BackendPermission::Private);

  Guest(backend, "bob-device");
  Reply<std::map<std::string, BackendUserDataRecord>> seenByBob, askedByKey;
  // Bob is signed in now and asks for Alice's data by her id, once for everything and once for the
  // private key by name. Naming the key must not reveal it: the answer is an empty map, not an
  // error.
  backend.GetUserData(alice, {}, seenByBob.OnResult(), seenByBob.OnError());
  backend.GetUserData(alice, {"ZorvGameData"}, askedByKey.OnResult(), askedByKey.OnError());
  RunFrames();
  ASSERT_TRUE(seenByBob.result && askedByKey.result);
  EXPECT_EQ(seenByBob.result->count("ZorvGameData"), 0u);
  EXPECT_EQ(seenByBob.result->at("PlayerStatsData").Value, "{\"Medal_Solo\":2}");
  EXPECT_TRUE(askedByKey.result->empty());

  Reply<std::map<std::string, BackendUserDataRecord>> nobody;
  // An id that no account has is an error, unlike an existing account with nothing to show.
  backend.GetUserData("0000000000000000", {}, nobody.OnResult(), nobody.OnError());
  RunFrames();
  EXPECT_EQ(nobody.error->Error, BackendErrorCode::AccountNotFound);

  backend.ForgetSession();
  Done signedOut;
  backend.UpdateUserData({{"k", "v"}}, BackendPermission::Private, signedOut.OnDone(), signedOut.OnError());
  RunFrames();
  EXPECT_EQ(signedOut.error->Error, BackendErrorCode::NotAuthenticated);
}

TEST_F(GameBackendTest, LeaderboardsRankByValueThenByWhoReachedItFirst) {
  LocalGameBackend backend(":memory:", PasswordHashCost::Minimum);
  std::vector<std::string> ids;
  // Twenty players scoring 100, 95, ..., 5; "P07" then ties with "P06" later than it.
  for (int i = 0; i < 20; ++i) {
    // Room for "P00" to "P19", which take three characters and the terminating null.
    char name[8];
    std::snprintf(name, sizeof name, "P%02d", i);
    ids.push_back(Guest(backend, std::string("dev-") + name, name));
    Post(backend, "Single", 100 - 5 * i);
  }
  Post(backend, "Single", 70);  // P19 (was 5) jumps to 70, tying P06, who was there first
  std::string p19 = ids.back();
  // P19 is still signed in, so it is the only player with a value in "Other". The last check of
  // this test depends on that.
  Post(backend, "Other", 1);

  Reply<std::vector<BackendLeaderboardEntry>> top;
  backend.GetLeaderboard("Single", 0, 8, top.OnResult(), top.OnError());
  RunFrames();
  ASSERT_TRUE(top.result);
  ASSERT_EQ(top.result->size(), 8u);
  // The values behind these names are 100, 95, 90, 85, 80, 75, 70 and 70. P06 and P19 tie at 70,
  // and P06 comes first because it reached that value earlier.
  const char* expected[] = {"P00", "P01", "P02", "P03", "P04", "P05", "P06", "P19"};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ((*top.result)[i].DisplayName, expected[i]) << i;
    EXPECT_EQ((*top.result)[i].Position, i);
  }
  EXPECT_EQ((*top.result)[7].StatValue, 70);

  Reply<std::vector<BackendLeaderboardEntry>> page2;
  // Starts at position 14 and asks for 14 rows, but 20 players fill positions 0 to 19, so only 6
  // remain.
  backend.GetLeaderboard("Single", 14, 14, page2.OnResult(), page2.OnError());
  RunFrames();
  ASSERT_EQ(page2.result->size(), 6u);
  EXPECT_EQ(page2.result->front().Position, 14);

  struct Case {
    int player;  // index into ids
    int max;
    int firstPosition;
    size_t count;
  };
  // P10 is at position 11 (P19 moved above it).
  const Case cases[] = {
      {10, 5, 9, 5},    // centred: two above, two below
      {10, 1, 11, 1},   // just the player
      {1, 14, 0, 14},   // near the top: the page starts at 0
      {18, 14, 6, 14},  // near the end: the page ends with the last player
  };
  // The page is centred and then shifted to stay inside the list. P10 at 11 with 5 rows starts at
  // 11 - 2 = 9. P01 at 1 with 14 rows would start below zero, so it starts at 0. P18 has dropped
  // to the last position, 19, so its page starts at 20 - 14 = 6.
  for (const auto& c : cases) {
    Reply<std::vector<BackendLeaderboardEntry>> around;
    backend.GetLeaderboardAroundPlayer(ids[c.player], "Single", c.max, around.OnResult(), around.OnError());
    RunFrames();
    ASSERT_TRUE(around.result) << c.player;
    ASSERT_EQ(around.result->size(), c.count) << c.player;
    EXPECT_EQ(around.result->front().Position, c.firstPosition) << c.player;
    bool found = false;
    // The right size and start are not enough: the page must also contain the player it was asked
    // for.
    for (auto& e : *around.result) found |= e.PlayerId == ids[c.player];
    EXPECT_TRUE(found) << c.player;
  }

  Reply<std::vector<BackendLeaderboardEntry>> absent;
  backend.GetLeaderboardAroundPlayer(ids[0], "Other", 14, absent.OnResult(), absent.OnError());
  RunFrames();
  ASSERT_TRUE(absent.result);
  EXPECT_TRUE(absent.result->empty()) << "a player without a value has no page";
}

TEST_F(GameBackendTest, ADamagedDatabaseAnswersErrorsAndIsLeftAlone) {
  std::string dir = TestDir("damaged");
  std::string path = dir + "/backend.sqlite";
  {
    // The inner scope closes the stream, so the bytes are on disk before they are read back and
    // the database is opened.
    std::ofstream out(path, std::ios::binary);
    out << "this is not a database, but somebody's accounts may be in here";
  }
  std::string before = ReadAll(path);
  // Capturing has to begin before the backend is built, because the damage is logged while the
  // database is being opened.
  LogCapture log;
  LocalGameBackend backend(path, PasswordHashCost::Minimum);
  EXPECT_FALSE(backend.IsUsable());
  EXPECT_TRUE(log.Contains("damaged"));
  Reply<BackendLoginResult> login;
  // Account creation is allowed here, yet the call must still answer through the error callback
  // and not write a new account into the file.
  backend.LoginWithDeviceId({"d", "m", true, {}}, login.OnResult(), login.OnError());
  RunFrames();
  ASSERT_TRUE(login.error);
  EXPECT_EQ(login.error->Error, BackendErrorCode::ServiceUnavailable);
  EXPECT_EQ(ReadAll(path), before);
}

}  // namespace
}  // namespace platform
