#pragma once
// Turns the battle's text records into display text: each record's text key in the player's
// language, its numbered places filled with the record's values.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/LobbyRecords.h"

class StringValueReader {
 public:
  // The records' texts joined in order; empty for no records.
  static std::string ReadString(const std::vector<StringValue>* values);
  static std::string ReadString(const std::vector<StringValue>& values) { return ReadString(&values); }

  // Fills "{0}", "{1}", ... of a pattern with the values through the shared text formatter: a value
  // is never read as a pattern, a place without a value stays as written (logged once).
  static std::string Fill(std::string_view pattern, const std::vector<std::string>& values);
};
