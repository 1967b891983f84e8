#pragma once
// The two number tables the scrambler's key derivation draws on, built once per run.
#include <array>
#include <cstdint>

class SpecialNumber {
 public:
  static constexpr int32_t COUNT = 128;
  static constexpr int32_t FIB_MODULUS = 1009;

  // The first 128 primes, ascending (2 .. 719).
  static const std::array<int32_t, COUNT>& prime();
  // Fibonacci numbers 1, 1, 2, ... each reduced modulo FIB_MODULUS.
  static const std::array<int32_t, COUNT>& fib();
  static bool IsCreated() { return s_created; }
  static void Create();

 private:
  static inline bool s_created = false;
  static inline std::array<int32_t, COUNT> s_prime{};
  static inline std::array<int32_t, COUNT> s_fib{};
};
