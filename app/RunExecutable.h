#pragma once
// The built executable run as a child process, as a player or a script would run it: the tests of
// app/ that judge it by its exit code and what it prints.
#include <fcntl.h>
#include <linux/capability.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Outcome {
  int code = -1;  // exit status; 128 + signal when killed
  std::string output;  // stdout and stderr together
};

struct RunOptions {
  std::string executable = ZORV_EXECUTABLE;
  // Set in the child; an empty value removes the variable.
  std::vector<std::pair<std::string, std::string>> env;
  // Asked after each read; when it says yes the child gets SIGTERM (once).
  std::function<bool(const std::string& output, double seconds)> terminateWhen;
  double timeoutSeconds = 120;
  // The child runs as the invoking user, but file modes bind it even when that user is root: a test's
  // way to make files it cannot write, wherever the build lies (no other user need reach it).
  bool fileModesApply = false;
  // The child may write files up to this many bytes (a full disk); 0: no limit.
  long fileSizeLimit = 0;
  // Asked after each read; when it says yes the child gets SIGKILL (once), as a phone kills an app.
  std::function<bool(const std::string& output, double seconds)> killWhen;
};

inline Outcome RunZorv(const std::vector<std::string>& args, const RunOptions& options = {}) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], 1);
    dup2(fds[1], 2);
    close(fds[0]);
    close(fds[1]);
    if (options.fileSizeLimit > 0) {
      // Writes past the limit then fail with an error instead of ending the process.
      signal(SIGXFSZ, SIG_IGN);
      rlimit limit{static_cast<rlim_t>(options.fileSizeLimit), static_cast<rlim_t>(options.fileSizeLimit)};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (options.fileModesApply && ::geteuid() == 0) {
      // Taken out of the bounding set, root's overrides are gone from the executable it starts.
      for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        if (prctl(PR_CAPBSET_DROP, cap, 0, 0, 0) != 0) {
          const std::string why = "[test: cannot drop capability " + std::to_string(cap) + ": " + std::strerror(errno) + "]\n";
          (void)!write(1, why.data(), why.size());
          _exit(126);
        }
      }
    }
    for (const auto& [name, value] : options.env) {
      if (value.empty())
        unsetenv(name.c_str());
      else
        setenv(name.c_str(), value.c_str(), 1);
    }
    const std::string launcher = ZORV_EXECUTABLE_LAUNCHER;
    std::vector<char*> argv;
    if (!launcher.empty()) argv.push_back(const_cast<char*>(launcher.c_str()));
    argv.push_back(const_cast<char*>(options.executable.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    const std::string why = std::string("[test: cannot start ") + argv[0] + ": " + std::strerror(errno) + "]\n";
    (void)!write(1, why.data(), why.size());
    _exit(127);
  }
  close(fds[1]);
  Outcome run;
  auto start = std::chrono::steady_clock::now();
  bool terminated = false;
  for (;;) {
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (seconds > options.timeoutSeconds) {
      kill(pid, SIGKILL);
      run.output += "\n[test: killed after the timeout]";
      break;
    }
    if (!terminated && options.terminateWhen && options.terminateWhen(run.output, seconds)) {
      kill(pid, SIGTERM);
      terminated = true;
    }
    if (!terminated && options.killWhen && options.killWhen(run.output, seconds)) {
      kill(pid, SIGKILL);
      terminated = true;
    }
    pollfd p{fds[0], POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char buffer[4096];
    ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    run.output.append(buffer, static_cast<size_t>(n));
  }
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

inline bool Has(const Outcome& run, const std::string& part) { return run.output.find(part) != std::string::npos; }

}  // namespace
