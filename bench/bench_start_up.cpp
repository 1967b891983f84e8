// Start-up of the real executable as a player meets it: from exec, on a fresh data folder, to the
// first frame on which each game's first screen takes input (the line the executable says once at
// that frame), headless, against the 120 ms target, as a ratio.
#include <benchmark/benchmark.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr double kStartTarget = 0.120;
constexpr const char* kInteractive = "first interactive frame";

// Seconds from exec to the executable's first-interactive line; -1 when it never said it. The run
// is stopped there (a stop signal, which it handles by closing normally).
double SecondsToFirstInteractiveFrame(const std::string& game, const std::string& dataDir) {
  int out[2];
  if (pipe(out) != 0) return -1;
  std::vector<std::string> args = {ZORV_EXECUTABLE, "--game", game, "--headless", "--seed", "3", "--data-dir", dataDir,
                                   "--frames", "900"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const auto begin = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    dup2(out[1], STDERR_FILENO);
    close(out[0]);
    close(out[1]);
    if (FILE* quiet = std::freopen("/dev/null", "w", stdout)) (void)quiet;
    execv(ZORV_EXECUTABLE, argv.data());
    _exit(127);
  }
  close(out[1]);
  double seconds = -1;
  std::string seen;
  char chunk[4096];
  for (ssize_t n; (n = read(out[0], chunk, sizeof chunk)) > 0;) {
    seen.append(chunk, static_cast<size_t>(n));
    if (seen.find(kInteractive) != std::string::npos) {
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      kill(child, SIGTERM);
      break;
    }
    // Only the tail can hold the start of a line cut in two.
    if (seen.size() > 8192) seen.erase(0, seen.size() - 64);
  }
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return seconds;
}

void BM_StartUpProcess(benchmark::State& state, const char* game) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  namespace fs = std::filesystem;
  const fs::path data = fs::temp_directory_path() / ("zorv-start-bench-" + std::to_string(getpid()));
  std::vector<double> runs;
  for (auto _ : state) {
    std::error_code ec;
    fs::remove_all(data, ec);
    const double seconds = SecondsToFirstInteractiveFrame(game, data.string());
    if (seconds < 0) {
      state.SkipWithError("the executable never reached its first interactive frame");
      break;
    }
    runs.push_back(seconds);
  }
  std::error_code ec;
  fs::remove_all(data, ec);
  if (runs.empty()) return;
  // The median: one run slowed by the machine's other work does not move it.
  std::sort(runs.begin(), runs.end());
  const double median = runs[runs.size() / 2];
  state.counters["ratio"] = median / kStartTarget;
  state.counters["median_ms"] = median * 1000;
  state.counters["best_ms"] = runs.front() * 1000;
}
BENCHMARK_CAPTURE(BM_StartUpProcess, arena, "arena")->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUpProcess, zorv, "zorv")->Iterations(9)->Unit(benchmark::kMillisecond);

}  // namespace
