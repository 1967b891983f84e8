#pragma once
// Frame time. Game code reads it; only the frame loop (and tests) write it. It is part of the
// running application's state, so a new start begins at frame 0 with a time scale of 1.
#include <cstdint>

#include "platform/base/AppState.h"

namespace platform {

class Time {
 public:
  static float DeltaTime() { return S().delta; }  // scaled
  static float UnscaledDeltaTime() { return S().unscaledDelta; }
  static float GameTime() { return S().time; }  // scaled seconds since start
  static float UnscaledTime() { return S().unscaledTime; }
  static float RealtimeSinceStartup() { return S().unscaledTime; }
  static int64_t FrameCount() { return S().frame; }
  static float TimeScale() { return S().scale; }
  static void SetTimeScale(float scale) { S().scale = scale < 0 ? 0 : scale; }
  static float FixedDeltaTime() { return S().fixed; }
  static void SetFixedDeltaTime(float step) { S().fixed = step > 0 ? step : S().fixed; }

  // Called once per frame by the frame loop with the real elapsed seconds.
  static void Advance(float unscaledDelta) {
    State& s = S();
    s.unscaledDelta = unscaledDelta;
    s.delta = unscaledDelta * s.scale;
    s.unscaledTime += unscaledDelta;
    s.time += s.delta;
    ++s.frame;
  }
  static void Reset() { S() = State{}; }

 private:
  struct State {
    float delta = 0, unscaledDelta = 0, time = 0, unscaledTime = 0;
    int64_t frame = 0;
    float scale = 1, fixed = 0.02f;
  };
  static State& S() { return AppState<State>(); }
};

}  // namespace platform
