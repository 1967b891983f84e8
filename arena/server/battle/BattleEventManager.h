#pragma once
// The battle controller's scheduler: timed events looked at once per battle tick, and the one
// outstanding callback that runs when the battle screen confirms the snapshot carrying its id.
// Every callback gets a fresh id; ids restart at 2 with every battle (a new manager), so the
// screen must forget the last id it saw when a new battle starts.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace arena::server {

class BattleEventManager {
 public:
  // A delegate bound to one operation; the name is what the logs show. A bound member of an
  // object that outlives it is a plain function and target: made, moved and run with no
  // std::function at all, as nearly every step makes one.
  struct Method {
    // Only for the log; a literal, so making a method copies no text.
    const char* Name = "";
    std::function<void()> Invoke;
    void (*Call)(void*) = nullptr;
    void* Target = nullptr;

    Method() = default;
    Method(const char* name, std::function<void()> invoke) : Name(name), Invoke(std::move(invoke)) {}
    Method(const char* name, void (*call)(void*), void* target) : Name(name), Call(call), Target(target) {}
    // An empty std::function is left alone: most methods have none.
    Method(Method&& other) noexcept
        : Name(std::exchange(other.Name, "")), Call(std::exchange(other.Call, nullptr)), Target(other.Target) {
      if (other.Invoke) Invoke.swap(other.Invoke);
    }
    Method& operator=(Method&& other) noexcept {
      if (this != &other) {
        Name = std::exchange(other.Name, "");
        Call = std::exchange(other.Call, nullptr);
        Target = other.Target;
        if (Invoke || other.Invoke) {
          Invoke = std::move(other.Invoke);
          other.Invoke = nullptr;
        }
      }
      return *this;
    }
    Method(const Method&) = default;
    Method& operator=(const Method&) = default;

    explicit operator bool() const { return Call != nullptr || static_cast<bool>(Invoke); }
    void Run() {
      if (Call) Call(Target);
      else Invoke();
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
  // The one outstanding callback and the one held aside, kept in place: a step fills the slot
  // in again rather than making an event.
  CallbackEvent _callback;
  CallbackEvent _cached;
  bool _hasCallback = false;
  bool _hasCached = false;
};

}  // namespace arena::server
