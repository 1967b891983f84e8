#pragma once
// Liveness of objects and the handle code keeps to them.
#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace platform {

// What an owner hands out so callbacks and handles can tell it is gone.
using Lifetime = std::weak_ptr<const void>;

// Base of everything that callbacks can be bound to.
class Lifetimed {
 public:
  Lifetimed() : _life(std::make_shared<const int>(0)) {}
  Lifetimed(const Lifetimed&) = delete;
  Lifetimed& operator=(const Lifetimed&) = delete;
  virtual ~Lifetimed() = default;
  Lifetime GetLifetime() const { return _life; }

 private:
  std::shared_ptr<const int> _life;
};

// A handle that tests false once its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : _p(p) {
    if (p) _life = static_cast<const Lifetimed*>(p)->GetLifetime();
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& o) : _p(o.Get()), _life(o.Get() ? o.Life() : Lifetime{}) {}

  T* Get() const { return (_p && !_life.expired()) ? _p : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const {
    T* p = Get();
    assert(p && "Ref used after its target was destroyed");
    return p;
  }
  T& operator*() const { return *operator->(); }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() {
    _p = nullptr;
    _life.reset();
  }
  const Lifetime& Life() const { return _life; }

 private:
  T* _p = nullptr;
  Lifetime _life;
};

}  // namespace platform
