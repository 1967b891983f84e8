/*
 * Writes each log line to stderr and, first, to an optional listener. Both texts come from one tag
 * converter: the listener gets plain text, while stderr gets ANSI colours when it is a terminal.
 * The listener is a single process-wide slot, which LogCapture occupies while it lives to collect
 * lines as text.
 */
#include "platform/base/Log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cstdio>

namespace platform {
namespace {

Log::Listener g_listener = nullptr;
void* g_listenerContext = nullptr;

// Never destroyed: stores and services that save from static destructors at exit still log
// through it, whatever the order in which statics go.
spdlog::logger& Logger() {
  static spdlog::logger* logger = [] {
    auto sink = std::make_shared<spdlog::sinks::stderr_sink_st>();
    auto* l = new spdlog::logger("zorv", sink);
    l->set_pattern("[%H:%M:%S.%e] %l %v");
    // The default level would drop debug lines, so the logger is opened to every level.
    l->set_level(spdlog::level::trace);
    return l;
  }();
  return *logger;
}

bool Terminal() {
  // Asked once, so redirecting stderr later does not change the answer.
  static const bool tty = isatty(fileno(stderr)) != 0;
  return tty;
}

// Names match in lower case only. Any other value, a hexadecimal one included, selects the
// terminal's default text colour.
std::string_view AnsiFor(std::string_view colour) {
  if (colour == "red") return "\x1b[31m";
  if (colour == "green" || colour == "lime") return "\x1b[32m";
  if (colour == "yellow" || colour == "orange") return "\x1b[33m";
  if (colour == "blue") return "\x1b[34m";
  if (colour == "magenta" || colour == "purple") return "\x1b[35m";
  if (colour == "cyan" || colour == "aqua") return "\x1b[36m";
  if (colour == "white") return "\x1b[37m";
  return "\x1b[39m";
}

// Known rich-text tag names; anything else in angle brackets is kept as text.
bool IsTagName(std::string_view name) {
  static constexpr std::string_view names[] = {"color", "b", "i", "size", "align", "u", "s", "sup", "sub", "mark"};
  for (auto n : names)
    if (name == n) return true;
  return false;
}

// Copies the line in one pass, dropping known tags whole. With ansi set, color tags leave an
// escape sequence in their place; the other known tags vanish either way.
std::string Convert(std::string_view line, bool ansi) {
  std::string out;
  out.reserve(line.size());
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == '<') {
      size_t close = line.find('>', i);
      if (close != std::string_view::npos) {
        std::string_view tag = line.substr(i + 1, close - i - 1);
        bool end = !tag.empty() && tag[0] == '/';
        std::string_view body = end ? tag.substr(1) : tag;
        size_t eq = body.find('=');
        // Without '=' eq is npos and substr takes the whole body, so bare, closing and valued tags
        // are all named here.
        std::string_view name = body.substr(0, eq);
        if (IsTagName(name)) {
          if (ansi && name == "color") {
            if (end) {
              out += "\x1b[0m";
            } else if (eq != std::string_view::npos) {
              std::string_view value = body.substr(eq + 1);
              if (!value.empty() && value.front() == '"') value.remove_prefix(1);
              // Emptiness is checked again because a value of one quote is already used up by the
              // line before.
              if (!value.empty() && value.back() == '"') value.remove_suffix(1);
              out += AnsiFor(value);
            }
          }
          i = close + 1;
          continue;
        }
      }
    }
    // For an unknown tag only the '<' is copied here, so the scan goes on inside the brackets and
    // still finds a known tag there.
    out += line[i++];
  }
  return out;
}

void Write(LogLevel level, std::string_view line) {
  std::string plain = Convert(line, false);
  // Runs on the caller's thread before the line is written; a listener that logs would enter Write
  // again.
  if (g_listener) g_listener(g_listenerContext, level, plain);
  std::string shown = Terminal() ? Convert(line, true) : plain;
  switch (level) {
    case LogLevel::Debug: Logger().debug(shown); break;
    case LogLevel::Info: Logger().info(shown); break;
    case LogLevel::Warning: Logger().warn(shown); break;
    case LogLevel::Error: Logger().error(shown); break;
  }
}

}  // namespace

void Log::Debug(std::string_view line) {
  if (IsDebugBuild()) Write(LogLevel::Debug, line);
}
void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }
std::string Log::StripTags(std::string_view line) { return Convert(line, false); }
std::string Log::ToTerminal(std::string_view line) { return Convert(line, true); }
void Log::SetListener(Listener listener, void* context) {
  g_listener = listener;
  g_listenerContext = listener ? context : nullptr;
}

// The slot holds this object's address, so the object must stay in place while it captures. A
// second capture takes the slot over, and whichever is destroyed first empties it.
LogCapture::LogCapture() {
  Log::SetListener(
      [](void* context, LogLevel, const std::string& line) {
        std::string& text = static_cast<LogCapture*>(context)->_text;
        text += line;
        text += '\n';
      },
      this);
}
LogCapture::~LogCapture() { Log::SetListener(nullptr); }

}  // namespace platform
