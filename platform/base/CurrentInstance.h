#pragma once
// The slots behind the single instances of services and stores.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// Current()/SetCurrent() (or Shared()/SetShared()): whatever start-up or a test put there, else the
// default one, made on first use.
template <class T, class Holder = std::shared_ptr<T>>
class CurrentInstance {
 public:
  template <class MakeDefault>
  static T& Get(MakeDefault&& makeDefault) {
    auto& slot = Slot();
    if (!slot) slot = makeDefault();
    return *slot;
  }
  static void Set(Holder instance) { Slot() = std::move(instance); }
  // The one in use, without making the default; null when there is none yet.
  static T* Peek() { return Slot().get(); }

 private:
  static Holder& Slot() {
    static Holder current;
    return current;
  }
};

// The one instance of a component class, behind its static Instance(): claimed when the component
// is made, released when it goes only if it still points at the one going (a newer one may have
// claimed it meanwhile).
template <class T>
class SingleInstance {
 public:
  T* Get() const { return _current; }
  void Claim(T* self) { _current = self; }
  void Release(const T* self) {
    if (_current == self) _current = nullptr;
  }

 private:
  T* _current = nullptr;
};

// Undoes one Lend when it goes, in whatever order the leases end.
class [[nodiscard]] Lease {
 public:
  Lease() = default;
  Lease(void (*end)(const void*), const void* lent) : _end(end), _lent(lent) {}
  Lease(Lease&& o) noexcept : _end(std::exchange(o._end, nullptr)), _lent(o._lent) {}
  Lease& operator=(Lease&& o) noexcept {
    if (this != &o) {
      End();
      _end = std::exchange(o._end, nullptr);
      _lent = o._lent;
    }
    return *this;
  }
  Lease(const Lease&) = delete;
  Lease& operator=(const Lease&) = delete;
  ~Lease() { End(); }

 private:
  void End() {
    if (auto end = std::exchange(_end, nullptr)) end(_lent);
  }
  void (*_end)(const void*) = nullptr;
  const void* _lent = nullptr;
};

// The slot behind Instance()/SetInstance(): an object that stands in for the service while its
// lease lives (a fake, the window's backend), the latest one first, else the local one, a static
// made on first use. A lease that ends takes only its own object out, so a slot never points at an
// object that has gone.
template <class T, class Local>
class LentInstance {
 public:
  static T& Get() { return _lent.empty() ? static_cast<T&>(LocalOne()) : *_lent.back(); }
  static Lease Lend(T* instance) {
    if (!instance) return {};
    _lent.push_back(instance);
    return Lease(&End, instance);
  }
  static Local& LocalOne() {
    static Local local;
    return local;
  }

 private:
  static void End(const void* instance) {
    auto it = std::find(_lent.rbegin(), _lent.rend(), static_cast<const T*>(instance));
    if (it != _lent.rend()) _lent.erase(std::next(it).base());
  }
  static inline std::vector<T*> _lent;
};

}  // namespace platform
