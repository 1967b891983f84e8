#pragma once
// What the player is told on returning to a hub screen, in a fixed order: fresh trophies in the
// order they were earned, then the level-up, then (with no stat points to spend) the pending loot.
// The pop-ups belong to a view; without one each step ends at once, so the loot is never held up.
#include <vector>

#include "zorv/run/ZorvTrophyData.h"
#include "platform/base/Ref.h"

class ZorvNotificationView {
 public:
  virtual ~ZorvNotificationView() = default;
  // Shows the trophies one after another, then calls ZorvNotificationManager::OnTrophiesCompleted.
  virtual void ShowTrophies(std::vector<ZorvTrophyData> list) = 0;
  // Shows the level-up; its closing calls ZorvNotificationManager::OnLevelUpCompleted.
  virtual void ShowLevelUp() = 0;
  // The sequence is over: the layer goes out of sight.
  virtual void Hide() {}
  // A pop-up of a sequence is still up.
  virtual bool IsShowing() const { return false; }
};

class ZorvNotificationManager {
 public:
  // The view in use; `owner` bounds it.
  static void SetView(const platform::Lifetimed* owner, ZorvNotificationView* view);
  // False without a view: a sequence cut off with its layer is over.
  static bool IsActive();
  static void CheckTrophies();
  static void ShowTrophies(std::vector<ZorvTrophyData> list);
  static void OnTrophiesCompleted();
  static void CheckLevelUp();
  static void OnLevelUpCompleted();
  // Debug aid: the trophy pop-up for one trophy.
  static void TestTrophy();

 private:
  static inline bool s_active = false;
};
