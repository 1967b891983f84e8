#pragma once
// The screens that add little to the base: the game-over screen, the inert lobby, the trophy room
// and the screen that stands in place of an ad; and the game-over overlay with the run's figures.
#include <optional>

#include "platform/base/Event.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/run/MiniGame.h"
#include "zorv/run/MiniGameUI.h"

namespace platform {
class Label;
}

class GameOverMiniGame : public MiniGame {
 public:
  // Whether the fight that ended the run was against a chapter boss; the fight installs it.
  static inline platform::Provider<bool()> LastFightWasBoss;
  void OnGameStart() override;
  // The voice the start chose.
  std::optional<ZorvSound::ZorvSoundType> Voice() const { return _voice; }

 private:
  std::optional<ZorvSound::ZorvSoundType> _voice;
};

// Never starts by itself, runs no countdown and ignores the escape key.
class LobbyMiniGame : public MiniGame {
 protected:
  void OnFirstFrame() override {}
  void Tick() override {}
};

class TrophyRoomMiniGame : public MiniGame {};

// Stands in place of an ad between screens: back to the hub 1 s after it is shown. The ad itself is
// the ad service's placeholder (interstitial or rewarded by the screen's type); it pays nothing.
class AdScreenMiniGame : public MiniGame {
 public:
  static constexpr float ReturnDelay = 1;
  // The placements the screens ask for, by the build's settings.
  static inline constexpr const char* InterstitialSetting = "Ads.SecondNetwork.InterstitialPlacementAndroid";
  static inline constexpr const char* RewardedSetting = "Ads.SecondNetwork.RewardedPlacementAndroid";

 protected:
  void OnShown() override;
};

// The game-over overlay: the run's end figures and the way back.
class GameOverMiniGameUI : public MiniGameUI {
 public:
  platform::Ref<platform::Label> _title, _score, _gold, _level;
  void Refresh();

 protected:
  // Taken when the overlay is made, before the screen's start resets the run.
  void Initialise() override {
    MiniGameUI::Initialise();
    Refresh();
  }
};

// The screen and overlay templates of this module, and the rating window's template.
void RegisterPlayScreens();
