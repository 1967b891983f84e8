#pragma once
// The one small SQLite file wrapper of the platform layer (stores and local services): WAL journal,
// prepared statements with bound parameters only, transactions. What happens to a damaged file is
// the caller's choice: a store moves it aside and starts afresh, a service leaves it untouched.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

enum class DamagedFile {
  // Renamed to "<path>.damaged-N" (with an error log line) and a fresh file takes its place.
  MoveAside,
  // Kept exactly as it is (someone may still recover it): the connection stays closed and every
  // statement on it fails.
  LeaveUntouched,
};

// The first "<path>.damaged-N" (N from 1) that does not exist yet: where a damaged file is kept.
std::string DamagedAsideName(const std::string& path);

struct DatabaseOptions {
  DamagedFile damaged = DamagedFile::MoveAside;
  // synchronous=FULL; otherwise NORMAL (still consistent in WAL mode, a crash may lose the last commit).
  bool fullSync = true;
};

class Database {
 public:
  // Opens (creating when missing) the file and runs `schema` (idempotent statements; none when
  // empty); ":memory:" for a private database. Nothing when the file cannot be opened at all
  // (locked, no permission) or is damaged and not replaced: the caller then works without a file
  // and says so.
  static std::unique_ptr<Database> Open(const std::string& path, std::string_view schema,
                                        DatabaseOptions options = {});
  // The same, keeping the object when the file could not be opened: IsOpen() is false then, and
  // every statement and Exec fails without touching the file.
  Database(std::string path, std::string_view schema, DatabaseOptions options = {});
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  bool IsOpen() const { return _db != nullptr; }
  // The file could not be written (a read-only folder or file): it was opened to be read only,
  // and every write fails.
  bool IsReadOnly() const { return _readOnly; }

  // Runs fixed statements without results (schema, pragmas; never text that came from outside);
  // false (and a log line) on error.
  bool Exec(std::string_view sql);
  // Kept prepared: a store that writes often parses neither again.
  bool Begin();
  bool Commit();
  void Rollback();

  // BEGIN IMMEDIATE ... COMMIT; rolled back unless Commit() succeeded.
  class Transaction {
   public:
    explicit Transaction(Database& db) : _db(db), _open(db.Begin()) {}
    ~Transaction() {
      if (_open) _db.Rollback();
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    bool Commit();

   private:
    Database& _db;
    bool _open;
  };

  const std::string& Path() const { return _path; }
  // Where the damaged file was moved when this open found one; empty otherwise.
  const std::string& MovedAside() const { return _movedAside; }
  std::string LastError() const;
  // Rows changed by the last statement.
  int Changes() const;
  sqlite3* Handle() const { return _db; }

  class Statement {
   public:
    Statement(Database& db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    // Prepared, and no step has failed since the last Reset.
    bool Ok() const { return !_failed; }
    bool Failed() const { return _failed; }
    bool Prepared() const { return _stmt != nullptr; }

    // Parameters count from 1, as in SQLite.
    Statement& Bind(int index, int value) { return Bind(index, static_cast<int64_t>(value)); }
    Statement& Bind(int index, int64_t value);
    Statement& Bind(int index, double value);
    Statement& Bind(int index, std::string_view text);
    Statement& BindBlob(int index, const std::vector<unsigned char>& bytes);
    // Bound where they are, not copied: the bytes must live until the statement is done with.
    Statement& BindBlobInPlace(int index, const unsigned char* bytes, size_t size);
    Statement& BindNull(int index);
    // Next row: true while there is one; false when done or on error (logged, see Failed()).
    bool Step();
    // Runs a statement without results to the end; false on error.
    bool Run();
    void Reset();

    int ColumnType(int column) const;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB, SQLITE_NULL
    bool IsNull(int column) const;
    int64_t Int(int column) const;
    double Float(int column) const;
    std::string Text(int column) const;
    std::vector<unsigned char> Blob(int column) const;
    // The bytes where SQLite holds them: valid until the next Step or Reset.
    std::span<const unsigned char> BlobView(int column) const;

   private:
    Database& _db;
    sqlite3_stmt* _stmt = nullptr;
    bool _failed = false;
  };

  // Resets a kept statement when its use ends, so it holds no read snapshot and no bound bytes.
  class ResetAfterUse {
   public:
    explicit ResetAfterUse(Statement& statement) : _statement(statement) {}
    ~ResetAfterUse() { _statement.Reset(); }
    ResetAfterUse(const ResetAfterUse&) = delete;
    ResetAfterUse& operator=(const ResetAfterUse&) = delete;

   private:
    Statement& _statement;
  };

  // `slot`'s statement, prepared from `sql` on first use and kept for the connection's life.
  Statement& Kept(std::unique_ptr<Statement>& slot, std::string_view sql);

 private:
  sqlite3* _db = nullptr;
  std::string _path;
  std::string _movedAside;
  bool _readOnly = false;
  // Finalized before the connection closes.
  std::unique_ptr<Statement> _begin, _commit;

  // Runs a kept statement without results; false (and a log line) on error.
  bool RunKept(std::unique_ptr<Statement>& slot, std::string_view sql);
};

}  // namespace platform
