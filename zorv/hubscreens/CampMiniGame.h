#pragma once
// The camp: the hero sleeps by the fire under a random quote, snores twice, and the view turns a
// little with a drag; the return button completes the node, where the run restores the player.
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "zorv/run/MiniGame.h"
#include "zorv/run/MiniGameUI.h"

namespace platform {
class Label;
}

class MiniGame_Sleep : public MiniGame {
 public:
  static constexpr float SnoreInterval = 0.7f;
  // How far the world shifts per degree of turn, in world units.
  static constexpr float ShiftPerDegree = 0.06f;

  ClipPtr _snore, _fireBurning;
  float sensitivity = 5;
  float maxRotationX = 7;
  float maxRotationY = 8.5f;
  float totalRotationX = 0;
  float totalRotationY = 0;
  platform::Vector2 previous;
  float lastSnore = 0;
  int32_t count = 0;
  // The world the turn moves (the camera rig keeps the camera itself).
  platform::Ref<platform::SceneObject> _view;

  void OnGameStart() override;
  void OnBeginDrag(platform::Vector2 position) override;
  void OnDrag(platform::Vector2 position) override;
  void UpdateCamera(float dx, float dy);

 protected:
  void Tick() override;

 private:
  float _clock = 0;
  platform::Vector2 _viewHome;
  bool _viewKnown = false;
};

class SleepUI : public MiniGameUI {
 public:
  static constexpr float MusicDelay = 1;
  static constexpr float SkipDelay = 0.7f;
  static constexpr float ZInterval = 0.2f;

  platform::Ref<platform::Label> _quote, _zzz;
  platform::Ref<platform::SceneObject> _sleepAnimation;
  std::shared_ptr<platform::AudioClip> _music;
  int32_t zCounter = 0;
  float zTimer = 0;
  std::vector<std::string> Quotes;

  void PlayJapanese();
  void RevealSkip();
  void OnReturn() override;

 protected:
  void Initialise() override;
  void OnFirstFrame() override;
  void Tick() override;
};
