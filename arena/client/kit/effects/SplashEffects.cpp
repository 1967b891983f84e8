/*
 * Plays pooled battle effects with their sounds, crowd screams, camera shakes and screen flicker,
 * and marks the ground with fading splatters. ObjectPooler reads the templates once in Init; a
 * request then takes a free copy of the kind or makes one, and AnimateSplashEffect places and
 * activates it. Tick ends the effect when its time runs out or its particles are dead, and Kill
 * hides it, moves it back under the pool and restores its play time. An inactive object is a free
 * one, so activation is the state that pool and effect share. EffectDimmer is reached through its
 * single instance.
 */
#include "arena/client/kit/effects/SplashEffects.h"

#include <cmath>
#include <algorithm>
#include <cstdlib>

#include "arena/client/kit/effects/FloatingTexts.h"
#include "arena/client/kit/ports/BattlePort.h"
#include "foundation/Option.h"
#include "foundation/SceneLoaderView.h"
#include "foundation/TemplatePool.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Graphic.h"

using namespace platform;

namespace kit {

namespace {

using N = SplashEffectName;

bool In(N kind, std::initializer_list<N> kinds) {
  for (N k : kinds)
    if (k == kind) return true;
  return false;
}

// Without an Option instance blood is allowed.
bool BloodAllowed() {
  Option* option = Option::Instance();
  return !option || option->HasBlood;
}

}  // namespace

// Judges by kind alone; a template can also carry its own isBlood flag, which the pooler tests
// separately.
bool IsBloodKind(SplashEffectName kind) { return In(kind, {N::Little_Blood, N::Large_Blood}); }

// The entries are played in the order listed. An empty name stands for a crowd scream, which goes
// to the battle port and not to the sound player, and a kind that is not listed is silent.
std::vector<SplashSound> SplashSoundsOf(SplashEffectName k) {
  using S = SplashSound;
  const S scream{"", 1};
  if (In(k, {N::Splash, N::ShieldBreak_Expl})) return {S{"bomb_explosion_0"}};
  if (k == N::Pow) return {S{"strong_hit"}};
  if (In(k, {N::Fireball_Expl, N::MagicMissile_Expl, N::Frost_Expl, N::Smoke_Expl, N::Poison_Effect}))
    return {S{"spell_collision_0"}};
  if (In(k, {N::Boss_Explosion_Green, N::Green_Fireball_Expl, N::Bomb_Expl})) return {S{"bomb_explosion_1"}, scream};
  if (In(k, {N::Healing_Expl, N::Regain_Expl, N::Recharge_MP_Expl, N::Recharge_SP_Expl, N::Recharge_HP_Expl,
             N::Regain_Effect}))
    return {S{"cure_1"}};
  if (k == N::Defend_Expl) return {S{"shield"}};
  if (In(k, {N::Protect_Expl, N::SpiritLink_Expl})) return {S{"spell_cast_0"}};
  if (In(k, {N::Ressurection_Expl, N::Haste_Expl, N::Summon_Expl, N::MindControl_Expl, N::Resur_Effect_Expl,
             N::BattleRoar_Expl, N::Grow_Expl, N::Power_Effect, N::Rogue_Effect}))
    return {S{"transform_0"}, S{"crowd_victory", 0.6f}};
  if (In(k, {N::MagicShield_Expl, N::Lightning_Expl, N::Lightning_Bolt_Expl, N::Bounce_Shield_Effect}))
    return {S{"spell_collision_1"}};
  if (In(k, {N::Etheral_Expl, N::Rogue_Expl})) return {S{"self_spell"}};
  if (k == N::Weaken_Expl) return {S{"transform_0"}, S{"little_laugh"}};
  if (k == N::Sing_Expl) return {S{"music_burst", 1.5f}};
  if (k == N::Sleep_Expl) return {S{"snore", 2}};
  if (k == N::Dark_Expl) return {scream, S{"transform_0", 1.5f}};
  if (In(k, {N::Arrow_Collision, N::Spear_0, N::Spear_1, N::Spear_2})) return {S{"hit_wood"}};
  if (k == N::Berserk_Effect) return {S{"transform_0"}, S{"yowlet_scream"}, S{"crowd_victory", 0.6f}};
  if (k == N::Magic_Shield_Effect) return {S{"bubble", 2}};
  if (In(k, {N::Blindness_Effect, N::Silence_Effect})) return {S{"chicken"}};
  if (k == N::Cure_Effect) return {S{"cure"}};
  if (k == N::Bullseye_Effect) return {S{"arrow", 1, SoundPlayer::PitchLevel::Low}};
  if (In(k, {N::Totem_Fire_Effect, N::Totem_Water_Effect, N::Totem_Air_Effect, N::Totem_Earth_Effect}))
    return {S{"hit_wood", 1, SoundPlayer::PitchLevel::High}, S{"woosh", 1, SoundPlayer::PitchLevel::High}};
  if (In(k, {N::Dust_Right, N::Dust_x2, N::Dust_Left})) return {S{"dust"}};
  if (k == N::Charging) return {S{"charging"}};
  if (In(k, {N::FireBreath, N::IceBreath, N::WildFireBreath})) return {S{"long_burn", 2}};
  return {};
}

// Kept apart from the sound table, so a kind may appear in one and not the other: Berserk_Expl
// flickers and shakes but has no sound entry.
SplashScreenEffect SplashScreenEffectOf(SplashEffectName k) {
  if (In(k, {N::Splash, N::Boss_Explosion_Green, N::Green_Fireball_Expl, N::Bomb_Expl, N::Berserk_Expl, N::Power_Expl,
             N::Lightning_Expl, N::Grow_Expl}))
    return {true, CameraShake::Vertical_Shake};
  if (In(k, {N::Fireball_Expl, N::MagicMissile_Expl, N::Frost_Expl, N::Lightning_Bolt_Expl, N::Smoke_Expl,
             N::Poison_Effect}))
    return {true, CameraShake::Down_Jump};
  if (In(k, {N::Pow, N::Etheral_Expl, N::Spectral_Effect})) return {true, CameraShake::None};
  if (k == N::Weaken_Expl) return {false, CameraShake::Down_Jump};
  return {};
}

// ---- EffectDimmer -------------------------------------------------------------------------------

void EffectDimmer::Initialise() { OnAnimationEvent("AnimatorHideDim", &EffectDimmer::AnimatorHideDim); }

// The state machine's state decides how dark the image is: dimmed, a short flicker, or clear.
void EffectDimmer::LateTick() {
  if (!Image || !Animator) return;
  float alpha = 0;
  if (Animator->GetBool("IsDimmed")) alpha = 0.45f;
  // Tested after the dim flag, so a flicker wins over a dimmed screen while it lasts. It fades
  // from 0.7 to 0 over the state, giving 0.35 halfway, and the min keeps alpha from going negative
  // once the state's time passes 1.
  if (Animator->IsInState("Flicker")) alpha = 0.7f * (1 - std::min(1.f, Animator->CurrentState().normalizedTime));
  Color c = Image->GetColor();
  c.a = alpha;
  Image->SetColor(c);
}

// The image and the animator are looked up on the dimmer's own object; the other methods do
// without whichever is absent.
void EffectDimmer::Init() {
  Animator = Object()->GetComponent<platform::Animator>();
  Image = Object()->GetComponent<platform::Image>();
  IsDimmed = false;
  s_instance.Claim(this);
}

void EffectDimmer::SetDim(bool value) {
  // Compares with the dimmer's own flag and not the animator's, so after AnimatorHideDim another
  // true changes nothing until false has been set.
  if (value == IsDimmed) return;
  // Sets the colour to black; LateTick keeps that colour and replaces the alpha according to the
  // animator's state.
  if (Image) Image->SetColor({0, 0, 0, 1});
  IsDimmed = value;
  if (Animator) Animator->SetBool("IsDimmed", value);
}

// Leaves IsDimmed alone, so a flicker can run on a dimmed screen without ending the dim.
void EffectDimmer::ShowFlicker() {
  if (Image) Image->SetColor({0, 0, 0, 1});
  if (Animator) Animator->SetTrigger("Flicker_Normal");
}

// Clears the state machine's flag but not IsDimmed, so whoever asked for the dim still has to end
// it with SetDim(false).
void EffectDimmer::AnimatorHideDim() {
  if (Animator) Animator->SetBool("IsDimmed", false);
}

void EffectDimmer::OnDestroyed() {
  s_instance.Release(this);
}

// ---- SplashEffect -------------------------------------------------------------------------------

void SplashEffect::Initialise() {
  // Clips call these handlers by name, so each string must match the event name used in the clips.
  OnAnimationEvent("EmitParticles", &SplashEffect::EmitParticles);
  OnAnimationEvent("DimScreen", &SplashEffect::DimScreen);
  OnAnimationEvent("UnDimScreen", &SplashEffect::UnDimScreen);
  OnAnimationEvent("SetRandomTextAngle", &SplashEffect::SetRandomTextAngle);
  OnAnimationEvent("RefreshTime", &SplashEffect::RefreshTime);
  OnAnimationEvent("HideSpriteAnimation", &SplashEffect::HideSpriteAnimation);
}

// Kill and ReturnToParent both depend on this test, so outside the battle scene an effect is not
// put back in the pool.
bool SplashEffect::InBattleScene() { return SceneLoaderMediator::CurrentScene() == SceneCode::Battle; }

void SplashEffect::SetIsLooping(bool value) {
  // An unchanged value does not reach the particles; a caller that needs them written again must
  // change isLooping first.
  if (value == isLooping) return;
  isLooping = value;
  UpdateParticleLooping();
}

void SplashEffect::UpdateParticleLooping() {
  if (ParticleSystems.empty() && !MainParticles) {
    Log::Debug("<color=red>ParticleSystems is NUll!</color>");
    return;
  }
  for (auto& ps : ParticleSystems)
    if (ps) ps->SetLoop(isLooping);
}

// Prepares a new copy once: collects its parts, remembers its scale and home, and leaves it
// inactive, which means free. Call it while the copy still sits under its pool parent, because
// that parent is where Kill later returns it.
void SplashEffect::Init() {
  if (_isTargetBoxOrigin) _hasDirection = false;
  IsInitialized = true;
  initialLoopingValue = false;
  Parent = Object()->Parent();
  Animator = Object()->GetComponentInChildren<platform::Animator>(true);
  MissileSprite = Object()->GetComponentInChildren<::MissileSprite>(true);
  ParticleSystems.clear();
  for (ParticleSystem* ps : Object()->GetComponentsInChildren<ParticleSystem>(true)) ParticleSystems.emplace_back(ps);
  MainParticles = ParticleSystems.empty() ? nullptr : ParticleSystems.front().Get();
  isLooping = MainParticles ? MainParticles->Loop() : false;
  // The search includes this effect itself, so an entry at index 1 is a nested one, kept as the
  // inner effect that plays when the outer one dies. It gets its own Init, which also hides it.
  std::vector<SplashEffect*> splashes = Object()->GetComponentsInChildren<SplashEffect>(true);
  if (splashes.size() >= 2) {
    InnerSplashEffect = splashes[1];
    splashes[1]->Init();
    if (splashes.size() >= 3) Log::Debug("TOO MANY SPLASHES!");
  }
  InitialLocalScale = Object()->LocalScale();
  if (MissileSprite) InitialMissileScale = MissileSprite->Object()->LocalScale();
  // A play time of 0 means no time limit, so the effect then has to end through its particles or
  // an outside call.
  HasTime = _PlayTime != 0;
  LifeTime = _PlayTime;
  InitialDirection = _initialDirection;
  Object()->SetActive(false);
}

// Starts a copy, new or reused: looping, placement, sound and screen effects are all set again
// here, because the last use may have left them changed. The same copy is returned, so the caller
// can go on with PlayFor or FollowUnit.
SplashEffect* SplashEffect::AnimateSplashEffect(Vector3 position, SceneObject* parent, DirectionType direction,
                                                SplashEffectStartLocation location) {
  isLooping = !initialLoopingValue;  // force the write through
  SetIsLooping(initialLoopingValue);
  // HideSpriteAnimation hid the sprite at the end of the last use. Looping is switched on with it,
  // which keeps Tick from killing the effect on account of its particles.
  if (MissileSprite) {
    MissileSprite->Object()->SetActive(true);
    SetIsLooping(true);
  }
  constexpr float d = GameSpecs::MISSILE_Z_ADJUST;
  // The offsets are multiples of one step: with a step of 0.2, a z of 3 becomes 2.8 on the unit,
  // 3.2 behind it and 2.2 in front of it.
  switch (location) {
    case SplashEffectStartLocation::OnUnit: position.z -= d; break;
    case SplashEffectStartLocation::BehindUnit: position.z += d; break;
    case SplashEffectStartLocation::InfrontUnit: position.z -= 4 * d; break;
    default: position.z -= d; break;
  }
  int s = 1;
  // The artwork faces InitialDirection; the opposite direction mirrors the particles with a sign
  // of -1, which the random ground offset below also uses.
  if (_hasDirection) {
    s = direction == InitialDirection ? 1 : -1;
    FlipParticleDirection(s);
  }
  SceneObject* self = Object();
  if (!parent) {
    self->SetPosition({position.x, position.y, position.z + Z_adder});
  } else {
    // Under a parent the position argument is not used, nor is the depth step worked out above:
    // the effect sits at the parent's origin with its own Z_adder.
    self->SetParent(parent, true);
    self->SetLocalScale({1, 1});
    self->SetLocalPosition({0, 0, Z_adder});
  }
  if (_randomGroundPosition) {
    // Snaps an offset to steps of 0.02 by cutting off, not rounding: 0.137 becomes 137, then 137 /
    // 20 = 6 in whole numbers, then 6 / 50 = 0.12.
    auto q = [](float v) { return static_cast<float>(static_cast<int>(v * 1000) / 20) / 50.f; };
    const float r1 = Random::Range(-0.24f, 0.24f);
    const float r2 = Random::Range(-0.16f, -0.10f);
    self->SetLocalPosition({q(s * r1), q(r2), Z_adder});
  }
  // Comes after all other placement, since it reads the final position and replaces just the
  // depth.
  if (_depthTransform) {
    // The battle camera's depth at that point: the unit's own depth order is its y.
    Vector3 p = self->Position();
    p.z = _depthTransform->Position().y * 0.01f;
    self->SetPosition(p);
  }
  // Has to follow the sprite step above, which may have switched looping on.
  if (_dieOnCollision && isLooping) SetIsLooping(false);
  // The crowd belongs to the battle and not to the sound player, so both branches pass on the
  // scream and just the named sounds depend on a player.
  if (SoundPlayer* player = SoundPlayer::Instance()) {
    for (const SplashSound& sound : SplashSoundsOf(_splashEffectName)) {
      if (sound.name.empty())
        BattlePort::Get().MakeCrowdScream();
      else
        player->PlayOneShot(sound.name, sound.volume, sound.pitch);
    }
  } else {
    for (const SplashSound& sound : SplashSoundsOf(_splashEffectName))
      if (sound.name.empty()) BattlePort::Get().MakeCrowdScream();
  }
  const SplashScreenEffect screen = SplashScreenEffectOf(_splashEffectName);
  if (screen.flicker)
    if (EffectDimmer* dimmer = EffectDimmer::Instance()) dimmer->ShowFlicker();
  if (screen.shake != CameraShake::None) BattlePort::Get().SetShaking(screen.shake);
  // A reused copy may hold part of a half second from its last run; starting at zero gives the new
  // particles a full interval before Tick first looks at them.
  timer = 0;
  IsDieingAnimationON = false;
  // Activated last, once place, scale and looping are set. From here on the pool sees the copy as
  // busy.
  self->SetActive(true);
  return this;
}

// Ends the visible part. Without particles the effect is killed at once; with them it is just
// moved back under the pool and stays active, so that the particles already in the air can finish
// and Tick can kill it afterwards. Looping must be off for that check to run.
void SplashEffect::HideSpriteAnimation() {
  SetIsLooping(false);
  for (auto& ps : ParticleSystems)
    if (ps) ps->Stop(false);
  if (_hasOnDeathAnimation && InnerSplashEffect && !IsDieingAnimationON) {
    // Keeps a second call from playing the inner effect again; AnimateSplashEffect clears it for
    // the next use.
    IsDieingAnimationON = true;
    SplashEffect* inner = InnerSplashEffect.Get();
    // Given no parent, the inner effect is placed in world space where it now stands, moved
    // forward by the InfrontUnit depth.
    inner->AnimateSplashEffect(inner->Object()->Position(), nullptr, DirectionType::Right,
                               SplashEffectStartLocation::InfrontUnit);
  }
  if (MissileSprite) MissileSprite->Object()->SetActive(false);
  if (!MainParticles)
    Kill();
  else
    ReturnToParent();
}

// Frees the copy for the pool, and does nothing outside the battle scene. Besides hiding the
// object it drops what belonged to this use: the followed unit, the borrowed parent, a dim this
// effect asked for and a play time set by PlayFor.
void SplashEffect::Kill() {
  if (!InBattleScene()) return;
  IsFollowingUnit = false;
  Object()->SetActive(false);
  ReturnToParent();
  if (isDimmed) UnDimScreen();
  RefreshTime();
}

void SplashEffect::ReturnToParent() {
  if (!InBattleScene()) return;
  // The home is the parent recorded in Init; an effect that is already there, or has no parent at
  // all, is left where it is.
  if (Object()->Parent() && Parent && Object()->Parent() != Parent.Get()) Object()->SetParent(Parent.Get(), true);
}

// Replaces the template's play time for the current use. Zero or less ends the effect on its next
// tick, and a value that is not finite is treated as zero.
void SplashEffect::PlayFor(float seconds) {
  if (!std::isfinite(seconds)) {
    Log::Warning("An effect's play time is not a number: it ends now");
    seconds = 0;
  }
  HasTime = true;
  LifeTime = seconds;
}

void SplashEffect::RefreshTime() {
  HasTime = _PlayTime != 0;
  LifeTime = _PlayTime;
}

// Null stops the following. Otherwise Tick copies the body's position every frame, without making
// the effect its child.
void SplashEffect::FollowUnit(SceneObject* unitBody) {
  ParentUnit = unitBody;
  IsFollowingUnit = unitBody != nullptr;
}

// Scales from the size stored in Init and not from the current one, so repeated calls with the
// same sign do not flip back and forth. The particles also move to the target's x and y but keep
// their own depth.
void SplashEffect::FlipParticleDirection(int sign, Vector3 target) {
  for (auto& ps : ParticleSystems) {
    if (!ps) continue;
    ps->Object()->SetLocalScale({InitialLocalScale.x * sign, InitialLocalScale.y});
    ps->Object()->SetPosition({target.x, target.y, ps->Object()->Position().z});
  }
}

void SplashEffect::FlipParticleDirection(int sign) {
  for (auto& ps : ParticleSystems)
    if (ps) ps->Object()->SetLocalScale({InitialLocalScale.x * sign, InitialLocalScale.y});
}

void SplashEffect::AdjustRelativeTargetDirection(DirectionType boxToUnit, Vector3 target) {
  FlipParticleDirection(boxToUnit == _initialDirection ? 1 : -1, target);
}

// Turns just the sprite part, so an effect without one, or a null target, changes nothing.
void SplashEffect::SetRotation(SceneObject* target) {
  if (MissileSprite && target) MissileSprite->Object()->SetRotation(target->Rotation());
}

// Starts the animation over from the controller's default state, after switching the animator off
// and on.
void SplashEffect::Refresh() {
  if (!Animator) return;
  Animator->SetEnabled(false);
  Animator->SetEnabled(true);
  Animator->Play(Animator->Controller().defaultState);
}

void SplashEffect::EmitParticles() {
  for (auto& ps : ParticleSystems)
    if (ps) ps->Play(false);
}

void SplashEffect::DimScreen() {
  // Remembered per effect, so that Kill lifts the dim even if the clip never reached its
  // UnDimScreen event.
  isDimmed = true;
  if (EffectDimmer* dimmer = EffectDimmer::Instance()) dimmer->SetDim(true);
}

void SplashEffect::UnDimScreen() {
  isDimmed = false;
  if (EffectDimmer* dimmer = EffectDimmer::Instance()) dimmer->SetDim(false);
}

void SplashEffect::OverrideSortingOrder(int order, std::string_view layerName) {
  // An empty name selects the layer called Default.
  const std::string layer = layerName.empty() ? std::string("Default") : std::string(layerName);
  for (SpriteRenderer* r : Object()->GetComponentsInChildren<SpriteRenderer>(false)) {
    r->SetSortingLayerName(layer);
    r->SetSortingOrder(order);
  }
}

void SplashEffect::SetRandomTextAngle() {
  if (!MissileSprite) return;
  // Each call picks a new angle between -30 and 30, so repeated texts do not all stand alike.
  if (WorldText* text = MissileSprite->Object()->GetComponentInChildren<WorldText>(true))
    text->Object()->SetRotation(Random::Range(-30.f, 30.f));
}

int SplashEffect::GetRequiredPoolQuantity() const {
  const auto k = static_cast<int32_t>(_splashEffectName);
  if (In(_splashEffectName, {N::Splash, N::ChargingIcon, N::Boss_Explosion_Green, N::Bomb_Expl})) return 1;
  if (k >= 3000 && k <= 3007) return 1;
  switch (_splashEffectName) {
    case N::Dust_Right: return 1;
    case N::Charging: return 2;
    case N::Dust_x2: return 2;
    case N::Dust_Left: return 1;
    default: return 0;
  }
}

// Three independent jobs run here each frame: the play time counts down, a followed unit drags the
// effect along, and an effect that no longer loops is watched until its particles are gone.
void SplashEffect::Tick() {
  const float dt = Time::DeltaTime();
  if (HasTime) {
    LifeTime -= dt;
    if (LifeTime <= 0) {
      HideSpriteAnimation();
      HasTime = false;
    }
  }
  if (IsFollowingUnit && ParentUnit) {
    const Vector3 body = ParentUnit->Position();
    Object()->SetPosition({body.x, body.y, body.z + Z_adder});
  }
  if (!isLooping && Object()->ActiveSelf()) {
    timer += dt;
    // The particles are looked at once every half second. An effect without particles is not ended
    // here, so it needs a play time or an outside Kill.
    if (timer >= 0.5f) {
      timer = 0;
      if (MainParticles && !MainParticles->IsAlive(true)) Kill();
    }
  }
}

// ---- Effect, ChargeIconSplashEffect -------------------------------------------------------------

void Effect::Init() {
  // Must run first, because the base Init sets initialLoopingValue to false. With true in its
  // place, AnimateSplashEffect starts this type looping.
  SplashEffect::Init();
  initialLoopingValue = true;
}

void Effect::OnFirstFrame() {
  // A timer of zero or less leaves the play time as the base Init set it.
  if (_effectTimer > 0) PlayFor(_effectTimer);
}

// Shows the icon the battle supplies for the action, or a question mark when it has none, so the
// drawer is not left with the icon of an earlier use.
void ChargeIconSplashEffect::SetActionIconSprite(ActionEventName action) {
  SpritePtr icon = BattlePort::Get().ActionIcon(action);
  if (!icon) {
    Log::Debug("Could not find action: " + std::string(EnumName(action)));
    icon = Sprite::Load("Sprites/Arena/Effects/QuestionMark");
  }
  if (_spriteDrawer) _spriteDrawer->SetSprite(icon);
}

void ChargeIconSplashEffect::SetEffectIconSprite(EffectName effect) {
  SpritePtr icon = BattlePort::Get().EffectIcon(effect);
  if (!icon) icon = Sprite::Load("Sprites/Arena/Effects/QuestionMark");
  if (_spriteDrawer) _spriteDrawer->SetSprite(icon);
}

// ---- ObjectPooler -------------------------------------------------------------------------------

void ObjectPooler::Init() {
  // A second call is harmless, and the early return keeps it from clearing lists whose copies are
  // in use.
  if (IsInitialized) return;
  s_instance.Claim(this);
  // An empty pool still becomes the instance but stays uninitialised, and the create methods then
  // answer with null.
  if (empty) return;
  SplashEffects.clear();
  Missiles.clear();
  MissileParent = SceneObject::Create("Missiles", Object());
  SplashParent = SceneObject::Create("Splashes", Object());
  std::string folder = Folder;
  // ListFolder gets the path without its last character, so Folder must not be empty.
  folder.pop_back();
  Templates = platform::Templates::ListFolder(folder);
  // An exception stops the scan, but the templates read before it stay usable and the pool still
  // counts as initialised.
  try {
    for (const std::string& path : Templates) MakeFirst(path);
  } catch (const std::exception& e) {
    Log::Error(FormatText("<color=red>ERROR:{0}</color>", {e.what()}));
  }
  IsInitialized = true;
  // The texts get their Init from here, which is why the text manager has to sit below the pool in
  // the scene.
  if (auto* texts = Object()->GetComponentInChildren<FloatingTextManager>(true)) texts->Init();
  BattlePort::Get().InitBattleTimer(Object());
}

// Loading looks at every template once: it learns what the template makes and keeps the copy
// when the kind is made up front.
void ObjectPooler::MakeFirst(const std::string& path) {
  SceneObject* copy = platform::Templates::Instantiate(path, SplashParent.Get());
  if (!copy) return;
  if (Missile* missile = copy->GetComponent<Missile>()) {
    // For a missile just the type and path are noted; the copies are made later, when TakeMissile
    // first needs one.
    _missileTemplates.push_back({static_cast<int32_t>(missile->MissileType()), path});
    SceneObject::Destroy(copy);
    return;
  }
  SplashEffect* effect = copy->GetComponent<SplashEffect>();
  if (!effect) {
    SceneObject::Destroy(copy);
    return;
  }
  // Noted before the copy may be dropped, so a kind with defaultCount 0 can still be made at its
  // first request. Any other count keeps one copy here.
  _splashTemplates.push_back({static_cast<int32_t>(effect->Name()), path});
  if (effect->defaultCount == 0 || (effect->isBlood && !BloodAllowed())) {
    SceneObject::Destroy(copy);
    return;
  }
  copy->SetLocalPosition({0, 0, 0});
  copy->SetLocalScale({1, 1});
  effect->Init();
  SplashEffects.emplace_back(effect);
  copy->SetActive(false);
}

// Shows an effect of the given kind and returns it, or returns null when the pool is not ready,
// blood is off for a blood kind, or no template makes the kind.
SplashEffect* ObjectPooler::CreateSplashEffect(Vector3 position, SceneObject* parent, SplashEffectName name,
                                               DirectionType direction,
                                               SplashEffect::SplashEffectStartLocation location) {
  if (empty || !IsInitialized) return nullptr;
  // Checked on every request and not just at load, so blood copies pooled earlier are not shown
  // once the option is off.
  if (IsBloodKind(name) && !BloodAllowed()) return nullptr;
  auto sameKind = [name](const SplashEffect& e) { return e.Name() == name; };
  // Does not add the copy to SplashEffects, because TakeFromPool appends what it gets from here.
  // The first template of the kind decides: if it fails, no later one is tried.
  auto makeOne = [&]() -> SplashEffect* {
    for (const auto& [kind, path] : _splashTemplates) {
      if (kind != static_cast<int32_t>(name)) continue;
      SceneObject* copy = platform::Templates::Instantiate(path, SplashParent.Get());
      SplashEffect* effect = copy ? copy->GetComponent<SplashEffect>() : nullptr;
      // Catches templates marked as blood whose kind is not one of the two that IsBloodKind knows.
      if (!effect || (effect->isBlood && !BloodAllowed())) {
        if (copy) SceneObject::Destroy(copy);
        return nullptr;
      }
      copy->SetLocalPosition({0, 0, 0});
      copy->SetLocalScale({1, 1});
      effect->Init();
      return effect;
    }
    return nullptr;
  };
  SplashEffect* effect = TakeFromPool(SplashEffects, sameKind, makeOne);
  if (!effect) return nullptr;
  return effect->AnimateSplashEffect(position, parent, direction, location);
}

SplashEffect* ObjectPooler::CreateSplashEffectByNumber(Vector3 position, SceneObject* parent, int32_t kind,
                                                       DirectionType direction,
                                                       SplashEffect::SplashEffectStartLocation location) {
  const auto name = static_cast<SplashEffectName>(kind);
  // A number that matches no listed kind has no name; it is logged and stopped here, before it can
  // reach the pool.
  if (EnumName(name).empty()) {
    Log::Warning("Unknown splash effect " + std::to_string(kind) + ": nothing shown");
    return nullptr;
  }
  return CreateSplashEffect(position, parent, name, direction, location);
}

Missile* ObjectPooler::CreateMissile(Vector3 position, SceneObject* targetTransform, MissileType type,
                                     Component* castingUnit, ActionEventName action, Component* targetUnit) {
  Missile* missile = TakeMissile(type);
  if (!missile) return nullptr;
  missile->CastMissile(position, targetTransform, castingUnit, action, targetUnit);
  return missile;
}

// Hands out a missile without casting it. A newly made one is still inactive, and thus counts as
// free, until it is cast or activated.
Missile* ObjectPooler::TakeMissile(MissileType type) {
  if (empty || !IsInitialized) return nullptr;
  auto sameType = [type](const Missile& m) { return m.MissileType() == type; };
  auto makeOne = [&]() -> Missile* {
    for (const auto& [kind, path] : _missileTemplates) {
      if (kind != static_cast<int32_t>(type)) continue;
      SceneObject* copy = platform::Templates::Instantiate(path, MissileParent.Get());
      Missile* missile = copy ? copy->GetComponent<Missile>() : nullptr;
      if (!missile) {
        if (copy) SceneObject::Destroy(copy);
        return nullptr;
      }
      copy->SetLocalPosition({0, 0, 0});
      copy->SetLocalScale({1, 1});
      missile->Init();
      copy->SetActive(false);
      return missile;
    }
    return nullptr;
  };
  return TakeFromPool(Missiles, sameType, makeOne);
}

void ObjectPooler::OnDestroyed() {
  s_instance.Release(this);
}

// ---- Ground splatters ---------------------------------------------------------------------------

void GroundSplatter::Init() {
  Renderer = Object()->GetComponentInChildren<SpriteRenderer>(true);
  // Switching on and then off leaves the flag and the object both inactive, whichever state the
  // template came in.
  SetIsActive(true);
  SetIsActive(false);
}

void GroundSplatter::SetIsActive(bool value) {
  // The object's state is compared as well as the flag, so a splatter whose object was switched
  // from outside is still brought into line.
  if (value == _isActive && Object()->ActiveSelf() == value) return;
  _isActive = value;
  if (!IsDestroying()) Object()->SetActive(value);
}

// Restarts a splatter, new or reused: full life, full colour and the given size. Without a target
// it stays where it last was.
void GroundSplatter::SetSplatter(SceneObject* target, float size) {
  if (target) Object()->SetPosition(target->Position());
  Timer = life_time;
  CurrentValue = static_cast<int32_t>(life_time);
  if (Renderer) Renderer->SetColor({1, 1, 1, 1});
  Object()->SetLocalScale({size, size});
  SetIsActive(true);
}

void GroundSplatter::Tick() {
  Timer -= Time::DeltaTime();
  if (static_cast<int32_t>(Timer) == CurrentValue) return;
  // In the last second the seconds left serve directly as alpha: 0.4 s left gives 0.4. At zero the
  // splatter is hidden, and so becomes free.
  if (Timer <= 0) {
    SetIsActive(false);
  } else if (Timer < 1) {
    if (Renderer) {
      Color c = Renderer->GetColor();
      c.a = Timer;
      Renderer->SetColor(c);
    }
  }
}

GroundSplatter* SplatterManager::Make(const std::string& path) {
  SceneObject* copy = platform::Templates::Instantiate(path, Object());
  GroundSplatter* splatter = copy ? copy->GetComponent<GroundSplatter>() : nullptr;
  if (!splatter) {
    if (copy) SceneObject::Destroy(copy);
    return nullptr;
  }
  // The path is kept with the copy because SetSplatterOn finds the templates of a type through the
  // splatters already made.
  splatter->TemplatePath = path;
  splatter->Init();
  Splatters.emplace_back(splatter);
  return splatter;
}

void SplatterManager::Init() {
  s_instance.Claim(this);
  Splatters.clear();
  Templates = platform::Templates::ListFolder(Folder);
  for (const std::string& path : Templates) {
    GroundSplatter* first = Make(path);
    if (!first) continue;
    // Counts from 1 because the copy that told us baseCount is the first of them.
    for (int32_t i = 1; i < first->baseCount; ++i) Make(path);
  }
}

void SplatterManager::SetSplatterOn(SceneObject* target, GroundSplatter::GroundSplatterType type, float scale) {
  auto sameType = [type](const GroundSplatter& s) { return s.SplatterType() == type; };
  // Called when no splatter of the type is free, and makes one from each different template of
  // that type, so the variety grows evenly. A type without any copy yet yields no path, and so
  // null.
  auto makeOne = [&]() -> GroundSplatter* {
    GroundSplatter* last = nullptr;
    std::vector<std::string> paths;
    for (const auto& ref : Splatters)
      if (GroundSplatter* s = ref.Get(); s && sameType(*s) && std::find(paths.begin(), paths.end(), s->TemplatePath) == paths.end())
        paths.push_back(s->TemplatePath);
    // A separate loop, because Make appends to Splatters and could invalidate the iteration above.
    for (const std::string& path : paths)
      if (GroundSplatter* made = Make(path)) last = made;
    // Make has just appended this one as the last element. The other new copies stay in the list
    // as free ones.
    if (last) Splatters.pop_back();  // the pool below appends the one it returns
    return last;
  };
  GroundSplatter* splatter = TakeFromPool(Splatters, sameType, makeOne);
  if (!splatter) {
    Log::Debug("Splatter not found of type " + std::string(EnumName(type)));
    return;
  }
  splatter->SetSplatter(target, scale);
}

void SplatterManager::OnDestroyed() {
  s_instance.Release(this);
}

}  // namespace kit
