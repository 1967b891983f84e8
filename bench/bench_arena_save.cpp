// Saving a maximal arena player (full grid, trays, shop stock, three fighters, a full spell book,
// every trophy, every chapter's map and stages) on the device and signing it in again, each
// against one bare SQLite transaction that writes or reads the same number of bytes. The
// counters give the ratios of the same run.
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

  double save = 0, load = 0, bareWrite = 0, bareRead = 0;
  for (auto _ : state) {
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
  state.counters["signin_vs_bare_read"] = load / bareRead;
  state.counters["save_ms"] = save * 1000 / static_cast<double>(state.iterations());
  state.counters["signin_ms"] = load * 1000 / static_cast<double>(state.iterations());
  player.reset();
  LobbyContent::Clear();
  platform::EncryptedStore::SetShared(nullptr);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveAndSignInMaximalArenaPlayer)->Unit(benchmark::kMillisecond);

}  // namespace
