#pragma once
// A view: a component that registers with the context of the nearest context view above it
// (its own object first). A view whose class is bound to a mediator class then gets a new
// mediator on its object.
//
// By default a view registers when it starts, at its first frame (so a view under an inactive
// object waits for its first active frame, and one built with the scene meets a context that has
// started), and leaves its context when it is destroyed. A subclass that overrides these hooks
// calls View::OnFirstFrame / View::OnDestroyed, or calls RegisterWithContext and
// RemoveFromContext itself where its own order needs them.
#include <typeindex>

#include "platform/binding/InjectionBinder.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {

class Context;
class ContextView;

class View : public Component {
 public:
  // Registers with the nearest context view above; false when there is none. Registering twice
  // does nothing.
  bool RegisterWithContext();
  // Leaves the context: the mediator's OnRemove runs and the mediator goes.
  void RemoveFromContext();
  bool IsRegistered() const { return _registered; }

  // The context of the context view it registered with; null before its context exists and
  // after it has been torn down.
  Context* GetContext() const;
  template <class T>
  T* Get() const {
    InjectionBinder* binder = Injections();
    if (!binder) {
      detail::LogNoContext(typeid(T), "a view");
      return nullptr;
    }
    return binder->Get<T>();
  }

 protected:
  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  bool Register();
  InjectionBinder* Injections() const;

  Ref<ContextView> _contextView;
  bool _registered = false;
};

}  // namespace platform
