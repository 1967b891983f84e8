#pragma once
// The base of every Zorv screen: its type, camera values and music, a countdown with tick, loop
// and whistle, the pointer hooks the tap screen feeds, the escape key, and the win and loss road
// that finishes the screen and reports it to the mini-game manager.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/core/SceneObject.h"
#include "zorv/run/MiniGameEffects.h"
#include "zorv/run/MiniGameType.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/records/MiniGameEffectType.h"
#include "zorv/run/records/ZorvEffectInformation.h"

namespace platform {
class Label;
}

// The camera placement marker of a screen template: its transform is where the camera rig stands.
class MiniGameCameraPreset : public platform::Component {};

// What the screens reach of the window layer (quit screen, window stack, tutorials, dimmer). The
// window layer sits above the screens and installs these while it lives; unset, each does nothing.
struct MiniGameScreenHooks {
  platform::Provider<bool()> HasWindowOpen;
  platform::Provider<void()> CloseLastWindow;
  platform::Provider<bool()> IsQuitScreenOpen;
  platform::Provider<void()> ShowQuitScreen;
  platform::Provider<void()> ResumeQuitScreen;
  // Sibling index a new overlay takes so it stays under open windows, or -1.
  platform::Provider<int()> GetFirstWindowIndex;
  platform::Provider<void()> OpenOptions;
  static MiniGameScreenHooks& Get();
};

class MiniGame : public platform::Component, public IRunScreen {
 public:
  using MiniGameType = ::MiniGameType;
  using ClipPtr = std::shared_ptr<platform::AudioClip>;

  // Template values.
  bool _isOrthographic = true;
  platform::Color _backgroundColor{0, 0, 0, 1};
  std::vector<ClipPtr> _music, _ambience;
  ClipPtr _timerLoop, _ticSound, _whistleSound;
  platform::Ref<platform::SceneObject> _timerAnimator;
  MiniGameType _type = MiniGameType::Null;
  float _cameraSize = 5;

  // State.
  platform::Ref<MiniGameCameraPreset> CameraPreset;
  platform::Ref<MiniGameEffectManager> EffectManager;
  bool PointerDown = false;
  bool IsWin = false;
  bool HasTutorial = false;
  std::optional<std::vector<MiniGameEndData>> EndGameData;
  float GameTime = 0;
  int32_t MiniGameTimer = 0;

  MiniGameType Type() const { return _type; }
  bool IsOrthographic() const { return _isOrthographic; }
  platform::Color CameraColor() const { return _backgroundColor; }
  float CameraSize() const { return _cameraSize; }
  float RemainingTime() const { return _remaining; }
  bool HasTimerLabel() const { return _timerLabel != nullptr; }

  // IRunScreen.
  bool IsActive() const override { return _isActive; }
  bool IsBoxingFight() const override { return _type == MiniGameType::Boxing; }

  virtual ClipPtr MusicClip() const;
  ClipPtr AmbienceClip() const;
  virtual void SetPaused(bool paused) { _isActive = !paused; }
  virtual void OnTimerFinished();
  virtual void OnGameStart();
  virtual void OnBeginDrag(platform::Vector2) {}
  virtual void OnDrag(platform::Vector2) {}
  virtual void OnPointerDown(platform::Vector2) { PointerDown = true; }
  virtual void OnPointerUp(platform::Vector2) { PointerDown = false; }
  virtual void OnPointerClick(platform::Vector2) {}
  virtual void OnEndDrag(platform::Vector2) {}
  virtual void OnPointerEnter(platform::Vector2) {}
  virtual void OnWin();
  virtual void UpdateDebugText() {}
  virtual void OnLoss();
  virtual void FinishGame();
  virtual void RefreshEndResults();

  void InitTimer(float seconds);
  void HideTimer();
  void PlayTimerLoop(bool on);
  void PlayWhistle();
  MiniGameEffect* PlayEffect(MiniGameEffectType type, float x, float y);
  void OnTutorialClosed() { OnGameStart(); }
  void CheckEscapeButton();
  void UpdateTimer();

  // Types whose escape key acts as the screen's return button, and the cutscene range that ignores it.
  static bool IsCutsceneRange(MiniGameType type);
  static bool HasReturnOnEscape(MiniGameType type);
  // Set by tests and by the platform probe: escape only closes windows on phones.
  static bool IsMobilePlatform();

 protected:
  void Initialise() override;
  void OnFirstFrame() override;
  void Tick() override;

  bool _isActive = false;
  float _remaining = 0;
  platform::Label* _timerLabel = nullptr;
};

// An ad screen: starts, then asks for its ad.
class MiniGameAd : public MiniGame {
 public:
  void OnGameStart() override;
  void ShowAd();
};

// A panel of running buffs reports their end and their interval ticks here.
class IBuffHandler {
 public:
  virtual ~IBuffHandler() = default;
  virtual void RemoveBuff(const ZorvEffectInformation&) {}
  virtual void ApplyBuffInterval(const ZorvEffectInformation&) {}
};
