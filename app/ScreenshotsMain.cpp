// The screenshot set: one picture of each kind of Zorv screen and of each window, drawn headless
// at 1920x1080 in English or the language named, written as <folder>/<screen>.png (and
// <screen>-tutorial.png for a screen that opens with its tutorial); then each arena screen of the
// arena's screen tour, as <folder>/arena-<screen>.png.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/ArenaScreenTour.h"
#include "app/ScreenTour.h"
#include "platform/base/Log.h"
#include "zorv/screens/ZorvWindow.h"

int main(int argc, char** argv) {
  std::optional<LanguageType> language = LanguageType::English;
  if (argc == 3) language = EnumParse<LanguageType>(argv[2]);
  if (argc < 2 || argc > 3 || std::string(argv[1]).empty() || std::string(argv[1])[0] == '-' || !language) {
    std::fprintf(stderr, "usage: zorv_screenshots FOLDER [English|Portuguese|Russian|Spanish]\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (!std::filesystem::is_directory(folder, ec)) {
    std::fprintf(stderr, "zorv_screenshots: cannot make the folder %s\n", folder.c_str());
    return 1;
  }
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  int written = 0, missed = 0;
  {  // the Zorv game goes before the arena game starts
    ScreenTour tour(1920, 1080);
    if (!tour.StartGame()) {
      std::fprintf(stderr, "zorv_screenshots: the game showed no screen\n");
      return 1;
    }
    tour.SetLanguage(*language);
    auto shoot = [&](const std::string& name, bool shown) {
      if (shown && tour.Screenshot((folder / (name + ".png")).string())) {
        ++written;
        return;
      }
      ++missed;
      platform::Log::Warning("no screenshot of " + name + (shown ? ": the picture was not written" : ": it did not come up"));
    };
    for (const ScreenTour::Stop& stop : ScreenTour::Stops()) {
      bool shown = stop.show(tour);
      // A screen a new player meets for the first time opens under its tutorial: that is one
      // picture, the screen itself once the tutorial is closed the other.
      if (shown && stop.name.rfind("window-", 0) != 0 && ZorvWindow::HasWindowOpen()) {
        shoot(stop.name + "-tutorial", true);
        tour.CloseWindows();
        tour.StepSeconds(tour.settleSeconds);
      }
      if (shown && stop.pictureSeconds > 0) tour.StepSeconds(stop.pictureSeconds);
      shoot(stop.name, shown);
    }
  }
  ArenaScreenTour arena(1920, 1080);
  if (!arena.StartGame()) {
    std::fprintf(stderr, "zorv_screenshots: the arena game showed no screen\n");
    return 1;
  }
  arena.SetLanguage(*language);
  for (const ArenaScreenTour::Stop& stop : ArenaScreenTour::Stops()) {
    const std::string name = "arena-" + stop.name;
    if (arena.Show(stop) && arena.Screenshot((folder / (name + ".png")).string())) {
      ++written;
      continue;
    }
    ++missed;
    platform::Log::Warning("no screenshot of " + name);
  }
  std::printf("zorv_screenshots: %d pictures in %s%s\n", written, folder.c_str(),
              missed ? (", " + std::to_string(missed) + " missed").c_str() : "");
  return missed ? 1 : 0;
}
