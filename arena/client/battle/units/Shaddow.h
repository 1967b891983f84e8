#pragma once
// The ground pieces of a unit's body: the shadow that stays on the ground under the animated body
// and shrinks with its height, the ground marker, the depth lookup and the blood decorations that
// hide when blood is switched off.
#include "platform/base/Math.h"
#include "platform/core/SceneObject.h"

class Unit;
class BattleCameraMediator;

class DepthFinder {
 public:
  // The battle camera's depth for a point on the ground; 0 without a battle camera.
  static float UpdateDepth(platform::Vector2 position);
};

class UnitGround : public platform::Component {
 public:
  Unit* unit = nullptr;
  // Off for figures whose owner places the marker itself (the world map's walkers).
  bool FollowsUnit = true;
  void Init(Unit* owner) { unit = owner; }
  platform::Vector3 Position() const { return Object()->Position(); }
  void SetPosition(platform::Vector3 p) { Object()->SetPosition(p); }

 protected:
  // Under the animated body, on the unit's row; in the air, on the line of the jump under way.
  void LateTick() override;
};

class Shaddow : public platform::Component {
 public:
  // The smallest share of its full size a shadow shrinks to.
  static constexpr float MIN_FACTOR = 0.2f;
  Unit* unit = nullptr;
  platform::SceneObject* ShaddowTransform = nullptr;
  UnitGround* Ground = nullptr;
  float HeightConstant = 1;
  platform::Vector2 InitialScale{1, 1};
  platform::Vector2 InitialSpriteScale{1, 1};
  float PreviousY = 0;
  BattleCameraMediator* CameraMediator = nullptr;
  bool isOnWorldMap = false;

  // `rectHeight` is the height of the shadow's rectangle; it sets how fast the shadow shrinks.
  void Init(Unit* owner, UnitGround* ground, float rectHeight);
  // The scale factor of a shadow whose body is `height` above the ground.
  static float SizeFactor(float height, float heightConstant, bool onWorldMap);
  // Places the shadow under `animatable` on the ground line; the depth of a changed ground line goes
  // to `onDepth` (the unit takes it as its drawing depth).
  void PlaceShadow(platform::Vector3 animatable, void (*onDepth)(Unit*, float) = nullptr);
  void SetOnWorldMap() { isOnWorldMap = true; }
  // A negative size counts as none.
  void ChangeShadowSize(float size);
  // A splatter on the ground under the shadow (a death, an explosion); a failure does not stop the death.
  void CreateGroundSplatter();
  platform::Vector3 Position() const { return Object()->Position(); }

 protected:
  // After the frame's moves: under the animated body, its depth to the unit.
  void LateTick() override;
};

class BloodDecoration : public platform::Component {
 public:
  bool IsActive = true;
  bool _isSpriteToParticles = false;

 protected:
  void OnShown() override;
  void Tick() override;
};
