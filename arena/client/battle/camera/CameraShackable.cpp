/*
 * Shakes the battle view, keeps it within the foreground and shifts the backdrop against the
 * camera's movement. Init records the resting places and the foreground's size and must run before
 * Step. Within Step the order matters: the shake sets the local position, the clamp corrects the
 * result, and the backdrop is moved from the final position.
 */
#include "arena/client/battle/camera/CameraShackable.h"

#include <cmath>

#include "arena/client/battle/camera/BattleCameraView.h"
#include "arena/client/kit/ports/WorldPort.h"
#include "platform/anim/Animator.h"
#include "platform/application/Application.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

using platform::Vector2;
using platform::Vector3;

void CameraShackable::Init(BattleCameraView* view, platform::Camera* camera, platform::SceneObject* backdrop) {
  View = view;
  Camera = camera;
  CameraTransform = camera ? camera->Object() : nullptr;
  Animator = GetComponent<platform::Animator>();
  InitialPosition = Object()->Position();
  PreviousRecordedPosition = InitialPosition.XY();
  _base = Object()->LocalPosition();
  Background = backdrop;
  // Far-off values make the first Step see the camera as moved and test the edges.
  CameraLastRecordedPosition = {-2147483648.f, -2147483648.f, 0};
  CachedCameraSize = -2147483648.f;
  platform::SpriteRenderer* foreground = backdrop ? WorldPort::Get().BackdropForeground(backdrop) : nullptr;
  // Without a foreground Step skips the clamp, but shakes and backdrop still work.
  _hasForeground = foreground != nullptr;
  if (!foreground) {
    // Without a foreground nothing limits the picture.
    platform::Log::Error("ERROR Foreground not found!");
    return;
  }
  const platform::Rect bounds = foreground->Bounds();
  ForegroundHorizontalExtent = bounds.width / 2;
  ForegroundVerticalExtent = bounds.height / 2;
  ForegroundTransform = foreground->Object();
}

void CameraShackable::SetShake(CameraShakingMotions motion) {
  // The trigger is the motion's own name, and ShakeOffset compares state names with the same
  // spellings.
  if (Animator) Animator->SetTrigger(EnumToString(motion));
}

Vector2 CameraShackable::ShakeOffset(std::string_view state, float t) {
  // Written as a negation so that NaN also gives no offset.
  if (!(t >= 0 && t < 1)) return {};
  const float a = kShakeAmplitude;
  // Half a sine wave: 0 at the start, 0.3 at t = 0.5, and back toward 0 at the end.
  const float hop = std::sin(platform::math::Pi * t) * a;
  // Three full swings that fade linearly; at t = 1/12 the sine is 1 and the offset is 11/12 of
  // 0.3, or 0.275.
  const float wobble = std::sin(6 * platform::math::Pi * t) * (1 - t) * a;
  if (state == "Up_Jump") return {0, hop};
  if (state == "Down_Jump") return {0, -hop};
  if (state == "Left_Jump") return {-hop, 0};
  if (state == "Right_Jump") return {hop, 0};
  if (state == "Horizontal_Shake") return {wobble, 0};
  if (state == "Vertical_Shake") return {0, wobble};
  return {};
}

// Example for x: a camera at 2 with half width 5 reaches 7; a foreground at 0 with half width 6
// ends at 6, so the shift is -1. If the view sticks out on both sides, the left edge wins.
Vector2 CameraShackable::ClampShift(Vector2 c, float h, float s, Vector2 f, float fw, float fh) {
  Vector2 shift;
  if (c.x - h < f.x - fw)
    shift.x = (f.x - fw) - (c.x - h);
  else if (c.x + h > f.x + fw)
    shift.x = (f.x + fw) - (c.x + h);
  if (c.y - s < f.y - fh) shift.y = (f.y - fh) - (c.y - s);
  return shift;
}

void CameraShackable::Step() {
  // The clip in force places the component around its resting place.
  if (Animator) {
    const platform::AnimatorStateInfo state = Animator->CurrentState();
    const Vector2 offset = ShakeOffset(state.name, state.normalizedTime);
    // Set from the resting place, not added to the current one, so offsets do not pile up. It also
    // discards last frame's clamp shift, which is then worked out anew.
    Object()->SetLocalPosition({_base.x + offset.x, _base.y + offset.y, _base.z});
  }
  if (_hasForeground && Camera && ForegroundTransform) {
    const Vector3 cam = CameraTransform->Position();
    const float size = Camera->OrthographicSize();
    const bool moved = std::fabs(cam.x - CameraLastRecordedPosition.x) >= 0.001f ||
                       std::fabs(cam.y - CameraLastRecordedPosition.y) >= 0.001f ||
                       std::fabs(size - CachedCameraSize) >= 0.001f;
    if (moved) {
      const float height = static_cast<float>(platform::Screen::Height());
      // The orthographic size is half the height, so the aspect ratio gives half the width: size 5
      // on 1920 by 1080 gives about 8.89. A height of 0 falls back to a square view.
      const float h = height > 0 ? size * static_cast<float>(platform::Screen::Width()) / height : size;
      const Vector2 shift = ClampShift(cam.XY(), h, size, ForegroundTransform->Position().XY(),
                                       ForegroundHorizontalExtent, ForegroundVerticalExtent);
      if (shift.x != 0 || shift.y != 0) {
        Object()->SetPosition(Object()->Position() + Vector3{shift.x, shift.y, 0});
        // Recorded after a shift only, so a view that needed none may be tested again next frame.
        CameraLastRecordedPosition = CameraTransform->Position();
        CachedCameraSize = size;
      }
    }
  }
  const Vector3 p = Object()->Position();
  if (std::fabs(p.x - PreviousRecordedPosition.x) >= 1e-4f || std::fabs(p.y - PreviousRecordedPosition.y) >= 1e-4f) {
    PreviousRecordedPosition = p.XY();
    // Passes the whole displacement since Init, not this frame's part: a move from 0 to 2 in x
    // sends -2.
    if (Background) WorldPort::Get().MoveBackdrop(Background.Get(), {InitialPosition.x - p.x, InitialPosition.y - p.y});
  }
}
