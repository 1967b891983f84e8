#pragma once
// A hook on an animation state that makes the animated unit play a sound when the state begins and
// when it ends.
#include "foundation/records/SoundType.h"
#include "platform/anim/Animator.h"

// How an animated unit plays a sound of a kind: its own voice set for the voice kinds, the sound
// player for the rest. The arena's battle units implement it.
class IMovableSound {
 public:
  virtual ~IMovableSound() = default;
  virtual void PlaySound(SoundType soundType) = 0;
};

class SoundOnEnter : public platform::StateBehaviour {
 public:
  SoundOnEnter() = default;
  SoundOnEnter(SoundType onEnter, SoundType onExit) : OnEnterSound(onEnter), OnExitSound(onExit) {}

  SoundType OnEnterSound = SoundType::None;
  SoundType OnExitSound = SoundType::None;

  void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state) override;
  void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state) override;
};
