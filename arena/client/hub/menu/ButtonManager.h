#pragma once
// The lobby's destination buttons: each knows its kind, its state (unlocked, locked or hidden) and
// its badge; one manager raises and clears badges by kind, sets states from the player's progress
// and asks for the rating once a visit. A first press plays the destination's tutorial.
#include <cstdint>
#include <vector>

#include "arena/client/data/PlayerData.h"
#include "platform/anim/Animator.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"

class ButtonNotification;

class ButtonManager : public platform::Component {
 public:
  using ButtonManagerType = ::ButtonManagerType;
  using ButtonManagerState = ::ButtonManagerState;

  // The destinations' one-time tutorials.
  static constexpr int32_t Tutorial_Blacksmith = 2101;
  static constexpr int32_t Tutorial_Library = 2102;
  static constexpr int32_t Tutorial_Online_Entered = 2103;
  static constexpr int32_t Tutorial_Rate = 2104;
  static constexpr int32_t Tutorial_No_Weapon = 2106;
  static constexpr int32_t Tutorial_Adventure = 2113;
  static constexpr int32_t Tutorial_Fun_Gem = 2114;
  // The roaming arenas after each story arena: 100 + the last arena, 0 to 10.
  static constexpr int32_t kRoamingArenas = 100;
  static constexpr int32_t kLastStoryArena = 10;

  ButtonManagerState state = ButtonManagerState::Unlocked;
  ButtonManagerType _buttonManagerType = ButtonManagerType::Adventure;
  ButtonManagerState _defaultState = ButtonManagerState::Unlocked;
  platform::Ref<ButtonNotification> ButtonNotification_;
  bool startsInitialized = false;
  platform::SpritePtr _lockedBtnSprite, _unlockedBtnSprite;
  platform::Ref<platform::SceneObject> _lockIcon;
  bool isInitialized = false;

  void Init();
  ButtonManagerState State() const { return state; }
  void SetState(ButtonManagerState value);
  void ChangeState(ButtonManagerState value) { SetState(value); }
  ButtonManagerType Type() const { return _buttonManagerType; }
  void ShowNotification();
  void ActivateNotification();
  void OnNotificationPressed();
  void Sleep();
  void ConfirmSleep();
  void ShowRatedCinematic();
  void ShowDelayedJokeCinematic();
  void OnCloseJokeWindow() {}
  // The arena Sleep enters for a last arena id.
  static int32_t SleepArena(int32_t lastArenaId);

 protected:
  void OnShown() override;

 private:
  void OnStateChanged();
};

class ButtonNotification : public platform::Component {
 public:
  bool isInitialized = false;
  platform::Ref<ButtonManager> ButtonManager_;

  ButtonManager::ButtonManagerType Type() const {
    return ButtonManager_ ? ButtonManager_->Type() : ButtonManager::ButtonManagerType::Adventure;
  }
  void Init(ButtonManager* owner);
  void Hide();
  void RemoveNotification() { Hide(); }
  void Activate();
};

class ButtonNotificationManager : public platform::Component {
 public:
  static ButtonNotificationManager* Instance() { return s_instance.Get(); }

  std::vector<platform::Ref<ButtonManager>> ButtonManagers;
  platform::Ref<platform::SceneObject> _rateWindow;
  bool rateLocked = false;

  void Init();
  void AddNotification(ButtonManager::ButtonManagerType type);
  void AddNotification(ButtonNotification* badge);
  void RemoveNotification(ButtonManager::ButtonManagerType type);
  void ChangeButtonState(ButtonManager::ButtonManagerType type, ButtonManager::ButtonManagerState value);
  void ShowRate();
  bool HasRate() const;

 protected:
  void Initialise() override { Init(); }
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  ButtonManager* FirstWithBadge(ButtonManager::ButtonManagerType type) const;
  static inline platform::SingleInstance<ButtonNotificationManager> s_instance;
};

// The badge's idle motion: eleven floats, then a flicker, again and again.
class OnButtonNotification : public platform::StateBehaviour {
 public:
  int32_t counter = 0;
  void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&) override;
};

// Marks an object that clears badges; it carries no behaviour of its own.
class ButtonNotificationRemover : public platform::Component {};
