#pragma once
// The weak spots that appear on the opponent: default spots during a combo, the spots that break a
// charge punch when all are hit, and the grab spot the player taps down to escape a grab.
#include <cstdint>
#include <vector>

#include "platform/base/Record.h"
#include "platform/core/SceneObject.h"
#include "zorv/boxing/BoxingFight.h"
#include "zorv/fight/FollowableTransform.h"

class Boxing_MiniGame;
class WeakSpotManager;

#define WEAK_SPOT_TYPE_MEMBERS(X) X(Default, 0) X(Charging, 1) X(Forcing, 2)
NAMED_ENUM(WeakSpotType, int32_t, WEAK_SPOT_TYPE_MEMBERS)

class WeakSpot : public FollowableTransform {
 public:
  WeakSpotType Type = WeakSpotType::Default;
  float timer = 0, initialTime = 0;
  bool isActive = false;
  float radius = 0.6f;
  WeakSpotManager* Manager = nullptr;

  void Init(float time, WeakSpotType type, WeakSpotManager* manager);
  bool CheckCollision(float x, float y);
  void Kill();
  bool IsDead() const { return !Object()->ActiveSelf(); }
  void UpdateTime(float dt);

 protected:
  void Tick() override;

 private:
  void OnTimesUp();
  void OnHit(float x, float y);
};

class WeakSpotManager : public platform::Component, public IWeakSpots {
 public:
  std::vector<WeakSpot*> WeakSpots;
  Boxing_MiniGame* _miniGame = nullptr;
  float timer = 3;
  // Whether a finger is on the screen (a grab tap then counts for more).
  static inline bool TouchActive = false;

  static WeakSpotManager* Current() { return s_instance.Get(); }
  void CreateChargeWeakSpots(int32_t count, float life) override;
  void AddWeakSpotGrabbing(float life) override;
  bool CheckCollision(float x, float y) override;
  void OnInterrupt() override;
  void OnOpponentDeath() override { KillAll(); }
  void KillAll();
  bool HasWeakSpot(WeakSpotType type) const;
  void ChargeCheck();
  void RemoveWeakSpot(WeakSpot* spot);
  void CreateWeakSpot();
  WeakSpot* GetWeakSpot();

 protected:
  void Initialise() override;
  void Tick() override;
  void OnDestroyed() override;

 private:
  void Start(WeakSpot* spot, float life, WeakSpotType type);
  static inline platform::Ref<WeakSpotManager> s_instance;
};
