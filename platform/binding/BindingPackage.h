#pragma once
// A binding package: a component on a context's root or beneath it that makes the context's
// bindings. The context calls its steps, package by package in hierarchy order.
#include "platform/core/SceneObject.h"

namespace platform {

class CommandBinder;
class InjectionBinder;
class MediationBinder;
class Context;

class BindingPackage : public Component {
 protected:
  friend class Context;
  virtual void MapBindings([[maybe_unused]] CommandBinder& commandBinder,
                           [[maybe_unused]] InjectionBinder& injectionBinder,
                           [[maybe_unused]] MediationBinder& mediationBinder) {}
  // After every package of the context has bound.
  virtual void PostBindings([[maybe_unused]] CommandBinder& commandBinder,
                            [[maybe_unused]] InjectionBinder& injectionBinder,
                            [[maybe_unused]] MediationBinder& mediationBinder) {}
  virtual void Launch([[maybe_unused]] InjectionBinder& injectionBinder) {}
};

}  // namespace platform
