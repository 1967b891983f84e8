#pragma once
// Hooks on animation states of the notification banner and the trophy animation.
#include "platform/anim/Animator.h"

// Entering the banner's waiting state tells the notification manager.
class OnNotificationWaiting : public platform::StateBehaviour {
 public:
  void OnStateEnter(platform::Animator&, const platform::AnimatorStateInfo&) override;
};

// Entering the state fires "Medal" or "Trophy" by the medal flag of the quick animation on the
// animated object; nothing when it carries none.
class OnTrophy : public platform::StateBehaviour {
 public:
  void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&) override;
};
