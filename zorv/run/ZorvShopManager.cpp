#include "zorv/run/ZorvShopManager.h"

#include "platform/core/Log.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/records/ZorvItemScriptable.h"

using platform::Log;

void ZorvShopManager::AddItemToInventoryFromShop(ZorvItemData& item) {
  ZorvItemData copy = item.GetCopy();
  item.Qty -= 1;
  AddToInventoryDirectly(copy);
}

void ZorvShopManager::AddToInventoryDirectly(const ZorvItemData& copy) {
  auto& run = ZorvGameManager::GameData;
  if (!run) return;
  if (!run->Inventory) run->Inventory.emplace();
  const auto asset = ZorvGameManager::GetScriptableItem(copy.Name);
  if (!asset) {
    Log::Error("AAAAAH!! No catalogue entry for " + EnumToString(copy.Name));
    return;
  }
  Log::Debug(" Adding item " + copy.ToString());
  auto refresh = [&] {
    if (run->PlayerData) run->PlayerData->Refresh();
    ZorvGameManager::OnAttributesRefreshed.Invoke();
  };
  if (asset->_stackable) {
    for (ZorvItemData& held : *run->Inventory)
      if (held.Name == copy.Name && held.Level == copy.Level) {
        held.Qty += 1;
        Log::Debug(" Increasing qty!" + std::to_string(held.Qty));
        refresh();
        return;
      }
  }
  ZorvItemData entry = copy;
  if (asset->_itemType == ZorvItemType::Artifact) {
    const int32_t slot = ZorvGameManager::GetAvailableArtifactSlot();
    if (slot >= 0) entry.ItemSlotId = slot;
  }
  entry.Qty = 1;
  Log::Debug(" Adding new item to inventory!" + entry.ToString());
  run->Inventory->push_back(entry);
  refresh();
}
