#pragma once
// Routines: C++20 coroutines started on a component, resumed by the frame loop.
//   Routine Blink(Ref<Sprite> s) { while (true) { co_await WaitSeconds(0.5f); ... } }
//   StartRoutine(Blink(this));
// Pass state as parameters: a capturing lambda written as a coroutine leaves its captures dangling.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/AsyncOperation.h"

namespace platform {

class Routine {
 public:
  enum class Wait { None, NextFrame, Seconds, RealSeconds, EndOfFrame, Until, Child };

  struct promise_type {
    Wait wait = Wait::None;
    float wakeTime = 0;
    long long suspendFrame = -1;
    std::function<bool()> until;
    std::coroutine_handle<promise_type> child;
    std::coroutine_handle<promise_type> parent;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : _h(h) {}
  Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Destroy();
      _h = std::exchange(o._h, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  Handle Release() { return std::exchange(_h, {}); }
  Handle Get() const { return _h; }
  explicit operator bool() const { return static_cast<bool>(_h); }

  // co_await of a routine inside a routine: the child starts at once, the parent resumes when it ends.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    bool await_suspend(Handle parent);
    void await_resume() const {
      if (child && child.promise().error) std::rethrow_exception(child.promise().error);
    }
  };
  ChildAwaiter operator co_await() & { return ChildAwaiter{_h}; }
  ChildAwaiter operator co_await() && { return ChildAwaiter{_h}; }

 private:
  void Destroy() {
    if (_h) _h.destroy();
    _h = {};
  }
  Handle _h;
};

namespace detail {
long long CurrentFrame();
float CurrentGameTime();
float CurrentRealTime();
struct WaitAwaiter {
  Routine::Wait wait;
  float seconds = 0;
  std::function<bool()> until;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.wait = wait;
    p.suspendFrame = CurrentFrame();
    p.until = std::move(until);
    if (wait == Routine::Wait::Seconds) p.wakeTime = CurrentGameTime() + seconds;
    if (wait == Routine::Wait::RealSeconds) p.wakeTime = CurrentRealTime() + seconds;
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits this many seconds of scaled game time (at least one frame).
inline detail::WaitAwaiter WaitSeconds(float seconds) { return {Routine::Wait::Seconds, seconds, {}}; }
// Waits this many seconds of real time, whatever the time scale.
inline detail::WaitAwaiter WaitSecondsRealtime(float seconds) { return {Routine::Wait::RealSeconds, seconds, {}}; }
inline detail::WaitAwaiter NextFrame() { return {Routine::Wait::NextFrame, 0, {}}; }
// Resumes after the frame has been drawn.
inline detail::WaitAwaiter EndOfFrame() { return {Routine::Wait::EndOfFrame, 0, {}}; }
// Resumes on the first frame the condition holds.
inline detail::WaitAwaiter Until(std::function<bool()> condition) { return {Routine::Wait::Until, 0, std::move(condition)}; }
inline detail::WaitAwaiter Until(std::shared_ptr<AsyncOperation> op) {
  return {Routine::Wait::Until, 0, [op] { return !op || op->isDone; }};
}

}  // namespace platform
