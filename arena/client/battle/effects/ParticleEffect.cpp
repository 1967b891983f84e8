/*
 * Emits sprite particles from a fixed pool and flies them until their time is up. Initialise fills
 * the pool, Emit moves an entry to the displayed list, and MoveShown returns it when its flight
 * ends, so no scene objects are created during play. Step chooses by state: playing emits at a
 * steady rate, exploding empties the pool at once, and finishing waits for the displayed particles
 * before OnFinish is called.
 */
#include "arena/client/battle/effects/ParticleEffect.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/scene/Templates.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {
constexpr float kDegToRad = 0.017453292f;
}

void ParticleEffect::Particle::Show(bool visible) {
  IsVisible = visible;
  if (ParticleTransform) ParticleTransform->SetActive(visible);
}

void ParticleEffect::Particle::Place() {
  if (!ParticleTransform) return;
  if (isLocal)
    ParticleTransform->SetLocalPosition(Position);
  else
    ParticleTransform->SetPosition(Position);
}

// Computes the position afresh from the last starting point instead of adding up small steps.
// Emission and a bounce each set a new starting point.
bool ParticleEffect::Particle::Move(float dt) {
  if (!IsVisible) return false;
  timer += dt;
  gravityTimer += dt;
  _lifeTime -= dt;
  if (_lifeTime <= 0) {
    Show(false);
    return false;
  }
  // alphaStartTime is compared with the time left, not the time flown. With _alpha 0.4 and
  // _lifeTime 2 it is 1.2, so fading starts with 1.2 s left and alpha is 0.5 at 0.6 s. A value of
  // 0 means no fade and keeps the division out.
  if (_lifeTime <= alphaStartTime && alphaStartTime > 0) {
    alpha = _lifeTime / alphaStartTime;
    if (SpriteDrawer) {
      Color c = SpriteDrawer->GetColor();
      c.a = alpha;
      SpriteDrawer->SetColor(c);
    }
    if (alpha <= 0) Show(false);
  }
  // Deceleration scales the flight time itself, so it acts on travel and gravity alike.
  const float a = deceleration * gravityTimer;
  Position = {PositionInitial.x + a * Velocity.x, PositionInitial.y + a * Velocity.y - 0.5f * gravity * a * a,
              PositionInitial.z + a * Velocity.z};
  Place();
  if (ParticleTransform) {
    // The view has one axis of turn; a turn about the up or right axis shows as a narrowing of the
    // sprite along x or y.
    ParticleTransform->SetRotation(ParticleTransform->Rotation() + Rotation.z * dt);
    // Angles add up in degrees, and their cosine becomes the scale: 60 degrees about y halves the
    // width.
    spinX += Rotation.x * dt;
    spinY += Rotation.y * dt;
    if (Rotation.x != 0 || Rotation.y != 0)
      ParticleTransform->SetLocalScale({std::cos(spinY * kDegToRad), std::cos(spinX * kDegToRad)});
  }
  const float v = VelocityInitial.y - a * gravity;
  // The speed test keeps a particle that is still below the ground but already rising from
  // bouncing again.
  if (Position.y < groundY && v < 0) {
    PositionInitial = Position;
    // With elasticity 0.5, a fall at -4 becomes a rise at 2. gravityTimer restarts with the new
    // arc, while timer runs on because the deceleration depends on the whole flight.
    VelocityInitial.y = Velocity.y = elasticity * -v;
    VelocityInitial.x = Velocity.x;
    VelocityInitial.z = Velocity.z;
    gravityTimer = 0;
  }
  // For a positive constant the factor falls from near 1.3 toward 0.5; with constant 1 it is 0.9
  // after 1 s. It takes effect on the next frame.
  if (decelerationConstant != 0) deceleration = 0.8f / (decelerationConstant * timer * timer + 1) + 0.5f;
  return true;
}

void ParticleEffect::Initialise() {
  PoolTransform = SceneObject::Create("Pool");
  PoolTransform->AddComponent<RectTransform>();
  PoolTransform->SetPosition({0, 0, 0});
  PoolTransform->SetLocalScale({1, 1});
  PoolTransform->SetParent(Object(), true);
  if (_generationSpeed <= 0 && _state == ParticleEffectState::Playing)
    Log::Warning("ParticleEffect '" + Object()->Name() + "': an emission rate of 0 or less emits nothing");
  for (int32_t i = 0; i < _numberOfParticles; ++i) {
    SceneObject* obj = Templates::Instantiate(_particleTemplate, PoolTransform);
    if (!obj) {
      Log::Warning("ParticleEffect '" + Object()->Name() + "': no particle template '" + _particleTemplate + "'");
      // One failure ends the loop, as every pass uses the same template. The effect then runs with
      // the particles it has, possibly none.
      break;
    }
    Particle p;
    p.ParticleTransform = obj;
    p.SpriteDrawer = obj->GetComponentInChildren<SpriteRenderer>(true);
    p.Show(false);
    ParticlePoolList.push_back(p);
  }
}

void ParticleEffect::Emit(size_t index) {
  if (index >= ParticlePoolList.size()) return;
  // Works on a copy, because the pool entry is erased before the particle joins the displayed
  // list.
  Particle p = ParticlePoolList[index];
  // A direction of 90 with a cone of 15 gives angles between 75 and 105 degrees.
  const float cone = _coneAngle == 0 ? 0.f : Random::Range(-_coneAngle, _coneAngle);
  const float theta = (_directionAngle + cone) * kDegToRad;
  Velocity = _velocity;
  Vector3 start = _isLocal ? PoolTransform->LocalPosition() : PoolTransform->Position();
  Vector2 size = RectTransform::Get(PoolTransform) ? RectTransform::Get(PoolTransform)->Size() : Vector2{0, 0};
  if (!_fixedXAxis) start.x += Random::Range(-size.x, size.x);
  if (!_fixedYAxis) start.y += Random::Range(-size.y, size.y);
  const int32_t k = Random::Range(0, 101);
  // Varies the launch speed: k = 0 gives a quarter of _velocity and k = 100 gives half.
  const float s = _velocity * 0.5f * (0.5f + static_cast<float>(k) / 200.f);
  p.Velocity = p.VelocityInitial = {s * std::cos(theta), s * std::sin(theta), 0};
  p.isLocal = _isLocal;
  p.Position = p.PositionInitial = start;
  p._lifeTime = _lifeTime;
  p.alphaStartTime = (1 - _alpha) * _lifeTime;
  p.alpha = 1;
  if (p.SpriteDrawer) {
    Color c = p.SpriteDrawer->GetColor();
    // A reused particle may have faded out in its last flight, so its sprite is made opaque again.
    c.a = 1;
    p.SpriteDrawer->SetColor(c);
  }
  p.timer = p.gravityTimer = 0;
  p.deceleration = 1;
  p.Rotation = _rotation;
  p.spinX = p.spinY = 0;
  p.gravity = _gravity;
  p.elasticity = _elasticity;
  p.decelerationConstant = _decceleration;
  // Placed before it is shown, so it does not appear where its last flight ended.
  p.Place();
  p.Show(true);
  ParticlePoolList.erase(ParticlePoolList.begin() + static_cast<std::ptrdiff_t>(index));
  ParticleDisplayedList.push_back(p);
}

void ParticleEffect::MoveShown(float dt) {
  // Runs backwards so that erasing an entry does not skip the next one. Finished particles join
  // the pool's end while steady emission takes from its front, so the longest-resting one is used
  // first.
  for (size_t i = ParticleDisplayedList.size(); i-- > 0;) {
    if (ParticleDisplayedList[i].Move(dt)) continue;
    ParticlePoolList.push_back(ParticleDisplayedList[i]);
    ParticleDisplayedList.erase(ParticleDisplayedList.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void ParticleEffect::FinishingTest(float dt) {
  if (ParticleDisplayedList.empty()) {
    // The state is set before the callback, so OnFinish sees Finished and a state it sets itself
    // is not overwritten.
    _state = ParticleEffectState::Finished;
    if (OnFinish) OnFinish();
    return;
  }
  MoveShown(dt);
}

void ParticleEffect::Tick() { Step(Time::DeltaTime()); }

void ParticleEffect::Step(float dt) {
  // Paused freezes the particles as well as the timers; nothing advances until the state changes.
  if (_state == ParticleEffectState::Paused || _state == ParticleEffectState::Finished) return;
  timer += dt;
  _timeToNextParticle -= dt;
  // An _effectLifeTime of 0 or less lets the effect play without a time limit.
  if (_effectLifeTime > 0 && _state == ParticleEffectState::Playing && timer >= _effectLifeTime) {
    _state = ParticleEffectState::Finishing;
    timer = 0;
    FinishingTest(dt);
    return;
  }
  switch (_state) {
    case ParticleEffectState::Exploding:
      // Emit erases the entry it uses, so going from the back keeps the remaining indices valid.
      for (size_t i = ParticlePoolList.size(); i-- > 0;) Emit(i);
      _state = ParticleEffectState::Finishing;
      FinishingTest(dt);
      return;
    case ParticleEffectState::Finishing:
      FinishingTest(dt);
      return;
    default:
      // A rate of 0 or less never emits (and never divides by it).
      if (_generationSpeed > 0 && _timeToNextParticle <= 0 && !ParticlePoolList.empty()) {
        Emit(0);
        // Adding to the timer keeps the overshoot: at rate 10 the interval is 0.5 s, and a timer
        // at -0.02 goes to 0.48. At most one particle is emitted per frame.
        _timeToNextParticle += 5 / _generationSpeed;
      }
      MoveShown(dt);
  }
}

// Returns all particles to the pool without calling OnFinish. The state and timers stay as they
// are, so a playing effect can emit again on a later Step.
void ParticleEffect::OnHidden() {
  for (Particle& p : ParticleDisplayedList) ParticlePoolList.push_back(p);
  ParticleDisplayedList.clear();
  for (Particle& p : ParticlePoolList) p.Show(false);
}
