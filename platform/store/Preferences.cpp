/*
 * Keeps settings in a map in memory and carries them to and from one SQLite table. The constructor
 * loads the rows; setters change the map and mark the key as dirty; Save() walks the dirty keys in
 * one transaction and, for each, adds to the stored number, deletes the row or replaces it. A
 * failed save rolls back and leaves the dirty keys for the next one. For the shared store, marking
 * a key also posts a save to the main loop.
 */
#include "platform/store/Preferences.h"


#include <filesystem>

#include "platform/base/Log.h"
#include "platform/base/MainLoop.h"
#include "platform/base/Saturate.h"
#include "platform/base/AppState.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/Database.h"

namespace platform {
namespace {

// kind: 0 integer, 1 float, 2 text (the variant index).
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);";


}  // namespace

namespace {
// The shared store belongs to the running application and closes with its teardown.
struct SharedStore {
  // Null until the first Get(), and again after Set(nullptr).
  std::unique_ptr<Preferences> store;
  static Preferences& Get() {
    auto& slot = AppState<SharedStore>().store;
    if (!slot) slot = std::make_unique<Preferences>(DataDirectory());
    return *slot;
  }
  static void Set(std::unique_ptr<Preferences> s) { AppState<SharedStore>().store = std::move(s); }
  // Looks without opening: Mark(), CloseShared() and IsSharedOpen() must not create a store just
  // by asking.
  static Preferences* Peek() { return AppState<SharedStore>().store.get(); }
};
}  // namespace

Preferences& Preferences::Shared() {
  return SharedStore::Get();
}

// Assigning the slot destroys the former store, and its destructor saves what is pending.
void Preferences::SetShared(std::unique_ptr<Preferences> store) { SharedStore::Set(std::move(store)); }
bool Preferences::IsSharedOpen() { return SharedStore::Peek() != nullptr; }

// Closes before dropping the store, because a save made by the destructor could not report its
// result.
bool Preferences::CloseShared() {
  Preferences* shared = SharedStore::Peek();
  const bool ok = !shared || shared->Close();
  SharedStore::Set(nullptr);
  return ok;
}

Preferences::Preferences(const std::string& directory) {
  std::error_code ec;
  // The error_code overload does not throw; a folder that could not be made shows as a failed open
  // below.
  std::filesystem::create_directories(directory, ec);
  _db = Database::Open((std::filesystem::path(directory) / "prefs.sqlite").string(), kSchema);
  if (!_db)
    Log::Error("preferences: working in memory only; changes of this run will not be kept");
  else
    Load();
}

Preferences::~Preferences() {
  if (!_dirty.empty()) Save();
}

// Fills the map directly and not through the setters, so a freshly loaded store has nothing
// pending.
void Preferences::Load() {
  Database::Statement read(*_db, "SELECT key, kind, value, typeof(value) FROM prefs");
  while (read.Step()) {
    std::string key = read.Text(0);
    const std::string type = read.Text(3);
    const int64_t kind = read.Int(1);
    // A value whose stored type does not match its kind would read as 0; it keeps its row and
    // reads as the default instead.
    const bool fits = (kind == 0 && type == "integer") || (kind == 1 && (type == "real" || type == "integer")) ||
                      (kind == 2 && type == "text");
    // For example, kind 0 with a stored 2.5 has type "real" and is skipped. The key is then
    // neither in memory nor dirty, so saving other keys leaves its row alone. Kinds outside 0 to 2
    // go on to the switch for their own warning.
    if (kind >= 0 && kind <= 2 && !fits) {
      Log::Warning("preferences: \"" + key + "\" holds " + type + " where its kind needs another; the default is used");
      continue;
    }
    switch (kind) {
      // A stored 2147483648 reads as 2147483647 instead of wrapping to a negative number.
      case 0: _values[key] = SaturateCast<int32_t>(read.Int(2)); break;
      case 1: _values[key] = static_cast<float>(read.Float(2)); break;
      case 2: _values[key] = read.Text(2); break;
      default: Log::Warning("preferences: \"" + key + "\" has an unknown kind and is ignored"); break;
    }
  }
}

// The set of reported keys is mutable so that the const getters can log, and it is not cleared,
// which keeps it to one line per key for the life of the store.
void Preferences::ReportWrongKind(std::string_view key) const {
  if (_wrongKindReported.count(key)) return;
  _wrongKindReported.emplace(key);
  Log::Warning("preferences: \"" + std::string(key) + "\" holds a value of another kind; the default is used");
}

// A missing key gives the default silently, a value of another kind gives it with a warning.
// Nothing is converted: a key holding 2.0f does not read as 2.
int32_t Preferences::GetInt(std::string_view key, int32_t defaultValue) const {
  auto it = _values.find(key);
  if (it == _values.end()) return defaultValue;
  const auto* v = std::get_if<int32_t>(&it->second);
  if (!v) ReportWrongKind(key);
  return v ? *v : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
  auto it = _values.find(key);
  if (it == _values.end()) return defaultValue;
  const auto* v = std::get_if<float>(&it->second);
  if (!v) ReportWrongKind(key);
  return v ? *v : defaultValue;
}

std::string Preferences::GetText(std::string_view key, std::string_view defaultValue) const {
  auto it = _values.find(key);
  if (it != _values.end()) {
    if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
    ReportWrongKind(key);
  }
  return std::string(defaultValue);
}

void Preferences::Mark(std::string_view key) {
  // Recorded before the early return below, so a store that is not the shared one still knows its
  // pending changes. It writes them on Save(), Close() or destruction.
  if (!_dirty.count(key)) _dirty.emplace(key);
  if (_saveScheduled || SharedStore::Peek() != this) return;
  // Further changes find the flag set and post nothing, so many changes in one frame cost one
  // save.
  _saveScheduled = true;
  // Looked up again when it runs: the shared store may have been replaced meanwhile.
  MainLoop::Post(this, [] {
    if (auto* shared = SharedStore::Peek()) shared->Save();
  });
}

void Preferences::SetInt(std::string_view key, int32_t value) {
  _values.insert_or_assign(std::string(key), Value(value));
  // Drops earlier additions, because Save() looks at _added first: after AddFloat 100 and SetFloat
  // 2 it would otherwise write the stored number plus 100.
  if (auto a = _added.find(key); a != _added.end()) _added.erase(a);
  Mark(key);
}

void Preferences::SetFloat(std::string_view key, float value) {
  _values.insert_or_assign(std::string(key), Value(value));
  if (auto a = _added.find(key); a != _added.end()) _added.erase(a);
  Mark(key);
}

void Preferences::SetText(std::string_view key, std::string_view value) {
  _values.insert_or_assign(std::string(key), Value(std::string(value)));
  if (auto a = _added.find(key); a != _added.end()) _added.erase(a);
  Mark(key);
}

bool Preferences::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void Preferences::DeleteKey(std::string_view key) {
  auto it = _values.find(key);
  // A key that is not in memory leaves nothing pending.
  if (it == _values.end()) return;
  _values.erase(it);
  if (auto a = _added.find(key); a != _added.end()) _added.erase(a);
  // Being dirty yet absent from _values is how Save() recognises a deletion.
  Mark(key);
}

void Preferences::AddFloat(std::string_view key, float amount) {
  auto it = _values.find(key);
  const float* now = it == _values.end() ? nullptr : std::get_if<float>(&it->second);
  _values.insert_or_assign(std::string(key), Value((now ? *now : 0.0f) + amount));
  auto a = _added.find(key);
  if (a == _added.end())
    _added.emplace(std::string(key), amount);
  else
    a->second += amount;
  Mark(key);
}

// Inside the save's transaction: what the file holds now (another run may have added to it) plus
// this run's amount.
bool Preferences::WriteAdded(const std::string& key, float amount, float& total) {
  Database::Statement read(*_db, "SELECT kind, value FROM prefs WHERE key = ?1");
  read.Bind(1, key);
  double stored = 0;
  // A missing row or a row of another kind counts as 0.
  if (read.Step() && read.Int(0) == 1) stored = read.Float(1);
  // Step() is also false on an error. Without this check a failed read would pass for a missing
  // row and the total would start from 0.
  if (read.Failed()) return false;
  total = static_cast<float>(stored + amount);
  Database::Statement put(*_db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, 1, ?2)");
  return put.Bind(1, key).Bind(2, static_cast<double>(total)).Run();
}

bool Preferences::Save() {
  // Cleared before anything can fail, so the next change can schedule a save again even after this
  // one returns false.
  _saveScheduled = false;
  if (_dirty.empty()) return true;
  if (!_db) return false;
  if (!_db->Begin()) {
    Log::Error("preferences: save failed; changes stay pending");
    return false;
  }
  Database::Statement put(*_db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
  Database::Statement erase(*_db, "DELETE FROM prefs WHERE key = ?1");
  bool ok = put.Ok() && erase.Ok();
  // Held apart until the commit, so that a rollback leaves the values in memory untouched.
  std::map<std::string, float> totals;
  for (const auto& key : _dirty) {
    if (!ok) break;
    // Tested before _values because an added key is in both maps, and writing the number from
    // memory would overwrite what another run has saved.
    if (auto a = _added.find(key); a != _added.end()) {
      ok = WriteAdded(key, a->second, totals[key]);
      continue;
    }
    auto it = _values.find(key);
    if (it == _values.end()) {
      // The statement is reused for each key, and SQLite takes no new bindings on one that has run
      // until it is reset.
      erase.Reset();
      ok = erase.Bind(1, key).Run();
      continue;
    }
    put.Reset();
    // The variant index is stored as the kind, so reordering the alternatives of Value would make
    // existing files read wrongly.
    put.Bind(1, key).Bind(2, static_cast<int>(it->second.index()));
    if (const auto* i = std::get_if<int32_t>(&it->second))
      put.Bind(3, static_cast<int64_t>(*i));
    else if (const auto* f = std::get_if<float>(&it->second))
      put.Bind(3, static_cast<double>(*f));
    else
      put.Bind(3, std::get<std::string>(it->second));
    ok = put.Run();
  }
  if (ok) ok = _db->Commit();
  if (!ok) {
    _db->Rollback();
    Log::Error("preferences: save failed; changes stay pending");
    return false;
  }
  _dirty.clear();
  _added.clear();
  // Memory takes the totals written, which include what other runs added to the file.
  for (auto& [key, total] : totals) _values[key] = total;
  return true;
}

// Clears the pending sets even after a failed save, so the destructor finds nothing to write.
// Values stay readable.
bool Preferences::Close() {
  const bool ok = Save();
  _dirty.clear();
  _added.clear();
  return ok;
}

}  // namespace platform
