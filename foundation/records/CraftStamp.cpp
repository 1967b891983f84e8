/*
 * Both functions share one fixed layout: year at 0, month 4, day 6, hour 8, minute 10, second 12
 * and a four-digit fraction at 14, so a change to one needs the other.
 */
#include "foundation/records/CraftStamp.h"

#include <chrono>
#include <cstdio>

std::string FormatCraftStamp(platform::DateTime time) {
  const platform::DateParts p = platform::SplitDateTime(time);
  char text[32];
  // Integer division cuts the rest: 123456 microseconds become 1234.
  std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d%04d", p.year, p.month, p.day, p.hour, p.minute, p.second,
                p.microsecond / 100);
  return text;
}

std::optional<platform::DateTime> ParseCraftStamp(std::string_view text) {
  // With only digits left, part can subtract '0' unchecked.
  if (text.size() != 18 || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  auto part = [&](size_t at, size_t length) {
    int value = 0;
    for (size_t i = at; i < at + length; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  const int year = part(0, 4), month = part(4, 2), day = part(6, 2), hour = part(8, 2), minute = part(10, 2),
            second = part(12, 2);
  if (month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  using namespace std::chrono;
  // Catches days the month lacks, such as 30 February.
  if (!year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                      std::chrono::day{static_cast<unsigned>(day)}}
           .ok())
    return std::nullopt;
  // Fraction 1234 gives 123400 microseconds.
  return platform::MakeDateTime(year, month, day, hour, minute, second) +
         microseconds(static_cast<int64_t>(part(14, 4)) * 100);
}
