/*
 * Runs state machines that drive animation, from JSON controllers to per-frame updates. Parse
 * turns text into a controller, Load caches it by name, and animators share it while keeping their
 * own state, time and parameter values. InstallAnimation registers a system that calls Advance on
 * each live, active animator, then updates the tweens. Advance moves the clock, applies curves,
 * raises events, informs behaviours and finally takes at most one transition through Enter.
 * Animators join that loop in Initialise, so InstallAnimation, which empties the list, has to run
 * before them.
 */
#include "platform/anim/Animator.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/application/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/base/Saturate.h"
#include "platform/base/Time.h"
#include "platform/anim/Tween.h"

namespace platform {

namespace {

// Holds references that can go empty when an animator disappears; the system in InstallAnimation
// drops those at the start of its next run.
std::vector<Ref<Animator>>& Registry() {
  static std::vector<Ref<Animator>> r;
  return r;
}

// Names match exactly, case included. An unknown one gives no value, and Parse then refuses the
// whole controller.
std::optional<AnimatorParameterType> ParamType(const std::string& t) {
  if (t == "Float") return AnimatorParameterType::Float;
  if (t == "Int") return AnimatorParameterType::Int;
  if (t == "Bool") return AnimatorParameterType::Bool;
  if (t == "Trigger") return AnimatorParameterType::Trigger;
  return std::nullopt;
}

std::optional<ConditionMode> Mode(const std::string& m) {
  static const std::map<std::string, ConditionMode> modes{{"If", ConditionMode::If},           {"IfNot", ConditionMode::IfNot},
                                                          {"Greater", ConditionMode::Greater}, {"Less", ConditionMode::Less},
                                                          {"Equals", ConditionMode::Equals},   {"NotEqual", ConditionMode::NotEqual}};
  auto it = modes.find(m);
  if (it == modes.end()) return std::nullopt;
  return it->second;
}

}  // namespace

namespace {
// A whole-number member; a fractional or huge number is truncated and held to the 32-bit range.
int32_t WholeOf(const nlohmann::json& e, const char* name, int32_t fallback) {
  auto it = e.find(name);
  if (it != e.end() && it->is_number_float()) return SaturateCast<int32_t>(it->get<double>());
  // Must come before the signed test, because the library's is_number_integer is also true for
  // unsigned numbers. Read as signed, 18446744073709551615 would turn into -1 instead of being
  // held at the 32-bit maximum.
  if (it != e.end() && it->is_number_unsigned()) return SaturateCast<int32_t>(it->get<uint64_t>());
  if (it != e.end() && it->is_number_integer()) return SaturateCast<int32_t>(it->get<int64_t>());
  // Reached when the member is absent, giving the fallback, or is not a number. Text throws here,
  // and Parse reports that as a failure.
  return e.value(name, fallback);
}
}  // namespace

// If names repeat, the first state wins. The pointer leads into the controller's own list, so it
// is good only while that controller lives.
const AnimatorState* AnimatorController::FindState(std::string_view state) const {
  for (auto& s : states)
    if (s.name == state) return &s;
  return nullptr;
}

// All or nothing: any problem is logged with the controller's name and gives null, never a partly
// filled controller.
std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view text, std::string name) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<const AnimatorController> {
    Log::Error("animator controller " + name + ": " + why);
    return nullptr;
  };
  // The last argument turns parse exceptions off; malformed text gives a discarded value, which
  // the next line tests.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
  auto c = std::make_shared<AnimatorController>();
  c->name = name;
  // Missing required members and wrong types throw inside this block, and the catch turns them
  // into an ordinary failure.
  try {
    for (auto& p : j.value("parameters", nlohmann::json::array())) {
      auto type = ParamType(p.at("type").get<std::string>());
      if (!type) return fail("unknown parameter type " + p.at("type").get<std::string>());
      c->parameters.push_back(AnimatorParameter{p.at("name").get<std::string>(), *type, p.value("default", 0.f)});
    }
    for (auto& s : j.at("states")) {
      AnimatorState st;
      st.name = s.at("name").get<std::string>();
      st.length = s.value("length", 1.f);
      // The length is used as a divisor and as the step of the loop in FireEvents. A zero would
      // make that loop run forever, so anything not positive becomes a sixtieth of a second.
      if (st.length <= 0) st.length = 1.f / 60.f;
      st.loop = s.value("loop", false);
      st.speed = s.value("speed", 1.f);
      for (auto& e : s.value("events", nlohmann::json::array()))
        st.events.push_back(AnimationEvent{e.at("function").get<std::string>(), e.value("time", 0.f), WholeOf(e, "int", 0),
                                           e.value("float", 0.f), e.value("string", std::string())});
      for (auto& k : s.value("curves", nlohmann::json::array())) {
        AnimationCurve curve{k.value("path", std::string()), k.at("property").get<std::string>(), {}};
        for (auto& key : k.at("keys")) curve.keys.emplace_back(key.at(0).get<float>(), key.at(1).get<float>());
        if (curve.keys.empty()) return fail("curve " + curve.property + " of state " + st.name + " has no keys");
        // Evaluate walks the keys in rising time. The stable sort keeps keys with equal times in
        // file order, which decides the direction of a jump.
        std::stable_sort(curve.keys.begin(), curve.keys.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        st.curves.push_back(std::move(curve));
      }
      c->states.push_back(std::move(st));
    }
    for (auto& t : j.value("transitions", nlohmann::json::array())) {
      AnimatorTransition tr;
      tr.from = t.at("from").get<std::string>();
      tr.to = t.at("to").get<std::string>();
      // Left unset when absent, which is different from 0: Satisfied then looks at the conditions
      // alone.
      if (t.contains("exitTime")) tr.exitTime = t.at("exitTime").get<float>();
      for (auto& k : t.value("conditions", nlohmann::json::array())) {
        auto mode = Mode(k.value("mode", std::string("If")));
        if (!mode) return fail("unknown condition mode in a transition to " + tr.to);
        tr.conditions.push_back(AnimatorCondition{k.at("parameter").get<std::string>(), *mode, k.value("threshold", 0.f)});
      }
      c->transitions.push_back(std::move(tr));
    }
    // Falls back to the first state listed. The empty check protects front(), since a file without
    // states is refused only below.
    c->defaultState = j.value("defaultState", c->states.empty() ? std::string() : c->states.front().name);
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  if (c->states.empty()) return fail("no states");
  if (!c->FindState(c->defaultState)) return fail("default state " + c->defaultState + " does not exist");
  // Checked after everything is read, so every transition that gets through leads to an existing
  // state. "Any" is accepted as a source without being a state.
  for (auto& t : c->transitions)
    if (!c->FindState(t.to) || (t.from != "Any" && !c->FindState(t.from)))
      return fail("transition " + t.from + " -> " + t.to + " names a missing state");
  return c;
}

// One looping state without events, built on first use and shared by all animators that have
// nothing else.
std::shared_ptr<const AnimatorController> AnimatorController::Default() {
  static std::shared_ptr<const AnimatorController> d = [] {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Default";
    c->states.push_back(AnimatorState{"Default", 1, true, 1, {}});
    c->defaultState = "Default";
    return c;
  }();
  return d;
}

// A missing or broken file is cached as the default controller too, so it is read and reported
// once, and a file corrected later is not picked up while the process runs.
std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view name) {
  static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  std::shared_ptr<const AnimatorController> c;
  if (auto text = Resources::LoadText("Animators/" + std::string(name))) c = Parse(*text, std::string(name));
  if (!c) c = Default();
  cache.emplace(std::string(name), c);
  return c;
}

// False means no handler has that name; Raise uses it to notice events nobody took.
bool AnimationEventReceiver::ReceiveAnimationEvent(const AnimationEvent& e) {
  auto it = _handlers.find(e.functionName);
  if (it == _handlers.end()) return false;
  it->second(e);
  return true;
}

// One handler per name: registering again replaces the earlier one.
void AnimationEventReceiver::OnAnimationEvent(std::string name, std::function<void(const AnimationEvent&)> handler) {
  _handlers[std::move(name)] = std::move(handler);
}

void Animator::Initialise() {
  // A controller set beforehand is kept, so its current state is not restarted.
  if (!_controller) SetController(AnimatorController::Default());
  Registry().emplace_back(this);
}

// Starts over: parameter values return to their defaults and the default state is entered from its
// beginning. Null selects the default controller.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  _controller = controller ? std::move(controller) : AnimatorController::Default();
  _values.clear();
  _types.clear();
  for (auto& p : _controller->parameters) {
    _types[p.name] = p.type;
    // Triggers start unset whatever default the file gives.
    _values[p.name] = p.type == AnimatorParameterType::Trigger ? 0.f : p.defaultValue;
  }
  // The old state belongs to the previous controller, which may just have been released. Clearing
  // the pointer first stops Enter from reading it, and also means no OnStateExit is sent.
  _state = nullptr;
  Enter(_controller->FindState(_controller->defaultState), 0);
}

bool Animator::HasParameter(std::string_view name) const { return _types.count(std::string(name)) != 0; }

// All parameter types are stored as floats, and the setters ignore names the controller does not
// declare.
void Animator::SetBool(std::string_view n, bool v) {
  if (HasParameter(n)) _values[std::string(n)] = v ? 1.f : 0.f;
}
void Animator::SetInteger(std::string_view n, int32_t v) {
  // Whole numbers beyond 16,777,216 may be rounded: 16,777,217 is stored as 16,777,216.
  if (HasParameter(n)) _values[std::string(n)] = static_cast<float>(v);
}
void Animator::SetFloat(std::string_view n, float v) {
  if (HasParameter(n)) _values[std::string(n)] = v;
}
// Stays set until a transition that tests it is taken or ResetTrigger is called.
void Animator::SetTrigger(std::string_view n) {
  if (HasParameter(n)) _values[std::string(n)] = 1.f;
}
void Animator::ResetTrigger(std::string_view n) {
  if (HasParameter(n)) _values[std::string(n)] = 0.f;
}
bool Animator::GetBool(std::string_view n) const {
  auto it = _values.find(std::string(n));
  return it != _values.end() && it->second != 0;
}
int32_t Animator::GetInteger(std::string_view n) const {
  auto it = _values.find(std::string(n));
  return it == _values.end() ? 0 : SaturateCast<int32_t>(it->second);
}
float Animator::GetFloat(std::string_view n) const {
  auto it = _values.find(std::string(n));
  return it == _values.end() ? 0.f : it->second;
}

AnimatorStateInfo Animator::CurrentState() const {
  if (!_state) return {};
  // The normalized time is not wrapped: 5 seconds into a 2-second state reads 2.5, that is two
  // full passes and a half.
  return AnimatorStateInfo{_state->name, _time / _state->length, _state->length, _state->loop};
}

// Tied to a state name, not to a controller, so it survives SetController. Adding one for the
// state already running sends no OnStateEnter.
void Animator::AddBehaviour(std::string state, std::shared_ptr<StateBehaviour> behaviour) {
  _behaviours.emplace_back(std::move(state), std::move(behaviour));
}

// Enters the state even if it is already current, with exit and enter calls as usual. An unknown
// name leaves the current state running.
bool Animator::Play(std::string_view state, float normalizedTime) {
  if (!_controller) SetController(AnimatorController::Default());
  const AnimatorState* s = _controller->FindState(state);
  if (!s) {
    Log::Warning("animator on '" + Name() + "' has no state " + std::string(state));
    return false;
  }
  Enter(s, normalizedTime);
  return true;
}

void Animator::Enter(const AnimatorState* state, float normalizedTime) {
  if (!state) return;
  if (_state) {
    // Taken before the switch, so the behaviours being left see the final time of their own state.
    AnimatorStateInfo info = CurrentState();
    for (auto& [name, b] : _behaviours)
      if (name == _state->name) b->OnStateExit(*this, info);
  }
  _state = state;
  // A normalized 0.5 in a 2-second state starts at 1 second, and the events before that point are
  // not raised.
  _time = normalizedTime * state->length;
  AnimatorStateInfo info = CurrentState();
  for (auto& [name, b] : _behaviours)
    if (name == state->name) b->OnStateEnter(*this, info);
  // An event at the very start of the clip fires on entry.
  if (_time == 0)
    for (auto& e : state->events)
      if (e.time <= 0) Raise(e);
}

bool Animator::Satisfied(const AnimatorTransition& t) const {
  // Exit time is compared in lengths of the state: 0.9 of 2 seconds opens at 1.8 seconds, and 2.5
  // waits for two and a half passes.
  if (t.exitTime && _state && _time / _state->length < *t.exitTime) return false;
  // With neither an exit time nor a condition, nothing would ever hold the transition back, so it
  // is never taken.
  if (!t.exitTime && t.conditions.empty()) return false;
  for (auto& c : t.conditions) {
    auto it = _values.find(c.parameter);
    // A condition on an undeclared parameter blocks the transition, even with IfNot or NotEqual.
    if (it == _values.end()) return false;
    float v = it->second;
    switch (c.mode) {
      case ConditionMode::If: if (v == 0) return false; break;
      case ConditionMode::IfNot: if (v != 0) return false; break;
      // The negated form makes a NaN value fail, here and for Less. A value equal to the threshold
      // passes neither.
      case ConditionMode::Greater: if (!(v > c.threshold)) return false; break;
      case ConditionMode::Less: if (!(v < c.threshold)) return false; break;
      case ConditionMode::Equals: if (v != c.threshold) return false; break;
      case ConditionMode::NotEqual: if (v == c.threshold) return false; break;
    }
  }
  return true;
}

void Animator::Raise(const AnimationEvent& event) {
  // Works on a copy, because the event belongs to a controller shared with other animators and
  // must not carry this one's address.
  AnimationEvent e = event;
  e.animator = this;
  bool handled = false;
  // Every enabled receiver on the object gets the event; |= does not stop at the first that
  // handles it.
  for (auto& c : Object()->Components())
    if (auto* r = dynamic_cast<AnimationEventReceiver*>(c.get()); r && c->Enabled())
      handled |= r->ReceiveAnimationEvent(e);
  if (!handled) Log::Debug("animation event " + e.functionName + " on '" + Name() + "' has no receiver");
}

void Animator::FireEvents(float from, float to) {
  // Times in (from, to], unwrapped over loops of a looping clip.
  float len = _state->length;
  for (auto& e : _state->events) {
    if (_state->loop) {
      // Start of the pass that contains `from`. With a length of 2, an event at 0.5 and a step
      // from 1.9 to 2.6, the base is 0: 0.5 is already past, 2.5 is raised and 4.5 ends the loop.
      float base = std::floor(from / len) * len;
      for (float t = base + e.time; t <= to; t += len)
        if (t > from) Raise(e);
    } else if (e.time > from && e.time <= to) {
      Raise(e);
    }
  }
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().first) return keys.front().second;
  for (size_t i = 1; i < keys.size(); ++i) {
    const auto& [t1, v1] = keys[i];
    // Two keys at one time form a step: with (1, 0) followed by (1, 5), time 1 gives 0 and
    // anything later starts from 5.
    if (time > t1) continue;
    const auto& [t0, v0] = keys[i - 1];
    return t1 > t0 ? v0 + (v1 - v0) * (time - t0) / (t1 - t0) : v1;
  }
  return keys.back().second;
}

void Animator::ApplyCurves() {
  if (_state->curves.empty()) return;
  // Five seconds into a 2-second state samples at 1 when looping and at 2, the end, when not.
  const float t = _state->loop ? std::fmod(_time, _state->length) : std::min(_time, _state->length);
  for (const AnimationCurve& curve : _state->curves) {
    SceneObject* target = curve.path.empty() ? Object() : Object()->FindChild(curve.path);
    // A path that matches no child is skipped quietly, so the other curves still apply.
    if (!target) continue;
    const float value = curve.Evaluate(t);
    for (auto& c : target->Components())
      if (auto* floats = dynamic_cast<AnimatedFloats*>(c.get())) floats->SetAnimatedFloat(curve.property, value);
  }
}

void Animator::Advance(float dt) {
  if (!_state) return;
  const AnimatorState* state = _state;
  float from = _time;
  // Time keeps growing over loops instead of wrapping; FireEvents and exit times above 1 depend on
  // that.
  _time += dt * speed * state->speed;
  // Comes before the events, so handlers find the values of the new time already applied.
  ApplyCurves();
  // A frame with no elapsed time raises nothing but still goes on to the behaviours and
  // transitions.
  if (dt > 0) FireEvents(from, _time);
  if (_state != state) return;  // an event handler changed the state
  AnimatorStateInfo info = CurrentState();
  for (auto& [name, b] : _behaviours)
    if (name == state->name) b->OnStateUpdate(*this, info);
  // File order is priority: the first transition that is satisfied wins, and the break leaves the
  // rest for the next frame.
  for (const auto& t : _controller->transitions) {
    if (t.from != "Any" && t.from != _state->name) continue;
    // Otherwise a condition that stays true would restart the target state every frame.
    if (t.from == "Any" && t.to == _state->name) continue;
    if (!Satisfied(t)) continue;
    // Triggers are used up only by the transition taken, and before Enter, so one set again by an
    // enter behaviour or an entry event is not lost.
    for (auto& c : t.conditions)
      if (_types[c.parameter] == AnimatorParameterType::Trigger) _values[c.parameter] = 0;
    Enter(_controller->FindState(t.to), 0);
    break;
  }
}

void InstallAnimation(Application& app) {
  Registry().clear();
  app.AddSystem(Phase::Animators, [] {
    auto& r = Registry();
    std::erase_if(r, [](const Ref<Animator>& a) { return !a; });
    // By index: an animator's events may make animators (they start next frame).
    const size_t n = r.size();
    // Each reference is fetched anew from the list, since an animator added during Advance can
    // make the vector move its contents.
    for (size_t i = 0; i < n; ++i)
      if (Animator* a = r[i].Get(); a && a->IsActiveAndEnabled()) a->Advance(Time::DeltaTime());
    // Runs after all animators, so what a tween writes lands on top of this frame's curve values.
    Tween::Update();
  });
}

}  // namespace platform
