#pragma once
// Random draws. Our own generator (xoshiro128**) so a seed gives the same draws on every platform.
// RandomStream is the generator as a value: whatever must replay on its own (a battle) owns one.
// Random is the shared stream everything else draws from; seeded from --seed or the clock; tests
// seed it.
#include <cstdint>

namespace platform {

class RandomStream {
 public:
  struct State {
    uint32_t s[4];
  };

  RandomStream() = default;
  explicit RandomStream(uint64_t seed) { Seed(seed); }

  void Seed(uint64_t seed);
  uint64_t CurrentSeed() const { return _seed; }
  // Uniform in [min, max); min when max <= min.
  int32_t Range(int32_t min, int32_t max);
  // Uniform in [min, max], both ends included.
  float Range(float min, float max);
  // Uniform in [0, 1], both ends included.
  float Value();
  // Raw 32-bit draw.
  uint32_t Next();
  // Saves and restores the generator (a replay can rewind).
  State GetState() const { return _state; }
  void SetState(const State& state) { _state = state; }

 private:
  State _state{{0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x85A308D3u}};
  uint64_t _seed = 0;
};

class Random {
 public:
  using State = RandomStream::State;
  // The shared stream.
  static RandomStream& Shared();

  static void Seed(uint64_t seed) { Shared().Seed(seed); }
  static uint64_t CurrentSeed() { return Shared().CurrentSeed(); }
  static int32_t Range(int32_t min, int32_t max) { return Shared().Range(min, max); }
  static float Range(float min, float max) { return Shared().Range(min, max); }
  static float Value() { return Shared().Value(); }
  static uint32_t Next() { return Shared().Next(); }
  static State GetState() { return Shared().GetState(); }
  static void SetState(const State& state) { Shared().SetState(state); }
};

}  // namespace platform
