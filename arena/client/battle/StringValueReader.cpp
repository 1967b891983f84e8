/*
 * Turns a list of battle text records into one string. ReadString joins the records in order,
 * looking up a pattern for each typed one and letting Fill put the values into its numbered
 * places. Places and values that do not match are logged, and the text is still produced.
 */
#include "arena/client/battle/StringValueReader.h"

#include <cctype>

#include "foundation/GameStringPool.h"
#include "platform/base/Log.h"

std::string StringValueReader::Fill(std::string_view pattern, const std::vector<std::string>& values) {
  std::string out;
  out.reserve(pattern.size());
  std::vector<bool> used(values.size(), false);
  bool missing = false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // Must come before the place test: "{{0}}" gives the literal text "{0}", not the first value.
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    // "{n}", also with a width or format part ("{0,5}", "{0:N0}"), which is not applied.
    size_t j = i + 1;
    size_t index = 0;
    bool digits = false;
    // The limit keeps the number from overflowing. For "{12345}" reading stops at 1234, the 5 left
    // over makes it no place, and the braces stay as text.
    while (j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j])) && index < 1000) {
      index = index * 10 + static_cast<size_t>(pattern[j] - '0');
      digits = true;
      ++j;
    }
    size_t close = pattern.find('}', j);
    // Finding the closing brace first also guarantees that j is inside the pattern when pattern[j]
    // is read.
    const bool place = digits && close != std::string_view::npos &&
                       (close == j || pattern[j] == ':' || pattern[j] == ',') &&
                       pattern.substr(j, close - j).find('{') == std::string_view::npos;
    if (!place) {
      out += c;
      continue;
    }
    if (index < values.size()) {
      // The value is copied as it is; braces inside it are not read as places.
      out += values[index];
      used[index] = true;
    } else {
      missing = true;
    }
    i = close;
  }
  if (missing)
    platform::Log::Warning("Battle text: a place has no value (" + std::to_string(values.size()) +
                           " given); it is left empty");
  // Only the first unused value is reported.
  for (size_t k = 0; k < used.size(); ++k)
    if (!used[k]) {
      platform::Log::Warning("Battle text: value " + std::to_string(k) + " has no place; it is dropped");
      break;
    }
  return out;
}

std::string StringValueReader::ReadString(const std::vector<StringValue>* values) {
  if (!values || values->empty()) return {};
  std::string text;
  for (const StringValue& value : *values) {
    if (value.Type != 0) {
      const std::string pattern = GameStringPool::GetString(static_cast<StringValueType>(value.Type));
      // A plain record adds its text only when it has exactly one parameter; with none or several
      // it adds nothing.
      text += Fill(pattern, value.Parameters);
    } else if (value.Parameters.size() == 1) {
      text += value.Parameters.front();
    }
  }
  return text;
}
