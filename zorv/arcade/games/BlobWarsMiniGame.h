#pragma once
// Blob wars: the player's blobs walk right and the opponent's left along three lanes, fight what
// they meet and try to reach the other side's base. Three kinds beat each other in a circle.
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/physics/Physics2D.h"
#include "zorv/arcade/games/ArcadeKit.h"

namespace platform {
class WorldText;
}
class BlobWars_MiniGame;
class BlobWars_Target;
class MiniGameSpawnPoint;
class SpriteAlternator;

// A marker the screen moves onto a position and shows.
class UnitSelector_MiniGame : public platform::Component {
 public:
  void Place(platform::Vector2 position);
  void SetVisible(bool visible) { Object()->SetActive(visible); }
};

// A marker with a bar that can show a fraction.
class SpawnTimerMiniGame : public platform::Component {
 public:
  platform::SpriteRenderer* _bar = nullptr;
  void Place(platform::Vector2 position);
  void SetVisible(bool visible) { Object()->SetActive(visible); }
  // Hidden at 0 or below; else shown with an x scale of min(fraction, 1).
  void UpdateValue(float fraction);

 private:
  float _fullWidth = -1;
};

// On an animation state of a blob: entering (OnEnter) or leaving (OnExit) it tells the blob its
// animation is back to idle.
class BlobWarsTargetReturnToIdle : public platform::StateBehaviour {
 public:
  enum class State : int32_t { OnExit = 0, OnEnter = 1 };
  State location = State::OnExit;

  explicit BlobWarsTargetReturnToIdle(State where = State::OnExit) : location(where) {}
  void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&) override;
  void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo&) override;

 private:
  void Tell(platform::Animator& animator);
  BlobWars_Target* _target = nullptr;
  platform::Lifetime _targetLife;
};

class BlobWarsPlayer : public platform::Component {
 public:
  int32_t HP = 4;
  int32_t TeamId = 0;
  BlobWars_MiniGame* MiniGame = nullptr;
  void ReceiveDamage();
};

class BlobWars_Target : public platform::Component,
                        public platform::ContactHandler2D,
                        public platform::AnimationEventReceiver {
 public:
  // The blob's animations: boolean states Idle, Walk and Attack, the trigger "OnStateChanged", the
  // walk's moving part and the attack's blow as events, and the attack's way back to idle.
  static std::shared_ptr<const platform::AnimatorController> Controller();

  enum class BlobWarsTargetType { Player = -1, Blob_0_Blue = 0, Blow_1_Green = 1, Blob_2_Red = 2, Last = 3 };
  enum class TargetState { Null = 0, Idle = 1, Walk = 2, Attack = 3 };
  enum class TargetAction { Walking = 0, Attacking = 1, Waiting = 2, WalkingToTarget = 3 };
  enum class BlobDirection { Up = 0, Down = 1, Left = 2, Right = 3, Center = 4 };

  BlobWarsTargetType _type = BlobWarsTargetType::Blob_0_Blue;
  int32_t TeamId = -1;
  int32_t RowId = -1;
  int32_t HP = 30, HPMax = 30, DMG = 10;
  float _speed = 1.6f;
  float Speed = 1.6f;
  float _unitScale = 0.8f;
  float _attackSpeed = 2;
  float attackCouldown = 0;
  TargetAction Action = TargetAction::Walking;
  BlobDirection Direction = BlobDirection::Left;
  bool IsMoving = false;
  float waitTimer = 0;
  platform::Vector2 target;
  BlobWars_Target* CurrentTarget = nullptr;
  BlobWars_Target* CurrentAttacker = nullptr;
  struct BlobEffect;
  std::vector<std::shared_ptr<BlobEffect>> Effects;
  bool isOnDisplay = false;
  bool IsSelectable = false;
  bool isPaused = false;
  platform::Vector2 LatestPosition;
  float scaleRatio = 1;
  platform::SpriteRenderer* _hpBar = nullptr;
  platform::SpriteRenderer* Picture = nullptr;
  SpriteAlternator* Alternator = nullptr;
  platform::Animator* Animation = nullptr;
  platform::Rigidbody2D* Body = nullptr;
  platform::Collider2D* Collider = nullptr;
  platform::WorldText* debugText = nullptr;
  bool hasDebugText = false;
  BlobWars_MiniGame* MiniGame = nullptr;

  BlobWarsTargetType Type() const { return _type; }
  TargetState State() const { return _state; }
  void SetState(TargetState state);
  platform::Vector2 UnitCenter() const { return LatestPosition + platform::Vector2{0, 0.5f}; }
  bool IsAlive() const { return HP > 0; }

  void Init(BlobDirection direction, BlobWars_MiniGame* game, BlobWarsTargetType type, int32_t team);
  void SpawnAt(platform::Vector2 position, int32_t lane);
  void SetForDisplay();
  void TryToWalk();
  void TryToFindNewTarget();
  bool TryGetTarget(platform::SceneObject* other);
  void WaitFor(float seconds);
  void Walk();
  void WalkLeft();
  void WalkRight();
  void GetHitBy(BlobWars_Target* attacker, int32_t damage, MiniGameEffectType visual);
  void ApplyDamage(int32_t damage, MiniGameEffectType visual);
  void AddEffect(int32_t effectType);
  void Kill();
  void RefreshHPBar();
  void UpdateFacingDirection(BlobDirection direction);
  void HitTarget();
  // The walk animation's event: 1 while its moving part plays.
  void SetMovingValue(int value) { IsMoving = value == 1; }
  void SetSelectable(bool on) { IsSelectable = on; }
  void SetPause(bool on);
  void Attack() { Action = TargetAction::Attacking; }
  void OnButton() { SetState(TargetState::Walk); }
  void OnReturnToIdle();
  void OnTriggerEnter2D(platform::Collider2D* other) override;
  void OnTriggerExit2D(platform::Collider2D* other) override;
  // The damage factor of an attacker's kind against a defender's.
  static float Factor(BlobWarsTargetType defender, BlobWarsTargetType attacker);
  static int32_t PoisonDamage(BlobWarsTargetType victim);
  // One frame of the blob.
  void Step(float dt);
  // The damage texts shown, newest last (for the look and for tests).
  std::vector<std::string> DamageTexts;

 protected:
  void Initialise() override;
  void Tick() override;
  void OnHidden() override { _state = TargetState::Null; }

 private:
  void OnStateChanged();
  TargetState _state = TargetState::Null;
};

struct BlobWars_Target::BlobEffect {
  static constexpr float effect_interval = 1.0f;
  BlobWars_Target* Target = nullptr;
  int32_t BlobEffectType = 0;  // Poison 1, Burn 2
  MiniGameEffectType Visual = MiniGameEffectType::Poison;
  int32_t DMG = 0;
  float effectTime = 0;
  float timer = 0;
  void ResetEffect();
};

class BlobWars_MiniGame : public MiniGame {
 public:
  static constexpr int32_t maxCount = 5;
  static constexpr const char* BlobTemplate = "ArcadePieces/Blob";
  static constexpr int32_t Poison = 1, Burn = 2;

  std::vector<MiniGameSpawnPoint*> SpawnPoints;
  platform::SceneObject* _flag = nullptr;
  int32_t CurrentPlayerRowId = -1;
  MiniGameSpawnPoint* OpponentSpawnPoint = nullptr;
  float spawn_timer = 5;
  float timerPlayer = 0, timerOpponent = 0;
  std::vector<BlobWars_Target::BlobWarsTargetType> NextPlayers, NextOpponents;
  std::vector<BlobWars_Target*> PlayerQueue, OpponentQueue;
  std::vector<BlobWars_Target*> Targets;
  BlobWars_Target* existingBlobTemplate = nullptr;
  BlobWars_Target* PlayerSelected = nullptr;
  UnitSelector_MiniGame* UnitSelector = nullptr;
  SpawnTimerMiniGame* SpawnTimer = nullptr;
  std::vector<BlobWarsPlayer*> Bases;

  void OnPointerDown(platform::Vector2 position) override;
  void OnPointerUp(platform::Vector2 position) override;
  void FinishGame() override;
  void UpdateDebugText() override;

  void PlaceFlagAtPos(platform::Vector2 position);
  void RefreshList();
  BlobWars_Target* GenerateNewBlob();
  BlobWars_Target* GetBlobFromQueue(bool player, platform::Vector2 spawnAt);
  bool TrySpawnPlayerBlob();
  bool TrySpawnOpponentBlob();
  void UpdateNextOpponentSpawnLocation();
  static BlobWars_Target::BlobWarsTargetType GetRandomUnit();

 protected:
  void Initialise() override;
  void Tick() override;
};

void RegisterBlobWarsScreen();
