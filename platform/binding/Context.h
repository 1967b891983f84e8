#pragma once
// A scene's context: its binders, its views and their mediators. Made by a ContextView over
// itself; starting runs, in this order: the core binders, the map bindings (the framework's,
// then each package's), the post-bindings (the views that registered early get their mediators,
// then each package's), the launch (each package's) and last the start signal.
//
// Typical use (one class each):
//   class HubContext : public platform::SignalContext<StartHubSignal, StartHubCommand> {
//    public: using SignalContext::SignalContext; };
//   class HubContextView : public platform::ContextView {
//    protected: void Initialise() override { CreateContext<HubContext>(*this); }
//               void OnFirstFrame() override { StartContext(); } };
#include <memory>
#include <vector>

#include "platform/binding/BindingPackage.h"
#include "platform/binding/CommandBinder.h"
#include "platform/binding/ContextView.h"
#include "platform/binding/InjectionBinder.h"
#include "platform/binding/MediationBinder.h"
#include "platform/binding/Mediator.h"
#include "platform/binding/Signal.h"
#include "platform/binding/View.h"
#include "platform/base/Log.h"
#include "platform/base/Ref.h"

namespace platform {

class Context : public Lifetimed {
 public:
  // Takes the root and collects its packages; never starts.
  explicit Context(ContextView& root);
  ~Context() override;
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  // Runs the whole start once; the launch follows the bindings at once.
  void Start();
  bool IsStarted() const { return _started; }
  // True from the beginning of the teardown on.
  bool IsClosing() const { return _closing; }
  bool IsTornDown() const { return _tornDown; }

  ContextView& Root() const { return _root; }
  CommandBinder& GetCommandBinder() { return _commandBinder; }
  InjectionBinder& GetInjectionBinder() { return _injectionBinder; }
  MediationBinder& GetMediationBinder() { return _mediationBinder; }

  // The single instance of T in this context (signals included), or null with a log line.
  template <class T>
  T* Get() const {
    return _injectionBinder.Get<T>();
  }

  // Registered views, the early ones included, and the live mediators.
  size_t ViewCount() const;
  size_t MediatorCount() const;

 protected:
  // The last step of the launch.
  virtual void DispatchStartSignal() {}

 private:
  friend class ContextView;
  struct ViewEntry {
    Ref<View> view;
    std::vector<Ref<Mediator>> mediators;
    bool mediated = false;
    bool removed = false;
  };
  void AddView(View& view);
  void RemoveView(View& view);
  void Mediate(const std::shared_ptr<ViewEntry>& entry);
  void TearDown();
  static void RemoveOne(Mediator& mediator);
  template <class F>
  bool EachPackage(const char* step, F&& call);

  ContextView& _root;
  InjectionBinder _injectionBinder;
  CommandBinder _commandBinder;
  MediationBinder _mediationBinder;
  std::vector<std::shared_ptr<ViewEntry>> _views;
  bool _starting = false;
  bool _mediating = false;
  bool _started = false;
  bool _closing = false;
  bool _tornDown = false;
};

// A context whose launch ends by dispatching StartSignal with a new StartCommand as its value
// (StartSignal is a Signal<std::shared_ptr<StartCommand>>). One of its packages binds the signal.
template <class StartSignal, class StartCommand>
class SignalContext : public Context {
 public:
  using Context::Context;

 protected:
  void DispatchStartSignal() override {
    if (!GetInjectionBinder().template Has<StartSignal>()) {
      Log::Error("context of '" + Root().Name() + "': no package bound the start signal " +
                 TypeName(typeid(StartSignal)));
      return;
    }
    GetInjectionBinder().template Get<StartSignal>()->Dispatch(std::make_shared<StartCommand>());
  }
};

}  // namespace platform
