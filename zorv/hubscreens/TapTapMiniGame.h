#pragma once
// The training dummy: a 3-2-1 count, then six seconds of punches; the hits become permanent
// damage points, one per ten hits on phones and per twelve elsewhere, never fewer than one.
#include "platform/render/Texture.h"
#include "zorv/run/MiniGame.h"
#include "zorv/run/MiniGameUI.h"

namespace platform {
class Label;
class SpriteRenderer;
}  // namespace platform
class TapTapUI;

class MiniGame_TapTap : public MiniGame {
 public:
  static constexpr float gameTime = 6.0f;
  static constexpr const char* OnHit = "OnHit";
  static constexpr const char* OnHit2 = "OnHit";

  platform::Ref<platform::SpriteRenderer> _headCollider, _bodyCollider;
  platform::Ref<platform::SceneObject> _timer;
  platform::Ref<platform::SceneObject> _animator;
  platform::Ref<platform::SpriteRenderer> _face;
  std::vector<platform::SpritePtr> _faces;
  ClipPtr _onCount, _onGo;

  float initialTimerWidth = 1;
  float gameTimer = gameTime;
  int32_t hitCounter = 0;
  platform::Ref<TapTapUI> UI;
  platform::Ref<platform::SpriteRenderer> TimerSpriteRenderer;
  int32_t previousTime = -1;

  // Damage points for that many hits.
  static int32_t DamageFor(int32_t hits, bool mobile);
  // Seconds-left colour by the share of the time left.
  static platform::Color TimeColour(float share);

  void OnGameStart() override;
  void OnPointerDown(platform::Vector2 position) override;
  void OnWin() override;
  void RefreshEndResults() override;
  void StartTimer();
  void Count(int32_t n);
  void Count_3() { Count(3); }
  void Count_2() { Count(2); }
  void Count_1() { Count(1); }
  static bool ColliderContains(platform::Vector2 position, const platform::SpriteRenderer* collider);

 protected:
  void Initialise() override;
  void Tick() override;

 private:
  platform::Vector2 BodyCentre() const;
};

class TapTapUI : public MiniGameUI {
 public:
  platform::Ref<platform::SceneObject> _score;
  platform::Ref<platform::Label> _timer;
  platform::Ref<platform::Label> Score;
  // The count, "GO!" and "MISS" shown over the dummy.
  platform::Ref<platform::Label> _callout;

  void UpdateScore(int32_t hits);
  void UpdateTimer(int32_t seconds, platform::Color colour);
  void ShowCallout(const std::string& text, platform::Color colour);
  static constexpr float CalloutTime = 0.8f;
  void OnReturn() override {}
  void OnGameMiniGameFinished() override;

 protected:
  void Initialise() override;

 private:
  int _callouts = 0;
};
