// A new run played headless through input alone (app/RunPlayer.h) at 1920x1080, from the title
// to the credits (the run the suite wins), drawing each screen the run meets once: what the
// memory benchmark measures a played run by. Exits 0 when the run got there.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/RunPlayer.h"
#include "app/ScreenTour.h"

int main(int argc, char** argv) {
  if (argc != 2 || std::string(argv[1]).empty() || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: zorv_played_run FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ScreenTour tour(1920, 1080, 10, /*drawEveryFrame=*/false);
  if (!tour.StartGame()) {
    std::fprintf(stderr, "zorv_played_run: the game showed no screen\n");
    return 1;
  }
  RunPlayer player(tour);
  player.wanted = {NodeType::Shop,  NodeType::Fire,  NodeType::Chest,     NodeType::Quest,        NodeType::Varrin_Elite,
                   NodeType::Piano, NodeType::Dummy, NodeType::Hogwhirl, NodeType::ArmWrestling, NodeType::TableGame};
  MiniGameType drawn = MiniGameType::Null;
  const bool cleared = player.PlayUntil(
      [&] {
        // Each screen is drawn once at full size, so its pictures are loaded as a player's would be.
        if (const MiniGameType now = RunPlayer::Screen(); now != drawn && now != MiniGameType::Null) {
          drawn = now;
          tour.Screenshot((folder / "last.png").string());
        }
        return player.tally.creditsReached || player.tally.gameOvers > 0;
      },
      3 * 60 * 60 * 60);
  std::printf("zorv_played_run: %d frames, %d fights won, %d game overs\n", player.Frames(), player.tally.fightsWon,
              player.tally.gameOvers);
  return cleared && player.tally.gameOvers == 0 ? 0 : 1;
}
