#include "foundation/records/AuthoredFiles.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/base/Resources.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// An installed resource folder and an authored root of this process's own (tests run in parallel).
class AuthoredFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _oldRoot = platform::Resources::Root();
    _base = fs::temp_directory_path() / ("authored-files-" + std::to_string(::getpid()));
    fs::remove_all(_base);
    fs::create_directories(_base / "resources/Setup");
    std::ofstream(_base / "resources/Setup/Catalog.json") << "installed catalog";
    std::ofstream(_base / "resources/Setup/StringData.json") << "installed strings";
    platform::Resources::SetRoot((_base / "resources").string());
    platform::Resources::SetAuthoredRoot((_base / "authoring").string());
  }
  void TearDown() override {
    platform::Resources::SetRoot(_oldRoot);
    platform::Resources::SetAuthoredRoot("");
    fs::remove_all(_base);
  }
  static std::string Loaded(const std::string& path) { return platform::Resources::LoadText(path).value_or("<none>"); }
  std::string _oldRoot;
  fs::path _base;
};

TEST_F(AuthoredFilesTest, ACommittedSetOverridesTheInstalledSetupFilesAndLeavesThemAlone) {
  EXPECT_EQ(Loaded("Setup/Catalog"), "installed catalog");
  EXPECT_FALSE(AuthoredFiles::CurrentSet());

  AuthoredResult first = AuthoredFiles::Commit({{"Setup/Catalog.json", "catalog 1"}, {"Setup/Strings.csv", "a,b"}});
  ASSERT_TRUE(first) << first.error;
  EXPECT_EQ(AuthoredFiles::CurrentSet(), first.folder);
  EXPECT_TRUE(first.folder.starts_with((_base / "authoring").string()));
  EXPECT_EQ(Loaded("Setup/Catalog"), "catalog 1");
  EXPECT_EQ(Loaded("Setup/Strings.csv"), "a,b");
  EXPECT_EQ(Loaded("Setup/StringData"), "installed strings");  // not in the set: the installed file
  EXPECT_EQ(ReadFile(_base / "resources/Setup/Catalog.json"), "installed catalog");

  // The next set replaces what it names, carries the rest and keeps the first as its backup.
  AuthoredResult second = AuthoredFiles::Commit({{"Setup/Catalog.json", "catalog 2"}});
  ASSERT_TRUE(second) << second.error;
  EXPECT_EQ(Loaded("Setup/Catalog"), "catalog 2");
  EXPECT_EQ(Loaded("Setup/Strings.csv"), "a,b");
  EXPECT_EQ(AuthoredFiles::BackupSet(), first.folder);
  EXPECT_EQ(ReadFile(fs::path(first.folder) / "Setup/Catalog.json"), "catalog 1");

  // Only one backup: the set before it goes.
  AuthoredResult third = AuthoredFiles::Commit({{"Setup/StringData.json", "strings 3"}});
  ASSERT_TRUE(third) << third.error;
  EXPECT_EQ(AuthoredFiles::BackupSet(), second.folder);
  EXPECT_FALSE(fs::exists(first.folder));
  EXPECT_EQ(Loaded("Setup/Catalog"), "catalog 2");
  EXPECT_EQ(Loaded("Setup/StringData"), "strings 3");
  EXPECT_EQ(AuthoredFiles::PathInCurrentSet("Setup/StringData.json"), (fs::path(third.folder) / "Setup/StringData.json").string());
  // The carried file is a file of its own set, not a reference into the backup.
  EXPECT_EQ(ReadFile(fs::path(second.folder) / "Setup/Strings.csv"), "a,b");
  EXPECT_EQ(ReadFile(fs::path(third.folder) / "Setup/Strings.csv"), "a,b");
}

TEST_F(AuthoredFilesTest, RefusedAndFailedCommitsKeepTheCommittedSetWhole) {
  ASSERT_TRUE(AuthoredFiles::Commit({{"Setup/Catalog.json", "good"}}));
  const std::string good = *AuthoredFiles::CurrentSet();
  struct Case {
    const char* why;
    std::vector<AuthoredFile> files;
  };
  const std::vector<Case> cases = {
      {"leaves the root", {{"../escape.json", "x"}}},
      {"absolute", {{"/tmp/escape.json", "x"}}},
      {"a step up inside", {{"Setup/../../escape.json", "x"}}},
      {"an empty part", {{"Setup//Catalog.json", "x"}}},
      {"a blank in a name", {{"Setup/Cat alog.json", "x"}}},
      {"empty", {}},
      {"named twice", {{"Setup/Catalog.json", "x"}, {"Setup/Catalog.json", "y"}}},
      // The first file is written, the second cannot be (its folder is that file): abandoned mid-way.
      {"fails mid-way", {{"Setup/Catalog.json", "half"}, {"Setup/Catalog.json/inner", "x"}}},
      {"fails mid-way on a folder", {{"Setup/A.json", "half"}, {"Setup/A.json/B.json", "x"}}},
  };
  for (const Case& c : cases) {
    platform::LogCapture log;
    AuthoredResult r = AuthoredFiles::Commit(c.files);
    EXPECT_FALSE(r) << c.why;
    EXPECT_FALSE(r.error.empty()) << c.why;
    EXPECT_TRUE(log.Contains("authored data not saved")) << c.why;
    EXPECT_EQ(AuthoredFiles::CurrentSet(), good) << c.why;
    EXPECT_EQ(Loaded("Setup/Catalog"), "good") << c.why;
  }
  EXPECT_FALSE(fs::exists(_base / "escape.json"));
  EXPECT_FALSE(fs::exists("/tmp/escape.json"));
  EXPECT_EQ(std::distance(fs::directory_iterator(_base / "authoring/sets"), fs::directory_iterator()), 1)
      << "an abandoned set leaves no folder";

  // No root, or a root that cannot be a folder.
  platform::Resources::SetAuthoredRoot("");
  EXPECT_FALSE(AuthoredFiles::Commit({{"Setup/Catalog.json", "x"}}));
  std::ofstream(_base / "not-a-folder") << "file";
  platform::Resources::SetAuthoredRoot((_base / "not-a-folder").string());
  AuthoredResult blocked = AuthoredFiles::Commit({{"Setup/Catalog.json", "x"}});
  EXPECT_FALSE(blocked);
  EXPECT_NE(blocked.error.find("not-a-folder"), std::string::npos) << blocked.error;
  EXPECT_EQ(Loaded("Setup/Catalog"), "installed catalog");
  EXPECT_EQ(ReadFile(_base / "resources/Setup/Catalog.json"), "installed catalog");
}

TEST_F(AuthoredFilesTest, ADamagedPointerFallsBackToTheInstalledFiles) {
  ASSERT_TRUE(AuthoredFiles::Commit({{"Setup/Catalog.json", "authored"}}));
  for (const char* pointer : {"", "set-99999999\n", "../resources\n", "/etc\n"}) {
    std::ofstream(_base / "authoring/current", std::ios::trunc) << pointer;
    EXPECT_EQ(Loaded("Setup/Catalog"), "installed catalog") << pointer;
    EXPECT_FALSE(AuthoredFiles::CurrentSet()) << pointer;
  }
  // The next commit starts a fresh set rather than failing.
  ASSERT_TRUE(AuthoredFiles::Commit({{"Setup/Catalog.json", "again"}}));
  EXPECT_EQ(Loaded("Setup/Catalog"), "again");
}

// A set of three files that must always be read from one commit, each complete.
std::vector<AuthoredFile> Generation(int32_t g) {
  std::vector<AuthoredFile> files;
  for (const char* name : {"Setup/Catalog.json", "Setup/TitleInternalData.json", "Setup/Strings.csv"}) {
    std::string text = "gen " + std::to_string(g) + "\n";
    text += std::string(64 * 1024 + 97 * (g % 13), 'x');
    text += "\nend " + std::to_string(g);
    files.push_back({name, std::move(text)});
  }
  return files;
}

int32_t GenerationOf(const std::string& text) {
  if (!text.starts_with("gen ")) return -1;
  const int32_t g = std::atoi(text.c_str() + 4);
  return text.ends_with("\nend " + std::to_string(g)) ? g : -2;
}

TEST_F(AuthoredFilesTest, AWriterKilledAtRandomMomentsLeavesTheOldSetOrTheNewOneWhole) {
  std::mt19937 random(79);
  int32_t visible = -1;  // the generation readers saw after the last round
  int32_t commits = 0;
  for (int round = 0; round < 200; ++round) {
    const int32_t first = visible + 1;
    // Before any set is committed nothing is known to be a leftover, so nothing is cleared yet.
    const bool committedBefore = visible >= 0;
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      for (int32_t g = first;; ++g) {
        if (!AuthoredFiles::Commit(Generation(g))) ::_exit(3);
        if (::write(fds[1], &g, sizeof g) != sizeof g) ::_exit(4);
      }
    }
    ::close(fds[1]);
    // Some rounds let the writer finish a few commits first, so it commits however loaded the
    // machine is; the random wait then lands the kill anywhere in a commit.
    int32_t reported = -1, g;
    for (int k = 0; k < round % 3 && ::read(fds[0], &g, sizeof g) == sizeof g; ++k) reported = g;
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 25000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    while (::read(fds[0], &g, sizeof g) == sizeof g) reported = g;
    ::close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round << " status " << status;

    std::vector<int32_t> seen;
    for (const AuthoredFile& f : Generation(0)) seen.push_back(GenerationOf(Loaded(f.path)));
    for (int32_t s : seen) EXPECT_EQ(s, seen[0]) << "round " << round << ": a mix of sets or a cut file";
    // The last reported commit, or the one the kill interrupted after its rename; with none
    // reported, the set before the round or the writer's first.
    const int32_t older = reported >= 0 ? reported : visible;
    const int32_t newer = reported >= 0 ? reported + 1 : first;
    EXPECT_TRUE(seen[0] == older || seen[0] == newer)
        << "round " << round << ": saw " << seen[0] << ", expected " << older << " or " << newer;
    if (reported >= 0) commits += reported - first + 1;
    visible = seen[0] < 0 ? visible : seen[0];
    // Stopped writers' leftovers do not pile up: the current set, its backup and one unfinished.
    if (committedBefore && fs::exists(_base / "authoring/sets")) {
      EXPECT_LE(std::distance(fs::directory_iterator(_base / "authoring/sets"), fs::directory_iterator()), 3);
    }
  }
  EXPECT_GT(commits, 20) << "the writer was killed before it could commit often enough to test anything";
}

}  // namespace
