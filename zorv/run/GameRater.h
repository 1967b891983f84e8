#pragma once
// The rating request of the main game: once per run record, the platform's review prompt, run by a
// component added to the run manager's object that removes itself when the prompt is over.
#include <optional>

#include "platform/core/SceneObject.h"
#include "platform/services/Review.h"

namespace platform {
class Label;
}

class GameRater {
 public:
  // The template whose presence enables the prompt.
  static constexpr const char* RateWindowTemplate = "ZorvRateWindow";
  // Asks unless the run is already rated.
  static void RequestRateTheGame(platform::SceneObject* object);
  static void RequestAndroid(platform::SceneObject* object);
};

class ZorvRateWindow : public platform::Component {
 public:
  std::optional<platform::ReviewInfo> ReviewInfo;
  platform::Label* _tmp = nullptr;

  void ShowReviewUI() { FetchReview(); }
  void FetchReview();
  void LaunchReviewFlow();
  void Close();
  void Log(const std::string& line);

 protected:
  void OnFirstFrame() override;

 private:
  bool _closed = false;
};
