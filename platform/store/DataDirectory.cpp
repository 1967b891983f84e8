/*
 * Works out which folder holds the installation's files and gives each folder setting a number. A
 * non-empty override wins; otherwise the environment is read again on every DataDirectory call, so
 * nothing resolved is cached. The numbers are keyed by the override text, not by the resolved
 * path, so the default folder is listed under the empty text.
 */
#include "platform/store/DataDirectory.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/base/Log.h"
#include "platform/store/EncryptedStore.h"
#include "platform/store/Preferences.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

std::string g_override;

// The numbers of the folders set so far (the default is ""), in the order they were first used.
struct FolderNumber {
  std::string dir;
  uint64_t id;
};
std::vector<FolderNumber> g_numbers;
uint64_t g_nextNumber = 1;

std::string DefaultDirectory() {
  // The XDG base directory rules ignore relative values of XDG_DATA_HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return (fs::path(xdg) / "zorv").string();
  if (const char* home = std::getenv("HOME"); home && home[0] == '/')
    return (fs::path(home) / ".local" / "share" / "zorv").string();
  Log::Warning("data directory: neither XDG_DATA_HOME nor HOME is set; using ./zorv-data");
  return (fs::current_path() / "zorv-data").string();
}

}  // namespace

std::string DataDirectory() {
  std::string dir = g_override.empty() ? DefaultDirectory() : g_override;
  std::error_code ec;
  // The mode is set just for a folder made here; one that already existed keeps its permissions.
  if (!fs::is_directory(dir, ec)) {
    fs::create_directories(dir, ec);
    if (ec)
      Log::Error("data directory: cannot create \"" + dir + "\": " + ec.message());
    else
      ::chmod(dir.c_str(), 0700);  // holds the key of the encrypted store
  }
  return dir;
}

bool SetDataDirectory(std::string dir) {
  // Setting the same text again succeeds even while a store is open, since nothing would move.
  if (dir != g_override && (Preferences::IsSharedOpen() || EncryptedStore::IsSharedOpen())) {
    Log::Error("data directory: the stores are open in \"" + DataDirectory() + "\"; the change to \"" + dir +
               "\" is refused");
    return false;
  }
  g_override = std::move(dir);
  return true;
}

uint64_t DataDirectoryId() {
  for (const FolderNumber& f : g_numbers)
    if (f.dir == g_override) return f.id;
  // Numbers are never reused: first gets 1, second gets 2, and first forgotten and asked for again
  // gets 3.
  g_numbers.push_back({g_override, g_nextNumber++});
  return g_numbers.back().id;
}

bool IsDataDirectoryLive(uint64_t id) {
  return std::any_of(g_numbers.begin(), g_numbers.end(), [id](const FolderNumber& f) { return f.id == id; });
}

void ForgetDataDirectory(const std::string& dir) {
  // Matches the exact text given to SetDataDirectory; another spelling of the same path retires
  // nothing.
  std::erase_if(g_numbers, [&dir](const FolderNumber& f) { return f.dir == dir; });
}

}  // namespace platform
