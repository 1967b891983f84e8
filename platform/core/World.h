#pragma once
// Everything alive: the loaded scenes, their objects, pending destruction, deferred callbacks and
// routines. The frame loop drives it phase by phase.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

namespace platform {

class World {
 public:
  static World& Get();

  // Scenes, in load order. The first scene created becomes the active one.
  Scene* CreateScene(std::string name, int32_t buildIndex);
  // Destroys the scene's objects at once (their OnDestroyed runs) and removes it; the memory goes
  // at the end of the frame.
  void UnloadScene(Scene* scene);
  Scene* ActiveScene() const { return _active; }
  void SetActiveScene(Scene* scene) { _active = scene; }
  // Objects moved here survive single loads.
  Scene* KeepAliveScene();
  void KeepAlive(SceneObject* object);
  std::vector<Scene*> Scenes() const;

  // Frame phases, in frame order (Application's frame table calls them). Tick, LateTick and
  // PhysicsTick visit only the components whose type overrides that hook.
  void RunPhysicsTicks();
  void RunFirstFrames();
  void RunTicks();
  void RunDelayedAndRoutines();
  void RunLateTicks();
  void RunEndOfFrame();
  void FlushDestroyed();
  void RunFocusChanged(bool focus);
  void RunQuitting();

  // Removes everything: scenes, callbacks, routines (between tests, or at exit).
  void Reset();

  // Used by SceneObject, Component and Callbacks.
  void List(Component* c);
  void Unlist(Component* c);
  void CancelCalls(const Lifetime& owner);
  void RequestDestroy(SceneObject* object);
  void RequestDestroy(Component* component);
  void AtEndOfFrame(Lifetime owner, std::function<void()> fn);
  void After(Lifetime owner, float seconds, std::function<void()> fn, bool unscaled);
  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component* owner);
  size_t RoutineCount() const;  // running ones
  void BeginBuild() { ++_buildDepth; }
  void EndBuild();
  bool Building() const { return _buildDepth > 0; }
  void QueueInitialise(Component* c) { _pendingInit.push_back(c->GetLifetime()), _pendingInitPtr.push_back(c); }
  // Calls one hook with failures caught and logged: no exception crosses a component.
  static void Call(Component* c, void (Component::*hook)());
  void InitialiseAndShow(Component* c);

 private:
  template <class F>
  void ForEachComponent(F&& f);
  // The components of one per-frame hook, in the order they were made. A component that goes
  // leaves a hole (null) so a pass can go on by index; holes are swept between passes.
  struct HookList {
    std::vector<Component*> items;
    size_t holes = 0;
    int running = 0;
  };
  void RunHook(int list, void (Component::*hook)());
  void Sweep(int list);
  void DestroyTree(SceneObject* o);
  void ResumeRoutines(bool endOfFrame);
  void SweepStopped();

  struct Timer {
    Lifetime owner;
    float due;
    bool unscaled;
    std::function<void()> fn;
  };
  struct EndCall {
    Lifetime owner;
    std::function<void()> fn;
  };
  struct RoutineEntry {
    uint64_t id;
    Lifetime owner;
    const Component* component;
    Routine::Handle handle;
    bool stopped = false;
    // Inside its own resume: a stop only marks it, the sweep frees it once it has suspended.
    bool running = false;
  };

  // Declared before the scenes: components still unlist themselves while the scenes go.
  HookList _hookLists[3];
  std::vector<Ref<Component>> _toStart;  // shown, not started yet
  std::vector<std::unique_ptr<Scene>> _scenes;
  Scene* _active = nullptr;
  Scene* _keepAlive = nullptr;
  std::vector<Ref<SceneObject>> _destroyObjects;
  std::vector<Ref<Component>> _destroyComponents;
  std::vector<Timer> _timers;
  std::vector<EndCall> _endCalls;
  std::vector<std::unique_ptr<RoutineEntry>> _routines;
  uint64_t _nextRoutine = 0;
  int _buildDepth = 0;
  std::vector<Lifetime> _pendingInit;
  std::vector<Component*> _pendingInitPtr;
  bool _inEndOfFrame = false;
  std::vector<std::unique_ptr<SceneObject>> _graveyard;
  std::vector<std::unique_ptr<Scene>> _deadScenes;
};

}  // namespace platform
