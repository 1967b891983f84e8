#pragma once
// The slots behind single instances: SingleInstance for components, ServiceSlot for services.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/base/Ref.h"

namespace platform {

// The one instance of a component class, behind its static Instance(): claimed when the component
// is made, released when it goes only if it still points at the one going (a newer one may have
// claimed it meanwhile). It holds the object's lifetime too, so an object freed without releasing
// it (a scene torn down past its hooks) is never answered.
template <class T>
class SingleInstance {
 public:
  T* Get() const { return _current.Get(); }
  void Claim(T* self) { _current = Ref<T>(self); }
  void Release(const T* self) {
    if (!_current || _current.Get() == self) _current.Reset();
  }

 private:
  Ref<T> _current;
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

// The one slot type behind every service's Instance(): a stand-in lent with SetInstance while its
// lease lives (a fake, the window's backend), the latest one first; else the one installed with
// SetInstance (start-up or a test; nullptr brings a fresh local one on the next use); else the local
// one, made on first use. A lease that ends takes only its own object out, so the slot never points
// at an object that has gone.
template <class T, class Local = T>
class ServiceSlot {
 public:
  static T& Get() {
    return Get([] { return std::make_shared<Local>(); });
  }
  template <class MakeLocal>
  static T& Get(MakeLocal&& makeLocal) {
    if (!_lent.empty()) return *_lent.back();
    if (!_installed) _installed = makeLocal();
    return *_installed;
  }
  // As Get, but the local one is made for `place` (the data folder's number): in another place
  // makeLocal is asked again, and may hand back one it kept. An installed one stays for any place.
  template <class MakeLocal>
  static T& GetFor(uint64_t place, MakeLocal&& makeLocal) {
    if (!_lent.empty()) return *_lent.back();
    if (!_installed || (_madeFor != 0 && _madeFor != place)) {
      _installed = makeLocal();
      _madeFor = place;
    }
    return *_installed;
  }
  static void Install(std::shared_ptr<T> instance) {
    _installed = std::move(instance);
    _madeFor = 0;
  }
  static Lease Lend(T* instance) {
    if (!instance) return {};
    _lent.push_back(instance);
    return Lease(&End, instance);
  }
  // The one in use, without making the local one; null when there is none yet.
  static T* Peek() { return _lent.empty() ? _installed.get() : _lent.back(); }

 private:
  static void End(const void* instance) {
    auto it = std::find(_lent.rbegin(), _lent.rend(), static_cast<const T*>(instance));
    if (it != _lent.rend()) _lent.erase(std::next(it).base());
  }
  static inline std::vector<T*> _lent;
  static inline std::shared_ptr<T> _installed;
  static inline uint64_t _madeFor = 0;  // the place the local one was made for; 0: not made here
};

}  // namespace platform
