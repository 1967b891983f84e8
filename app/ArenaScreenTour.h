#pragma once
// The arena game started headless as the executable starts it (the manager scene, which loads the
// first scene), then every screen its features list with ArenaScreens, each instantiated from its
// template on a canvas of its own. The arena's screenshots and its text, picture and layout checks
// walk it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/records/LanguageType.h"
#include "platform/testing/HeadlessApp.h"

class ArenaScreenTour {
 public:
  struct Stop {
    std::string name;          // file-name friendly: "manager", "hub-inventory"
    std::string templatePath;  // empty for the started game itself
  };

  // `drawEveryFrame` false draws only the frames a picture is taken of: the checks look at
  // layout and at the pictures, never at a frame between them.
  ArenaScreenTour(int width, int height, uint64_t seed = 7, bool drawEveryFrame = true);
  ~ArenaScreenTour();

  // From the manager scene to the first frame of the first scene it loads; false when that did
  // not come within `maxFrames`.
  bool StartGame(int maxFrames = 600);
  // The started game, then every registered screen.
  static std::vector<Stop> Stops();
  // Shows the stop (the previous screen goes) and lets it settle; false when it did not come up.
  bool Show(const Stop& stop);

  void SetLanguage(LanguageType language);
  void Step(int frames = 1);
  bool Screenshot(const std::string& path);

  // Labels shown with text that lie partly off the screen, as "path: text".
  std::vector<std::string> OffScreenTexts() const;
  // Pictures shown that no asset stands behind (generated stand-ins), as "path: picture".
  std::vector<std::string> StandInPictures() const;

  platform::testing::HeadlessApp& App() { return *_app; }
  float settleSeconds = 0.5f;

 private:
  std::unique_ptr<platform::testing::HeadlessApp> _app;
  int _width, _height;
  platform::Ref<platform::SceneObject> _shown;
};
