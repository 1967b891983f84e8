#include "platform/base/Random.h"

namespace platform {
namespace {

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

RandomStream& Random::Shared() {
  static RandomStream shared;
  return shared;
}

void RandomStream::Seed(uint64_t seed) {
  _seed = seed;
  uint64_t x = seed;
  uint64_t a = SplitMix(x), b = SplitMix(x);
  _state.s[0] = static_cast<uint32_t>(a);
  _state.s[1] = static_cast<uint32_t>(a >> 32);
  _state.s[2] = static_cast<uint32_t>(b);
  _state.s[3] = static_cast<uint32_t>(b >> 32);
  if ((_state.s[0] | _state.s[1] | _state.s[2] | _state.s[3]) == 0) _state.s[0] = 1;
}

uint32_t RandomStream::Next() {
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

int32_t RandomStream::Range(int32_t min, int32_t max) {
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
  // Multiply-shift keeps the draw uniform enough and costs one draw, so draw counts stay predictable.
  uint64_t r = (static_cast<uint64_t>(Next()) * span) >> 32;
  return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>(r));
}

float RandomStream::Value() {
  // 24 bits map exactly onto [0, 1] with both ends reachable.
  return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1u);
}

float RandomStream::Range(float min, float max) {
  float v = min + (max - min) * Value();
  if (min <= max) {
    if (v < min) v = min;
    if (v > max) v = max;
  }
  return v;
}

}  // namespace platform
