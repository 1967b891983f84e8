#pragma once
// A binding context built headless for tests: a context view with its packages on one root, views
// registered under it, signals dispatched, and the mediators and retained commands read back; and
// the check of a context's binding tables that every package's test runs.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/binding/Context.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/HeadlessApp.h"

namespace platform::testing {

// A context view that makes a plain context when created and starts it at its first frame, for a
// package tested on its own.
class PlainContextView : public ContextView {
 protected:
  void Initialise() override { CreateContext<Context>(*this); }
  void OnFirstFrame() override { StartContext(); }
};

// What is wrong with a context's tables, one line each: a signal bound to no command, a binding made
// twice, a view class bound to a mediator with no view of that class under `root` (inactive ones
// count). Empty when the tables are sound.
std::vector<std::string> BindingTableProblems(Context& context, const SceneObject& root);

class ContextFixture {
 public:
  explicit ContextFixture(HeadlessOptions options = {});
  ContextFixture(const ContextFixture&) = delete;
  ContextFixture& operator=(const ContextFixture&) = delete;

  // The root `name` with a context view of class V and one package of each class P, built as a
  // scene; `more` adds what else the scene holds (its views) under the root. One frame runs, so a
  // context view that starts at its first frame has started, and the views built with it are mediated.
  template <class V, class... P>
  V* Build(const std::string& name = "Context", const std::function<void(SceneObject& root)>& more = {}) {
    V* view = nullptr;
    _app.BuildScene(
        [&](Scene&) {
          SceneObject* root = SceneObject::Create(name);
          view = root->AddComponent<V>();
          (root->AddComponent<P>(), ...);
          if (more) more(*root);
          _root = Ref<SceneObject>(root);
        },
        name);
    _contextView = Ref<ContextView>(view);
    _app.Step();
    return view;
  }

  SceneObject* Root() const { return _root.Get(); }
  // Null before Build and once the context has been torn down.
  Context* GetContext() const;

  // A view of class V on a new object under `parent` (the root when null), after the frame in which
  // it starts and registers.
  template <class V>
  V* AddView(const std::string& name, SceneObject* parent = nullptr) {
    SceneObject* o = SceneObject::Create(name, parent ? parent : Root());
    V* view = o->AddComponent<V>();
    _app.Step();
    return view;
  }

  template <class S>
  S* Signal() const {
    Context* c = GetContext();
    return c ? c->Get<S>() : nullptr;
  }
  // Dispatches the context's S; false when the context has no S.
  template <class S, class... A>
  bool Dispatch(const A&... values) {
    S* s = Signal<S>();
    if (!s) return false;
    s->Dispatch(values...);
    return true;
  }

  // The mediator of class M on the view's object, or null.
  template <class M>
  static M* MediatorOf(const View* view) {
    return view && view->Object() ? view->Object()->GetComponent<M>() : nullptr;
  }

  // The retained commands of class C, oldest first.
  template <class C>
  std::vector<std::shared_ptr<C>> Retained() const {
    std::vector<std::shared_ptr<C>> out;
    if (Context* c = GetContext())
      for (const auto& command : c->GetCommandBinder().Retained())
        if (auto typed = std::dynamic_pointer_cast<C>(command)) out.push_back(std::move(typed));
    return out;
  }
  size_t RetainedCount() const;

  std::vector<std::string> BindingTableProblems() const;

  void Step(int frames = 1) { _app.Step(frames); }
  HeadlessApp& App() { return _app; }

 private:
  HeadlessApp _app;
  Ref<SceneObject> _root;
  Ref<ContextView> _contextView;
};

// The check of one package's tables on its own: a started plain context with the package P, and the
// views `views` builds under the root (the screen the package binds).
template <class P>
std::vector<std::string> PackageBindingProblems(const std::function<void(SceneObject& root)>& views = {}) {
  ContextFixture fixture;
  fixture.Build<PlainContextView, P>(TypeName(typeid(P)), views);
  return fixture.BindingTableProblems();
}

}  // namespace platform::testing
