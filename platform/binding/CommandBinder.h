#pragma once
// Binds signal classes to command classes within one context. The signal instance is made on
// the first binding and bound in the context's injection binder, so everything of the context
// finds the same one.
#include <concepts>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/binding/Command.h"
#include "platform/binding/InjectionBinder.h"
#include "platform/binding/Signal.h"
#include "platform/base/Log.h"

namespace platform {

namespace detail {
template <class C, class... A>
concept TakesPayload = requires(C& c, const A&... values) { c.SetPayload(values...); };
// A value that is an instance of the command's own class fills nothing.
template <class C, class... A>
constexpr bool CarriesOwnInstance =
    sizeof...(A) == 1 && (std::is_same_v<std::remove_cvref_t<A>, std::shared_ptr<C>> && ...);
}  // namespace detail

class CommandBinder {
 public:
  CommandBinder(Context& context, InjectionBinder& injections);
  CommandBinder(const CommandBinder&) = delete;
  CommandBinder& operator=(const CommandBinder&) = delete;
  ~CommandBinder();

  // Each dispatch of S makes a new C, hands it the dispatched values and executes it at once.
  // Several commands bound to one signal run in binding order.
  template <class S, class C>
  void Bind() {
    static_assert(std::is_base_of_v<SignalBase, S>, "the first class must be a signal");
    static_assert(std::is_base_of_v<Command, C>, "the second class must be a command");
    static_assert(std::is_default_constructible_v<C>, "a command is made without arguments");
    if (_tornDown) return;
    S* signal = SignalFor<S>();
    if (signal) Connect<C>(*signal, typeid(S));
  }

  // Commands that are retained now.
  size_t RetainedCount() const { return _retained.size(); }
  // The commands retained now, oldest first (tests read what a flow left waiting).
  const std::vector<std::shared_ptr<Command>>& Retained() const { return _retained; }

  // Every binding made, in binding order, and every one refused because it was made already.
  struct Binding {
    std::type_index signal;
    std::type_index command;
  };
  const std::vector<Binding>& Table() const { return _table; }
  const std::vector<Binding>& Duplicates() const { return _duplicates; }

 private:
  friend class Command;
  friend class Context;

  template <class S>
  S* SignalFor() {
    if (_injections.Has<S>()) {
      std::shared_ptr<S> shared = _injections.GetShared<S>();
      S* raw = _injections.Get<S>();
      Track(shared ? std::shared_ptr<SignalBase>(shared) : std::shared_ptr<SignalBase>(std::shared_ptr<void>{}, raw));
      return raw;
    }
    auto made = std::make_shared<S>();
    _injections.Bind<S>(made);
    Track(made);
    return made.get();
  }

  template <class C, class... A>
  void Connect(Signal<A...>& signal, std::type_index signalType) {
    static_assert(sizeof...(A) == 0 || detail::TakesPayload<C, A...> || detail::CarriesOwnInstance<C, A...>,
                  "a command bound to a signal with values takes them with SetPayload(values...)");
    std::type_index commandType(typeid(C));
    for (auto& e : signal._entries)
      if (e.command == commandType) {
        Log::Warning("command binding: " + TypeName(signalType) + " is bound to " + TypeName(commandType) + " already");
        _duplicates.push_back({signalType, commandType});
        return;
      }
    _table.push_back({signalType, commandType});
    CommandBinder* self = this;
    signal._entries.push_back({commandType, BindingsLife(), [self, commandType](const A&... values) {
                                 auto command = std::make_shared<C>();
                                 self->Prepare(*command);
                                 if constexpr (detail::TakesPayload<C, A...>) command->SetPayload(values...);
                                 self->Run(command, commandType);
                               }});
  }

  void Track(std::shared_ptr<SignalBase> signal);
  Lifetime BindingsLife() const;
  void Prepare(Command& command);
  void Run(const std::shared_ptr<Command>& command, std::type_index type);
  void Keep(const std::shared_ptr<Command>& command);
  void ReleaseCommand(Command& command);
  void ScheduleFree();
  // Signals stop running commands; retained commands are restored.
  void TearDown();

  Context& _context;
  InjectionBinder& _injections;
  std::shared_ptr<const int> _bindingsLife = std::make_shared<const int>(0);
  std::vector<std::shared_ptr<SignalBase>> _signals;
  std::vector<std::shared_ptr<Command>> _retained;
  // Released commands are freed at the end of the frame, never inside a call of their own.
  std::vector<std::shared_ptr<Command>> _released;
  std::vector<Binding> _table;
  std::vector<Binding> _duplicates;
  bool _freeScheduled = false;
  bool _tornDown = false;
};

}  // namespace platform
