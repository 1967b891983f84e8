#pragma once
// The windows open now, most recent last, held by handle. A window that closes leaves the list
// wherever it stands (closing out of order never takes another window's entry), and one destroyed
// without closing drops out by itself.
#include <algorithm>
#include <vector>

#include "platform/base/Ref.h"

template <class W>
class OpenWindowList {
 public:
  void Add(W* window) {
    Prune();
    if (window) _open.push_back(platform::Ref<W>(window));
  }
  // False when the window was not in the list (nothing changes then).
  bool Remove(const W* window) {
    Prune();
    auto before = _open.size();
    std::erase_if(_open, [window](const platform::Ref<W>& w) { return w.Get() == window; });
    return _open.size() != before;
  }
  bool Contains(const W* window) const {
    Prune();
    return std::any_of(_open.begin(), _open.end(), [window](const platform::Ref<W>& w) { return w.Get() == window; });
  }
  // The most recent open window; null when none is open.
  W* Last() const {
    Prune();
    return _open.empty() ? nullptr : _open.back().Get();
  }
  std::vector<W*> All() const {
    Prune();
    std::vector<W*> out;
    for (const auto& w : _open) out.push_back(w.Get());
    return out;
  }
  bool Empty() const { return Size() == 0; }
  size_t Size() const {
    Prune();
    return _open.size();
  }
  void Clear() { _open.clear(); }

 private:
  void Prune() const {
    std::erase_if(_open, [](const platform::Ref<W>& w) { return !w; });
  }
  mutable std::vector<platform::Ref<W>> _open;
};
