#pragma once
// What the crowd throws into the ring during a fight (coins, stamina and health drinks, gems, armour
// pieces): pooled flying objects under gravity and air drag, caught by a tap before it punches.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/CurrentInstance.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/render/Texture.h"
#include "zorv/fight/FollowableTransform.h"
#include "zorv/fight/UI_Boxing.h"

namespace platform {
class SpriteRenderer;
}

class SpectatorObject : public FollowableTransform {
 public:
  float gravity = 20;
  platform::Vector2 speed{0, 0};
  float life_time = 4;
  float timer = 0;
  float scale = 0.5f;
  // The tap test's circle, in world units at full size.
  float radius = 0.55f;
  platform::SceneObject* _coin = nullptr;
  platform::SceneObject* _sprite = nullptr;
  // Health drink, stamina drink, gem, armour piece.
  std::vector<platform::SpritePtr> _sprites;

  SpectatoObjectType Type() const { return _type; }
  void SetType(SpectatoObjectType kind);
  int32_t YDirection() const { return _yDirection; }
  void SetYDirection(int32_t value);
  void Toss(platform::Vector2 start, platform::Vector2 velocity, SpectatoObjectType kind);
  // One step of flight; false once it is over and the object hidden.
  bool Fly(float dt);
  bool CheckCollision(platform::Vector2 p);

 protected:
  void Tick() override;

 private:
  void SetSortingOrder(int order);
  SpectatoObjectType _type = SpectatoObjectType::Coin;
  int32_t _yDirection = 0;
};

class SpectatorObjectManager : public platform::Component {
 public:
  // The throw area, lower-left and upper-right (world).
  platform::Vector2 Min{0, 0}, Max{0, 0};
  const char* _throwSound = "woosh";
  std::vector<SpectatorObject*> Targets;

  static SpectatorObjectManager* Instance() { return instance.Get(); }
  static void Toss(SpectatoObjectType kind);
  static bool CheckCollision(platform::Vector2 p);
  static void OnGameFinished();

  void TossACoin(SpectatoObjectType kind);
  void TossCoin() { TossACoin(SpectatoObjectType::Coin); }
  void TossSP() { TossACoin(SpectatoObjectType::SP); }
  void TossHP() { TossACoin(SpectatoObjectType::HP); }
  void TossGem() { TossACoin(SpectatoObjectType::GEM); }
  void TossArmor() { TossACoin(SpectatoObjectType::ARMOR); }
  SpectatorObject* GetAvailableObject();
  // A pooled object with the coin and sprite looks under `parent`.
  static SpectatorObject* Build(platform::SceneObject* parent, const std::vector<platform::SpritePtr>& sprites);

 protected:
  void Initialise() override;
  void OnDestroyed() override;

 private:
  static inline platform::SingleInstance<SpectatorObjectManager> instance;
};
