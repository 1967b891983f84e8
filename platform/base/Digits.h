#pragma once
// Whole numbers with a separator between each group of three digits: 1234567 → "1,234,567".
#include <string>
#include <string_view>

namespace platform {

inline std::string GroupDigits(long long value, std::string_view separator) {
  const unsigned long long magnitude =
      value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  const std::string digits = std::to_string(magnitude);
  std::string out = value < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return out;
}

}  // namespace platform
