#pragma once
// What a cutscene's speaker entry shows: a portrait that slides in and out, or a full-screen scene
// that steps on with the lines. The cutscene player only talks to this.
#include <cstdint>

#include "platform/base/Record.h"

namespace platform {
class Component;
}
class CinematicViewer;

#define CINEMATIC_ANIMATOR_TYPE_MEMBERS(X) X(Character, 0) X(Movie, 1)
NAMED_ENUM(CinematicAnimatorType, int32_t, CINEMATIC_ANIMATOR_TYPE_MEMBERS)

#define CINEMATIC_SPEAKER_LOCATION_MEMBERS(X) X(Left, 0) X(Right, 1)
NAMED_ENUM(CinematicSpeakerLocation, int32_t, CINEMATIC_SPEAKER_LOCATION_MEMBERS)

#define CINEMATIC_SPEAKER_MODE_MEMBERS(X) X(Idle, 0) X(Hurt, 1) X(Etheral, 2) X(Idle_Blk, 3) X(Hurt_Blk, 4)
NAMED_ENUM(CinematicSpeakerMode, int32_t, CINEMATIC_SPEAKER_MODE_MEMBERS)

class ICinematicAnimator {
 public:
  virtual ~ICinematicAnimator() = default;
  virtual int32_t SpeakerId() const = 0;
  virtual void SetSpeakerId(int32_t id) = 0;
  virtual CinematicSpeakerLocation Location() const = 0;
  virtual void SetLocation(CinematicSpeakerLocation location) = 0;
  virtual CinematicAnimatorType Type() const = 0;
  virtual void SetType(CinematicAnimatorType type) = 0;
  virtual void Init(CinematicViewer* viewer) = 0;
  virtual void SetSpeakerMode(int32_t mode) = 0;
  virtual void Animate(int32_t location) = 0;
  virtual void OnFinishedAppearing() = 0;
  virtual void OnFinishedDisappearing() = 0;
  virtual void GoToNext() = 0;
  virtual void MakeDisappear() = 0;
  // The component that carries this animator (held by reference, since a portrait may go).
  virtual platform::Component* AnimatorComponent() = 0;
};
