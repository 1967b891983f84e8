#include "platform/services/GameBackendDatabase.h"

#include <sqlite3.h>

#include "platform/core/Log.h"

namespace platform {

GameBackendDatabase::GameBackendDatabase(std::string path) : _path(std::move(path)) {
  int rc = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                           nullptr);
  if (rc != SQLITE_OK) {
    // SQLite usually returns a handle even when opening fails, and it must still be closed.
    // Without a handle the message has to come from the result code.
    Log::Error("database " + _path + " cannot be opened: " + (_db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc)));
    if (_db) sqlite3_close(_db);
    _db = nullptr;
    return;
  }
  sqlite3_busy_timeout(_db, 2000);
  // A damaged file must stay as it is (someone may still recover it): check before any write.
  sqlite3_stmt* check = nullptr;
  bool ok = false;
  if (sqlite3_prepare_v2(_db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
      sqlite3_step(check) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(check, 0);
    ok = text && std::string_view(reinterpret_cast<const char*>(text)) == "ok";
  }
  sqlite3_finalize(check);
  if (!ok) {
    Log::Error("database " + _path + " is damaged (" + sqlite3_errmsg(_db) +
               "); it is left untouched and the service answers with errors");
    _damaged = true;
    return;
  }
  // Switching to WAL writes to the file, so this must follow the check. An in-memory database
  // cannot use WAL, and foreign keys are enforced per connection, so they are switched on at every
  // open.
  if (_path != ":memory:") ExecFixed("PRAGMA journal_mode=WAL");
  ExecFixed("PRAGMA synchronous=NORMAL");
  ExecFixed("PRAGMA foreign_keys=ON");
}

GameBackendDatabase::~GameBackendDatabase() {
  if (_db) sqlite3_close(_db);
}

int GameBackendDatabase::Changes() const { return _db ? sqlite3_changes(_db) : 0; }

std::string GameBackendDatabase::LastError() const { return _db ? sqlite3_errmsg(_db) : "no database"; }

bool GameBackendDatabase::ExecFixed(std::string_view sql) {
  if (!IsUsable()) return false;
  char* err = nullptr;
  // A string_view need not end in a null character, which sqlite3_exec requires, hence the copy.
  std::string text(sql);
  if (sqlite3_exec(_db, text.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
    Log::Error("database " + _path + ": " + (err ? err : "unknown error"));
    sqlite3_free(err);
    return false;
  }
  return true;
}

GameBackendDatabase::Transaction::Transaction(GameBackendDatabase& db) : _db(db) {
  // IMMEDIATE takes the write lock now, so a conflict shows up here and not halfway through the
  // work. If BEGIN fails, _open stays false: Commit() returns false and the destructor rolls
  // nothing back.
  _open = _db.ExecFixed("BEGIN IMMEDIATE");
}

GameBackendDatabase::Transaction::~Transaction() {
  if (_open) _db.ExecFixed("ROLLBACK");
}

bool GameBackendDatabase::Transaction::Commit() {
  if (!_open) return false;
  // Cleared first so that the destructor does not roll back again. A failed COMMIT can leave the
  // transaction open, hence the explicit ROLLBACK.
  _open = false;
  if (_db.ExecFixed("COMMIT")) return true;
  _db.ExecFixed("ROLLBACK");
  return false;
}

GameBackendStatement::GameBackendStatement(GameBackendDatabase& db, std::string_view sql) : _db(db) {
  if (!db.IsUsable()) return;
  if (sqlite3_prepare_v2(db.Handle(), sql.data(), static_cast<int>(sql.size()), &_stmt, nullptr) != SQLITE_OK) {
    Log::Error("database " + db.Path() + ": cannot prepare statement: " + db.LastError());
    _stmt = nullptr;
    return;
  }
  _ok = true;
}

GameBackendStatement::~GameBackendStatement() {
  if (_stmt) sqlite3_finalize(_stmt);
}

GameBackendStatement& GameBackendStatement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's buffer may go away before
  // Step().
  if (_stmt) sqlite3_bind_text(_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  return *this;
}

GameBackendStatement& GameBackendStatement::Bind(int index, int64_t value) {
  if (_stmt) sqlite3_bind_int64(_stmt, index, value);
  return *this;
}

GameBackendStatement& GameBackendStatement::BindBlob(int index, const std::vector<uint8_t>& bytes) {
  if (_stmt) sqlite3_bind_blob(_stmt, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
  return *this;
}

GameBackendStatement& GameBackendStatement::BindNull(int index) {
  if (_stmt) sqlite3_bind_null(_stmt, index);
  return *this;
}

// False means either the end of the rows or an error; Ok() tells them apart.
bool GameBackendStatement::Step() {
  if (!_stmt || !_ok) return false;
  int rc = sqlite3_step(_stmt);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) {
    Log::Error("database " + _db.Path() + ": " + _db.LastError());
    _ok = false;
  }
  return false;
}

bool GameBackendStatement::Run() {
  if (!_stmt || !_ok) return false;
  while (Step()) {
  }
  return _ok;
}

std::string GameBackendStatement::Text(int column) const {
  // The length is read after the text, so embedded null characters survive. NULL becomes an empty
  // string; use IsNull() to tell the two apart.
  const unsigned char* t = _stmt ? sqlite3_column_text(_stmt, column) : nullptr;
  return t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(_stmt, column)))
           : std::string();
}

int64_t GameBackendStatement::Int(int column) const { return _stmt ? sqlite3_column_int64(_stmt, column) : 0; }

std::vector<uint8_t> GameBackendStatement::Blob(int column) const {
  if (!_stmt) return {};
  const auto* p = static_cast<const uint8_t*>(sqlite3_column_blob(_stmt, column));
  int n = sqlite3_column_bytes(_stmt, column);
  return p ? std::vector<uint8_t>(p, p + n) : std::vector<uint8_t>();
}

bool GameBackendStatement::IsNull(int column) const {
  return !_stmt || sqlite3_column_type(_stmt, column) == SQLITE_NULL;
}

}  // namespace platform
