// Saving a maximal arena player (full grid, trays, shop stock, three fighters, a full spell book,
// every trophy, every chapter's map and stages) on the device and signing it in again, each
// against one bare SQLite transaction that writes or reads the same number of bytes; and saves
// of players grown to 64 KB .. 2 MB (more chapter maps) against the bare transaction of their
// size. The counters give the ratios of the same run.
#include <benchmark/benchmark.h>

#include "bench/BareSqlite.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "arena/data/LobbyContent.h"
#include "arena/server/player/CharacterManager.h"
#include "arena/server/player/InventoryManager.h"
#include "arena/server/player/PlayerInstance.h"
#include "arena/server/player/PlayerProgressManager.h"
#include "arena/server/player/PlayerSave.h"
#include "platform/base/Random.h"
#include "platform/store/Database.h"
#include "platform/store/EncryptedStore.h"
#include "zorv/map/NodeMap.h"

namespace {

using Clock = std::chrono::steady_clock;
using arena::server::PlayerInstance;

void FillPlayer(PlayerInstance& p) {
  std::vector<ItemInstance> upgrades{ItemInstance{"402", "u", "Item", "", 6}};
  p.InventoryManager->InitializePurchases(&upgrades);
  const auto& items = LobbyContent::Items();
  auto id = [&](size_t i) { return items[i % items.size()]->ItemId(); };
  for (int32_t slot = 0; slot < 60; ++slot) p.InventoryManager->AddNewItemToInventory(id(slot), slot, 20, "", 1, true, 3);
  for (int32_t tray : {100, 101})
    for (int32_t slot = 0; slot < 5; ++slot) p.InventoryManager->AddNewItemToInventory(id(slot + 7), slot, tray, "", 1, true);
  p.InventoryManager->AddDailyChest();
  for (int32_t slot = 0; slot < 50; ++slot) p.InventoryManager->AddItemToShop(id(slot + 3), slot, 10);
  for (ClassType c : {ClassType::Warrior, ClassType::Knight, ClassType::Barbarian})
    p.CharacterManager->AddNewCharacter("Fighter", c, CharacterCreationData{}, nullptr);
  const auto& spells = LobbyContent::Spells();
  for (size_t i = 0; i < spells.size() && p.PlayerSpellData.SpellBook.size() < 8; ++i)
    p.AddSpellToSpellbook(spells[i]->ItemId());
  if (LobbyContent::TrophiesData)
    for (const auto& [key, trophy] : *LobbyContent::TrophiesData)
      p.PlayerStatsData.Trophies.push_back(TrophyProgessData{trophy.TrophyName, true, false, "2026-01-01T00:00:00.000Z"});
  auto& story = *p.PlayerProgressManager;
  for (int32_t chapter = 1; chapter <= 10; ++chapter) story.UnlockHiddenArena(chapter);
  auto& maps = story.PlayerGameProgress.SavedData["0"].Maps;
  for (int32_t chapter = 0; chapter <= 10; ++chapter) maps.push_back(NodeMap::GenerateNodes(15, chapter));
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_SaveAndSignInMaximalArenaPlayer(benchmark::State& state) {
  const std::string dir = (std::filesystem::temp_directory_path() / ("arena-bench-" + std::to_string(getpid()))).string();
  std::filesystem::create_directories(dir);
  platform::EncryptedStore::SetShared(std::make_unique<platform::EncryptedStore>(dir));
  BareSqlite bare(dir);
  platform::Random::Seed(1);
  LobbyContent::LoadInternalData();
  LobbyContent::LoadInternalCatalog();
  auto player = std::make_unique<PlayerInstance>();
  FillPlayer(*player);
  size_t size = 0;
  const auto map = player->GetPlayerData();
  for (const auto& [key, value] : *map) size += key.size() + value.size();
  const std::vector<unsigned char> bytes(size, 'x');

  // The former copy has a store of its own: the save's file holds the save alone, as the bare one does.
  platform::EncryptedStore store(dir + "/former");
  const std::string formerKey = store.EncryptKey("FORMER_USER_DATA");
  double save = 0, former = 0, load = 0, bareWrite = 0, bareRead = 0;
  for (auto _ : state) {
    auto f0 = Clock::now();
    if (const auto map = player->GetPlayerData()) store.SetDictionary(formerKey, *map);
    former += Seconds(Clock::now() - f0);
    auto t0 = Clock::now();
    player->SavePlayerDataLocally();
    auto t1 = Clock::now();
    auto signedIn = std::make_unique<PlayerInstance>();
    benchmark::DoNotOptimize(signedIn);
    auto t2 = Clock::now();
    save += Seconds(t1 - t0);
    load += Seconds(t2 - t1);
    bareWrite += bare.Write(bytes);
    bareRead += bare.Read();
    signedIn.reset();
  }
  state.counters["save_bytes"] = static_cast<double>(size);
  state.counters["save_vs_bare_tx"] = save / bareWrite;
  state.counters["former_save_vs_bare_tx"] = former / bareWrite;
  state.counters["signin_vs_bare_read"] = load / bareRead;
  state.counters["save_ms"] = save * 1000 / static_cast<double>(state.iterations());
  state.counters["signin_ms"] = load * 1000 / static_cast<double>(state.iterations());
  player.reset();
  LobbyContent::Clear();
  platform::EncryptedStore::SetShared(nullptr);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveAndSignInMaximalArenaPlayer)->Unit(benchmark::kMillisecond);

size_t SaveSize(PlayerInstance& player) {
  size_t size = 0;
  if (const auto map = player.GetPlayerData())
    for (const auto& [key, value] : *map) size += key.size() + value.size();
  return size;
}

void BM_SaveBySize(benchmark::State& state) {
  const std::string dir = (std::filesystem::temp_directory_path() / ("arena-bench-size-" + std::to_string(getpid()))).string();
  std::filesystem::create_directories(dir);
  platform::EncryptedStore::SetShared(std::make_unique<platform::EncryptedStore>(dir));
  BareSqlite bare(dir);
  platform::Random::Seed(1);
  LobbyContent::LoadInternalData();
  LobbyContent::LoadInternalCatalog();
  auto player = std::make_unique<PlayerInstance>();
  auto& maps = player->PlayerProgressManager->PlayerGameProgress.SavedData["0"].Maps;
  const auto target = static_cast<size_t>(state.range(0));
  size_t size = SaveSize(*player);
  for (int32_t chapter = 0; size < target; chapter = (chapter + 1) % 11) {
    maps.push_back(NodeMap::GenerateNodes(15, chapter));
    if (maps.size() % 4 == 0) size = SaveSize(*player);
  }
  size = SaveSize(*player);
  const std::vector<unsigned char> bytes(size, 'x');
  // The former device copy, each record's text escaped again into a map of texts, in a store of
  // its own: a second large value in the save's file would make its writes dearer than the bare one.
  platform::EncryptedStore store(dir + "/former");
  const std::string formerKey = store.EncryptKey("FORMER_USER_DATA");
  double save = 0, former = 0, bareWrite = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    player->SavePlayerDataLocally();
    auto t1 = Clock::now();
    if (const auto map = player->GetPlayerData()) store.SetDictionary(formerKey, *map);
    auto t2 = Clock::now();
    save += Seconds(t1 - t0);
    former += Seconds(t2 - t1);
    bareWrite += bare.Write(bytes);
  }
  state.counters["save_bytes"] = static_cast<double>(size);
  state.counters["save_vs_bare_tx"] = save / bareWrite;
  state.counters["former_save_vs_bare_tx"] = former / bareWrite;
  state.counters["save_ms"] = save * 1000 / static_cast<double>(state.iterations());
  player.reset();
  LobbyContent::Clear();
  platform::EncryptedStore::SetShared(nullptr);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveBySize)->Arg(64 << 10)->Arg(256 << 10)->Arg(512 << 10)->Arg(1 << 20)->Arg(2 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
