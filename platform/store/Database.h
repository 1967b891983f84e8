#pragma once
// A small SQLite file wrapper shared by the stores: WAL journal, full sync, prepared statements,
// and the rule that a damaged file is moved aside (never deleted or overwritten) before a fresh
// one takes its place.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class Database {
 public:
  // Opens (creating when missing) the file and runs `schema` (idempotent statements).
  // A file that SQLite finds damaged is renamed to "<path>.damaged-N" with an error log line,
  // and a fresh file is created in its place. Nothing when the file cannot be opened at all
  // (locked, no permission): the caller then works without a file and says so.
  static std::unique_ptr<Database> Open(const std::string& path, std::string_view schema);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Runs statements without results; false (and a log line) on error.
  bool Exec(std::string_view sql);
  bool Begin() { return Exec("BEGIN IMMEDIATE"); }
  bool Commit() { return Exec("COMMIT"); }
  void Rollback();

  const std::string& Path() const { return _path; }
  // Where the damaged file was moved when this open found one; empty otherwise.
  const std::string& MovedAside() const { return _movedAside; }
  std::string LastError() const;
  sqlite3* Handle() const { return _db; }

  class Statement {
   public:
    Statement(Database& db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Ok() const { return _stmt != nullptr; }

    // Parameters count from 1, as in SQLite.
    Statement& Bind(int index, int value) { return Bind(index, static_cast<int64_t>(value)); }
    Statement& Bind(int index, int64_t value);
    Statement& Bind(int index, double value);
    Statement& Bind(int index, std::string_view text);
    Statement& BindBlob(int index, const std::vector<unsigned char>& bytes);
    Statement& BindNull(int index);
    // Next row: true while there is one; false when done or on error (logged, see Failed()).
    bool Step();
    // Runs a statement without results to the end; false on error.
    bool Run();
    void Reset();
    bool Failed() const { return _failed; }

    int ColumnType(int column) const;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB, SQLITE_NULL
    int64_t Int(int column) const;
    double Float(int column) const;
    std::string Text(int column) const;
    std::vector<unsigned char> Blob(int column) const;

   private:
    Database& _db;
    sqlite3_stmt* _stmt = nullptr;
    bool _failed = false;
  };

 private:
  Database(sqlite3* db, std::string path) : _db(db), _path(std::move(path)) {}
  sqlite3* _db;
  std::string _path;
  std::string _movedAside;
};

}  // namespace platform
