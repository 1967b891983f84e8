// The arena's tile world against the 16.7 ms of a 60 Hz frame, each figure a ratio to it (mean, p95
// and max of the samples, all measured in the same run): generating a world (100 seeds, with the
// allocations of one generation counted), painting the whole world with the rule tiles' first build
// and one cell, the worst paths (corner to corner, and a flood that cannot reach its target), 50
// enemies all searching in one frame, a fog refresh (and the first one with both layers filled), and
// the whole world screen's frame at 1920x1080 with the walker under way.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "arena/client/world/ambient/ChickenManager.h"
#include "arena/client/world/ambient/DailyChestManager.h"
#include "arena/client/world/ambient/FlyerManager.h"
#include "arena/client/world/ambient/PasserByManager.h"
#include "arena/client/world/cameras/CameraMediator.h"
#include "arena/client/world/cameras/HubCameraRig.h"
#include "arena/client/world/tileworld/CharacterController.h"
#include "arena/client/world/tileworld/SheetAutoTile.h"
#include "arena/client/world/tileworld/TileWorldView.h"
#include "arena/client/world/tileworld/WorldCameraController.h"
#include "arena/client/world/tileworld/WorldGrid.h"
#include "arena/data/FogMap.h"
#include "arena/data/MapGenerator.h"
#include "arena/data/PathFinder.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Tilemap.h"
#include "platform/scene/Templates.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"

namespace {
std::atomic<long> g_allocations{0};
// Out of line, so that the compiler, seeing a `new` released by a plain `free` once both are inlined
// into a caller, does not take the pair for a mismatch.
[[gnu::noinline]] void* Allocate(std::size_t size) { return std::malloc(size ? size : 1); }
[[gnu::noinline]] void Release(void* p) noexcept { std::free(p); }
}  // namespace

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }

using namespace platform;
using SteadyClock = std::chrono::steady_clock;
using TileNode = MapGenerator::TileNode;

namespace {

constexpr double kFrame = 1.0 / 60.0;

template <class F>
double Seconds(F&& f) {
  const auto begin = SteadyClock::now();
  f();
  return std::chrono::duration<double>(SteadyClock::now() - begin).count();
}

// Mean, 95th percentile and max of the samples, each over the frame.
void Report(benchmark::State& state, std::vector<double> samples, const char* prefix = "") {
  if (samples.empty()) return;
  std::sort(samples.begin(), samples.end());
  double sum = 0;
  for (double s : samples) sum += s;
  const std::string p(prefix);
  state.counters[p + "mean_ratio"] = sum / samples.size() / kFrame;
  state.counters[p + "p95_ratio"] = samples[std::min(samples.size() - 1, samples.size() * 95 / 100)] / kFrame;
  state.counters[p + "max_ratio"] = samples.back() / kFrame;
}

void Quiet() { Log::SetListener([](void*, LogLevel, const std::string&) {}); }

void BM_Generation100Seeds(benchmark::State& state) {
  Quiet();
  std::vector<double> samples;
  long allocations = 0;
  for (auto _ : state)
    for (uint64_t seed = 1; seed <= 100; ++seed) {
      Random::Seed(seed);
      const long before = g_allocations.load();
      samples.push_back(Seconds([] { MapGenerator gen; benchmark::DoNotOptimize(gen.NodeList.data()); }));
      allocations = std::max(allocations, g_allocations.load() - before);
    }
  Report(state, samples);
  state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(BM_Generation100Seeds)->Iterations(1)->Unit(benchmark::kMillisecond);

// A world painted as the grid paints it, on fresh rule tiles (their rules built from the sheets).
void BM_PaintWorld(benchmark::State& state) {
  testing::HeadlessApp app({.width = 1920, .height = 1080, .drawEveryFrame = false});
  Quiet();
  Random::Seed(4);
  MapGenerator gen;
  std::vector<double> full, cell;
  for (auto _ : state)
    for (int round = 0; round < 20; ++round) {
      SceneObject* root = SceneObject::Create("Maps");
      Tilemap* ground = SceneObject::Create("Ground", root)->AddComponent<Tilemap>();
      Tilemap* trees = SceneObject::Create("Trees", root)->AddComponent<Tilemap>();
      Tilemap* water = SceneObject::Create("Water", root)->AddComponent<Tilemap>();
      auto grass = std::make_shared<Tile>(Sprite::Load("TileSprites/Grass"));
      auto tree = std::make_shared<world::SheetAutoTile>();
      tree->_texture2D = "Trees";
      auto pond = std::make_shared<world::SheetAutoTile>();
      pond->_texture2D = "Water";
      full.push_back(Seconds([&] {
        std::vector<Vector3Int> g, t, w;
        std::vector<std::shared_ptr<TileBase>> gt, tt, wt;
        for (const TileNode* n : gen.NodeList) {
          const Vector3Int c{n->Position.x, n->Position.y};
          if (n->IsGround() || n->HasGroundNearby()) g.push_back(c), gt.push_back(grass);
          if (n->tileMapLayer == TileMapLayer::Wall) t.push_back(c), tt.push_back(tree);
          if (n->tileMapLayer == TileMapLayer::Water) w.push_back(c), wt.push_back(pond);
        }
        ground->SetTiles(g, gt);
        trees->SetTiles(t, tt);
        water->SetTiles(w, wt);
      }));
      // One cell changed afterwards: it and its neighbours resolve again.
      const TileNode* n = gen.NodeList[gen.NodeList.size() / 2 + round];
      cell.push_back(Seconds([&] { trees->SetTile({n->Position.x, n->Position.y}, tree); }));
      SceneObject::Destroy(root);
      app.Step(1);
    }
  Report(state, full, "full_");
  Report(state, cell, "cell_");
}
BENCHMARK(BM_PaintWorld)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WorstPaths(benchmark::State& state) {
  Quiet();
  std::vector<std::string> open(56, std::string(56, '.'));
  std::vector<std::string> pocket = open;
  for (int i = 20; i <= 24; ++i) pocket[20][i] = pocket[24][i] = pocket[i][20] = pocket[i][24] = '#';
  std::vector<double> corner, flood;
  for (auto _ : state)
    for (int round = 0; round < 200; ++round) {
      {
        auto world = MapGenerator::FromRows(open);
        PathFinder finder;
        corner.push_back(Seconds([&] { finder.GeneratePath({0.5f, 0.5f}, {55.5f, 55.5f}, true); }));
        benchmark::DoNotOptimize(finder.GetPath().size());
      }
      {
        auto world = MapGenerator::FromRows(pocket);
        PathFinder finder;
        flood.push_back(Seconds([&] { finder.GeneratePath({0.5f, 0.5f}, {22.5f, 33.5f}, true); }));
        benchmark::DoNotOptimize(finder.GetPath().size());
      }
    }
  Report(state, corner, "corner_");
  Report(state, flood, "flood_");
}
BENCHMARK(BM_WorstPaths)->Iterations(1)->Unit(benchmark::kMillisecond);

// Every one of 50 enemies scans in the same frame, sees the walker and asks for a path to it.
void BM_FiftyEnemiesRescan(benchmark::State& state) {
  Quiet();
  Random::Seed(9);
  MapGenerator gen;
  std::vector<TileNode*> area = gen.LargestGroundArea();
  const TileNode* walker = area[area.size() / 2];
  std::vector<const TileNode*> enemies;
  for (size_t i = 0; enemies.size() < 50; i = (i + 7) % area.size()) enemies.push_back(area[i]);
  std::vector<PathFinder> finders(50);
  std::vector<double> frames;
  for (auto _ : state)
    for (int frame = 0; frame < 120; ++frame)
      frames.push_back(Seconds([&] {
        for (size_t e = 0; e < enemies.size(); ++e) {
          const bool seen = Vector2::Distance(enemies[e]->Center, walker->Center) <= 20.f;
          if (seen) finders[e].GeneratePath(enemies[e]->Center, walker->Center, true);
        }
      }));
  Report(state, frames);
}
BENCHMARK(BM_FiftyEnemiesRescan)->Iterations(1)->Unit(benchmark::kMillisecond);

// The fog's refresh as the walker steps along its area, painted on two layers; and the first one,
// with both layers filled over the whole world.
void BM_FogRefresh(benchmark::State& state) {
  testing::HeadlessApp app({.width = 1920, .height = 1080, .drawEveryFrame = false});
  Quiet();
  Random::Seed(6);
  MapGenerator gen;
  std::vector<TileNode*> area = gen.LargestGroundArea();
  auto fogTile = std::make_shared<Tile>(Sprite::Load("TileSprites/Fog"));
  auto paint = [&](Tilemap& map, const std::vector<CellPoint>& clear, const std::vector<CellPoint>& cover) {
    std::vector<Vector3Int> at;
    std::vector<std::shared_ptr<TileBase>> tiles;
    for (CellPoint c : clear) at.push_back({c.x, c.y}), tiles.push_back(nullptr);
    for (CellPoint c : cover) at.push_back({c.x, c.y}), tiles.push_back(fogTile);
    map.SetTiles(at, tiles);
  };
  std::vector<double> first, refresh;
  for (auto _ : state)
    for (int round = 0; round < 10; ++round) {
      for (TileNode* t : gen.NodeList) t->SetTileVisibility(TileVisibility::Hidden);
      SceneObject* root = SceneObject::Create("Fog");
      Tilemap* fog = SceneObject::Create("Fog", root)->AddComponent<Tilemap>();
      Tilemap* dark = SceneObject::Create("Darkness", root)->AddComponent<Tilemap>();
      FogMap map;
      first.push_back(Seconds([&] {
        paint(*fog, {}, FogMap::InitializeFog());
        paint(*dark, {}, FogMap::InitializeFog());
        FogMap::Paint p;
        map.Refresh(area.front()->Position, p);
        paint(*fog, p.fogCleared, p.fogCovered);
        paint(*dark, p.darknessCleared, {});
      }));
      for (size_t i = 1; i < area.size() && i < 200; ++i)
        refresh.push_back(Seconds([&] {
          FogMap::Paint p;
          map.Refresh(area[i]->Position, p);
          paint(*fog, p.fogCleared, p.fogCovered);
          paint(*dark, p.darknessCleared, {});
        }));
      SceneObject::Destroy(root);
      app.Step(1);
    }
  Report(state, first, "first_");
  Report(state, refresh, "refresh_");
}
BENCHMARK(BM_FogRefresh)->Iterations(1)->Unit(benchmark::kMillisecond);

// The world screen at 1920x1080 (simulate plus software render), the walker sent across its area.
void BM_WorldFrame(benchmark::State& state) {
  testing::HeadlessApp app({.width = 1920, .height = 1080, .seed = 21});
  Quiet();
  world::RegisterWorldTileWorldScreens();
  world::TileWorldView* view = nullptr;
  app.BuildScene([&](Scene&) {
    Canvas* canvas = DefaultControls::CreateCanvas("Canvas", 10);
    view = Templates::Instantiate(world::TileWorldView::TEMPLATE, canvas->Object())->GetComponent<world::TileWorldView>();
  });
  app.Step(5);
  world::CharacterController* walker = view->Walker.Get();
  std::vector<TileNode*> area = MapGenerator::RoomTiles().nodes.empty() ? std::vector<TileNode*>{}
                                                                          : view->Grid->MapGenerator->LargestGroundArea();
  std::vector<double> frames;
  size_t next = 0;
  for (auto _ : state)
    for (int frame = 0; frame < 600; ++frame) {
      if (walker->State() != CharacterControllerState::Walking && !area.empty()) {
        next = (next + area.size() / 5 + 1) % area.size();
        walker->OnMouseClicked(area[next]->Center.x, area[next]->Center.y);
      }
      frames.push_back(Seconds([&] { app.Step(1); }));
    }
  Report(state, frames);
}
BENCHMARK(BM_WorldFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// The hub's base at 1920x1080 in full ambient life: the chickens, the street's 19 figures and the
// second crowd's 20, five flyers in each sky, the birds and three daily chests, with the parallax.
// With `life` false the same base without its ambient life: what the life itself costs.
void HubFrame(benchmark::State& state, bool life) {
  testing::HeadlessApp app({.width = 1920, .height = 1080, .seed = 5});
  Quiet();
  SceneObject* hub = nullptr;
  app.BuildScene([&](Scene&) {
    hub = SceneObject::Create("Hub");
    hub->AddComponent<HubCameraContextView>();
    hub->AddComponent<HubCameraPackage>();
    BuildHubCamera(*hub);
  });
  app.Step(3);
  if (CameraMediator* camera = CameraMediator::Instance()) camera->JumpTo(BackgroundTarget::MainBase);
  auto* crowd = hub->GetComponentInChildren<world::PasserByManager>(true);
  if (crowd) crowd->_generationTime = 0;
  for (world::FlyerManager* sky : hub->GetComponentsInChildren<world::FlyerManager>(true)) sky->StartAFlyer(2, false);
  if (auto* chests = hub->GetComponentInChildren<world::DailyChestManager>(true))
    for (const char* id : {"a", "b", "c"}) {
      InventoryItem item;
      item.Id = id;
      chests->CreateDailyChest(item);
    }
  app.Step(60);
  if (!life)
    if (SceneObject* ambient = SceneObject::Find("AmbientLife")) ambient->SetActive(false);
  std::vector<double> frames;
  for (auto _ : state)
    for (int frame = 0; frame < 600; ++frame) frames.push_back(Seconds([&] { app.Step(1); }));
  state.counters["street_by"] = crowd && life ? crowd->ActivePasserByCount() : 0;
  // The scaled copies of pictures held for later frames, at the end.
  state.counters["kept_copies_mib"] = static_cast<double>(Texture::VariantBytes()) / (1024.0 * 1024.0);
  Report(state, frames);
}
void BM_HubLifeFrame(benchmark::State& state) { HubFrame(state, true); }
void BM_HubBaseFrame(benchmark::State& state) { HubFrame(state, false); }
BENCHMARK(BM_HubLifeFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HubBaseFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
