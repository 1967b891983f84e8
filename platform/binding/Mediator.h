#pragma once
// A mediator: the component the context attaches to a registering view's object. It is given its
// view and its context before any of its hooks runs; OnRegister follows, OnRemove runs when its
// view goes or its context is torn down.
#include <typeindex>

#include "platform/binding/InjectionBinder.h"
#include "platform/binding/View.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {

class Context;

class Mediator : public Component {
 public:
  View* GetView() const { return _view.Get(); }
  // Null once its context has been torn down.
  Context* GetContext() const;
  template <class T>
  T* Get() const {
    InjectionBinder* binder = Injections();
    if (!binder) {
      detail::LogNoContext(typeid(T), "a mediator");
      return nullptr;
    }
    return binder->Get<T>();
  }
  bool IsRemoved() const { return _removed; }

 protected:
  virtual void OnRegister() {}
  virtual void OnRemove() {}

 private:
  friend class Context;
  InjectionBinder* Injections() const;
  void Seed(View* view, Context* context);

  Ref<View> _view;
  Context* _context = nullptr;
  Lifetime _contextLife;
  bool _registered = false;
  bool _removed = false;
};

// A mediator of one view class; the mediation binder checks at compile time that the view
// class bound to it fits.
template <class V>
class MediatorOf : public Mediator {
 public:
  using ViewType = V;
  V* GetView() const { return static_cast<V*>(Mediator::GetView()); }
};

}  // namespace platform
