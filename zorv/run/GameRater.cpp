/*
 * Turns a rating request into two platform review calls: a fetch for a ReviewInfo, then a launch
 * with it. A request must pass the rated flag and the template check before a ZorvRateWindow is
 * added to the given object. The window's first frame starts the fetch, a good answer starts the
 * launch, and a failed fetch or the end of the launch leads to Close. A launch that ends without
 * error sets GameRated, which turns later requests for that run away.
 */
#include "zorv/run/GameRater.h"

#include "platform/base/Log.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Label.h"
#include "zorv/run/ZorvGameManager.h"

void GameRater::RequestRateTheGame(platform::SceneObject* object) {
  // With no GameData there is no flag to read, and the request goes on.
  if (ZorvGameManager::GameData && ZorvGameManager::GameData->GameRated) return;
  RequestAndroid(object);
}

void GameRater::RequestAndroid(platform::SceneObject* object) {
  // The template is only looked up, not instantiated: the window is a bare component on the
  // caller's object. While _tmp is null, its progress lines reach the platform log alone.
  if (!platform::Templates::Exists(RateWindowTemplate)) {
    platform::Log::Error("Rate window not found!");
    return;
  }
  platform::Log::Debug("Rate window found");
  if (object) object->AddComponent<ZorvRateWindow>();
}

void ZorvRateWindow::OnFirstFrame() {
  if (_tmp) _tmp->SetText("");
  FetchReview();
}

void ZorvRateWindow::Log(const std::string& line) {
  if (_tmp) _tmp->SetText(_tmp->Text() + "\n" + line);
}

void ZorvRateWindow::FetchReview() {
  platform::Log::Debug("<color=green> Fetching Review!</color>");
  Log("<color=green> Fetching Review!</color>");
  platform::Review::Instance().RequestReviewFlow(
      {this, [this](platform::ReviewError error, platform::ReviewInfo info) {
         if (error != platform::ReviewError::None) {
           const std::string line = std::string("ERROR: ") + platform::ReviewErrorName(error);
           platform::Log::Debug(line);
           Log(line);
           Close();
           return;
         }
         platform::Log::Debug("<color=green> REVIEW INFO received!</color>");
         Log("<color=green> REVIEW INFO received!</color>");
         // Stored before the launch, because LaunchReviewFlow reads its info from this field and
         // would otherwise pass a default one.
         ReviewInfo = info;
         LaunchReviewFlow();
       }});
}

void ZorvRateWindow::LaunchReviewFlow() {
  platform::Log::Debug("<color=green>Launching Review Flow</color>");
  Log("<color=green>Launching Review Flow</color>");
  const platform::ReviewInfo info = ReviewInfo.value_or(platform::ReviewInfo{});
  platform::Review::Instance().LaunchReviewFlow(info, {this, [this](platform::ReviewError error) {
                                                   // Dropped on success and on error alike, so a later
                                                   // launch cannot reuse this info.
                                                   ReviewInfo.reset();
                                                   if (error == platform::ReviewError::None) {
                                                     platform::Log::Debug("<color=green> REVIEW FLOW SUCCESSFUL!</color>");
                                                     Log("<color=green> REVIEW FLOW SUCCESSFUL!</color>");
                                                     // Saved with the run's next save.
                                                     if (ZorvGameManager::GameData) ZorvGameManager::GameData->GameRated = true;
                                                   } else {
                                                     const std::string line =
                                                         std::string("ERROR: ") + platform::ReviewErrorName(error);
                                                     platform::Log::Debug(line);
                                                     Log(line);
                                                   }
                                                   Close();
                                                 }});
}

void ZorvRateWindow::Close() {
  // Keeps a second call from destroying the component again. The object it sits on stays.
  if (_closed) return;
  _closed = true;
  platform::Log::Debug("Closing ZorvRateWindow");
  platform::SceneObject::Destroy(this);
}
