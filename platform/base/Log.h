#pragma once
// One logging entry point for the whole system. Lines may carry rich-text colour tags
// ("<color=red>"): they become terminal colours on a terminal and are stripped otherwise.
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
 public:
  // Written only when the run counts as a debug build (see SetDebugBuild).
  static void Debug(std::string_view line);
  static void Info(std::string_view line);
  static void Warning(std::string_view line);
  static void Error(std::string_view line);

  static void SetDebugBuild(bool on) { _debugBuild = on; }
  // Asked before nearly every debug line is made: in line, so a release run pays a load.
  static bool IsDebugBuild() { return _debugBuild; }

  // Removes rich-text tags (<color=..>, </color>, <b>, <size=..> ...).
  static std::string StripTags(std::string_view line);
  // Turns colour tags into ANSI escapes and strips the rest.
  static std::string ToTerminal(std::string_view line);

  // Every line (after the debug filter, tags stripped) also goes to the listener, with the context
  // it was set with; tests use it. A plain function keeps <functional> out of every file.
  using Listener = void (*)(void* context, LogLevel level, const std::string& line);
  static void SetListener(Listener listener, void* context = nullptr);

 private:
  static inline bool _debugBuild = false;
};

// Collects log lines while alive (tests).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::string& Text() const { return _text; }
  bool Contains(std::string_view part) const { return _text.find(part) != std::string::npos; }
  void Clear() { _text.clear(); }

 private:
  std::string _text;
};

}  // namespace platform
