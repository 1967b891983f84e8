#pragma once
// Deferred calls bound to an owner: dropped, never called, once the owner is gone. A call with no
// owner at all is refused with a log line, so a forgotten owner shows instead of running late.
#include <cstddef>
#include <functional>
#include <utility>

#include "platform/core/Ref.h"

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

class Callbacks {
 public:
  // After the current frame has been drawn; scheduled during that pass, at the end of the next frame.
  static void AtEndOfFrame(const Lifetimed* owner, std::function<void()> fn);
  // After `seconds` of game time (real time when `unscaled`), checked once per frame after Tick.
  static void After(const Lifetimed* owner, float seconds, std::function<void()> fn, bool unscaled = false);
  static void AtEndOfFrame(Lifetime owner, std::function<void()> fn);
  static void After(Lifetime owner, float seconds, std::function<void()> fn, bool unscaled = false);
  // Drops every pending timer and end-of-frame call of this owner.
  static void Cancel(const Lifetimed* owner);
};

}  // namespace platform
