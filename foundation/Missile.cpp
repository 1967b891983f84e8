/*
 * Flies a projectile frame by frame and retires it once it has landed. CastMissile stores target
 * and units and hands over to ActivateMissile; from then on LateTick moves the missile until
 * OnCollision ends the flight, and afterwards polls CheckParticles until the object can be hidden.
 * SetMiss has to follow the cast, because ActivateMissile clears the outcome. Positions are kept
 * shifted in depth by kZ, and LateTick takes the shift out before it measures a step.
 */
#include "foundation/Missile.h"

#include <cmath>
#include <numbers>

#include "foundation/GameSounds.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

using platform::Vector2;
using platform::Vector3;

namespace {

constexpr float kZ = GameSpecs::MISSILE_Z_ADJUST;  // drawn this much nearer the viewer than it stands
constexpr float kArrivalDistance = 0.01001f;
constexpr float kPassDistance = 0.3f;
constexpr float kParticleCheckSeconds = 0.5f;

// Depth is left out because the missile stands kZ nearer the viewer than its goal, which alone
// would exceed the arrival distance.
float DistanceSquared2D(Vector3 a, Vector3 b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy;
}

const char* LaunchSound(MissileType type) {
  switch (type) {
    case MissileType::MagicMissile:
    case MissileType::ThunderBolt: return GameSounds::Sound_Cast_0;
    case MissileType::Arrow: return GameSounds::Sound_Arrow;
    case MissileType::Spear_0:
    case MissileType::Spear_1:
    case MissileType::Spear_2:
    case MissileType::Potion: return GameSounds::Sound_Miss;
    default: return GameSounds::Sound_Cast_1;
  }
}

BattleDamageData TextOnly(StringValueType key) {
  BattleDamageData d;
  d.StringValueType = static_cast<int32_t>(key);
  return d;
}

// Units arrive as plain components; one that does not implement IBattleUnit is passed over.
void ShowDamages(platform::Component* unit, StringValueType key) {
  if (auto* battleUnit = dynamic_cast<IBattleUnit*>(unit)) battleUnit->UpdateBattleDamages({TextOnly(key)});
}

}  // namespace

void Missile::Init() {
  // OnFirstFrame calls this again after an explicit call. Without the guard a missile already cast
  // would be switched off and its present parent taken for its home.
  if (IsInitialized) return;
  IsInitialized = true;
  if (speed == 0) speed = 4;
  if (rotation_speed == 0) rotation_speed = -400;
  ParticleSystem = Object()->GetComponentInChildren<platform::ParticleSystem>(true);
  MissileSprite = Object()->GetComponentInChildren<::MissileSprite>(true);
  Parent = Object()->Parent();
  Object()->SetActive(false);
}

void Missile::CastMissile(Vector3 start, platform::SceneObject* target, platform::Component* castingUnit,
                          ActionEventName action, platform::Component* targetUnit) {
  TargetUnit = targetUnit;
  // A null caster keeps the unit of the cast before, while the target unit above is replaced even
  // by null.
  if (castingUnit) Unit = castingUnit;
  IsMissOrEvade = false;
  hasPassedTarget = false;
  platform::Log::Debug("Casting Missile: " + Object()->Name());
  InitialPosition = start;
  TargetTransform = target;
  // Kept so that the flight still has a goal when the target object is destroyed on the way.
  if (target) _lastTargetPosition = target->Position();
  travelTime = 0;
  if (action != ActionEventName::Nothing && MissileSprite && GetThrowableSprite) {
    // An action without a picture leaves the renderer's present sprite in place.
    if (platform::SpritePtr sprite = GetThrowableSprite(action))
      if (auto* renderer = MissileSprite->Object()->GetComponent<platform::SpriteRenderer>()) renderer->SetSprite(sprite);
  }
  ActivateMissile();
}

void Missile::ActivateMissile() {
  IsMissOrEvade = false;
  SpecialSubAction = ::SpecialSubAction::Null;
  const Vector3 placed{InitialPosition.x, InitialPosition.y, InitialPosition.z - kZ};
  Object()->SetPosition(placed);
  // The first heading is measured from here, so it must be the launch point and not the end of an
  // earlier flight.
  NextPosition = placed;
  if (MissileSprite) MissileSprite->Object()->SetActive(true);
  IsFlying = true;
  if (ParticleSystem) ParticleSystem->Play(true);
  Object()->SetActive(true);
  travelTime = 0;
  if (SoundPlayer* player = SoundPlayer::Instance())
    player->PlayOneShot(LaunchSound(_missileType), 1, SoundPlayer::PitchLevel::Normal);
}

void Missile::SetMiss(::SpecialSubAction special) {
  SpecialSubAction = special;
  IsMissOrEvade = special == ::SpecialSubAction::Miss || special == ::SpecialSubAction::Evade;
  if (!IsMissOrEvade) return;
  hasPassedTarget = false;
  const Vector3 p = Object()->Position();
  const Vector3 t = TargetTransform ? TargetTransform->Position() : _lastTargetPosition;
  // The goal moves to fifty times the remaining way: from x 0 with the target at x 2 it lies at x
  // 100. At 4 units per second a flight of 2.5 s covers 10 units, so time ends it long before the
  // goal.
  MissedTarget = p + (t - p) * 50;
}

// Degrees counted anticlockwise from the positive x axis: (0, 1) gives 90 and (-1, 0) gives 180.
float Missile::LookAt2D(Vector2 direction) {
  return std::atan2(direction.y, direction.x) * 180.f / std::numbers::pi_v<float>;
}

Vector3 Missile::TargetPosition() const {
  if (IsMissOrEvade) return MissedTarget;
  return TargetTransform ? TargetTransform->Position() : _lastTargetPosition;
}

void Missile::LateTick() {
  const float dt = platform::Time::DeltaTime();
  if (!IsFlying) {
    timer += dt;
    if (timer > kParticleCheckSeconds) {
      timer = 0;
      CheckParticles();
    }
    return;
  }
  if (TargetTransform) _lastTargetPosition = TargetTransform->Position();
  const Vector3 p = Object()->Position();
  // The true position, without the depth shift; the shift is put back when the missile is placed.
  const Vector3 c{p.x, p.y, p.z + kZ};
  const Vector3 g = TargetPosition();
  const float step = speed * dt;
  const Vector3 toGoal = g - c;
  const float distance = toGoal.Magnitude();
  // The last step lands exactly on the goal instead of overshooting. This branch also takes a
  // distance of zero, which the other one would divide by.
  const Vector3 n = distance <= step ? g : c + toGoal / distance * step;

  if (_hasSpin) {
    Object()->SetRotation(Object()->Rotation() + rotation_speed * dt);
  } else {
    // NextPosition still holds the point of the previous frame here, so the angle must be taken
    // before it is overwritten below.
    Object()->SetRotation(LookAt2D({n.x - NextPosition.x, n.y - NextPosition.y}));
  }
  NextPosition = {n.x, n.y, n.z - kZ};

  if (IsMissOrEvade) {
    travelTime += dt;
    // Measured against the target itself, not the far goal, so the text appears as the missile
    // goes by; the flag keeps it to one showing.
    if (!hasPassedTarget && DistanceSquared2D(p, _lastTargetPosition) <= kPassDistance * kPassDistance) {
      hasPassedTarget = true;
      OnMiss();
    }
    if (travelTime >= missTime) OnCollision();
  } else if (DistanceSquared2D(p, _lastTargetPosition) <= kArrivalDistance * kArrivalDistance) {
    // It lands on the goal in the frame it comes within reach, so arrival shows a frame later.
    OnCollision();
  }
  Object()->SetPosition({n.x, n.y, n.z - kZ});
}

// Ends hits and misses alike. The flying flag and the sprite are switched off before the event and
// the callback run, so a cast made from either keeps its own.
void Missile::OnCollision() {
  if (ParticleSystem) ParticleSystem->Stop(true, false);  // living particles finish
  IsFlying = false;
  const Vector3 at = Object()->Position();
  platform::Log::Debug("Missile Collided at: (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " +
                       std::to_string(at.z) + ")");
  if (MissileSprite) MissileSprite->Object()->SetActive(false);
  OnActionSubEventCompleted.Invoke(Unit.Get());
  if (OnCollisionMethod) {
    // Taken out first: the callback may cast this missile again with a callback of its own.
    OnMissileCollision method = std::move(OnCollisionMethod);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    OnCollisionMethod = nullptr;
    method();
  }
}

// An evade is shown over the target, which also plays its animation; a miss is shown over the
// caster.
void Missile::OnMiss() {
  platform::Log::Debug("TARGET MISSED");
  if (SpecialSubAction == ::SpecialSubAction::Evade) {
    if (platform::Component* target = TargetUnit.Get()) {
      ShowDamages(target, StringValueType::EVADED);
      if (auto* unit = dynamic_cast<IBattleUnit*>(target)) unit->AnimateSubEvent(ActionSubEvent::Evade);
    }
  } else if (SpecialSubAction == ::SpecialSubAction::Miss) {
    if (platform::Component* caster = Unit.Get()) ShowDamages(caster, StringValueType::MISSED);
  }
}

// The object stays active after landing so that its last particles remain visible; without a
// particle system it hides at the first check.
void Missile::CheckParticles() {
  platform::Log::Debug("Checking for live particles");
  if (ParticleSystem && ParticleSystem->IsAlive(true)) return;
  Object()->SetActive(false);
  if (Parent) Object()->SetParent(Parent.Get());
}
