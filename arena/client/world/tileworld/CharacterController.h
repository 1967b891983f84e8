#pragma once
// Walkers of the tile world: they go from tile centre to tile centre along a path finder's path. The
// player's walker (the main one) goes where the player taps, puts the flag down and moves the fog;
// enemies idle, wander about where they were placed and chase the player once they see it.
#include <cstdint>
#include <memory>

#include "arena/data/PathFinder.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Record.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/EventSystem.h"

#define CHARACTER_CONTROLLER_STATE_MEMBERS(X) X(Null, 0) X(Idling, 1) X(Walking, 2)
NAMED_ENUM(CharacterControllerState, int32_t, CHARACTER_CONTROLLER_STATE_MEMBERS)
#define ENEMY_STATE_MEMBERS(X) X(Null, 0) X(Idling, 1) X(WalkingToPoint, 2) X(FollowingPlayer, 3)
NAMED_ENUM(EnemyState, int32_t, ENEMY_STATE_MEMBERS)

namespace world {

class CharacterController : public platform::Component {
 public:
  static constexpr float kReach = 0.05f;
  static constexpr const char* PLAYER_TAG = "PlayerTag";
  static CharacterController* MainCharacter() { return s_main.Get(); }

  CharacterControllerState State() const { return _state; }
  void SetState(CharacterControllerState state);
  platform::Vector3 LatestPosition() const { return _latestPosition; }
  void SetLatestPosition(platform::Vector3 p);

  platform::Vector3 initialPosition;
  platform::Vector3 TargetPosition;
  // Where the player last sent the main walker.
  platform::Vector2 RequestedPosition{2147483647.f, 2147483647.f};
  CellPoint Position{2147483647, 2147483647};
  float _speed = 1.5f;
  // What shows the walker; its drawing order follows the walker's depth on the map.
  platform::Ref<platform::SpriteRenderer> Player;
  // The battle's unit view that shows it instead, when the battle lends its views: its walk and
  // idle follow the walker's state.
  platform::Ref<platform::SceneObject> Unit;
  bool IsMain = false;
  std::unique_ptr<PathFinder> pathFinder;
  bool isInitialized = false;
  bool isPaused = false;

  void SetAsMain();
  static void SetPaused(bool paused);
  // A tap on the world (world coordinates): ignored while paused.
  void OnMouseClicked(float x, float y);
  void RequestMoveToPos(float x, float y);
  void Stop() { SetState(CharacterControllerState::Idling); }
  bool CheckIfReached() const;

  virtual void Init();
  virtual void InitializePosition();
  virtual void MoveTo(platform::Vector2 point);
  virtual void OnMovementFinished();
  virtual void OnPositionUpdate();
  void MoveToNextTarget();

 protected:
  void OnFirstFrame() override { StartStep(); }
  void Tick() override { FrameStep(); }
  void OnDestroyed() override;
  virtual void StartStep() { Init(); }
  virtual void FrameStep();
  void WalkStep();

  CharacterControllerState _state = CharacterControllerState::Null;
  platform::Vector3 _latestPosition;

 private:
  static inline platform::SingleInstance<CharacterController> s_main;
};

class EnemyController : public CharacterController {
 public:
  static constexpr float scan_timer = 1.0f;  // the scan period
  static constexpr float kScanRange = 20.f;
  static constexpr float kSight = 8.f;
  static constexpr float kWander = 3.f;

  ::EnemyState GetEnemyState() const { return _enemyState; }
  void SetEnemyState(::EnemyState state);
  TileVisibility Visibility() const { return _visibility; }
  float scanTimer = 0, actionTimer = 0;
  int32_t UnitKind = 0;

  // Called by whoever places the enemy.
  void Init() override;
  void InitializePosition() override;
  void MoveTo(platform::Vector2 point) override;
  void OnMovementFinished() override;
  void OnPositionUpdate() override;
  void OnPlayerLost();
  // Whether the 8-unit sight line from here reaches the player's walker (nothing on the way blocks it).
  bool CanSee(const CharacterController& target) const;

 protected:
  void StartStep() override {}
  void FrameStep() override;

 private:
  void Scan();
  void GoToNextPoint();
  ::EnemyState _enemyState = ::EnemyState::Null;
  TileVisibility _visibility = TileVisibility::Null;
  bool _shown = true;
};

// The full-screen target that turns a press into a world tap for its walker.
class WorldTapController : public platform::Component, public platform::IPointerDownHandler {
 public:
  platform::Ref<CharacterController> m_CharacterController;
  void OnPointerDown(platform::PointerEventData& data) override;

 protected:
  void OnFirstFrame() override;
};

// A full-screen pointer target whose clicks go to the world camera manager's walker.
class WorldPointListener : public platform::Component, public platform::IPointerClickHandler {
 public:
  void OnPointerClick(platform::PointerEventData& data) override;
};

// Keeps a shadow under a moving object.
class ShaddowTracker : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> _parentTracked;
  bool followXOnly = false;

 protected:
  void LateTick() override;
};

}  // namespace world
