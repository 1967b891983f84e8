/*
 * Hands a mediator its view and context; the raw context pointer is followed only after the
 * lifetime token shows the context still exists.
 */
#include "platform/binding/Mediator.h"

#include "platform/binding/Context.h"

namespace platform {

void Mediator::Seed(View* view, Context* context) {
  _view = Ref<View>(view);
  _context = context;
  _contextLife = context->GetLifetime();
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
