#pragma once
// The card the local ads show while an offer runs: a dark full-screen canvas above everything else,
// the line "Advertisement" and a countdown. It takes every press, as a real ad does, and survives
// scene loads; whoever shows it closes it.
#include <string>

#include "platform/base/Event.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {

class Label;

class AdPlaceholder : public Component {
 public:
  // The card's words; "{0}" in a countdown stands for the seconds left ("0.5").
  struct Words {
    std::string title = "Advertisement";
    std::string rewardIn = "Reward in {0} s";
    std::string closesIn = "Closes in {0} s";
  };
  // A game that speaks the player's language installs its words; without them the card is English.
  static inline Provider<Words()> GameWords;

  // Above the game's canvases and the purchase dialog.
  static constexpr int kSortingOrder = 32000;
  // The countdown is in frames; it shows them as seconds at this rate.
  static constexpr int kNominalFrameRate = 60;

  // Builds the card on its own canvas; it counts down `frames` frames from now.
  static AdPlaceholder* Show(bool rewarded, int frames);
  // Takes the card off the screen at once and destroys it (nothing when it is already gone).
  static void Close(const Ref<AdPlaceholder>& placeholder);

  int FramesLeft() const;
  const std::string& CountdownText() const;

 protected:
  void Tick() override;

 private:
  void ShowCountdown();

  bool _rewarded = true;
  Words _words;
  int64_t _endFrame = 0;
  Ref<Label> _countdown;
};

}  // namespace platform
