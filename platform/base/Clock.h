#pragma once
// Wall-clock readings. Tests replace the clock with a fixed one.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A clock reading as held, without a time zone (like a stored stamp).
using DateTime = std::chrono::sys_time<std::chrono::microseconds>;
// A span of time in seconds.
using TimeSpan = std::chrono::duration<double>;

class Clock {
 public:
  static DateTime UtcNow();
  static DateTime LocalNow();
  // The time zone's base offset from universal time, in minutes (no daylight saving).
  static int32_t TimeZoneBaseOffsetMinutes();

  // Fixes the clock (tests). The fake advances only when told.
  static void SetFake(DateTime utc, int32_t offsetMinutes = 0);
  static void Advance(std::chrono::microseconds by);
  static void ClearFake();
  static bool IsFake();
};

// Builds a reading from calendar parts (month 1..12, day 1..31).
DateTime MakeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

struct DateParts {
  int year, month, day, hour, minute, second, microsecond;
};
DateParts SplitDateTime(DateTime t);

// "yyyy-MM-dd HH:mm:ss", invariant on every device.
std::string FormatStamp(DateTime t);
// Reads "yyyy-MM-dd HH:mm:ss" (fraction digits after the seconds allowed); nothing when unreadable.
std::optional<DateTime> ParseStamp(std::string_view text);

// A universal reading as the device's local time at that moment.
DateTime ToLocal(DateTime utc);
// A reading written the way a device set to the language ("ENG", "POR", "RUS", "SPA"; any other as
// "ENG") writes a general date and time ("12/29/2026 7:05:09 PM", "29.12.2026 19:05:09") and a
// short time ("7:05 PM", "19:05").
std::string FormatGeneralDateTime(DateTime t, std::string_view language);
std::string FormatShortTime(DateTime t, std::string_view language);

}  // namespace platform
