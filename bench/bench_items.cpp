// Chest contents and loot over a 2000-entry item catalogue, and the random stats of one new item.
// The worst chest finds nothing and makes all of its 1002 attempts.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "arena/rules/DropGenerator.h"
#include "arena/rules/InventoryItem.h"
#include "arena/rules/ItemCatalog.h"
#include "arena/rules/ServerItemGenerator.h"
#include "bench/BenchCatalog.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Random.h"

namespace {

// Prices the entry at 100 + id in "GD", so id 1000 costs 1100. The price table is optional and
// must be emplaced before anything is added to it.
CatalogItem Entry(int id, ItemType type, ItemSubType sub, RarityType rarity, int level) {
  CatalogItem item = CatalogEntry(id, type, sub, rarity, level);
  item.VirtualCurrencyPrices.emplace();
  item.VirtualCurrencyPrices->Add("GD", static_cast<uint32_t>(100 + id));
  return item;
}

// Every kind, sub-type, rarity and level in turn.
std::vector<CatalogItem> MixedCatalog(int count) {
  std::vector<CatalogItem> items;
  for (int i = 0; i < count; ++i) {
    const auto type = static_cast<ItemType>(i % 19);
    // The sub-type moves on once every 19 entries, so the first 190 cover each pair of type and
    // sub-type. Entry 200 gets type 10, sub-type 0, rarity 4 and level 17.
    const auto sub = static_cast<ItemSubType>((i / 19) % 10);
    items.push_back(Entry(1000 + i, type, sub, static_cast<RarityType>(i % 7), i % 61));
  }
  return items;
}

// Nothing a chest can ever find: special purchases of the top rarity.
std::vector<CatalogItem> BarrenCatalog(int count) {
  std::vector<CatalogItem> items;
  for (int i = 0; i < count; ++i)
    items.push_back(Entry(1000 + i, ItemType::Purchasable_Stackable, ItemSubType::NoneConsumable, RarityType::EpicOrBoss, 1));
  return items;
}

void BM_ChestWorstCase(benchmark::State& state) {
  ItemCatalog catalog;
  catalog.Load(BarrenCatalog(2000), nullptr);
  // The instance points at a local, so it has to be cleared before the catalogue goes out of
  // scope.
  ItemCatalog::SetInstance(&catalog);
  // The library may call the function several times while it settles the iteration count; seeding
  // on each call starts each from the same sequence of draws.
  platform::Random::Seed(1);
  for (auto _ : state) benchmark::DoNotOptimize(DropGenerator::GetChestDrop(3));
  ItemCatalog::SetInstance(nullptr);
}
BENCHMARK(BM_ChestWorstCase)->Unit(benchmark::kMicrosecond);

void BM_ChestMixedCatalogue(benchmark::State& state) {
  ItemCatalog catalog;
  catalog.Load(MixedCatalog(2000), nullptr);
  ItemCatalog::SetInstance(&catalog);
  platform::Random::Seed(2);
  int level = 0;
  // Levels run from 0 to 5 and round again, so the reported time averages six chest levels.
  for (auto _ : state) benchmark::DoNotOptimize(DropGenerator::GetChestDrop(level++ % 6));
  ItemCatalog::SetInstance(nullptr);
}
BENCHMARK(BM_ChestMixedCatalogue)->Unit(benchmark::kMicrosecond);

void BM_UnitLoot(benchmark::State& state) {
  ItemCatalog catalog;
  catalog.Load(MixedCatalog(2000), nullptr);
  ItemCatalog::SetInstance(&catalog);
  platform::Random::Seed(3);
  for (auto _ : state) benchmark::DoNotOptimize(DropGenerator::GetLootDrop(55, ClassType::Knight, nullptr));
  ItemCatalog::SetInstance(nullptr);
}
BENCHMARK(BM_UnitLoot)->Unit(benchmark::kMicrosecond);

void BM_CatalogueLoad(benchmark::State& state) {
  const auto items = MixedCatalog(2000);
  // The entries are built once, off the clock, and are const, so each load starts from the same
  // 2000. The catalogue is new each time, and its destruction at the end of the body is timed too.
  for (auto _ : state) {
    ItemCatalog catalog;
    catalog.Load(items, nullptr);
    benchmark::DoNotOptimize(catalog.Items().size());
  }
}
BENCHMARK(BM_CatalogueLoad)->Unit(benchmark::kMillisecond);

void BM_StatGenerationPerItem(benchmark::State& state) {
  ItemCatalog catalog;
  catalog.Load({Entry(1, ItemType::Armor, ItemSubType::ArmorHeavy, RarityType::Legendary, 47)}, nullptr);
  ItemCatalog::SetInstance(&catalog);
  platform::Random::Seed(4);
  for (auto _ : state) {
    // A fresh record keeps stats generated in one iteration out of the next. Its id "1" matches
    // the only catalogue entry. Creating the record and the item is part of the measured time.
    auto record = std::make_shared<InventoryData>();
    record->ItemInstanceData.ItemId = "1";
    record->ItemInstanceData.Qty = 1;
    record->ItemInstanceData.HP = 100;
    InventoryItem item("i", record);
    ServerItemGenerator::UpdateInventoryItem(item);
    benchmark::DoNotOptimize(record->ItemInstanceData.Price);
  }
  ItemCatalog::SetInstance(nullptr);
}
BENCHMARK(BM_StatGenerationPerItem)->Unit(benchmark::kMicrosecond);

}  // namespace
