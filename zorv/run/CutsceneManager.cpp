/*
 * Replays cutscenes by queueing their screens in the run and later taking the unplayed ones out
 * again.
 */
#include "zorv/run/CutsceneManager.h"

#include <algorithm>

#include "platform/base/Log.h"

std::vector<MiniGameType> CutsceneManager::GetCutscenes(CutsceneType type) {
  return ZorvGameManager::CutsceneScreens(type);
}

void CutsceneManager::WatchOnDemand(CutsceneType type) {
  TempCutscenes = GetCutscenes(type);
  ZorvGameManager::AddCutsceneType(type);
  // Set before the move to the next screen, so code run by that move already sees a replay.
  s_watching = true;
  ZorvGameManager::GoToNextMiniGame();
}

void CutsceneManager::StopOnDemand() {
  s_watching = false;
  if (!TempCutscenes) return;
  auto& run = ZorvGameManager::GameData;
  if (run && run->Cutscenes) {
    auto& queue = *run->Cutscenes;
    // One copy goes per replayed screen: queue A, B, A with replay A leaves B, A.
    for (MiniGameType screen : *TempCutscenes)
      if (auto it = std::find(queue.begin(), queue.end(), screen); it != queue.end()) queue.erase(it);
  }
  TempCutscenes->clear();
}
