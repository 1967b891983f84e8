#pragma once
// Test use only: what a player would call a broken screen, read off the interface as it is shown.
// Two interactive elements overlap where a tap reaches one of them (the other loses taps there,
// or its look is covered), a text is bigger than its box, and an interactive element lies over a
// mark of the world (a board with a name on it) where the screen shows the mark. Elements under a window that
// blocks them (a tap at the overlap lands on neither) are not counted.
#include <string>
#include <vector>

namespace platform::testing {

struct LayoutOptions {
  // Overlaps and overflows up to this many pixels are rounding, not faults.
  float slack = 2;
  // Names of objects whose subtree is not checked (a scroll list's rows that leave its mask on purpose).
  std::vector<std::string> skip;
  // Names of world objects whose sprite's extent, seen through their scene's camera, is read by the
  // player and must stay clear of interactive elements (the sprite may be disabled: only its
  // extent counts).
  std::vector<std::string> marks;
};

// One line per fault, naming the objects by their paths; empty when the screen holds.
std::vector<std::string> LayoutFaults(const LayoutOptions& options = {});

}  // namespace platform::testing
