#include "platform/binding/CommandBinder.h"

#include <algorithm>
#include <exception>

#include "platform/binding/Context.h"
#include "platform/core/Callbacks.h"

namespace platform {

CommandBinder::CommandBinder(Context& context, InjectionBinder& injections)
    : _context(context), _injections(injections) {}

CommandBinder::~CommandBinder() = default;

void CommandBinder::Track(std::shared_ptr<SignalBase> signal) {
  for (auto& s : _signals)
    if (s.get() == signal.get()) return;
  _signals.push_back(std::move(signal));
}

Lifetime CommandBinder::BindingsLife() const { return _bindingsLife; }

void CommandBinder::Prepare(Command& command) {
  command._context = &_context;
  command._contextLife = _context.GetLifetime();
  command._clean = false;
  command._retained = false;
}

void CommandBinder::Run(const std::shared_ptr<Command>& command, std::type_index type) {
  // No failure leaves the command running forever or reaches the dispatcher.
  bool failed = false;
  try {
    command->Execute();
  } catch (const std::exception& e) {
    failed = true;
    Log::Error("<color=red>" + TypeName(type) + " failed: " + e.what() + "</color>");
  } catch (...) {
    failed = true;
    Log::Error("<color=red>" + TypeName(type) + " failed</color>");
  }
  if (failed) command->_retained = false;
  if (!command->IsRetained()) ReleaseCommand(*command);
  // Released during its own Execute (a request answered at once): its code has returned, so it
  // can go now instead of at the end of the frame.
  if (command->IsClean())
    std::erase_if(_released, [&](const std::shared_ptr<Command>& c) { return c == command; });
}

void CommandBinder::Keep(const std::shared_ptr<Command>& command) {
  if (_tornDown) return;
  for (auto& c : _retained)
    if (c == command) return;
  _retained.push_back(command);
}

void CommandBinder::ReleaseCommand(Command& command) {
  if (command._retained) return;
  auto it = std::find_if(_retained.begin(), _retained.end(), [&](auto& c) { return c.get() == &command; });
  if (it != _retained.end()) {
    _released.push_back(std::move(*it));
    _retained.erase(it);
    ScheduleFree();
  }
  if (!command._clean) command.Restore();
}

void CommandBinder::ScheduleFree() {
  if (_freeScheduled) return;
  _freeScheduled = true;
  Callbacks::AtEndOfFrame(_context.GetLifetime(), [this] {
    _freeScheduled = false;
    auto dead = std::move(_released);
    _released.clear();
  });
}

void CommandBinder::TearDown() {
  if (_tornDown) return;
  _tornDown = true;
  _bindingsLife.reset();
  for (auto& s : _signals) s->DisconnectAll();
  auto retained = std::move(_retained);
  _retained.clear();
  for (auto& c : retained) {
    c->_retained = false;
    if (!c->_clean) c->Restore();
    _released.push_back(std::move(c));
  }
}

}  // namespace platform
