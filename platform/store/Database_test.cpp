#include "platform/store/Database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "platform/store/StoreTestSupport.h"

namespace platform {
namespace {

using storetest::ScratchDir;

// The default file system of SQLite with every file sync counted, made the default while it lives.
class CountedSyncs {
 public:
  CountedSyncs() {
    _base = sqlite3_vfs_find(nullptr);
    _vfs = *_base;
    _vfs.zName = "counted-syncs";
    _vfs.szOsFile = static_cast<int>(sizeof(File)) + _base->szOsFile;
    _vfs.pAppData = this;
    _vfs.xOpen = &Open;
    sqlite3_vfs_register(&_vfs, 1);
  }
  ~CountedSyncs() {
    sqlite3_vfs_unregister(&_vfs);
    sqlite3_vfs_register(_base, 1);
  }
  int Syncs() const { return _syncs; }

 private:
  struct File {
    sqlite3_file base;  // our methods
    CountedSyncs* owner;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };

  static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* self = static_cast<CountedSyncs*>(vfs->pAppData);
    auto* f = reinterpret_cast<File*>(file);
    f->owner = self;
    f->base.pMethods = nullptr;
    const int rc = self->_base->xOpen(self->_base, name, f->real(), flags, outFlags);
    if (rc != SQLITE_OK || !f->real()->pMethods) return rc;
    // One table of methods a file kind: each forwards to the real file but the sync, which counts.
    self->_methods = *f->real()->pMethods;
    self->_methods.xClose = [](sqlite3_file* p) {
      sqlite3_file* real = reinterpret_cast<File*>(p)->real();
      return real->pMethods->xClose(real);
    };
    self->_methods.xSync = [](sqlite3_file* p, int flags) {
      auto* counted = reinterpret_cast<File*>(p);
      ++counted->owner->_syncs;
      return counted->real()->pMethods->xSync(counted->real(), flags);
    };
    Forward(self->_methods);
    f->base.pMethods = &self->_methods;
    return rc;
  }

  // Every other method goes to the real file unchanged.
  static void Forward(sqlite3_io_methods& m) {
#define ZORV_FORWARD(name, ...)                                                             \
  m.name = [](sqlite3_file* p, auto... args) {                                              \
    sqlite3_file* real = reinterpret_cast<File*>(p)->real();                                \
    return real->pMethods->name(real, args...);                                             \
  }
    ZORV_FORWARD(xRead);
    ZORV_FORWARD(xWrite);
    ZORV_FORWARD(xTruncate);
    ZORV_FORWARD(xFileSize);
    ZORV_FORWARD(xLock);
    ZORV_FORWARD(xUnlock);
    ZORV_FORWARD(xCheckReservedLock);
    ZORV_FORWARD(xFileControl);
    ZORV_FORWARD(xSectorSize);
    ZORV_FORWARD(xDeviceCharacteristics);
    ZORV_FORWARD(xShmMap);
    ZORV_FORWARD(xShmLock);
    ZORV_FORWARD(xShmBarrier);
    ZORV_FORWARD(xShmUnmap);
    ZORV_FORWARD(xFetch);
    ZORV_FORWARD(xUnfetch);
#undef ZORV_FORWARD
  }

  sqlite3_vfs* _base = nullptr;
  sqlite3_vfs _vfs{};
  sqlite3_io_methods _methods{};
  int _syncs = 0;
};

std::string Tables(int count) {
  std::string schema;
  for (int i = 0; i < count; ++i)
    schema += "CREATE TABLE IF NOT EXISTS t" + std::to_string(i) + " (key TEXT PRIMARY KEY NOT NULL, value);";
  return schema;
}

// A first start makes every store: that waits for the disk once however many tables it has, and
// the first value written afterwards is on the disk when its commit returns.
TEST(Database, NewFileWaitsOnceForTheDiskAndItsFirstWriteIsSynced) {
  for (int tables : {1, 8}) {
    ScratchDir dir;
    CountedSyncs counted;
    Database db(dir.File("store.sqlite"), Tables(tables));
    ASSERT_TRUE(db.IsOpen());
    EXPECT_LE(counted.Syncs(), 1) << tables << " tables";
    const int before = counted.Syncs();
    Database::Statement put(db, "INSERT INTO t0 (key, value) VALUES ('volume', 3)");
    ASSERT_TRUE(put.Run());
    EXPECT_GT(counted.Syncs(), before) << tables << " tables";
  }
}

// Opening a file that exists changes nothing of its durability: its rows stay, a commit syncs.
TEST(Database, ReopenedFileKeepsItsRowsAndSyncsItsCommits) {
  ScratchDir dir;
  {
    Database db(dir.File("store.sqlite"), Tables(2));
    Database::Statement put(db, "INSERT INTO t1 (key, value) VALUES ('kept', 1)");
    ASSERT_TRUE(put.Run());
  }
  CountedSyncs counted;
  Database db(dir.File("store.sqlite"), Tables(2));
  ASSERT_TRUE(db.IsOpen());
  Database::Statement read(db, "SELECT count(*) FROM t1 WHERE key = 'kept'");
  ASSERT_TRUE(read.Step());
  EXPECT_EQ(read.Int(0), 1);
  const int before = counted.Syncs();
  Database::Statement put(db, "INSERT INTO t0 (key, value) VALUES ('more', 2)");
  ASSERT_TRUE(put.Run());
  EXPECT_GT(counted.Syncs(), before);
}

// A schema that fails part-way leaves none of its tables behind, and the file still opens.
TEST(Database, SchemaThatFailsLeavesNoHalfOfIt) {
  ScratchDir dir;
  {
    Database broken(dir.File("store.sqlite"), "CREATE TABLE first (x); CREATE TABLE first (y);");
    EXPECT_FALSE(broken.IsOpen());
  }
  Database db(dir.File("store.sqlite"), "CREATE TABLE IF NOT EXISTS second (x);");
  ASSERT_TRUE(db.IsOpen());
  Database::Statement tables(db, "SELECT group_concat(name) FROM sqlite_master WHERE type = 'table'");
  ASSERT_TRUE(tables.Step());
  EXPECT_EQ(tables.Text(0), "second");
}

}  // namespace
}  // namespace platform
