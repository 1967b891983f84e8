#pragma once
// A simple particle emitter: a rate over time plus a burst per cycle, a cone of directions, random
// lifetime, speed and size, colour and size over life, gravity. Particles live in the system's local
// space by default (they move and mirror with its object). Particles draw their own random numbers,
// so effects never disturb the game's seeded random source.
#include <cstdint>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace platform {

struct MinMax {
  float min = 0, max = 0;
  constexpr MinMax() = default;
  constexpr MinMax(float v) : min(v), max(v) {}
  constexpr MinMax(float a, float b) : min(a), max(b) {}
};

enum class SimulationSpace { Local, World };

struct ParticleSettings {
  float duration = 1;  // seconds of one emission cycle
  bool loop = true;
  bool playOnAwake = true;
  MinMax startLifetime{1};
  MinMax startSpeed{2};
  MinMax startSize{0.2f};       // world units
  MinMax startRotation{0};      // degrees
  MinMax angularVelocity{0};    // degrees per second
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};   // colour at the end of a particle's life (multiplies nothing: it is lerped to)
  float endSize = 1;            // size at the end of life, times the start size
  float rateOverTime = 10;      // particles per second
  int burst = 0;                // particles at the start of every cycle
  Vector2 direction{0, 1};      // centre of the emission cone
  float coneAngle = 25;         // half-angle in degrees; 180 = all directions
  float radius = 0;             // particles start within this distance of the centre
  float gravity = 0;            // world units per second², pulling down
  int maxParticles = 1000;
  SimulationSpace space = SimulationSpace::Local;
};

class ParticleSystem : public Renderer {
 public:
  ParticleSystem() = default;
  explicit ParticleSystem(ParticleSettings settings) : _settings(settings) {}

  ParticleSettings& Settings() { return _settings; }
  const ParticleSettings& Settings() const { return _settings; }
  const SpritePtr& GetSprite() const { return _sprite; }
  // The particle picture; a soft white dot when none is set.
  void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }

  // Starts emitting (this system and, by default, every particle system below it). A playing
  // system keeps playing.
  void Play(bool withChildren = true);
  // Stops emitting; live particles run out, or vanish with `clear`.
  void Stop(bool withChildren = true, bool clear = false);
  void Clear(bool withChildren = true);
  // Emitting, or particles still alive — here or (by default) in any active particle system below.
  bool IsAlive(bool withChildren = true) const;
  bool IsPlaying() const { return _playing; }
  bool IsEmitting() const { return _playing; }
  bool Loop() const { return _settings.loop; }
  // Turning looping off lets the current cycle finish, then emission stops.
  void SetLoop(bool loop) { _settings.loop = loop; }
  void SetEmissionRate(float perSecond) { _settings.rateOverTime = perSecond < 0 ? 0 : perSecond; }
  float EmissionRate() const { return _settings.rateOverTime; }
  // Emits `count` particles at once.
  void Emit(int count);
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  // Seconds into the current cycle.
  float CycleTime() const { return _time; }

  // Advances by `dt` seconds (the frame does this with the scaled frame time).
  void Simulate(float dt);
  void Draw(RenderView& view) override;

 protected:
  void Initialise() override;
  // Playing on awake starts again each time the object is shown; hiding it stops and clears.
  void OnShown() override;
  void OnHidden() override;
  void Tick() override;

 private:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0, lifetime = 1, size = 1, rotation = 0, spin = 0;
  };
  float Random01();
  void EmitOne();

  ParticleSettings _settings;
  SpritePtr _sprite;
  std::vector<Particle> _particles;
  bool _playing = false;
  float _time = 0;
  float _accumulator = 0;
  uint64_t _rng = 0;
};

}  // namespace platform
