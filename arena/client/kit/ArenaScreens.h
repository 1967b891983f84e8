#pragma once
// Every arena screen and window a feature builds, by the template it is instantiated from. Each
// feature adds its own (RegisterArena...Screens) when the arena game's scenes are registered; the
// arena's screen tour instantiates every one headless and checks what it shows.
#include <string>
#include <vector>

struct ArenaScreen {
  std::string feature;       // "hub", "battle", ...
  std::string name;          // file-name friendly: "hub-inventory"
  std::string templatePath;  // as the feature loads it: "Prefabs/Menus/Inventory"
};

class ArenaScreens {
 public:
  // A second screen of the same name replaces the first (a feature registered twice).
  static void Add(ArenaScreen screen);
  static const std::vector<ArenaScreen>& All();
  static void Clear();
};
