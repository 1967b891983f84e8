#pragma once
// The one shared random source. Seeded from --seed or the clock; tests seed it.
// Our own generator (xoshiro128**) so a seed gives the same draws on every platform.
#include <cstdint>

namespace platform {

class Random {
 public:
  static void Seed(uint64_t seed);
  static uint64_t CurrentSeed();

  // Uniform in [min, max); min when max <= min.
  static int32_t Range(int32_t min, int32_t max);
  // Uniform in [min, max], both ends included.
  static float Range(float min, float max);
  // Uniform in [0, 1], both ends included.
  static float Value();

  // Raw 32-bit draw.
  static uint32_t Next();

  // Saves and restores the generator (a replay can rewind).
  struct State {
    uint32_t s[4];
  };
  static State GetState();
  static void SetState(const State& state);
};

}  // namespace platform
