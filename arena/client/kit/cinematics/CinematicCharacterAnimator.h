#pragma once
// A cutscene portrait: slides in from its side, stands while its lines show, slides out. Creature
// portraits are mirrored to face the centre; the entry's mode makes it hurt or ghostly.
#include <cstdint>

#include "arena/client/kit/cinematics/ICinematicAnimator.h"
#include "platform/anim/Animator.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"

class CinematicCharacterAnimator : public platform::Component,
                                   public ICinematicAnimator,
                                   public platform::AnimationEventReceiver {
 public:
#define CINEMATIC_CHARACTER_STATE_MEMBERS(X) X(Appearing, 0) X(Standing, 1) X(Disappearing, 2) X(Exited, 3)
  NAMED_MEMBER_ENUM(CinematicCharacterState, int32_t, CINEMATIC_CHARACTER_STATE_MEMBERS)
  // Creatures (70 and above) face the centre of the screen.
  static constexpr int32_t FirstMirroredSpeaker = 70;
  // The tint of a ghostly speaker.
  static constexpr platform::Color EtheralColor{0, 1, 0, 0.3f};

  int32_t speakerId = 0;
  CinematicAnimatorType _type = CinematicAnimatorType::Character;
  CinematicSpeakerLocation _location = CinematicSpeakerLocation::Left;
  CinematicCharacterState state = CinematicCharacterState::Exited;
  platform::Ref<::CinematicViewer> CinematicViewer;
  platform::Ref<platform::Animator> Animator;
  CinematicSpeakerMode Mode = CinematicSpeakerMode::Idle;
  bool modeUpdated = false;
  float direction = 1;

  CinematicCharacterState State() const { return state; }
  void SetState(CinematicCharacterState value);

  int32_t SpeakerId() const override { return speakerId; }
  void SetSpeakerId(int32_t id) override { speakerId = id; }
  CinematicSpeakerLocation Location() const override { return _location; }
  void SetLocation(CinematicSpeakerLocation location) override { _location = location; }
  CinematicAnimatorType Type() const override { return _type; }
  void SetType(CinematicAnimatorType type) override { _type = type; }
  void Init(::CinematicViewer* viewer) override;
  void SetSpeakerMode(int32_t mode) override;
  void Animate(int32_t location) override;
  void OnFinishedAppearing() override;
  void OnFinishedDisappearing() override;
  void GoToNext() override {}
  void MakeDisappear() override { SetState(CinematicCharacterState::Disappearing); }
  platform::Component* AnimatorComponent() override { return this; }

  // Animation events.
  void OnAppeared() { SetState(CinematicCharacterState::Standing); }
  void OnDisappeared() { SetState(CinematicCharacterState::Exited); }
  void CheckIfStateChanged();
  // The mode, once after each SetSpeakerMode, from a state of the inner animator.
  void CheckMode(platform::Animator& inner);
  platform::SpritePtr GetSprite() const;

 protected:
  void Initialise() override;
  void OnShown() override;
  void LateTick() override;

 private:
  void OnStateChanged();
  void AdjustDirection(CinematicSpeakerLocation location);
};

// The inner animator's state hook that applies the portrait's mode.
class CheckSpeakerMode : public platform::StateBehaviour {
 public:
  void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&) override;
};
