#pragma once
// A catalogue entry of the given kind and level, as the item benchmarks build their catalogues.
#include <string>

#include "arena/rules/ItemCatalog.h"
#include "platform/base/RecordSerializer.h"

inline CatalogItem CatalogEntry(int id, ItemType type, ItemSubType sub, RarityType rarity, int level) {
  CustomCatalogItemData data;
  data.type = static_cast<uint8_t>(type);
  data.sub_type = static_cast<uint8_t>(sub);
  data.rarity = static_cast<uint8_t>(rarity);
  data.Stats.StatValues.emplace();
  data.Stats.StatValues->Add("3", StatFloat{static_cast<float>(level), 0});
  data.Stats.StatValues->Add("10", StatFloat{static_cast<float>(level / 2 + 1), 0});
  CatalogItem item;
  item.ItemId = std::to_string(id);
  item.ItemClass = "Item";
  item.DisplayName = "Item " + item.ItemId;
  item.CustomData = *RecordSerializer::Serialize(data);
  return item;
}
