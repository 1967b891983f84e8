#pragma once
// Hooks on states of a unit's animator controller: they tell the unit that an animation started or
// ended, that its sub-event is complete, that a boss landed or finished its entrance, and park the
// state during a paused transition. A controller names them by "Hook" events at a state's start.
#include <memory>
#include <string_view>

#include "platform/anim/Animator.h"

class Unit;

class ActionAnimationBegins : public platform::StateBehaviour {
 public:
  explicit ActionAnimationBegins(Unit& unit) : _unit(&unit) {}
  void OnStateEnter(platform::Animator&, const platform::AnimatorStateInfo&) override;
  void OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&) override;

 protected:
  Unit* _unit;
};

class ActionStartEnd : public ActionAnimationBegins {
 public:
  using ActionAnimationBegins::ActionAnimationBegins;
  void OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&) override;
};

class ActionCompleted : public ActionAnimationBegins {
 public:
  using ActionAnimationBegins::ActionAnimationBegins;
  void OnStateEnter(platform::Animator&, const platform::AnimatorStateInfo&) override {}
  void OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&) override;
};

class AnimationCompleted : public ActionAnimationBegins {
 public:
  using ActionAnimationBegins::ActionAnimationBegins;
  void OnStateEnter(platform::Animator&, const platform::AnimatorStateInfo&) override;
  void OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&) override {}
};

class OnSubEventCompleted : public ActionAnimationBegins {
 public:
  using ActionAnimationBegins::ActionAnimationBegins;
  void OnStateEnter(platform::Animator&, const platform::AnimatorStateInfo&) override {}
  void OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&) override;
};

class BossLanding : public ActionAnimationBegins {
 public:
  using ActionAnimationBegins::ActionAnimationBegins;
  void OnStateEnter(platform::Animator&, const platform::AnimatorStateInfo&) override;
  void OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&) override;
};

class OnIdle : public ActionAnimationBegins {
 public:
  using ActionAnimationBegins::ActionAnimationBegins;
  void OnStateEnter(platform::Animator&, const platform::AnimatorStateInfo&) override;
  void OnStateUpdate(platform::Animator&, const platform::AnimatorStateInfo&) override;
  void OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&) override {}
  int updateCounter = 0;
  bool OnIdleUpdate = false;
};

class OnTriggerAnimation : public ActionAnimationBegins {
 public:
  using ActionAnimationBegins::ActionAnimationBegins;
  void OnStateEnter(platform::Animator&, const platform::AnimatorStateInfo&) override;
  void OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&) override;
};

class OnUnitFinishAppearing : public ActionAnimationBegins {
 public:
  using ActionAnimationBegins::ActionAnimationBegins;
  void OnStateEnter(platform::Animator&, const platform::AnimatorStateInfo&) override {}
  void OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&) override;
};

class PausedTransitionBehaviour : public ActionAnimationBegins {
 public:
  using ActionAnimationBegins::ActionAnimationBegins;
  void OnStateEnter(platform::Animator&, const platform::AnimatorStateInfo&) override;
  void OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&) override;
};

// Moves the parent of the state machine's object to the object's place when its state ends.
class PositionUpdater : public platform::StateBehaviour {
 public:
  void OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&) override;
};

// Named on states by the assets; they do nothing.
class OnDeathBehaviour : public platform::StateBehaviour {};
class CartWheelSpinCheck : public platform::StateBehaviour {};
class HideOnFinish : public platform::StateBehaviour {};
class LoadSceneAtEnd : public platform::StateBehaviour {};
class OnBattleWaitingScreen : public platform::StateBehaviour {};
class PlayerIdleUI : public platform::StateBehaviour {};

// The hook of that name for a unit; none (and a log line) for a name no hook has.
std::shared_ptr<platform::StateBehaviour> MakeStateHook(std::string_view name, Unit& unit);
