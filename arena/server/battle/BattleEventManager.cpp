#include "arena/server/battle/BattleEventManager.h"

#include <fmt/format.h>

#include "foundation/records/GameSpecs.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"

namespace arena::server {

bool BattleEventManager::BattleEvent::Update(float time) {
  if (time < StartTime) return false;
  if (Method) {
    BattleEventManager::Method run = std::move(Method);
    run.Run();
  }
  return true;
}

BattleEventManager::CallbackEvent::CallbackEvent(int32_t id, BattleEventManager::CallbackMethod method, float now)
    : CurrentCallbackEventId(id), CallbackMethod(std::move(method)), TimeOutTime(now + GameSpecs::PLAYER_TIME_OUT_SECONDS) {}

bool BattleEventManager::CallbackEvent::ExecuteCallback() {
  const bool had = HasACallbackMethod();
  if (had) {
    if (platform::Log::IsDebugBuild())
      platform::Log::Debug(fmt::format("Executing: {0} ID: {1}", ToString(), CurrentCallbackEventId));
    CallbackMethod.Run();
  }
  Clear();
  return had;
}

void BattleEventManager::CallbackEvent::Clear() {
  if (platform::Log::IsDebugBuild()) platform::Log::Debug("Clearing Callback " + ToString());
  CallbackMethod = {};
  Responders.clear();
  LifeTime = 0;
}

void BattleEventManager::AddTimedEvent(Method&& method, float seconds) {
  if (platform::Log::IsDebugBuild())
    platform::Log::Debug(fmt::format("Adding timed method -> {} in: {} seconds.", method.Name, seconds));
  BattleEvent& event = Events.emplace_back();
  event.Method = std::move(method);
  event.StartTime = platform::Time::GameTime() + seconds;
}

void BattleEventManager::UpdateEvents(float time) {
  // From the newest to the oldest, over the events present when the scan starts; events added
  // meanwhile are appended behind the scan and wait for the next tick.
  for (size_t i = Events.size(); i-- > 0;) {
    if (time < Events[i].StartTime) continue;
    // What BattleEvent::Update does, with the method moved out once.
    Method due = std::move(Events[i].Method);
    Events.erase(Events.begin() + static_cast<std::ptrdiff_t>(i));
    if (due) due.Run();
  }
}

int32_t BattleEventManager::NextCallbackID() {
  callbackId = callbackId >= kLastId || callbackId < 1 ? 2 : callbackId + 1;
  return callbackId;
}

int32_t BattleEventManager::AddCallbackEvent(CallbackMethod&& method) {
  const int32_t id = NextCallbackID();
  // As a fresh event would be, field by field; the replaced method is let go here.
  CallbackEvent& event = _callback;
  event.CurrentCallbackEventId = id;
  event.CallbackMethod = std::move(method);
  event.Responders.clear();
  event.LifeTime = 0;
  event.TimeOutTime = platform::Time::GameTime() + GameSpecs::PLAYER_TIME_OUT_SECONDS;
  _hasCallback = true;
  if (platform::Log::IsDebugBuild())
    platform::Log::Debug(fmt::format("<color=lime>Callback Created - ID {0}: {1} </color>", id, event.ToString()));
  return id;
}

std::vector<std::string> BattleEventManager::GetCallbackResponders() const {
  return _hasCallback ? _callback.Responders : std::vector<std::string>{};
}

bool BattleEventManager::OnOtherResponse(int32_t eventId) const {
  if (!_hasCallback) return false;
  const int32_t waiting = _callback.CurrentCallbackEventId;
  if (eventId == waiting) return true;
  if (eventId < waiting)
    platform::Log::Debug(fmt::format("<color=yellow>OLD Callback ID! Received {0}, but waiting for {1}</color>", eventId, waiting));
  else
    platform::Log::Debug(fmt::format("<color=yellow>Callback ID mismatch! Received {0}, but waiting for {1}</color>", eventId, waiting));
  return false;
}

void BattleEventManager::ExecuteCallback() {
  if (!_hasCallback) return;
  if (platform::Log::IsDebugBuild() || _callback.CallbackMethod.Invoke) {
    ExecuteHeldCallback();
    return;
  }
  // The usual method, a plain function and target: taken out as ExecuteHeldCallback takes it, and
  // run last, so the step it starts is the call's last act.
  Method& slot = _callback.CallbackMethod;
  void (*call)(void*) = std::exchange(slot.Call, nullptr);
  void* target = slot.Target;
  slot.Name = "";
  _callback.Responders.clear();
  _callback.LifeTime = 0;
  if (call) call(target);
}

void BattleEventManager::ExecuteHeldCallback() {
  if (platform::Log::IsDebugBuild())
    platform::Log::Debug(fmt::format("<color=lime>Callback executed - ID {0}: {1}</color>", _callback.CurrentCallbackEventId,
                                     _callback.ToString()));
  // The method may register a new callback into the slot, or set this one aside: taken out
  // first, the slot keeps its id with no method (a repeated confirmation runs nothing).
  Method run = std::move(_callback.CallbackMethod);
  _callback.Responders.clear();
  _callback.LifeTime = 0;
  if (!run) {
    if (platform::Log::IsDebugBuild()) platform::Log::Debug("Clearing Callback Null");
    return;
  }
  if (platform::Log::IsDebugBuild())
    platform::Log::Debug(fmt::format("Executing: {0} ID: {1}", run.Name, _callback.CurrentCallbackEventId));
  const char* name = run.Name;
  run.Run();
  if (platform::Log::IsDebugBuild()) platform::Log::Debug(std::string("Clearing Callback ") + name);
}

void BattleEventManager::CacheACallback() {
  if (!_hasCallback) return;
  if (!_hasCached) {
    _cached = std::move(_callback);
    _hasCached = true;
  }
  _callback.CallbackMethod = {};
  _callback.Responders.clear();
  _hasCallback = false;
}

bool BattleEventManager::ExecuteCachedCallback() {
  if (!_hasCached) return false;
  CallbackEvent cached = std::move(_cached);
  _cached = CallbackEvent{};
  _hasCached = false;
  return cached.ExecuteCallback();
}

}  // namespace arena::server
