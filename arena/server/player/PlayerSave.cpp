#include "arena/server/player/PlayerSave.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/store/EncryptedStore.h"

namespace arena::server::PlayerSave {

std::string FormatUtc(platform::DateTime time) {
  const platform::DateParts p = platform::SplitDateTime(time);
  const int32_t ms = p.microsecond / 1000;
  // Every save stamps its time: the usual date is written digit by digit, without the printf machinery.
  if (p.year >= 0 && p.year <= 9999 && p.month >= 0 && p.month <= 99 && p.day >= 0 && p.day <= 99 && p.hour >= 0 &&
      p.hour <= 99 && p.minute >= 0 && p.minute <= 99 && p.second >= 0 && p.second <= 99 && ms >= 0 && ms <= 999) {
    std::string text = "0000-00-00T00:00:00.000Z";
    auto put = [&text](size_t at, int32_t value, int32_t digits) {
      for (int32_t d = digits; d-- > 0; value /= 10) text[at + static_cast<size_t>(d)] = static_cast<char>('0' + value % 10);
    };
    put(0, p.year, 4);
    put(5, p.month, 2);
    put(8, p.day, 2);
    put(11, p.hour, 2);
    put(14, p.minute, 2);
    put(17, p.second, 2);
    put(20, ms, 3);
    return text;
  }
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

// The end of the JSON string that opens at text[at] (the index past its closing quote); npos when
// it does not close.
size_t StringEnd(std::string_view text, size_t at) {
  // Quote by quote: one is escaped when an odd run of backslashes stands before it.
  for (size_t i = at + 1; i < text.size();) {
    const void* found = std::memchr(text.data() + i, '"', text.size() - i);
    if (!found) break;
    const size_t quote = static_cast<size_t>(static_cast<const char*>(found) - text.data());
    size_t run = quote;
    while (run > at + 1 && text[run - 1] == '\\') --run;
    if ((quote - run) % 2 == 0) return quote + 1;
    i = quote + 1;
  }
  return std::string_view::npos;
}

// The end of the object or array that opens at text[at], brackets counted outside strings; npos
// when it does not close.
size_t NestedEnd(std::string_view text, size_t at) {
  int depth = 0;
  for (size_t i = at; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      const size_t end = StringEnd(text, i);
      if (end == std::string_view::npos) return end;
      i = end - 1;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      if (--depth == 0) return i + 1;
    }
  }
  return std::string_view::npos;
}

// A record's text goes into the copy as it is when it is one whole object or array; anything else
// is written as a JSON string.
bool WrittenAsIs(std::string_view value) {
  return !value.empty() && (value.front() == '{' || value.front() == '[') && NestedEnd(value, 0) == value.size();
}

std::string Quoted(std::string_view text) {
  // Record names are plain printable ASCII, which the JSON library writes as they are.
  if (std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; })) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
  }
  return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

size_t SkipSpace(std::string_view text, size_t i) {
  while (i < text.size() && (text[i] == ' ' || text[i] == '\n' || text[i] == '\r' || text[i] == '\t')) ++i;
  return i;
}

std::optional<std::string> Unquoted(std::string_view quoted) {
  nlohmann::json value = nlohmann::json::parse(quoted, nullptr, false);
  if (value.is_discarded() || !value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

}  // namespace

// The copy is one object from record name to the record's own text, each written once. Copies
// written before hold each record as a JSON string instead; both read the same.
std::string EncodeDeviceCopy(const SaveMap& map) {
  size_t size = 2;
  for (const auto& [key, value] : map) size += key.size() + value.size() + 8;
  std::string text;
  text.reserve(size);
  text += '{';
  for (const auto& [key, value] : map) {
    if (text.size() > 1) text += ',';
    text += Quoted(key);
    text += ':';
    if (WrittenAsIs(value)) text += value;
    else text += Quoted(value);
  }
  text += '}';
  return text;
}

std::optional<SaveMap> DecodeDeviceCopy(std::string_view text) {
  SaveMap map;
  size_t i = SkipSpace(text, 0);
  if (i >= text.size() || text[i] != '{') return std::nullopt;
  i = SkipSpace(text, i + 1);
  if (i < text.size() && text[i] == '}') return SkipSpace(text, i + 1) == text.size() ? std::optional(map) : std::nullopt;
  for (;;) {
    if (i >= text.size() || text[i] != '"') return std::nullopt;
    const size_t keyEnd = StringEnd(text, i);
    if (keyEnd == std::string_view::npos) return std::nullopt;
    std::optional<std::string> key = Unquoted(text.substr(i, keyEnd - i));
    if (!key) return std::nullopt;
    i = SkipSpace(text, keyEnd);
    if (i >= text.size() || text[i] != ':') return std::nullopt;
    i = SkipSpace(text, i + 1);
    if (i >= text.size()) return std::nullopt;
    if (text[i] == '"') {
      const size_t end = StringEnd(text, i);
      if (end == std::string_view::npos) return std::nullopt;
      std::optional<std::string> value = Unquoted(text.substr(i, end - i));
      if (!value) return std::nullopt;
      map[*key] = std::move(*value);
      i = end;
    } else if (text[i] == '{' || text[i] == '[') {
      const size_t end = NestedEnd(text, i);
      if (end == std::string_view::npos) return std::nullopt;
      map[*key] = std::string(text.substr(i, end - i));
      i = end;
    } else {
      return std::nullopt;
    }
    i = SkipSpace(text, i);
    if (i < text.size() && text[i] == ',') {
      i = SkipSpace(text, i + 1);
      continue;
    }
    if (i < text.size() && text[i] == '}') return SkipSpace(text, i + 1) == text.size() ? std::optional(map) : std::nullopt;
    return std::nullopt;
  }
}

std::optional<SaveMap> ReadDeviceCopy(const std::string& backendId) {
  platform::EncryptedStore& store = platform::EncryptedStore::Shared();
  // A fresh installation's first sign-in: no copy under any name, and no name to make.
  if (store.HoldsNoValues()) return std::nullopt;
  auto read = [&store](const std::string& key) -> std::optional<SaveMap> {
    std::optional<std::string> text = store.GetText(key);
    if (!text) return std::nullopt;
    std::optional<SaveMap> copy = DecodeDeviceCopy(*text);
    if (!copy) platform::Log::Warning("The device copy of the save is not a map of records; read as absent");
    return copy;
  };
  std::optional<SaveMap> copy = read(StoreKey(backendId));
  if (!copy && !backendId.empty()) {
    // Offline progress made before the account had an id.
    if (std::optional<SaveMap> unkeyed = read(StoreKey({}))) {
      if (WriteDeviceCopy(backendId, *unkeyed)) {
        store.DeleteKey(StoreKey({}));
        platform::Log::Info("Device save moved under the signed-in account");
      }
      copy = std::move(unkeyed);
    }
  }
  return copy;
}

bool WriteDeviceCopy(const std::string& backendId, const SaveMap& map) {
  return WriteDeviceCopyText(backendId, EncodeDeviceCopy(map));
}

bool WriteDeviceCopyText(const std::string& backendId, std::string_view text) {
  return platform::EncryptedStore::Shared().SetText(StoreKey(backendId), text);
}

// EncodeDeviceCopy's layout (keys in the map's order): the copy is itself one object, so one
// writer puts down each key and its record straight after it, in one growing text.
bool RecordsCopy::Write(std::string room) {
  // In key order, records under one key in the order they came (the entries are not moved: only their order is sorted).
  std::vector<uint32_t> order(_records.size());
  for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [this](uint32_t a, uint32_t b) {
    const int by = _records[a].key.compare(_records[b].key);
    return by != 0 ? by < 0 : a < b;
  });
  bool complete = true;
  room.clear();
  record_json::Writer writer(std::move(room));
  writer.BeginObject();
  for (size_t i = 0; i < order.size(); ++i) {
    Entry& entry = _records[order[i]];
    // Of two records under one key the later one stands, as in a map filled in their order.
    entry.written = i + 1 == order.size() || _records[order[i + 1]].key != entry.key;
    if (!entry.written) continue;
    writer.Key(entry.key);
    entry.begin = writer.Size();
    // A record that fails leaves the copy unsaved; the rest are still written, so each failure is logged.
    if (!entry.write(writer)) {
      platform::Log::Error("Save aborted: the record could not be written: " + std::string(entry.key));
      complete = false;
    }
    entry.end = writer.Size();
  }
  writer.EndObject();
  _text = writer.TakeText();
  return complete;
}

SaveMap RecordsCopy::Map() const {
  SaveMap map;
  for (const Entry& entry : _records)
    if (entry.written) map.emplace(std::string(entry.key), _text.substr(entry.begin, entry.end - entry.begin));
  return map;
}

std::optional<std::string> KeepDamagedRecord(const std::string& backendId, const std::string& record,
                                             const std::string& text) {
  const std::string name = DeviceKeyName(backendId) + "_DAMAGED_" + record + "_" + FormatUtc(platform::Clock::UtcNow());
  platform::EncryptedStore& store = platform::EncryptedStore::Shared();
  if (!store.SetText(store.EncryptKey(name), text)) return std::nullopt;
  return name;
}

}  // namespace arena::server::PlayerSave
