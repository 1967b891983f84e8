#include "platform/store/DataDirectory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/base/Log.h"
#include "platform/store/DataFolderLock.h"
#include "platform/store/Preferences.h"
#include "platform/store/StoreTestSupport.h"

namespace platform {
namespace {

class DataDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* v = std::getenv("XDG_DATA_HOME")) _savedXdg = v;
    if (const char* v = std::getenv("HOME")) _savedHome = v;
  }
  void TearDown() override {
    SetDataDirectory("");
    Restore("XDG_DATA_HOME", _savedXdg);
    Restore("HOME", _savedHome);
  }
  static void Restore(const char* name, const std::optional<std::string>& value) {
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  std::optional<std::string> _savedXdg, _savedHome;
  storetest::ScratchDir _dir;
};

TEST_F(DataDirectoryTest, FollowsXdgDataHomeThenHomeAndIsCreatedPrivate) {
  ::setenv("XDG_DATA_HOME", (_dir.Path() + "/xdg").c_str(), 1);
  EXPECT_EQ(DataDirectory(), _dir.Path() + "/xdg/zorv");
  struct stat st {};
  ASSERT_EQ(::stat((_dir.Path() + "/xdg/zorv").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  // A relative XDG_DATA_HOME is ignored, as the base directory rules say.
  ::setenv("XDG_DATA_HOME", "relative/path", 1);
  ::setenv("HOME", _dir.Path().c_str(), 1);
  EXPECT_EQ(DataDirectory(), _dir.Path() + "/.local/share/zorv");
  EXPECT_TRUE(std::filesystem::is_directory(_dir.Path() + "/.local/share/zorv"));
}

TEST_F(DataDirectoryTest, CommandLineFolderWins) {
  ::setenv("XDG_DATA_HOME", (_dir.Path() + "/xdg").c_str(), 1);
  SetDataDirectory(_dir.Path() + "/given/deeper");
  EXPECT_EQ(DataDirectory(), _dir.Path() + "/given/deeper");
  EXPECT_TRUE(std::filesystem::is_directory(_dir.Path() + "/given/deeper"));
  SetDataDirectory("");
  EXPECT_EQ(DataDirectory(), _dir.Path() + "/xdg/zorv");
}

// What is kept per folder goes by its number: a folder gone back to keeps its number, one forgotten
// and made again at the same path is a new folder.
TEST_F(DataDirectoryTest, AForgottenFolderMadeAgainAtItsPathGetsANewNumber) {
  const std::string first = _dir.Path() + "/first", second = _dir.Path() + "/second";
  ASSERT_TRUE(SetDataDirectory(first));
  const uint64_t one = DataDirectoryId();
  ASSERT_TRUE(SetDataDirectory(second));
  const uint64_t two = DataDirectoryId();
  EXPECT_NE(one, two);
  ASSERT_TRUE(SetDataDirectory(first));
  EXPECT_EQ(DataDirectoryId(), one);
  ForgetDataDirectory(first);
  EXPECT_FALSE(IsDataDirectoryLive(one));
  EXPECT_TRUE(IsDataDirectoryLive(two));
  const uint64_t again = DataDirectoryId();
  EXPECT_NE(again, one);
  EXPECT_NE(again, two);
  EXPECT_TRUE(IsDataDirectoryLive(again));
  ForgetDataDirectory(first);
  ForgetDataDirectory(second);
}

// The stores stay where they opened: a later change of folder is refused aloud, not half applied.
TEST_F(DataDirectoryTest, AChangeWhileTheStoresAreOpenIsRefused) {
  ASSERT_TRUE(SetDataDirectory(_dir.Path() + "/first"));
  Preferences::Shared().SetInt("k", 1);
  LogCapture log;
  EXPECT_FALSE(SetDataDirectory(_dir.Path() + "/second"));
  EXPECT_TRUE(log.Contains("is refused"));
  EXPECT_EQ(DataDirectory(), _dir.Path() + "/first");
  Preferences::SetShared(nullptr);
  EXPECT_TRUE(SetDataDirectory(""));
}

// One copy of the game per folder: the second finds it in use until the first lets go.
TEST_F(DataDirectoryTest, TheFolderLockIsHeldByOneRunAtATime) {
  std::optional<DataFolderLock> first(std::in_place, _dir.Path());
  EXPECT_EQ(first->GetState(), DataFolderLock::State::Held);
  EXPECT_EQ(DataFolderLock(_dir.Path()).GetState(), DataFolderLock::State::InUse);
  first.reset();
  EXPECT_EQ(DataFolderLock(_dir.Path()).GetState(), DataFolderLock::State::Held);
  // A folder with no room for the file: nothing is held, and the run is not stopped by it.
  EXPECT_EQ(DataFolderLock(_dir.Path() + "/missing/folder").GetState(), DataFolderLock::State::Unavailable);
}

}  // namespace
}  // namespace platform
