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
        _duplicates.push_back({typeid(V), typeid(M)});
        return;
      }
    _table.push_back({typeid(V), typeid(M)});
    list.push_back({typeid(M), [](View& view) -> Mediator* { return view.Object()->AddComponent<M>(); }});
  }

  bool HasBinding(const View& view) const;
  size_t Count() const { return _bindings.size(); }

  // Every binding made, in binding order, and every one refused because it was made already.
  struct Binding {
    std::type_index view;
    std::type_index mediator;
  };
  const std::vector<Binding>& Table() const { return _table; }
  const std::vector<Binding>& Duplicates() const { return _duplicates; }

 private:
  friend class Context;
  struct Factory {
    std::type_index mediator;
    Mediator* (*make)(View&);
  };
  std::vector<Factory> For(const View& view) const;
  void Clear() {
    _bindings.clear();
    _table.clear();
    _duplicates.clear();
  }

  std::unordered_map<std::type_index, std::vector<Factory>> _bindings;
  std::vector<Binding> _table;
  std::vector<Binding> _duplicates;
};

}  // namespace platform
