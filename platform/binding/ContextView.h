#pragma once
// The component on a scene's root that owns the scene's context. A subclass creates its context
// with CreateContext (never started by its construction) and starts it when it chooses: at once
// in Initialise, or at its first frame. When the component is destroyed the context is torn
// down; a subclass that overrides OnDestroyed calls ContextView::OnDestroyed.
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/binding/BindingPackage.h"
#include "platform/base/Log.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {

class Context;
class View;

class ContextView : public Component {
 public:
  ContextView();
  ~ContextView() override;

  // Null before the context is created and once it has been torn down.
  Context* GetContext() const;

 protected:
  // Makes the context; pass *this (the root) first, as the context's constructor expects.
  template <class C, class... A>
  C* CreateContext(A&&... args) {
    static_assert(std::is_base_of_v<Context, C>, "CreateContext makes a Context");
    if (_context) {
      Log::Error("context view '" + Name() + "' has a context already");
      return nullptr;
    }
    auto made = std::make_unique<C>(std::forward<A>(args)...);
    C* raw = made.get();
    return Adopt(std::move(made)) ? raw : nullptr;
  }
  // Starts the context (once).
  void StartContext();

  void OnDestroyed() override;

 private:
  friend class View;
  friend class Context;
  bool Adopt(std::unique_ptr<Context> context);
  void Register(View& view);
  void Unregister(View& view);

  // The packages of the context, set while the context is built: the active ones on this object
  // and beneath it, in hierarchy order.
  std::vector<Ref<BindingPackage>> Packages;
  std::unique_ptr<Context> _context;
  // Views that registered before the context existed.
  std::vector<Ref<View>> _waitingViews;
};

}  // namespace platform
