/*
 * Finds mediator factories by the view's most derived class, so a binding made for a base class
 * never matches a subclass.
 */
#include "platform/binding/MediationBinder.h"

namespace platform {

bool MediationBinder::HasBinding(const View& view) const {
  auto it = _bindings.find(typeid(view));
  return it != _bindings.end() && !it->second.empty();
}

std::vector<MediationBinder::Factory> MediationBinder::For(const View& view) const {
  auto it = _bindings.find(typeid(view));
  return it == _bindings.end() ? std::vector<Factory>{} : it->second;
}

}  // namespace platform
