/*
 * Fills the text patterns of an ability's pop-up: Text picks the passive or the costed pattern,
 * and Cost turns each cost into a coloured whole number.
 */
#include "arena/client/battle/BattleAbilityDescription.h"

#include <cmath>

#include "arena/client/battle/StringValueReader.h"
#include "foundation/GameStringPool.h"
#include "foundation/records/StringValueType.h"

namespace {
std::string Cost(const char* pattern, float value) {
  // NaN and infinity count as 0, since converting them to an integer is undefined.
  const float finite = std::isfinite(value) ? value : 0.f;
  // Truncated to a whole number, within what an int holds.
  const auto amount = static_cast<long long>(std::fmax(std::fmin(finite, 2e9f), -2e9f));
  // The colour follows the truncated amount: 12.7 shows 12 in yellow, while 0.9 shows 0 in grey.
  return StringValueReader::Fill(pattern, {std::to_string(amount), amount > 0 ? "#ffd200ff" : "#808080ff"});
}
}  // namespace

std::string BattleAbilityDescription::Text(const std::string& displayName, bool passive, const BattleSpellData* costs) {
  if (passive)
    return StringValueReader::Fill("<color=purple><align=left><size=64>{0}</align></size></color>\n{1}",
                                   {displayName, GameStringPool::GetString(StringValueType::PASSIVE)});
  // Without costs, the default values of an empty record are shown.
  const BattleSpellData none;
  const BattleSpellData& c = costs ? *costs : none;
  return StringValueReader::Fill("<color=purple><align=left><size=64>{0}</align></size></color>\n{1}, {2}, {3}",
                                 {displayName, Cost("<color={1}>SP: {0}</color>", c.S), Cost("<color={1}>MP: {0}</color>", c.M),
                                  Cost("<color={1}>HP: {0}</color>", c.H)});
}
