/*
 * Picks the source of each record's text: a nonzero Type selects a pattern from GameStringPool,
 * type 0 has none. The pieces are joined without a separator.
 */
#include "arena/client/battle/hud/StringValueReader.h"

#include "foundation/GameStringPool.h"
#include "foundation/records/TextFormat.h"

std::string StringValueReader::Fill(std::string_view pattern, const std::vector<std::string>& values) {
  return FormatTextList(pattern, values);
}

std::string StringValueReader::ReadString(const std::vector<StringValue>* values) {
  if (!values || values->empty()) return {};
  std::string text;
  for (const StringValue& value : *values) {
    if (value.Type != 0) {
      const std::string pattern = GameStringPool::GetString(static_cast<StringValueType>(value.Type));
      text += Fill(pattern, value.Parameters);
    } else if (value.Parameters.size() == 1) {
      // Without a pattern a lone parameter is taken as it is; none or several add nothing.
      text += value.Parameters.front();
    }
  }
  return text;
}
