/*
 * Works out an item's resale price and builds a starting stack from its catalogue entry.
 */
#include "zorv/run/records/ZorvItemScriptable.h"

#include "platform/base/Saturate.h"
#include "zorv/run/records/ZorvTexts.h"

int32_t ZorvItemScriptable::GetSellPrice(int32_t lvl) const {
  int32_t total = _cost;
  // Upgrade costs count towards the resale price: 100 + 60 + 120 at level 3 is 280, which sells
  // for 70.
  if (lvl >= 2) total = platform::SaturatingAdd(total, _lvl_2_cost);
  if (lvl >= 3) total = platform::SaturatingAdd(total, _lvl_3_cost);
  return platform::SaturateCast<int32_t>(static_cast<float>(total) * 0.25f);
}

ZorvItemData ZorvItemScriptable::GetItemData() const {
  int32_t level = 0;
  for (const auto& row : _attributes) {
    ZorvAttributeData copy = row.GetCopy();
    if (copy.Attribute == ZorvAttribute::Level)
      level = platform::SaturatingAdd(level, platform::SaturateCast<int32_t>(copy.Val + copy.Adder));
  }
  // This comes after the loop because it replaces the sum of the Level rows.
  if (_itemType == ZorvItemType::Equippable && _cost_gems_lvl_2 > 0) level = 1;
  ZorvItemData data;
  data.Name = _itemName;
  data.Qty = 1;
  data.Level = level;
  return data;
}

std::string ZorvItemScriptable::GetItemTitle() const { return ZorvTexts::GetItemName(_itemName); }
