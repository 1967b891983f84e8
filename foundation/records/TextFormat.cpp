/*
 * Replaces numbered placeholders in a text with given arguments and groups whole numbers by
 * language. Both public fillers pass their arguments as pointer and count to SafeFill, which
 * guards the single left-to-right scan in Fill. That scan copies whatever does not parse and, once
 * done, has ReportMissing log a text that lacked an argument. The set of logged texts is shared by
 * all threads under a mutex.
 */
#include "foundation/records/TextFormat.h"

#include <cstddef>
#include <mutex>
#include <set>

#include "platform/base/Digits.h"
#include "platform/base/Log.h"

namespace {

// A text that names an argument it was not given is logged once, not on every frame it is drawn.
void ReportMissing(std::string_view format) {
  static std::mutex guard;
  static std::set<std::string, std::less<>> reported;
  std::lock_guard lock(guard);
  // The cap bounds the memory: after 256 distinct texts no further one is recorded or logged.
  if (reported.size() >= 256 || !reported.emplace(format).second) return;
  platform::Log::Warning("text names an argument it was not given: \"" + std::string(format) + "\"");
}

template <class Arg>
std::string Fill(std::string_view format, const Arg* args, size_t count) {
  std::string out;
  out.reserve(format.size());
  bool missing = false;
  size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    // "{" digits ( "}" | ":" anything-but-braces "}" )
    size_t j = i + 1;
    size_t index = 0;
    bool overflow = false;
    while (j < format.size() && format[j] >= '0' && format[j] <= '9') {
      // Tested before the multiplication and never cleared, so index may wrap on a long digit run
      // without matching an argument.
      if (index > 100000) overflow = true;
      index = index * 10 + static_cast<size_t>(format[j] - '0');
      ++j;
    }
    size_t close = std::string_view::npos;
    if (j > i + 1 && j < format.size()) {
      if (format[j] == '}') {
        close = j;
      } else if (format[j] == ':') {
        // A brace inside the pattern voids the placeholder: in "{0:{1}}" the first "{" becomes
        // literal and the scan goes on to fill {1}.
        const size_t end = format.find_first_of("{}", j + 1);
        if (end != std::string_view::npos && format[end] == '}') close = end;
      }
    }
    if (close == std::string_view::npos) {
      out += c;
      ++i;
      continue;
    }
    if (!overflow && index < count) {
      out += std::string_view(args[index]);
    } else {
      out += format.substr(i, close + 1 - i);
      missing = true;
    }
    i = close + 1;
  }
  if (missing) ReportMissing(format);
  return out;
}

template <class Arg>
std::string SafeFill(std::string_view format, const Arg* args, size_t count) noexcept {
  try {
    return Fill(format, args, count);
  } catch (...) {
    // Copying the format can itself run out of memory, hence the second guard and the empty string
    // as last resort.
    try {
      return std::string(format);
    } catch (...) {
      return {};
    }
  }
}

}  // namespace

std::string FormatText(std::string_view format, std::initializer_list<std::string_view> args) {
  return SafeFill(format, args.begin(), args.size());
}

std::string FormatTextList(std::string_view format, const std::vector<std::string>& args) {
  return SafeFill(format, args.data(), args.size());
}

std::string FormatCount(int64_t value, std::string_view languageCode) {
  // Codes are compared exactly, so a lower-case or unknown code gets the comma.
  const std::string_view separator = languageCode == "POR" || languageCode == "SPA" ? "."
                                     : languageCode == "RUS"                        ? "\u00a0"
                                                                                    : ",";
  return platform::GroupDigits(value, separator);
}
