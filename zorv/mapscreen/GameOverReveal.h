#pragma once
// The game-over overlay: the run's final score, gold, gems, hit rate and hits received, revealed one
// line after another with counting numbers, and the way back to the title.
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "zorv/run/MiniGameUI.h"

namespace platform {
class Label;
}

class UI_GameOver : public MiniGameUI {
 public:
  static constexpr float FirstLineDelay = 1.6f;
  static constexpr float LineDelay = 0.1f;

  // The lines to reveal, in order; a line that carries a value roll shows one result.
  std::vector<platform::Ref<platform::SceneObject>> _objectsToShow;
  platform::Ref<platform::Label> _title;
  int index = -1;
  int32_t score = 0, gold = 0, gem = 0, hitsReceived = 0;
  float hitRate = 0;

  void ShowNext();
  void OnReturn() override;
  // The grey lines of the hit rate (one decimal) and of the hits received, in the player's language.
  static std::string HitRateText(float rate);
  static std::string HitsReceivedText(int32_t hits);

 protected:
  // The end values are taken here, before the screen's start resets the run.
  void Initialise() override;
};

// The overlay template "MiniGamePrefabs/GameOverUI"; registered ahead of the play module's plain one.
void RegisterGameOverScreen();
