// Cost of the component passes of one frame when most components override no hook: 10,000
// components of which 100 override Tick, against the same 100 alone. The ratio is the counter
// "ratio" of the crowded run; the hook lists should keep it near 1.
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/core/SceneObject.h"
#include "platform/base/Time.h"
#include "platform/core/World.h"

namespace {

using namespace platform;

class Ticking : public Component {
 public:
  int ticks = 0;

 protected:
  void Tick() override { ++ticks; }
};

class Idle : public Component {};

void Build(int ticking, int idle) {
  World::Get().Reset();
  World::Get().CreateScene("Bench", 0);
  // Ten objects per parent, as screens nest them.
  SceneObject* parent = nullptr;
  const int total = ticking + idle, every = total / ticking;
  for (int i = 0; i < total; ++i) {
    if (i % 10 == 0) parent = SceneObject::Create("Group");
    SceneObject* o = SceneObject::Create("Item", parent);
    if (i % every == 0)
      o->AddComponent<Ticking>();
    else
      o->AddComponent<Idle>();
  }
}

// The world's component passes of one frame, as the application runs them.
void Frame() {
  World& w = World::Get();
  Time::Advance(1.f / 60.f);
  w.RunPhysicsTicks();
  w.RunFirstFrames();
  w.RunTicks();
  w.RunDelayedAndRoutines();
  w.RunLateTicks();
  w.RunEndOfFrame();
  w.FlushDestroyed();
}

double SecondsPerFrame(int frames) {
  auto begin = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) Frame();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() / frames;
}

void BM_FrameOnlyTicking(benchmark::State& state) {
  Build(100, 0);
  Frame();
  for (auto _ : state) Frame();
  World::Get().Reset();
}
BENCHMARK(BM_FrameOnlyTicking);

// Measures the lone 100 inside the same run, so the ratio compares like with like.
void BM_FrameCrowded(benchmark::State& state) {
  Build(100, 0);
  Frame();
  double alone = SecondsPerFrame(2000);
  Build(100, 9900);
  Frame();
  for (auto _ : state) Frame();
  double crowded = SecondsPerFrame(200);
  state.counters["ratio"] = crowded / alone;
  World::Get().Reset();
}
BENCHMARK(BM_FrameCrowded);

}  // namespace
