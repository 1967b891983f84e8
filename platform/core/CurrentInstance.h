#pragma once
// The slot behind a class's Current()/SetCurrent() (or Shared()/SetShared()): whatever start-up or
// a test put there, else the default one, made on first use.
#include <memory>
#include <utility>

namespace platform {

template <class T, class Holder = std::shared_ptr<T>>
class CurrentInstance {
 public:
  template <class MakeDefault>
  static T& Get(MakeDefault&& makeDefault) {
    auto& slot = Slot();
    if (!slot) slot = makeDefault();
    return *slot;
  }
  static void Set(Holder instance) { Slot() = std::move(instance); }
  // The one in use, without making the default; null when there is none yet.
  static T* Peek() { return Slot().get(); }

 private:
  static Holder& Slot() {
    static Holder current;
    return current;
  }
};

}  // namespace platform
