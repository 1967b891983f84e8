/*
 * Spreads one 64-bit seed over the generator's four 32-bit state words, so equal seeds give equal
 * draws.
 */
#include "platform/base/Random.h"

namespace platform {
namespace {

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

void RandomStream::Seed(uint64_t seed) {
  _seed = seed;
  uint64_t x = seed;
  uint64_t a = SplitMix(x), b = SplitMix(x);
  _state.s[0] = static_cast<uint32_t>(a);
  _state.s[1] = static_cast<uint32_t>(a >> 32);
  _state.s[2] = static_cast<uint32_t>(b);
  _state.s[3] = static_cast<uint32_t>(b >> 32);
  // An all-zero state would stay zero through every Next, so one word is set to 1.
  if ((_state.s[0] | _state.s[1] | _state.s[2] | _state.s[3]) == 0) _state.s[0] = 1;
}

}  // namespace platform
