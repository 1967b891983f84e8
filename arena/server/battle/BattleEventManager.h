#pragma once
// The battle controller's scheduler: timed events looked at once per battle tick, and the one
// outstanding callback that runs when the battle screen confirms the snapshot carrying its id.
// Every callback gets a fresh id; ids restart at 2 with every battle (a new manager), so the
// screen must forget the last id it saw when a new battle starts.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace arena::server {

class BattleEventManager {
 public:
  // A delegate bound to one operation; the name is what the logs show.
  struct Method {
    // Only for the log; a literal, so making a method copies no text.
    const char* Name = "";
    std::function<void()> Invoke;
    explicit operator bool() const { return static_cast<bool>(Invoke); }
  };
  using CallbackMethod = Method;

  struct BattleEvent {
    BattleEventManager::Method Method;
    float StartTime = 0;
    // Runs the method once when due (clearing it); true when it ran.
    bool Update(float time);
  };

  struct CallbackEvent {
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

  void AddTimedEvent(Method method, float seconds);
  void UpdateEvents(float time);
  bool UpdateCallback(float time) const;
  int32_t AddCallbackEvent(CallbackMethod method);
  int32_t NextCallbackID();
  bool HasACallback() const { return Callback != nullptr; }
  bool HasCachedCallback() const { return CachedCallback != nullptr; }
  std::vector<std::string> GetCallbackResponders() const;
  bool OnCallbackResponse(int32_t eventId) const;
  void ExecuteCallback();
  void CacheACallback();
  bool ExecuteCachedCallback();

  std::vector<BattleEvent> Events;
  std::shared_ptr<CallbackEvent> Callback;
  std::shared_ptr<CallbackEvent> CachedCallback;
  int32_t callbackId = 1;

 private:
  // A finished callback's event, cleared, that the next AddCallbackEvent fills in again.
  std::shared_ptr<CallbackEvent> _spare;
};

}  // namespace arena::server
