#pragma once
// Work handed back to the main loop: service answers arrive here, never inside the call that asked.
#include <cstddef>
#include <functional>

namespace platform {

class MainLoop {
 public:
  // Runs `task` at the start of a later frame (the next one when framesLater is 1).
  static void Post(std::function<void()> task, int framesLater = 1);
  // Runs what is due this frame; tasks posted meanwhile wait for a later frame. Called by the frame loop.
  static void RunDue();
  static size_t Pending();
  static void Clear();
};

}  // namespace platform
