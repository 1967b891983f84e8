#pragma once
// The yard of chickens on the hub's base: each wanders inside the yard's rectangle, walking to random
// points and eating, standing or shaking in between; a tapped one clucks and runs off, and every
// tenth tap sends the giant chicken across the screen and asks for a rating. The first chicken of
// the yard only shows once the player has rated the game.
#include <cstdint>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Math.h"
#include "platform/base/Record.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"

namespace world {

class ChickenManager;

class ChickenUnit : public platform::Component, public platform::AnimationEventReceiver {
 public:
#define CHICKEN_ACTION(X) X(Walking, 0) X(Eating, 1) X(Standing, 2) X(Shaking, 3) X(Running, 4)
  NAMED_MEMBER_ENUM(ChickenAction, int32_t, CHICKEN_ACTION)
  // Facing as an animation event's int names it (the rules' direction numbers: 1 left, 2 right).
  static constexpr int32_t kLeft = 1, kRight = 2;

  platform::Ref<platform::SpriteRenderer> _spriteRenderer;
  platform::Ref<platform::Animator> Animator;
  ChickenAction state = ChickenAction::Standing;
  platform::Vector3 TargetPosition;
  float chickenSpeed = 0.3f;
  platform::Ref<world::ChickenManager> ChickenManager;
  platform::Vector2 WalkRectSize;

  ChickenAction State() const { return state; }
  void SetState(ChickenAction value);
  void Init(world::ChickenManager* manager);
  void DecideWhatToDoNext();
  void FlipToRandom();
  void FlipTo(int32_t direction);
  void WalkToATarget();
  void RunToTarget();
  void Eat();
  void Stand();
  void Shake();
  void OnStateFinished();
  void OnChickenPressed();
  void GetScared();
  // One frame of walking or running (the manager calls it for active chickens).
  void Move(float dt);

 protected:
  void Initialise() override;

 private:
  void NewTarget();
};

// The hook on a chicken's action states: leaving the state the chicken is still in (its action ran
// to its end) makes it decide anew; leaving it for a newer action does not.
class OnChickenState : public platform::StateBehaviour {
 public:
  void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& info) override;
};

class ChickenGiant : public platform::Component, public platform::AnimationEventReceiver, public platform::AnimatedFloats {
 public:
  // The scream ends by itself if its animation never calls Hide.
  static constexpr float kWatchdog = 5;
  platform::Ref<world::ChickenManager> ChickenManager;

  void Scream();
  void MakeSound();
  void Hide();
  bool SetAnimatedFloat(std::string_view property, float value) override;

 protected:
  void Initialise() override;
  void Tick() override;

 private:
  float _shown = 0;
};

class ChickenManager : public platform::Component {
 public:
  // The yard's rectangle (local units), its centre at the manager's origin.
  explicit ChickenManager(platform::Vector2 yard = {4, 0.5f}) : _rectSize(yard) {}

  std::vector<platform::Ref<ChickenUnit>> Chickens;
  platform::Ref<world::ChickenGiant> ChickenGiant;
  int32_t giant_chicken_count = 10;
  int32_t click_count = 0;
  bool ClickEnabled = false;
  bool DDOL = false;

  static ChickenManager* Instance() { return s_instance.Get(); }
  platform::Vector2 RectSize() const { return _rectSize; }

  void OnGameProgressUpdated();
  void OnDailyChestPicked();
  void ChickenPressed();
  void Step(float dt);

 protected:
  void Initialise() override;
  void Tick() override;
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  platform::Vector2 _rectSize;
  static inline platform::SingleInstance<ChickenManager> s_instance;
};

}  // namespace world
