/*
 * Ties a view's registration to its component hooks and finds the context through the root it
 * registered with, so a view that is not registered gets null from both lookups.
 */
#include "platform/binding/View.h"

#include "platform/binding/Context.h"
#include "platform/binding/ContextView.h"
#include "platform/base/Log.h"

namespace platform {

void View::OnFirstFrame() { Register(); }

void View::OnDestroyed() { RemoveFromContext(); }

bool View::RegisterWithContext() { return Register(); }

bool View::Register() {
  if (_registered) return true;
  ContextView* root = Object() ? Object()->GetComponentInParent<ContextView>() : nullptr;
  if (!root) {
    Log::Warning("view '" + Name() + "' has no context view above it");
    return false;
  }
  // Set before the root is called, so a nested Register during that call returns true at once and
  // cannot register the view twice.
  _registered = true;
  _contextView = Ref<ContextView>(root);
  root->Register(*this);
  return true;
}

void View::RemoveFromContext() {
  if (!_registered) return;
  _registered = false;
  if (ContextView* root = _contextView.Get()) root->Unregister(*this);
  _contextView.Reset();
}

Context* View::GetContext() const {
  ContextView* root = _contextView.Get();
  return root ? root->GetContext() : nullptr;
}

InjectionBinder* View::Injections() const {
  Context* c = GetContext();
  return c ? &c->GetInjectionBinder() : nullptr;
}

}  // namespace platform
