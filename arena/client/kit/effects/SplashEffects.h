#pragma once
// The battle screen's short visual effects: pooled splashes (hits, blood, explosions, auras, dust),
// missiles cast through the same pool, ground splatters that fade, and the full-screen dimmer.
// Everything is made from templates under "Prefabs/EffectPrefabs/" once or on first need, then reused.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "arena/rules/EffectEnums.h"
#include "foundation/Missile.h"
#include "foundation/MissileMarkers.h"
#include "foundation/records/ActionEventName.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/MissileType.h"
#include "platform/anim/Animator.h"
#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"

namespace platform {
class ParticleSystem;
class SpriteRenderer;
class Image;
class WorldText;
}  // namespace platform

namespace kit {

// The same members and numbers as the battle unit's facing, so one converts to the other by number.
#define KIT_DIRECTION_TYPE_MEMBERS(X) X(Random, 0) X(Left, 1) X(Right, 2) X(Top, 3) X(Center, 4) X(Bottom, 5)
NAMED_ENUM(DirectionType, int32_t, KIT_DIRECTION_TYPE_MEMBERS)

#define KIT_CAMERA_SHAKE_MEMBERS(X) X(None, 0) X(Vertical_Shake, 1) X(Down_Jump, 2)
NAMED_ENUM(CameraShake, int32_t, KIT_CAMERA_SHAKE_MEMBERS)

// One sound of a splash kind, in the order they play.
struct SplashSound {
  std::string_view name;  // a clip name; empty for the crowd's scream
  float volume = 1;
  SoundPlayer::PitchLevel pitch = SoundPlayer::PitchLevel::Normal;
  bool operator==(const SplashSound&) const = default;
};
std::vector<SplashSound> SplashSoundsOf(SplashEffectName kind);
struct SplashScreenEffect {
  bool flicker = false;
  CameraShake shake = CameraShake::None;
  bool operator==(const SplashScreenEffect&) const = default;
};
SplashScreenEffect SplashScreenEffectOf(SplashEffectName kind);
bool IsBloodKind(SplashEffectName kind);

// The dimmer over the battle view: dims, or flickers once.
class EffectDimmer : public platform::Component, public platform::AnimationEventReceiver {
 public:
  static EffectDimmer* Instance() { return s_instance.Get(); }
  platform::Ref<platform::Animator> Animator;
  platform::Ref<platform::Image> Image;
  bool IsDimmed = false;

  void Init();
  void SetDim(bool value);
  void ShowFlicker();
  void AnimatorHideDim();

 protected:
  void Initialise() override;
  void LateTick() override;
  void OnDestroyed() override;

 private:
  static inline platform::SingleInstance<EffectDimmer> s_instance;
};

class SplashEffect : public platform::Component, public platform::AnimationEventReceiver {
 public:
  #define KIT_SPLASH_START_MEMBERS(X) X(InfrontUnit, 0) X(OnUnit, 1) X(BehindUnit, 2)
  NAMED_MEMBER_ENUM(SplashEffectStartLocation, int32_t, KIT_SPLASH_START_MEMBERS)

  // Template values.
  SplashEffectName _splashEffectName = SplashEffectName::Nothing;
  bool isBlood = false;
  int32_t defaultCount = -1;
  DirectionType _initialDirection = DirectionType::Right;
  bool _hasDirection = false;
  bool _isTargetBoxOrigin = false;
  bool _hasOnDeathAnimation = false;
  float _PlayTime = 0;
  DirectionType _effectPosition = DirectionType::Center;
  platform::Ref<platform::SceneObject> _depthTransform;
  bool _randomGroundPosition = false;
  bool _dieOnCollision = false;
  float Z_adder = 0;

  // State.
  bool IsInitialized = false;
  platform::Ref<platform::SceneObject> Parent;
  std::vector<platform::Ref<platform::ParticleSystem>> ParticleSystems;
  platform::Ref<platform::ParticleSystem> MainParticles;
  platform::Ref<::MissileSprite> MissileSprite;
  platform::Ref<platform::Animator> Animator;
  platform::Ref<SplashEffect> InnerSplashEffect;
  DirectionType InitialDirection = DirectionType::Right;
  platform::Vector2 InitialLocalScale{1, 1};
  platform::Vector2 InitialMissileScale{1, 1};
  bool initialLoopingValue = false;
  bool HasTime = false;
  float LifeTime = 0;
  platform::Ref<platform::SceneObject> ParentUnit;  // the followed unit's animated body
  bool IsFollowingUnit = false;
  bool IsDieingAnimationON = false;
  bool isDimmed = false;
  float timer = 0;

  SplashEffectName Name() const { return _splashEffectName; }
  bool IsLooping() const { return isLooping; }
  void SetIsLooping(bool value);

  virtual void Init();
  virtual void Kill();
  SplashEffect* AnimateSplashEffect(platform::Vector3 position, platform::SceneObject* parent, DirectionType direction,
                                    SplashEffectStartLocation location);
  void HideSpriteAnimation();
  void PlayFor(float seconds);
  void RefreshTime();
  void FollowUnit(platform::SceneObject* unitBody);
  void FlipParticleDirection(int sign, platform::Vector3 targetPosition);
  void FlipParticleDirection(int sign);
  void AdjustRelativeTargetDirection(DirectionType boxToUnit, platform::Vector3 targetPosition);
  void SetRotation(platform::SceneObject* target);
  void Refresh();
  void EmitParticles();
  void DimScreen();
  void UnDimScreen();
  void OverrideSortingOrder(int order, std::string_view layerName = {});
  void SetRandomTextAngle();
  int GetRequiredPoolQuantity() const;
  // Only the battle scene returns effects to their pool.
  static bool InBattleScene();

 protected:
  void Initialise() override;
  void Tick() override;
  void ReturnToParent();

 private:
  void UpdateParticleLooping();
  bool isLooping = false;
};

// A looping effect that may end itself after `_effectTimer` seconds.
class Effect : public SplashEffect {
 public:
  float _effectTimer = 0;
  void Init() override;

 protected:
  void OnFirstFrame() override;
};

// An effect that shows the icon of an action or a status effect.
class ChargeIconSplashEffect : public SplashEffect {
 public:
  platform::Ref<platform::SpriteRenderer> _spriteDrawer;
  void SetActionIconSprite(ActionEventName action);
  void SetEffectIconSprite(EffectName effect);
};

// The battle scene's pool of splashes and missiles.
class ObjectPooler : public platform::Component {
 public:
  static constexpr const char* Folder = "Prefabs/EffectPrefabs/";
  static ObjectPooler* Instance() { return s_instance.Get(); }

  bool empty = false;
  bool IsInitialized = false;
  platform::Ref<platform::SceneObject> SplashParent, MissileParent;
  std::vector<platform::Ref<SplashEffect>> SplashEffects;
  std::vector<platform::Ref<Missile>> Missiles;
  std::vector<std::string> Templates;  // in load order

  void Init();
  SplashEffect* CreateSplashEffect(platform::Vector3 position, platform::SceneObject* parent, SplashEffectName name,
                                   DirectionType direction, SplashEffect::SplashEffectStartLocation location);
  // A free (or new) pooled missile of that type, not cast yet; none when the pool has no such template.
  Missile* TakeMissile(MissileType type);
  Missile* CreateMissile(platform::Vector3 position, platform::SceneObject* targetTransform, MissileType type,
                         platform::Component* castingUnit, ActionEventName action, platform::Component* targetUnit);
  // Same as CreateSplashEffect, for a kind number from data: an unknown number is logged and answers none.
  SplashEffect* CreateSplashEffectByNumber(platform::Vector3 position, platform::SceneObject* parent, int32_t kind,
                                           DirectionType direction, SplashEffect::SplashEffectStartLocation location);

 protected:
  void OnFirstFrame() override { Init(); }
  void OnDestroyed() override;

 private:
  void MakeFirst(const std::string& path);
  std::vector<std::pair<int32_t, std::string>> _splashTemplates, _missileTemplates;  // kind, template
  static inline platform::SingleInstance<ObjectPooler> s_instance;
};

class GroundSplatter : public platform::Component {
 public:
  #define KIT_SPLATTER_TYPE_MEMBERS(X) X(Explosion, 0)
  NAMED_MEMBER_ENUM(GroundSplatterType, int32_t, KIT_SPLATTER_TYPE_MEMBERS)

  GroundSplatterType _splatterType = GroundSplatterType::Explosion;
  int32_t baseCount = 2;
  float life_time = 5;
  platform::Ref<platform::SpriteRenderer> Renderer;
  float Timer = 0;
  int32_t CurrentValue = 0;
  std::string TemplatePath;

  void Init();
  void SetSplatter(platform::SceneObject* target, float size);
  bool IsActive() const { return _isActive; }
  void SetIsActive(bool value);
  GroundSplatterType SplatterType() const { return _splatterType; }
  int32_t Splatter_Initial_Count() const { return baseCount; }

 protected:
  void Tick() override;
  void OnDestroyed() override { SetIsActive(false); }

 private:
  bool _isActive = false;
};

class SplatterManager : public platform::Component {
 public:
  static constexpr const char* Folder = "Prefabs/EffectPrefabs/Splatters";
  static SplatterManager* Instance() { return s_instance.Get(); }
  std::vector<std::string> Templates;
  std::vector<platform::Ref<GroundSplatter>> Splatters;

  void Init();
  void SetSplatterOn(platform::SceneObject* target, GroundSplatter::GroundSplatterType type, float scale);

 protected:
  void Initialise() override { Init(); }
  void OnDestroyed() override;

 private:
  GroundSplatter* Make(const std::string& path);
  static inline platform::SingleInstance<SplatterManager> s_instance;
};

// The effect templates under "Prefabs/EffectPrefabs/" and ".../Splatters", the dimmer's and the
// floating text's; and the kit's effect stop of the screen tour.
void RegisterArenaEffectPrefabs();
void RegisterArenaEffectScreens();

}  // namespace kit
