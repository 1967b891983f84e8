// The Zorv game as a player meets it, each figure a ratio measured in the same run:
// - start-up: from nothing to the first frame on which a screen takes input, headless, against
//   the 300 ms target;
// - the map screen's frame (simulate and draw at 1920x1080, the busiest screen outside the fight)
//   against the 16.7 ms of a 60 Hz frame;
// - the peak resident memory of the executable walking a new run (scripts/walks/zorv-new-run.txt)
//   against that of the same executable stopped after its first frames.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ScreenTour.h"

namespace {

constexpr double kStartTarget = 0.300;
constexpr double kFrameBudget = 1.0 / 60.0;

void Headless() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

void BM_StartUpToFirstScreen(benchmark::State& state) {
  Headless();
  double total = 0;
  int runs = 0, frames = 0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    ScreenTour tour(1920, 1080);
    if (!tour.StartGame()) {
      state.SkipWithError("the game showed no screen");
      return;
    }
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    frames += tour.FramesRun();
    ++runs;
  }
  if (runs == 0) return;
  state.counters["ratio"] = total / runs / kStartTarget;
  state.counters["frames"] = static_cast<double>(frames) / runs;
}
BENCHMARK(BM_StartUpToFirstScreen)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_MapScreenFrame(benchmark::State& state) {
  Headless();
  ScreenTour tour(1920, 1080);
  if (!tour.StartGame() || !tour.ShowScreen(MiniGameType::NodeMap)) {
    state.SkipWithError("the map screen did not come up");
    return;
  }
  double total = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    tour.Step();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    ++frames;
  }
  if (frames > 0) state.counters["ratio"] = total / static_cast<double>(frames) / kFrameBudget;
}
BENCHMARK(BM_MapScreenFrame)->MinTime(2.0)->Unit(benchmark::kMillisecond);

// Peak resident set of the executable run with `args`, in bytes; -1 when it did not run through.
long long PeakResident(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(ZORV_EXECUTABLE));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    // The walk's log is not the benchmark's output.
    if (FILE* quiet = std::freopen("/dev/null", "w", stdout)) (void)quiet;
    if (FILE* quiet = std::freopen("/dev/null", "w", stderr)) (void)quiet;
    execv(ZORV_EXECUTABLE, argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return static_cast<long long>(usage.ru_maxrss) * 1024;  // kilobytes on Linux
}

void BM_NewRunWalkMemory(benchmark::State& state) {
  Headless();
  namespace fs = std::filesystem;
  const fs::path data = fs::temp_directory_path() / ("zorv-bench-" + std::to_string(getpid()));
  long long start = 0, walk = 0;
  for (auto _ : state) {
    std::error_code ec;
    fs::remove_all(data, ec);
    start = PeakResident({"--headless", "--seed", "7", "--data-dir", (data / "start").string(), "--frames", "3"});
    walk = PeakResident({"--headless", "--seed", "7", "--data-dir", (data / "walk").string(), "--script",
                         std::string(ZORV_WALKS) + "/zorv-new-run.txt", "--frames", "3800"});
  }
  std::error_code ec;
  fs::remove_all(data, ec);
  if (start <= 0 || walk <= 0) {
    state.SkipWithError("the executable did not run through");
    return;
  }
  state.counters["ratio"] = static_cast<double>(walk) / static_cast<double>(start);
  state.counters["walk_MiB"] = static_cast<double>(walk) / (1024.0 * 1024.0);
  state.counters["start_MiB"] = static_cast<double>(start) / (1024.0 * 1024.0);
}
BENCHMARK(BM_NewRunWalkMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
