/*
 * Runs pooled effects through a cycle of preparing, playing, dying and hiding. The manager copies
 * templates under its own object, and Init hides each copy and records its particle systems, scale
 * and loop flags. PlayEffect takes a copy, resets its scale and rotation and shows it. The _dying
 * flag controls the end: while it is set, Tick waits for the particles to finish and then
 * deactivates the object. Kill starts that ending early, or for buff marks at all, and brings the
 * effect back under its first parent.
 */
#include "zorv/run/MiniGameEffects.h"

#include "foundation/TemplatePool.h"

#include "foundation/SoundPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Templates.h"

using platform::Log;
using platform::SceneObject;

bool MiniGameEffect::IsBuffType(MiniGameEffectType type) {
  const auto v = static_cast<int32_t>(type);
  return v >= 20 && v <= 49;
}

void MiniGameEffect::Init() {
  Object()->SetActive(false);
  _dying = false;
  // Particle systems and scale are recorded once, so a later Init does not take a scale changed
  // during play for the original. Refresh comes last because it needs the particle list.
  if (!_particlesKnown) {
    ParticleSystems = Object()->GetComponentsInChildren<platform::ParticleSystem>(true);
    _particlesKnown = true;
  }
  Log::Debug("INIT EFFECT: " + Object()->Name());
  if (!_scaleKnown) {
    InitialLocalScale = Object()->LocalScale();
    _scaleKnown = true;
    Log::Debug(Object()->Name() + " InitialLocalScale: " + std::to_string(InitialLocalScale.x));
  }
  Refresh();
}

void MiniGameEffect::Refresh() {
  Timer = 0;
  // An effect without particles is not marked dying here, as Tick would hide it at once. It stays
  // until Kill, unless _startDieing is set.
  if (ParticleSystems.empty()) return;
  _dying = !IsBuff();
  _loopCache.clear();
  // Saved now because Kill turns looping off; ReInit puts these values back.
  for (platform::ParticleSystem* ps : ParticleSystems) _loopCache.push_back(ps->Loop());
}

// Readies a used copy for another run. Without it, a killed effect would keep its loops off, and
// one that was hidden would no longer be marked to die out by itself.
void MiniGameEffect::ReInit() {
  IsFresh = true;
  Timer = 0;
  _dying = !IsBuff();
  for (size_t i = 0; i < ParticleSystems.size() && i < _loopCache.size(); ++i) ParticleSystems[i]->SetLoop(_loopCache[i]);
}

void MiniGameEffect::Play(float x, float y) {
  Object()->SetPosition({x, y, 0});
  Object()->SetActive(true);
  if (_onCast) SoundPlayer::PlayClip(_onCast);
  // Overwrites any earlier ChangeScale, so a caller that wants another size must change it after
  // Play.
  Object()->SetLocalScale(InitialLocalScale);
  if (_startDieing) _dying = true;
}

// Stops following, then ends the effect: without particles it is hidden at once, otherwise looping
// is turned off and Tick hides it when the last particle is gone. Buff is still set while the
// callback runs, so the callback can read which buff ended.
void MiniGameEffect::Kill() {
  TransformToFollow = nullptr;
  if (Buff) Log::Debug("Killing Buff Effect: " + EnumToString(Buff->_effect));
  _dying = true;
  if (_onKill) SoundPlayer::PlayClip(_onKill);
  ReturnToInitialParent();
  if (ParticleSystems.empty()) {
    Object()->SetActive(false);
  } else {
    for (platform::ParticleSystem* ps : ParticleSystems) ps->SetLoop(false);
  }
  if (OnKill) {
    // The callback may set a new one; only the one that ran is cleared.
    Method callback = std::move(OnKill);
    OnKill = nullptr;
    callback(this);
    Buff.reset();
  }
}

void MiniGameEffect::Follow(SceneObject* target) {
  TransformToFollow = target;
  // Moved at once, without waiting for the first LateTick. Only the position is followed; the
  // parent stays the same.
  if (target) Object()->SetPosition(target->Position());
}

void MiniGameEffect::Tick() {
  if (!_dying) return;
  // One living system keeps the effect shown. An empty list counts as finished.
  for (platform::ParticleSystem* ps : ParticleSystems)
    if (ps->IsAlive(true)) return;
  Object()->SetActive(false);
}

void MiniGameEffect::LateTick() {
  // A destroyed target counts as none.
  if (SceneObject* target = TransformToFollow.Get()) Object()->SetPosition(target->Position());
}

// After this, only Refresh, ReInit, Kill or a Play with _startDieing marks the effect as dying
// again.
void MiniGameEffect::OnHidden() { _dying = false; }

void MiniGameEffect::SetString(const std::string& text, int sortingOrder) {
  // The template's order is recorded before the first overwrite. If it is 5, a call with 20 draws
  // at 20 and a later call with -1 goes back to 5.
  if (!_textOrderKnown) {
    if (auto* any = Object()->GetComponentInChildren<platform::WorldText>(true)) {
      _initialTextOrder = any->SortingOrder();
      _textOrderKnown = true;
    }
  }
  auto* label = Object()->GetComponentInChildren<platform::WorldText>(false);
  if (!label) return;
  // Clears a colour left from an earlier use, so SetTextColor has to come after SetString.
  label->SetColor(platform::Color::White());
  label->SetText(text);
  label->SetSortingOrder(sortingOrder >= 0 ? sortingOrder : _initialTextOrder);
}

void MiniGameEffect::SetTextColor(platform::Color colour) {
  if (auto* label = Object()->GetComponentInChildren<platform::WorldText>(false)) label->SetColor(colour);
}

void MiniGameEffect::SetMainSprite(std::shared_ptr<const platform::Sprite> sprite) {
  if (_mainSpriteRenderer) _mainSpriteRenderer->SetSprite(std::move(sprite));
}

void MiniGameEffect::SetAnimationId() {
  if (auto* animator = Object()->GetComponent<platform::Animator>()) animator->SetInteger("AnimationId", 1);
}

void MiniGameEffect::RefreshScale() { Object()->SetLocalScale(InitialLocalScale); }

void MiniGameEffect::SetInitialScale(float factor) {
  InitialLocalScale = {factor, factor};
  // Tells a later Init to keep this scale and not read it from the object.
  _scaleKnown = true;
  Object()->SetLocalScale(InitialLocalScale);
}

void MiniGameEffect::ChangeScale(float factor) {
  // Works from the initial scale, not the current one: with 0.5 and a factor of 2 the result is 1,
  // however often it is called.
  const platform::Vector2 scale{InitialLocalScale.x * factor, InitialLocalScale.y * factor};
  Object()->SetLocalScale(scale);
  Log::Debug("Change Scale: " + std::to_string(scale.x) + " Change Scale Initial: " + std::to_string(InitialLocalScale.x));
}

void MiniGameEffect::ReturnToInitialParent() {
  if (InitialParent && Object()->Parent() != InitialParent.Get()) Object()->SetParent(InitialParent.Get(), true);
}

std::string MiniGameEffectManager::TemplateOf(MiniGameEffectType type) {
  std::string path = std::string(EffectFolder) + "/" + EnumToString(type);
  return platform::Templates::Exists(path) ? path : std::string();
}

MiniGameEffect* MiniGameEffectManager::MakeCopy(const std::string& path, const std::string& name) {
  SceneObject* obj = platform::Templates::Instantiate(path, Object());
  MiniGameEffect* effect = obj ? obj->GetComponent<MiniGameEffect>() : nullptr;
  if (!effect) {
    // A copy without the component would otherwise stay in the scene with nothing managing it.
    if (obj) SceneObject::Destroy(obj);
    Log::Error("The effect template " + path + " holds no effect");
    return nullptr;
  }
  effect->TemplatePath = path;
  obj->SetName(name);
  return effect;
}

void MiniGameEffectManager::InitEffects() {
  for (const EffectPreset& preset : Presets) {
    const std::string path = TemplateOf(preset._type);
    if (path.empty()) continue;
    for (int32_t i = 0; i < preset._count; ++i)
      if (MiniGameEffect* copy = MakeCopy(path, EnumToString(preset._type))) copy->SetInitialScale(_effectScale);
  }
  // The list is rebuilt from the children, not from the copies just made, so effects placed in the
  // screen template can join the pool too.
  MiniGameEffects.clear();
  for (MiniGameEffect* effect : Object()->GetComponentsInChildren<MiniGameEffect>(false)) {
    MiniGameEffects.emplace_back(effect);
    effect->Init();
    // Also set for effects nested deeper, which therefore end up directly under the manager's
    // object after their first Kill.
    effect->InitialParent = Object();
  }
}

// Passes the pool a test for the type and a way to make one more copy. The new copy follows the
// last listed effect of that type, if it knows its template, and otherwise comes from the type's
// own template path.
MiniGameEffect* MiniGameEffectManager::GetEffect(MiniGameEffectType type) {
  auto sameType = [type](const MiniGameEffect& effect) { return effect.EffectType() == type; };
  auto makeOne = [&]() -> MiniGameEffect* {
    MiniGameEffect* last = nullptr;
    for (const auto& ref : MiniGameEffects)
      if (MiniGameEffect* effect = ref.Get(); effect && sameType(*effect)) last = effect;
    MiniGameEffect* copy = nullptr;
    if (last && !last->TemplatePath.empty()) {
      copy = MakeCopy(last->TemplatePath, last->Object()->Name());
      // Scaled before Init, which records the current scale as the initial one.
      if (copy) copy->Object()->SetLocalScale(last->InitialLocalScale);
    } else {
      const std::string path = TemplateOf(type);
      if (path.empty()) return nullptr;
      copy = MakeCopy(path, last ? last->Object()->Name() : EnumToString(type));
      if (copy) copy->Object()->SetLocalScale({_effectScale, _effectScale});
    }
    if (!copy) return nullptr;
    copy->Init();
    copy->InitialParent = Object();
    return copy;
  };
  return TakeFromPool(MiniGameEffects, sameType, makeOne);
}

MiniGameEffect* MiniGameEffectManager::PlayEffect(MiniGameEffectType type, float x, float y) {
  MiniGameEffect* effect = GetEffect(type);
  if (!effect) return nullptr;
  effect->RefreshScale();
  effect->Object()->SetRotation(0);
  effect->Play(x, y);
  return effect;
}
