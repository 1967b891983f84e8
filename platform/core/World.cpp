/*
 * Runs the life of components, delayed calls and routines, one pass per phase of the frame.
 * Showing a component queues it for RunFirstFrames, which marks it started; until then the tick
 * passes skip it. Hooks may create, hide or destroy anything, so passes work on lists they have
 * taken or copied and check each entry again just before its call. Destroying only marks and
 * queues; FlushDestroyed or Reset frees the memory, so a hook never loses its own component while
 * it runs. Routines are held as entries whose frames SweepStopped destroys once they are stopped
 * and not running.
 */
#include "platform/core/World.h"

#include "platform/base/AppState.h"

#include <algorithm>
#include <exception>

#include "platform/core/Callbacks.h"
#include "platform/base/Event.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"

namespace platform {

namespace detail {
long long CurrentFrame() { return Time::FrameCount(); }
float CurrentGameTime() { return Time::GameTime(); }
float CurrentRealTime() { return Time::UnscaledTime(); }
}  // namespace detail

// Runs the child at once, inside the parent's co_await. If it ends without waiting, the links are
// cleared and false lets the parent go straight on; otherwise the parent stays suspended and Step
// reaches the child through these links.
bool Routine::ChildAwaiter::await_suspend(Handle parent) {
  parent.promise().child = child;
  parent.promise().wait = Wait::Child;
  child.promise().parent = parent;
  child.resume();
  if (child.done()) {
    parent.promise().child = {};
    parent.promise().wait = Wait::None;
    return false;
  }
  return true;
}


World& World::Get() { return AppState<World>(); }

void World::Call(Component* c, void (Component::*hook)()) {
  try {
    (c->*hook)();
  } catch (const std::exception& e) {
    // Uses the component after its hook has run, which works because a destroy request does not
    // free it at once.
    Log::Error("<color=red>" + c->Name() + ": " + e.what() + "</color>");
  } catch (...) {
    Log::Error("<color=red>" + c->Name() + ": unknown failure</color>");
  }
}

namespace {
// Index order shared by _slots, _hookLists and the numbers given to RunHook: 0 Tick, 1 LateTick, 2
// PhysicsTick.
constexpr uint8_t kListHook[3] = {kHookTick, kHookLateTick, kHookPhysicsTick};
}

void World::List(Component* c) {
  for (int i = 0; i < 3; ++i)
    if ((c->_hooks & kListHook[i]) && c->_slots[i] < 0) {
      c->_slots[i] = static_cast<int32_t>(_hookLists[i].items.size());
      _hookLists[i].items.push_back(c);
    }
}

void World::Unlist(Component* c) {
  for (int i = 0; i < 3; ++i) {
    if (c->_slots[i] < 0) continue;
    HookList& l = _hookLists[i];
    // Leaves a hole instead of erasing: the other components' slots stay right, and a pass now
    // running over the list keeps its place.
    l.items[static_cast<size_t>(c->_slots[i])] = nullptr;
    c->_slots[i] = -1;
    ++l.holes;
  }
}

void World::Sweep(int list) {
  HookList& l = _hookLists[list];
  // Compacts only when no pass is running and at least a quarter is holes: of 100 entries, 24
  // holes are left alone and 25 are swept.
  if (l.running || l.holes * 4 < l.items.size()) return;
  size_t n = 0;
  for (Component* c : l.items)
    if (c) {
      // Entries move forward in order, so each survivor's stored slot must follow or Unlist would
      // clear someone else's place.
      c->_slots[list] = static_cast<int32_t>(n);
      l.items[n++] = c;
    }
  l.items.resize(n);
  l.holes = 0;
}

void World::RunHook(int list, void (Component::*hook)()) {
  HookList& l = _hookLists[list];
  ++l.running;
  // Components made during the pass wait for the next one (they have not started yet anyway).
  const size_t n = l.items.size();
  for (size_t i = 0; i < n; ++i) {
    // Read by index, since a hook that adds components can make the vector reallocate.
    Component* c = l.items[i];
    // Checked at the moment of the call, because a hook earlier in the pass may have hidden or
    // destroyed this one. Unstarted components have not had OnFirstFrame yet.
    if (!c || !c->_started || !c->_enabled || !c->_initialised || c->_destroyRequested || !c->_object ||
        !c->_object->ActiveInHierarchy())
      continue;
    Call(c, hook);
  }
  --l.running;
  Sweep(list);
}

void World::InitialiseAndShow(Component* c) {
  if (c->_destroyRequested || !c->_object) return;
  if (!c->_initialised) {
    // Set first, so a hook that leads back here cannot initialise twice.
    c->_initialised = true;
    Call(c, &Component::Initialise);
  }
  // Initialise may have disabled the component, deactivated its object or requested its
  // destruction, so everything is asked again. A disabled component is initialised but not shown.
  if (c->_enabled && !c->_shown && c->_object->ActiveInHierarchy() && !c->_destroyRequested) {
    c->_shown = true;
    if (!c->_started) _toStart.emplace_back(c);
    Call(c, &Component::OnShown);
  }
}

void World::EndBuild() {
  // Scopes nest; only closing the outermost one starts the work.
  if (--_buildDepth > 0) return;
  // Initialise everything the builders made, in the order it was made.
  while (!_pendingInitPtr.empty()) {
    // The two lists run in parallel, entry by entry. Taking both leaves them empty for whatever
    // the hooks queue, which the outer loop then picks up.
    auto lives = std::move(_pendingInit);
    auto ptrs = std::move(_pendingInitPtr);
    _pendingInit.clear();
    _pendingInitPtr.clear();
    for (size_t i = 0; i < ptrs.size(); ++i) {
      // The raw pointer may be used only while its lifetime partner is alive.
      if (lives[i].expired()) continue;
      Component* c = ptrs[i];
      // Components of inactive objects are dropped from the queue; PropagateShown initialises them
      // on activation.
      if (c->_object && c->_object->ActiveInHierarchy()) InitialiseAndShow(c);
    }
  }
}

Scene* World::CreateScene(std::string name, int32_t buildIndex) {
  _scenes.push_back(std::make_unique<Scene>(std::move(name), buildIndex));
  Scene* s = _scenes.back().get();
  if (!_active) _active = s;
  return s;
}

Scene* World::KeepAliveScene() {
  if (!_keepAlive) {
    // Does not go through CreateScene, which could make this the active scene.
    _scenes.push_back(std::make_unique<Scene>("DontDestroyOnLoad", -1));
    _keepAlive = _scenes.back().get();
  }
  return _keepAlive;
}

// Moves the whole tree the object belongs to, from its root. No active state changes, so no hooks
// run.
void World::KeepAlive(SceneObject* object) {
  if (!object) return;
  while (object->Parent()) object = object->Parent();
  Scene* from = object->GetScene();
  Scene* to = KeepAliveScene();
  if (from == to) return;
  for (auto it = from->_roots.begin(); it != from->_roots.end(); ++it)
    if (it->get() == object) {
      auto owned = std::move(*it);
      from->_roots.erase(it);
      // GetScene reads this from the root, so the whole tree now reports the new scene.
      owned->_scene = to;
      to->_roots.push_back(std::move(owned));
      return;
    }
}

std::vector<Scene*> World::Scenes() const {
  std::vector<Scene*> out;
  for (auto& s : _scenes) out.push_back(s.get());
  return out;
}

// Runs the farewell hooks for a subtree, parents before children, and frees nothing; the callers
// do that afterwards. A component that was never initialised gets no OnDestroyed.
void World::DestroyTree(SceneObject* o) {
  o->_destroyRequested = true;
  std::vector<Component*> comps;
  for (auto& c : o->_components) comps.push_back(c.get());
  for (Component* c : comps) {
    StopAll(c);
    if (c->_shown) {
      c->_shown = false;
      Call(c, &Component::OnHidden);
    }
    if (c->_initialised) {
      c->_initialised = false;  // OnDestroyed runs once, even when a parent and a child are both destroyed
      Call(c, &Component::OnDestroyed);
    }
  }
  for (SceneObject* ch : o->Children()) DestroyTree(ch);
}

void World::UnloadScene(Scene* scene) {
  if (!scene) return;
  for (SceneObject* root : scene->RootObjects()) DestroyTree(root);
  // Freed at the end of the frame: the caller may be one of the scene's own components.
  for (auto& root : scene->_roots) _graveyard.push_back(std::move(root));
  scene->_roots.clear();
  scene->_loaded = false;
  auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](auto& s) { return s.get() == scene; });
  // Forgotten here so that the next KeepAliveScene call makes a new one.
  if (_keepAlive == scene) _keepAlive = nullptr;
  if (it != _scenes.end()) {
    _deadScenes.push_back(std::move(*it));
    _scenes.erase(it);
  }
  if (_active == scene) {
    // The first remaining scene takes over, but not the keep-alive one. If none is left,
    // SceneObject::Create makes a new scene when it needs one.
    _active = nullptr;
    for (auto& s : _scenes)
      if (s.get() != _keepAlive) {
        _active = s.get();
        break;
      }
  }
}

template <class F>
void World::ForEachComponent(F&& f) {
  // Collects first and calls afterwards, since f may change the tree being walked. A Ref turns
  // null if its component is freed meanwhile.
  std::vector<Ref<Component>> list;
  for (auto& s : _scenes)
    for (auto& root : s->_roots)
      root->VisitDown(false, [&](const SceneObject* o) {
        for (auto& c : o->_components)
          if (c->_enabled && !c->_destroyRequested && c->_initialised) list.emplace_back(c.get());
        return true;
      });
  for (auto& ref : list) {
    Component* c = ref.Get();
    if (!c || !c->_enabled || c->_destroyRequested || !c->_object->ActiveInHierarchy()) continue;
    f(c);
  }
}

void World::RunPhysicsTicks() { RunHook(2, &Component::PhysicsTick); }

void World::RunFirstFrames() {
  if (_toStart.empty()) return;
  // One that is hidden again before its first frame is queued anew when it is shown.
  auto queue = std::move(_toStart);
  _toStart.clear();
  for (auto& ref : queue) {
    Component* c = ref.Get();
    if (!c || c->_started || !c->_enabled || !c->_initialised || c->_destroyRequested || !c->_object->ActiveInHierarchy())
      continue;
    // Set before the hook, so OnFirstFrame counts as done even if it throws, and hiding and
    // showing again inside it does not queue it anew.
    c->_started = true;
    Call(c, &Component::OnFirstFrame);
  }
}

void World::RunTicks() { RunHook(0, &Component::Tick); }

void World::RunLateTicks() { RunHook(1, &Component::LateTick); }

void World::RunFocusChanged(bool focus) {
  std::vector<Ref<Component>> list;
  ForEachComponent([&](Component* c) { list.emplace_back(c); });
  for (auto& r : list)
    if (Component* c = r.Get()) {
      // Call takes only hooks without arguments, so the same catching is repeated here.
      try {
        c->OnFocusChanged(focus);
      } catch (const std::exception& e) {
        Log::Error(c->Name() + ": " + e.what());
      } catch (...) {
        Log::Error(c->Name() + ": unknown failure");
      }
    }
}

void World::RunQuitting() {
  ForEachComponent([](Component* c) { Call(c, &Component::OnQuitting); });
}

void World::RunDelayedAndRoutines() {
  float now = Time::GameTime(), real = Time::UnscaledTime();
  // Most frames nothing is due: look before building anything.
  bool any = false;
  for (auto& t : _timers)
    if (t.owner.expired() || (t.unscaled ? real : now) >= t.due) {
      any = true;
      break;
    }
  if (!any) return ResumeRoutines(false);
  // Due calls keep the order they were scheduled in, not that of their times: if a 2 s and then a
  // 1 s call both fall due in one long frame, the 2 s one runs first.
  std::vector<Timer> due;
  std::vector<Timer> keep;
  for (auto& t : _timers) {
    if (t.owner.expired()) continue;
    if ((t.unscaled ? real : now) >= t.due)
      due.push_back(std::move(t));
    else
      keep.push_back(std::move(t));
  }
  // Put back before any call runs, so a timer added by a call joins the list and waits for the
  // next pass, even with no delay.
  _timers = std::move(keep);
  for (auto& t : due) {
    // An earlier call may have ended this owner's life.
    if (t.owner.expired()) continue;
    try {
      t.fn();
    } catch (const std::exception& e) {
      Log::Error(std::string("delayed call failed: ") + e.what());
    } catch (...) {
      Log::Error("delayed call failed: unknown failure");
    }
  }
  ResumeRoutines(false);
}

void World::RunEndOfFrame() {
  _inEndOfFrame = true;
  auto calls = std::move(_endCalls);
  _endCalls.clear();
  for (auto& c : calls) {
    if (c.owner.expired()) continue;
    try {
      c.fn();
    } catch (const std::exception& e) {
      Log::Error(std::string("end-of-frame call failed: ") + e.what());
    } catch (...) {
      Log::Error("end-of-frame call failed: unknown failure");
    }
  }
  _inEndOfFrame = false;
  // Comes after the calls and resumes only routines that wait for the end of the frame.
  ResumeRoutines(true);
}

void World::FlushDestroyed() {
  // The hooks of these objects already ran in UnloadScene; only the memory is left to free.
  _graveyard.clear();
  _deadScenes.clear();
  // Hooks may destroy more; bounded so a destroy loop cannot hang the frame.
  for (int round = 0; round < 16 && (!_destroyObjects.empty() || !_destroyComponents.empty()); ++round) {
    // Taken out so that requests made by the hooks land in fresh lists for the next round. After
    // 16 rounds the rest stays queued for the next flush.
    auto objects = std::move(_destroyObjects);
    auto comps = std::move(_destroyComponents);
    _destroyObjects.clear();
    _destroyComponents.clear();
    for (auto& ref : comps) {
      Component* c = ref.Get();
      if (!c) continue;
      StopAll(c);
      if (c->_shown) {
        c->_shown = false;
        Call(c, &Component::OnHidden);
      }
      if (c->_initialised) {
        c->_initialised = false;
        Call(c, &Component::OnDestroyed);
      }
      auto& list = c->_object->_components;
      // Deletes the component; its destructor takes it off the tick lists.
      std::erase_if(list, [c](auto& p) { return p.get() == c; });
    }
    for (auto& ref : objects) {
      SceneObject* o = ref.Get();
      if (!o) continue;
      DestroyTree(o);
    }
    // A second loop, so the hooks of all these objects run before any of them is freed and can
    // still reach one another.
    for (auto& ref : objects) {
      SceneObject* o = ref.Get();
      // Null when the object went with a parent erased earlier in this loop.
      if (!o) continue;
      auto& list = o->_parent ? o->_parent->_children : o->GetScene()->_roots;
      std::erase_if(list, [o](auto& p) { return p.get() == o; });
    }
  }
}

void World::RequestDestroy(SceneObject* object) {
  // A second request is ignored. For an object only the top is marked here; DestroyTree marks the
  // descendants.
  if (object->_destroyRequested) return;
  object->_destroyRequested = true;
  _destroyObjects.emplace_back(object);
}

void World::RequestDestroy(Component* component) {
  if (component->_destroyRequested) return;
  component->_destroyRequested = true;
  _destroyComponents.emplace_back(component);
}

void World::AtEndOfFrame(Lifetime owner, std::function<void()> fn) {
  if (detail::NoOwner(owner)) return detail::LogOwnerless("end-of-frame call");
  // Scheduled during the end-of-frame pass, it waits for the next frame's (the pass took its list).
  _endCalls.push_back(EndCall{std::move(owner), std::move(fn)});
}

void World::After(Lifetime owner, float seconds, std::function<void()> fn, bool unscaled) {
  if (detail::NoOwner(owner)) return detail::LogOwnerless("delayed call");
  // The due time belongs to the clock chosen here, and RunDelayedAndRoutines compares it with the
  // same one. At game time 10, a delay of 2.5 is due at 12.5.
  float base = unscaled ? Time::UnscaledTime() : Time::GameTime();
  _timers.push_back(Timer{std::move(owner), base + seconds, unscaled, std::move(fn)});
}

namespace {

bool Due(const Routine::promise_type& p, bool endOfFrame) {
  using W = Routine::Wait;
  long long frame = Time::FrameCount();
  // The two passes never overlap: this one takes only EndOfFrame waits, the other takes everything
  // else.
  if (endOfFrame) return p.wait == W::EndOfFrame;
  switch (p.wait) {
    case W::None: return true;
    case W::NextFrame: return frame > p.suspendFrame;
    // The frame test makes even a wait of 0 seconds last until the next frame.
    case W::Seconds: return frame > p.suspendFrame && Time::GameTime() >= p.wakeTime;
    case W::RealSeconds: return frame > p.suspendFrame && Time::UnscaledTime() >= p.wakeTime;
    // The condition is not asked in the frame the wait began; an empty one counts as fulfilled.
    case W::Until: return frame > p.suspendFrame && (!p.until || p.until());
    case W::EndOfFrame: return false;
    case W::Child: return false;
  }
  return false;
}

// Resumes the innermost waiting routine and, as each finishes, its parents. True when the top is done.
bool Step(Routine::Handle top, bool endOfFrame, bool force) {
  Routine::Handle leaf = top;
  while (leaf.promise().wait == Routine::Wait::Child && leaf.promise().child) leaf = leaf.promise().child;
  if (!force && !Due(leaf.promise(), endOfFrame)) return false;
  // Cleared before resuming, as the body records its next wait when it suspends again.
  leaf.promise().wait = Routine::Wait::None;
  leaf.promise().until = nullptr;
  Routine::Handle h = leaf;
  h.resume();
  while (h.done()) {
    // Fetched before the parent resumes, because resuming it may destroy the finished child's
    // frame. If A awaits B and B awaits C, the end of C resumes B, and if B ends too, A. A child's
    // exception is thrown again inside its parent.
    Routine::Handle parent = h.promise().parent;
    if (!parent) return true;
    parent.promise().child = {};
    parent.promise().wait = Routine::Wait::None;
    h = parent;
    h.resume();
  }
  return false;
}

// A routine that ended by throwing says why.
void LogFailure(Routine::Handle h, const std::string& owner) {
  // Only the outermost routine is looked at: a child's error that its parent caught is not logged.
  if (!h.promise().error) return;
  try {
    std::rethrow_exception(h.promise().error);
  } catch (const std::exception& ex) {
    Log::Error(owner + ": routine failed: " + ex.what());
  } catch (...) {
    Log::Error(owner + ": routine failed");
  }
}

}  // namespace

RoutineHandle World::Start(Component* owner, Routine routine) {
  // Takes over ownership of the frame; from here the entry holds it and SweepStopped destroys it.
  Routine::Handle h = routine.Release();
  if (!h) return {};
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = ++_nextRoutine;
  entry->owner = owner->GetLifetime();
  entry->component = owner;
  entry->handle = h;
  RoutineEntry* e = entry.get();
  _routines.push_back(std::move(entry));
  RoutineHandle handle{e->id};
  // Runs at once up to its first wait. The entry stays where it is (entries are held by pointer
  // and a running one is never swept).
  e->running = true;
  bool done = Step(h, false, true);
  e->running = false;
  // The routine may have been stopped during its own first run, for example by hiding its object.
  if (done || e->stopped) {
    LogFailure(h, owner->Name());
    e->stopped = true;
  }
  SweepStopped();
  // A routine that finished at once has nothing left to stop, so the handle is empty.
  return done ? RoutineHandle{} : handle;
}

void World::ResumeRoutines(bool endOfFrame) {
  // Works from ids, since a routine can start or stop others and the entries may shift or go.
  // Routines started during the pass are not in the list and wait for the next one.
  std::vector<uint64_t> ids;
  for (auto& r : _routines) ids.push_back(r->id);
  for (uint64_t id : ids) {
    RoutineEntry* e = nullptr;
    for (auto& r : _routines)
      if (r->id == id) e = r.get();
    if (!e || e->stopped) continue;
    if (e->owner.expired()) {
      e->stopped = true;
      continue;
    }
    Routine::Handle h = e->handle;
    // Keeps SweepStopped from destroying the frame while its code is executing.
    e->running = true;
    bool done = Step(h, endOfFrame, false);
    e->running = false;
    if (done) {
      LogFailure(h, e->component ? e->component->Name() : std::string());
      e->stopped = true;
    }
  }
  SweepStopped();
}

void World::SweepStopped() {
  std::erase_if(_routines, [](auto& r) {
    if (!r->stopped || r->running) return false;
    // Destroying the outer frame also destroys the child routines held in it.
    r->handle.destroy();
    return true;
  });
}

void World::Stop(RoutineHandle handle) {
  // Only marks: a routine may be stopping itself, and its frame must last until it suspends.
  for (auto& r : _routines)
    if (r->id == handle.id) r->stopped = true;
}

size_t World::RoutineCount() const {
  size_t n = 0;
  // Entries of dead owners stay in the list until the next resume pass, so they are left out here.
  for (auto& r : _routines)
    if (!r->stopped && !r->owner.expired()) ++n;
  return n;
}

void World::StopAll(const Component* owner) {
  for (auto& r : _routines)
    if (r->component == owner) r->stopped = true;
}

void World::Reset() {
  while (!_scenes.empty()) UnloadScene(_scenes.back().get());
  _active = nullptr;
  _keepAlive = nullptr;
  _destroyObjects.clear();
  _destroyComponents.clear();
  _timers.clear();
  _endCalls.clear();
  // Destroys every frame without looking at the running flag, so Reset must not be called from
  // inside a routine.
  for (auto& r : _routines) r->handle.destroy();
  _routines.clear();
  _pendingInit.clear();
  _pendingInitPtr.clear();
  _buildDepth = 0;
  // Freed after the routine frames, whose locals may still refer to these objects.
  _graveyard.clear();
  _deadScenes.clear();
  _toStart.clear();
}

void World::CancelCalls(const Lifetime& owner) {
  // Two lifetimes are the same when neither orders before the other by ownership; this also works
  // for one that has expired.
  auto same = [&](const Lifetime& l) { return !l.owner_before(owner) && !owner.owner_before(l); };
  std::erase_if(_timers, [&](const Timer& t) { return same(t.owner); });
  std::erase_if(_endCalls, [&](const EndCall& c) { return same(c.owner); });
}

void Callbacks::AtEndOfFrame(const Lifetimed* owner, std::function<void()> fn) {
  // A null owner is passed on as an empty lifetime, leaving the check to World.
  World::Get().AtEndOfFrame(owner ? owner->GetLifetime() : Lifetime{}, std::move(fn));
}
void Callbacks::After(const Lifetimed* owner, float seconds, std::function<void()> fn, bool unscaled) {
  World::Get().After(owner ? owner->GetLifetime() : Lifetime{}, seconds, std::move(fn), unscaled);
}
void Callbacks::AtEndOfFrame(Lifetime owner, std::function<void()> fn) {
  World::Get().AtEndOfFrame(std::move(owner), std::move(fn));
}
void Callbacks::After(Lifetime owner, float seconds, std::function<void()> fn, bool unscaled) {
  World::Get().After(std::move(owner), seconds, std::move(fn), unscaled);
}

}  // namespace platform

namespace platform {
void Callbacks::Cancel(const Lifetimed* owner) {
  // Removes delayed and end-of-frame calls only; routines are not touched.
  if (owner) World::Get().CancelCalls(owner->GetLifetime());
}
}  // namespace platform
