#pragma once
// Animator controllers as data ("resources/Animators/<name>.json"): parameters, states with clip
// length, loop and speed, transitions on triggers, conditions or exit time, and events at clip
// times that call a named handler on the object's components. Runs on scaled game time.
//
// {
//   "parameters": [{"name": "Punch", "type": "Trigger"}, {"name": "Speed", "type": "Float", "default": 1}],
//   "defaultState": "Idle",
//   "states": [{"name": "Idle", "length": 1, "loop": true, "speed": 1,
//               "events": [{"time": 0.5, "function": "Hit", "int": 0, "float": 0, "string": ""}]}],
//   "transitions": [{"from": "Idle", "to": "Punch", "conditions": [{"parameter": "Punch", "mode": "If"}]},
//                   {"from": "Punch", "to": "Idle", "exitTime": 1},
//                   {"from": "Any", "to": "Hurt", "conditions": [{"parameter": "Hp", "mode": "Less", "threshold": 1}]}]
// }
// Condition modes: If, IfNot, Greater, Less, Equals, NotEqual. "exitTime" is in normalised time.
// A state's "curves" write a named float of a component while the state plays, linear between keys
// (time in seconds, value), held before the first and after the last:
//   "curves": [{"path": "Holder0", "property": "_dim", "keys": [[0, 0.5], [0.4, 1]]}]
// "path" is a child path under the animator's object ("" the object itself); the float goes to the
// object's components that mix in AnimatedFloats.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/SceneObject.h"

namespace platform {

class Application;
class Animator;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimationEvent {
  std::string functionName;
  float time = 0;  // seconds into the clip
  int32_t intParameter = 0;
  float floatParameter = 0;
  std::string stringParameter;
  Animator* animator = nullptr;
};

struct AnimationCurve {
  std::string path;
  std::string property;
  std::vector<std::pair<float, float>> keys;  // by time
  float Evaluate(float time) const;
};

struct AnimatorState {
  std::string name;
  float length = 1;  // seconds
  bool loop = false;
  float speed = 1;
  std::vector<AnimationEvent> events;
  std::vector<AnimationCurve> curves;
};

struct AnimatorCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
};

struct AnimatorTransition {
  std::string from;  // "Any" for any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  std::optional<float> exitTime;  // normalised
};

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultValue = 0;
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;

  const AnimatorState* FindState(std::string_view state) const;
  // Parses the JSON form; nothing (and a log line naming `name`) when it is malformed.
  static std::shared_ptr<const AnimatorController> Parse(std::string_view json, std::string name);
  // "Animators/<name>" from the resources, cached; the default controller when it is missing.
  static std::shared_ptr<const AnimatorController> Load(std::string_view name);
  // One looping state "Default" of one second and no parameters.
  static std::shared_ptr<const AnimatorController> Default();
};

struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0;  // grows past 1 for a clip that does not loop
  float length = 1;
  bool loop = false;
  bool IsName(std::string_view n) const { return name == n; }
};

// Hooks on one state of an animator: enter, every frame inside, exit.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
  virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) {}
  virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}
};

// Mix into a component to receive animation events by name.
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  // True when a handler of that name ran.
  bool ReceiveAnimationEvent(const AnimationEvent& e);

 protected:
  void OnAnimationEvent(std::string name, std::function<void(const AnimationEvent&)> handler);
  template <class C>
  void OnAnimationEvent(std::string name, void (C::*method)()) {
    C* self = static_cast<C*>(this);
    OnAnimationEvent(std::move(name), [self, method](const AnimationEvent&) { (self->*method)(); });
  }

 private:
  std::unordered_map<std::string, std::function<void(const AnimationEvent&)>> _handlers;
};

// Mix into a component whose floats a clip's curves write; true when it has the property.
class AnimatedFloats {
 public:
  virtual ~AnimatedFloats() = default;
  virtual bool SetAnimatedFloat(std::string_view property, float value) = 0;
};

class Animator : public Component {
 public:
  float speed = 1;

  void SetController(std::shared_ptr<const AnimatorController> controller);
  void SetController(std::string_view resourceName) { SetController(AnimatorController::Load(resourceName)); }
  const AnimatorController& Controller() const { return *_controller; }

  bool HasParameter(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int32_t value);
  void SetFloat(std::string_view name, float value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetBool(std::string_view name) const;
  int32_t GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;

  // Jumps to a state (exit and enter hooks run); false when it does not exist.
  bool Play(std::string_view state, float normalizedTime = 0);
  AnimatorStateInfo CurrentState() const;
  bool IsInState(std::string_view state) const { return _state && _state->name == state; }

  void AddBehaviour(std::string state, std::shared_ptr<StateBehaviour> behaviour);
  // Advances by `dt` seconds (already scaled); the animation system calls it each frame.
  void Advance(float dt);

 protected:
  void Initialise() override;

 private:
  void Enter(const AnimatorState* state, float normalizedTime);
  bool Satisfied(const AnimatorTransition& t) const;
  void FireEvents(float from, float to);
  void ApplyCurves();
  void Raise(const AnimationEvent& e);

  std::shared_ptr<const AnimatorController> _controller;
  const AnimatorState* _state = nullptr;
  float _time = 0;  // seconds into the current state
  std::unordered_map<std::string, float> _values;
  std::unordered_map<std::string, AnimatorParameterType> _types;
  std::vector<std::pair<std::string, std::shared_ptr<StateBehaviour>>> _behaviours;
};

void InstallAnimation(Application& app);

}  // namespace platform
