/*
 * Runs a sky's flyers from launch to disposal. Init reads each template's kind from a short-lived
 * probe, launches a first group and fills a small pool of explosions; Step then moves the flyers,
 * finds collisions, removes those that leave the box and regularly launches another at an edge. A
 * flyer waits inactive between its Init and Fly, and IsFlying then splits its life: true while it
 * crosses the sky, false while it falls with its hit points spent. The list of managers is shared,
 * so a unique kind can be looked for in every registered sky.
 */
#include "arena/client/world/ambient/FlyerManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "arena/client/kit/effects/SplashEffects.h"
#include "arena/client/world/cameras/HubTaps.h"
#include "foundation/GameSounds.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "foundation/records/GameSpecs.h"
#include "platform/anim/Animator.h"
#include "arena/client/world/ambient/HubAmbientLife.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/scene/Templates.h"
#include "platform/core/ResetList.h"

using namespace platform;

namespace world {

namespace {
// The managers of the scenes loaded now, for a kind shown only once across them.
std::vector<Ref<FlyerManager>> g_managers;

void Play(const std::string& sound, float volume) {
  if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot(sound, volume);
}
}  // namespace

// --- a flyer ---

int32_t Flyer::HPOf(FlyerName kind) {
  // Indexed by the kind's enum value, so the table, the enum and the bound of 12 below must change
  // together. A value outside the table gets 1.
  static constexpr int32_t kHP[] = {1, 3, 3, 3, 5, 2, 12, 10, 6, 12, 1, 6};
  const auto k = static_cast<int32_t>(kind);
  return k >= 0 && k < 12 ? kHP[k] : 1;
}

void Flyer::InitHP() { HP = HPMax = HPOf(_flyerType); }

void Flyer::Init(Vector2 left, Vector2 right, int32_t scale) {
  Scale = scale;
  // A box set up the wrong way round still has its sides.
  if (left.x > right.x || left.y > right.y) {
    Log::Warning("A flyer's sky box runs the wrong way: its corners are swapped");
    if (left.x > right.x) std::swap(left.x, right.x);
    if (left.y > right.y) std::swap(left.y, right.y);
  }
  LeftBound = left;
  RightBound = right;
  if (!SpriteRenderer) SpriteRenderer = Object()->GetComponentInChildren<platform::SpriteRenderer>(true);
  if (!ParticleSystem) ParticleSystem = Object()->GetComponentInChildren<platform::ParticleSystem>(true);
  if (!TrailRenderer) TrailRenderer = Object()->GetComponentInChildren<platform::TrailRenderer>(true);
  // Being inactive marks the flyer as ready to launch: StartAFlyer looks for inactive ones, and
  // Step passes over them.
  Object()->SetActive(false);
  InitHP();
}

void Flyer::Fly(bool atOrigin) {
  IsFlying = true;
  Collided = nullptr;
  Direction = Random::Range(0, 2) == 1 ? -1 : 1;
  const float dy = Random::Range(0.f, RightBound.y - LeftBound.y);
  const float dx = Random::Range(0.f, RightBound.x - LeftBound.x);
  Vector3 p = Object()->LocalPosition();
  p.y = LeftBound.y + dy;
  // Launched at an edge, it enters from the side it flies away from: the left for direction 1, the
  // right for -1. Otherwise it appears anywhere across the box.
  p.x = atOrigin ? (Direction > 0 ? LeftBound.x : RightBound.x) : LeftBound.x + dx;
  // Launched at an edge, it starts just inside the box so its first step counts.
  if (atOrigin) p.x += static_cast<float>(Direction) * 0.001f;
  Object()->SetLocalPosition(p);
  OrderId = 4 + Random::Range(0, 6);
  Size = 1;
  const int32_t draw = Random::Range(0, 3);
  // One draw picks order and size together, so smaller flyers sort behind larger ones: at scale 2,
  // a draw of 2 gives order 7 and size 0.8. Other scales keep size 1 and an order from 4 to 9.
  if (Scale == 2) {
    static constexpr int32_t kOrder[] = {10, 8, 7};
    static constexpr float kSize[] = {1.f, 0.9f, 0.8f};
    OrderId = kOrder[draw];
    Size = kSize[draw];
  } else if (Scale == 1) {
    static constexpr int32_t kOrder[] = {6, 5, 4};
    static constexpr float kSize[] = {0.7f, 0.6f, 0.5f};
    OrderId = kOrder[draw];
    Size = kSize[draw];
  }
  if (SpriteRenderer) {
    SpriteRenderer->SetSortingOrder(OrderId);
    SpriteRenderer->SetColor(Color::White());
  }
  if (TrailRenderer) TrailRenderer->SetSortingOrder(OrderId - 1);
  // The picture is mirrored when flying right and left as drawn when flying left.
  const float m = _facesDirection ? static_cast<float>(-Direction) : 1.f;
  Object()->SetLocalScale({m * Size, Size});
  if (!std::isfinite(_flyerSpeed)) {
    Log::Warning("A flyer's speed is not a number: it flies at its default speed");
    _flyerSpeed = 0;
  }
  // Zero stands for "use the default", which is why a speed that is not finite was set to zero
  // above. Speed carries size and direction: 2 at size 0.8 flying left gives -1.6, so smaller
  // flyers are also slower.
  if (_flyerSpeed == 0) _flyerSpeed = std::isfinite(speed_default) ? speed_default : 2.f;
  Speed = _flyerSpeed * Size * static_cast<float>(Direction);
  FallSpeed = 0.5f;
  Object()->SetActive(true);
}

// Returns false once the next step would leave the box, without writing that step, so the flyer
// stays at its last place inside and an explosion can be put there. The top is not checked because
// a flyer only moves level or down.
bool Flyer::UpdateFlyer(float dt) {
  const float dy = IsFlying ? 0 : -FallSpeed * dt;
  if (IsHit) {
    HitTimer -= dt;
    if (HitTimer <= 0) {
      IsHit = false;
      if (SpriteRenderer) SpriteRenderer->SetColor(Color::White());
    }
  }
  Vector3 p = Object()->LocalPosition();
  const float x = p.x + Speed * dt, y = p.y + dy;
  if (x >= RightBound.x || x <= LeftBound.x || y < LeftBound.y) return false;
  Object()->SetLocalPosition({x, y, p.z});
  return true;
}

// Only flyers on the same sorting order and heading opposite ways can collide; the others pass in
// front of or behind each other. Comparing squares avoids a square root.
bool Flyer::CloseTo(const Flyer& other, float distance) const {
  if (!IsFlying || !other.IsFlying || OrderId != other.OrderId || Direction == other.Direction) return false;
  const Vector3 a = Object()->LocalPosition(), b = other.Object()->LocalPosition();
  const float dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy <= distance * distance;
}

void Flyer::OnCollision(Flyer& other) {
  other.TakeHit();
  TakeHit();
  Collided = &other;
  other.Collided = this;
  // CloseTo required both to be flying, so one that is not flying here was brought down by this
  // very hit. It bounces back at half speed: 1.6 becomes -0.8.
  for (Flyer* f : {&other, this})
    if (!f->IsFlying) f->Speed *= -0.5f;
}

void Flyer::OnPressed() {
  if (IsFlying) TakeHit();
}

// Another hit during the red flash starts the flash time again. A flyer with 3 hit points falls on
// its third hit, and the IsFlying test keeps Kill from running twice.
void Flyer::TakeHit() {
  IsHit = true;
  if (SpriteRenderer) SpriteRenderer->SetColor({1, 0, 0, 1});
  HitTimer = kHitTime;
  Play("strong_hit", 0.1f);
  if (_maleSoundOnDeath) Play(GameSounds::Get_Male_OnHit(), 0.4f);
  if (_femaleSoundOnDeath) Play(GameSounds::Get_Female_OnHit(), 0.4f);
  --HP;
  if (HP <= 0 && IsFlying) Kill();
}

// Turns the picture upside down and clears IsFlying, which makes UpdateFlyer add the fall. Speed
// is kept, so the flyer drifts sideways as it drops, and Step removes it when it leaves the box.
void Flyer::Kill() {
  if (ParticleSystem) ParticleSystem->Object()->SetActive(false);
  if (auto* animator = Object()->GetComponent<platform::Animator>()) animator->SetEnabled(false);
  const Vector2 s = Object()->LocalScale();
  Object()->SetLocalScale({s.x, -s.y});
  Play("hit_fist", 0.1f);
  if (_femaleSoundOnDeath) Play(GameSounds::Get_Female_OnDeath(), 0.2f);
  if (_maleSoundOnDeath) Play(GameSounds::Get_Male_OnDeath(), 0.2f);
  IsFlying = false;
}

// --- a sky ---

void FlyerManager::Initialise() {
  // The handler uses nothing of this manager, so it serves a flyer from any sky.
  HubTaps::Flyer.Set(this, [](SceneObject* o) {
    Flyer* flyer = o ? o->GetComponentInParent<Flyer>() : nullptr;
    if (!flyer) return false;
    flyer->OnPressed();
    return true;
  });
}

void FlyerManager::Init() {
  if (isInitialized) return;
  isInitialized = true;
  Flyers.clear();
  _kinds.clear();
  // A kind's type, uniqueness and chance are stored on the template's component, so one copy is
  // made to read them and then thrown away. This must come before StartAFlyer, which draws from
  // _kinds.
  for (const std::string& prefab : FlyerPrefabs) {
    SceneObject* probe = Templates::Instantiate(prefab, Object());
    if (Flyer* f = probe ? probe->GetComponent<Flyer>() : nullptr)
      _kinds.push_back({prefab, f->_flyerType, f->_isUnique, f->_chance});
    else
      Log::Warning("Not a flyer template: " + prefab);
    if (probe) {
      probe->SetActive(false);
      SceneObject::Destroy(probe);
    }
  }
  // Starts with just over half the sky filled, spread across the box: a maximum of 10 asks for 6.
  StartAFlyer(flyerMaxCount / 2 + 1, false);
  Register();
  InitExplosions();
}

const std::vector<Ref<FlyerManager>>& FlyerManager::FlyerManagers() { return g_managers; }

// Dead references are dropped on the way, and a manager already listed is not added twice.
void FlyerManager::Register() {
  std::erase_if(g_managers, [](const Ref<FlyerManager>& m) { return !m; });
  for (const auto& m : g_managers)
    if (m.Get() == this) return;
  g_managers.emplace_back(this);
}

void FlyerManager::UnRegister() {
  std::erase_if(g_managers, [this](const Ref<FlyerManager>& m) { return !m || m.Get() == this; });
}

void FlyerManager::InitExplosions() {
  Explosions.clear();
  // An inactive effect in the pool is a free one. A template without a splash effect leaves the
  // pool smaller or empty, and flyers then vanish without an explosion.
  for (int i = 0; i < 2 && !_explosionPrefab.empty(); ++i) {
    SceneObject* o = Templates::Instantiate(_explosionPrefab, Object());
    kit::SplashEffect* effect = o ? o->GetComponentInChildren<kit::SplashEffect>(true) : nullptr;
    if (!effect) {
      if (o) SceneObject::Destroy(o);
      continue;
    }
    TakeLayerOf(o, Object());
    effect->Init();
    effect->Object()->SetActive(false);
    Explosions.emplace_back(effect);
  }
}

// Counts every flyer held, including one created but not yet launched.
bool FlyerManager::ContainsFlyer(Flyer::FlyerName kind) const {
  for (const auto& f : Flyers)
    if (f && f->_flyerType == kind) return true;
  return false;
}

bool FlyerManager::IsFlyerOnScreen(Flyer::FlyerName kind) {
  for (const auto& m : g_managers)
    if (m && m->ContainsFlyer(kind)) return true;
  return false;
}

Flyer* FlyerManager::CreateFlyer(const std::string& prefab) {
  SceneObject* o = Templates::Instantiate(prefab, Object());
  Flyer* flyer = o ? o->GetComponent<Flyer>() : nullptr;
  if (!flyer) {
    if (o) SceneObject::Destroy(o);
    return nullptr;
  }
  TakeLayerOf(o, Object());
  Flyers.emplace_back(flyer);
  // A missing corner counts as the origin. With both missing the box has no width, and a flyer
  // leaves it on its first step.
  const Vector3 left = _leftBound ? _leftBound->LocalPosition() : Vector3{};
  const Vector3 right = _rightBound ? _rightBound->LocalPosition() : Vector3{};
  flyer->Init({left.x, left.y}, {right.x, right.y}, _scale);
  return flyer;
}

void FlyerManager::GenerateRandomFlyer() {
  std::vector<const Kind*> candidates;
  // A unique kind sits out while any registered manager holds one. The pointers lead into _kinds,
  // which must not change while they are in use.
  for (const Kind& k : _kinds)
    if (!k.unique || !IsFlyerOnScreen(k.type)) candidates.push_back(&k);
  if (candidates.empty()) return;
  // Each draw picks a kind evenly and then tests that kind's own chance. If all kDraws fail, no
  // flyer is created and the caller launches fewer.
  for (int32_t draw = 0; draw < kDraws; ++draw) {
    const Kind* k = candidates[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(candidates.size())))];
    if (GameSpecs::IsSuccess(k->chance)) {
      CreateFlyer(k->prefab);
      return;
    }
  }
}

void FlyerManager::StartAFlyer(int32_t count, bool atOrigin) {
  std::erase_if(Flyers, [](const Ref<Flyer>& f) { return !f; });
  // The request is met whole or not at all: with a maximum of 5 and 4 flyers held, asking for 2
  // starts none.
  if (count + static_cast<int32_t>(Flyers.size()) > flyerMaxCount) return;
  for (int32_t i = 0; i < count; ++i) GenerateRandomFlyer();
  int32_t launched = 0;
  // New flyers are appended, so walking from the back finds them first.
  for (size_t i = Flyers.size(); i-- > 0 && launched < count;) {
    Flyer* f = Flyers[i].Get();
    if (!f || f->Object()->ActiveSelf()) continue;
    f->Fly(atOrigin);
    ++launched;
  }
}

// A flyer that crossed the sky and left still flying gets no explosion; only a fallen one does.
// When the whole pool is showing, the explosion is skipped.
void FlyerManager::TryCreateExplosionAtFlyer(const Flyer& flyer) {
  if (flyer.IsFlying) return;
  for (const auto& held : Explosions) {
    kit::SplashEffect* effect = held.Get();
    if (!effect || effect->Object()->ActiveSelf()) continue;
    effect->Object()->SetLocalPosition(flyer.Object()->LocalPosition());
    effect->Object()->SetActive(true);
    Play("bomb_explosion_0", 0.3f);
    // Outside a battle an effect does not hide itself: its pool hides it after its show.
    Ref<kit::SplashEffect> shown(effect);
    Updater::InvokeOnDelay([shown] {
      if (kit::SplashEffect* e = shown.Get()) e->Object()->SetActive(false);
    }, kExplosionTime, effect);
    return;
  }
}

void FlyerManager::Step(float dt) {
  Timer += dt;
  // Walking backwards lets an entry be erased without skipping the next one.
  for (size_t i = Flyers.size(); i-- > 0;) {
    Flyer* flyer = Flyers[i].Get();
    if (!flyer) {
      Flyers.erase(Flyers.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (!flyer->Object()->ActiveSelf()) continue;
    if (!flyer->UpdateFlyer(dt)) {
      flyer->Object()->SetActive(false);
      Flyers.erase(Flyers.begin() + static_cast<std::ptrdiff_t>(i));
      // Destroy must come after this call, which still reads the flyer's state and position.
      TryCreateExplosionAtFlyer(*flyer);
      SceneObject::Destroy(flyer->Object());
      continue;
    }
    // A pair that collided stays apart from the checks until it has parted.
    if (Flyer* mark = flyer->Collided.Get()) {
      // Without the mark, a pair still within range would hit each other again every frame. Each
      // flyer clears its own mark, and the check below waits until neither points at the other.
      const Vector3 a = flyer->Object()->LocalPosition(), b = mark->Object()->LocalPosition();
      const float dx = a.x - b.x, dy = a.y - b.y;
      if (dx * dx + dy * dy > _collisionDistance * _collisionDistance) flyer->Collided = nullptr;
    }
    for (const auto& held : Flyers) {
      Flyer* other = held.Get();
      if (!other || other == flyer || flyer->Collided.Get() == other || other->Collided.Get() == flyer) continue;
      if (flyer->CloseTo(*other, _collisionDistance)) flyer->OnCollision(*other);
    }
  }
  // The timer restarts even if the sky is full or the draws fail, so the next try comes a whole
  // interval later.
  if (Timer >= kSpawnTime) {
    Timer = 0;
    StartAFlyer(1, true);
  }
}

void FlyerManager::Tick() {
  if (isInitialized) Step(Time::DeltaTime());
}

}  // namespace world

namespace {
// The value is not used; initialising it adds the reset at program start. The list is global and
// outlives the managers it refers to, so a reset has to empty it.
const bool kReset = platform::ResetList::Add("flyer managers", [] { world::g_managers.clear(); });
}  // namespace
