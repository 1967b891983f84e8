#pragma once
// The fighter-name list, read from the text resource "Setup/Varrin_Names/male_names".
#include <string>
#include <string_view>
#include <vector>

class VarrinNameGenerator {
 public:
  // Every name of the resource in file order; read again on every call. Empty (with a log line)
  // when the resource is missing.
  static std::vector<std::string> GenerateMaleNames();
  // The non-empty lines of a text, trimmed. Lines end at every match of "\n|\r|\r\n", so CR, LF
  // and CR LF all end a line.
  static std::vector<std::string> ReadFileLines(std::string_view textAsset);
};
