#pragma once
// The weak spots that appear on the opponent: default spots during a combo, the spots that break a
// charge punch when all are hit, and the grab spot the player taps down to escape a grab.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/CurrentInstance.h"
#include "platform/base/Record.h"
#include "platform/core/SceneObject.h"
#include "zorv/boxing/BoxingFight.h"
#include "zorv/fight/FollowableTransform.h"

namespace platform {
class SpriteRenderer;
}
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
  // Its pictures (all below it); the first two take the kind's two colours.
  std::vector<platform::SpriteRenderer*> spriteRenderers;
  std::vector<platform::Color> _default{{1, 0.85f, 0.3f, 1}, {0.9f, 0.2f, 0.2f, 1}};
  std::vector<platform::Color> _charging{{0.55f, 0.85f, 1, 1}, {0.2f, 0.4f, 0.95f, 1}};
  std::vector<platform::Color> _forcing{{1, 0.55f, 0.1f, 1}, {1, 0.95f, 0.6f, 1}};

  void Init(float time, WeakSpotType type, WeakSpotManager* manager);
  bool CheckCollision(float x, float y);
  void Kill();
  bool IsDead() const { return !Object()->ActiveSelf(); }
  void UpdateTime(float dt);

 protected:
  void Tick() override;
  // Back under its manager at the end of the frame, and out of the fight's list.
  void OnHidden() override;

 private:
  void SetColor(const std::vector<platform::Color>& colors);
  void OnTimesUp();
  void OnHit(float x, float y);
  void ReturnToParent();
};

class WeakSpotManager : public platform::Component, public IWeakSpots {
 public:
  std::vector<WeakSpot*> WeakSpots;
  Boxing_MiniGame* _miniGame = nullptr;
  // Played when a spot shows.
  std::string _onAppearSound = "Audio/Sounds/bubble";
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
  // The fight screen, found on first use when the screen did not introduce itself.
  Boxing_MiniGame* BoxingMiniGame();
  void CreateWeakSpot();
  void CreateChargeSpot(float time);
  void CreateGrabSpot(float time);
  WeakSpot* GetWeakSpot();

 protected:
  void Initialise() override;
  void Tick() override;
  void OnDestroyed() override;

 private:
  // Starts a pooled spot, hands it to the fight and announces it.
  void Start(WeakSpot* spot, float life, WeakSpotType type);
  static inline platform::SingleInstance<WeakSpotManager> s_instance;
};
