#include "platform/store/Preferences.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/Log.h"
#include "platform/base/MainLoop.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/EncryptedStore.h"
#include "platform/store/StoreTestSupport.h"
#include "platform/testing/FakeStores.h"

namespace platform {
namespace {

using storetest::ScratchDir;

TEST(Preferences, ValuesSurviveARestartOfTheStore) {
  ScratchDir dir;
  {
    Preferences prefs(dir.Path());
    ASSERT_TRUE(prefs.IsPersistent());
    prefs.SetInt("SP1235K012131_PRF", 0);
    prefs.SetFloat("SVOL1235K012131_PRF", 0.65f);
    prefs.SetText("LAST_LOG_MSG", "{\"username\":\"ada\"}");
    prefs.SetInt("gone", 5);
    prefs.SetInt("SCUR%ENT>AARENA#%&2@4133", 3);  // keys are data, never SQL
    ASSERT_TRUE(prefs.Save());
    prefs.DeleteKey("gone");
    prefs.SetInt("SP1235K012131_PRF", 1);
    ASSERT_TRUE(prefs.Save());
  }
  Preferences again(dir.Path());
  EXPECT_EQ(again.GetInt("SP1235K012131_PRF", 7), 1);
  EXPECT_FLOAT_EQ(again.GetFloat("SVOL1235K012131_PRF"), 0.65f);
  EXPECT_EQ(again.GetText("LAST_LOG_MSG"), "{\"username\":\"ada\"}");
  EXPECT_FALSE(again.HasKey("gone"));
  EXPECT_EQ(again.GetInt("gone", -1), -1);
  EXPECT_EQ(again.GetInt("SCUR%ENT>AARENA#%&2@4133"), 3);
}

TEST(Preferences, AFolderThatCannotHoldTheFileLeavesAStoreInMemoryThatSaysSo) {
  ScratchDir dir;
  storetest::WriteFile(dir.File("not-a-folder"), "x");
  LogCapture log;
  Preferences prefs(dir.File("not-a-folder/inside"));
  EXPECT_FALSE(prefs.IsPersistent());
  EXPECT_TRUE(log.Contains("in memory only"));
  prefs.SetInt("k", 1);
  EXPECT_EQ(prefs.GetInt("k"), 1);
  EXPECT_FALSE(prefs.Save());
  EXPECT_TRUE(prefs.HasPendingChanges());
}

TEST(Preferences, MissingKeysAndOtherKindsReadAsTheDefault) {
  ScratchDir dir;
  Preferences prefs(dir.Path());
  prefs.SetText("t", "text");
  prefs.SetFloat("f", 2.5f);
  EXPECT_EQ(prefs.GetInt("never", 42), 42);
  EXPECT_EQ(prefs.GetInt("t", 3), 3);
  EXPECT_EQ(prefs.GetText("f", "d"), "d");
  EXPECT_FLOAT_EQ(prefs.GetFloat("t", 1.5f), 1.5f);
  EXPECT_TRUE(prefs.HasKey("t"));
}

TEST(Preferences, PendingChangesAreWrittenWhenTheStoreCloses) {
  ScratchDir dir;
  {
    Preferences prefs(dir.Path());
    prefs.SetInt("RateLaterCount", 2);
    EXPECT_TRUE(prefs.HasPendingChanges());
  }
  EXPECT_EQ(Preferences(dir.Path()).GetInt("RateLaterCount"), 2);
}

TEST(Preferences, DamagedFileIsKeptAsideAndReportedAndAFreshStoreWorks) {
  ScratchDir dir;
  const std::string garbage(8192, '\x5a');
  storetest::WriteFile(dir.File("prefs.sqlite"), "SQLite format 3" + garbage);
  LogCapture log;
  {
    Preferences prefs(dir.Path());
    EXPECT_TRUE(log.Contains("damaged"));
    EXPECT_TRUE(prefs.IsPersistent());
    EXPECT_FALSE(prefs.HasKey("anything"));
    prefs.SetInt("k", 9);
    EXPECT_TRUE(prefs.Save());
  }
  EXPECT_EQ(storetest::ReadFile(dir.File("prefs.sqlite.damaged-1")), "SQLite format 3" + garbage);
  EXPECT_EQ(Preferences(dir.Path()).GetInt("k"), 9);
}

TEST(Preferences, ADamagedPageInsideAValidFileIsCaughtOnOpen) {
  ScratchDir dir;
  {
    Preferences prefs(dir.Path());
    for (int i = 0; i < 400; ++i) prefs.SetText("key" + std::to_string(i), std::string(200, 'v'));
    ASSERT_TRUE(prefs.Save());
  }
  std::string bytes = storetest::ReadFile(dir.File("prefs.sqlite"));
  ASSERT_GT(bytes.size(), 3 * 4096u);
  for (size_t i = 4096 + 8; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(0xA5);  // the header stays intact
  storetest::WriteFile(dir.File("prefs.sqlite"), bytes);
  LogCapture log;
  Preferences prefs(dir.Path());
  EXPECT_TRUE(log.Contains("is damaged"));
  EXPECT_EQ(storetest::ReadFile(dir.File("prefs.sqlite.damaged-1")), bytes);
}

TEST(Preferences, SharedStoreCanBeReplacedByTests) {
  ScratchDir dir;
  Preferences::SetShared(std::make_unique<Preferences>(dir.Path()));
  Preferences::Shared().SetText("a", "b");
  Preferences::SetShared(nullptr);  // saves on close
  MainLoop::RunDue();               // the save it had scheduled finds no store and does nothing
  EXPECT_EQ(Preferences(dir.Path()).GetText("a"), "b");
}

TEST(Preferences, TheSharedStoreSavesItselfOnTheNextFrame) {
  ScratchDir dir;
  MainLoop::Clear();
  Preferences::SetShared(std::make_unique<Preferences>(dir.Path()));
  Preferences::Shared().SetInt("gameRated", 1);
  Preferences::Shared().SetInt("DebuggerStatus", 0);
  EXPECT_EQ(MainLoop::Pending(), 1u);  // one save for any number of changes in a frame
  EXPECT_FALSE(Preferences(dir.Path()).HasKey("gameRated"));
  MainLoop::RunDue();
  EXPECT_FALSE(Preferences::Shared().HasPendingChanges());
  EXPECT_EQ(Preferences(dir.Path()).GetInt("gameRated"), 1);
  Preferences::SetShared(nullptr);
}

TEST(Preferences, FakeStoresGiveATestItsOwnDataDirectoryAndARestart) {
  std::string dir;
  {
    testing::FakeStores stores;
    dir = stores.Directory();
    EXPECT_EQ(DataDirectory(), dir);
    Preferences::Shared().SetInt("gameRated", 1);
    EncryptedStore::Shared().SetText("TOTALY_NOT_GAME_DATA", "run");
    stores.Restart();
    EXPECT_EQ(Preferences::Shared().GetInt("gameRated"), 1);
    EXPECT_EQ(EncryptedStore::Shared().GetText("TOTALY_NOT_GAME_DATA"), "run");
  }
  EXPECT_FALSE(std::filesystem::exists(dir));
}

}  // namespace
}  // namespace platform
