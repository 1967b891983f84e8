#pragma once
// The slots behind the single instances of services and stores.
#include <memory>
#include <utility>

namespace platform {

// Current()/SetCurrent() (or Shared()/SetShared()): whatever start-up or a test put there, else the
// default one, made on first use.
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

// The slot behind Instance()/SetInstance(): an object that stands in for the service while it lives
// (a fake, the window's backend) lends itself, else the local one, a static made on first use.
template <class T, class Local>
class LentInstance {
 public:
  static T& Get() { return _lent ? *_lent : LocalOne(); }
  static void Lend(T* instance) { _lent = instance; }
  static Local& LocalOne() {
    static Local local;
    return local;
  }

 private:
  static inline T* _lent = nullptr;
};

}  // namespace platform
