#pragma once
// Objects of a scene and their components. Objects are owned by their scene (roots) or their
// parent; code keeps Ref<T>. Destruction is deferred to the end of the frame.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/CurrentInstance.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"

namespace platform {

class SceneObject;
class Scene;
class Routine;

struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

// Which per-frame hooks a component type overrides; the world lists a component only for those.
enum ComponentHook : uint8_t { kHookTick = 1, kHookLateTick = 2, kHookPhysicsTick = 4 };
struct ComponentHooks;

class Component : public Lifetimed {
 public:
  ~Component() override;

  SceneObject* Object() const { return _object; }
  const std::string& Name() const;

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  // True from the Destroy call on (the object goes at the end of the frame).
  bool IsDestroying() const;
  // Only this component's own Destroy call, as GetComponent skips it (not its objects').
  bool DestroyRequested() const { return _destroyRequested; }

  template <class T>
  T* GetComponent() const;

  // Starts a routine; it runs at once up to its first wait. It stops with this component,
  // or when the object becomes inactive.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

 protected:
  // Hooks, named by when they run. A subclass's hook replaces the base's. Each is called with its
  // failures caught and logged, so a throwing hook costs its component, never the frame.
  // On creation (for a builder's objects, once the builder is done): set up, find components, subscribe.
  // Not: rely on other objects' Initialise having run, or start routines on inactive objects.
  virtual void Initialise() {}
  // Once, in the first frame pass after the component was first shown, before its first Tick.
  virtual void OnFirstFrame() {}
  // Every frame while active and enabled. Only components whose type overrides it are visited, so
  // an empty override still costs; per-frame work only, nothing that waits (use a routine).
  virtual void Tick() {}
  // After animators, every frame: follow what Tick and animation moved (cameras, labels).
  virtual void LateTick() {}
  // Once per fixed physics step, before the world step: forces and velocities, not drawing.
  virtual void PhysicsTick() {}
  // Each time the component becomes active and enabled. Not: destroy the object being shown.
  virtual void OnShown() {}
  // Each time it stops being active and enabled; its routines have been stopped.
  virtual void OnHidden() {}
  // The application gained or lost focus.
  virtual void OnFocusChanged(bool /*hasFocus*/) {}
  // The application is ending: save now, nothing will run later.
  virtual void OnQuitting() {}
  // Once, when destroyed: unsubscribe, release. Not: schedule calls owned by this component.
  virtual void OnDestroyed() {}

 private:
  friend class SceneObject;
  friend class World;
  friend struct ComponentHooks;
  SceneObject* _object = nullptr;
  uint8_t _hooks = 0;
  int32_t _slots[3] = {-1, -1, -1};  // places in the world's Tick, LateTick and PhysicsTick lists
  bool _enabled = true;
  bool _initialised = false;
  bool _started = false;
  bool _shown = false;
  bool _destroyRequested = false;
};

// A type overrides a hook when `&T::Hook` is not Component's own: either it names another class's
// member, or it is not accessible from here (a protected or private override).
struct ComponentHooks {
  template <class T>
  static constexpr uint8_t Of() {
    uint8_t mask = 0;
    if constexpr (Overrides<T>(Probe::Tick)) mask |= kHookTick;
    if constexpr (Overrides<T>(Probe::LateTick)) mask |= kHookLateTick;
    if constexpr (Overrides<T>(Probe::PhysicsTick)) mask |= kHookPhysicsTick;
    return mask;
  }

 private:
  enum class Probe { Tick, LateTick, PhysicsTick };
  using Hook = void (Component::*)();
  template <class T>
  static constexpr bool Overrides(Probe p) {
    if (p == Probe::Tick) {
      if constexpr (requires { &T::Tick; }) return !std::is_same_v<decltype(&T::Tick), Hook>;
      return true;
    }
    if (p == Probe::LateTick) {
      if constexpr (requires { &T::LateTick; }) return !std::is_same_v<decltype(&T::LateTick), Hook>;
      return true;
    }
    if constexpr (requires { &T::PhysicsTick; }) return !std::is_same_v<decltype(&T::PhysicsTick), Hook>;
    return true;
  }
};

struct Transform {
  Vector3 localPosition;
  float localRotation = 0;  // degrees around z
  Vector2 localScale{1, 1};
};

class SceneObject : public Lifetimed {
 public:
  explicit SceneObject(std::string name);
  ~SceneObject() override;

  // Creates an object under `parent`, or as a root of the active scene.
  static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
  static SceneObject* CreateIn(Scene* scene, std::string name);
  // Deferred to the end of the frame, or after `delaySeconds` of game time.
  static void Destroy(SceneObject* object, float delaySeconds = 0);
  static void Destroy(Component* component);
  // First active object with this name in any loaded scene.
  static SceneObject* Find(std::string_view name);

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return _tag == tag; }
  int32_t Layer() const { return _layer; }
  void SetLayer(int32_t layer) { _layer = layer; }

  bool ActiveSelf() const { return _active; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  bool IsDestroying() const { return _destroyRequested; }

  // Hierarchy.
  SceneObject* Parent() const { return _parent; }
  void SetParent(SceneObject* parent, bool keepWorldPosition = true);
  size_t ChildCount() const { return _children.size(); }
  SceneObject* GetChild(size_t index) const { return index < _children.size() ? _children[index].get() : nullptr; }
  std::vector<SceneObject*> Children() const;
  // A child by name, or a path of names ("Panel/Button").
  SceneObject* FindChild(std::string_view path) const;
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  bool IsChildOf(const SceneObject* ancestor) const;
  Scene* GetScene() const;

  // Transform (2D with depth). World values go through the parents.
  Transform& GetTransform() { return _transform; }
  const Transform& GetTransform() const { return _transform; }
  Vector3 LocalPosition() const { return _transform.localPosition; }
  void SetLocalPosition(Vector3 p) { _transform.localPosition = p; }
  Vector3 Position() const;
  void SetPosition(Vector3 world);
  float Rotation() const;
  void SetRotation(float worldDegrees);
  Vector2 LocalScale() const { return _transform.localScale; }
  void SetLocalScale(Vector2 s) { _transform.localScale = s; }
  Vector2 LossyScale() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  void Translate(Vector3 by) { _transform.localPosition += by; }

  // Components.
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    raw->_hooks = ComponentHooks::Of<T>();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : _components)
      if (!c->_destroyRequested)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : _components)
      if (!c->_destroyRequested)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetOrAddComponent() {
    if (T* t = GetComponent<T>()) return t;
    return AddComponent<T>();
  }
  // This object first, then its children depth-first in hierarchy order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitDown(includeInactive, [&](const SceneObject* o) {
      if (!found) found = o->GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitDown(includeInactive, [&](const SceneObject* o) {
      for (T* t : o->GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  // This object first, then its parents.
  template <class T>
  T* GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->_parent)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  // Visits this object and its descendants in hierarchy order; stop by returning false.
  template <class F>
  bool VisitDown(bool includeInactive, F&& visit) const {
    if (!includeInactive && !ActiveInHierarchy()) return true;
    if (!visit(this)) return false;
    for (auto& ch : _children) {
      if (!includeInactive && !ch->_active) continue;
      if (!ch->VisitDown(includeInactive, visit)) return false;
    }
    return true;
  }

 private:
  friend class Component;
  friend class World;
  friend class Scene;
  void Attach(std::unique_ptr<Component> c);
  void PropagateShown(bool shown);
  void ForgetActiveInHierarchy();

  std::string _name;
  std::string _tag = "Untagged";
  int32_t _layer = 0;
  bool _active = true;
  bool _destroyRequested = false;
  mutable int8_t _activeInHierarchy = -1;  // cached; -1 until asked after SetActive/SetParent
  Transform _transform;
  SceneObject* _parent = nullptr;
  Scene* _scene = nullptr;  // set on roots; children ask their root
  std::vector<std::unique_ptr<SceneObject>> _children;
  std::vector<std::unique_ptr<Component>> _components;
};

template <class T>
T* Component::GetComponent() const {
  return _object ? _object->GetComponent<T>() : nullptr;
}

// A loaded scene: a name, a build number and its root objects. Ref<Scene> is its handle.
class Scene : public Lifetimed {
 public:
  Scene(std::string name, int32_t buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}
  const std::string& Name() const { return _name; }
  int32_t BuildIndex() const { return _buildIndex; }
  std::vector<SceneObject*> RootObjects() const;
  bool IsLoaded() const { return _loaded; }
  void SetLoaded(bool loaded) { _loaded = loaded; }

 private:
  friend class SceneObject;
  friend class World;
  std::string _name;
  int32_t _buildIndex;
  bool _loaded = true;
  std::vector<std::unique_ptr<SceneObject>> _roots;
};

// While a scope is open, Initialise of new components waits until it closes, so a builder
// can set every field first (as a scene editor would have).
class BuildScope {
 public:
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace platform
