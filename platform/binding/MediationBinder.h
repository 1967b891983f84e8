#pragma once
// Binds view classes to mediator classes within one context. The view's exact class decides.
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/binding/Mediator.h"
#include "platform/binding/View.h"
#include "platform/base/Log.h"

namespace platform {

class MediationBinder {
 public:
  MediationBinder() = default;
  MediationBinder(const MediationBinder&) = delete;
  MediationBinder& operator=(const MediationBinder&) = delete;

  // A view of class V that registers gets a new M on its object.
  template <class V, class M>
  void Bind() {
    static_assert(std::is_base_of_v<View, V>, "the first class must be a view");
    static_assert(std::is_base_of_v<Mediator, M>, "the second class must be a mediator");
    if constexpr (requires { typename M::ViewType; })
      static_assert(std::is_base_of_v<typename M::ViewType, V>, "the mediator is written for another view class");
    auto& list = _bindings[typeid(V)];
    for (auto& f : list)
      if (f.mediator == typeid(M)) {
        Log::Warning("mediation binding: " + TypeName(typeid(V)) + " is bound to " + TypeName(typeid(M)) + " already");
        return;
      }
    list.push_back({typeid(M), [](View& view) -> Mediator* { return view.Object()->AddComponent<M>(); }});
  }

  bool HasBinding(const View& view) const;
  size_t Count() const { return _bindings.size(); }

 private:
  friend class Context;
  struct Factory {
    std::type_index mediator;
    Mediator* (*make)(View&);
  };
  std::vector<Factory> For(const View& view) const;
  void Clear() { _bindings.clear(); }

  std::unordered_map<std::type_index, std::vector<Factory>> _bindings;
};

}  // namespace platform
