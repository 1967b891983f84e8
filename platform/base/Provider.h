#pragma once
// A value that a lower floor reads from an owner on a higher one, without including it: the owner
// installs the function with itself as owner, and once the owner is gone the provider is empty
// again, so the reader never calls into a destroyed object.
#include <functional>
#include <optional>
#include <utility>

#include "platform/base/Ref.h"

namespace platform {

template <class T>
class Provider {
 public:
  // Replaces whatever was installed before.
  void Install(const Lifetimed* owner, std::function<T()> fn) {
    _owner = owner ? owner->GetLifetime() : Lifetime{};
    _fn = owner ? std::move(fn) : nullptr;
  }
  void Clear() {
    _owner.reset();
    _fn = nullptr;
  }
  bool Installed() const { return _fn && !_owner.expired(); }
  std::optional<T> Get() const {
    if (!Installed()) return std::nullopt;
    return _fn();
  }
  T GetOr(T fallback) const {
    std::optional<T> v = Get();
    return v ? std::move(*v) : std::move(fallback);
  }

 private:
  Lifetime _owner;
  std::function<T()> _fn;
};

}  // namespace platform
