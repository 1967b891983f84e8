#include "arena/server/battle/BattleEventManager.h"

#include <fmt/format.h>

#include "foundation/records/GameSpecs.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"

namespace arena::server {

bool BattleEventManager::BattleEvent::Update(float time) {
  if (time < StartTime) return false;
  if (Method) {
    auto run = std::move(Method.Invoke);
    Method.Invoke = nullptr;
    run();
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
    CallbackMethod.Invoke();
  }
  Clear();
  return had;
}

void BattleEventManager::CallbackEvent::Clear() {
  if (platform::Log::IsDebugBuild()) platform::Log::Debug("Clearing Callback " + ToString());
  CallbackMethod.Name = "";
  CallbackMethod.Invoke = nullptr;
  Responders.clear();
  LifeTime = 0;
}

void BattleEventManager::AddTimedEvent(Method method, float seconds) {
  if (platform::Log::IsDebugBuild())
    platform::Log::Debug(fmt::format("Adding timed method -> {} in: {} seconds.", method.Name, seconds));
  Events.push_back(BattleEvent{std::move(method), platform::Time::GameTime() + seconds});
}

void BattleEventManager::UpdateEvents(float time) {
  // From the newest to the oldest, over the events present when the scan starts; events added
  // meanwhile are appended behind the scan and wait for the next tick.
  for (size_t i = Events.size(); i-- > 0;) {
    if (time < Events[i].StartTime) continue;
    BattleEvent due = std::move(Events[i]);
    Events.erase(Events.begin() + static_cast<std::ptrdiff_t>(i));
    due.Update(time);
  }
}

bool BattleEventManager::UpdateCallback(float time) const { return !Callback || Callback->Update(time); }

int32_t BattleEventManager::NextCallbackID() {
  callbackId = callbackId >= kLastId || callbackId < 1 ? 2 : callbackId + 1;
  return callbackId;
}

int32_t BattleEventManager::AddCallbackEvent(CallbackMethod method) {
  const int32_t id = NextCallbackID();
  std::shared_ptr<CallbackEvent> replaced = std::move(Callback);
  // The one it replaces, held by no one else, is filled in again when there is no spare; with a
  // spare it becomes the spare, emptied, so two events take turns and none is made a step.
  const bool replacedFree = replaced && replaced.use_count() == 1;
  if (!_spare && replacedFree) _spare = std::move(replaced);
  if (_spare) {
    // As a fresh event would be, field by field.
    CallbackEvent& event = *_spare;
    event.CurrentCallbackEventId = id;
    // A cleared spare (the usual one) takes the new method by a swap.
    if (event.CallbackMethod.Invoke) {
      event.CallbackMethod = std::move(method);
    } else {
      event.CallbackMethod.Name = method.Name;
      event.CallbackMethod.Invoke.swap(method.Invoke);
    }
    event.Responders.clear();
    event.LifeTime = 0;
    event.TimeOutTime = platform::Time::GameTime() + GameSpecs::PLAYER_TIME_OUT_SECONDS;
    Callback = std::move(_spare);
  } else {
    Callback = std::make_shared<CallbackEvent>(id, std::move(method), platform::Time::GameTime());
  }
  if (replaced && replacedFree) {
    replaced->CallbackMethod = {};
    replaced->Responders.clear();
    _spare = std::move(replaced);
  }
  if (platform::Log::IsDebugBuild())
    platform::Log::Debug(fmt::format("<color=lime>Callback Created - ID {0}: {1} </color>", id, Callback->ToString()));
  return id;
}

std::vector<std::string> BattleEventManager::GetCallbackResponders() const {
  return Callback ? Callback->Responders : std::vector<std::string>{};
}

bool BattleEventManager::OnCallbackResponse(int32_t eventId) const {
  if (!Callback) return false;
  const int32_t waiting = Callback->CurrentCallbackEventId;
  if (eventId == waiting) return true;
  if (eventId < waiting)
    platform::Log::Debug(fmt::format("<color=yellow>OLD Callback ID! Received {0}, but waiting for {1}</color>", eventId, waiting));
  else
    platform::Log::Debug(fmt::format("<color=yellow>Callback ID mismatch! Received {0}, but waiting for {1}</color>", eventId, waiting));
  return false;
}

void BattleEventManager::ExecuteCallback() {
  if (!Callback) return;
  if (platform::Log::IsDebugBuild())
    platform::Log::Debug(fmt::format("<color=lime>Callback executed - ID {0}: {1}</color>", Callback->CurrentCallbackEventId,
                                     Callback->ToString()));
  // Held here: the method may register a new callback, which replaces this one in the slot.
  std::shared_ptr<CallbackEvent> running = Callback;
  running->ExecuteCallback();
  // Replaced meanwhile and held by no one else: kept for the next callback, which nearly every
  // step makes.
  if (running != Callback && running.use_count() == 1) _spare = std::move(running);
}

void BattleEventManager::CacheACallback() {
  if (!CachedCallback) CachedCallback = std::move(Callback);
  Callback.reset();
}

bool BattleEventManager::ExecuteCachedCallback() {
  if (!CachedCallback) return false;
  std::shared_ptr<CallbackEvent> cached = std::move(CachedCallback);
  return cached->ExecuteCallback();
}

}  // namespace arena::server
