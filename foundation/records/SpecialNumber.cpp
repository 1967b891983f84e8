#include "foundation/records/SpecialNumber.h"

#include <cstddef>

void SpecialNumber::Create() {
  if (s_created) return;
  int32_t found = 0;
  for (int32_t n = 2; found < COUNT; ++n) {
    bool isPrime = true;
    for (int32_t d = 2; d * d <= n && isPrime; ++d) isPrime = n % d != 0;
    if (isPrime) s_prime[static_cast<std::size_t>(found++)] = n;
  }
  s_fib[0] = 1;
  s_fib[1] = 1;
  for (std::size_t i = 2; i < COUNT; ++i) s_fib[i] = (s_fib[i - 1] + s_fib[i - 2]) % FIB_MODULUS;
  s_created = true;
}

const std::array<int32_t, SpecialNumber::COUNT>& SpecialNumber::prime() {
  Create();
  return s_prime;
}

const std::array<int32_t, SpecialNumber::COUNT>& SpecialNumber::fib() {
  Create();
  return s_fib;
}
