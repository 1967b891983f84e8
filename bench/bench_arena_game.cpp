// The arena game as a player meets it, each figure a ratio measured in the same run:
// - start-up, from nothing to the first frame on which the title takes a tap (its Play button is
//   what a tap at its middle reaches), headless, against the 300 ms target;
// - the peak resident memory of the executable playing the arena's scripted walks (scripts/walks/:
//   a new account signed in offline; a fighter made, the lobby, the tile world and back; the first
//   stage won and back in the lobby) against
//   that of the executable stopped after 3 frames; each program's own high-water mark;
// - the title left idle (nothing moves on it), its median frame against the 16.7 ms of a 60 Hz
//   frame: a still screen should cost what keeping its last frame costs.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/ArenaScreenTour.h"
#include "arena/client/kit/menu/Menu.h"
#include "arena/client/shell/MenuManagerMediator.h"
#include "bench/FrameBudget.h"
#include "bench/PeakResident.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace {

using bench::MiB;
using bench::PeakResident;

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

void BM_ArenaIdleTitleFrame(benchmark::State& state) {
  Headless();
  ArenaScreenTour tour(1920, 1080);
  for (int run = 0; run < 1800 && !TitleTakesATap(); ++run) tour.Step();
  if (!TitleTakesATap()) {
    state.SkipWithError("the title never took a tap");
    return;
  }
  tour.Step(180);  // whatever plays as the title comes in has played
  std::vector<double> frames;
  const long long keptBefore = platform::RenderSystem::FramesKept();
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    tour.Step();
    frames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
  }
  const double count = static_cast<double>(frames.size());
  ReportFrameBudget(state, frames, 1.0 / 60.0);
  // The share of the frames that kept the last frame's pixels.
  if (count > 0) state.counters["kept"] = static_cast<double>(platform::RenderSystem::FramesKept() - keptBefore) / count;
}
BENCHMARK(BM_ArenaIdleTitleFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

// A walk and the seed and frames of the command its file gives.
struct Walk {
  const char* file;
  const char* seed;
  int frames;
};
constexpr Walk kWalks[] = {
    {"arena-sign-in.txt", "3", 480}, {"arena-world.txt", "3", 1740}, {"arena-first-stage.txt", "6", 5460}};

void BM_ArenaRoadMemory(benchmark::State& state) {
  Headless();
  namespace fs = std::filesystem;
  const fs::path data = fs::temp_directory_path() / ("zorv-arena-bench-" + std::to_string(getpid()));
  long long start = 0, peak = 0;
  for (auto _ : state) {
    std::error_code ec;
    fs::remove_all(data, ec);
    start = PeakResident(ZORV_EXECUTABLE, {"--game", "arena", "--headless", "--seed", "3", "--data-dir", (data / "start").string(),
                          "--frames", "3"});
    for (const Walk& walk : kWalks) {
      const long long used = PeakResident(ZORV_EXECUTABLE, {"--game", "arena", "--headless", "--seed", walk.seed, "--fixed-dt", "0.0166667",
                                           "--data-dir", (data / walk.file).string(), "--script",
                                           std::string(ZORV_WALKS) + "/" + walk.file, "--frames",
                                           std::to_string(walk.frames)});
      state.counters[std::string(walk.file, std::string(walk.file).size() - 4) + "_MiB"] = MiB(used);
      peak = used < 0 || peak < 0 ? -1 : std::max(peak, used);
    }
  }
  std::error_code ec;
  fs::remove_all(data, ec);
  if (start <= 0 || peak <= 0) {
    state.SkipWithError("the executable did not run through");
    return;
  }
  state.counters["ratio"] = static_cast<double>(peak) / static_cast<double>(start);
  state.counters["peak_MiB"] = MiB(peak);
  state.counters["start_MiB"] = MiB(start);
}
BENCHMARK(BM_ArenaRoadMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
