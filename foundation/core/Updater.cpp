/*
 * Wraps each call in a Pending that ties it to its owner and to the current generation token, and
 * hands it to the platform's callbacks. Replacing the token cancels everything scheduled under it,
 * without keeping a list; RunWhenUnpaused makes that check when a call falls due.
 */
#include "foundation/core/Updater.h"

#include "platform/core/Callbacks.h"
#include "platform/base/Log.h"

using namespace platform;

struct Updater::Pending {
  Lifetime owner;
  // Weak, so a waiting call does not keep its generation alive: it expires once the scheduler
  // replaces its token.
  std::weak_ptr<const int> generation;
  Method m;
};

void Updater::Initialise() { s_instance.Claim(this); }

void Updater::OnHidden() { _generation = std::make_shared<const int>(0); }

void Updater::OnDestroyed() {
  _generation = std::make_shared<const int>(0);
  s_instance.Release(this);
}

std::shared_ptr<Updater::Pending> Updater::Make(Method m, const Lifetimed* owner) {
  if (!m) return nullptr;
  if (!owner) {
    Log::Error("Updater: a call without an owner: dropped (give the component or service it belongs to)");
    return nullptr;
  }
  Updater* self = s_instance.Get();
  if (!self) return nullptr;
  if (!self->IsActiveAndEnabled()) {
    Log::Warning("Updater: a call while the scheduler is inactive: dropped");
    return nullptr;
  }
  return std::make_shared<Pending>(Pending{owner->GetLifetime(), self->_generation, std::move(m)});
}

void Updater::RunWhenUnpaused(const std::shared_ptr<Pending>& p) {
  if (p->generation.expired()) return;
  if (isPaused) {
    // Tries again with a zero delay while paused; each retry checks the generation anew, so a
    // paused call can still be cancelled.
    Callbacks::After(p->owner, 0, [p] { RunWhenUnpaused(p); });
    return;
  }
  p->m();
}

void Updater::InvokeOnDelay(Method m, float seconds, const Lifetimed* owner) {
  if (seconds <= 0) {
    // Runs inside the caller, even while isPaused is set, but Make's checks still apply.
    if (auto p = Make(std::move(m), owner)) p->m();
    return;
  }
  auto p = Make(std::move(m), owner);
  if (!p) return;
  Callbacks::After(p->owner, seconds, [p] { RunWhenUnpaused(p); });
}

void Updater::InvokeAtEndOfFrame(Method m, const Lifetimed* owner) {
  auto p = Make(std::move(m), owner);
  if (!p) return;
  Callbacks::AtEndOfFrame(p->owner, [p] { RunWhenUnpaused(p); });
}

void Updater::OnNewScene() {
  Log::Debug("On New Scene");
  _generation = std::make_shared<const int>(0);
}
