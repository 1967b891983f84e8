/*
 * Exercises the local game services through sign-in, achievements, scores, one-time codes, saved
 * games and player adoption. Requests are answered on the main loop, so the helpers make a call,
 * run the loop and only then check the result. Time comes from a fake clock, which makes stored
 * timestamps exact. Tests about restarts or damaged files use a database on disk, while the others
 * use an in-memory one.
 */
#include "platform/services/GameServices.h"

#include <gtest/gtest.h>

#include "platform/fakes/TestOwner.h"

#include <filesystem>
#include <fstream>

#include "platform/base/Clock.h"
#include "platform/base/MainLoop.h"
#include "platform/services/GameServicesLocal.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Deletes whatever an earlier run left under this name, so a test starts without an old database.
// Each test needs its own name, or it would wipe the directory of another.
std::string TestDir(const std::string& name) {
  const char* out = std::getenv("ZORV_TEST_OUTPUT");
  fs::path dir = fs::path(out ? out : fs::temp_directory_path().string()) / "services_test" / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir.string();
}

// Runs callbacks that are due. Without it a posted answer is never delivered and the captured
// variables keep their initial values.
void RunFrames(int n = 1) {
  for (int i = 0; i < n; ++i) MainLoop::RunDue();
}

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

class GameServicesTest : public ::testing::Test {
 protected:
  // Callbacks here capture locals by reference, so any left over from an earlier test are dropped
  // before the loop runs again. The fixed time is the base for the timestamps checked below.
  void SetUp() override {
    MainLoop::Clear();
    Clock::SetFake(MakeDateTime(2026, 3, 1, 12, 0, 0));
  }
  void TearDown() override {
    MainLoop::Clear();
    Clock::ClearFake();
  }

  // Also checks the timing rule: ok must still be false right after the call and turn true only
  // once the loop has run.
  static void SignIn(LocalGameServices& s) {
    bool ok = false;
    s.Authenticate({platform::testing::TestOwner(), [&](bool success, const std::string&) { ok = success; }});
    EXPECT_FALSE(ok) << "answers never arrive inside the call";
    RunFrames();
    ASSERT_TRUE(ok);
  }

  // Opens the one file name shared by the saved-game tests. The status starts at 0, which is no
  // enum value, so an answer that never arrives fails the check.
  static SavedGameMetadata Open(GameServices& s, ConflictResolutionStrategy strategy =
                                                     ConflictResolutionStrategy::UseLongestPlaytime) {
    SavedGameMetadata meta;
    SavedGameRequestStatus status{};
    s.OpenWithAutomaticConflictResolution("Scornel_SaveFile", DataSource::ReadCacheOrNetwork, strategy,
                                          {platform::testing::TestOwner(), [&](SavedGameRequestStatus st, const SavedGameMetadata& m) {
                                            status = st;
                                            meta = m;
                                          }});
    RunFrames();
    EXPECT_EQ(status, SavedGameRequestStatus::Success);
    return meta;
  }

  // Without playedSeconds the update leaves PlayedTime unset, and the services choose the total.
  // Success is expected for a lost conflict too, so callers must look at the returned metadata to
  // see which copy was kept.
  static SavedGameMetadata Commit(GameServices& s, const SavedGameMetadata& opened, const std::string& text,
                                  const std::string& description, std::optional<double> playedSeconds) {
    SavedGameMetadata meta;
    SavedGameRequestStatus status{};
    SavedGameMetadataUpdate update{description, std::nullopt};
    if (playedSeconds) update.PlayedTime = TimeSpan(*playedSeconds);
    s.CommitUpdate(opened, update, Bytes(text), {platform::testing::TestOwner(), [&](SavedGameRequestStatus st, const SavedGameMetadata& m) {
      status = st;
      meta = m;
    }});
    RunFrames();
    EXPECT_EQ(status, SavedGameRequestStatus::Success);
    return meta;
  }

  // The text is empty both for a new file and when no answer arrives; the status is checked only
  // inside the callback.
  static std::string Read(GameServices& s, const SavedGameMetadata& opened) {
    std::string text;
    s.ReadBinaryData(opened, {platform::testing::TestOwner(), [&](SavedGameRequestStatus st, const std::vector<uint8_t>& data) {
      EXPECT_EQ(st, SavedGameRequestStatus::Success);
      text.assign(data.begin(), data.end());
    }});
    RunFrames();
    return text;
  }
};

// Follows one file through two commits and a restart. It covers the fallback to the stored play
// time, the timestamp taken from the clock and the player id surviving in the database.
TEST_F(GameServicesTest, ASavedGameCommittedTwiceKeepsTheNewerWithItsMetadata) {
  std::string dir = TestDir("saved");
  std::string playerId;
  {
    // Lives in an inner block so that it is destroyed, and its database released, before the same
    // file is opened again below.
    LocalGameServices services(dir + "/services.sqlite");
    SignIn(services);
    playerId = services.LocalUser().Id;
    EXPECT_TRUE(services.LocalUser().IsGameServicesPlayer);
    auto fresh = Open(services);
    EXPECT_EQ(Read(services, fresh), "") << "a new file is empty";
    Commit(services, fresh, "{\"Gold\":1}", "Saved at: first", 60.0);

    // Moves the fake time from 12:00 to 12:05, which separates the second commit's timestamp from
    // the first.
    Clock::Advance(std::chrono::minutes(5));
    // A fresh handle is needed: it carries revision 1, so the next commit is no conflict.
    auto second = Open(services);
    auto written = Commit(services, second, "{\"Gold\":2}", "Saved at: second", std::nullopt);
    EXPECT_EQ(written.Description, "Saved at: second");
    EXPECT_EQ(written.LastModifiedTimestamp, MakeDateTime(2026, 3, 1, 12, 5, 0));
    EXPECT_DOUBLE_EQ(written.TotalTimePlayed.count(), 60.0) << "an update without play time keeps the old one";
  }
  // After a restart the same local player finds the newer copy.
  LocalGameServices again(dir + "/services.sqlite");
  SignIn(again);
  EXPECT_EQ(again.LocalUser().Id, playerId);
  auto opened = Open(again);
  EXPECT_EQ(Read(again, opened), "{\"Gold\":2}");
  EXPECT_EQ(opened.Description, "Saved at: second");
  EXPECT_EQ(opened.LastModifiedTimestamp, MakeDateTime(2026, 3, 1, 12, 5, 0));
}

// Two handles are opened before either commits, so the second commit is always based on an
// outdated revision. The strategy and the play time then decide which text survives.
TEST_F(GameServicesTest, AStaleUpdateIsSettledByTheConflictPolicy) {
  struct Case {
    ConflictResolutionStrategy strategy;
    double stalePlayed;
    const char* kept;
  };
  // The stored copy has 100 seconds of play. Under UseLongestPlaytime 50 loses and 500 wins; the
  // last two cases pick play times that would give the opposite result if the strategy were
  // ignored.
  const Case cases[] = {
      {ConflictResolutionStrategy::UseLongestPlaytime, 50, "stored"},
      {ConflictResolutionStrategy::UseLongestPlaytime, 500, "stale"},
      {ConflictResolutionStrategy::UseMostRecentlySaved, 50, "stale"},
      {ConflictResolutionStrategy::UseOriginal, 500, "stored"},
  };
  for (const auto& c : cases) {
    // A new in-memory database for each case keeps revisions and data from carrying over.
    LocalGameServices services(":memory:");
    SignIn(services);
    auto a = Open(services, c.strategy);
    auto b = Open(services, c.strategy);  // opened at the same revision as a
    // This raises the stored revision to 1, while b still holds 0.
    Commit(services, a, "stored", "a", 100.0);
    auto result = Commit(services, b, "stale", "b", c.stalePlayed);
    EXPECT_EQ(Read(services, Open(services)), c.kept) << static_cast<int>(c.strategy) << " " << c.stalePlayed;
    // The answer must describe the copy that was kept: "a" when the stored one won, "b" when the
    // update did.
    EXPECT_EQ(result.Description, std::string(c.kept) == "stored" ? "a" : "b");
  }
}

TEST_F(GameServicesTest, SignedOutRequestsFailAndProgressNeverGoesDown) {
  LocalGameServices services(":memory:");
  SavedGameRequestStatus status{};
  services.OpenWithAutomaticConflictResolution("Scornel_SaveFile", DataSource::ReadCacheOrNetwork,
                                               ConflictResolutionStrategy::UseLongestPlaytime,
                                               {platform::testing::TestOwner(), [&](SavedGameRequestStatus s, const SavedGameMetadata&) { status = s; }});
  // Starts as true so that the later false can only have come from the callback.
  bool reported = true;
  services.ReportProgress("ACH_ZORV_ARM_WRESTLER", 33, {platform::testing::TestOwner(), [&](bool ok) { reported = ok; }});
  RunFrames();
  EXPECT_EQ(status, SavedGameRequestStatus::AuthenticationError);
  EXPECT_FALSE(reported);
  EXPECT_TRUE(services.GetServerAuthCode().empty());

  SignIn(services);
  // The lower value comes second on purpose; 67 must remain.
  for (double p : {67.0, 33.0}) services.ReportProgress("ACH_ZORV_ARM_WRESTLER", p, {platform::testing::TestOwner(), [&](bool ok) { reported = ok; }});
  // A null callback is accepted: the progress is stored and nobody is told.
  services.ReportProgress("ACH_ZORV_FIRST_10", 100, nullptr);
  bool scored = false;
  services.ReportScore(1200, "LB_ZORV_HIGHSCORE", {platform::testing::TestOwner(), [&](bool ok) { scored = ok; }});
  services.ReportScore(900, "LB_ZORV_HIGHSCORE", nullptr);
  RunFrames();
  EXPECT_TRUE(reported && scored);
  std::vector<Achievement> list;
  services.LoadAchievements({platform::testing::TestOwner(), [&](const std::vector<Achievement>& a) { list = a; }});
  RunFrames();
  // The list is ordered by id, so the ARM_WRESTLER entry comes before FIRST_10 whatever the order
  // of the reports.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Id, "ACH_ZORV_ARM_WRESTLER");
  EXPECT_DOUBLE_EQ(list[0].PercentCompleted, 67.0);
  EXPECT_FALSE(list[0].Completed);
  EXPECT_TRUE(list[1].Completed);
  EXPECT_EQ(services.BestScore("LB_ZORV_HIGHSCORE"), 1200);

  std::string code = services.GetServerAuthCode();
  EXPECT_EQ(services.RedeemServerAuthCode(code), services.LocalUser().Id);
  // Redeeming removes the code, so the second attempt finds nothing.
  EXPECT_FALSE(services.RedeemServerAuthCode(code)) << "a code is good once";
}

// A file that is not a database must neither block the sign-in nor be lost: its bytes are expected
// unchanged under a new name.
TEST_F(GameServicesTest, ADamagedDatabaseIsKeptAsideAndTheSignInGoesOn) {
  std::string path = TestDir("damaged") + "/services.sqlite";
  {
    // The block closes the stream, so the text is written out before the services open the file.
    std::ofstream out(path, std::ios::binary);
    out << "not a database: the saved games may still be recoverable";
  }
  LocalGameServices services(path);
  // An optional tells a missing answer apart from a failed sign-in.
  std::optional<bool> signedIn;
  services.Authenticate({platform::testing::TestOwner(), [&](bool ok, const std::string&) { signedIn = ok; }});
  RunFrames();
  EXPECT_EQ(signedIn, true);
  EXPECT_TRUE(services.IsAuthenticated());
  std::ifstream in(path + ".damaged-1", std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "not a database: the saved games may still be recoverable");
}

// Only a player made by this run's sign-in takes the id of a game saved on the device; it keeps it.
TEST_F(GameServicesTest, OnlyAPlayerJustMadeTakesTheIdOfTheDevicesSave) {
  std::string path = TestDir("adopt") + "/services.sqlite";
  auto signIn = [](LocalGameServices& services) {
    services.Authenticate({platform::testing::TestOwner(), [](bool, const std::string&) {}});
    RunFrames();
  };
  {
    LocalGameServices services(path);
    EXPECT_FALSE(services.AdoptPlayer("g-saved")) << "not signed in yet";
    signIn(services);
    EXPECT_TRUE(services.AdoptPlayer("g-saved"));
    EXPECT_EQ(services.LocalUser().Id, "g-saved");
    EXPECT_FALSE(services.AdoptPlayer("g-other")) << "once";
  }
  // A second instance on the same file stands for a restart. It finds the player row already
  // there, so its sign-in does not count the player as new and adoption is refused.
  LocalGameServices again(path);
  signIn(again);
  EXPECT_EQ(again.LocalUser().Id, "g-saved");
  EXPECT_FALSE(again.AdoptPlayer("g-other")) << "a player of an earlier run is kept";
  EXPECT_EQ(again.LocalUser().Id, "g-saved");
}

}  // namespace
}  // namespace platform
