/*
 * Draws loot from the catalogue's potions: GetRandomLoot fills Items through GetRandomPotion,
 * which gathers the potions first and then picks among them.
 */
#include "zorv/run/records/ZorvLootGenerator.h"

#include "platform/base/Random.h"
#include "zorv/run/records/ZorvCatalogue.h"

ZorvLoot ZorvLootGenerator::GetRandomLoot() {
  ZorvLoot loot;
  loot.Items = GetRandomPotion(2);
  return loot;
}

std::vector<ZorvItemData> ZorvLootGenerator::GetRandomPotion(int32_t count) {
  std::vector<std::shared_ptr<const ZorvItemScriptable>> potions;
  for (const auto& item : ZorvCatalogue::GetAllItemsList())
    if (item->_itemType == ZorvItemType::Potion) potions.push_back(item);
  std::vector<ZorvItemData> result;
  // The draw below needs at least one potion to index.
  if (potions.empty()) return result;
  for (int32_t i = 0; i < count; ++i) {
    // Draws are independent, so the same potion can come up twice.
    const int32_t at = platform::Random::Range(0, static_cast<int32_t>(potions.size()));
    result.push_back(potions[static_cast<size_t>(at)]->GetItemData());
  }
  return result;
}
