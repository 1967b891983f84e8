#include "platform/services/Links.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/base/CurrentInstance.h"
#include "platform/base/Log.h"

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

Links& Links::Instance() { return ServiceSlot<Links, LocalLinks>::Get(); }

Lease Links::SetInstance(Links* links) { return ServiceSlot<Links, LocalLinks>::Lend(links); }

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
  // fork + exec with a close-on-exec pipe that carries exec's errno back: posix_spawn's own error
  // report relies on a vfork-style shared child, which not every system (nor qemu-user) gives,
  // and then a program that cannot start would look started.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) {
    Log::Error("cannot start \"" + argv[0] + "\": " + std::strerror(errno));
    return -1;
  }
  pid_t pid = ::fork();
  if (pid < 0) {
    const int err = errno;
    ::close(report[0]);
    ::close(report[1]);
    Log::Error("cannot start \"" + argv[0] + "\": " + std::strerror(err));
    return -1;
  }
  if (pid == 0) {
    ::close(report[0]);
    ::execvp(args[0], args.data());
    const int err = errno;
    ssize_t ignored = ::write(report[1], &err, sizeof err);
    (void)ignored;
    ::_exit(127);
  }
  ::close(report[1]);
  int err = 0;
  ssize_t n;
  do {
    n = ::read(report[0], &err, sizeof err);
  } while (n < 0 && errno == EINTR);
  ::close(report[0]);
  if (n == static_cast<ssize_t>(sizeof err)) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    Log::Error("cannot start \"" + argv[0] + "\": " + std::strerror(err));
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
