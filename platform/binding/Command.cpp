#include "platform/binding/Command.h"

#include "platform/binding/CommandBinder.h"
#include "platform/binding/Context.h"

namespace platform {

Context* Command::GetContext() const {
  if (!_context || _contextLife.expired() || _context->IsTornDown()) return nullptr;
  return _context;
}

InjectionBinder* Command::Injections() const {
  Context* c = GetContext();
  return c ? &c->GetInjectionBinder() : nullptr;
}

CommandBinder* Command::Binder() const {
  Context* c = GetContext();
  return c ? &c->GetCommandBinder() : nullptr;
}

void Command::Retain() {
  _retained = true;
  if (CommandBinder* binder = Binder())
    if (auto self = weak_from_this().lock()) binder->Keep(self);
}

void Command::Release() {
  _retained = false;
  if (CommandBinder* binder = Binder())
    binder->ReleaseCommand(*this);
  else
    Restore();
}

void Command::Restore() {
  _context = nullptr;
  _contextLife.reset();
  _clean = true;
}

}  // namespace platform
