// The arena's opening balance: a fresh player (one warrior, the starting items, the first points)
// played through the facade over the stages of the first two chapters, for 20 seeds. A lost stage
// is tried again, up to three times, before that seed's run ends. Prints, per stage, the battles
// fought, won and lost, the fighter's turns per battle (median, least, most), the turns it spent
// recovering and the hit points it had left at the end of the battles it won (median, least).
// Run from the bench build: build-bench/bench/arena_new_player_sweep
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "arena/data/LobbyContent.h"
#include "arena/server/facade/NewPlayerRun.h"
#include "arena/server/facade/ServerReplies.h"
#include "arena/server/player/FighterGeneration.h"
#include "platform/base/Clock.h"
#include "platform/base/MainLoop.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/EncryptedStore.h"
#include "platform/store/Preferences.h"

namespace {

constexpr int32_t kSeeds = 20, kStages = 6, kTries = 3;

struct Row {
  int32_t battles = 0, wins = 0, losses = 0;
  std::vector<int32_t> turns, recovers;
  std::vector<float> hpLeft;
};

template <class T>
T Median(std::vector<T>& v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? T{} : v[v.size() / 2];
}

}  // namespace

int main() {
  using namespace arena::server;
  // A scratch data folder: the sweep never touches a real save.
  std::string dir = (std::filesystem::temp_directory_path() / "arena-sweep-XXXXXX").string();
  if (!::mkdtemp(dir.data())) {
    std::fprintf(stderr, "cannot make a scratch data folder\n");
    return 1;
  }
  platform::SetDataDirectory(dir);
  platform::Log::SetListener([](void*, platform::LogLevel, const std::string&) {});
  platform::Clock::SetFake(platform::MakeDateTime(2026, 5, 2, 9, 0, 0));
  ServerReplies replies;
  platform::Lease repliesLease = ServerReplies::Lend(&replies);
  FighterGeneration::VarrinDisplayName();

  std::map<std::pair<int32_t, int32_t>, Row> rows;
  int32_t finishedBoth = 0;
  for (int32_t seed = 1; seed <= kSeeds; ++seed) {
    tools::NewPlayerRun run(tools::PlayStyle::Reasonable);
    if (!run.Start(static_cast<uint64_t>(seed))) {
      std::fprintf(stderr, "seed %d: the player could not be made\n", seed);
      continue;
    }
    bool going = true;
    for (int32_t arena = 0; arena <= 1 && going; ++arena)
      for (int32_t stage = 0; stage < kStages && going; ++stage) {
        bool won = false;
        for (int32_t attempt = 0; attempt < kTries && !won; ++attempt) {
          const tools::StageOutcome o = run.Play(arena, stage);
          if (!o.entered) break;
          Row& row = rows[{arena, stage}];
          ++row.battles;
          won = o.won;
          ++(won ? row.wins : row.losses);
          row.turns.push_back(o.turns);
          row.recovers.push_back(o.recovers);
          if (won && o.hpMax > 0) row.hpLeft.push_back(o.hpLeft / o.hpMax);
        }
        going = won;
      }
    if (going) ++finishedBoth;
    LocalServerManager::Reset();
    platform::MainLoop::Clear();
  }

  std::printf("| arena | stage | battles | won | lost | fighter turns per battle (median, least-most) | recovering (median, most) | HP left when won (median, least) |\n");
  std::printf("|---|---|---|---|---|---|---|---|\n");
  for (auto& [key, row] : rows) {
    const int32_t median = Median(row.turns);
    const int32_t recovering = Median(row.recovers);
    const float hp = Median(row.hpLeft);
    std::printf("| %d | %d | %d | %d | %d | %d (%d-%d) | %d (%d) | %.0f%% (%.0f%%) |\n", key.first, key.second, row.battles, row.wins,
                row.losses, median, row.turns.empty() ? 0 : row.turns.front(), row.turns.empty() ? 0 : row.turns.back(),
                recovering, row.recovers.empty() ? 0 : row.recovers.back(), 100 * hp,
                row.hpLeft.empty() ? 0.f : 100 * row.hpLeft.front());
  }
  if (auto first = rows.find({0, 0}); first != rows.end())
    std::printf("first stage: median fighter HP left %.0f%% of its maximum\n", 100 * Median(first->second.hpLeft));

  // A hurried new player: no points spent, no rest, the first two stages one after the other.
  std::vector<float> hurriedFirst, hurriedSecond;
  std::vector<int32_t> hurriedRecovers;
  int32_t hurriedWins = 0;
  for (int32_t seed = 1; seed <= kSeeds; ++seed) {
    tools::NewPlayerRun run(tools::PlayStyle::Reasonable, tools::Habits{.spendsPoints = false, .rests = false});
    if (!run.Start(static_cast<uint64_t>(seed))) continue;
    const tools::StageOutcome first = run.Play(0, 0);
    hurriedRecovers.push_back(first.recovers);
    if (first.won && first.hpMax > 0) hurriedFirst.push_back(first.hpLeft / first.hpMax);
    const tools::StageOutcome second = first.won ? run.Play(0, 1) : tools::StageOutcome{};
    if (second.won) ++hurriedWins;
    if (second.won && second.hpMax > 0) hurriedSecond.push_back(second.hpLeft / second.hpMax);
    LocalServerManager::Reset();
    platform::MainLoop::Clear();
  }
  std::printf("unspent points, no rest: first stage HP left %.0f%% (median), recovering %d (median), "
              "both first stages won %d of %d, HP left after the second %.0f%% (median)\n",
              100 * Median(hurriedFirst), Median(hurriedRecovers), hurriedWins, kSeeds, 100 * Median(hurriedSecond));
  std::printf("seeds through both chapters: %d of %d\n", finishedBoth, kSeeds);

  repliesLease = {};
  BattleRoom::Create = nullptr;
  LobbyContent::Clear();
  platform::Preferences::SetShared(nullptr);
  platform::EncryptedStore::SetShared(nullptr);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return 0;
}
