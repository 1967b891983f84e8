#pragma once
// The Zorv game started headless as the executable starts it, then led to one screen of each
// kind and to each window, by the same calls the router makes. The screenshot set, the text and
// picture checks and the game benchmarks all walk it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/records/LanguageType.h"
#include "platform/testing/HeadlessApp.h"
#include "zorv/run/MiniGameType.h"

namespace platform {
class Label;
class SceneObject;
}

class ScreenTour {
 public:
  struct Stop {
    std::string name;  // file-name friendly: "map", "fight", "window-options"
    std::function<bool(ScreenTour&)> show;
    // More seconds before its picture is taken, for a screen that comes into view slowly.
    float pictureSeconds = 0;
  };

  // A label whose text does not fit its box, as drawn now.
  struct Overflow {
    std::string path;  // object names from the root down
    std::string text;
    float textWidth, boxWidth, textHeight, boxHeight;
  };

  // `drawEveryFrame` false draws only the frames a picture is taken of: long played runs.
  // Frames of a fixed step, `framesPerSecond` of them a second (a phone's 30 play a long run in half
  // the frames). `freshStores` false keeps the data folder in force (a test's own, holding a saved run).
  ScreenTour(int width, int height, uint64_t seed = 7, bool drawEveryFrame = true, int framesPerSecond = 60,
             bool freshStores = true);
  ~ScreenTour();

  // From the boot screen to the first frame on which the game shows a screen that takes input;
  // false when that did not happen within `maxFrames`.
  bool StartGame(int maxFrames = 1800);
  int FramesRun() const { return _frames; }
  int FramesPerSecond() const { return _framesPerSecond; }
  // The frames that play `seconds`, one at least.
  int FramesIn(float seconds) const;

  // One screen of each kind the game has (stand-ins included), then each window.
  static std::vector<Stop> Stops();
  // Seconds a stop runs before it is looked at: long enough for a screen's entrance, short enough
  // for checks that walk every stop in every language.
  float settleSeconds = 1.0f;

  // Switches to the screen at once and lets it settle; false when no screen of that kind came up.
  bool ShowScreen(MiniGameType type);
  void CloseWindows();

  void SetLanguage(LanguageType language);
  void Step(int frames = 1);
  void StepSeconds(float seconds);
  bool Screenshot(const std::string& path);

  // Every shown label with text whose laid-out text is wider or taller than its rectangle (a
  // wrapping label that runs out of width grows downwards).
  static std::vector<Overflow> Overflows();
  // An object's name path from its root down ("Canvas/Window/Title"), as the checks report it.
  static std::string PathOf(const platform::SceneObject* o);

  platform::testing::HeadlessApp& App() { return *_app; }

 private:
  std::unique_ptr<platform::testing::HeadlessApp> _app;
  int _framesPerSecond;
  int _frames = 0;
};
