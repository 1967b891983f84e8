/*
 * Answers questions of price, type, level and text about one item stack by combining its own
 * fields with its catalogue entry. Getters that need authored data go through GetScriptable, which
 * keeps the entry it finds, so Name has to be settled before the first such call. Without an
 * entry, prices are 0, the type is Null and attribute lists are empty. ClampStoredValues holds the
 * stored numbers in range after a read.
 */
#include "zorv/run/records/ZorvItemData.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/base/Saturate.h"
#include "zorv/run/records/ZorvCatalogue.h"
#include "zorv/run/records/ZorvItemScriptable.h"
#include "zorv/run/records/ZorvTexts.h"

std::shared_ptr<const ZorvItemScriptable> ZorvItemData::GetScriptable() const {
  // Only a found entry is kept: a null result is looked up again at the next call, and a kept
  // entry stays alive after the catalogue is cleared.
  if (!_scriptable) _scriptable = ZorvCatalogue::FindItemByName(Name);
  return _scriptable;
}

ZorvItemType ZorvItemData::GetItemType() const {
  auto s = GetScriptable();
  return s ? s->_itemType : ZorvItemType::Null;
}

int32_t ZorvItemData::GetCost() const {
  auto s = GetScriptable();
  if (!s) return 0;
  const int32_t c = s->_cost;
  // Returning here also keeps Level - 1 below from overflowing at the lowest int32 value.
  if (Level <= 1) return c;
  // Single precision, as every price of the game; saturated, so no level gives a negative price.
  const float raised = static_cast<float>(c) + 0.25f * static_cast<float>(c) * static_cast<float>(Level - 1);
  // Bounding the fifths keeps the multiplication in range: 5 * 429496729 is 2147483645. A base
  // price of 30 at level 2 gives 37.5, then 7 fifths, so 35.
  constexpr int32_t kMaxFifths = std::numeric_limits<int32_t>::max() / 5;
  return 5 * std::clamp(platform::SaturateCast<int32_t>(raised * 0.2f), -kMaxFifths, kMaxFifths);
}

int32_t ZorvItemData::GetGemCost() const {
  auto s = GetScriptable();
  if (!s) return 0;
  const int32_t g = s->_cost_gems;
  int32_t cost = g;
  // Gems are not rounded to fives: 10 at level 2 make 12.5, so 12.
  if (Level > 1)
    cost = platform::SaturateCast<int32_t>(static_cast<float>(g) + 0.25f * static_cast<float>(g) * static_cast<float>(Level - 1));
  platform::Log::Debug(fmt::format("Get Cost for {0} level: {1} cost: {2}", EnumToString(Name), Level, cost));
  return cost;
}

int32_t ZorvItemData::GetSellPrice() const {
  auto s = GetScriptable();
  return s ? s->GetSellPrice(Level) : 0;
}

bool ZorvItemData::IsUpgradable() const {
  auto s = GetScriptable();
  // The price of the level 3 upgrade decides, whatever the stack's current Level.
  return s && s->_lvl_3_cost > 0;
}

ZorvItemData ZorvItemData::GetCopy() const {
  ZorvItemData copy;
  copy.Name = Name;
  copy.Qty = Qty;
  copy.TurnLength = TurnLength;
  copy.Level = Level;
  return copy;
}

std::string ZorvItemData::GetSprite() const {
  auto s = GetScriptable();
  return s ? s->_sprite : std::string();
}

std::string ZorvItemData::GetItemName() const { return ZorvTexts::GetItemName(Name); }

std::vector<ZorvAttributeData> ZorvItemData::GetAttributes() const {
  auto s = GetScriptable();
  if (!s) return {};
  return s->_attributes;
}

namespace {
// "Lv: 2" in the player's language.
std::string LevelText(int32_t level) {
  return FormatText(ZorvTexts::GetText("ZORV_LV", "Lv: {0}"), {std::to_string(level)});
}

// Types whose rows each belong to one level. GetItemDescription has its own switch over the types,
// so a new levelled type has to be added in both places.
bool LinesByLevel(ZorvItemType type) {
  switch (type) {
    case ZorvItemType::Equippable:
    case ZorvItemType::Potion:
    case ZorvItemType::Food:
    case ZorvItemType::Artifact:
    case ZorvItemType::Scroll:
      return true;
    default:
      return false;
  }
}
}  // namespace

std::vector<ZorvAttributeData> ZorvItemData::GetRelevantAttributes() const {
  std::vector<ZorvAttributeData> result;
  auto s = GetScriptable();
  if (!s) return result;
  const bool byLevel = LinesByLevel(s->_itemType);
  for (const auto& line : s->_attributes)
    if (!byLevel || line.Lvl == Level) result.push_back(line);
  return result;
}

std::string ZorvItemData::GetItemDescription() const {
  auto s = GetScriptable();
  std::string text;
  auto addLine = [&text](const std::string& line) {
    if (!text.empty()) text += "\n";
    text += line;
  };
  if (s && s->IsPermanent())
    addLine(fmt::format("<color=#c851d6>{}</color>", ZorvTexts::GetText("ZORV_ITEM_PERMANENT", "PERMANENT")));
  const ZorvItemType type = s ? s->_itemType : ZorvItemType::Null;
  if (type == ZorvItemType::Artifact)
    addLine(fmt::format("<color=#00ffffff>{}</color>", ZorvTexts::GetText("ZORV_ITEM_TRINKET", "TRINKET")));
  addLine(fmt::format("<color=white>{0}</color>", ZorvTexts::GetItemDesc(Name)));
  // addLine puts the break before its text, so this empty line becomes a blank one between the
  // description and the rows.
  addLine("");
  if (!s) return text;
  for (const auto& line : s->_attributes) {
    const std::string label = ZorvTexts::GetAttributeName(line.Attribute);
    // A label holding a percent sign follows the number without a space.
    const std::string value = label.find('%') != std::string::npos ? fmt::format("{}{}", line.Val, label)
                                                                   : fmt::format("{} {}", line.Val, label);
    const std::string green = fmt::format("<color=green><align=center>+{0}</align></color>", value);
    switch (type) {
      case ZorvItemType::Equippable:
        // At level 2 the level 1 row is left out, level 2 is green and level 3 is grey.
        if (line.Lvl > Level)
          addLine(fmt::format("<color=grey><align=center>+{0} ({1})</align></color>", value, LevelText(line.Lvl)));
        else if (line.Lvl == Level)
          addLine(green);
        break;
      case ZorvItemType::Potion:
      case ZorvItemType::Food:
      case ZorvItemType::Artifact:
      case ZorvItemType::Scroll:
        if (line.Lvl == Level) addLine(green);
        break;
      // Rows of throwables are not listed here, though GetRelevantAttributes returns them.
      case ZorvItemType::Throwable:
        break;
      default:
        addLine(green);
        break;
    }
  }
  return text;
}

void ZorvItemData::ClampStoredValues() {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // A stored level of 100000000 becomes 3 and a negative one 0; ItemSlotId is left as read.
  Level = platform::ClampStored(Level, 0, MAX_LEVEL, "Zorv item level");
  Qty = platform::ClampStored(Qty, 0, kMax, "Zorv item quantity");
  Value = platform::ClampStored(Value, 0, kMax, "Zorv item value");
  TurnLength = platform::ClampStored(TurnLength, 0, kMax, "Zorv item turn length");
}

std::string ZorvItemData::ToString() const {
  return fmt::format("{} qty: {} Lvl: {}", EnumToString(Name), Qty, Level);
}
