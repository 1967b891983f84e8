/*
 * Loads the fighter-name text and cuts it into trimmed, non-empty lines, giving an empty list when
 * the resource cannot be loaded.
 */
#include "foundation/records/VarrinNameGenerator.h"

#include <cctype>

#include "platform/base/Log.h"
#include "platform/base/Resources.h"

namespace {

std::string_view Trim(std::string_view s) {
  // isspace is undefined for negative values, which a plain char above 127 can be.
  auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

std::vector<std::string> VarrinNameGenerator::GenerateMaleNames() {
  std::optional<std::string> text = platform::Resources::LoadText("Setup/Varrin_Names/male_names");
  if (!text) {
    platform::Log::Error("Fighter names not found: Setup/Varrin_Names/male_names");
    return {};
  }
  return ReadFileLines(*text);
}

std::vector<std::string> VarrinNameGenerator::ReadFileLines(std::string_view textAsset) {
  std::vector<std::string> names;
  names.reserve(512);
  size_t start = 0;
  // Running i up to size() itself flushes a last line with no line end. "Ann\r\nBo" gives "Ann",
  // an empty piece at the LF, which is dropped, then "Bo".
  for (size_t i = 0; i <= textAsset.size(); ++i) {
    if (i < textAsset.size() && textAsset[i] != '\n' && textAsset[i] != '\r') continue;
    std::string_view piece = Trim(textAsset.substr(start, i - start));
    if (!piece.empty()) names.emplace_back(piece);
    start = i + 1;
  }
  return names;
}
