// Play of the real executable: the scripted walks run exactly as each walk's file writes its
// command, and a new run killed again and again as a phone kills an app.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/RunExecutable.h"
#include "platform/store/Database.h"
#include "platform/store/EncryptedStore.h"
#include "platform/store/StoreTestSupport.h"

using platform::storetest::ReadFile;
using platform::storetest::ScratchDir;

namespace {

// The command a walk's file gives for itself, split into the executable's arguments, with the
// fresh data folder it asks for made here.
std::vector<std::string> WrittenWalk(const std::string& walk, const std::string& freshFolder) {
  const std::string file = ReadFile(ZORV_SOURCE_DIR "/scripts/walks/" + walk + ".txt");
  std::smatch m;
  const std::regex command("`scripts/play ([^`]*scripts/walks/" + walk + "\\.txt[^`]*)`");
  if (!std::regex_search(file, m, command)) return {};
  std::vector<std::string> args;
  std::istringstream words(m[1].str());
  for (std::string word; words >> word;) {
    if (word == "\"$(mktemp" || word == "-d)\"") {
      if (word == "-d)\"") args.push_back(freshFolder);
      continue;
    }
    // The script path is the source tree's, as scripts/play runs from there.
    if (word.rfind("scripts/", 0) == 0) word = ZORV_SOURCE_DIR "/" + word;
    args.push_back(word);
  }
  // Only the log lines the checks read: nothing the game does changes with it.
  args.push_back("--debug");
  return args;
}

struct WalkCase {
  const char* walk;
  std::vector<std::string> endsWith;  // lines said on the way, in this order
};

// `afterwards` looks into the data folder the walk left.
void RunWalk(const WalkCase& c, const std::function<void(const std::string&)>& afterwards = {}) {
  ScratchDir dir;
  const std::vector<std::string> args = WrittenWalk(c.walk, dir.Path());
  ASSERT_FALSE(args.empty()) << "scripts/walks/" << c.walk << ".txt gives no command for itself";
  Outcome run = RunZorv(args);
  ASSERT_EQ(run.code, 0) << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
  size_t at = 0;
  for (const std::string& line : c.endsWith) {
    at = run.output.find(line, at);
    ASSERT_NE(at, std::string::npos) << "not said in order: " << line;
  }
  // Nothing after the last stop opens another screen.
  EXPECT_EQ(run.output.find("LoadMiniGame: ", at + 1), std::string::npos);
  if (afterwards) afterwards(dir.Path());
}

// The arena progress in the device save the offline server wrote for the account of `email`.
std::string SavedArenaProgress(const std::string& dataFolder, const std::string& email) {
  std::string playerId;
  {
    platform::Database backend(dataFolder + "/backend.sqlite", "", {platform::DamagedFile::LeaveUntouched, false});
    platform::Database::Statement account(backend, "SELECT player_id FROM accounts WHERE email = ?1");
    if (account.Bind(1, email).Step()) playerId = account.Text(0);
  }
  if (playerId.empty()) return {};
  platform::EncryptedStore store(dataFolder);
  const std::string key = store.EncryptKey("USER_DATA" + playerId);
  if (const auto save = store.GetDictionary(key)) {
    const auto progress = save->find("PlayerGameProgress");
    if (progress != save->end()) return progress->second;
  }
  // The newer device copy holds each record's own text unescaped: the progress is read in place.
  const std::optional<std::string> text = store.GetText(key);
  if (!text) return {};
  const size_t at = text->find("\"PlayerGameProgress\"");
  return at == std::string::npos ? std::string() : text->substr(at);
}

TEST(Walks, TheNewRunWalkReachesTheMapAndOpensTheOptions) {
  RunWalk({"zorv-new-run", {"LoadMiniGame: Avatar", "LoadMiniGame: NodeMap", "Registering window: Options"}});
}

TEST(Walks, TheFightWinWalkWinsTheFirstFight) {
  RunWalk({"zorv-fight-win", {"LoadMiniGame: NodeMap", "LoadMiniGame: Boxing", "Boxing OnWin"}});
}

TEST(Walks, TheFightLossWalkLosesTheFirstFightToTheGameOver) {
  RunWalk({"zorv-fight-loss", {"LoadMiniGame: NodeMap", "LoadMiniGame: Boxing", "LoadMiniGame: GameOver"}});
}

TEST(Walks, TheArenaSignInWalkSignsInOfflineAndOpensFighterCreation) {
  RunWalk({"arena-sign-in", {"menus: open TouchScreen", "signed in", "Logged in to local SERVER", "menus: open CharacterCreation"}});
}

TEST(Walks, TheArenaWorldWalkOpensAChestInTheTileWorldAndReturnsToTheBase) {
  RunWalk({"arena-world",
           {"menus: open CharacterCreation", "menus: open Lobby", "FogOfWar ---- Initializing!",
            "pop-up message: Found in the chest: ", "tile world: back to the base"}});
}

TEST(Walks, TheArenaFirstStageWalkWinsTheFirstStageAndEndsInTheLobby) {
  RunWalk({"arena-first-stage",
           {"menus: open CharacterCreation", "menus: open Lobby", "Arena: 0", "Stage: 0", "menus: open Lobby"}},
          [](const std::string& data) {
            const std::string saved = SavedArenaProgress(data, "rookie@example.com");
            ASSERT_FALSE(saved.empty()) << "no arena progress saved";
            // Stage 0 of arena 0 with lock type 2, completed: after a loss the story starts again
            // with that stage only unlocked.
            const std::regex completed(
                R"("ArenaID"\s*:\s*0\s*,\s*"StageID"\s*:\s*0\s*,\s*"StageLockType"\s*:\s*2\b)");
            EXPECT_TRUE(std::regex_search(saved, completed)) << saved;
          });
}

// The story screens of a new run in the order they play, then the title.
const std::vector<std::string> kSteps = {"Cutscene_13_Bulkhart", "Cutscene_5_TextRoles", "Cutscene_0_Intro",
                                         "Cutscene_Hot_Lady", "TapScreen"};

// The steps a run's log shows opening, in order.
std::vector<size_t> StepsOpened(const std::string& output) {
  std::vector<size_t> opened;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    for (size_t i = 0; i < kSteps.size(); ++i)
      if (line.find("LoadMiniGame: " + kSteps[i]) != std::string::npos) opened.push_back(i);
  }
  return opened;
}

// A new run killed at random moments of its first minutes: every start opens the step it was at
// or a later one, never one the player had already left (a left step was saved before the next
// one opened). The player presses Escape now and then, which leaves a story screen once skipping
// is allowed, so the run moves on however fast this machine plays.
//
// One chain of kills on one data folder, played in parts so that none runs long: each part goes
// on from the folder, the random moments and the step the part before it left (ctest runs them in
// order as fixtures of each other; a part whose predecessor left nothing fails).
constexpr int kKills = 22;
constexpr int kKillsByPart[] = {6, 12, 17, kKills};  // the chain's count when each part ends

struct KillChain {
  std::mt19937 random{53};
  size_t at = 0;  // the step the last start was killed in; the ones before it were left
  int kills = 0;
  int start = 0;
  std::string history;
};

std::string ChainFolder() { return ZORV_KILLS_DIR; }

void SaveChain(const KillChain& chain) {
  std::ofstream out(ChainFolder() + "/chain.txt", std::ios::trunc);
  out << chain.at << ' ' << chain.kills << ' ' << chain.start << '\n' << chain.random << '\n' << chain.history;
}

std::optional<KillChain> LoadChain() {
  std::ifstream in(ChainFolder() + "/chain.txt");
  KillChain chain;
  if (!(in >> chain.at >> chain.kills >> chain.start >> chain.random)) return std::nullopt;
  in.ignore();
  std::ostringstream rest;
  rest << in.rdbuf();
  chain.history = rest.str();
  return chain;
}

void PlayKillPart(int part) {
  namespace fs = std::filesystem;
  const std::string folder = ChainFolder();
  const std::string script = folder + "/escape.txt";
  const std::string data = folder + "/data";
  KillChain chain;
  if (part == 0) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream out(script);
    for (int t = 30; t <= 1800; t += 25) out << t / 10.0 << " key Escape\n";
  } else {
    std::optional<KillChain> left = LoadChain();
    ASSERT_TRUE(left && fs::exists(data)) << "Part" << part + 1 << " goes on from what Part" << part << " left in "
                                          << folder << ": run that part first";
    ASSERT_EQ(left->kills, kKillsByPart[part - 1]) << "Part" << part << " did not finish";
    chain = std::move(*left);
    // Read once: a part run again without the one before it fails rather than go on from its own end.
    fs::remove(folder + "/chain.txt");
  }
  std::uniform_real_distribution<double> moment(1.0, 10.0);
  for (; chain.start < 40 && chain.kills < kKillsByPart[part]; ++chain.start) {
    const double killAt = moment(chain.random);
    RunOptions options;
    // Counted from the moment the game says which folder it uses: its start-up is behind it.
    double started = -1;
    options.killWhen = [&](const std::string& output, double seconds) {
      if (started < 0 && output.find("data folder ") != std::string::npos) started = seconds;
      return started >= 0 && seconds - started > killAt;
    };
    Outcome run = RunZorv({"--headless", "--debug", "--seed", "7", "--fixed-dt", "0.0166667", "--data-dir", data,
                           "--script", script},
                          options);
    ASSERT_EQ(run.code, 128 + SIGKILL) << run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0);
    ++chain.kills;
    const std::vector<size_t> opened = StepsOpened(run.output);
    chain.history += "start " + std::to_string(chain.start) + " (killed after " + std::to_string(killAt) + " s):";
    for (size_t step : opened) chain.history += " " + kSteps[step];
    chain.history += "\n";
    if (opened.empty()) continue;  // killed before anything opened
    EXPECT_GE(opened.front(), chain.at) << chain.history;
    chain.at = std::max(chain.at, opened.back());
  }
  std::printf("%s", chain.history.c_str());
  if (part + 1 < static_cast<int>(std::size(kKillsByPart))) {
    ASSERT_EQ(chain.kills, kKillsByPart[part]);
    SaveChain(chain);
    return;
  }
  EXPECT_GE(chain.kills, 20);
  // The run moved on through the story screens Escape leaves to the guide's dialog, which plays
  // out longer than most starts live.
  EXPECT_GE(chain.at, 3u) << chain.history;
}

TEST(Kills, ANewRunKilledAtRandomMomentsNeverReplaysAStepItLeft_Part1) { PlayKillPart(0); }
TEST(Kills, ANewRunKilledAtRandomMomentsNeverReplaysAStepItLeft_Part2) { PlayKillPart(1); }
TEST(Kills, ANewRunKilledAtRandomMomentsNeverReplaysAStepItLeft_Part3) { PlayKillPart(2); }
TEST(Kills, ANewRunKilledAtRandomMomentsNeverReplaysAStepItLeft_Part4) { PlayKillPart(3); }

}  // namespace
