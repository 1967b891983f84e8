/*
 * Looks up story text by key in a JSON table that is parsed on the first lookup and then kept.
 * Both lookups share one helper that picks the player's language, or English when that is missing;
 * they differ in whether lines are joined or returned apart. Dropping the table makes the next
 * lookup read the resource again.
 */
#include "zorv/cutscenes/CutsceneTexts.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "foundation/Option.h"
#include "platform/base/Log.h"
#include "platform/base/Resources.h"

using platform::Log;

namespace {
std::optional<nlohmann::json> s_table;

const nlohmann::json& Table() {
  if (!s_table) {
    std::optional<std::string> text = platform::Resources::LoadText("ZorvCutscenes/Texts");
    // With exceptions turned off, bad JSON gives a discarded value, which is no object, so it
    // takes the same path as a missing file. The empty object stored then keeps the error from
    // being logged again at the next lookup.
    nlohmann::json parsed = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!parsed.is_object()) {
      Log::Error("The cutscene texts could not be read; the story shows no words");
      parsed = nlohmann::json::object();
    }
    s_table = std::move(parsed);
  }
  return *s_table;
}

std::string Language() {
  return EnumToString(Option::Instance() ? Option::Instance()->Language() : LanguageType::English);
}

// The pointer leads into s_table and dies with Reset. It is null for an unknown key, and also,
// without a warning, when neither language is present.
const nlohmann::json* InLanguage(std::string_view key) {
  const nlohmann::json& table = Table();
  auto it = table.find(std::string(key));
  if (it == table.end() || !it->is_object()) {
    Log::Warning("No cutscene text " + std::string(key));
    return nullptr;
  }
  auto lang = it->find(Language());
  if (lang != it->end()) return &*lang;
  auto english = it->find("English");
  return english != it->end() ? &*english : nullptr;
}
}  // namespace

namespace CutsceneTexts {
std::string Get(std::string_view key) {
  const nlohmann::json* v = InLanguage(key);
  if (v && v->is_string()) return v->get<std::string>();
  if (v && v->is_array()) {
    // A long text may be kept as lines.
    std::string out;
    for (const auto& line : *v)
      if (line.is_string()) out += line.get<std::string>() + "\r\n";
    return out;
  }
  return {};
}

std::vector<std::string> GetList(std::string_view key) {
  std::vector<std::string> out;
  const nlohmann::json* v = InLanguage(key);
  if (!v || !v->is_array()) return out;
  for (const auto& line : *v)
    if (line.is_string()) out.push_back(line.get<std::string>());
  return out;
}

void Reset() { s_table.reset(); }
}  // namespace CutsceneTexts
