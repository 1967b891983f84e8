#pragma once
// The platform's state (the world, time, input, scenes and pending loads, tweens, the physics world,
// pointer events, the main-loop queue, the open stores): one object per kind, made on first use in
// the state set of the running application and destroyed with it at teardown, so the next start
// begins with nothing left over. Before an application starts, and in tests of the floors below it,
// the process's own set stands in.
#include <cstddef>
#include <vector>

namespace platform {

class StateSet {
 public:
  StateSet() = default;
  StateSet(const StateSet&) = delete;
  StateSet& operator=(const StateSet&) = delete;
  ~StateSet() { Clear(); }

  template <class T>
  T& Get() {
    const size_t i = IndexOf<T>();
    if (i < _objects.size() && _objects[i]) return *static_cast<T*>(_objects[i]);
    return Make<T>(i);
  }
  // Destroys every object, the newest first. One that a destructor makes meanwhile goes too.
  void Clear();
  size_t Count() const { return _made.size(); }

  // The running application's set, else the process's.
  static StateSet& Instance() { return _current ? *_current : Process(); }
  // Only the application sets this (at start, and null at teardown).
  static void SetInstance(StateSet* set) { _current = set; }

 private:
  template <class T>
  static size_t IndexOf() {
    static const size_t index = _kinds++;
    return index;
  }
  template <class T>
  T& Make(size_t i) {
    if (_objects.size() <= i) _objects.resize(i + 1, nullptr);
    T* made = new T();
    _objects[i] = made;
    _made.push_back(Made{i, [](void* p) { delete static_cast<T*>(p); }});
    return *made;
  }
  static StateSet& Process();

  struct Made {
    size_t index;
    void (*destroy)(void*);
  };
  std::vector<void*> _objects;
  std::vector<Made> _made;
  static inline size_t _kinds = 0;
  static inline StateSet* _current = nullptr;
};

// The current set's T.
template <class T>
T& AppState() {
  return StateSet::Instance().Get<T>();
}

}  // namespace platform
