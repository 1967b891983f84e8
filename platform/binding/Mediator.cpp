#include "platform/binding/Mediator.h"

#include "platform/binding/Context.h"

namespace platform {

namespace detail {
MediatorSeed g_mediatorSeed;
}

Mediator::Mediator() {
  detail::MediatorSeed& seed = detail::g_mediatorSeed;
  if (seed.context) {
    _view = Ref<View>(seed.view);
    _context = seed.context;
    _contextLife = seed.context->GetLifetime();
  }
  seed = {};
}

Context* Mediator::GetContext() const {
  if (!_context || _contextLife.expired() || _context->IsTornDown()) return nullptr;
  return _context;
}

InjectionBinder* Mediator::Injections() const {
  Context* c = GetContext();
  return c ? &c->GetInjectionBinder() : nullptr;
}

}  // namespace platform
