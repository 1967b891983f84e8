#pragma once
// The turn countdown standing over the acting unit. It counts down locally in real time while it
// stands over a fighter (slow motion and speed-up never stretch the turn), turns red with a faster
// heartbeat in the last seconds, and freezes once the battle has ended. It only shows: the server's
// own timer ends the turn.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/WorldText.h"

class Unit;

class BattleTimer : public platform::Component {
 public:
  // Builds the timer's object (number, shield marker, time display) under `parent`, hidden.
  static BattleTimer* Create(platform::SceneObject* parent);

  static constexpr int32_t WARNING_SECONDS = 3;
  // A finite time beyond this is shown as this (the dial has room for five digits).
  static constexpr float MAX_SHOWN_SECONDS = 99999.f;
  // The heartbeat grows from volume 1 at ten seconds or more to 2 at zero.
  static float HeartBeatVolume(int32_t displayTime);
  // The number's colour and animation trigger for the whole seconds left; white and no trigger
  // outside the player's turn.
  struct Look {
    std::string colour;
    std::string trigger;
  };
  static Look LookFor(int32_t displayTime, bool playersTurn);

  platform::Ref<platform::WorldText> BattleText;
  platform::Ref<platform::SceneObject> _shieldGO, _timeGO;
  platform::Ref<Unit> OnUnit;
  float PreviousTime = 0;
  bool IsOnPlayer = false;
  bool IsInitiated = false;
  bool IsGameOver = false;
  // What the timer last asked of its animation and sound (the scene's animations read the trigger).
  std::string LastTrigger;
  std::string LastSound;
  float LastSoundVolume = 0;

  void Init();
  void SetShow(bool value);
  bool Shown() const { return Object()->ActiveSelf(); }
  void SetTimerOnUnit(Unit* unit);
  // A time that is not a number or negative counts as 0, with a log line; the largest float (and
  // infinity) mean no time limit.
  void UpdateCountdown(float countdown);
  void SetGameOver();
  void OnUnitDeath(Unit* deadUnit);

  float CountDownTime() const { return _countdown; }
  void SetCountDownTime(float value);
  int32_t DisplayTime() const { return _displayTime; }
  void SetDisplayTime(int32_t value);
  // The seconds left, none for a turn without a limit.
  std::optional<float> Countdown() const { return _unlimited ? std::nullopt : std::optional<float>(_countdown); }
  std::string Text() const { return BattleText ? BattleText->Text() : std::string(); }

 protected:
  void Tick() override;

 private:
  void UpdateCountDownText();
  void PlaySound(const std::string& name, float volume);

  float _countdown = 0;
  int32_t _displayTime = -1;
  bool _unlimited = true;
};

// How the unit registry holds the one timer: a reference that also takes the calls units make
// through it, doing nothing once the timer is gone.
class BattleTimerRef : public platform::Ref<BattleTimer> {
 public:
  using platform::Ref<BattleTimer>::Ref;
  void OnUnitDeath(Unit* deadUnit) {
    if (BattleTimer* timer = Get()) timer->OnUnitDeath(deadUnit);
  }
  void SetTimerOnUnit(Unit* unit) {
    if (BattleTimer* timer = Get()) timer->SetTimerOnUnit(unit);
  }
};
