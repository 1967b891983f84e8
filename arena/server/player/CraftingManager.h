#pragma once
// The forge: three panels (locations 21 to 23) and the jobs running on them. A job is a recipe
// (the panel's items are exactly a craftable item's ingredients) or an update of one item with one
// tool; it runs on the universal clock and completes at the first request after its finish time.
// Lives for one request and keeps no state of its own.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arena/rules/InventoryItem.h"
#include "foundation/records/PlayerRecords.h"
#include "platform/base/Clock.h"

namespace arena::server {

class PlayerInstance;

namespace LocalServer {

class CraftingManager {
 public:
  using ItemPtr = std::shared_ptr<InventoryItem>;

  explicit CraftingManager(server::PlayerInstance* player);

  ::UserDefaultData& UserDefaultData();

  int32_t StartCrafting(int32_t location);
  int32_t CompleteCrafting(int32_t location, std::vector<ItemPtr>& changed);
  int32_t CancelCrafting(int32_t location);
  void AddCraftBoost(int32_t amount);
  std::optional<std::string> FindItemToCraft(const std::vector<ItemPtr>& items) const;
  bool CanUpdateItem(const std::vector<ItemPtr>& items, ItemPtr& item, ItemUpdateType& kind) const;
  float ComputeCreationTime(const std::string& itemId, ItemUpdateType kind);

  server::PlayerInstance* PlayerInstance;
  const std::string datetime_pattern = "yyyyMMddHHmmssffff";

 private:
  std::vector<ItemPtr> PanelItems(int32_t location) const;
  std::vector<ItemCraftData>::iterator FindJob(int32_t location);
};

}  // namespace LocalServer
}  // namespace arena::server
