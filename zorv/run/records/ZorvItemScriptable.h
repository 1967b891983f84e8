#pragma once
// One catalogue item, authored as a JSON asset in the resource folder "ZorvItems".
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Record.h"
#include "zorv/run/records/ZorvAttribute.h"
#include "zorv/run/records/ZorvItemData.h"
#include "zorv/run/records/ZorvItemName.h"

struct ZorvItemScriptable {
  ZorvItemName _itemName = ZorvItemName::Null;
  ZorvItemType _itemType = ZorvItemType::Null;
  // Equal records (same name and level) share one entry whose quantity counts up.
  bool _stackable = false;
  // Picture resource name.
  std::string _sprite;
  bool _availableInStore = false;
  // Gold price at level 1, and the base of every price.
  int32_t _cost = 0;
  // Gold paid to upgrade to level 2 and to level 3; a positive level-3 cost makes it upgradable.
  int32_t _lvl_2_cost = 0;
  int32_t _lvl_3_cost = 0;
  // Gem price at level 1; 0 = not for sale for gems.
  int32_t _cost_gems = 0;
  // For equipment, a positive value makes a new record start at level 1.
  int32_t _cost_gems_lvl_2 = 0;
  int32_t _cost_gems_lvl_3 = 0;
  // Effect rows; rows of attribute Level give a new record its starting level.
  std::vector<ZorvAttributeData> _attributes;
  // Voice line clip name.
  std::string _description;
  std::string _descriptionText;

  // A quarter of the gold invested up to that level (levels above 3 add nothing more).
  int32_t GetSellPrice(int32_t lvl) const;
  bool IsPermanent() const { return _itemType == ZorvItemType::Equippable; }
  ZorvItemData GetItemData() const;
  std::string GetItemTitle() const;
  std::string ToString() const { return GetItemTitle(); }
  bool operator==(const ZorvItemScriptable&) const = default;
};
RECORD(ZorvItemScriptable, _itemName, _itemType, _stackable, _sprite, _availableInStore, _cost, _lvl_2_cost, _lvl_3_cost,
       _cost_gems, _cost_gems_lvl_2, _cost_gems_lvl_3, _attributes, _description, _descriptionText)
