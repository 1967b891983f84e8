/*
 * Keeps one settings object for the whole run and answers typed lookups from its JSON tree. Get
 * fills the tree from the resource when the loaded flag is off, LoadFromText fills it from a given
 * text and sets the flag, and Reload empties it and clears the flag. The getters share the path
 * walk in Data::Find and report a missing or mistyped value once per key. Nothing here locks the
 * shared object or the flag.
 */
#include "platform/base/BuildSettings.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/base/Resources.h"

namespace platform {

struct BuildSettings::Data {
  nlohmann::json root = nlohmann::json::object();

  // The value at a dotted path, or null when any step is missing.
  const nlohmann::json* Find(std::string_view key) const {
    const nlohmann::json* node = &root;
    size_t start = 0;
    while (true) {
      size_t dot = key.find('.', start);
      std::string part(key.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
      // A path cannot go through a text or a number: with {"O":{"k":"v"}}, "O.k.deeper" stops here
      // at "v".
      if (!node->is_object()) return nullptr;
      auto it = node->find(part);
      if (it == node->end()) return nullptr;
      node = &*it;
      if (dot == std::string_view::npos) return node;
      start = dot + 1;
    }
  }
};

namespace {

const char* kResource = "BuildSettings";

// One object for the whole run, so references from Get() stay valid across reloads.
BuildSettings& Current() {
  static BuildSettings current;
  return current;
}
// Set once a load was tried, even if it failed.
bool g_loaded = false;

bool Parse(std::string_view text, nlohmann::json& out) {
  // With exceptions turned off, bad input comes back as a discarded value. It is replaced by an
  // empty object so that lookups simply find nothing.
  out = nlohmann::json::parse(text, nullptr, false);
  if (out.is_discarded() || !out.is_object()) {
    out = nlohmann::json::object();
    return false;
  }
  return true;
}

}  // namespace

BuildSettings::BuildSettings() : _data(std::make_unique<Data>()) {}
BuildSettings::~BuildSettings() = default;

const BuildSettings& BuildSettings::Get() {
  auto& current = Current();
  if (!g_loaded) {
    // Set before loading, so a missing resource is logged once and not tried again on every Get.
    g_loaded = true;
    current._reported.clear();
    auto text = Resources::LoadText(kResource);
    if (!text)
      Log::Error("build settings: resource \"BuildSettings.json\" is missing; every setting takes its fallback");
    else if (!Parse(*text, current._data->root))
      Log::Error("build settings: \"BuildSettings.json\" is not a JSON object; every setting takes its fallback");
  }
  return current;
}

bool BuildSettings::LoadFromText(std::string_view jsonText) {
  auto& current = Current();
  // Keeps the next Get from replacing this text with the resource.
  g_loaded = true;
  current._reported.clear();
  bool ok = Parse(jsonText, current._data->root);
  if (!ok) Log::Error("build settings: the given text is not a JSON object");
  return ok;
}

// Reads nothing itself: a reference already held sees empty settings until someone calls Get.
void BuildSettings::Reload() {
  g_loaded = false;
  Current()._data->root = nlohmann::json::object();
}

void BuildSettings::ReportMissing(std::string_view key, std::string_view what) const {
  // The key alone decides, so a second complaint about it stays silent even if another type was
  // asked for.
  if (_reported.count(key)) return;
  _reported.emplace(key);
  Log::Warning("build settings: \"" + std::string(key) + "\" is not " + std::string(what) + "; using the fallback");
}

std::string BuildSettings::Text(std::string_view key, std::string_view fallback) const {
  const auto* v = _data->Find(key);
  if (v && v->is_string()) return v->get<std::string>();
  ReportMissing(key, "a text");
  return std::string(fallback);
}

int64_t BuildSettings::Int(std::string_view key, int64_t fallback) const {
  const auto* v = _data->Find(key);
  if (v && v->is_number_integer()) return v->get<int64_t>();
  ReportMissing(key, "an integer");
  return fallback;
}

std::vector<std::string> BuildSettings::TextList(std::string_view key) const {
  std::vector<std::string> out;
  const auto* v = _data->Find(key);
  if (!v || !v->is_array()) {
    ReportMissing(key, "a list");
    return out;
  }
  for (const auto& item : *v) {
    if (!item.is_string()) {
      ReportMissing(key, "a list of texts");
      // One item of another type discards the whole list, including the texts already collected.
      return {};
    }
    out.push_back(item.get<std::string>());
  }
  return out;
}

std::map<std::string, std::string> BuildSettings::TextMap(std::string_view key) const {
  std::map<std::string, std::string> out;
  const auto* v = _data->Find(key);
  if (!v || !v->is_object()) {
    ReportMissing(key, "an object");
    return out;
  }
  // Unlike in TextList, members that are not texts are skipped without a log line.
  for (auto it = v->begin(); it != v->end(); ++it)
    if (it->is_string()) out.emplace(it.key(), it->get<std::string>());
  return out;
}

// True for a value of any type, and a miss is not logged.
bool BuildSettings::Has(std::string_view key) const { return _data->Find(key) != nullptr; }

}  // namespace platform
