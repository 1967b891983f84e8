/*
 * Connects the game to the platform's sign-in, achievements, leaderboards and review prompt.
 * Sign-in ends in ZorvGameManager::OnAuthenticated, with false when starting it throws. Trophies
 * and the high score go out as asynchronous reports, and a trophy is marked as sent only when its
 * success callback arrives. RefreshGameCenter uses that mark to resend what is still outstanding,
 * so it can be called repeatedly.
 */
#include "zorv/run/GameCenterManager.h"

#include <exception>

#include "foundation/Diagnostics.h"
#include "platform/base/Log.h"
#include "platform/base/BuildSettings.h"
#include "platform/services/GameServices.h"
#include "platform/services/Review.h"
#include "platform/store/Preferences.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/ZorvTrophyManager.h"

using platform::Log;

// The owner handed over with the callbacks in these classes. As a function-local static it is
// built on first use and lasts until the program exits, so no screen change ends it.
const platform::Lifetimed& ZorvServicesOwner() {
  static const platform::Lifetimed owner;
  return owner;
}

namespace {
const platform::Lifetimed* Owner() { return &ZorvServicesOwner(); }
std::string LeaderboardId() { return platform::BuildSettings::Get().Text("GameServices.LeaderboardId"); }
std::string OtherLeaderboardId() {
  return platform::BuildSettings::Get().Text("GameServices.OtherPlatformLeaderboardId");
}
}  // namespace

void GooglePlayCenter::SignIn() {
  try {
    auto& services = platform::GameServices::Instance();
    if (Log::IsDebugBuild()) services.SetDebugLogging(true);
    if (DebugText::IsAvailable()) DebugText::DisplayString("Google Sign In...");
    services.Authenticate({Owner(), [](bool success, const std::string& message) { OnAuthenticated(success, message); }});
  } catch (const std::exception& e) {
    Log::Warning(std::string("Sign-in could not start: ") + e.what());
    // A start that throws is reported like a refused sign-in, so the game manager still gets an
    // answer.
    OnAuthenticated(false, {});
  }
}

void GooglePlayCenter::OnAuthenticated(bool success, const std::string& msg) {
  Log::Debug("Authentication:  " + msg);
  if (DebugText::IsAvailable())
    DebugText::DisplayString(std::string("Authentication success ") + (success ? "True" : "False") + " msg " + msg);
  ZorvGameManager::OnAuthenticated(success);
}

bool GooglePlayCenter::IsSignedIn() {
  try {
    return platform::GameServices::Instance().IsAuthenticated();
  } catch (...) {
    // A service that throws counts as signed out, which makes the callers below skip their request
    // instead of failing.
    return false;
  }
}

void GooglePlayCenter::ShowAchievements() { platform::GameServices::Instance().ShowAchievementsUI(); }

void GooglePlayCenter::ShowLeaderboard() {
  if (!IsSignedIn()) return;
  platform::GameServices::Instance().ShowLeaderboardUI(LeaderboardId());
}

void GooglePlayCenter::UnlockAchievement(ZorvTrophyName trophyName) {
  int32_t percent = 100;
  const std::string id = ZorvTrophyManager::GetGoogleTrophyID(trophyName, percent);
  if (!IsSignedIn()) return;
  try {
    // The id and trophy name are captured by value because the answer may come after this method
    // has returned.
    platform::GameServices::Instance().ReportProgress(id, percent, {Owner(), [id, trophyName](bool success) {
      if (!success) {
        Log::Debug("Failed to unlock achievement: " + id);
        return;
      }
      Log::Debug("Achievement unlocked: " + id);
      // The record is looked up again on completion rather than held as a pointer, since the run
      // and its trophies may have changed while the report was under way.
      if (ZorvTrophyData* record = ZorvTrophyManager::GetPlayerTrophy(trophyName))
        record->UpdatedWithServer = true;
      else
        Log::Debug("Failed to find trophy: " + EnumToString(trophyName));
    }});
  } catch (...) {
  }
}

void GooglePlayCenter::ReportScore() {
  const int64_t score = ZorvGameManager::GetHighScore();
  // Signed out, the score is simply not sent; RefreshGameCenter reads the high score afresh at its
  // next call.
  if (!IsSignedIn()) return;
  const std::string id = LeaderboardId();
  try {
    platform::GameServices::Instance().ReportScore(score, id, {Owner(), [id](bool success) {
      Log::Debug(success ? "Score reported to leaderboard: " + id : "Failed to report score to leaderboard: " + id);
    }});
  } catch (...) {
  }
}

void GameCenterManager::ShowAchievements() { platform::GameServices::Instance().ShowAchievementsUI(); }

void GameCenterManager::RefreshGameCenter() {
  try {
    // Without a run or a trophy map this step is skipped, but the score is still reported.
    if (auto& run = ZorvGameManager::GameData; run && run->TrophiesEarned) {
      // Walk a copy of the keys: a completion may arrive while the run's map changes.
      std::vector<ZorvTrophyName> unsent;
      for (const auto& [key, trophy] : *run->TrophiesEarned)
        if (!trophy.UpdatedWithServer) unsent.push_back(trophy.TrophyName);
      for (ZorvTrophyName t : unsent) GooglePlayCenter::UnlockAchievement(t);
    }
    GooglePlayCenter::ReportScore();
  } catch (const std::exception& e) {
    Log::Debug(std::string("Ooops... ") + e.what() + " eStackTrace: ");
  }
}

void GameCenter::SignIn() {
  try {
    platform::GameServices::Instance().Authenticate(
        {Owner(), [](bool success, const std::string&) { ZorvGameManager::OnAuthenticated(success); }});
  } catch (...) {
    ZorvGameManager::OnAuthenticated(false);
  }
}

void GameCenter::UnlockAchievement(ZorvTrophyName trophyName) {
  platform::GameServices::Instance().ReportProgress(ZorvTrophyManager::GetIOSTrophyID(trophyName), 100,
                                                   {Owner(), [](bool) {}});
}

void GameCenter::ReportScore() {
  platform::GameServices::Instance().ReportScore(ZorvGameManager::GetHighScore(), OtherLeaderboardId(), {Owner(), [](bool) {}});
}

void GameCenter::ShowAchievements() { platform::GameServices::Instance().ShowLeaderboardUI(OtherLeaderboardId()); }
void GameCenter::ShowLeaderboard() { platform::GameServices::Instance().ShowLeaderboardUI(OtherLeaderboardId()); }
bool GameCenter::IsSignedIn() { return platform::GameServices::Instance().IsAuthenticated(); }

void GoogleAppReview::RequestReview() {
  auto& review = platform::Review::Instance();
  // The review takes two steps: the request yields an info object, and only that object can launch
  // the prompt, so the launch has to wait inside the callback.
  review.RequestReviewFlow({Owner(), [](platform::ReviewError error, platform::ReviewInfo info) {
    if (error != platform::ReviewError::None) {
      Log::Debug(std::string("REEVIEW FAILED ") + platform::ReviewErrorName(error));
      return;
    }
    Log::Debug("REEVIEW Successful");
    platform::Review::Instance().LaunchReviewFlow(info, {Owner(), [](platform::ReviewError) {}});
  }});
}

void AppReviewer::RequestReview() {
  auto& prefs = platform::Preferences::Shared();
  // A missing preference reads as 0, so the first call passes and later ones stop here.
  if (prefs.GetInt(GAME_RATED_PREF, 0) != 0) return;
  Log::Debug("REVIEW REQUESTED");
  // The mark is stored before the flow starts, so a repeated call or a crash during the prompt
  // does not ask again. It records that a review was requested, not that one was given; a failed
  // request counts too.
  prefs.SetInt(GAME_RATED_PREF, 1);
  prefs.Save();
  GoogleAppReview::RequestReview();
}
