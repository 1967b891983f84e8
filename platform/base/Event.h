#pragma once
// A class-wide multicast event. Every listener is bound to an owner and is dropped, never called,
// once the owner is gone; so listeners that are never removed stay safe.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Ref.h"

namespace platform {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  uint64_t Add(const Lifetimed* owner, Handler fn) { return Add(owner ? owner->GetLifetime() : Lifetime{}, std::move(fn)); }
  uint64_t Add(Lifetime owner, Handler fn) {
    if (owner.expired()) return 0;
    uint64_t id = ++_nextId;
    _listeners.push_back(Listener{std::move(owner), std::move(fn), id});
    return id;
  }
  void Remove(uint64_t id) {
    std::erase_if(_listeners, [id](const Listener& l) { return l.id == id; });
  }
  void RemoveAll(const Lifetimed* owner) {
    auto life = owner->GetLifetime().lock();
    std::erase_if(_listeners, [&](const Listener& l) { return l.owner.expired() || l.owner.lock() == life; });
  }
  void Clear() { _listeners.clear(); }

  // Listeners added during the call are not called this time.
  void Invoke(Args... args) {
    std::erase_if(_listeners, [](const Listener& l) { return l.owner.expired(); });
    std::vector<Listener> snapshot = _listeners;
    for (auto& l : snapshot) {
      if (l.owner.expired()) continue;
      l.fn(args...);
    }
  }
  size_t Count() const {
    size_t n = 0;
    for (auto& l : _listeners)
      if (!l.owner.expired()) ++n;
    return n;
  }

 private:
  struct Listener {
    Lifetime owner;
    Handler fn;
    uint64_t id;
  };
  std::vector<Listener> _listeners;
  uint64_t _nextId = 0;
};

}  // namespace platform
