#pragma once
// Opens outside addresses in the user's browser or mail program. Only http, https and mailto
// addresses are opened; anything else (file:, javascript:, intent: ...) is refused and logged.
#include "platform/base/CurrentInstance.h"
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Links {
 public:
  virtual ~Links() = default;

  // The link opener in use: the local one unless a test put another in place.
  static Links& Instance();
  // Puts `links` in place (not owned) while the lease lives; the local opener again once every lease has ended.
  [[nodiscard]] static Lease SetInstance(Links* links);

  // True when the address was handed to the system; false when it was refused or could not be.
  virtual bool OpenUrl(std::string_view url) = 0;

  // The scheme rule every opener applies: http://, https:// or mailto:, with something after
  // it and no control characters or spaces.
  static bool IsAllowed(std::string_view url);
  // Form escaping of a text for use in an address: letters, digits and "-_." stay, a space
  // becomes "+", every other byte "%XX" (upper-case hex).
  static std::string EscapeUrl(std::string_view text);
};

// Starts `xdg-open <url>` directly (no shell), so nothing in the address is interpreted.
class LocalLinks : public Links {
 public:
  // Starts a program with arguments (argv[0] is looked up on PATH); true when it started.
  using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
  // Default: posix_spawnp, the child reaped in the background.
  explicit LocalLinks(Launcher launcher = {});

  bool OpenUrl(std::string_view url) override;

 private:
  Launcher _launcher;
};

// Starts `argv` without a shell; the process id, or -1 (and a log line) when it could not start.
int SpawnProgram(const std::vector<std::string>& argv);

}  // namespace platform
