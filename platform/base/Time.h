#pragma once
// Frame time. Game code reads it; only the frame loop (and tests) write it.
#include <cstdint>

namespace platform {

class Time {
 public:
  static float DeltaTime() { return s_delta; }          // scaled
  static float UnscaledDeltaTime() { return s_unscaledDelta; }
  static float GameTime() { return s_time; }            // scaled seconds since start
  static float UnscaledTime() { return s_unscaledTime; }
  static float RealtimeSinceStartup() { return s_unscaledTime; }
  static int64_t FrameCount() { return s_frame; }
  static float TimeScale() { return s_scale; }
  static void SetTimeScale(float scale) { s_scale = scale < 0 ? 0 : scale; }
  static float FixedDeltaTime() { return s_fixed; }
  static void SetFixedDeltaTime(float step) { s_fixed = step > 0 ? step : s_fixed; }

  // Called once per frame by the frame loop with the real elapsed seconds.
  static void Advance(float unscaledDelta) {
    s_unscaledDelta = unscaledDelta;
    s_delta = unscaledDelta * s_scale;
    s_unscaledTime += unscaledDelta;
    s_time += s_delta;
    ++s_frame;
  }
  static void Reset() {
    s_delta = s_unscaledDelta = s_time = s_unscaledTime = 0;
    s_frame = 0;
    s_scale = 1;
    s_fixed = 0.02f;
  }

 private:
  static inline float s_delta = 0, s_unscaledDelta = 0, s_time = 0, s_unscaledTime = 0;
  static inline int64_t s_frame = 0;
  static inline float s_scale = 1, s_fixed = 0.02f;
};

}  // namespace platform
