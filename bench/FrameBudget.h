#pragma once
// The frame benchmarks' report: the median frame as "median_ms" and over the frame budget as "budget".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <vector>

// Frame times in seconds (reordered); returns the median, 0 with no frames (nothing reported).
inline double ReportFrameBudget(benchmark::State& state, std::vector<double>& frames, double budget) {
  if (frames.empty()) return 0;
  std::nth_element(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2), frames.end());
  const double median = frames[frames.size() / 2];
  state.counters["budget"] = median / budget;
  state.counters["median_ms"] = median * 1000;
  return median;
}
