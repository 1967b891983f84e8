#include "platform/services/Links.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <thread>

#include "platform/base/CurrentInstance.h"
#include "platform/base/Log.h"

extern char** environ;

namespace platform {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

bool SpawnAndReap(const std::vector<std::string>& argv) {
  int pid = SpawnProgram(argv);
  if (pid < 0) return false;
  // The opener exits on its own; reap it so no zombie is left behind.
  std::thread([pid] {
    int status = 0;
    ::waitpid(pid, &status, 0);
  }).detach();
  return true;
}

}  // namespace

Links& Links::Instance() { return LentInstance<Links, LocalLinks>::Get(); }

void Links::SetInstance(Links* links) { LentInstance<Links, LocalLinks>::Lend(links); }

bool Links::IsAllowed(std::string_view url) {
  size_t rest = 0;
  for (std::string_view scheme : {"https://", "http://", "mailto:"})
    if (StartsWithNoCase(url, scheme)) {
      rest = scheme.size();
      break;
    }
  if (rest == 0 || url.size() == rest) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}

std::string Links::EscapeUrl(std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.') {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

int SpawnProgram(const std::vector<std::string>& argv) {
  if (argv.empty()) return -1;
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  int rc = ::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  if (rc != 0) {
    Log::Error("cannot start \"" + argv[0] + "\": " + std::strerror(rc));
    return -1;
  }
  return pid;
}

LocalLinks::LocalLinks(Launcher launcher) : _launcher(launcher ? std::move(launcher) : Launcher(SpawnAndReap)) {}

bool LocalLinks::OpenUrl(std::string_view url) {
  if (!IsAllowed(url)) {
    // The scheme alone: the rest of a refused address may hold anything.
    std::string scheme(url.substr(0, std::min<size_t>(url.find(':'), 24)));
    Log::Warning("link refused: only http, https and mailto addresses are opened (scheme \"" + scheme + "\")");
    return false;
  }
  return _launcher({"xdg-open", std::string(url)});
}

}  // namespace platform
