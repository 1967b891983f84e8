#pragma once
// A shop stock of just the goods it lists, for a shop shown without a signed-in player (the tour's
// shop stops).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "arena/rules/InventoryItem.h"
#include "arena/rules/ShopManager.h"
#include "foundation/records/PlayerRecords.h"

class ListedStock : public ShopStock {
 public:
  std::vector<std::shared_ptr<InventoryItem>> items;
  ShopData data;

  ShopData* GetShopData() override { return &data; }
  int32_t LastArenaID() const override { return 1; }
  std::vector<InventoryItem*> ShopItems() override {
    std::vector<InventoryItem*> out;
    for (auto& item : items) out.push_back(item.get());
    return out;
  }
  void AddItemToShop(const std::string&, int32_t, int32_t) override {}
  void DeleteItemById(const std::string&, int32_t) override {}
};
