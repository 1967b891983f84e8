#pragma once
// One pool of copies made from templates, shared by every screen that reuses short-lived objects
// (effects, missiles, splatters, floating texts). A copy is busy while its object is active and
// free while inactive; a request takes the first free match in list order, otherwise the caller's
// maker adds one copy. The pool only grows; its copies live as long as their parent object.
#include <vector>

#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

template <class T, class Match, class Make>
T* TakeFromPool(std::vector<platform::Ref<T>>& pool, Match&& match, Make&& make) {
  for (auto& ref : pool) {
    T* item = ref.Get();
    if (item && !item->Object()->ActiveSelf() && match(*item)) return item;
  }
  T* made = make();
  if (made) pool.emplace_back(made);
  return made;
}
