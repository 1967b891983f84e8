// One frame of the fight screen at 1920x1080 (simulate plus software render), headless and in a
// window drawn by SDL's software renderer, with the opponent fighting, the crowd throwing and the
// heads-up display live. The counter "budget" is the median frame time of the run over the 16.7 ms
// frame budget.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "bench/FrameBudget.h"
#include "zorv/boxing/BoxerTemplates.h"
#include "zorv/boxing/ZorvBoxingManager.h"
#include "zorv/fight/Boxing_MiniGame.h"
#include "zorv/fight/FightScreens.h"
#include "zorv/fight/SpectatorObjectManager.h"
#include "zorv/play/PlayFixture.h"

namespace {

constexpr double kBudget = 1.0 / 60.0;

// The fight as headless (`window` false) or in a window drawn by SDL's software renderer, as on a
// machine without a GPU.
void FightFrame(benchmark::State& state, bool window) {
  if (window) setenv("SDL_VIDEODRIVER", "dummy", 0);  // a window with no display and no GPU
  PlayArea area({.width = 1920, .height = 1080, .window = window});
  ZorvCatalogue::LoadEffects();
  ZorvBoxingManager::LoadData();
  ZorvGameManager::LoadItems();
  RegisterBoxerTemplates();
  RegisterFightScreens();
  auto node = std::make_shared<NodeData>();
  node->NodeType = static_cast<int32_t>(NodeType::Varrin);
  ZorvGameManager::GameData->CurrentNode = node;
  MiniGameManager::GoToMiniGame(MiniGameType::Boxing, false);
  area.app->Step(3);
  auto* screen = dynamic_cast<Boxing_MiniGame*>(MiniGameManager::MiniGame());
  if (!screen || !screen->Opponent) {
    state.SkipWithError("the fight did not open");
    return;
  }
  if (window && area.app->App().IsHeadless()) {
    state.SkipWithError("no window could be opened");
    return;
  }
  std::vector<double> frames;
  int n = 0;
  for (auto _ : state) {
    // Keep the player standing (nobody punches the opponent) and something in the air.
    state.PauseTiming();
    ZorvGameManager::AddHP(100000, true, false);
    if (n++ % 30 == 0) {
      if (node->BoxerData) node->BoxerData->GoldBonusMax = 200;
      SpectatorObjectManager::Toss(n % 60 == 1 ? SpectatoObjectType::Coin : SpectatoObjectType::HP);
    }
    state.ResumeTiming();
    const auto begin = std::chrono::steady_clock::now();
    area.app->Step(1);
    frames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
  }
  ReportFrameBudget(state, frames, kBudget);
}

void BM_FightFrame(benchmark::State& state) { FightFrame(state, false); }
BENCHMARK(BM_FightFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

void BM_FightFrameSoftwareWindow(benchmark::State& state) { FightFrame(state, true); }
BENCHMARK(BM_FightFrameSoftwareWindow)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
