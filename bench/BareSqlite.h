#pragma once
// The yardstick of the save benchmarks: one bare SQLite transaction that writes, and one read that
// fetches, the same number of bytes as the save being measured, in a table beside the store.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/store/Database.h"

class BareSqlite {
 public:
  explicit BareSqlite(const std::string& dir)
      : _db(platform::Database::Open(dir + "/bare.sqlite", "CREATE TABLE IF NOT EXISTS kv (k TEXT PRIMARY KEY, v BLOB)")) {}

  // Seconds taken by one write of `bytes` in its own transaction.
  double Write(const std::vector<unsigned char>& bytes) {
    const auto start = std::chrono::steady_clock::now();
    {
      platform::Database::Transaction tx(*_db);
      platform::Database::Statement put(*_db, "INSERT OR REPLACE INTO kv (k, v) VALUES ('save', ?1)");
      put.BindBlob(1, bytes).Run();
      tx.Commit();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  // Seconds taken by reading it back.
  double Read() {
    const auto start = std::chrono::steady_clock::now();
    {
      platform::Database::Statement get(*_db, "SELECT v FROM kv WHERE k = 'save'");
      if (get.Step()) benchmark::DoNotOptimize(get.Blob(0));
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

 private:
  std::unique_ptr<platform::Database> _db;
};
