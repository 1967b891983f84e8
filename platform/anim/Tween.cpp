/*
 * Keeps a list of running tweens and moves each one forward once per Update. The public starters
 * wrap their setter in a function of eased progress from 0 to 1, and Start stores it with the
 * owner's lifetime under a new id. Nothing is applied at the start: the first value is written by
 * a later Update, even for a duration of zero. Setters and completion callbacks may start or kill
 * tweens, and Update is built around that.
 */
#include "platform/anim/Tween.h"

#include <algorithm>
#include <vector>

#include "platform/base/AppState.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/base/Time.h"

namespace platform {
namespace {

struct Running {
  Tween::Id id;
  Lifetime owner;
  float duration;
  float elapsed = 0;
  TweenOptions options;
  std::function<void(float)> apply;  // gets the eased 0..1 progress
};

struct Tweens {
  std::vector<Running> running;
  // Raised before use, so the first id is 1 and 0 is never handed out.
  Tween::Id next = 0;
};

std::vector<Running>& List() { return AppState<Tweens>().running; }

float Eased(Ease e, float t) {
  switch (e) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    // Two parabolas that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
  }
  return t;
}

Tween::Id Start(Lifetime owner, float seconds, TweenOptions options, std::function<void(float)> apply) {
  Running r{++AppState<Tweens>().next, std::move(owner), seconds, 0, std::move(options), std::move(apply)};
  List().push_back(std::move(r));
  return AppState<Tweens>().next;
}

}  // namespace

Tween::Id Tween::Value(const Lifetimed* owner, float from, float to, float seconds, std::function<void(float)> set,
                       TweenOptions options) {
  return Start(owner->GetLifetime(), seconds, std::move(options),
               [from, to, set = std::move(set)](float t) { set(t >= 1 ? to : from + (to - from) * t); });
}

Tween::Id Tween::ColorTo(const Lifetimed* owner, Color from, Color to, float seconds, std::function<void(Color)> set,
                         TweenOptions options) {
  return Start(owner->GetLifetime(), seconds, std::move(options),
               [from, to, set = std::move(set)](float t) { set(t >= 1 ? to : Color::Lerp(from, to, t)); });
}

Tween::Id Tween::Move(SceneObject* o, Vector3 to, float seconds, TweenOptions options) {
  // Read now, not when a delay runs out, so moves made during the delay are overwritten by the
  // first step.
  Vector3 from = o->Position();
  return Start(o->GetLifetime(), seconds, std::move(options),
               [o, from, to](float t) { o->SetPosition(t >= 1 ? to : Vector3::Lerp(from, to, t)); });
}

Tween::Id Tween::MoveLocal(SceneObject* o, Vector3 to, float seconds, TweenOptions options) {
  Vector3 from = o->LocalPosition();
  return Start(o->GetLifetime(), seconds, std::move(options),
               [o, from, to](float t) { o->SetLocalPosition(t >= 1 ? to : Vector3::Lerp(from, to, t)); });
}

Tween::Id Tween::Scale(SceneObject* o, Vector2 to, float seconds, TweenOptions options) {
  Vector2 from = o->LocalScale();
  return Start(o->GetLifetime(), seconds, std::move(options),
               [o, from, to](float t) { o->SetLocalScale(t >= 1 ? to : Vector2::Lerp(from, to, t)); });
}

void Tween::Kill(Id id) {
  // The value stays where it is and onComplete is not called.
  std::erase_if(List(), [id](const Running& r) { return r.id == id; });
}

void Tween::KillAll(const Lifetimed* owner) {
  auto life = owner->GetLifetime().lock();
  std::erase_if(List(), [&](const Running& r) { return r.owner.lock() == life; });
}

bool Tween::IsRunning(Id id) {
  return std::any_of(List().begin(), List().end(), [id](const Running& r) { return r.id == id; });
}

void Tween::Update() {
  auto& list = List();
  // Walks a copy of the ids, since callbacks can change the list. Tweens started meanwhile wait
  // for the next Update, and killed ones are no longer found and are skipped.
  std::vector<Id> ids;
  for (auto& r : list) ids.push_back(r.id);
  std::vector<std::function<void()>> completions;
  for (Id id : ids) {
    auto it = std::find_if(list.begin(), list.end(), [id](const Running& r) { return r.id == id; });
    if (it == list.end()) continue;
    if (it->owner.expired()) {
      list.erase(it);
      continue;
    }
    float dt = it->options.unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (it->options.delay > 0) {
      it->options.delay -= dt;
      if (it->options.delay > 0) continue;
      // The part of the frame beyond the delay counts as progress: a delay of 0.25 with frames of
      // 0.1 ends on the third, which moves the tween on by 0.05.
      dt = -it->options.delay;
      it->options.delay = 0;
    }
    it->elapsed += dt;
    float t = it->duration <= 0 ? 1.f : std::min(it->elapsed / it->duration, 1.f);
    // All that is needed later is copied out first, because a change to the list would invalidate
    // the iterator and could destroy the function in the middle of its call.
    auto apply = it->apply;  // the setter may start or kill tweens
    Ease ease = it->options.ease;
    bool done = t >= 1;
    std::function<void()> complete = done ? it->options.onComplete : nullptr;
    // Removed before the last call, so the setter already sees IsRunning as false.
    if (done) list.erase(it);
    try {
      apply(done ? 1.f : Eased(ease, t));
      // Not reached when the setter throws, so a tween that fails on its last step does not
      // complete.
      if (complete) completions.push_back(complete);
    } catch (const std::exception& e) {
      Log::Error(std::string("tween failed: ") + e.what());
    } catch (...) {
      Log::Error("tween failed: unknown failure");
    }
  }
  // Run after the whole pass, when each tween has its value for this frame and the finished ones
  // have left the list.
  for (auto& c : completions) c();
}

void Tween::Clear() { List().clear(); }

}  // namespace platform
