#pragma once
// Castle defence: enemies spawn on the right every 5 s and walk to the castle; each tap shoots a
// ray, and the first enemy on its line takes the hit. A defeated enemy leaves a coin a further
// shot collects. No win, loss or countdown.
#include <vector>

#include "platform/physics/Physics2D.h"
#include "platform/render/LineRenderer.h"
#include "zorv/arcade/games/ArcadeKit.h"

class MiniGame_CastleDefense;
inline constexpr const char* CastlePieceFolder = "ArcadePieces/Castle_";
class Missile;

class Target_CastleDefense : public platform::Component {
 public:
  enum class CastleTargetType {
    Null = 0, Blob = 1, Goblin_Archer = 2, Goblin_Mage = 3, Goblin_Warrior = 4, Goblin_Berserker = 5,
    Boss_0 = 6, Boss_1 = 7, Boss_2 = 8, Coin = 9, Size = 10
  };
  enum class TargetState { Null = 0, Idle = 1, Walk = 2, Attack = 3, Dieing = 4 };

  CastleTargetType _type = CastleTargetType::Null;
  float _range = 0.5f;
  platform::SceneObject* _shaddow = nullptr;
  platform::SpriteRenderer* _hpBar = nullptr;
  float _speed = 1;
  float _cooldown = 3;
  float attackTimer = 0;
  float xMin = 0;
  bool positionReached = false;
  float HP = 10, HPMax = 10;
  float Armor = 0;
  bool isMoving = false;
  ::Missile* Missile = nullptr;
  platform::Collider2D* Collider = nullptr;
  platform::SpriteRenderer* Sprite = nullptr;
  MiniGame_CastleDefense* MiniGame = nullptr;

  CastleTargetType Type() const { return _type; }
  TargetState State() const { return _state; }
  void SetState(TargetState state);
  bool IsRanged() const { return _type == CastleTargetType::Goblin_Archer || _type == CastleTargetType::Goblin_Mage; }

  void Init(MiniGame_CastleDefense* game);
  void SpawnAt(platform::Vector2 position, int sortingValue);
  void ResetStats();
  // True when the shot is stopped by an enemy; false for a collected coin.
  bool ReceiveHit(platform::Vector2 point, float damage);
  void Kill();
  void UpdateHpBar();
  void Walk() { SetState(TargetState::Walk); }
  void Shoot();
  void OnMissileCollided();
  void HitTarget();
  void OnAttackPositionReached() {
    positionReached = true;
    SetState(TargetState::Attack);
  }
  // The walk animation's event: 1 while its moving part plays.
  void SetMovingValue(int value) { isMoving = value == 1; }
  void OnReturnToIdle() { SetState(TargetState::Idle); }

 protected:
  void Tick() override;

 private:
  TargetState _state = TargetState::Null;
  float _swing = -1;  // seconds into the attack, -1 when not attacking
  platform::Vector2 _hpBarScale{0, 0};  // the full bar's own scale
};

class Ray_CastleDefense : public platform::Component {
 public:
  std::vector<platform::LineRenderer*> Lines;
  std::vector<float> initialLineSizes;
  platform::SceneObject* _startPoint = nullptr;
  platform::SceneObject* _endPoint = nullptr;
  platform::Vector2 startGlowSize, endGlowSize;
  float width = 1;

  void Init();
  void Shoot(platform::Vector2 start, platform::Vector2 end);

 protected:
  void Tick() override;

 private:
  bool isInitialized = false;
};

class MiniGame_CastleDefense : public MiniGame {
 public:
  platform::BoxCollider2D* _castleBounds = nullptr;
  platform::BoxCollider2D* _spawnPoint = nullptr;
  std::vector<Target_CastleDefense*> Targets;
  std::vector<Ray_CastleDefense*> Rays;
  platform::SceneObject* _rayOrigine = nullptr;
  float timer = 10;
  float spawn_time = 5;
  float PlayerDamage = 1;
  // The end of the last shot drawn, for tests and the look.
  platform::Vector2 LastShotEnd;

  platform::SceneObject* CastleTransform() const { return _castleBounds ? _castleBounds->Object() : nullptr; }
  void OnPointerDown(platform::Vector2 position) override;
  Target_CastleDefense* GetTarget(Target_CastleDefense::CastleTargetType type);
  std::pair<platform::Vector2, int> GetRandomSpawnPoint(Target_CastleDefense::CastleTargetType type) const;
  int GetSortingValue(float y) const;
  float CastleRightEdge() const;
  platform::Bounds2D SpawnArea() const;
  void SpawnRandomTarget();
  Target_CastleDefense* SpawnTarget(Target_CastleDefense::CastleTargetType type);
  void SpawnACoin(platform::Vector2 position);
  void ShootRay(platform::Vector2 start, platform::Vector2 end);

 protected:
  void Initialise() override;
  void Tick() override;
};

void RegisterCastleDefenseScreen();
