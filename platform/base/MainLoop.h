#pragma once
// Work handed back to the main loop: service answers arrive here, never inside the call that asked.
// Every task has an owner; a task whose owner has gone is dropped, never run.
#include <cstddef>
#include <functional>

#include "platform/base/Ref.h"

namespace platform {

class MainLoop {
 public:
  // Runs `task` at the start of a later frame (the next one when framesLater is 1), if `owner` still
  // lives then. No owner: refused with a log line.
  static void Post(Lifetime owner, std::function<void()> task, int framesLater = 1);
  static void Post(const Lifetimed* owner, std::function<void()> task, int framesLater = 1);
  // Runs what is due this frame; tasks posted meanwhile wait for a later frame. Called by the frame loop.
  static void RunDue();
  static size_t Pending();
  static void Clear();
};

}  // namespace platform
