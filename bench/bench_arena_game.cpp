// The arena game as a player meets it, as a ratio measured in the same run: start-up, from
// nothing to the first frame on which the title takes a tap (its Play button is what a tap at its
// middle reaches), headless, against the 300 ms target.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "app/ArenaScreenTour.h"
#include "arena/client/kit/Menu.h"
#include "arena/client/shell/MenuManagerMediator.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr double kStartTarget = 0.300;

void Headless() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// The title is up and its Play button is the first thing a tap at its middle reaches (no loading
// screen or fade over it).
bool TitleTakesATap() {
  MenuManagerMediator* menus = MenuManagerMediator::Instance();
  if (!menus || menus->CurrentMenuType() != kit::Menu::TypeOfMenu::TouchScreen || !menus->CurrentMenu()) return false;
  platform::SceneObject* play = menus->CurrentMenu()->Object()->FindChild("EnterButton");
  if (!play || !play->ActiveInHierarchy()) return false;
  platform::Graphic* hit = platform::EventSystem::Raycast(platform::RectTransform::Get(play)->ScreenRect().Center());
  for (platform::SceneObject* o = hit ? hit->Object() : nullptr; o; o = o->Parent())
    if (o == play) return true;
  return false;
}

void BM_ArenaStartUpToFirstInteractiveFrame(benchmark::State& state) {
  Headless();
  double total = 0;
  int runs = 0, frames = 0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    ArenaScreenTour tour(1920, 1080);
    int run = 0;
    while (run < 1800 && !TitleTakesATap()) {
      tour.Step();
      ++run;
    }
    if (!TitleTakesATap()) {
      state.SkipWithError("the title never took a tap");
      return;
    }
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    frames += run;
    ++runs;
  }
  if (runs == 0) return;
  state.counters["ratio"] = total / runs / kStartTarget;
  state.counters["frames"] = static_cast<double>(frames) / runs;
}
BENCHMARK(BM_ArenaStartUpToFirstInteractiveFrame)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
