// The screenshot set: one picture of each kind of Zorv screen and of each window, drawn headless
// at 1920x1080 in English or the language named, written as <folder>/<screen>.png.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/ScreenTour.h"
#include "platform/base/Log.h"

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
  ScreenTour tour(1920, 1080);
  if (!tour.StartGame()) {
    std::fprintf(stderr, "zorv_screenshots: the game showed no screen\n");
    return 1;
  }
  tour.SetLanguage(*language);
  int written = 0, missed = 0;
  for (const ScreenTour::Stop& stop : ScreenTour::Stops()) {
    const bool shown = stop.show(tour);
    const std::string path = (folder / (stop.name + ".png")).string();
    if (shown && tour.Screenshot(path)) {
      ++written;
    } else {
      ++missed;
      platform::Log::Warning("no screenshot of " + stop.name + (shown ? ": the picture was not written" : ": it did not come up"));
    }
  }
  std::printf("zorv_screenshots: %d pictures in %s%s\n", written, folder.c_str(),
              missed ? (", " + std::to_string(missed) + " missed").c_str() : "");
  return missed ? 1 : 0;
}
