#pragma once
// Signals: one instance per class per context, each dispatch runs the bound commands at once.
// Declare one class per signal:
//   class SwapItemSignal : public platform::Signal<std::vector<ItemSlot>, int32_t> {};
// A signal that carries "an instance of its own command" uses std::shared_ptr<TheCommand>.
#include <functional>
#include <typeindex>
#include <vector>

#include "platform/base/Ref.h"

namespace platform {

class CommandBinder;

class SignalBase {
 public:
  SignalBase() = default;
  SignalBase(const SignalBase&) = delete;
  SignalBase& operator=(const SignalBase&) = delete;
  virtual ~SignalBase() = default;
  virtual size_t BindingCount() const = 0;

 private:
  friend class CommandBinder;
  virtual void DisconnectAll() = 0;
};

template <class... Args>
class Signal : public SignalBase {
 public:
  // Runs every bound command now, in binding order, before returning; a command may dispatch
  // further signals, which run inside this call.
  void Dispatch(const Args&... values) {
    // A copy: bindings made or dropped by the commands take effect at the next dispatch.
    std::vector<Entry> entries = _entries;
    for (auto& e : entries) {
      if (e.owner.expired()) continue;  // the context was torn down meanwhile
      e.run(values...);
    }
  }

  size_t BindingCount() const override {
    size_t n = 0;
    for (auto& e : _entries)
      if (!e.owner.expired()) ++n;
    return n;
  }

 private:
  friend class CommandBinder;
  struct Entry {
    std::type_index command;
    Lifetime owner;
    std::function<void(const Args&...)> run;
  };
  void DisconnectAll() override { _entries.clear(); }
  std::vector<Entry> _entries;
};

}  // namespace platform
