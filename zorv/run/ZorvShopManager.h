#pragma once
// The shop economy and the inventory moves: units from the stock or a reward into the inventory.
#include "zorv/run/records/ZorvItemData.h"

class ZorvShopManager {
 public:
  // One unit of the stock entry moves to the inventory; the entry stays in the stock at 0.
  static void AddItemToInventoryFromShop(ZorvItemData& item);
  // One unit into the inventory: stacks on an equal entry, an artifact takes a free slot.
  static void AddToInventoryDirectly(const ZorvItemData& copy);
};
