/*
 * Runs the store against real files in scratch folders. A typical test writes through one
 * Preferences and then opens a second on the same folder to see what reached the disk. Where the
 * setters cannot produce the contents, rows go in through Database or raw bytes through WriteFile.
 * The log capture has to exist before the store does, because the constructor reports load
 * problems. Tests of the shared store put their own in place, run the main loop by hand and take
 * the store out again, since it outlives a single test.
 */
#include "platform/store/Preferences.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "platform/base/Log.h"
#include "platform/base/MainLoop.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/Database.h"
#include "platform/store/EncryptedStore.h"
#include "platform/store/StoreTestSupport.h"
#include "platform/fakes/FakeStores.h"

namespace platform {
namespace {

using storetest::ScratchDir;

// A file edited by hand may hold numbers no setter writes: whole numbers read held to 32 bits.
TEST(Preferences, StoredNumbersBeyondTheirKindReadAtTheNearestLimit) {
  ScratchDir dir;
  {
    // Made with the store's own table layout, so its CREATE TABLE IF NOT EXISTS keeps these rows.
    // The block closes this connection before Preferences opens the file.
    Database db(dir.File("prefs.sqlite"),
                "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);");
    ASSERT_TRUE(db.IsOpen());
    struct Row {
      const char* key;
      int64_t value;
    };
    // "edge" is 2147483648, one above the largest int32_t, so it catches a limit that is off by
    // one. "fine" shows that numbers in range pass unchanged.
    for (Row r : {Row{"high", std::numeric_limits<int64_t>::max()}, Row{"low", std::numeric_limits<int64_t>::min()},
                  Row{"edge", int64_t{1} << 31}, Row{"fine", -7}}) {
      Database::Statement put(db, "INSERT INTO prefs (key, kind, value) VALUES (?1, 0, ?2)");
      ASSERT_TRUE(put.Bind(1, std::string_view(r.key)).Bind(2, r.value).Run());
    }
    Database::Statement huge(db, "INSERT INTO prefs (key, kind, value) VALUES ('real', 1, ?1)");
    // 1e300 fits the file's 8-byte real but is far above the largest float, about 3.4e38. Unlike
    // whole numbers it reads as infinity, not as the limit.
    ASSERT_TRUE(huge.Bind(1, 1e300).Run());
  }
  Preferences prefs(dir.Path());
  EXPECT_EQ(prefs.GetInt("high"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(prefs.GetInt("low"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(prefs.GetInt("edge"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(prefs.GetInt("fine"), -7);
  EXPECT_TRUE(std::isinf(prefs.GetFloat("real")));
}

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
    // This first save puts "gone" in the file, so the deletion below has a real row to remove.
    // Without it the key would never have been stored.
    ASSERT_TRUE(prefs.Save());
    prefs.DeleteKey("gone");
    prefs.SetInt("SP1235K012131_PRF", 1);
    ASSERT_TRUE(prefs.Save());
  }
  Preferences again(dir.Path());
  // The defaults here and for "gone" differ from the stored values, so a lost row and a row that
  // wrongly survived both show.
  EXPECT_EQ(again.GetInt("SP1235K012131_PRF", 7), 1);
  EXPECT_FLOAT_EQ(again.GetFloat("SVOL1235K012131_PRF"), 0.65f);
  EXPECT_EQ(again.GetText("LAST_LOG_MSG"), "{\"username\":\"ada\"}");
  EXPECT_FALSE(again.HasKey("gone"));
  EXPECT_EQ(again.GetInt("gone", -1), -1);
  EXPECT_EQ(again.GetInt("SCUR%ENT>AARENA#%&2@4133"), 3);
}

TEST(Preferences, AFolderThatCannotHoldTheFileLeavesAStoreInMemoryThatSaysSo) {
  ScratchDir dir;
  // A plain file stands where a parent folder is needed, so neither the folder nor the database in
  // it can be created.
  storetest::WriteFile(dir.File("not-a-folder"), "x");
  LogCapture log;
  Preferences prefs(dir.File("not-a-folder/inside"));
  EXPECT_FALSE(prefs.IsPersistent());
  EXPECT_TRUE(log.Contains("in memory only"));
  prefs.SetInt("k", 1);
  EXPECT_EQ(prefs.GetInt("k"), 1);
  // Nothing was written, so the change must count as pending; reads still work from memory.
  EXPECT_FALSE(prefs.Save());
  EXPECT_TRUE(prefs.HasPendingChanges());
}

TEST(Preferences, MissingKeysAndOtherKindsReadAsTheDefault) {
  ScratchDir dir;
  Preferences prefs(dir.Path());
  prefs.SetText("t", "text");
  prefs.SetFloat("f", 2.5f);
  EXPECT_EQ(prefs.GetInt("never", 42), 42);
  // The text is not parsed and the float below is not formatted: another kind gives the default.
  EXPECT_EQ(prefs.GetInt("t", 3), 3);
  EXPECT_EQ(prefs.GetText("f", "d"), "d");
  EXPECT_FLOAT_EQ(prefs.GetFloat("t", 1.5f), 1.5f);
  // HasKey() looks at the key alone, whatever kind it holds.
  EXPECT_TRUE(prefs.HasKey("t"));
}

TEST(Preferences, AWronglyTypedValueIsReportedOnceByKeyAndReadsAsTheDefault) {
  ScratchDir dir;
  {
    // "volume" is a text under the float kind and "count" a real under the integer kind. "name" is
    // sound and shows that bad rows do not stop the load.
    Database db(dir.File("prefs.sqlite"),
                "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
                "INSERT INTO prefs VALUES ('volume', 1, 'loud'), ('count', 0, 2.5), ('name', 2, 'ada');");
    ASSERT_TRUE(db.IsOpen());
  }
  LogCapture log;
  Preferences prefs(dir.Path());
  // A text where a float belongs would read as 0; it reads as the default, and its row stays.
  EXPECT_FLOAT_EQ(prefs.GetFloat("volume", 0.65f), 0.65f);
  EXPECT_EQ(prefs.GetInt("count", 7), 7);
  EXPECT_EQ(prefs.GetText("name"), "ada");
  EXPECT_NE(log.Text().find("\"volume\""), std::string::npos) << log.Text();
  EXPECT_NE(log.Text().find("\"count\""), std::string::npos) << log.Text();
  // Read as the wrong kind by code: one line per key, however often it is read.
  log.Clear();
  prefs.GetInt("name", 1);
  prefs.GetInt("name", 1);
  EXPECT_EQ(prefs.GetInt("name", 1), 1);
  // Comparing the whole log, not searching in it, proves that three reads gave one line.
  EXPECT_EQ(log.Text(), "preferences: \"name\" holds a value of another kind; the default is used\n");
  // A change to another key makes the save really write, which shows that it leaves the skipped
  // row alone.
  prefs.SetInt("other", 1);
  ASSERT_TRUE(prefs.Save());
  Database check(dir.File("prefs.sqlite"), "");
  Database::Statement rows(check, "SELECT value FROM prefs WHERE key = 'volume'");
  ASSERT_TRUE(rows.Step());
  EXPECT_EQ(rows.Text(0), "loud");
}

TEST(Preferences, TwoRunsOnOneFolderBothKeepWhatTheyAdded) {
  ScratchDir dir;
  // Both stores load the empty folder before either saves, so neither knows of the other's
  // additions.
  Preferences first(dir.Path());
  Preferences second(dir.Path());
  first.AddFloat("played", 10);
  second.AddFloat("played", 3);
  EXPECT_FLOAT_EQ(first.GetFloat("played"), 10);
  ASSERT_TRUE(first.Save());
  ASSERT_TRUE(second.Save());
  // Its save found 10 in the file and added 3. Before that save this store read 3.
  EXPECT_FLOAT_EQ(second.GetFloat("played"), 13);  // what the file holds after its own save
  // Memory now says 11, but the save adds 1 to the 13 in the file and writes 14.
  first.AddFloat("played", 1);
  ASSERT_TRUE(first.Close());
  EXPECT_FLOAT_EQ(Preferences(dir.Path()).GetFloat("played"), 14);
  // A write replaces what was added before it.
  second.AddFloat("played", 100);
  // Had the pending 100 survived this call, the save would have written 14 + 100 = 114.
  second.SetFloat("played", 2);
  ASSERT_TRUE(second.Save());
  EXPECT_FLOAT_EQ(Preferences(dir.Path()).GetFloat("played"), 2);
}

TEST(Preferences, PendingChangesAreWrittenWhenTheStoreCloses) {
  ScratchDir dir;
  {
    Preferences prefs(dir.Path());
    prefs.SetInt("RateLaterCount", 2);
    EXPECT_TRUE(prefs.HasPendingChanges());
  }
  // No Save() was called above; the destructor at the end of the block wrote the value.
  EXPECT_EQ(Preferences(dir.Path()).GetInt("RateLaterCount"), 2);
}

TEST(Preferences, DamagedFileIsKeptAsideAndReportedAndAFreshStoreWorks) {
  ScratchDir dir;
  const std::string garbage(8192, '\x5a');
  // SQLite's header text ends in a zero byte. Here 0x5a follows instead, so the file resembles a
  // database but is not one.
  storetest::WriteFile(dir.File("prefs.sqlite"), "SQLite format 3" + garbage);
  LogCapture log;
  {
    Preferences prefs(dir.Path());
    EXPECT_TRUE(log.Contains("damaged"));
    EXPECT_TRUE(prefs.IsPersistent());
    EXPECT_FALSE(prefs.HasKey("anything"));
    // The store must be usable in the same run: the new file takes this value, and the last line
    // reads it back.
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
    // 400 texts of 200 bytes are at least 80000 bytes, enough to fill many pages.
    for (int i = 0; i < 400; ++i) prefs.SetText("key" + std::to_string(i), std::string(200, 'v'));
    ASSERT_TRUE(prefs.Save());
  }
  std::string bytes = storetest::ReadFile(dir.File("prefs.sqlite"));
  // Guards the loop below, which writes up to byte 12287.
  ASSERT_GT(bytes.size(), 3 * 4096u);
  // Overwrites bytes 4104 to 12287. The first 4096 bytes keep the header and the table definition,
  // so the file still looks valid at its start and the damage lies further in.
  for (size_t i = 4096 + 8; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(0xA5);  // the header stays intact
  storetest::WriteFile(dir.File("prefs.sqlite"), bytes);
  LogCapture log;
  Preferences prefs(dir.Path());
  EXPECT_TRUE(log.Contains("is damaged"));
  // The kept copy must match byte for byte, damage included.
  EXPECT_EQ(storetest::ReadFile(dir.File("prefs.sqlite.damaged-1")), bytes);
}

TEST(Preferences, SharedStoreCanBeReplacedByTests) {
  ScratchDir dir;
  Preferences::SetShared(std::make_unique<Preferences>(dir.Path()));
  // The change goes through the shared store, so it also posts a save that is still waiting when
  // the store is removed.
  Preferences::Shared().SetText("a", "b");
  Preferences::SetShared(nullptr);  // saves on close
  MainLoop::RunDue();               // the save it had scheduled finds no store and does nothing
  EXPECT_EQ(Preferences(dir.Path()).GetText("a"), "b");
}

TEST(Preferences, TheSharedStoreSavesItselfOnTheNextFrame) {
  ScratchDir dir;
  // Tasks left by earlier tests would upset the count of 1 below.
  MainLoop::Clear();
  Preferences::SetShared(std::make_unique<Preferences>(dir.Path()));
  Preferences::Shared().SetInt("gameRated", 1);
  Preferences::Shared().SetInt("DebuggerStatus", 0);
  EXPECT_EQ(MainLoop::Pending(), 1u);  // one save for any number of changes in a frame
  // A second store on the same folder finds no key, so the change is still in memory only.
  EXPECT_FALSE(Preferences(dir.Path()).HasKey("gameRated"));
  MainLoop::RunDue();
  EXPECT_FALSE(Preferences::Shared().HasPendingChanges());
  EXPECT_EQ(Preferences(dir.Path()).GetInt("gameRated"), 1);
  // Closes the store while its scratch folder still exists; the shared slot would otherwise
  // outlive the folder.
  Preferences::SetShared(nullptr);
}

TEST(Preferences, FakeStoresGiveATestItsOwnDataDirectoryAndARestart) {
  // Declared outside the block so the path can still be checked once the fake stores are gone.
  std::string dir;
  {
    testing::FakeStores stores;
    dir = stores.Directory();
    EXPECT_EQ(DataDirectory(), dir);
    Preferences::Shared().SetInt("gameRated", 1);
    EncryptedStore::Shared().SetText("TOTALY_NOT_GAME_DATA", "run");
    // No save is called first, so the reads below show that pending changes survive the restart.
    stores.Restart();
    EXPECT_EQ(Preferences::Shared().GetInt("gameRated"), 1);
    EXPECT_EQ(EncryptedStore::Shared().GetText("TOTALY_NOT_GAME_DATA"), "run");
  }
  EXPECT_FALSE(std::filesystem::exists(dir));
}

}  // namespace
}  // namespace platform
