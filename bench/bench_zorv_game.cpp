// The Zorv game as a player meets it, each figure a ratio measured in the same run:
// - start-up: from nothing to the first frame on which a screen takes input, headless, against
//   the 300 ms target;
// - the busiest screen's frame (simulate and draw at 1920x1080): every screen and window of the
//   screenshot tour is timed for a few frames, then every window and the slowest few screens are
//   held for as many frames as the timed run (`<stop>_ms` each), and the slowest of those (named
//   first in the label) is timed alone against the 16.7 ms of a 60 Hz frame;
// - the peak resident memory of the executable playing the longest scripted walks
//   (scripts/walks/*.txt: a new run, a fight won, a fight lost to the game over), of one process
//   showing every screen and window of the tour and of a new run played from the title to the
//   credits, against that of the executable stopped after its first frames; each program's own
//   high-water mark.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/ScreenTour.h"
#include "bench/PeakResident.h"
#include "platform/render/RenderSystem.h"

namespace {

using bench::MiB;
using bench::PeakResident;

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
  const long long keptBefore = platform::RenderSystem::FramesKept();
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
  // Frames that drew what the frame before drew, and kept its pixels.
  state.counters["kept"] = static_cast<double>(platform::RenderSystem::FramesKept() - keptBefore) / runs;
}
BENCHMARK(BM_StartUpToFirstScreen)->Iterations(3)->Unit(benchmark::kMillisecond);

// Milliseconds with one decimal.
std::string Millis(double ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", ms);
  return text;
}

double SecondsOf(const std::function<void()>& run) {
  const auto begin = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// Seconds a frame of `stop` takes over `frames` frames, the screen brought back off the clock
// every 300 frames (a screen that plays out: a cutscene, an arcade round); negative when it did not
// come up.
double HeldFrame(ScreenTour& tour, const ScreenTour::Stop& stop, int frames) {
  if (!stop.show(tour)) return -1;
  double total = 0;
  for (int i = 0; i < frames; ++i) {
    if (i > 0 && i % 300 == 0 && !stop.show(tour)) return -1;
    total += SecondsOf([&] { tour.Step(); });
  }
  return total / frames;
}

void BM_BusiestScreenFrame(benchmark::State& state) {
  Headless();
  ScreenTour tour(1920, 1080);
  if (!tour.StartGame()) {
    state.SkipWithError("the game showed no screen");
    return;
  }
  // The survey: a few frames of each stop once its entrance has played. Its first frames are drawn
  // whole (nothing kept yet), so it ranks the windows over the map within a millisecond or two of
  // each other: every window, and the slowest other screens, are then held as long as the timed run.
  constexpr int kSurveyFrames = 30, kHeldFrames = 600;
  constexpr size_t kHeldScreens = 4;
  const std::vector<ScreenTour::Stop> stops = ScreenTour::Stops();
  std::vector<std::pair<double, const ScreenTour::Stop*>> survey;
  for (const ScreenTour::Stop& stop : stops) {
    if (!stop.show(tour)) continue;
    survey.emplace_back(SecondsOf([&] { tour.Step(kSurveyFrames); }) / kSurveyFrames, &stop);
  }
  std::sort(survey.begin(), survey.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<const ScreenTour::Stop*> held;
  size_t screens = 0;
  for (const auto& [seconds, stop] : survey)
    if (stop->name.starts_with("window-") || screens++ < kHeldScreens) held.push_back(stop);
  std::vector<std::pair<double, const ScreenTour::Stop*>> holds;
  for (const ScreenTour::Stop* stop : held) {
    const double seconds = HeldFrame(tour, *stop, kHeldFrames);
    if (seconds < 0) continue;
    holds.emplace_back(seconds, stop);
    state.counters[stop->name + "_ms"] = seconds * 1000;
  }
  std::sort(holds.begin(), holds.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  const ScreenTour::Stop* busiest = holds.empty() ? nullptr : holds.front().second;
  if (!busiest || !busiest->show(tour)) {
    state.SkipWithError("no screen came up");
    return;
  }
  double total = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    if (frames > 0 && frames % 300 == 0) {
      state.PauseTiming();
      busiest->show(tour);
      state.ResumeTiming();
    }
    total += SecondsOf([&] { tour.Step(); });
    ++frames;
  }
  // The busiest held stop, then the next ones with their held times.
  std::string label = busiest->name;
  for (size_t i = 1; i < std::min<size_t>(holds.size(), 4); ++i)
    label += (i == 1 ? "; then " : ", ") + holds[i].second->name + " " + Millis(holds[i].first * 1000) + " ms";
  state.SetLabel(label);
  if (frames > 0) state.counters["ratio"] = total / static_cast<double>(frames) / kFrameBudget;
  state.counters["survey_ms"] = survey.front().first * 1000;
}
// A fixed count: each run of the function surveys and holds every stop again.
BENCHMARK(BM_BusiestScreenFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

// A walk and the frames it needs at the fixed 1/60 s step (the first line of each walk says so).
struct Walk {
  const char* file;
  int frames;
};
constexpr Walk kWalks[] = {{"zorv-new-run.txt", 3800}, {"zorv-fight-win.txt", 9000}, {"zorv-fight-loss.txt", 14200}};

void BM_ScriptedRunMemory(benchmark::State& state) {
  Headless();
  namespace fs = std::filesystem;
  const fs::path data = fs::temp_directory_path() / ("zorv-bench-" + std::to_string(getpid()));
  long long start = 0, peak = 0, played = 0;
  for (auto _ : state) {
    std::error_code ec;
    fs::remove_all(data, ec);
    start = PeakResident(ZORV_EXECUTABLE,
                         {"--headless", "--seed", "7", "--data-dir", (data / "start").string(), "--frames", "3"});
    for (const Walk& walk : kWalks) {
      const long long used = PeakResident(
          ZORV_EXECUTABLE, {"--headless", "--seed", "7", "--fixed-dt", "0.0166667", "--data-dir",
                            (data / walk.file).string(), "--script", std::string(ZORV_WALKS) + "/" + walk.file,
                            "--frames", std::to_string(walk.frames)});
      state.counters[std::string(walk.file, std::string(walk.file).size() - 4) + "_MiB"] = MiB(used);
      peak = used < 0 || peak < 0 ? -1 : std::max(peak, used);
    }
    // Every screen and window one after the other in one process, as a long run meets them.
    const long long tour = PeakResident(ZORV_SCREENSHOTS, {(data / "tour").string()});
    state.counters["tour_MiB"] = MiB(tour);
    peak = tour < 0 || peak < 0 ? -1 : std::max(peak, tour);
    // A new run played through input alone from the title to the credits.
    played = PeakResident(ZORV_PLAYED_RUN, {(data / "played").string()});
    state.counters["played_run_MiB"] = MiB(played);
    peak = played < 0 || peak < 0 ? -1 : std::max(peak, played);
  }
  std::error_code ec;
  fs::remove_all(data, ec);
  if (start <= 0 || peak <= 0) {
    state.SkipWithError("the executable did not run through");
    return;
  }
  state.counters["ratio"] = static_cast<double>(peak) / static_cast<double>(start);
  if (played > 0) state.counters["played_run_ratio"] = static_cast<double>(played) / static_cast<double>(start);
  state.counters["peak_MiB"] = MiB(peak);
  state.counters["start_MiB"] = MiB(start);
}
BENCHMARK(BM_ScriptedRunMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
