#pragma once
// A function bound to its owner, and the test for a call that names no owner at all.
#include <cstddef>
#include <functional>
#include <utility>

#include "platform/base/Ref.h"

namespace platform {

namespace detail {
// True for a default Lifetime (no owner was given), as opposed to one whose owner has gone.
inline bool NoOwner(const Lifetime& owner) {
  Lifetime none;
  return !owner.owner_before(none) && !none.owner_before(owner);
}
void LogOwnerless(const char* what);
}  // namespace detail

// A function bound to its owner. Calling it once the owner is gone does nothing; it is how every
// answer that comes later (services, loads, timers) reaches the code that asked.
template <class Sig>
class Callback;

template <class... A>
class Callback<void(A...)> {
 public:
  using Function = std::function<void(A...)>;

  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(const Lifetimed* owner, Function fn) : Callback(owner ? owner->GetLifetime() : Lifetime{}, std::move(fn)) {}
  Callback(Lifetime owner, Function fn) : _owner(std::move(owner)), _fn(std::move(fn)) {
    if (_fn && detail::NoOwner(_owner)) {
      detail::LogOwnerless("callback");
      _fn = nullptr;
    }
  }

  // Something was given to call (its owner may have gone since).
  explicit operator bool() const { return static_cast<bool>(_fn); }
  bool Alive() const { return _fn && !_owner.expired(); }
  const Lifetime& Owner() const { return _owner; }
  void operator()(A... args) const {
    if (Alive()) _fn(args...);
  }

 private:
  Lifetime _owner;
  Function _fn;
};

}  // namespace platform
