/*
 * Runs calls later, after a delay or at the end of the frame, as routines on the current instance;
 * with no instance a request is dropped. While isPaused is set a due call waits frame by frame,
 * and a new scene stops the pending ones.
 */
#include "foundation/Updater.h"

#include "platform/base/Log.h"

using namespace platform;

void Updater::Initialise() { s_instance = this; }

void Updater::OnDestroyed() {
  if (s_instance == this) s_instance = nullptr;
}

Routine Updater::Delayed(Lifetime owner, bool owned, Method m, float seconds) {
  co_await WaitSeconds(seconds);
  while (isPaused) co_await NextFrame();
  // `owned` tells a call made without an owner, whose empty lifetime also counts as expired, from
  // one whose owner died during the wait.
  if (owned && owner.expired()) co_return;
  m();
}

Routine Updater::AtEndOfFrame(Lifetime owner, bool owned, Method m) {
  co_await EndOfFrame();
  while (isPaused) co_await NextFrame();
  if (owned && owner.expired()) co_return;
  m();
}

void Updater::InvokeOnDelay(Method m, float seconds, const Lifetimed* owner) {
  if (!s_instance || !m) return;
  if (seconds <= 0) {
    // Runs inside the caller, even while paused.
    m();
    return;
  }
  Log::Debug("Do on delay: " + std::string(m.target_type().name()));
  s_instance->StartRoutine(Delayed(owner ? owner->GetLifetime() : Lifetime{}, owner != nullptr, std::move(m), seconds));
}

void Updater::InvokeAtEndOfFrame(Method m, const Lifetimed* owner) {
  if (!s_instance || !m) return;
  s_instance->StartRoutine(AtEndOfFrame(owner ? owner->GetLifetime() : Lifetime{}, owner != nullptr, std::move(m)));
}

void Updater::OnNewScene() {
  Log::Debug("On New Scene");
  StopAllRoutines();
}
