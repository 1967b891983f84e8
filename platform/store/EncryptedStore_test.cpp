/*
 * Checks EncryptedStore against real files in scratch directories. The tests reopen a store over
 * the same directory, change its database or key file from outside, or compare its rows with what
 * libsodium makes. Where files are changed, the first store is closed beforehand and a second one
 * is opened afterwards, so it starts with no memory of the rows. Log text is checked along with
 * results, since reporting damage is part of the behaviour.
 */
#include "platform/store/EncryptedStore.h"

#include <gtest/gtest.h>
#include <sodium.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/store/StoreTestSupport.h"

namespace platform {
namespace {

using storetest::ScratchDir;

// Flips one byte of every sealed value, straight in the file.
void FlipAByteOfEverySealedValue(const std::string& dbPath, size_t offset) {
  sqlite3* db = nullptr;
  // The ASSERT macros return from the function they stand in, which is why this helper returns
  // void; a failure here does not by itself stop the calling test.
  ASSERT_EQ(sqlite3_open(dbPath.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* rows = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT rowid FROM sealed", -1, &rows, nullptr), SQLITE_OK);
  while (sqlite3_step(rows) == SQLITE_ROW) {
    sqlite3_blob* blob = nullptr;
    // The 1 opens the blob for writing. Its bytes are changed in place, so the row keeps its size
    // and name and only the seal is broken.
    ASSERT_EQ(sqlite3_blob_open(db, "main", "sealed", "value", sqlite3_column_int64(rows, 0), 1, &blob), SQLITE_OK);
    unsigned char byte = 0;
    ASSERT_EQ(sqlite3_blob_read(blob, &byte, 1, static_cast<int>(offset)), SQLITE_OK);
    // Flips the lowest bit, so the byte surely differs from before, whatever it held.
    byte ^= 0x01;
    ASSERT_EQ(sqlite3_blob_write(blob, &byte, 1, static_cast<int>(offset)), SQLITE_OK);
    sqlite3_blob_close(blob);
  }
  sqlite3_finalize(rows);
  sqlite3_close(db);
}

// The inner block closes the first store, so the second can answer only from the files.
TEST(EncryptedStore, ValuesSurviveARestartAndTheKeyFileIsPrivate) {
  ScratchDir dir;
  {
    EncryptedStore store(dir.Path());
    ASSERT_TRUE(store.IsUsable());
    EXPECT_TRUE(store.SetText("TOTALY_NOT_GAME_DATA", "{\"Gold\":120}"));
    EXPECT_TRUE(store.SetText("other", "x"));
    // Written and then deleted, so the reopened store also shows that a delete lasts.
    EXPECT_TRUE(store.DeleteKey("other"));
  }
  struct stat st {};
  ASSERT_EQ(::stat(dir.File(EncryptedStore::kKeyFile).c_str(), &st), 0);
  // The mask keeps only the permission bits; st_mode also carries the file type.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EncryptedStore again(dir.Path());
  EXPECT_EQ(again.GetText("TOTALY_NOT_GAME_DATA"), "{\"Gold\":120}");
  EXPECT_FALSE(again.HasKey("other"));
  EXPECT_EQ(again.GetText("missing", "fallback"), "fallback");
}

// Searches the raw bytes of the directory for pieces of names and values, both with the store open
// and after it has closed.
TEST(EncryptedStore, FilesHoldNoPlaintextOfValuesOrKeyNames) {
  ScratchDir dir;
  const std::string value = "{\"Username\":\"plaintext-marker-4711\",\"Gold\":99999}";
  {
    EncryptedStore store(dir.Path());
    ASSERT_TRUE(store.SetText("USER_DATA_key_marker", value));
    ASSERT_TRUE(store.SetDictionary("dict_name_marker", {{"PlayerInstance", "dict-value-marker"}}));
    // Look while the journal is still open too, not only after the close folds it in.
    std::string live = storetest::AllBytesIn(dir.Path());
    EXPECT_EQ(live.find("plaintext-marker-4711"), std::string::npos);
    EXPECT_EQ(live.find("dict-value-marker"), std::string::npos);
  }
  std::string all = storetest::AllBytesIn(dir.Path());
  for (const char* marker : {"plaintext-marker-4711", "Gold", "USER_DATA_key_marker", "dict_name_marker",
                             "dict-value-marker", "PlayerInstance"})
    EXPECT_EQ(all.find(marker), std::string::npos) << marker;
  // Shows that the value really was stored; otherwise the searches above would pass on an empty
  // store.
  EXPECT_EQ(EncryptedStore(dir.Path()).GetText("USER_DATA_key_marker"), value);
}

TEST(EncryptedStore, AFlippedByteIsReportedKeptAsideAndReadAsAbsent) {
  // Offsets into nonce, sealed text and tag: every part is checked.
  for (size_t offset : {size_t{3}, size_t{30}, size_t{24 + 11 + 5}}) {
    // "the saved run" has 13 bytes, so the row has 24 + 13 + 16 = 53. Offset 3 falls in the nonce,
    // 30 is the seventh byte of the sealed text, and 40 is the fourth byte of the tag, which
    // starts at 37.
    SCOPED_TRACE(offset);
    ScratchDir dir;
    { EncryptedStore(dir.Path()).SetText("TOTALY_NOT_GAME_DATA", "the saved run"); }
    FlipAByteOfEverySealedValue(dir.File(EncryptedStore::kDatabaseFile), offset);

    EncryptedStore store(dir.Path());
    LogCapture log;
    EXPECT_FALSE(store.GetText("TOTALY_NOT_GAME_DATA").has_value());
    EXPECT_TRUE(log.Contains("\"TOTALY_NOT_GAME_DATA\" could not be opened"));
    // Must come before the index below: ASSERT stops the test if the list is empty.
    ASSERT_EQ(store.KeptAside().size(), 1u);
    EXPECT_TRUE(log.Contains(store.KeptAside()[0]));

    // A new value takes the key; the damaged one stays aside.
    EXPECT_TRUE(store.SetText("TOTALY_NOT_GAME_DATA", "a new run"));
    EXPECT_EQ(store.GetText("TOTALY_NOT_GAME_DATA"), "a new run");
    // Still one: the damaged row left the sealed table during the read, so this write found
    // nothing more to move.
    EXPECT_EQ(store.KeptAside().size(), 1u);
  }
}

// The stored bytes of one value, straight from the file.
std::string RawSealed(const std::string& dbPath, const std::string& storedName) {
  sqlite3* db = nullptr;
  // Stays empty if any step fails, which the caller notices through its size check.
  std::string bytes;
  if (sqlite3_open(dbPath.c_str(), &db) == SQLITE_OK) {
    sqlite3_stmt* row = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM sealed WHERE key = ?1", -1, &row, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(row, 1, storedName.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(row) == SQLITE_ROW)
        bytes.assign(static_cast<const char*>(sqlite3_column_blob(row, 0)), sqlite3_column_bytes(row, 0));
    }
    sqlite3_finalize(row);
  }
  // sqlite3_open can hand back a handle even when it fails, so the close stands outside the
  // success branch.
  sqlite3_close(db);
  return bytes;
}

// Values are sealed in pieces; each must come out byte for byte as the library's one-call seal
// makes it under the same nonce, so copies written now open in builds before and after.
TEST(EncryptedStore, AValueIsSealedExactlyAsTheLibrarysOneCallSealWould) {
  ScratchDir dir;
  unsigned char master[crypto_kdf_KEYBYTES];
  unsigned char valueKey[crypto_aead_xchacha20poly1305_ietf_KEYBYTES];
  std::string storedName;
  std::vector<std::pair<size_t, std::string>> sealed;
  {
    EncryptedStore store(dir.Path());
    // Sizes about the ends of the 16-byte tag blocks, the 64-byte stream blocks and the pieces.
    for (size_t size : {size_t{0}, size_t{1}, size_t{15}, size_t{16}, size_t{63}, size_t{65}, size_t{16383},
                        size_t{16384}, size_t{16385}, size_t{40000}, size_t{1} << 20}) {
      std::string value(size, '\0');
      // The letters repeat every 26 bytes, and 16384 leaves a remainder of 4 when divided by 26.
      // Neighbouring pieces therefore differ, and one taken from the wrong place would show.
      for (size_t i = 0; i < size; ++i) value[i] = static_cast<char>('a' + (i * 7 + size) % 26);
      // Gives the same name the row is stored under, needed both to find the row and as the
      // associated data of the expected seal.
      storedName = store.EncryptKey("USER_DATA");
      ASSERT_TRUE(store.SetText("USER_DATA", value));
      // A second connection reads the row while the store is open, which works because SetText has
      // committed by the time it returns.
      sealed.emplace_back(size, RawSealed(dir.File(EncryptedStore::kDatabaseFile), storedName));
      EXPECT_EQ(store.GetText("USER_DATA"), value) << size;
      const std::string& bytes = sealed.back().second;
      ASSERT_EQ(bytes.size(), crypto_aead_xchacha20poly1305_ietf_NPUBBYTES + size + crypto_aead_xchacha20poly1305_ietf_ABYTES);
      // One key serves the whole run, so it is read and derived in the first round only.
      if (sealed.size() == 1) {
        const std::string key = storetest::ReadFile(dir.File(EncryptedStore::kKeyFile));
        ASSERT_EQ(key.size(), sizeof master);
        std::memcpy(master, key.data(), sizeof master);
        // Must repeat the id and context that LoadOrCreateKey uses for the value key; with others,
        // no comparison below could match.
        crypto_kdf_derive_from_key(valueKey, sizeof valueKey, 1, "zorvseal", master);
      }
      const auto* nonce = reinterpret_cast<const unsigned char*>(bytes.data());
      std::string expected(size + crypto_aead_xchacha20poly1305_ietf_ABYTES, '\0');
      unsigned long long expectedSize = 0;
      // Sealing has no randomness beyond the nonce, so the stored nonce with the same key, text
      // and name must give the same bytes.
      crypto_aead_xchacha20poly1305_ietf_encrypt(
          reinterpret_cast<unsigned char*>(expected.data()), &expectedSize, reinterpret_cast<const unsigned char*>(value.data()),
          size, reinterpret_cast<const unsigned char*>(storedName.data()), storedName.size(), nullptr, nonce, valueKey);
      // Compares everything after the nonce, so the tag is checked along with the sealed text.
      EXPECT_TRUE(bytes.compare(crypto_aead_xchacha20poly1305_ietf_NPUBBYTES, std::string::npos, expected) == 0) << size;
    }
  }
  // Every nonce is new.
  for (size_t i = 1; i < sealed.size(); ++i)
    EXPECT_NE(sealed[i].second.substr(0, 24), sealed[i - 1].second.substr(0, 24));
}

TEST(EncryptedStore, ADamagedValueIsNeverOverwrittenUnseen) {
  ScratchDir dir;
  { EncryptedStore(dir.Path()).SetText("k", "old"); }
  // "old" has 3 bytes, so the tag begins at 27 and this offset damages its fourth byte.
  FlipAByteOfEverySealedValue(dir.File(EncryptedStore::kDatabaseFile), 30);
  // It has to be a new store: the one that wrote the row would hold its name as known and skip the
  // check of the old value.
  EncryptedStore store(dir.Path());
  LogCapture log;
  EXPECT_TRUE(store.SetText("k", "new"));  // written without reading the old one first
  EXPECT_TRUE(log.Contains("kept aside"));
  EXPECT_EQ(store.KeptAside().size(), 1u);
}

TEST(EncryptedStore, LostOrDamagedKeyFileKeepsOldValuesAsideInsteadOfLosingThem) {
  for (const std::string& keyBytes : {std::string(), std::string("short")}) {
    SCOPED_TRACE(keyBytes.size());
    ScratchDir dir;
    { EncryptedStore(dir.Path()).SetText("k", "v"); }
    const std::string keyPath = dir.File(EncryptedStore::kKeyFile);
    // Kept to show at the end that the key was really replaced.
    const std::string oldKey = storetest::ReadFile(keyPath);
    if (keyBytes.empty())
      std::filesystem::remove(keyPath);
    else
      storetest::WriteFile(keyPath, keyBytes);

    // Stands before the store because both the key and the rows are dealt with in the constructor.
    LogCapture log;
    EncryptedStore store(dir.Path());
    // Losing the key does not disable the store; a new one is made and it works on.
    ASSERT_TRUE(store.IsUsable());
    EXPECT_FALSE(store.GetText("k").has_value());
    EXPECT_EQ(store.KeptAside().size(), 1u);
    EXPECT_TRUE(log.Contains("1 value(s) kept aside"));
    if (!keyBytes.empty()) {
      EXPECT_TRUE(log.Contains("key file is damaged"));
      // The file with 5 bytes instead of 32 is moved, not overwritten, so its content must turn up
      // unchanged under the new name.
      EXPECT_EQ(storetest::ReadFile(keyPath + ".damaged-1"), keyBytes);
    }
    EXPECT_NE(storetest::ReadFile(keyPath), oldKey);
  }
}

TEST(EncryptedStore, DictionariesRoundTripAndKeyNamesAreStablePerInstall) {
  ScratchDir dir, otherInstall;
  std::string encrypted;
  {
    EncryptedStore store(dir.Path());
    encrypted = store.EncryptKey("USER_DATA" + std::string("A1B2"));
    // A 32-byte hash written as two hex digits a byte.
    EXPECT_EQ(encrypted.size(), 64u);
    EXPECT_EQ(encrypted.find("USER_DATA"), std::string::npos);
    std::map<std::string, std::string> map{{"PlayerGameProgress", "{}"}, {"UserDefaultData", "{\"a\":1}"}};
    // The hashed name serves here as an ordinary key, so the store hashes it once more for the
    // row.
    ASSERT_TRUE(store.SetDictionary(encrypted, map));
    EXPECT_EQ(store.GetDictionary(encrypted), map);
    // An array is valid JSON, so this reaches the check for an object and not the one for a parse
    // failure.
    store.SetText("not a map", "[1,2]");
    EXPECT_FALSE(store.GetDictionary("not a map").has_value());
    EXPECT_FALSE(store.GetDictionary("absent").has_value());
  }
  EncryptedStore again(dir.Path());
  EXPECT_EQ(again.EncryptKey("USER_DATAA1B2"), encrypted);
  EXPECT_TRUE(again.GetDictionary(encrypted).has_value());
  // Another directory gets its own random key, so the same name hashes differently there.
  EXPECT_NE(EncryptedStore(otherInstall.Path()).EncryptKey("USER_DATAA1B2"), encrypted);
}

TEST(EncryptedStore, DamagedDatabaseIsKeptAsideAndReported) {
  ScratchDir dir;
  { EncryptedStore(dir.Path()).SetText("k", "v"); }
  const std::string dbPath = dir.File(EncryptedStore::kDatabaseFile);
  std::string bytes = storetest::ReadFile(dbPath);
  // The first 16 bytes of an SQLite file are its fixed header text, and the replacement is just as
  // long. SQLite then no longer takes the file for a database, while the rest of the bytes stay as
  // they were.
  bytes.replace(0, 16, "garbage garbage!");
  storetest::WriteFile(dbPath, bytes);
  LogCapture log;
  EncryptedStore store(dir.Path());
  EXPECT_TRUE(log.Contains("damaged"));
  EXPECT_EQ(storetest::ReadFile(dbPath + ".damaged-1"), bytes);
  // The key file was not touched, so the store works on with a new database.
  EXPECT_TRUE(store.SetText("k", "fresh"));
  EXPECT_EQ(store.GetText("k"), "fresh");
}

// A store opened empty answers "absent" without reading until it writes; from then on it reads
// what it wrote, deleted and wrote again, in this run and the next.
TEST(EncryptedStore, AStoreOpenedEmptyReadsEveryWriteOfItsOwn) {
  ScratchDir dir;
  {
    EncryptedStore store(dir.Path());
    EXPECT_TRUE(store.HoldsNoValues());
    EXPECT_FALSE(store.GetText("a").has_value());
    // Reading does not end the empty state; only a write does.
    EXPECT_TRUE(store.HoldsNoValues());
    ASSERT_TRUE(store.SetText("a", "first"));
    EXPECT_FALSE(store.HoldsNoValues());
    EXPECT_EQ(store.GetText("a"), "first");
    // This miss is answered by the table and leaves "b" known as absent, so the write that follows
    // needs no check of an old value.
    EXPECT_FALSE(store.GetText("b").has_value());
    ASSERT_TRUE(store.SetText("b", "second"));
    EXPECT_EQ(store.GetText("b"), "second");
    ASSERT_TRUE(store.DeleteKey("a"));
    EXPECT_FALSE(store.GetText("a").has_value());
    // Covers a name that was written, deleted and found absent, where the store must not act on
    // what it knew before the delete.
    ASSERT_TRUE(store.SetText("a", "again"));
    EXPECT_EQ(store.GetText("a"), "again");
  }
  EncryptedStore again(dir.Path());
  EXPECT_FALSE(again.HoldsNoValues());
  EXPECT_EQ(again.GetText("a"), "again");
  EXPECT_EQ(again.GetText("b"), "second");
  // None of these ordinary writes and deletes may be mistaken for damage.
  EXPECT_TRUE(again.KeptAside().empty());
}

// The kept statements are reset after each read and write: they hold no read snapshot, so the
// journal can be emptied into the file at once by another connection.
TEST(EncryptedStore, KeptStatementsHoldNoSnapshotBetweenUses) {
  ScratchDir dir;
  EncryptedStore store(dir.Path());
  ASSERT_TRUE(store.SetText("k", std::string(20000, 'x')));
  ASSERT_EQ(store.GetText("k"), std::string(20000, 'x'));
  // A lookup that finds nothing leaves by a different path, and it has to reset the statement as
  // well.
  EXPECT_FALSE(store.GetText("absent").has_value());
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(dir.File(EncryptedStore::kDatabaseFile).c_str(), &db), SQLITE_OK);
  // sqlite3_open is lazy; this first query makes the connection really open the file and its
  // journal.
  ASSERT_EQ(sqlite3_exec(db, "SELECT COUNT(*) FROM sealed", nullptr, nullptr, nullptr), SQLITE_OK);
  int log = -1, checkpointed = -1;
  // A truncating checkpoint needs all readers to be done with the journal, so a statement left
  // unreset in the store would make this return busy.
  EXPECT_EQ(sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &log, &checkpointed), SQLITE_OK);
  // Zero means the journal was emptied; the starting value of -1 could not pass by accident.
  EXPECT_EQ(log, 0);
  sqlite3_close(db);
  // The kept read must still work after another connection has emptied the journal.
  EXPECT_EQ(store.GetText("k"), std::string(20000, 'x'));
}

}  // namespace
}  // namespace platform
