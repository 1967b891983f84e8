#pragma once
// Random potion loot.
#include <cstdint>
#include <vector>

#include "zorv/run/records/ZorvItemData.h"

class ZorvLootGenerator {
 public:
  // Two random potions.
  static ZorvLoot GetRandomLoot();
  // count random potions of the catalogue; empty for count <= 0 or a catalogue without potions.
  static std::vector<ZorvItemData> GetRandomPotion(int32_t count);
};
