#pragma once
// A full-screen cutscene scene (a "movie"): it steps through its pictures as the lines advance,
// can hold a picture for several lines, and can take the skip away while it plays by itself.
#include <cstdint>

#include "arena/client/kit/cinematics/ICinematicAnimator.h"
#include "platform/anim/Animator.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

class CinematicAnimator : public platform::Component, public ICinematicAnimator, public platform::AnimationEventReceiver {
 public:
  int32_t speakerId = 100;
  CinematicAnimatorType _type = CinematicAnimatorType::Movie;
  CinematicSpeakerLocation _location = CinematicSpeakerLocation::Left;
  platform::Ref<platform::Animator> Animator;
  platform::Ref<::CinematicViewer> CinematicViewer;
  bool isReplay = false;
  bool IsSkipEnabled = true;
  int32_t lineCount = 0;

  int32_t SpeakerId() const override { return speakerId; }
  void SetSpeakerId(int32_t id) override { speakerId = id; }
  CinematicSpeakerLocation Location() const override { return _location; }
  void SetLocation(CinematicSpeakerLocation location) override { _location = location; }
  CinematicAnimatorType Type() const override { return _type; }
  void SetType(CinematicAnimatorType type) override { _type = type; }
  void Init(::CinematicViewer* viewer) override;
  void SetSpeakerMode(int32_t) override {}
  void Animate(int32_t location) override;
  void OnFinishedAppearing() override;
  void OnFinishedDisappearing() override;
  void GoToNext() override;
  void MakeDisappear() override;
  platform::Component* AnimatorComponent() override { return this; }

  // Animation events.
  void LockScene(int32_t count) { lineCount = count; }
  void ReadNextLine();
  void Skip();
  void DisableSkip();
  void EnableSkip();
  void HideBackgrounds();
  void RevealBackgrounds();
  void OnMovieCompleted();

 protected:
  void Initialise() override;
  void OnShown() override;
  void LateTick() override;
};

// The final scene's opening state: shows its next part (0 to 3 in turn over a run) and holds the skip.
class FinalSceneStart : public platform::StateBehaviour {
 public:
  static inline int32_t part_counter = 0;
  void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&) override;
};

// The final scene's closing state: the skip is back and the next line follows.
class FinalSceneFinished : public platform::StateBehaviour {
 public:
  void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&) override;
};

// The boss-face scenes' sound, played on the object's own source.
class BossFaceAppear : public platform::Component, public platform::AnimationEventReceiver {
 public:
  void PlaySound();

 protected:
  void Initialise() override;
};
