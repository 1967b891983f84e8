#pragma once
// Integer, float and text settings by key, kept on the device across runs ("prefs.sqlite" in the
// data directory). Reads and writes work on memory; Save() writes every change since the last
// save in one transaction, so a save interrupted at any point leaves the previous one readable.
// The shared store also saves by itself at the start of the frame after a change, so a setting
// survives a crash or a kill of the application one frame after it was written.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/Ref.h"

namespace platform {

class Database;

class Preferences : public Lifetimed {
 public:
  // The store of this installation, opened in DataDirectory() on first use.
  static Preferences& Shared();
  // Tests and tools: puts another store in place of the shared one (none: the next Shared()
  // opens the data directory again). The store that was there is saved and closed.
  static void SetShared(std::unique_ptr<Preferences> store);
  // At exit, while the log still works: closes the shared store (see Close). True when there was
  // none or all of it was written.
  static bool CloseShared();
  static bool IsSharedOpen();

  // Opens "prefs.sqlite" in `directory` (created when missing). A damaged file is kept aside and
  // reported; a file that cannot be opened leaves a store that lives in memory only.
  explicit Preferences(const std::string& directory);
  ~Preferences();  // saves what is pending
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  // A key holding a value of another kind reads as the default (logged once per key).
  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetText(std::string_view key, std::string_view defaultValue = {}) const;

  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetText(std::string_view key, std::string_view value);
  // Adds to a float setting; the save adds to what the file holds then, so two runs sharing one
  // data folder both keep their additions. A value of another kind counts as 0.
  void AddFloat(std::string_view key, float amount);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);

  // Writes the pending changes; false (and a log line) when they could not be written, in which
  // case they stay pending for the next save.
  bool Save();
  // The last save at exit: writes what is pending and drops what could not be written (it was
  // reported), so nothing is retried from a destructor. False when something was not written.
  bool Close();
  bool HasPendingChanges() const { return !_dirty.empty(); }
  // False when the file could not be opened and values live in memory only.
  bool IsPersistent() const { return _db != nullptr; }

 private:
  using Value = std::variant<int32_t, float, std::string>;
  std::unique_ptr<Database> _db;
  std::map<std::string, Value, std::less<>> _values;
  std::set<std::string, std::less<>> _dirty;  // keys written or deleted since the last save
  std::map<std::string, float, std::less<>> _added;  // AddFloat amounts since the last save
  mutable std::set<std::string, std::less<>> _wrongKindReported;
  bool _saveScheduled = false;

  void Load();
  void Mark(std::string_view key);
  void ReportWrongKind(std::string_view key) const;
  bool WriteAdded(const std::string& key, float amount, float& total);
};

}  // namespace platform
