#include "arena/server/player/PlayerSave.h"

#include <cstdio>

#include "platform/base/Log.h"
#include "platform/store/EncryptedStore.h"

namespace arena::server::PlayerSave {

std::string FormatUtc(platform::DateTime time) {
  const platform::DateParts p = platform::SplitDateTime(time);
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", p.year, p.month, p.day, p.hour, p.minute,
                p.second, p.microsecond / 1000);
  return text;
}

std::optional<platform::DateTime> ParseUtc(std::string_view text) {
  std::string s(text);
  while (!s.empty() && (s.back() == ' ' || s.back() == 'Z')) s.pop_back();
  if (s.size() > 10 && s[10] == 'T') s[10] = ' ';
  if (std::optional<platform::DateTime> stamp = platform::ParseStamp(s)) return stamp;
  // The general US form older saves were written in.
  int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
  char half[3] = {};
  int used = 0;
  if (std::sscanf(s.c_str(), "%d/%d/%d %d:%d:%d %2s%n", &month, &day, &year, &hour, &minute, &second, half, &used) == 7 &&
      static_cast<size_t>(used) == s.size() && month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour >= 1 &&
      hour <= 12 && minute >= 0 && minute < 60 && second >= 0 && second < 60) {
    const std::string h(half);
    if (h != "AM" && h != "PM") return std::nullopt;
    hour = hour % 12 + (h == "PM" ? 12 : 0);
    return platform::MakeDateTime(year, month, day, hour, minute, second);
  }
  return std::nullopt;
}

std::string DeviceKeyName(const std::string& backendId) { return "USER_DATA" + backendId; }

namespace {
std::string StoreKey(const std::string& backendId) {
  return platform::EncryptedStore::Shared().EncryptKey(DeviceKeyName(backendId));
}
}  // namespace

std::optional<SaveMap> ReadDeviceCopy(const std::string& backendId) {
  platform::EncryptedStore& store = platform::EncryptedStore::Shared();
  std::optional<SaveMap> copy = store.GetDictionary(StoreKey(backendId));
  if (!copy && !backendId.empty()) {
    // Offline progress made before the account had an id.
    if (std::optional<SaveMap> unkeyed = store.GetDictionary(StoreKey({}))) {
      if (store.SetDictionary(StoreKey(backendId), *unkeyed)) {
        store.DeleteKey(StoreKey({}));
        platform::Log::Info("Device save moved under the signed-in account");
      }
      copy = std::move(unkeyed);
    }
  }
  return copy;
}

bool WriteDeviceCopy(const std::string& backendId, const SaveMap& map) {
  return platform::EncryptedStore::Shared().SetDictionary(StoreKey(backendId), map);
}

std::optional<std::string> KeepDamagedRecord(const std::string& backendId, const std::string& record,
                                             const std::string& text) {
  const std::string name = DeviceKeyName(backendId) + "_DAMAGED_" + record + "_" + FormatUtc(platform::Clock::UtcNow());
  platform::EncryptedStore& store = platform::EncryptedStore::Shared();
  if (!store.SetText(store.EncryptKey(name), text)) return std::nullopt;
  return name;
}

}  // namespace arena::server::PlayerSave
