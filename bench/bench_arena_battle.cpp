// Arena battles on the shipped data set, headless with instant confirmations:
//  - whole seeded battles of three computer-played fighters against six generated enemies with
//    effects and summons; one server step (a tick or a confirmation) as median and p99 in µs, and
//    the p99 step against a 16 ms frame; processor time per unit turn, and the kernel's part of it
//    (mostly the end-of-battle save's writes and syncs); each battle from a fresh
//    store, so a battle never signs in from the one before; the processor time and the steps are
//    taken in two runs of the same seed, so the step clock is not counted as the server's; a
//    digest of the first 20 seeds' courses
//    (turns, every unit's last bars, the winner) and one of the timed seeds' courses, both of which
//    a change of speed must leave as they were;
//  - the computer opponent's decision against known spells x targets, as a ratio to 1 x 1;
//  - chest and loot generation against a 1000-item catalogue, the worst chest against an ordinary
//    one; fighter-opponent generation against a creature's.
// Ratios come from the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "arena/data/LobbyContent.h"
#include "arena/rules/DropGenerator.h"
#include "arena/rules/ItemCatalog.h"
#include "arena/server/battle/BattleAI.h"
#include "arena/server/battle/BattleInstance.h"
#include "arena/server/battle/EnemyCreator.h"
#include "bench/BenchCatalog.h"
#include "arena/server/battle/EnemyGenerator.h"
#include "arena/server/battle/EnemyInstance.h"
#include "arena/server/player/CharacterManager.h"
#include "arena/server/player/PlayerInstance.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Random.h"
#include "platform/base/Ref.h"
#include "platform/base/Time.h"
#include "platform/store/EncryptedStore.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace arena::server;

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double CpuMicros() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// The kernel's share of the process's processor time so far (the store's file writes and syncs).
double KernelMicros() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_stime.tv_sec) * 1e6 + static_cast<double>(u.ru_stime.tv_usec);
}

// The shipped data and a scratch device store for the end-of-battle saves.
struct Data {
  Data() : dir((std::filesystem::temp_directory_path() / ("arena-battle-bench-" + std::to_string(getpid()))).string()) {
    FreshStore();
    LobbyContent::LoadInternalData();
    LobbyContent::LoadInternalCatalog();
  }
  // An empty device store: the next player starts with nothing saved.
  void FreshStore() {
    platform::EncryptedStore::SetShared(nullptr);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    platform::EncryptedStore::SetShared(std::make_unique<platform::EncryptedStore>(dir));
  }
  ~Data() {
    LobbyContent::Clear();
    platform::EncryptedStore::SetShared(nullptr);
    std::filesystem::remove_all(dir);
  }
  std::string dir;
};

StageEnemy Entry(UnitNameType kind) {
  StageEnemy e;
  e.UnitType = static_cast<int32_t>(kind);
  return e;
}

// Confirms every snapshot as soon as the call that sent it has returned; reads none, as a
// headless battle has no screen to draw them.
class InstantScreen : public platform::Lifetimed {
 public:
  InstantScreen() { BattleInstance::OnBattleEventSent.Add(this, [this](int32_t id) { pending.push_back(id); }); }
  std::vector<int32_t> pending;
};

struct Course {
  bool finished = false;
  int32_t turns = 0;
  uint64_t digest = 0;
};

void Mix(uint64_t& h, uint64_t v) { h = (h ^ v) * 1099511628211ull; }

// One battle from a fresh player; each step's time goes to steps.
Course RunBattle(uint64_t seed, std::vector<double>* steps) {
  platform::Random::Seed(seed);
  platform::Time::Reset();
  PlayerInstance player;
  std::vector<CharacterInstance*> fighters;
  for (ClassType c : {ClassType::Warrior, ClassType::Mage, ClassType::Rogue})
    fighters.push_back(player.CharacterManager->AddNewCharacter("Fighter", c, CharacterCreationData{}, nullptr));
  GameLobbyPreferenceData prefs;
  prefs.GameType = static_cast<int32_t>(GameType::StoryMode);
  prefs.ArenaID = 105;
  prefs.LevelAvg = 20;
  BattleInstance room(GameType::StoryMode, &player);
  room.GameLobbyPreferenceData = prefs;
  std::vector<BattleInstance::UnitPtr> team0, team1;
  for (CharacterInstance* f : fighters) team0.push_back(std::make_shared<EnemyInstance>(&room, f, 0));
  for (UnitNameType kind : {UnitNameType::Blob_Green_Giant, UnitNameType::Skeleton_Mage, UnitNameType::Skeleton_Mage_Golden,
                            UnitNameType::Goblin_Mage_Golden, UnitNameType::Goblin_Archer_Golden,
                            UnitNameType::Goblin_Berserker_Golden}) {
    StageEnemy entry = Entry(kind);
    if (auto enemy = EnemyCreator::GenerateEnemy(true, &entry, &room)) team1.push_back(enemy);
  }
  room.InstantiateEnemies(team0, nullptr);
  room.InstantiateEnemies(team1, nullptr);
  InstantScreen screen;
  // A unit's turn begins when the acting unit changes.
  int32_t turns = 0;
  std::string acting;
  // Without a list to fill the clock is not read: the processor-time pass then counts the server alone.
  auto timed = [&](auto&& call) {
    if (steps) {
      const auto t0 = Clock::now();
      call();
      steps->push_back(Micros(Clock::now() - t0));
    } else {
      call();
    }
    if (room.BattleController->CurrentTurnCharacterId != acting) {
      acting = room.BattleController->CurrentTurnCharacterId;
      if (!acting.empty()) ++turns;
    }
  };
  timed([&] { room.OnPlayerLoadedBattleScene(); });
  // The confirmations are taken in turns from two lists that keep their room, so the screen
  // stand-in allocates nothing a step.
  std::vector<int32_t> confirming;
  for (int32_t frame = 0; frame < 40000 && !room.IsCompleted(); ++frame) {
    platform::Time::Advance(0.5f);
    timed([&] { room.BattleController->UpdateBattleController(platform::Time::GameTime()); });
    for (int32_t k = 0; k < 1000 && !screen.pending.empty(); ++k) {
      confirming.clear();
      confirming.swap(screen.pending);
      for (int32_t id : confirming) timed([&] { room.OnEventResponse(id); });
    }
  }
  Course course;
  course.finished = room.IsCompleted();
  course.turns = turns;
  course.digest = 14695981039346656037ull;
  Mix(course.digest, static_cast<uint64_t>(course.turns));
  Mix(course.digest, static_cast<uint64_t>(player.EndGameData.GameEndType));
  for (UnitInstance* unit : room.Units()) {
    for (float bar : {unit->HP(), unit->MP(), unit->SP()}) Mix(course.digest, static_cast<uint64_t>(static_cast<int64_t>(bar * 1000)));
    Mix(course.digest, unit->IsAlive ? 1 : 2);
  }
  return course;
}

void BM_WholeBattle3v6(benchmark::State& state) {
  Data data;
  std::vector<double> steps;
  uint64_t digest = 0;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    data.FreshStore();
    Mix(digest, RunBattle(seed, nullptr).digest);
  }
  uint64_t seed = 1;
  int64_t unfinished = 0, turns = 0;
  uint64_t timedDigest = 0;
  double cpu = 0, kernel = 0;
  int64_t stepPassDiffers = 0;
  for (auto _ : state) {
    state.PauseTiming();
    data.FreshStore();
    state.ResumeTiming();
    // Processor time with no clock read inside the battle.
    const double c0 = CpuMicros(), k0 = KernelMicros();
    const Course course = RunBattle(seed, nullptr);
    cpu += CpuMicros() - c0;
    kernel += KernelMicros() - k0;
    unfinished += course.finished ? 0 : 1;
    turns += course.turns;
    Mix(timedDigest, course.digest);
    // The same battle again from a fresh store, each step timed on the wall clock; its reads and
    // list stay out of the processor figure and the battle's own time.
    state.PauseTiming();
    data.FreshStore();
    if (RunBattle(seed, &steps).digest != course.digest) ++stepPassDiffers;
    state.ResumeTiming();
    ++seed;
  }
  std::sort(steps.begin(), steps.end());
  const double median = steps.empty() ? 0 : steps[steps.size() / 2];
  const double p99 = steps.empty() ? 0 : steps[std::min(steps.size() - 1, steps.size() * 99 / 100)];
  state.counters["battles_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["step_median_us"] = median;
  state.counters["step_p99_us"] = p99;
  state.counters["p99_step_vs_16ms_frame"] = p99 / 16000.0;
  state.counters["steps_per_battle"] = static_cast<double>(steps.size()) / static_cast<double>(state.iterations());
  state.counters["unfinished"] = static_cast<double>(unfinished);
  state.counters["step_pass_differs"] = static_cast<double>(stepPassDiffers);
  state.counters["turns_per_battle"] = static_cast<double>(turns) / static_cast<double>(state.iterations());
  state.counters["cpu_us_per_turn"] = turns > 0 ? cpu / static_cast<double>(turns) : 0;
  state.counters["kernel_us_per_turn"] = turns > 0 ? kernel / static_cast<double>(turns) : 0;
  state.counters["course_digest_20"] = static_cast<double>(digest % 1000000007ull);
  state.counters["course_digest_timed"] = static_cast<double>(timedDigest % 1000000007ull);
}
// A fixed set of seeds, so the figures do not depend on how many battles the library chooses to run.
BENCHMARK(BM_WholeBattle3v6)->Iterations(200)->Unit(benchmark::kMillisecond);

// The decision of one unit knowing `spells` catalogue spells, facing `targets` enemies.
double DecisionMicros(int32_t spells, int32_t targets, int32_t repeats) {
  PlayerInstance player;
  BattleInstance room(GameType::StoryMode, &player);
  GameLobbyPreferenceData prefs;
  prefs.GameType = static_cast<int32_t>(GameType::StoryMode);
  prefs.ArenaID = 105;
  room.GameLobbyPreferenceData = prefs;
  StageEnemy mage = Entry(UnitNameType::Skeleton_Mage);
  auto acting = EnemyCreator::GenerateEnemy(true, &mage, &room);
  std::vector<SpellData> known;
  for (const auto& entry : ItemCatalog::Instance()->Spells()) {
    if (static_cast<int32_t>(known.size()) >= spells) break;
    if (!entry->CustomCatalogSpellData || entry->CustomCatalogSpellData->rarity == 6) continue;
    SpellData s;
    s.ItemId = entry->ItemId();
    known.push_back(s);
  }
  acting->InitSpells(&known);
  acting->DefaultData.TeamId = 0;
  room.InstantiateEnemies({acting}, nullptr);
  std::vector<BattleInstance::UnitPtr> foes;
  for (int32_t t = 0; t < targets; ++t) {
    StageEnemy rat = Entry(UnitNameType::Rat);
    foes.push_back(EnemyCreator::GenerateEnemy(true, &rat, &room));
  }
  room.InstantiateEnemies(foes, nullptr);
  room.BattleController->CurrentTurnCharacterId = acting->CharacterId;
  const auto t0 = Clock::now();
  for (int32_t i = 0; i < repeats; ++i) benchmark::DoNotOptimize(acting->AI().GetTurnAction());
  return Micros(Clock::now() - t0) / repeats;
}

void BM_AIDecision(benchmark::State& state) {
  Data data;
  const auto spells = static_cast<int32_t>(state.range(0)), targets = static_cast<int32_t>(state.range(1));
  platform::Random::Seed(4);
  double base = 0, measured = 0;
  for (auto _ : state) {
    base += DecisionMicros(1, 1, 50);
    measured += DecisionMicros(spells, targets, 50);
  }
  state.counters["decision_us"] = measured / static_cast<double>(state.iterations());
  state.counters["vs_1x1"] = measured / base;
}
BENCHMARK(BM_AIDecision)->ArgsProduct({{1, 4, 8, 16}, {1, 3, 6}})->Unit(benchmark::kMillisecond);

// --- Generation --------------------------------------------------------------------------------

// 1000 items of every kind and level, the shipped spells and characters kept.
std::vector<CatalogItem> ThousandItems(bool barren) {
  std::vector<CatalogItem> items;
  for (int i = 0; i < 1000; ++i)
    items.push_back(barren ? CatalogEntry(5000 + i, ItemType::Purchasable_Stackable, ItemSubType::NoneConsumable, RarityType::EpicOrBoss, 1)
                           : CatalogEntry(5000 + i, static_cast<ItemType>(i % 19), static_cast<ItemSubType>((i / 19) % 10),
                                  static_cast<RarityType>(i % 7), i % 61));
  std::set<std::string> kept;
  for (const auto* list : {&ItemCatalog::Instance()->Spells(), &ItemCatalog::Instance()->Characters()})
    for (const auto& entry : *list)
      if (kept.insert(entry->ItemId()).second) items.push_back(*entry->CatalogItem());
  return items;
}

void BM_ChestAndLoot1000(benchmark::State& state) {
  Data data;
  const ItemCatalog* shipped = ItemCatalog::Instance();
  ItemCatalog mixed, barren;
  mixed.Load(ThousandItems(false), nullptr);
  barren.Load(ThousandItems(true), nullptr);
  platform::Random::Seed(2);
  double worst = 0, ordinary = 0, loot = 0;
  std::vector<LootDropData> possible;
  for (int i = 0; i < 20; ++i) possible.push_back(LootDropData{std::to_string(5000 + i * 37), 40});
  for (auto _ : state) {
    ItemCatalog::SetInstance(&barren);
    auto t0 = Clock::now();
    benchmark::DoNotOptimize(DropGenerator::GetChestDrop(5));
    ItemCatalog::SetInstance(&mixed);
    auto t1 = Clock::now();
    benchmark::DoNotOptimize(DropGenerator::GetChestDrop(5));
    auto t2 = Clock::now();
    for (int level : {1, 20, 40, 60})
      benchmark::DoNotOptimize(DropGenerator::GetSelectedLoot(level, &possible, true));
    auto t3 = Clock::now();
    worst += Micros(t1 - t0);
    ordinary += Micros(t2 - t1);
    loot += Micros(t3 - t2) / 4;
  }
  ItemCatalog::SetInstance(shipped);
  const auto n = static_cast<double>(state.iterations());
  state.counters["worst_chest_us"] = worst / n;
  state.counters["worst_vs_ordinary_chest"] = worst / ordinary;
  state.counters["loot_us"] = loot / n;
}
BENCHMARK(BM_ChestAndLoot1000)->Unit(benchmark::kMillisecond);

void BM_FighterOpponentGeneration(benchmark::State& state) {
  Data data;
  const ItemCatalog* shipped = ItemCatalog::Instance();
  ItemCatalog mixed;
  mixed.Load(ThousandItems(false), nullptr);
  ItemCatalog::SetInstance(&mixed);
  platform::Random::Seed(3);
  ArenaData arena;
  arena.ArenaID = 8;
  for (int s = 0; s < 5; ++s) arena.StageData.push_back(StageData{});
  double fighter = 0, creature = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    EnemyGenerator opponent(Entry(UnitNameType::VarrinAI), &arena, 4);
    benchmark::DoNotOptimize(opponent.GetEnemyData());
    auto t1 = Clock::now();
    EnemyGenerator rat(Entry(UnitNameType::Rat), &arena);
    benchmark::DoNotOptimize(rat.GetEnemyData());
    auto t2 = Clock::now();
    fighter += Micros(t1 - t0);
    creature += Micros(t2 - t1);
  }
  ItemCatalog::SetInstance(shipped);
  state.counters["fighter_us"] = fighter / static_cast<double>(state.iterations());
  state.counters["fighter_vs_creature"] = fighter / creature;
}
BENCHMARK(BM_FighterOpponentGeneration)->Unit(benchmark::kMicrosecond);

}  // namespace
