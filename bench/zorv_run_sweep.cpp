// The Zorv game's balance over generated maps: for each seed a new run played from the title by
// the run player of the whole-run test (app/RunPlayer.h), input only, until the credits or the
// first game over; then, on the same map, the player who never blocks until its first game over.
// Prints one row a seed and the wins. Seeds 7 to 26 unless a first and last seed are given.
// Run from the bench build: build-bench/bench/zorv_run_sweep [FIRST LAST]
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/RunPlayer.h"
#include "app/ScreenTour.h"
#include "platform/base/Log.h"
#include "zorv/run/ZorvGameData.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/ZorvPlayerData.h"

namespace {

constexpr int kWidth = 320, kHeight = 180;
constexpr int kMinute = 60 * 60;

struct Outcome {
  bool won = false;
  int32_t chapter = 0;  // the chapter (0 to 2) played when the run ended
  int fights = 0, purchases = 0, level = 0;
  bool shopEntered = false;
};

Outcome Play(uint64_t seed, bool reasonable) {
  ScreenTour tour(kWidth, kHeight, seed, /*drawEveryFrame=*/false);
  Outcome o;
  if (!tour.StartGame()) return o;
  RunPlayer player = reasonable ? RunPlayer(tour) : RunPlayer(tour, {.blocks = false, .drinks = false, .casts = false});
  if (reasonable)
    player.wanted = {NodeType::Shop,  NodeType::Fire,  NodeType::Chest,    NodeType::Quest,        NodeType::Varrin_Elite,
                     NodeType::Piano, NodeType::Dummy, NodeType::Hogwhirl, NodeType::ArmWrestling, NodeType::TableGame};
  else
    player.wanted = {NodeType::Varrin, NodeType::Varrin_Elite, NodeType::Unknown};
  // ZORV_SWEEP_VERBOSE set: the reasonable player's notes go to the error stream.
  player.verbose = reasonable && std::getenv("ZORV_SWEEP_VERBOSE");
  if (player.verbose)
    platform::Log::SetListener([](void*, platform::LogLevel, const std::string& line) {
      if (line.find("[player]") != std::string::npos) std::fprintf(stderr, "%s\n", line.c_str());
    });
  const RunPlayer::Tally& t = player.tally;
  player.PlayUntil(
      [&] {
        // The furthest reached: the run's record starts afresh a few frames before the game over shows.
        if (t.gameOvers == 0 && ZorvGameManager::GameData) {
          o.chapter = std::max(o.chapter, std::min(ZorvGameManager::GameData->StoryId, 2));
          if (ZorvGameManager::GameData->PlayerData)
            o.level = std::max(o.level, static_cast<int>(ZorvGameManager::GameData->PlayerData->Level()));
        }
        return t.creditsReached || t.gameOvers > 0;
      },
      (reasonable ? 180 : 20) * kMinute);
  o.won = t.creditsReached && t.gameOvers == 0;
  o.fights = t.fightsWon;
  o.purchases = t.purchases;
  o.shopEntered = t.nodesEntered.contains(NodeType::Shop);
  return o;
}

// Each run in a child process of its own: the game keeps a run's state in statics that a second
// run in the same process would inherit. A child writes its outcome into a pipe the parent reads.
struct Child {
  pid_t pid = -1;
  int fd = -1;
};

Child Launch(uint64_t seed, bool reasonable) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    const Outcome played = Play(seed, reasonable);
    const ssize_t n = ::write(fds[1], &played, sizeof played);
    ::_exit(n == static_cast<ssize_t>(sizeof played) ? 0 : 1);
  }
  ::close(fds[1]);
  if (pid < 0) {
    ::close(fds[0]);
    return {};
  }
  return {pid, fds[0]};
}

Outcome Collect(Child c) {
  Outcome o;
  if (c.fd < 0) return o;
  if (::read(c.fd, &o, sizeof o) != static_cast<ssize_t>(sizeof o)) o = Outcome{};
  ::close(c.fd);
  ::waitpid(c.pid, nullptr, 0);
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  int first = 7, last = 26;
  if (argc == 3) {
    first = std::atoi(argv[1]);
    last = std::atoi(argv[2]);
  } else if (argc != 1 || first > last) {
    std::fprintf(stderr, "usage: zorv_run_sweep [FIRST LAST]\n");
    return 2;
  }
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  platform::Log::SetListener([](void*, platform::LogLevel, const std::string&) {});
  std::printf("| seed | run | last chapter | fights won | level | shop entered | purchases | never blocking |\n");
  std::printf("|---|---|---|---|---|---|---|---|\n");
  std::fflush(stdout);
  // A few runs at once (ZORV_SWEEP_JOBS children, 3 unless set); the rows print in seed order.
  const char* jobsEnv = std::getenv("ZORV_SWEEP_JOBS");
  const int jobs = std::max(1, jobsEnv ? std::atoi(jobsEnv) : 3);
  const int seeds = last - first + 1;
  // Run i: seed first + i / 2, the reasonable player on even i.
  std::vector<Outcome> outcomes(2 * seeds);
  std::vector<bool> finished(2 * seeds, false);
  std::vector<Child> running(2 * seeds);
  int next = 0, live = 0, printed = 0, wins = 0, reckless = 0;
  while (printed < seeds) {
    while (live < jobs && next < 2 * seeds) {
      running[next] = Launch(static_cast<uint64_t>(first + next / 2), next % 2 == 0);
      if (running[next].fd < 0) finished[next] = true;
      else ++live;
      ++next;
    }
    // Wait for whichever run ends first.
    std::vector<pollfd> watch;
    std::vector<int> index;
    for (int i = 0; i < next; ++i)
      if (!finished[i]) {
        watch.push_back({running[i].fd, POLLIN, 0});
        index.push_back(i);
      }
    if (!watch.empty() && ::poll(watch.data(), watch.size(), -1) > 0)
      for (size_t k = 0; k < watch.size(); ++k)
        if (watch[k].revents != 0) {
          outcomes[index[k]] = Collect(running[index[k]]);
          finished[index[k]] = true;
          --live;
        }
    while (printed < seeds && finished[2 * printed] && finished[2 * printed + 1]) {
      const int seed = first + printed;
      const Outcome& r = outcomes[2 * printed];
      const Outcome& n = outcomes[2 * printed + 1];
      wins += r.won;
      reckless += !n.won && n.chapter == 0;
      const std::string never = n.won ? "won" : "lost in chapter " + std::to_string(n.chapter + 1) + " after " + std::to_string(n.fights) + " fights won";
      std::printf("| %d | %s | %d | %d | %d | %s | %d | %s |\n", seed, r.won ? "won" : "lost", r.chapter + 1, r.fights, r.level,
                  r.shopEntered ? "yes" : "no", r.purchases, never.c_str());
      std::fflush(stdout);
      ++printed;
    }
  }
  std::printf("runs won: %d of %d; the player who never blocks lost in chapter 1 on %d\n", wins, last - first + 1, reckless);
  return 0;
}
