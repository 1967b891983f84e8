// One frame of the hub's inventory screen at 1920x1080 (simulate plus software render), headless:
// the fighter among its equipment, the 60-slot bag with the tour's sample items, the forge, and an
// item held over the fighter with its glows. The counter "budget" is the median frame time of the
// run over the 16.7 ms frame budget.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "arena/client/hub/items/ItemsScreens.h"
#include "arena/client/kit/items/ItemSlotScreens.h"
#include "arena/data/LobbyContent.h"
#include "bench/FrameBudget.h"
#include "platform/scene/Templates.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"

using namespace platform;

namespace {

constexpr double kBudget = 1.0 / 60.0;

void BM_ArenaHubInventoryFrame(benchmark::State& state) {
  testing::HeadlessApp app({.width = 1920, .height = 1080});
  LobbyContent::LoadInternalData();
  LobbyContent::LoadInternalCatalog();
  RegisterArenaItemSlotScreens();
  RegisterHubItemsScreens();
  app.BuildScene([&](Scene&) {
    Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
    Templates::Instantiate("Prefabs/Hub/Tour/Items/hub-inventory-held", canvas->Object());
  });
  app.Step(3);
  std::vector<double> frames;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    app.Step(1);
    frames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
  }
  ReportFrameBudget(state, frames, kBudget);
}
BENCHMARK(BM_ArenaHubInventoryFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
