#pragma once
// Hooks on animation states of the notification banner and the trophy animation.
#include <optional>

#include "platform/anim/Animator.h"
#include "platform/base/Event.h"

// Entering the banner's waiting state tells the notification manager.
class OnNotificationWaiting : public platform::StateBehaviour {
 public:
  // The notification manager's OnWaiting, installed while it exists.
  static inline platform::Provider<void()> NotificationWaiting;
  void OnStateEnter(platform::Animator&, const platform::AnimatorStateInfo&) override { NotificationWaiting(); }
};

// Entering the state fires "Medal" or "Trophy" by the quick animation on the animated object.
class OnTrophy : public platform::StateBehaviour {
 public:
  // Whether the object carries a quick interface animation, and its medal flag (none: it carries none).
  static inline platform::Provider<std::optional<bool>(platform::SceneObject*)> IsMedal;
  void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&) override {
    std::optional<bool> medal = IsMedal(animator.Object());
    if (!medal) return;
    animator.SetTrigger(*medal ? "Medal" : "Trophy");
  }
};
