#include "platform/store/Preferences.h"


#include <filesystem>

#include "platform/base/CurrentInstance.h"
#include "platform/base/Log.h"
#include "platform/base/MainLoop.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/Database.h"

namespace platform {
namespace {

// kind: 0 integer, 1 float, 2 text (the variant index).
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);";


}  // namespace

using SharedStore = CurrentInstance<Preferences, std::unique_ptr<Preferences>>;

Preferences& Preferences::Shared() {
  return SharedStore::Get([] { return std::make_unique<Preferences>(DataDirectory()); });
}

void Preferences::SetShared(std::unique_ptr<Preferences> store) { SharedStore::Set(std::move(store)); }

Preferences::Preferences(const std::string& directory) {
  std::error_code ec;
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

void Preferences::Load() {
  Database::Statement read(*_db, "SELECT key, kind, value FROM prefs");
  while (read.Step()) {
    std::string key = read.Text(0);
    switch (read.Int(1)) {
      case 0: _values[key] = static_cast<int32_t>(read.Int(2)); break;
      case 1: _values[key] = static_cast<float>(read.Float(2)); break;
      case 2: _values[key] = read.Text(2); break;
      default: Log::Warning("preferences: \"" + key + "\" has an unknown kind and is ignored"); break;
    }
  }
}

int32_t Preferences::GetInt(std::string_view key, int32_t defaultValue) const {
  auto it = _values.find(key);
  if (it == _values.end()) return defaultValue;
  const auto* v = std::get_if<int32_t>(&it->second);
  return v ? *v : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
  auto it = _values.find(key);
  if (it == _values.end()) return defaultValue;
  const auto* v = std::get_if<float>(&it->second);
  return v ? *v : defaultValue;
}

std::string Preferences::GetText(std::string_view key, std::string_view defaultValue) const {
  auto it = _values.find(key);
  if (it != _values.end())
    if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
  return std::string(defaultValue);
}

void Preferences::Mark(std::string_view key) {
  if (!_dirty.count(key)) _dirty.emplace(key);
  if (_saveScheduled || SharedStore::Peek() != this) return;
  _saveScheduled = true;
  // Looked up again when it runs: the shared store may have been replaced meanwhile.
  MainLoop::Post([] {
    if (auto* shared = SharedStore::Peek()) shared->Save();
  });
}

void Preferences::SetInt(std::string_view key, int32_t value) {
  _values.insert_or_assign(std::string(key), Value(value));
  Mark(key);
}

void Preferences::SetFloat(std::string_view key, float value) {
  _values.insert_or_assign(std::string(key), Value(value));
  Mark(key);
}

void Preferences::SetText(std::string_view key, std::string_view value) {
  _values.insert_or_assign(std::string(key), Value(std::string(value)));
  Mark(key);
}

bool Preferences::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void Preferences::DeleteKey(std::string_view key) {
  auto it = _values.find(key);
  if (it == _values.end()) return;
  _values.erase(it);
  Mark(key);
}

bool Preferences::Save() {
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
  for (const auto& key : _dirty) {
    if (!ok) break;
    auto it = _values.find(key);
    if (it == _values.end()) {
      erase.Reset();
      ok = erase.Bind(1, key).Run();
      continue;
    }
    put.Reset();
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
  return true;
}

}  // namespace platform
