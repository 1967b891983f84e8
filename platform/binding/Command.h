#pragma once
// A command: made anew by each dispatch of its signal, handed the dispatched values through
// SetPayload(values...) when it has one, then executed at once. Without Retain it ends when
// Execute returns; a retained command lives on until it calls Release.
#include <memory>
#include <typeindex>

#include "platform/binding/InjectionBinder.h"
#include "platform/base/Ref.h"

namespace platform {

class Context;
class CommandBinder;

// Lifetimed, so delayed callbacks can be bound to a retained command and die with it.
class Command : public Lifetimed, public std::enable_shared_from_this<Command> {
 public:
  Command() = default;
  ~Command() override = default;

  virtual void Execute() = 0;
  // Keeps the command alive after Execute has returned, until Release.
  virtual void Retain();
  // Ends the command: no longer retained, and restored (its context is withdrawn, it is clean).
  virtual void Release();
  // The restore step of Release: withdraws the context and marks the command clean.
  void Restore();

  bool IsRetained() const { return _retained; }
  // True once the command has been restored; a command that is running or retained is not clean.
  bool IsClean() const { return _clean; }

  // The context that made the command; null once restored or once that context is gone.
  Context* GetContext() const;
  // An instance of the context (a signal, a store), or null with a log line.
  template <class T>
  T* Get() const {
    InjectionBinder* binder = Injections();
    if (!binder) {
      detail::LogNoContext(typeid(T), "a command");
      return nullptr;
    }
    return binder->Get<T>();
  }

 private:
  friend class CommandBinder;
  InjectionBinder* Injections() const;
  CommandBinder* Binder() const;

  Context* _context = nullptr;
  Lifetime _contextLife;
  bool _retained = false;
  bool _clean = false;
};

}  // namespace platform
