// The Zorv run loader: a saved run of any content loads or is refused, and what computes from a
// loaded run (the sheet, prices, sale) stays defined.
#include <cstdlib>
#include <memory>

#include "platform/base/RecordSerializer.h"
#include "fuzz/FuzzSupport.h"
#include "zorv/run/ZorvGameData.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/ZorvPlayerData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::optional<ZorvGameData> run = RecordSerializer::Deserialize<ZorvGameData>(fuzz::Text(data, size));
  if (!run) return 0;
  auto shared = std::make_shared<ZorvGameData>(std::move(*run));
  ZorvGameManager::GameData = shared;
  if (shared->Inventory)
    for (const ZorvItemData& item : *shared->Inventory) {
      if (item.GetCost() < 0 || item.GetGemCost() < 0 || item.GetSellPrice() < 0) std::abort();
      (void)item.GetRelevantAttributes();
      (void)item.ToString();
    }
  if (ZorvPlayerData* sheet = ZorvGameManager::GetPlayerData()) {
    sheet->RefreshDictionary();
    (void)sheet->GetLevelExp();
    (void)sheet->DMG();
    (void)sheet->ARMOR();
    (void)sheet->CRITICAL();
    (void)sheet->HP();
    sheet->RefreshHealthStamina();
    sheet->OnClearStatChanges();
  }
  if (!RecordSerializer::Serialize(*shared)) std::abort();
  ZorvGameManager::GameData.reset();
  return 0;
}
