/*
 * Spawns, moves and draws short-lived quads. Play starts a cycle with its burst, Tick passes the
 * frame time to Simulate, which ages and moves the particles before emitting new ones, and Draw
 * turns each visible one into a tinted quad. Every particle is born in EmitOne, so the
 * maxParticles cap holds for bursts, the steady rate and Emit alike. Initialise must seed _rng
 * before the first particle is emitted.
 */
#include "platform/render/ParticleSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/base/Time.h"
#include "platform/render/RenderView.h"
#include "platform/base/Saturate.h"

namespace platform {
namespace {

uint64_t g_systems = 0;

// Built on first use and kept on the heap for good, so static destructors at exit never free its
// texture.
std::shared_ptr<Sprite> SoftDot() {
  static std::shared_ptr<Sprite>* dot = [] {
    constexpr int n = 32;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
        float a = math::Clamp01(1 - std::sqrt(dx * dx + dy * dy));
        // The root fattens the dot: halfway out a is 0.5 and alpha 180, not 128. The colour bits
        // stay white so that the particle's colour alone tints it.
        px[y * (s->pitch / 4) + x] = (uint32_t{SaturateRound<uint8_t>(std::sqrt(a) * 255)} << 24) | 0xffffffu;
      }
    auto tex = std::make_shared<Texture>("particle", s);
    return new std::shared_ptr<Sprite>(Sprite::Create(tex, {0, 0, n, n}, {0.5f, 0.5f}, n, "particle"));
  }();
  return *dot;
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

void ParticleSystem::Initialise() {
  // A stable seed per system: its name and creation order.
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : Object()->Name()) h = (h ^ c) * 1099511628211ull;
  // The counter separates systems that share a name.
  _rng = h ^ (++g_systems * 0x9E3779B97F4A7C15ull);
  // Zero would stay zero through the shifts in Random01 and give the same number for ever.
  if (_rng == 0) _rng = 1;
}

void ParticleSystem::OnShown() {
  if (_settings.playOnAwake) Play(false);
}

void ParticleSystem::OnHidden() { Stop(false, true); }

float ParticleSystem::Random01() {
  _rng ^= _rng << 13;
  _rng ^= _rng >> 7;
  _rng ^= _rng << 17;
  // The top 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(_rng >> 40) / static_cast<float>(1ull << 24);
}

void ParticleSystem::Play(bool withChildren) {
  if (!_playing) {
    _playing = true;
    _time = 0;
    _accumulator = 0;
    for (int i = 0; i < _settings.burst; ++i) EmitOne();
  }
  // Runs even when this system was already playing, so children that were idle still start. They
  // get false because the list already reaches the whole subtree.
  if (withChildren && Object())
    for (ParticleSystem* p : Object()->GetComponentsInChildren<ParticleSystem>(true))
      if (p != this) p->Play(false);
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  _playing = false;
  if (clear) _particles.clear();
  if (withChildren && Object())
    for (ParticleSystem* p : Object()->GetComponentsInChildren<ParticleSystem>(true))
      if (p != this) p->Stop(false, clear);
}

void ParticleSystem::Clear(bool withChildren) {
  _particles.clear();
  if (withChildren && Object())
    for (ParticleSystem* p : Object()->GetComponentsInChildren<ParticleSystem>(true))
      if (p != this) p->Clear(false);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (_playing || !_particles.empty()) return true;
  if (!withChildren || !Object()) return false;
  for (ParticleSystem* p : Object()->GetComponentsInChildren<ParticleSystem>(false))
    if (p != this && (p->_playing || !p->_particles.empty())) return true;
  return false;
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  if (static_cast<int>(_particles.size()) >= _settings.maxParticles) return;
  // Draws a random number even when min equals max, so reordering the picks below changes the
  // effects a seed gives.
  auto pick = [&](MinMax m) { return Lerp(m.min, m.max, Random01()); };
  Particle p;
  float base = std::atan2(_settings.direction.y, _settings.direction.x);
  float spread = math::Clamp(_settings.coneAngle, 0, 180) * math::Deg2Rad;
  // Direction (0, 1) is 90 degrees; with a coneAngle of 25 the angle falls between 65 and 115.
  float angle = base + (Random01() * 2 - 1) * spread;
  Vector3 dir{std::cos(angle), std::sin(angle), 0};
  // The root spreads particles evenly over the area: a quarter of them land within half the
  // radius.
  float r = _settings.radius * std::sqrt(Random01());
  p.position = dir * r;
  p.velocity = dir * pick(_settings.startSpeed);
  // The floor keeps the division by lifetime in Draw defined.
  p.lifetime = std::max(1e-3f, pick(_settings.startLifetime));
  p.size = std::max(0.f, pick(_settings.startSize));
  p.rotation = pick(_settings.startRotation);
  p.spin = pick(_settings.angularVelocity);
  if (_settings.space == SimulationSpace::World && Object()) {
    Vector3 origin = Object()->Position();
    p.position = Object()->TransformPoint(p.position);
    // Subtracting the origin removes the object's translation from the velocity, leaving only its
    // other transforms.
    p.velocity = Object()->TransformPoint(p.velocity) - origin;
  }
  _particles.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  for (auto& p : _particles) {
    p.age += dt;
    p.velocity.y -= _settings.gravity * dt;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!_playing) return;
  float duration = std::max(1e-3f, _settings.duration);
  float remaining = dt;
  while (_playing && remaining > 0) {
    // Steps end at the cycle's edge, so a long frame misses no burst: with duration 0.5, a looping
    // system splits a dt of 1.2 into 0.5, 0.5 and 0.2.
    float step = std::min(remaining, duration - _time);
    _accumulator += _settings.rateOverTime * step;
    // The fraction left over carries into later frames: 10 per second at 60 frames adds about 0.17
    // a frame, a particle every six or so.
    while (_accumulator >= 1) {
      _accumulator -= 1;
      EmitOne();
    }
    _time += step;
    remaining -= step;
    if (_time >= duration - 1e-6f) {
      if (_settings.loop) {
        _time = 0;
        for (int i = 0; i < _settings.burst; ++i) EmitOne();
      } else {
        _playing = false;
      }
    }
  }
}

void ParticleSystem::Tick() { Simulate(Time::DeltaTime()); }

void ParticleSystem::Draw(RenderView& view) {
  if (_particles.empty() || !Object()) return;
  SpritePtr sprite = _sprite ? _sprite : SoftDot();
  if (!sprite->GetTexture()) return;
  bool local = _settings.space == SimulationSpace::Local;
  Vector2 scale = Object()->LossyScale();
  // Quads stay square under uneven scale by taking the geometric mean: scale (4, 1) doubles them.
  // The absolute value keeps a mirrored object's particles visible.
  float sizeScale = local ? std::sqrt(std::fabs(scale.x * scale.y)) : 1.f;
  for (const auto& p : _particles) {
    float t = math::Clamp01(p.age / p.lifetime);
    Color c = Color::Lerp(_settings.startColor, _settings.endColor, t);
    float half = p.size * Lerp(1, _settings.endSize, t) * sizeScale * 0.5f;
    if (half <= 0 || c.a <= 0) continue;
    Vector3 centre = local ? Object()->TransformPoint(p.position) : p.position;
    float rad = p.rotation * math::Deg2Rad, cs = std::cos(rad) * half, sn = std::sin(rad) * half;
    // The corners of a square turned by rad; cs and sn already include half. Unrotated they run
    // (-half, -half), (half, -half), (half, half), (-half, half).
    Vector3 corners[4] = {centre + Vector3{-cs + sn, -sn - cs, 0}, centre + Vector3{cs + sn, sn - cs, 0},
                          centre + Vector3{cs - sn, sn + cs, 0}, centre + Vector3{-cs - sn, -sn + cs, 0}};
    view.DrawQuad(*sprite->GetTexture(), sprite->Rect(), corners, c, _material);
  }
}

}  // namespace platform
