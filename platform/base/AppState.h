#pragma once
// The platform's state (the world, time, input, scenes and pending loads, tweens, the physics world,
// pointer events, the main-loop queue, the open stores): one object per kind, made on first use in
// the state set of the running application and destroyed with it at teardown, so the next start
// begins with nothing left over. Before an application starts, and in tests of the floors below it,
// the process's own set stands in.
#include <cstddef>
#include <cstdint>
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
  static void SetInstance(StateSet* set) {
    _current = set;
    ++_epoch;
  }
  // Moves on whenever the current set changes or any set lets an object go: an object found
  // before is still the current set's while it stands.
  static uint64_t Epoch() { return _epoch; }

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
  // From 1, so a kept look-up that was never made never matches.
  static inline uint64_t _epoch = 1;
};

namespace detail {
// The object AppState<T> found last, and the epoch it was found in.
template <class T>
struct KeptState {
  static constinit inline T* object = nullptr;
  static constinit inline uint64_t epoch = 0;
};
// Out of line, so the kept answer's check stays a few instructions where it is asked.
template <class T>
[[gnu::noinline]] T& FindAppState() {
  // The epoch before the look-up: should making T let anything go, the next call looks again.
  const uint64_t epoch = StateSet::Epoch();
  T& found = StateSet::Instance().Get<T>();
  KeptState<T>::object = &found;
  KeptState<T>::epoch = epoch;
  return found;
}
}  // namespace detail

// The current set's T. Asked for many times a frame (the clock above all): the one found last is
// the answer while the epoch it was found in stands.
template <class T>
T& AppState() {
  if (detail::KeptState<T>::epoch == StateSet::Epoch()) [[likely]]
    return *detail::KeptState<T>::object;
  return detail::FindAppState<T>();
}

}  // namespace platform
