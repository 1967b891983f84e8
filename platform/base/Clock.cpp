/*
 * Supplies the current time, the local offset, and the conversion between time points, date parts
 * and text. The fake-clock variables are consulted by UtcNow, by the offset query and by ToLocal,
 * so setting a fake moves them together. Formatting goes through SplitDateTime, and ParseStamp
 * checks its fields before handing them to MakeDateTime.
 */
#include "platform/base/Clock.h"

#include <fmt/format.h>

#include <cctype>
#include <ctime>

namespace platform {
namespace {

bool g_fake = false;
DateTime g_fakeUtc{};
int32_t g_fakeOffset = 0;

}  // namespace

DateTime Clock::UtcNow() {
  if (g_fake) return g_fakeUtc;
  return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

int32_t Clock::TimeZoneBaseOffsetMinutes() {
  if (g_fake) return g_fakeOffset;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  long offset = local.tm_gmtoff;
  // Takes the summer hour off to get the base offset: 7200 seconds in summer become 3600, which is
  // 60 minutes.
  if (local.tm_isdst > 0) offset -= 3600;
  return static_cast<int32_t>(offset / 60);
}

DateTime Clock::LocalNow() { return ToLocal(UtcNow()); }

void Clock::SetFake(DateTime utc, int32_t offsetMinutes) {
  g_fake = true;
  g_fakeUtc = utc;
  g_fakeOffset = offsetMinutes;
}
// Moves only the fake time, so it has no effect on UtcNow while the real clock is in use.
void Clock::Advance(std::chrono::microseconds by) { g_fakeUtc += by; }
void Clock::ClearFake() { g_fake = false; }
bool Clock::IsFake() { return g_fake; }

DateTime ToLocal(DateTime utc) {
  if (g_fake) return utc + std::chrono::minutes(g_fakeOffset);
  // The offset is looked up for the given moment, not for now, and includes summer time, unlike
  // the base offset above.
  std::time_t at = std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::seconds>(utc));
  std::tm local{};
  localtime_r(&at, &local);
  return utc + std::chrono::seconds(local.tm_gmtoff);
}

namespace {
std::string Clock12(const DateParts& p, bool seconds) {
  // Hours 0 and 12 both show as 12, and 19 shows as 7.
  const int hour = p.hour % 12 == 0 ? 12 : p.hour % 12;
  const char* half = p.hour < 12 ? "AM" : "PM";
  return seconds ? fmt::format("{}:{:02}:{:02} {}", hour, p.minute, p.second, half)
                 : fmt::format("{}:{:02} {}", hour, p.minute, half);
}
}  // namespace

std::string FormatGeneralDateTime(DateTime t, std::string_view language) {
  const DateParts p = SplitDateTime(t);
  if (language == "POR") return fmt::format("{:02}/{:02}/{} {:02}:{:02}:{:02}", p.day, p.month, p.year, p.hour, p.minute, p.second);
  if (language == "RUS") return fmt::format("{:02}.{:02}.{} {:02}:{:02}:{:02}", p.day, p.month, p.year, p.hour, p.minute, p.second);
  // Here the hour has no leading zero, unlike in the two forms above.
  if (language == "SPA") return fmt::format("{:02}/{:02}/{} {}:{:02}:{:02}", p.day, p.month, p.year, p.hour, p.minute, p.second);
  return fmt::format("{}/{}/{} {}", p.month, p.day, p.year, Clock12(p, true));
}

std::string FormatShortTime(DateTime t, std::string_view language) {
  const DateParts p = SplitDateTime(t);
  if (language == "POR" || language == "RUS") return fmt::format("{:02}:{:02}", p.hour, p.minute);
  if (language == "SPA") return fmt::format("{}:{:02}", p.hour, p.minute);
  return Clock12(p, false);
}

DateTime MakeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  using namespace std::chrono;
  sys_days d = year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
  // The time is added as durations, so an hour of 24 would carry into the next day instead of
  // failing.
  return time_point_cast<microseconds>(d) + hours(hour) + minutes(minute) + seconds(second) + milliseconds(millisecond);
}

DateParts SplitDateTime(DateTime t) {
  using namespace std::chrono;
  // floor, not a truncating cast: one hour before the 1970 epoch must give 31 December with 23
  // hours left, not a negative rest.
  sys_days d = floor<days>(t);
  year_month_day ymd{d};
  auto rest = t - d;
  auto h = duration_cast<hours>(rest);
  rest -= h;
  auto m = duration_cast<minutes>(rest);
  rest -= m;
  auto s = duration_cast<seconds>(rest);
  rest -= s;
  // What is left after the seconds is in microseconds, so 120 ms arrives as 120000.
  return DateParts{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                   static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(h.count()),
                   static_cast<int>(m.count()), static_cast<int>(s.count()), static_cast<int>(rest.count())};
}

std::string FormatStamp(DateTime t) {
  DateParts p = SplitDateTime(t);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", p.year, p.month, p.day, p.hour, p.minute, p.second);
}

std::optional<DateTime> ParseStamp(std::string_view text) {
  auto digits = [&](size_t pos, size_t n, int& out) {
    // Keeps the reads below inside the text.
    if (pos + n > text.size()) return false;
    int v = 0;
    for (size_t i = 0; i < n; ++i) {
      char c = text[pos + i];
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
      v = v * 10 + (c - '0');
    }
    out = v;
    return true;
  };
  int y, mo, d, h, mi, s;
  // The length test must come before the separators are indexed. The checks run left to right and
  // stop at the first failure.
  if (!digits(0, 4, y) || text.size() < 19 || text[4] != '-' || !digits(5, 2, mo) || text[7] != '-' ||
      !digits(8, 2, d) || text[10] != ' ' || !digits(11, 2, h) || text[13] != ':' || !digits(14, 2, mi) ||
      text[16] != ':' || !digits(17, 2, s))
    return std::nullopt;
  int micro = 0;
  size_t pos = 19;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    // The first digit is worth 100000 microseconds, so ".12" gives 120000. After six digits the
    // scale is 0, and further digits are accepted but add nothing.
    int scale = 100000;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
      micro += (text[pos] - '0') * scale;
      scale /= 10;
      ++pos;
    }
  }
  // Anything after the seconds or the fraction, such as a zone letter, rejects the whole text.
  if (pos != text.size()) return std::nullopt;
  using namespace std::chrono;
  year_month_day ymd{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(mo)},
                     std::chrono::day{static_cast<unsigned>(d)}};
  // ok() knows month lengths and leap years, so 30 February is refused. A leap second written as
  // 60 is refused too.
  if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
  return MakeDateTime(y, mo, d, h, mi, s) + microseconds(micro);
}

}  // namespace platform
