/*
 * Passes the begin and end of an animation state to the IMovableSound found on the animator's
 * object or its parents; without one, nothing plays.
 */
#include "foundation/SoundOnEnter.h"

namespace {
void Play(platform::Animator& animator, SoundType soundType) {
  if (!animator.Object()) return;
  if (auto* unit = animator.Object()->GetComponentInParent<IMovableSound>()) unit->PlaySound(soundType);
}
}  // namespace

void SoundOnEnter::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&) {
  Play(animator, OnEnterSound);
}

void SoundOnEnter::OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo&) {
  Play(animator, OnExitSound);
}
