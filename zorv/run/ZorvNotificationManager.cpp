/*
 * Runs the notices as a chain in which each step either hands over to the view and waits for its
 * completion call, or calls that completion itself. CheckTrophies is the entry; the completions
 * lead on to the level-up and then to the loot. The active flag is raised just before the view is
 * asked to show something and lowered by the matching completion.
 */
#include "zorv/run/ZorvNotificationManager.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/ZorvTrophyManager.h"

using platform::Log;

namespace {
ZorvNotificationView* g_view = nullptr;
platform::Lifetime g_viewLife;

// The raw pointer is used only while its owner's lifetime lasts; once that has expired the pointer
// is dropped.
ZorvNotificationView* View() {
  if (g_view && !g_viewLife.expired()) return g_view;
  g_view = nullptr;
  return nullptr;
}
}  // namespace

void ZorvNotificationManager::SetView(const platform::Lifetimed* owner, ZorvNotificationView* view) {
  g_view = view;
  g_viewLife = owner ? owner->GetLifetime() : platform::Lifetime{};
}

bool ZorvNotificationManager::IsActive() { return s_active && View(); }

void ZorvNotificationManager::CheckTrophies() {
  Log::Debug("Checking trophies...");
  ZorvTrophyManager::RefreshTrophies();
  // A second hub screen inside a running sequence would hand the loot over under its pop-ups;
  // fresh trophies stay fresh for the next check.
  if (const ZorvNotificationView* view = View(); view && view->IsShowing()) {
    Log::Debug("Notices are showing; the check waits for the next hub screen");
    return;
  }
  std::vector<ZorvTrophyData> fresh;
  if (auto& run = ZorvGameManager::GameData; run && run->TrophiesEarned) {
    for (auto& [key, trophy] : *run->TrophiesEarned) {
      if (!trophy.IsFresh) continue;
      // Cleared in the run's own entry before the copy is taken, so the next check does not
      // announce the trophy again.
      trophy.IsFresh = false;
      fresh.push_back(trophy);
    }
  }
  std::stable_sort(fresh.begin(), fresh.end(),
                   [](const ZorvTrophyData& a, const ZorvTrophyData& b) { return a.OrderId < b.OrderId; });
  ShowTrophies(std::move(fresh));
}

void ZorvNotificationManager::ShowTrophies(std::vector<ZorvTrophyData> list) {
  ZorvNotificationView* view = View();
  if (list.empty() || !view) return OnTrophiesCompleted();
  s_active = true;
  view->ShowTrophies(std::move(list));
}

void ZorvNotificationManager::OnTrophiesCompleted() {
  Log::Debug("Trophies Completed");
  s_active = false;
  CheckLevelUp();
}

void ZorvNotificationManager::CheckLevelUp() {
  ZorvPlayerData* sheet = ZorvGameManager::GetPlayerData();
  // Called for its side effect: it recounts the level from the experience and may set HasLevelUp,
  // which is read next.
  if (sheet) sheet->GetLevelExp();
  Log::Debug(std::string("Check Level Up.... ") + (sheet && sheet->HasLevelUp ? "True" : "False"));
  ZorvNotificationView* view = View();
  if (!sheet || !sheet->HasLevelUp || !view) {
    if (sheet) sheet->HasLevelUp = false;
    return OnLevelUpCompleted();
  }
  // Lowered before showing, so a level-up is announced once; without a view it is lowered unseen.
  sheet->HasLevelUp = false;
  s_active = true;
  view->ShowLevelUp();
}

void ZorvNotificationManager::OnLevelUpCompleted() {
  s_active = false;
  if (ZorvNotificationView* view = View()) view->Hide();
  const ZorvPlayerData* sheet = ZorvGameManager::GetPlayerData();
  // With 2 points to spend the chain stops here, and with 0 it goes on to the loot. A missing
  // sheet does not hold the loot back.
  if (!sheet || sheet->Stats() <= 0) ZorvGameManager::CheckLoot();
}

void ZorvNotificationManager::TestTrophy() {
  ZorvTrophyData trophy;
  trophy.TrophyName = ZorvTrophyName::Finish_Game;
  ShowTrophies({trophy});
}
