#pragma once
// A projectile shared by both games: flies from a start point to a target object, faces its flight
// or spins, plays a launch sound by kind, and on arrival stops, hides its sprite, reports the caster's
// sub-event to the arena's battle screen and runs a one-shot callback. A missed or evaded missile
// flies past its target and ends after a fixed time. Once its particles have died out it hides and
// goes back under the parent it had at set-up, ready to be cast again.
#include <functional>
#include <vector>

#include "foundation/records/ActionEventName.h"
#include "foundation/records/MissileType.h"
#include "foundation/records/LobbyRecords.h"
#include "foundation/MissileMarkers.h"
#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"

namespace platform {
class ParticleSystem;
}

// What a missile asks of the arena's battle units it flies between; they implement it.
class IBattleUnit {
 public:
  virtual ~IBattleUnit() = default;
  // Floating battle texts over the unit.
  virtual void UpdateBattleDamages(const std::vector<BattleDamageData>& damages) = 0;
  virtual void AnimateSubEvent(ActionSubEvent subEvent) = 0;
};

class Missile : public platform::Component {
 public:
  using OnMissileCollision = std::function<void()>;

  // The arena battle screen listens while it exists: the casting unit's sub-event has finished.
  static inline platform::Event<platform::Component*> OnActionSubEventCompleted;
  // The arena sprite pool's picture of a thrown item; installed by its owner, may be unset.
  static inline platform::Provider<platform::SpritePtr(ActionEventName)> GetThrowableSprite;

  float speed = 0;            // units per second; 0 in the template means 4
  float rotation_speed = 0;   // degrees per second; 0 in the template means -400 (clockwise)
  bool _hasSpin = false;      // spins instead of facing its flight
  platform::Vector3 InitialPosition;
  platform::Ref<platform::SceneObject> TargetTransform;
  bool IsFlying = false;
  ::MissileType _missileType = ::MissileType::Null;
  bool IsMissOrEvade = false;
  bool hasPassedTarget = false;  // the miss or evade has been shown
  float missTime = 2.5f;         // flight time after which a missed missile ends
  float travelTime = 0;          // counted only for a miss or evade
  ::SpecialSubAction SpecialSubAction = ::SpecialSubAction::Null;
  platform::Vector3 MissedTarget;
  platform::Vector3 NextPosition;
  platform::Ref<platform::ParticleSystem> ParticleSystem;
  platform::Ref<::MissileSprite> MissileSprite;
  platform::Ref<platform::SceneObject> Parent;
  platform::Ref<platform::Component> Unit;        // the casting unit (arena)
  platform::Ref<platform::Component> TargetUnit;  // the unit hit (arena)
  bool IsInitialized = false;
  OnMissileCollision OnCollisionMethod;  // run once on arrival
  float timer = 0;                       // since the last particle check while not flying

  ::MissileType MissileType() const { return _missileType; }
  void SetMissileType(::MissileType type) { _missileType = type; }

  // One-time set-up; later calls do nothing. Leaves the missile inactive.
  void Init();
  void CastMissile(platform::Vector3 start, platform::SceneObject* target, platform::Component* castingUnit,
                   ActionEventName action, platform::Component* targetUnit);
  // Miss or Evade makes it fly past the target; any other value is only stored.
  void SetMiss(::SpecialSubAction special);
  void SetOnCollisionMethod(OnMissileCollision method) { OnCollisionMethod = std::move(method); }
  void ActivateMissile();
  static float LookAt2D(platform::Vector2 direction);
  void OnTestClick() { ActivateMissile(); }
  // The far point while missed or evaded, else the target's position.
  platform::Vector3 TargetPosition() const;

 protected:
  void Initialise() override {}
  void OnFirstFrame() override { Init(); }
  void LateTick() override;

 private:
  void OnCollision();
  void OnMiss();
  void CheckParticles();
  platform::Vector3 _lastTargetPosition;  // where the target was when last seen
};
