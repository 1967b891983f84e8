#pragma once
// What flies across the hub's sky: flyers of several kinds cross from side to side in layers, a tap
// costs one a hit point, one at zero tumbles down and explodes when it leaves the sky, and flyers of
// one layer flying towards each other collide where they meet.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Record.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace kit {
class SplashEffect;
}

namespace world {

class Flyer : public platform::Component {
 public:
#define FLYER_NAME(X)                                                                                           \
  X(Bird, 0) X(Zip_0, 1) X(Zip_1, 2) X(Zip_2, 3) X(Ship_0, 4) X(Balloon, 5) X(Dragon, 6) X(Airship, 7) X(Kite, 8) \
      X(Wyvern, 9) X(Bat, 10) X(UFO, 11)
  NAMED_MEMBER_ENUM(FlyerName, int32_t, FLYER_NAME)
  static constexpr float kHitTime = 0.08f;

  // Scene settings.
  FlyerName _flyerType = FlyerName::Bird;
  bool _isUnique = false;
  float _chance = 100;
  float speed_default = 2;
  bool _maleSoundOnDeath = false, _femaleSoundOnDeath = false;
  float _flyerSpeed = 0;
  bool _facesDirection = true;

  // State.
  int32_t Direction = 1;
  float Speed = 0, FallSpeed = 0.5f;
  platform::Vector2 LeftBound, RightBound;
  bool IsFlying = false;
  platform::Ref<platform::SpriteRenderer> SpriteRenderer;
  platform::Ref<platform::ParticleSystem> ParticleSystem;
  platform::Ref<platform::TrailRenderer> TrailRenderer;
  int32_t OrderId = 4;
  int32_t HP = 1, HPMax = 1;
  bool IsHit = false;
  float HitTimer = 0;
  int32_t Scale = 1;
  float Size = 1;
  // The flyer it last collided with: they do not collide again until they part or one relaunches.
  platform::Ref<Flyer> Collided;

  static int32_t HPOf(FlyerName kind);
  void Init(platform::Vector2 left, platform::Vector2 right, int32_t scale);
  void InitHP();
  void Fly(bool atOrigin);
  // False once the flyer has left the sky box (it is not moved then).
  bool UpdateFlyer(float dt);
  bool CloseTo(const Flyer& other, float distance) const;
  void OnCollision(Flyer& other);
  void OnPressed();
  void TakeHit();
  void Kill();
};

class FlyerManager : public platform::Component {
 public:
  static constexpr float kSpawnTime = 10;
  static constexpr int32_t kDraws = 1000;
  static constexpr float kExplosionTime = 0.6f;

  int32_t _scale = 1;
  int32_t flyerMaxCount = 5;
  // The kinds' templates (their paths).
  std::vector<std::string> FlyerPrefabs;
  std::vector<platform::Ref<Flyer>> Flyers;
  std::string _explosionPrefab;
  std::vector<platform::Ref<kit::SplashEffect>> Explosions;
  platform::Ref<platform::SceneObject> _leftBound, _rightBound;
  float Timer = 0;
  float _collisionDistance = 0.03f;
  bool isInitialized = false;

  static const std::vector<platform::Ref<FlyerManager>>& FlyerManagers();
  void Init();
  void Register();
  void UnRegister();
  void InitExplosions();
  void StartAFlyer(int32_t count, bool atOrigin);
  void GenerateRandomFlyer();
  Flyer* CreateFlyer(const std::string& prefab);
  bool ContainsFlyer(Flyer::FlyerName kind) const;
  static bool IsFlyerOnScreen(Flyer::FlyerName kind);
  void TryCreateExplosionAtFlyer(const Flyer& flyer);
  void Step(float dt);

 protected:
  void Initialise() override;
  void OnFirstFrame() override { Init(); }
  void Tick() override;
  void OnDestroyed() override { UnRegister(); }

 private:
  // The templates' kinds and settings, read once from a copy of each.
  struct Kind {
    std::string prefab;
    Flyer::FlyerName type = Flyer::FlyerName::Bird;
    bool unique = false;
    float chance = 100;
  };
  std::vector<Kind> _kinds;
};

}  // namespace world
