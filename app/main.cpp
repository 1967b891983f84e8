// The executable: command line, platform start-up, scene registration.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Scenes.h"
#include "foundation/records/AuthoredFiles.h"
#include "platform/application/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/serviceui/WindowServices.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/DataFolderLock.h"
#include "platform/store/Preferences.h"
#include "platform/install/InstallPlatform.h"

namespace {

// Exit codes: a wrong command line (or script) is 2, a run that failed at its end is 1.
constexpr int kUsageError = 2;
constexpr int kRunFailed = 1;

struct Options {
  std::string game = "zorv";
  bool headless = false;
  int frames = -1;  // none given: until the window is closed or the process is told to stop
  std::string screenshot;
  uint64_t seed = 0;
  bool seedGiven = false;
  std::string dataDir;
  std::string authoringDir;
  float fixedDt = 0;
  bool debug = false;
  std::string script;
};

// Validators: each gives the reason a value is refused, or nothing.
std::string WholeFrames(const std::string& text) {
  int n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc{} || end != text.data() + text.size() || n < 1)
    return "must be a whole number of frames, 1 or more (got '" + text + "')";
  return {};
}

std::string SeedValue(const std::string& text) {
  uint64_t n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty())
    return "must be a whole number from 0 to 18446744073709551615 (got '" + text + "')";
  return {};
}

constexpr double kMinStep = 0.001, kMaxStep = 1.0;

std::string StepSeconds(const std::string& text) {
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  // A step of almost nothing never lets the game's time move on; NaN would poison every timer.
  if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(v) || v < kMinStep || v > kMaxStep)
    return "must be a number of seconds from 0.001 to 1 (got '" + text + "')";
  return {};
}

std::string NonEmptyFolder(const std::string& text) {
  return text.empty() ? std::string("the folder name is empty") : std::string();
}

std::string PngPath(const std::string& text) {
  std::string ext = std::filesystem::path(text).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (ext != ".png") return "only PNG pictures are written: give a path ending in .png (got '" + text + "')";
  return {};
}

// The whole script is read before the run starts, so a mistake in it stops nothing half-way.
bool CheckScript(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) {
    error = "cannot be read";
    return false;
  }
  platform::InputScript script;
  return platform::InputScript::Parse(text.str(), script, error);
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  CLI::App cli{"Zorv: the Zorv game and the arena game"};
  cli.add_option("--game", o.game, "Which game to start")->check(CLI::IsMember({"zorv", "arena"}));
  cli.add_flag("--headless", o.headless, "Run without a window (software rendering into memory)");
  cli.add_option("--frames", o.frames, "Stop after this many frames (1 or more)")
      ->check(CLI::Validator(WholeFrames, "N", "frames"));
  cli.add_option("--screenshot", o.screenshot, "Write the last frame as PNG to this path (.png)")
      ->check(CLI::Validator(PngPath, "PATH.png", "png"));
  CLI::Option* seed = cli.add_option("--seed", o.seed, "Seed of the random source (default: from the clock)")
                          ->check(CLI::Validator(SeedValue, "N", "seed"));
  cli.add_option("--data-dir", o.dataDir, "Folder for settings and saves (default: $XDG_DATA_HOME/zorv)")
      ->check(CLI::Validator(NonEmptyFolder, "DIR", "folder"));
  cli.add_option("--authoring-dir", o.authoringDir,
                 "Folder the developer tools save authored data in (default: <data folder>/authoring)")
      ->check(CLI::Validator(NonEmptyFolder, "DIR", "folder"));
  cli.add_option("--fixed-dt", o.fixedDt, "Fixed frame step in seconds (0.001 to 1), for reproducible runs")
      ->check(CLI::Validator(StepSeconds, "S", "step"));
  cli.add_flag("--debug", o.debug, "Treat this run as a debug build (debug log lines, diagnostics)");
  cli.add_option("--script", o.script, "Timed taps, drags and keys to play (scripted runs)")->check(CLI::ExistingFile);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return cli.exit(e);  // --help
    std::fprintf(stderr, "zorv: %s\nRun with --help for the options.\n", e.what());
    return kUsageError;
  }
  o.seedGiven = seed->count() > 0;
  if (!o.script.empty()) {
    std::string error;
    if (!CheckScript(o.script, error)) {
      std::fprintf(stderr, "zorv: --script %s: %s\n", o.script.c_str(), error.c_str());
      return kUsageError;
    }
  }

  if (o.headless) {
    // No window system: SDL's dummy drivers keep it from probing for one.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  platform::Log::SetDebugBuild(o.debug);
  if (!o.dataDir.empty()) platform::SetDataDirectory(o.dataDir);
  uint64_t seedValue = o.seedGiven
                           ? o.seed
                           : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  platform::Random::Seed(seedValue);

  // What this run is, so that a run seeded from the clock can be repeated.
  platform::Log::Info("game " + o.game + ", seed " + std::to_string(seedValue) +
                      (o.seedGiven ? std::string() : " (from the clock; --seed " + std::to_string(seedValue) + " repeats it)"));
  const std::string resources = platform::Resources::Root();
  const std::string dataFolder = platform::DataDirectory();
  platform::Log::Info("data folder " + dataFolder + ", resources " + resources);
  // Authored data (developer runs write it) overrides the installed setup files.
  platform::Resources::SetAuthoredRoot(o.authoringDir.empty() ? AuthoredFiles::DefaultRoot(dataFolder) : o.authoringDir);
  platform::Log::Debug("authored data " + platform::Resources::AuthoredRoot());
  // Two copies on one folder would each overwrite the other's progress.
  const platform::DataFolderLock folderLock(dataFolder);
  if (folderLock.GetState() == platform::DataFolderLock::State::InUse) {
    platform::Log::Error("the data folder " + dataFolder +
                         " is in use by another running copy of the game; close it first, or give this one "
                         "another --data-dir");
    return kRunFailed;
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(resources, ec))
    platform::Log::Warning("the resource folder " + resources + " does not exist; set ZORV_RESOURCES to the game's resources/");

  platform::AppOptions ao;
  ao.headless = o.headless;
  // Nobody sees a headless run's frames: only the one its screenshot takes is drawn.
  ao.drawOnlyForScreenshots = o.headless;
  ao.fixedDt = o.fixedDt;
  ao.scriptPath = o.script;
  ao.title = o.game == "arena" ? "Zorv Arena" : "Zorv";
  platform::Application::StopOnSignals();
  platform::Application app(ao);
  if (!app.Start()) {
    platform::Log::Error("the application could not start");
    return kRunFailed;
  }
  platform::InstallPlatform(app);
  platform::InstallWindowServices(app);
  RegisterScenes(o.game);
  platform::SceneManager::LoadScene(0);

  int frames = o.frames;
  if (!o.screenshot.empty() && frames < 0) frames = 1;
  // Frame by frame until the first screen takes input, said once: start-up is timed from outside
  // up to that line.
  bool interactive = false;
  auto run = [&](int count) {
    while (!interactive && count != 0 && !app.QuitRequested()) {
      app.Run(1);
      if (count > 0) --count;
      if (FirstScreenTakesInput(o.game)) {
        interactive = true;
        platform::Log::Info("first interactive frame: " + std::to_string(app.FramesRun()));
      }
    }
    if (count != 0 && !app.QuitRequested()) app.Run(count);
  };
  if (!o.screenshot.empty()) {
    // The screenshot is the last frame.
    if (frames > 1) run(frames - 1);
    if (!app.QuitRequested()) {
      app.RequestScreenshot(o.screenshot);
      run(1);
    }
  } else {
    run(frames);
  }
  app.Shutdown();
  // Saved here, while everything it reports through is alive, rather than by a static at exit.
  const bool saved = platform::Preferences::CloseShared();
  platform::Log::Info("frames run: " + std::to_string(app.FramesRun()));
  int code = 0;
  if (!saved) {
    platform::Log::Error("the settings of this run could not be saved");
    code = kRunFailed;
  }
  if (!o.screenshot.empty() && (app.ScreenshotFailed() || !std::filesystem::is_regular_file(o.screenshot, ec))) {
    platform::Log::Error("no screenshot was written to " + o.screenshot);
    code = kRunFailed;
  }
  app.Teardown();
  return code;
}
