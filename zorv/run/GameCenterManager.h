#pragma once
// The Zorv game's link to the platform's game services: sign-in while a run loads, earned trophies
// sent as achievements (each once, flagged on the run's trophy record), the high score on one
// leaderboard, the platform's screens, and the once-per-install review prompt.
#include <cstdint>
#include <string>

#include "platform/base/Ref.h"
#include "zorv/run/ZorvTrophyName.h"

// The owner of the answers the class-wide services of the run wait for: they have no object of
// their own and their answers stay wanted for as long as the process runs.
const platform::Lifetimed& ZorvServicesOwner();

class GooglePlayCenter {
 public:
  static void SignIn();
  static void OnAuthenticated(bool success, const std::string& msg);
  static bool IsSignedIn();
  static void ShowAchievements();
  static void ShowLeaderboard();
  static void UnlockAchievement(ZorvTrophyName trophyName);
  static void ReportScore();
};

class GameCenterManager {
 public:
  static void SignIn() { GooglePlayCenter::SignIn(); }
  static bool IsSignedIn() { return GooglePlayCenter::IsSignedIn(); }
  static void ShowAchievements();
  static void ShowLeaderboard() { GooglePlayCenter::ShowLeaderboard(); }
  static void UnlockAchievement(ZorvTrophyName trophyName) { GooglePlayCenter::UnlockAchievement(trophyName); }
  static void ReportScore() { GooglePlayCenter::ReportScore(); }
  // Sends every earned trophy the platform has not accepted yet, then the high score.
  static void RefreshGameCenter();
};

// The other mobile platform's variant; nothing calls it.
class GameCenter {
 public:
  static void SignIn();
  static void UnlockAchievement(ZorvTrophyName trophyName);
  static void ReportScore();
  static void ShowAchievements();
  static void ShowLeaderboard();
  static void IncrementAchievement(const std::string& id, int32_t steps) {
    (void)id;
    (void)steps;
  }
  static bool IsSignedIn();
};

// The same operations, all doing nothing.
struct IGameCenter {
  static void SignIn() {}
  static void UnlockAchievement(const std::string&) {}
  static void IncrementAchievement(const std::string&, int32_t) {}
  static void AddScoreToLeaderboard(int64_t) {}
  static void ShowAchievements() {}
  static void ShowLeaderboard() {}
  static bool IsSignedIn() { return false; }
};

class GoogleAppReview {
 public:
  static void RequestReview();
};

class AppReviewer {
 public:
  static constexpr const char* GAME_RATED_PREF = "gameRated";
  // Asks once per install: the flag is set before the prompt is asked for.
  static void RequestReview();
};
