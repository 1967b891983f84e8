/*
 * Turns stored data into the words the hub screens show: a clock string, the camp's quote lines
 * and entries of a keyed text table. Quotes are loaded again on each call, while the table is
 * parsed once and kept. Both fall back to a default text when the player's language has none, and
 * a failed read is logged and gives an empty result.
 */
#include "zorv/hubscreens/HubText.h"

#include <cmath>
#include <cstdio>

#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Log.h"
#include "platform/base/Resources.h"

namespace HubText {

std::string FormatSeconds(float seconds) {
  // Whole seconds; a damaged record's time shows as zero rather than a wrapped number.
  double s = std::isfinite(seconds) && seconds > 0 ? std::floor(static_cast<double>(seconds)) : 0.0;
  const auto total = static_cast<long long>(s);
  char buffer[48];
  // 3725.9 seconds floor to 3725 and print as 1:02:05.
  std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", total / 3600, (total % 3600) / 60, total % 60);
  return buffer;
}

std::vector<std::string> LoadQuotes() {
  std::string code;
  if (Option* option = Option::Instance()) code = option->LanguageString();
  std::optional<std::string> text;
  if (!code.empty() && code != "ENG" && platform::Resources::Find("Setup/quotes_" + code))
    text = platform::Resources::LoadText("Setup/quotes_" + code);
  // Also reached when the language's file was found but could not be loaded.
  if (!text) text = platform::Resources::LoadText("Setup/quotes");
  std::vector<std::string> lines;
  if (!text) {
    platform::Log::Error("The camp's quotes could not be read");
    return lines;
  }
  size_t start = 0;
  while (true) {
    const size_t end = text->find('\n', start);
    // A text that ends in a newline yields one more, empty line, and an empty text yields a single
    // empty line.
    std::string line = text->substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

std::string Get(const char* key) {
  // Read on the first call only; a failed read is kept too, so later calls find no set and return
  // empty.
  static const std::optional<GameStrings> texts = [] {
    std::optional<GameStrings> read;
    if (auto text = platform::Resources::LoadText(TextsPath)) read = RecordSerializer::Deserialize<GameStrings>(*text);
    if (!read) platform::Log::Error(std::string("The hub texts could not be read: ") + TextsPath);
    return read;
  }();
  const GameStringSet* set = texts ? texts->GameStringSets.Find(key) : nullptr;
  if (!set) {
    platform::Log::Warning(std::string("No hub text for ") + key);
    return {};
  }
  // The language is asked for on each call, so a switch takes effect without reading the table
  // again. A blank translation counts as missing.
  if (const std::string* text = set->Strings.Find(Option::CurrentLanguage()); text && !text->empty()) return *text;
  const std::string* english = set->Strings.Find("ENG");
  return english ? *english : std::string();
}

}  // namespace HubText
