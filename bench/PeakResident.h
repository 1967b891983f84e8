#pragma once
// Peak resident memory of a program run fresh, for the memory benchmarks.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace bench {

// The high-water mark of a running process's own resident set (VmHWM), in bytes; -1 when unknown.
inline long long HighWater(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atoll(line.c_str() + 6) * 1024;  // kilobytes
  return -1;
}

// Peak resident set of `program` run with `args`, in bytes; -1 when it did not run through. Read
// from the program's own high-water mark while it runs: the kernel's figure for a child
// (ru_maxrss) starts from what this process held when it forked, which after the frame benchmarks
// is several times what a fresh start holds.
inline long long PeakResident(const char* program, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    // The walk's log is not the benchmark's output.
    if (FILE* quiet = std::freopen("/dev/null", "w", stdout)) (void)quiet;
    if (FILE* quiet = std::freopen("/dev/null", "w", stderr)) (void)quiet;
    execv(program, argv.data());
    _exit(127);
  }
  // The mark only rises, so the last reading before the end is the peak (to within the last few
  // milliseconds of a run, which only tears down).
  long long peak = -1;
  int status = 0;
  for (;;) {
    const pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child) break;
    if (done < 0) return -1;
    // Before exec the child is still a copy of this process: only the program's own mark counts.
    std::ifstream exe("/proc/" + std::to_string(child) + "/cmdline");
    std::string name;
    std::getline(exe, name, '\0');
    if (name == program) peak = std::max(peak, HighWater(child));
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return peak;
}

inline double MiB(long long bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

}  // namespace bench
