#include "platform/binding/Context.h"

#include <algorithm>
#include <exception>
#include <string>

namespace platform {

namespace {

// No failure of a hook crosses into the framework: it is logged and the start goes on.
template <class F>
void Guarded(const std::string& what, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error("<color=red>" + what + " failed: " + e.what() + "</color>");
  } catch (...) {
    Log::Error("<color=red>" + what + " failed</color>");
  }
}

}  // namespace

Context::Context(ContextView& root) : _root(root), _commandBinder(*this, _injectionBinder) {
  // Active packages only, the root's own first, then each child's subtree in order.
  root.Packages.clear();
  if (SceneObject* object = root.Object())
    for (BindingPackage* p : object->GetComponentsInChildren<BindingPackage>(false)) root.Packages.emplace_back(p);
}

Context::~Context() {
  _closing = _tornDown = true;
  _commandBinder.TearDown();
}

template <class F>
bool Context::EachPackage(const char* step, F&& call) {
  // A copy: hooks may change the list; a package destroyed meanwhile is skipped.
  std::vector<Ref<BindingPackage>> packages = _root.Packages;
  for (auto& ref : packages) {
    BindingPackage* p = ref.Get();
    if (!p) continue;
    Guarded(TypeName(typeid(*p)) + "." + step, [&] { call(*p); });
    if (_closing) return false;  // a hook tore the scene down
  }
  return !_closing;
}

void Context::Start() {
  if (_closing) {
    Log::Warning("context of '" + _root.Name() + "' is torn down and cannot start");
    return;
  }
  if (_starting) {
    Log::Warning("context of '" + _root.Name() + "' has started already");
    return;
  }
  _starting = true;

  // Core binders: packages and commands can ask for the binders themselves.
  _injectionBinder.Bind<InjectionBinder>(&_injectionBinder);
  _injectionBinder.Bind<CommandBinder>(&_commandBinder);
  _injectionBinder.Bind<MediationBinder>(&_mediationBinder);

  if (!EachPackage("MapBindings", [this](BindingPackage& p) {
        p.MapBindings(_commandBinder, _injectionBinder, _mediationBinder);
      }))
    return;

  // Views that registered before the bindings existed get their mediators first.
  _mediating = true;
  auto early = _views;
  for (auto& entry : early) {
    if (_closing) return;
    if (!entry->removed && !entry->mediated) Mediate(entry);
  }
  if (_closing) return;
  if (!EachPackage("PostBindings", [this](BindingPackage& p) {
        p.PostBindings(_commandBinder, _injectionBinder, _mediationBinder);
      }))
    return;

  if (!EachPackage("Launch", [this](BindingPackage& p) { p.Launch(_injectionBinder); })) return;
  _started = true;
  Guarded("start signal of '" + _root.Name() + "'", [this] { DispatchStartSignal(); });
}

void Context::AddView(View& view) {
  if (_closing) return;
  for (auto& e : _views)
    if (e->view.Get() == &view) return;
  auto entry = std::make_shared<ViewEntry>();
  entry->view = Ref<View>(&view);
  _views.push_back(entry);
  if (_mediating) Mediate(entry);
}

void Context::Mediate(const std::shared_ptr<ViewEntry>& entry) {
  entry->mediated = true;
  View* view = entry->view.Get();
  if (!view || !view->Object()) return;
  std::vector<Ref<Mediator>> made;
  for (auto& factory : _mediationBinder.For(*view)) {
    Mediator* m = nullptr;
    {
      // Its Initialise waits for the scope, so the mediator has its view and context by then.
      BuildScope scope;
      Guarded("creating " + TypeName(factory.mediator), [&] { m = factory.make(*view); });
      if (m) m->Seed(view, this);
    }
    if (!m) continue;
    entry->mediators.emplace_back(m);
    made.emplace_back(m);
    if (_closing || entry->removed || !entry->view) break;
  }
  for (auto& ref : made) {
    Mediator* m = ref.Get();
    if (!m || m->_removed || _closing || entry->removed) continue;
    m->_registered = true;
    Guarded(TypeName(typeid(*m)) + ".OnRegister", [m] { m->OnRegister(); });
  }
}

namespace {

void RemoveMediators(std::vector<Ref<Mediator>>& mediators, void (*remove)(Mediator&)) {
  for (auto& ref : mediators)
    if (Mediator* m = ref.Get()) remove(*m);
  for (auto& ref : mediators)
    if (Mediator* m = ref.Get())
      if (!m->IsDestroying()) SceneObject::Destroy(m);
}

}  // namespace

void Context::RemoveView(View& view) {
  auto it = std::find_if(_views.begin(), _views.end(), [&](auto& e) { return e->view.Get() == &view; });
  if (it == _views.end()) return;
  std::shared_ptr<ViewEntry> entry = *it;
  _views.erase(it);
  entry->removed = true;
  RemoveMediators(entry->mediators, &Context::RemoveOne);
}

void Context::RemoveOne(Mediator& m) {
  if (m._removed) return;
  m._removed = true;
  if (m._registered) Guarded(TypeName(typeid(m)) + ".OnRemove", [&m] { m.OnRemove(); });
}

void Context::TearDown() {
  if (_closing) return;
  _closing = true;
  // Mediators hear OnRemove while the bindings still work; nothing of the context runs after.
  auto views = std::move(_views);
  _views.clear();
  for (auto& entry : views) {
    entry->removed = true;
    RemoveMediators(entry->mediators, &Context::RemoveOne);
  }
  _tornDown = true;
  _commandBinder.TearDown();
  _mediationBinder.Clear();
  _injectionBinder.Clear();
}

size_t Context::ViewCount() const { return _views.size(); }

size_t Context::MediatorCount() const {
  size_t n = 0;
  for (auto& e : _views)
    for (auto& m : e->mediators)
      if (m && !m->IsRemoved()) ++n;
  return n;
}

}  // namespace platform
