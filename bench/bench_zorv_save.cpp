// Saving a full run on the device (record to text, sealed, one store transaction) and loading it
// back, each against one bare SQLite transaction that writes or reads the same number of bytes in a
// table beside the store. The counters give the ratios of the same run.
#include <benchmark/benchmark.h>

#include "bench/BareSqlite.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/base/RecordSerializer.h"
#include "platform/store/Database.h"
#include "platform/store/EncryptedStore.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/records/ZorvCatalogue.h"

namespace {

using Clock = std::chrono::steady_clock;

std::shared_ptr<ZorvGameData> FullRun() {
  auto run = std::make_shared<ZorvGameData>();
  run->CreateNewGame();
  run->Inventory.emplace();
  for (int i = 0; i < 60; ++i) {
    ZorvItemData item;
    item.Name = static_cast<ZorvItemName>(1 + i % 40);
    item.Qty = 1 + i % 5;
    item.Level = 1 + i % 3;
    item.ItemSlotId = i < 4 ? i : -1;
    run->Inventory->push_back(item);
  }
  run->TrophiesEarned.emplace();
  for (int t = 0; t < 40; ++t) {
    ZorvTrophyData trophy;
    trophy.TrophyName = static_cast<ZorvTrophyName>(t);
    trophy.Name = "Trophy " + std::to_string(t);
    trophy.Desc = "A trophy earned on the road of this run";
    run->TrophiesEarned->Add(std::to_string(t), trophy);
  }
  return run;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_SaveAndLoadFullRun(benchmark::State& state) {
  const std::string dir = (std::filesystem::temp_directory_path() / ("zorv-bench-" + std::to_string(getpid()))).string();
  std::filesystem::create_directories(dir);
  platform::EncryptedStore::SetShared(std::make_unique<platform::EncryptedStore>(dir));
  BareSqlite bare(dir);
  ZorvCatalogue::LoadAll();
  ZorvGameManager::GameData = FullRun();
  ZorvGameManager::GameData->UserId = "temp";
  const std::string sample = *RecordSerializer::Serialize(*ZorvGameManager::GameData);
  const std::vector<unsigned char> bytes(sample.begin(), sample.end());

  double save = 0, load = 0, bareWrite = 0, bareRead = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    // The device half of a save: the cloud write is asynchronous and throttled.
    ZorvGameManager::GameData->LastSaveTime = "2999-01-01 00:00:00";
    std::string text = *RecordSerializer::Serialize(*ZorvGameManager::GameData);
    platform::EncryptedStore::Shared().SetText(ZorvGameManager::GAME_DATA, text);
    auto t1 = Clock::now();
    auto loaded = RecordSerializer::Deserialize<ZorvGameData>(
        platform::EncryptedStore::Shared().GetText(ZorvGameManager::GAME_DATA, ""));
    benchmark::DoNotOptimize(loaded);
    auto t2 = Clock::now();
    save += Seconds(t1 - t0);
    load += Seconds(t2 - t1);
    bareWrite += bare.Write(bytes);
    bareRead += bare.Read();
  }
  state.counters["run_bytes"] = static_cast<double>(sample.size());
  state.counters["save_vs_bare_tx"] = save / bareWrite;
  state.counters["load_vs_bare_read"] = load / bareRead;
  state.counters["save_ms"] = save * 1000 / static_cast<double>(state.iterations());
  state.counters["load_ms"] = load * 1000 / static_cast<double>(state.iterations());
  platform::EncryptedStore::SetShared(nullptr);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveAndLoadFullRun)->Unit(benchmark::kMillisecond);

}  // namespace
