/*
 * Opens SQLite files, decides what to do with a damaged or unwritable one, and runs prepared
 * statements on the connection. The constructor calls TryOpen up to three times: as asked, again
 * after a damaged file was moved aside, and for reading only when writing is refused. If none
 * succeeds the connection stays null, and statements made on it start out failed, so callers get
 * false instead of a crash. A step's failure sticks to its statement until Reset. Transactions go
 * through two statements that stay prepared and must be finalized before the connection closes.
 */
#include "platform/store/Database.h"

#include <sqlite3.h>

#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/base/Log.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

enum class OpenResult { Ok, Damaged, ReadOnly, Failed };

// The low byte of an extended result code is its primary code: 267 (a corrupt virtual table) &
// 0xff is 11, SQLITE_CORRUPT. Both kinds of code therefore compare correctly.
bool IsDamage(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// What a folder that cannot be written (read-only, or a full disk) answers to opening for writing.
bool IsReadOnly(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM || primary == SQLITE_FULL ||
         primary == SQLITE_IOERR;
}

// A file URI for the read-only open: every byte but the unreserved ones and '/' percent-encoded.
std::string ImmutableUri(const std::string& path) {
  std::string uri = "file:";
  const char* hex = "0123456789ABCDEF";
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri.push_back(static_cast<char>(c));
    } else {
      // A raw '?' or '#' would end the path part of the URI. A space, 0x20, becomes "%20": the
      // high four bits pick the first digit and the low four the second.
      uri.push_back('%');
      uri.push_back(hex[c >> 4]);
      uri.push_back(hex[c & 15]);
    }
  }
  // With immutable=1 SQLite takes no locks and looks for no journal, so it needs to create nothing
  // beside the file.
  return uri + "?immutable=1";
}

// Opens and checks the file; Damaged only for what SQLite reports as a damaged database. With
// `readOnly` the file is only read (a folder that cannot be written): no journal, no schema.
OpenResult TryOpen(const std::string& path, std::string_view schema, const DatabaseOptions& options, sqlite3** out,
                   std::string& error, bool readOnly = false) {
  std::error_code missing;
  const auto size = fs::file_size(path, missing);
  // A missing file and an empty one both count as fresh. Any other error while asking for the size
  // does not, so a file that may hold data gets the normal sync setting.
  const bool fresh = !readOnly && path != ":memory:" &&
                     (missing ? missing == std::errc::no_such_file_or_directory : size == 0);
  sqlite3* db = nullptr;
  int rc = readOnly ? sqlite3_open_v2(ImmutableUri(path).c_str(), &db,
                                      SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_FULLMUTEX, nullptr)
                    : sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                                      nullptr);
  // SQLite usually hands back a connection even when opening fails, so it is closed here too. The
  // message is copied first because it belongs to the connection.
  auto fail = [&](int code) {
    error = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    if (db) sqlite3_close_v2(db);
    if (IsDamage(code)) return OpenResult::Damaged;
    return IsReadOnly(code) ? OpenResult::ReadOnly : OpenResult::Failed;
  };
  if (rc != SQLITE_OK) return fail(rc);
  if (!readOnly && sqlite3_db_readonly(db, "main") == 1) {
    // SQLite quietly opens a file it may not write for reading only.
    sqlite3_close_v2(db);
    error = "the file is read-only";
    return OpenResult::ReadOnly;
  }
  sqlite3_extended_result_codes(db, 1);
  // Waits up to 2000 ms for another connection's lock before a call fails as busy.
  sqlite3_busy_timeout(db, 2000);

  // A quick check reads every page: it catches garbage and truncation that opening does not.
  // It runs before anything writes, so a damaged file is still as it was when we give up on it.
  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  rc = sqlite3_step(check);
  // A sound file gives the single row "ok"; otherwise the first row describes a problem. The text
  // is copied because finalizing the statement frees it.
  std::string verdict = rc == SQLITE_ROW && sqlite3_column_text(check, 0)
                            ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0))
                            : "";
  sqlite3_finalize(check);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fail(rc);
  if (verdict != "ok") {
    error = "integrity check: " + verdict;
    sqlite3_close_v2(db);
    return OpenResult::Damaged;
  }

  if (readOnly) {
    *out = db;
    return OpenResult::Ok;
  }
  auto exec = [&](const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); };
  const char* synchronous = options.fullSync ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL";
  // A file made just now holds nothing to lose: it is set up without waiting for the disk, but for
  // its first page, which must be there before the journal holds anything (SQLite discards the
  // journal of an empty file). Its schema is made again on the next open if lost; what is written
  // after it is synced as always.
  if (fresh && (rc = exec("PRAGMA synchronous=OFF")) != SQLITE_OK) return fail(rc);
  if ((rc = exec("PRAGMA journal_mode=WAL")) != SQLITE_OK) return fail(rc);
  if (fresh) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK && file && file->pMethods &&
        (rc = file->pMethods->xSync(file, SQLITE_SYNC_NORMAL)) != SQLITE_OK)
      return fail(rc);
  } else if ((rc = exec(synchronous)) != SQLITE_OK) {
    return fail(rc);
  }
  if ((rc = exec("PRAGMA foreign_keys=ON")) != SQLITE_OK) return fail(rc);

  // The newline before ";COMMIT" ends a trailing "--" comment in the schema, and the semicolon
  // ends a last statement written without one. The schema must not begin or commit a transaction
  // itself.
  if (!schema.empty()) {
    // One transaction: all of it or none, in one commit.
    const std::string schemaText = "BEGIN IMMEDIATE;\n" + std::string(schema) + "\n;COMMIT;";
    char* message = nullptr;
    rc = sqlite3_exec(db, schemaText.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
      if (message) sqlite3_free(message);
      // sqlite3_exec stops at the first error, so COMMIT was not reached. Some errors make SQLite
      // roll back by itself; autocommit being off shows that a transaction is still open.
      if (!sqlite3_get_autocommit(db)) exec("ROLLBACK");
      return fail(rc);
    }
  }
  // Ends the unsynced set-up of a fresh file; without this, later commits would not wait for the
  // disk.
  if (fresh && (rc = exec(synchronous)) != SQLITE_OK) return fail(rc);
  *out = db;
  return OpenResult::Ok;
}

// Returns the new name, or empty text when the main file could not be renamed, in which case
// nothing was moved. The companions must follow, as SQLite finds them by name: "a.db-wal" becomes
// "a.db.damaged-1-wal", and is not left beside the new "a.db".
std::string MoveAside(const std::string& path) {
  std::error_code ec;
  std::string target = DamagedAsideName(path);
  fs::rename(path, target, ec);
  if (ec) return {};
  for (const char* suffix : {"-wal", "-shm"}) {
    std::error_code ignored;
    if (fs::exists(path + suffix, ignored)) fs::rename(path + suffix, target + suffix, ignored);
  }
  return target;
}

}  // namespace

std::string DamagedAsideName(const std::string& path) {
  std::error_code ec;
  for (int n = 1;; ++n) {
    std::string candidate = path + ".damaged-" + std::to_string(n);
    if (!fs::exists(candidate, ec)) return candidate;
  }
}

std::unique_ptr<Database> Database::Open(const std::string& path, std::string_view schema,
                                         DatabaseOptions options) {
  auto db = std::make_unique<Database>(path, schema, options);
  if (!db->IsOpen()) return nullptr;
  return db;
}

// TryOpen sets the connection only on success, so the early returns for a damaged file leave it
// null. The retry after moving a file aside happens once; if that fails too, the error is logged
// below.
Database::Database(std::string path, std::string_view schema, DatabaseOptions options) : _path(std::move(path)) {
  std::string error;
  OpenResult result = TryOpen(_path, schema, options, &_db, error);
  if (result == OpenResult::Damaged) {
    if (options.damaged == DamagedFile::LeaveUntouched) {
      Log::Error("database \"" + _path + "\" is damaged (" + error +
                 "); it is left untouched and every request on it fails");
      return;
    }
    _movedAside = MoveAside(_path);
    if (_movedAside.empty()) {
      Log::Error("database \"" + _path + "\" is damaged (" + error + ") and cannot be moved aside; left untouched");
      return;
    }
    Log::Error("database \"" + _path + "\" is damaged (" + error + "); kept as \"" + _movedAside +
               "\" and a new one started");
    result = TryOpen(_path, schema, options, &_db, error);
  }
  std::error_code exists;
  // Reading needs an existing file. When there is none, the failure to create it is reported
  // instead.
  if (result == OpenResult::ReadOnly && fs::is_regular_file(_path, exists)) {
    // What is there is still read: a folder that cannot be written must not look like a first start.
    const std::string writeError = error;
    result = TryOpen(_path, schema, options, &_db, error, /*readOnly=*/true);
    if (result == OpenResult::Ok) {
      _readOnly = true;
      Log::Error("database \"" + _path + "\" cannot be written (" + writeError +
                 "); it is read as it is and nothing of this run is kept in it");
      return;
    }
  }
  if (result != OpenResult::Ok) {
    Log::Error("database \"" + _path + "\" cannot be opened: " + error);
    _db = nullptr;
  }
}

// Members are destroyed after this body runs, so the kept statements are reset by hand to finalize
// them while the connection is still open.
Database::~Database() {
  _begin.reset();
  _commit.reset();
  if (_db) sqlite3_close_v2(_db);
}

std::string Database::LastError() const { return _db ? sqlite3_errmsg(_db) : "no database"; }

int Database::Changes() const { return _db ? sqlite3_changes(_db) : 0; }

bool Database::Exec(std::string_view sql) {
  if (!_db) return false;
  // sqlite3_exec needs a terminating zero, which a string_view does not promise.
  std::string text(sql);
  char* message = nullptr;
  int rc = sqlite3_exec(_db, text.c_str(), nullptr, nullptr, &message);
  if (rc == SQLITE_OK) return true;
  Log::Error("database \"" + _path + "\": " + (message ? message : sqlite3_errstr(rc)));
  if (message) sqlite3_free(message);
  return false;
}

// The text counts only when the statement is prepared, so one slot must always be used with the
// same SQL.
Database::Statement& Database::Kept(std::unique_ptr<Statement>& slot, std::string_view sql) {
  // A statement that failed to prepare (no connection) is made again next time.
  if (!slot || !slot->Prepared()) slot = std::make_unique<Statement>(*this, sql);
  return *slot;
}

bool Database::RunKept(std::unique_ptr<Statement>& slot, std::string_view sql) {
  if (!_db) return false;
  Statement& statement = Kept(slot, sql);
  // The result is worked out before this guard resets the statement, so clearing the failure flag
  // does not hide an error from the caller.
  ResetAfterUse done(statement);
  return statement.Ok() && statement.Run();
}

// IMMEDIATE takes the write lock at once, so a busy database shows here and not at the first
// write. A second Begin inside an open transaction fails.
bool Database::Begin() { return RunKept(_begin, "BEGIN IMMEDIATE"); }

bool Database::Commit() { return RunKept(_commit, "COMMIT"); }

void Database::Rollback() {
  // SQLite may already have rolled back after an error; a second ROLLBACK would itself be an
  // error.
  if (_db && !sqlite3_get_autocommit(_db)) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool Database::Transaction::Commit() {
  if (!_open) return false;
  // Cleared first so the destructor does not roll back again. A COMMIT that fails, for example as
  // busy, can leave the transaction open, hence the explicit rollback. A second call, or one after
  // a failed Begin, returns false.
  _open = false;
  if (_db.Commit()) return true;
  _db.Rollback();
  return false;
}

Database::Statement::Statement(Database& db, std::string_view sql) : _db(db) {
  if (!db._db) {  // the open already said why
    _failed = true;
    return;
  }
  // The length is passed, so the text needs no terminating zero. Only the first statement in it is
  // compiled.
  if (sqlite3_prepare_v2(db._db, sql.data(), static_cast<int>(sql.size()), &_stmt, nullptr) != SQLITE_OK) {
    Log::Error("database \"" + db._path + "\": " + sqlite3_errmsg(db._db));
    _stmt = nullptr;
    _failed = true;
  }
}

Database::Statement::~Statement() { sqlite3_finalize(_stmt); }

Database::Statement& Database::Statement::Bind(int index, int64_t value) {
  // Binding does nothing on a statement that was not prepared, so a chain of binds can run through
  // and the failure shows in Step or Run.
  if (_stmt) sqlite3_bind_int64(_stmt, index, value);
  return *this;
}
Database::Statement& Database::Statement::Bind(int index, double value) {
  if (_stmt) sqlite3_bind_double(_stmt, index, value);
  return *this;
}
Database::Statement& Database::Statement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller may pass a temporary.
  if (_stmt) sqlite3_bind_text(_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  return *this;
}
Database::Statement& Database::Statement::BindBlob(int index, const std::vector<unsigned char>& bytes) {
  if (_stmt) sqlite3_bind_blob(_stmt, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
  return *this;
}
Database::Statement& Database::Statement::BindBlobInPlace(int index, const unsigned char* bytes, size_t size) {
  if (_stmt) sqlite3_bind_blob64(_stmt, index, bytes, size, SQLITE_STATIC);
  return *this;
}
Database::Statement& Database::Statement::BindNull(int index) {
  if (_stmt) sqlite3_bind_null(_stmt, index);
  return *this;
}

bool Database::Statement::Step() {
  // After a failure no further step is tried until Reset, so a loop over the rows ends, and
  // Failed() tells an error from the last row.
  if (!_stmt || _failed) return false;
  int rc = sqlite3_step(_stmt);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) {
    _failed = true;
    Log::Error("database \"" + _db._path + "\": " + sqlite3_errmsg(_db._db));
  }
  return false;
}

bool Database::Statement::Run() {
  // Rows that the statement yields are skipped.
  while (Step()) {
  }
  return !_failed;
}

void Database::Statement::Reset() {
  if (!_stmt) return;
  // Bindings survive sqlite3_reset, so they are cleared separately; otherwise the next use could
  // inherit an old value. A statement that was never prepared returns above and stays failed.
  sqlite3_reset(_stmt);
  sqlite3_clear_bindings(_stmt);
  _failed = false;
}

int Database::Statement::ColumnType(int column) const {
  return _stmt ? sqlite3_column_type(_stmt, column) : SQLITE_NULL;
}
bool Database::Statement::IsNull(int column) const { return ColumnType(column) == SQLITE_NULL; }
// The column readers count from 0, unlike the parameters, and need a row from Step. An SQL NULL
// reads as 0 here, so IsNull is needed to tell them apart.
int64_t Database::Statement::Int(int column) const { return sqlite3_column_int64(_stmt, column); }
double Database::Statement::Float(int column) const { return sqlite3_column_double(_stmt, column); }
std::string Database::Statement::Text(int column) const {
  // The text is fetched before its size because fetching may convert the value, which changes the
  // byte count. Using the size keeps zero bytes inside the text.
  const auto* p = sqlite3_column_text(_stmt, column);
  return p ? std::string(reinterpret_cast<const char*>(p), sqlite3_column_bytes(_stmt, column)) : std::string();
}
std::span<const unsigned char> Database::Statement::BlobView(int column) const {
  if (!_stmt) return {};
  // SQLite gives a null pointer for a zero-length blob as well as for NULL, so both come out
  // empty.
  const auto* p = static_cast<const unsigned char*>(sqlite3_column_blob(_stmt, column));
  return p ? std::span<const unsigned char>(p, static_cast<size_t>(sqlite3_column_bytes(_stmt, column)))
           : std::span<const unsigned char>();
}
std::vector<unsigned char> Database::Statement::Blob(int column) const {
  const auto* p = static_cast<const unsigned char*>(sqlite3_column_blob(_stmt, column));
  // Copies the bytes, so unlike BlobView the result outlives the next Step.
  return p ? std::vector<unsigned char>(p, p + sqlite3_column_bytes(_stmt, column)) : std::vector<unsigned char>();
}

}  // namespace platform
