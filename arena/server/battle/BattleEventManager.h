#pragma once
// The battle controller's scheduler: timed events looked at once per battle tick, and the one
// outstanding callback that runs when the battle screen confirms the snapshot carrying its id.
// Every callback gets a fresh id; ids restart at 2 with every battle (a new manager), so the
// screen must forget the last id it saw when a new battle starts.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <string>
#include <utility>
#include <vector>

namespace arena::server {

class BattleEventManager {
 public:
  // A delegate bound to one operation; the name is what the logs show. A bound member of an
  // object that outlives it, or a small plain lambda (a pointer's worth of captures, copied as
  // bytes into the target), is a plain function and target: made, moved and run with nothing on
  // the heap, as nearly every step makes one. Any other callable is held apart.
  struct Method {
    // Only for the log; a literal, so making a method copies no text.
    const char* Name = "";
    void (*Call)(void*) = nullptr;
    void* Target = nullptr;
    std::unique_ptr<std::function<void()>> Invoke;

    Method() = default;
    template <class F>
      requires std::is_invocable_v<F&>
    Method(const char* name, F callable) : Name(name) {
      using Fn = std::decay_t<F>;
      if constexpr (std::is_pointer_v<Fn>)
        if (!callable) return;
      if constexpr (std::is_trivially_copyable_v<Fn> && sizeof(Fn) <= sizeof(void*)) {
        std::memcpy(&Target, &callable, sizeof(Fn));
        Call = [](void* bytes) {
          std::array<unsigned char, sizeof(Fn)> raw;
          std::memcpy(raw.data(), &bytes, sizeof(Fn));
          std::bit_cast<Fn>(raw)();
        };
      } else {
        std::function<void()> held(std::move(callable));
        if (held) Invoke = std::make_unique<std::function<void()>>(std::move(held));
      }
    }
    Method(const char* name, void (*call)(void*), void* target) : Name(name), Call(call), Target(target) {}
    Method(Method&& other) noexcept
        : Name(std::exchange(other.Name, "")), Call(std::exchange(other.Call, nullptr)), Target(other.Target),
          Invoke(std::move(other.Invoke)) {}
    Method& operator=(Method&& other) noexcept {
      if (this != &other) {
        Name = std::exchange(other.Name, "");
        Call = std::exchange(other.Call, nullptr);
        Target = other.Target;
        Invoke = std::move(other.Invoke);
      }
      return *this;
    }
    Method(const Method& other)
        : Name(other.Name), Call(other.Call), Target(other.Target),
          Invoke(other.Invoke ? std::make_unique<std::function<void()>>(*other.Invoke) : nullptr) {}
    Method& operator=(const Method& other) {
      if (this != &other) *this = Method(other);
      return *this;
    }

    explicit operator bool() const { return Call != nullptr || Invoke != nullptr; }
    void Run() {
      if (Call) Call(Target);
      else (*Invoke)();
    }
  };
  using CallbackMethod = Method;

  struct BattleEvent {
    BattleEventManager::Method Method;
    float StartTime = 0;
    // Runs the method once when due (clearing it); true when it ran.
    bool Update(float time);
  };

  struct CallbackEvent {
    CallbackEvent() = default;
    CallbackEvent(int32_t id, BattleEventManager::CallbackMethod method, float now);
    int32_t CurrentCallbackEventId = 0;
    BattleEventManager::CallbackMethod CallbackMethod;
    std::vector<std::string> Responders;
    float LifeTime = 0;
    float TimeOutTime = 0;

    bool HasACallbackMethod() const { return static_cast<bool>(CallbackMethod); }
    void AddResponder(const std::string* characterId) { Responders.push_back(characterId ? *characterId : std::string()); }
    bool Update(float time) const { return time < TimeOutTime; }
    // Runs the method when there is one, then clears; true when there was a method.
    bool ExecuteCallback();
    void Clear();
    std::string ToString() const { return HasACallbackMethod() ? std::string(CallbackMethod.Name) : std::string("Null"); }
  };

  static constexpr int32_t kLastId = 2147483646;

  void AddTimedEvent(Method&& method, float seconds);
  void UpdateEvents(float time);
  bool UpdateCallback(float time) const { return !_hasCallback || _callback.Update(time); }
  int32_t AddCallbackEvent(CallbackMethod&& method);
  int32_t NextCallbackID();
  bool HasACallback() const { return _hasCallback; }
  bool HasCachedCallback() const { return _hasCached; }
  std::vector<std::string> GetCallbackResponders() const;
  // True when the id is the awaited one; any other is logged.
  bool OnCallbackResponse(int32_t eventId) const {
    if (_hasCallback && eventId == _callback.CurrentCallbackEventId) return true;
    return OnOtherResponse(eventId);
  }
  void ExecuteCallback();
  void CacheACallback();
  bool ExecuteCachedCallback();

  std::vector<BattleEvent> Events;
  int32_t callbackId = 1;

 private:
  bool OnOtherResponse(int32_t eventId) const;
  // ExecuteCallback with the logs, or for a method held apart.
  void ExecuteHeldCallback();
  // The one outstanding callback and the one held aside, kept in place: a step fills the slot
  // in again rather than making an event.
  CallbackEvent _callback;
  CallbackEvent _cached;
  bool _hasCallback = false;
  bool _hasCached = false;
};

}  // namespace arena::server
