#pragma once
// The invisible point each unit steers its moves by: a run, jump or teleport moves the box towards
// its goal every frame and places the unit relative to it; when the box arrives the move's
// sub-event is complete.
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/records/ActionEventName.h"
#include "platform/base/Math.h"
#include "platform/base/Record.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

class Unit;
class UnitGround;

// Markers scene objects may carry: the tap area over a unit, the ground a target stands on.
class TapArea : public platform::Component {};
class GroundTarget : public platform::Component {};

class UnitTargetBox : public platform::Component {
 public:
  // Where a move stops: at home, on the target, or at a distance from it.
  enum class UnitRange : int32_t { Home = 0, ZeroRange = 1, CloseRange = 2, MidRange = 3, LongRange = 4 };
  // Dust a move start raises.
  enum class Dust { None, Forwards, Backwards, Double };

  platform::Vector2 InitialPosition{};
  // Held weakly: a target removed from the field reads as none.
  platform::Ref<::Unit> TargetUnit;
  std::vector<platform::Ref<::Unit>> Targets;
  platform::Vector2 TargetPosition{};
  ::UnitGround* UnitGround = nullptr;
  ::Unit* Unit = nullptr;
  ActionSubEvent AdjustingActionSubEvent = ActionSubEvent::Nothing;
  float TargetDistanceFromUnit = 0;
  platform::Vector2 DistanceFromUnit{};
  float ArcHeight = 0;
  float JumpSpeed = 0;
  platform::Vector2 LinearPathToTarget{};
  int InitialMovableDirection = 1;
  Dust LastDust = Dust::None;
  // How a finished move ends the unit's sub-event; by default the unit waits, then completes it.
  std::function<void()> OnMoveFinished;
  // Raised when a move starts away from its goal (the dust the unit shows).
  std::function<void(Dust)> OnDust;
  std::function<void()> OnTeleported;
  std::function<void()> OnLanded;
  // The battle camera's shakes of the big figures (kinds 500 and above); none for the others.
  std::function<void(bool vertical)> OnShake;

  void Init(::Unit* unit);
  void ClearTargets();
  void SetTarget(::Unit* targetUnit);
  void SetTargetAway();
  void SetTargets(const std::vector<::Unit*>& units);
  void SetPositionAwayFromScreen();
  void AdjustTargetBoxPosition(ActionSubEvent subEvent);
  void LockOnTarget(UnitRange location);
  void PrepareForJump();
  float GetDistanceFromUnit(UnitRange location) const;
  bool IsAtTarget() const;
  void OnTargetReached(bool finishTurnOnReached);
  void PlaceUnitAtOrigine();
  void SetAsNewPosition();
  void OnJumpedAtTargetEffect();
  void OnLandedAtTargetEffect();
  void OnTeleportedToTargetEffect();
  platform::Vector2 Position() const;
  void SetPosition(platform::Vector2 p);
  platform::Vector2 GroundPosition() const;
  // One frame of the move under way.
  void Step(float dt);

 protected:
  void Tick() override;

 private:
  platform::Vector2 UnitPosition() const;
  // The unit's own reach, as a distance kept from its target.
  UnitRange OwnRange() const;
  void PlaceUnit(float x, float y);
  void Finish();
  void Land();
  void Shake(bool vertical);
};
