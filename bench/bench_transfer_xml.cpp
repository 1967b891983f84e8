// The battle view writes every action in the older transfer format (and drops the text), so one
// write must stay a small part of a frame: the median write of one action against 0.17 ms, 1 % of
// a 60 Hz frame, as the "budget" ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "arena/data/transfer/ObjectSerializer.h"
#include "arena/data/transfer/TransferObjects.h"

namespace {

constexpr double kBudgetSeconds = 0.17e-3;

void BM_XMLSerializeBattleAction(benchmark::State& state) {
  transfer::PlayerActionEventObject action;
  action.actionName = 250;
  action.playerId = 3;
  action.actionType = 1;
  action.targetPlayerIds = std::vector<int32_t>{4, 5, 6};
  std::vector<double> writes;
  writes.reserve(static_cast<size_t>(state.max_iterations));
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    std::string text = transfer::ObjectSerializer::XMLSerialize(&action);
    benchmark::DoNotOptimize(text);
    writes.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
  }
  std::nth_element(writes.begin(), writes.begin() + writes.size() / 2, writes.end());
  const double median = writes[writes.size() / 2];
  state.counters["budget"] = median / kBudgetSeconds;
  state.counters["median_us"] = median * 1e6;
}
BENCHMARK(BM_XMLSerializeBattleAction)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
