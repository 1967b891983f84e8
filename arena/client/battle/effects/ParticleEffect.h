#pragma once
// A self-running emitter of sprite particles that a template can carry: a fixed set of particle
// objects made from one template, emitted one by one or all at once, each flying with its own
// simple ballistics (cone, gravity, bounce on y = 0, deceleration, spin, fade-out).
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"

class ParticleEffect : public platform::Component {
 public:
  enum class ParticleEffectState : int32_t { Playing = 0, Exploding = 1, Paused = 2, Finishing = 3, Finished = 4 };
  using Methode = std::function<void()>;

  struct Particle {
    platform::SceneObject* ParticleTransform = nullptr;
    platform::SpriteRenderer* SpriteDrawer = nullptr;
    bool IsVisible = false;
    bool isLocal = false;
    platform::Vector3 Position, PositionInitial;
    platform::Vector3 Velocity, VelocityInitial;
    platform::Vector3 Rotation;
    float _lifeTime = 0;
    float alphaStartTime = 0;
    float alpha = 1;
    float timer = 0;
    float gravityTimer = 0;
    float gravity = 0, elasticity = 0, decelerationConstant = 0;
    float deceleration = 1;
    float groundY = 0;
    float spinX = 0, spinY = 0;  // degrees turned about x and y

    void Show(bool visible);
    void Place();
    // One frame of flight; false once the particle is over.
    bool Move(float dt);
  };

  // Configured values (the starting state included).
  ParticleEffectState _state = ParticleEffectState::Playing;
  bool _isLocal = false;
  float _effectLifeTime = 0;
  bool _fixedXAxis = false, _fixedYAxis = false;
  std::string _particleTemplate;  // template path of one particle (an object with a sprite)
  int32_t _numberOfParticles = 0;
  float _generationSpeed = 0;
  float _lifeTime = 0;
  float _velocity = 0;
  float _decceleration = 0;
  float _directionAngle = 0;
  float _coneAngle = 0;
  float _alpha = 0.4f;
  platform::Vector3 _rotation;
  float _elasticity = 0;
  float _gravity = 0;

  Methode OnFinish;
  platform::SceneObject* PoolTransform = nullptr;
  std::vector<Particle> ParticlePoolList;
  std::vector<Particle> ParticleDisplayedList;
  float _timeToNextParticle = 0;
  float timer = 0;
  float Velocity = 0;

  ParticleEffectState State() const { return _state; }
  void SetState(ParticleEffectState state) { _state = state; }
  // One frame of dt seconds (Tick runs it with the scaled frame time).
  void Step(float dt);

 protected:
  void Initialise() override;
  void Tick() override;
  void OnHidden() override;

 private:
  void Emit(size_t index);
  void MoveShown(float dt);
  void FinishingTest(float dt);
};
