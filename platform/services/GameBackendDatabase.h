#pragma once
// The small SQLite layer the local services (backend, game services, purchases) share:
// one connection in WAL mode, prepared statements with bound parameters only, transactions.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class GameBackendDatabase;

// One prepared statement; parameters are bound by position (1-based), never spliced into SQL.
class GameBackendStatement {
 public:
  GameBackendStatement(GameBackendDatabase& db, std::string_view sql);
  ~GameBackendStatement();
  GameBackendStatement(const GameBackendStatement&) = delete;
  GameBackendStatement& operator=(const GameBackendStatement&) = delete;

  GameBackendStatement& Bind(int index, std::string_view text);
  GameBackendStatement& Bind(int index, int64_t value);
  GameBackendStatement& BindBlob(int index, const std::vector<uint8_t>& bytes);
  GameBackendStatement& BindNull(int index);

  // Steps once: true while a row is available. Errors are logged and end the walk.
  bool Step();
  // Runs a statement that returns no rows; false (logged) on failure.
  bool Run();

  std::string Text(int column) const;
  int64_t Int(int column) const;
  std::vector<uint8_t> Blob(int column) const;
  bool IsNull(int column) const;
  bool Ok() const { return _ok; }

 private:
  GameBackendDatabase& _db;
  sqlite3_stmt* _stmt = nullptr;
  bool _ok = false;
};

class GameBackendDatabase {
 public:
  // Opens (creating when missing) the database at path; ":memory:" for a private one.
  // A file that is not a database or fails its quick check is left untouched and the
  // connection counts as damaged: every statement then fails.
  explicit GameBackendDatabase(std::string path);
  ~GameBackendDatabase();
  GameBackendDatabase(const GameBackendDatabase&) = delete;
  GameBackendDatabase& operator=(const GameBackendDatabase&) = delete;

  bool IsUsable() const { return _db != nullptr && !_damaged; }
  const std::string& Path() const { return _path; }

  // Runs fixed SQL (schema, pragmas). Never pass text that came from outside.
  bool ExecFixed(std::string_view sql);

  // BEGIN IMMEDIATE ... COMMIT; rolled back unless Commit() was called.
  class Transaction {
   public:
    explicit Transaction(GameBackendDatabase& db);
    ~Transaction();
    bool Commit();

   private:
    GameBackendDatabase& _db;
    bool _open = false;
  };

  // Rows changed by the last statement.
  int Changes() const;

  sqlite3* Handle() { return _db; }
  std::string LastError() const;

 private:
  std::string _path;
  sqlite3* _db = nullptr;
  bool _damaged = false;
};

}  // namespace platform
