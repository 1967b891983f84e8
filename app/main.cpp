// The executable: command line, platform start-up, scene registration.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdlib>
#include <string>

#include "app/Scenes.h"
#include "platform/application/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/base/Time.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/WindowServices.h"
#include "platform/store/DataDirectory.h"
#include "platform/install/InstallPlatform.h"

namespace {

struct Options {
  std::string game = "zorv";
  bool headless = false;
  int frames = -1;
  std::string screenshot;
  long long seed = -1;
  std::string dataDir;
  float fixedDt = 0;
  bool debug = false;
  std::string script;
};

}  // namespace

int main(int argc, char** argv) {
  Options o;
  CLI::App cli{"Zorv: the Zorv game and the arena game"};
  cli.add_option("--game", o.game, "Which game to start")->check(CLI::IsMember({"zorv", "arena"}));
  cli.add_flag("--headless", o.headless, "Run without a window (software rendering into memory)");
  cli.add_option("--frames", o.frames, "Stop after this many frames");
  cli.add_option("--screenshot", o.screenshot, "Write the last frame as PNG to this path");
  cli.add_option("--seed", o.seed, "Seed of the random source (default: from the clock)");
  cli.add_option("--data-dir", o.dataDir, "Folder for settings and saves (default: $XDG_DATA_HOME/zorv)");
  cli.add_option("--fixed-dt", o.fixedDt, "Fixed frame step in seconds, for reproducible runs")
      ->check(CLI::NonNegativeNumber);
  cli.add_flag("--debug", o.debug, "Treat this run as a debug build (debug log lines, diagnostics)");
  cli.add_option("--script", o.script, "Timed taps, drags and keys to play (scripted runs)")->check(CLI::ExistingFile);
  CLI11_PARSE(cli, argc, argv);

  if (o.headless) {
    // No window system: SDL's dummy drivers keep it from probing for one.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  platform::Log::SetDebugBuild(o.debug);
  if (!o.dataDir.empty()) platform::SetDataDirectory(o.dataDir);
  uint64_t seed = o.seed >= 0 ? static_cast<uint64_t>(o.seed)
                              : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  platform::Random::Seed(seed);

  platform::AppOptions ao;
  ao.headless = o.headless;
  ao.fixedDt = o.fixedDt;
  ao.scriptPath = o.script;
  ao.title = o.game == "arena" ? "Zorv Arena" : "Zorv";
  platform::Application app(ao);
  if (!app.Start()) {
    platform::Log::Error("the application could not start");
    return 1;
  }
  platform::InstallPlatform(app);
  platform::InstallWindowServices(app);
  RegisterScenes(o.game);
  platform::SceneManager::LoadScene(0);

  int frames = o.frames;
  if (!o.screenshot.empty() && frames < 0) frames = 1;
  if (!o.screenshot.empty()) {
    // The screenshot is the last frame.
    if (frames > 1) app.Run(frames - 1);
    app.RequestScreenshot(o.screenshot);
    app.Run(1);
  } else {
    app.Run(frames);
  }
  app.Shutdown();
  platform::Log::Info("frames run: " + std::to_string(app.FramesRun()));
  return 0;
}
