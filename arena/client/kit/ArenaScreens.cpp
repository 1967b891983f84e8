/*
 * Keeps one list of screens with unique names, which the platform's reset list can empty.
 */
#include "arena/client/kit/ArenaScreens.h"

#include <algorithm>

#include "platform/core/ResetList.h"

namespace {

// A function-local list is built on first use, so static initialisers may add screens in any
// order.
std::vector<ArenaScreen>& Screens() {
  static std::vector<ArenaScreen> screens;
  return screens;
}

const bool kReset = platform::ResetList::Add("ArenaScreens", [] { ArenaScreens::Clear(); });

}  // namespace

void ArenaScreens::Add(ArenaScreen screen) {
  auto& all = Screens();
  auto same = std::find_if(all.begin(), all.end(), [&](const ArenaScreen& s) { return s.name == screen.name; });
  // A replacement keeps the earlier entry's position.
  if (same != all.end())
    *same = std::move(screen);
  else
    all.push_back(std::move(screen));
}

const std::vector<ArenaScreen>& ArenaScreens::All() { return Screens(); }

void ArenaScreens::Clear() { Screens().clear(); }
