// A full save of the shipped arena data set by the authoring tool (catalogue and title data,
// about 1 MB, committed as one authored set with every file flushed), against a 100 ms budget.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "arena/data/AuthoringDataSet.h"
#include "platform/base/Resources.h"

namespace {

constexpr double kBudget = 0.100;

void BM_SaveShippedSet(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("bench-authoring-" + std::to_string(::getpid()));
  fs::remove_all(root);
  platform::Resources::SetAuthoredRoot("");  // load the installed files
  AuthoringDataSet set;
  if (!set.LoadLocalData().ok) {
    state.SkipWithError("the shipped set does not load");
    return;
  }
  platform::Resources::SetAuthoredRoot(root.string());
  std::vector<double> saves;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    AuthoringOutcome saved = set.Save();
    saves.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    if (!saved.ok) state.SkipWithError("the save failed");
  }
  std::sort(saves.begin(), saves.end());
  if (!saves.empty()) {
    state.counters["budget"] = saves[saves.size() / 2] / kBudget;
    state.counters["median_ms"] = saves[saves.size() / 2] * 1000;
    state.counters["max_ms"] = saves.back() * 1000;
  }
  std::error_code ec;
  state.counters["MB"] = static_cast<double>(fs::file_size(*AuthoredFiles::PathInCurrentSet(AuthoringDataSet::CATALOG_FILE), ec) +
                                             fs::file_size(*AuthoredFiles::PathInCurrentSet(AuthoringDataSet::TITLE_DATA_FILE), ec)) /
                         1e6;
  platform::Resources::SetAuthoredRoot("");
  fs::remove_all(root);
}
BENCHMARK(BM_SaveShippedSet)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
