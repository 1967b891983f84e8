#pragma once
// Whole numbers that never overflow: every float that becomes a whole number goes through
// SaturateCast, and arithmetic on values read from stored records goes through the saturating
// operations below. Both stop at the type's limits instead of wrapping (or being undefined).
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/base/Log.h"

namespace platform {

// Toward zero, held at the target's limits; NaN gives 0.
template <std::integral I = int32_t, std::floating_point F>
constexpr I SaturateCast(F value) {
  using L = std::numeric_limits<I>;
  if (value != value) return 0;
  // F(L::max()) rounds up to a power of two; everything below it fits.
  if (value >= static_cast<F>(L::max())) return L::max();
  if (value <= static_cast<F>(L::min())) return L::min();
  return static_cast<I>(value);
}

// Whole number to a narrower whole number, held at the target's limits.
template <std::integral I, std::integral J>
constexpr I SaturateCast(J value) {
  if (std::cmp_less(value, std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
  if (std::cmp_greater(value, std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
  return static_cast<I>(value);
}

// Nearest whole number (halves away from zero), held at the target's limits.
template <std::integral I = int32_t, std::floating_point F>
I SaturateRound(F value) {
  return SaturateCast<I>(std::round(value));
}
template <std::integral I = int32_t, std::floating_point F>
I SaturateFloor(F value) {
  return SaturateCast<I>(std::floor(value));
}
template <std::integral I = int32_t, std::floating_point F>
I SaturateCeil(F value) {
  return SaturateCast<I>(std::ceil(value));
}

template <std::integral I>
constexpr I SaturatingAdd(I a, I b) {
  I r{};
  if (!__builtin_add_overflow(a, b, &r)) return r;
  if constexpr (std::is_signed_v<I>) return b < 0 ? std::numeric_limits<I>::min() : std::numeric_limits<I>::max();
  return std::numeric_limits<I>::max();
}

template <std::integral I>
constexpr I SaturatingSub(I a, I b) {
  I r{};
  if (!__builtin_sub_overflow(a, b, &r)) return r;
  if constexpr (std::is_signed_v<I>) return b > 0 ? std::numeric_limits<I>::min() : std::numeric_limits<I>::max();
  return std::numeric_limits<I>::min();
}

template <std::integral I>
constexpr I SaturatingMul(I a, I b) {
  I r{};
  if (!__builtin_mul_overflow(a, b, &r)) return r;
  if constexpr (std::is_signed_v<I>) return (a < 0) != (b < 0) ? std::numeric_limits<I>::min() : std::numeric_limits<I>::max();
  return std::numeric_limits<I>::max();
}

namespace detail {
// One warning per kind of value for the life of the process: a damaged save would otherwise
// repeat it at every read.
inline void ReportClampedOnce(std::string_view what, std::string_view shown) {
  static std::mutex lock;
  static std::set<std::string, std::less<>> reported;
  std::lock_guard guard(lock);
  if (reported.contains(what)) return;
  reported.emplace(what);
  Log::Warning(std::string("stored ") + std::string(what) + " " + std::string(shown) +
               " is outside what the game can reach; read as the nearest limit");
}
}  // namespace detail

// A level, count or price read from a stored record, held to the range the game can reach
// (NaN reads as the low end). Values outside it are logged once per `what`.
template <class T>
T ClampStored(T value, T lo, T hi, std::string_view what) {
  if (value >= lo && value <= hi) return value;
  if constexpr (std::is_floating_point_v<T>)
    detail::ReportClampedOnce(what, value != value ? "NaN" : std::to_string(value));
  else
    detail::ReportClampedOnce(what, std::to_string(value));
  return value > hi ? hi : lo;
}

}  // namespace platform
