/*
 * Turns a kind of camera motion into the numbers that drive it: a zoom factor, a zoom speed and a
 * move speed. CameraMovable reads them from the entry at the head of its queue and counts LifeTime
 * up in that same entry, so a motion carries its own progress.
 */
#pragma once
// One motion of the battle camera's queue: what it aims at, how far it zooms and how fast, and for
// a close-up how long it lasts.
#include <cstdint>

#include "arena/client/battle/units/Unit.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Record.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

class Unit;

#define CAMERA_MOTION_TYPE(X) X(MoveToOrigin, 0) X(FollowUnit, 1) X(UnitCloseUp, 2) X(UnitHardCloseUp, 3) X(JumpToOrigin, 4)
NAMED_ENUM(CameraMotionType, int32_t, CAMERA_MOTION_TYPE)

struct CameraMotionAction {
  bool IsTemp = false;
  float LifeTime = 0;
  float LifeTimeMax = 0;
  platform::Ref<Unit> TargetUnit;
  ::CameraMotionType CameraMotionType = ::CameraMotionType::MoveToOrigin;
  // Factor on the starting orthographic size, where smaller is closer: a start of 5 and a factor
  // of 0.8 aim at 4.
  float ZoomAmount = 1;
  float ZoomSpeed = GameSpecs::BATTLE_ZOOM_SPEED_RETURN_ORIGIN;
  // CameraMovable passes this to SmoothStep as the smooth time, so a larger value gives a slower
  // glide.
  float MoveSpeed = GameSpecs::BATTLE_CAMERA_SPEED_FOLLOW;
  platform::Ref<platform::SceneObject> Transform;

  CameraMotionAction() = default;
  CameraMotionAction(::CameraMotionType type, Unit* unit, float length, platform::SceneObject* transform = nullptr)
      : LifeTimeMax(length), TargetUnit(unit), CameraMotionType(type), Transform(transform) {
    switch (type) {
      case ::CameraMotionType::FollowUnit:
        ZoomAmount = GameSpecs::BATTLE_ZOOM_AMOUNT_FOLLOW;
        ZoomSpeed = MoveSpeed = GameSpecs::BATTLE_CAMERA_SPEED_FOLLOW;
        break;
      case ::CameraMotionType::UnitCloseUp:
      case ::CameraMotionType::UnitHardCloseUp:
        // LifeTime runs against LifeTimeMax for temporary entries only; a follow has no time
        // limit.
        IsTemp = true;
        ZoomAmount = type == ::CameraMotionType::UnitCloseUp ? GameSpecs::BATTLE_ZOOM_1_AMOUNT_CLOSE_UP
                                                             : GameSpecs::BATTLE_ZOOM_2_AMOUNT_CLOSE_UP;
        ZoomSpeed = GameSpecs::BATTLE_ZOOM_SPEED_CLOSE_UP;
        MoveSpeed = GameSpecs::BATTLE_CAMERA_SPEED_CLOSE_UP;
        break;
      // Origin motions keep the defaults; the factor 1 brings back the starting zoom.
      default: break;
    }
  }
};
