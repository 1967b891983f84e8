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
  // The draws are in line: battles roll them in their hottest loops.
  // Uniform in [min, max); min when max <= min.
  int32_t Range(int32_t min, int32_t max) {
    if (max <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    // Multiply-shift keeps the draw uniform enough and costs one draw, so draw counts stay predictable.
    uint64_t r = (static_cast<uint64_t>(Next()) * span) >> 32;
    return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>(r));
  }
  // Uniform in [min, max], both ends included.
  float Range(float min, float max) {
    float v = min + (max - min) * Value();
    if (min <= max) {
      if (v < min) v = min;
      if (v > max) v = max;
    }
    return v;
  }
  // Uniform in [0, 1], both ends included.
  float Value() {
    // 24 bits map exactly onto [0, 1] with both ends reachable.
    return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1u);
  }
  // Raw 32-bit draw.
  uint32_t Next() {
    uint32_t* s = _state.s;
    const uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
  }
  // Saves and restores the generator (a replay can rewind).
  State GetState() const { return _state; }
  void SetState(const State& state) { _state = state; }

 private:
  static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

  State _state{{0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x85A308D3u}};
  uint64_t _seed = 0;
};

class Random {
 public:
  using State = RandomStream::State;
  // The shared stream; constant-initialised, so it is there before any other static draws from it.
  static RandomStream& Shared() { return s_shared; }

  static void Seed(uint64_t seed) { Shared().Seed(seed); }
  static uint64_t CurrentSeed() { return Shared().CurrentSeed(); }
  static int32_t Range(int32_t min, int32_t max) { return Shared().Range(min, max); }
  static float Range(float min, float max) { return Shared().Range(min, max); }
  static float Value() { return Shared().Value(); }
  static uint32_t Next() { return Shared().Next(); }
  static State GetState() { return Shared().GetState(); }
  static void SetState(const State& state) { Shared().SetState(state); }

 private:
  static inline constinit RandomStream s_shared{};
};

}  // namespace platform
