#pragma once
// Story moments as lists of cutscene screens, and the state of a replay started from the cutscene
// gallery. The replay is not saved: the router ends it when the queue runs dry and a save ends it
// first, so a replay's screens never stay in a stored queue.
#include <optional>
#include <vector>

#include "zorv/run/MiniGameType.h"
#include "zorv/run/ZorvGameManager.h"

class CutsceneManager {
 public:
  // The screens of a story moment in play order; empty for a moment without screens.
  static std::vector<MiniGameType> GetCutscenes(CutsceneType type);
  // Queues the moment's screens (it counts as watched) and plays the first.
  static void WatchOnDemand(CutsceneType type);
  // Ends a replay: removes the first queued copy of each of the replay's screens.
  static void StopOnDemand();

  static bool IsWatchingOnDemand() { return s_watching; }
  static inline std::optional<std::vector<MiniGameType>> TempCutscenes;

 private:
  static inline bool s_watching = false;
};
