#pragma once
// A class-wide multicast event. Every listener is bound to an owner and is dropped, never called,
// once the owner is gone; so listeners that are never removed stay safe.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Ref.h"

namespace platform {

namespace detail {
void LogProviderWithoutOwner();
}

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  uint64_t Add(const Lifetimed* owner, Handler fn) { return Add(owner ? owner->GetLifetime() : Lifetime{}, std::move(fn)); }
  uint64_t Add(Lifetime owner, Handler fn) {
    if (owner.expired()) return 0;
    uint64_t id = ++_nextId;
    _listeners.push_back(std::make_shared<Listener>(Listener{std::move(owner), std::move(fn), id}));
    return id;
  }
  void Remove(uint64_t id) {
    std::erase_if(_listeners, [id](const ListenerPtr& l) { return l->id == id; });
  }
  void RemoveAll(const Lifetimed* owner) {
    auto life = owner->GetLifetime().lock();
    std::erase_if(_listeners, [&](const ListenerPtr& l) { return l->owner.expired() || l->owner.lock() == life; });
  }
  void Clear() { _listeners.clear(); }

  // Listeners added during the call are not called this time.
  void Invoke(Args... args) {
    // Each listener is held while it runs, so one removed meanwhile (even by itself) stays whole
    // until it returns. A single listener, the usual case, needs no copied list.
    if (_listeners.size() == 1) {
      const ListenerPtr only = _listeners.front();
      if (only->owner.expired()) _listeners.clear();
      else only->fn(args...);
      return;
    }
    std::erase_if(_listeners, [](const ListenerPtr& l) { return l->owner.expired(); });
    const std::vector<ListenerPtr> snapshot = _listeners;
    for (const auto& l : snapshot) {
      if (l->owner.expired()) continue;
      l->fn(args...);
    }
  }
  size_t Count() const {
    size_t n = 0;
    for (const auto& l : _listeners)
      if (!l->owner.expired()) ++n;
    return n;
  }

 private:
  struct Listener {
    Lifetime owner;
    Handler fn;
    uint64_t id;
  };
  // Shared: a dispatch holds the ones it calls without copying their functions.
  using ListenerPtr = std::shared_ptr<Listener>;
  std::vector<ListenerPtr> _listeners;
  uint64_t _nextId = 0;
};

// One owner-bound slot through which a higher floor answers a lower one (the lower one asks, the
// higher one installs the answer while it exists). The latest Set wins; the slot empties itself when
// its owner goes. Calling an empty slot gives R{} and does nothing else.
template <class Sig>
class Provider;

template <class R, class... Args>
class Provider<R(Args...)> {
 public:
  using Function = std::function<R(Args...)>;

  // No owner: refused with a log line, the slot stays as it was.
  void Set(const Lifetimed* owner, Function fn) {
    if (!owner) return detail::LogProviderWithoutOwner();
    Set(owner->GetLifetime(), std::move(fn));
  }
  void Set(Lifetime owner, Function fn) {
    _owner = std::move(owner);
    _fn = std::move(fn);
  }
  void Clear() {
    _owner.reset();
    _fn = nullptr;
  }
  // Empties the slot only if `owner` set it (a newer owner's answer stays).
  void Clear(const Lifetimed* owner) {
    if (owner && !_owner.owner_before(owner->GetLifetime()) && !owner->GetLifetime().owner_before(_owner)) Clear();
  }
  explicit operator bool() const { return _fn && !_owner.expired(); }
  R operator()(Args... args) const {
    if (!*this) return R();
    return _fn(args...);
  }

 private:
  Lifetime _owner;
  Function _fn;
};

}  // namespace platform
