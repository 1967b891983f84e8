#pragma once
// Deferred calls bound to an owner: dropped, never called, once the owner is gone. A call with no
// owner at all is refused with a log line, so a forgotten owner shows instead of running late.
#include <cstddef>
#include <functional>
#include <utility>

#include "platform/base/Callback.h"
#include "platform/base/Ref.h"

namespace platform {

class Callbacks {
 public:
  // After the current frame has been drawn; scheduled during that pass, at the end of the next frame.
  static void AtEndOfFrame(const Lifetimed* owner, std::function<void()> fn);
  // After `seconds` of game time (real time when `unscaled`), checked once per frame after Tick.
  static void After(const Lifetimed* owner, float seconds, std::function<void()> fn, bool unscaled = false);
  static void AtEndOfFrame(Lifetime owner, std::function<void()> fn);
  static void After(Lifetime owner, float seconds, std::function<void()> fn, bool unscaled = false);
  // Drops every pending timer and end-of-frame call of this owner.
  static void Cancel(const Lifetimed* owner);
};

}  // namespace platform
