/*
 * Keeps the tree of objects and turns changes in it into component hooks. A scene owns its roots
 * and an object owns its children and components, so creating, reparenting and reordering move
 * unique_ptrs between lists. When an object's effective active state flips, PropagateShown walks
 * the subtree and shows or hides its components through World. Destroy requests also go to World,
 * which frees later, so raw pointers copied here outlast the hooks being called. World positions
 * are not stored but computed through the parents on request.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Callbacks.h"
#include "platform/base/Log.h"
#include "platform/core/World.h"

namespace platform {

// Component --------------------------------------------------------------------------------------

Component::~Component() { World::Get().Unlist(this); }

const std::string& Component::Name() const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string none;
  return _object ? _object->Name() : none;
}

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // Under an inactive object only the flag changes; PropagateShown acts on it once the object
  // becomes active.
  if (!_object || !_object->ActiveInHierarchy() || _destroyRequested) return;
  if (enabled) {
    if (!World::Get().Building()) World::Get().InitialiseAndShow(this);
  } else if (_shown) {
    // Cleared before the hook, so an OnHidden that enables the component again finds it hidden and
    // can show it.
    _shown = false;
    World::Call(this, &Component::OnHidden);
  }
}

bool Component::IsActiveAndEnabled() const {
  return _enabled && _object && _object->ActiveInHierarchy() && !_destroyRequested;
}

bool Component::IsDestroying() const {
  if (_destroyRequested) return true;
  // RequestDestroy marks only the object it was given, so a doomed parent has to be looked for up
  // the chain.
  for (const SceneObject* o = _object; o; o = o->Parent())
    if (o->IsDestroying()) return true;
  return false;
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!_object || !_object->ActiveInHierarchy()) {
    Log::Warning("routine not started: object '" + Name() + "' is inactive");
    // The routine was never resumed; its frame is destroyed with the parameter.
    return {};
  }
  return World::Get().Start(this, std::move(routine));
}
void Component::StopRoutine(RoutineHandle handle) { World::Get().Stop(handle); }
void Component::StopAllRoutines() { World::Get().StopAll(this); }

// SceneObject ------------------------------------------------------------------------------------

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}
SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
  if (parent) {
    auto obj = std::make_unique<SceneObject>(std::move(name));
    SceneObject* raw = obj.get();
    // A child's _scene stays null; GetScene climbs to the root for it.
    raw->_parent = parent;
    parent->_children.push_back(std::move(obj));
    return raw;
  }
  World& w = World::Get();
  Scene* scene = w.ActiveScene();
  // With no active scene, CreateScene makes this one active, so the next parentless object lands
  // in it too.
  if (!scene) scene = w.CreateScene("Untitled", -1);
  return CreateIn(scene, std::move(name));
}

SceneObject* SceneObject::CreateIn(Scene* scene, std::string name) {
  auto obj = std::make_unique<SceneObject>(std::move(name));
  SceneObject* raw = obj.get();
  raw->_scene = scene;
  scene->_roots.push_back(std::move(obj));
  return raw;
}

void SceneObject::Destroy(SceneObject* object, float delaySeconds) {
  if (!object) return;
  if (delaySeconds > 0) {
    // The object may be freed before the delay is over; the Ref then reads as null and nothing is
    // requested.
    Ref<SceneObject> ref(object);
    Callbacks::After(object, delaySeconds, [ref] {
      if (ref) World::Get().RequestDestroy(ref.Get());
    });
    return;
  }
  World::Get().RequestDestroy(object);
}

void SceneObject::Destroy(Component* component) {
  if (component) World::Get().RequestDestroy(component);
}

SceneObject* SceneObject::Find(std::string_view name) {
  for (Scene* s : World::Get().Scenes())
    for (SceneObject* root : s->RootObjects()) {
      SceneObject* found = nullptr;
      root->VisitDown(false, [&](const SceneObject* o) {
        if (o->Name() == name) found = const_cast<SceneObject*>(o);
        return found == nullptr;
      });
      if (found) return found;
    }
  return nullptr;
}

bool SceneObject::ActiveInHierarchy() const {
  // -1 means not known yet. An object that is itself inactive answers 0 without asking its parent,
  // which holds whatever the parents do. Otherwise the question climbs, and each ancestor asked
  // caches its own answer.
  if (_activeInHierarchy < 0) _activeInHierarchy = _active && (!_parent || _parent->ActiveInHierarchy()) ? 1 : 0;
  return _activeInHierarchy == 1;
}

// A cached child implies a cached parent, so a subtree already forgotten needs no walk.
void SceneObject::ForgetActiveInHierarchy() {
  if (_activeInHierarchy < 0) return;
  _activeInHierarchy = -1;
  for (auto& ch : _children) ch->ForgetActiveInHierarchy();
}

void SceneObject::PropagateShown(bool shown) {
  World& w = World::Get();
  // Copy: hooks may add components.
  std::vector<Component*> comps;
  for (auto& c : _components) comps.push_back(c.get());
  for (Component* c : comps) {
    // An earlier component's hook may have requested this one's destruction.
    if (c->_destroyRequested) continue;
    if (shown) {
      if (w.Building())
        w.QueueInitialise(c);
      else
        w.InitialiseAndShow(c);
    } else if (c->_shown) {
      c->_shown = false;
      w.StopAll(c);
      World::Call(c, &Component::OnHidden);
    } else {
      // A disabled component is not shown but can still own routines, since StartRoutine looks
      // only at the object's state.
      w.StopAll(c);
    }
  }
  std::vector<SceneObject*> kids = Children();
  for (SceneObject* ch : kids)
    if (ch->_active) ch->PropagateShown(shown);
}

void SceneObject::SetActive(bool active) {
  if (_active == active) return;
  // Must be read before _active changes. Under an inactive parent both before and after are false,
  // so no hook runs.
  bool before = ActiveInHierarchy();
  _active = active;
  ForgetActiveInHierarchy();
  bool after = ActiveInHierarchy();
  if (before != after) PropagateShown(after);
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // Set before anything else, because Initialise and OnShown may ask for the object.
  raw->_object = this;
  _components.push_back(std::move(c));
  World& w = World::Get();
  w.List(raw);
  if (!ActiveInHierarchy()) return;  // Initialise waits for the first activation
  if (w.Building())
    w.QueueInitialise(raw);
  else
    w.InitialiseAndShow(raw);
}

std::vector<SceneObject*> SceneObject::Children() const {
  std::vector<SceneObject*> out;
  out.reserve(_children.size());
  for (auto& c : _children) out.push_back(c.get());
  return out;
}

// Takes one name per round: "Panel/Button" first looks for "Panel", then for "Button" among its
// children. Inactive children count, and of equal names the first is followed with no second try.
// An empty path gives null.
SceneObject* SceneObject::FindChild(std::string_view path) const {
  const SceneObject* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (auto& c : cur->_children)
      if (c->_name == part) {
        next = c.get();
        break;
      }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(cur == this ? nullptr : cur);
}


size_t SceneObject::SiblingIndex() const {
  const auto& list = _parent ? _parent->_children : _scene->_roots;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return i;
  return 0;
}

void SceneObject::SetSiblingIndex(size_t index) {
  auto& list = _parent ? _parent->_children : _scene->_roots;
  size_t cur = SiblingIndex();
  // Too large an index means the last place.
  if (index >= list.size()) index = list.size() - 1;
  if (cur == index) return;
  auto item = std::move(list[cur]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(cur));
  // The index is the final place, counted after the removal: moving A to 2 in A B C D leaves B C
  // D, then gives B C A D.
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
}

void SceneObject::SetAsLastSibling() {
  auto& list = _parent ? _parent->_children : _scene->_roots;
  SetSiblingIndex(list.size() - 1);
}
void SceneObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// An object counts as its own child here; SetParent relies on that to refuse an object as its own
// parent.
bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
  for (const SceneObject* o = this; o; o = o->_parent)
    if (o == ancestor) return true;
  return false;
}

Scene* SceneObject::GetScene() const {
  const SceneObject* o = this;
  while (o->_parent) o = o->_parent;
  return o->_scene;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
  if (parent == _parent) return;
  if (parent && parent->IsChildOf(this)) {
    Log::Error("SetParent: '" + _name + "' cannot become a child of its own descendant");
    return;
  }
  // The world pose, active state and scene all depend on the old parent, so they are read before
  // any link changes.
  Vector3 world = Position();
  float rot = Rotation();
  bool before = ActiveInHierarchy();
  Scene* scene = GetScene();
  auto& from = _parent ? _parent->_children : scene->_roots;
  std::unique_ptr<SceneObject> self;
  for (auto it = from.begin(); it != from.end(); ++it)
    if (it->get() == this) {
      self = std::move(*it);
      from.erase(it);
      break;
    }
  if (!self) return;
  if (parent) {
    _parent = parent;
    // Only roots hold a scene. Under a parent from another scene, the subtree belongs to that
    // scene from here on.
    _scene = nullptr;
    parent->_children.push_back(std::move(self));
  } else {
    _parent = nullptr;
    // Detached objects become roots of the scene they were already in.
    _scene = scene;
    scene->_roots.push_back(std::move(self));
  }
  // Has to follow the new link and precede the second question, or the old parent's answer would
  // be reused.
  ForgetActiveInHierarchy();
  if (keepWorldPosition) {
    // Converts through the new parent. Local scale is left as it was, so the size seen in the
    // world can change.
    SetPosition(world);
    SetRotation(rot);
  }
  bool after = ActiveInHierarchy();
  if (before != after) PropagateShown(after);
}

// Scales, rotates, then moves, one level at a time up to the root; z is only moved. With scale 2,
// rotation 90 and position (10, 5), the point (1, 0) becomes (2, 0), then (0, 2), then (10, 7).
Vector3 SceneObject::TransformPoint(Vector3 p) const {
  const Transform& t = _transform;
  float x = p.x * t.localScale.x, y = p.y * t.localScale.y;
  Vector3 r{x + t.localPosition.x, y + t.localPosition.y, p.z + t.localPosition.z};
  // Most objects are not turned: the interface maps every corner of every picture up its parents.
  if (t.localRotation != 0) {
    float rad = t.localRotation * math::Deg2Rad;
    float c = std::cos(rad), s = std::sin(rad);
    r = {x * c - y * s + t.localPosition.x, x * s + y * c + t.localPosition.y, r.z};
  }
  return _parent ? _parent->TransformPoint(r) : r;
}

// Undoes TransformPoint in reverse, root first: (10, 7) from the example there becomes (0, 2),
// then (2, 0), then (1, 0).
Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
  Vector3 p = _parent ? _parent->InverseTransformPoint(world) : world;
  const Transform& t = _transform;
  Vector3 d = p - t.localPosition;
  float rad = -t.localRotation * math::Deg2Rad;
  float c = std::cos(rad), s = std::sin(rad);
  float x = d.x * c - d.y * s, y = d.x * s + d.y * c;
  // A zero scale cannot be undone; using 1 avoids dividing by zero.
  float sx = t.localScale.x == 0 ? 1 : t.localScale.x, sy = t.localScale.y == 0 ? 1 : t.localScale.y;
  return {x / sx, y / sy, d.z};
}

Vector3 SceneObject::Position() const {
  return _parent ? _parent->TransformPoint(_transform.localPosition) : _transform.localPosition;
}

void SceneObject::SetPosition(Vector3 world) {
  _transform.localPosition = _parent ? _parent->InverseTransformPoint(world) : world;
}

float SceneObject::Rotation() const {
  // Plain sum of degrees, not wrapped: 270 under 180 gives 450.
  float r = _transform.localRotation;
  for (const SceneObject* o = _parent; o; o = o->_parent) r += o->_transform.localRotation;
  return r;
}

void SceneObject::SetRotation(float worldDegrees) {
  // A world angle of 90 under a parent at 30 is stored as 60.
  _transform.localRotation = worldDegrees - (_parent ? _parent->Rotation() : 0.f);
}

Vector2 SceneObject::LossyScale() const {
  // Product of the scales up the chain; rotations between the levels are not taken into account.
  Vector2 s = _transform.localScale;
  for (const SceneObject* o = _parent; o; o = o->_parent) {
    s.x *= o->_transform.localScale.x;
    s.y *= o->_transform.localScale.y;
  }
  return s;
}

std::vector<SceneObject*> Scene::RootObjects() const {
  // A copy, so callers can run hooks that add or remove roots while they loop.
  std::vector<SceneObject*> out;
  for (auto& r : _roots) out.push_back(r.get());
  return out;
}

BuildScope::BuildScope() { World::Get().BeginBuild(); }
BuildScope::~BuildScope() { World::Get().EndBuild(); }

}  // namespace platform
