#pragma once
// The one scheduler of work for later: after seconds of game time, or at the end of the frame. A
// thin layer over the world's owner-bound timers: every call names its owner and is dropped once the
// owner is gone; a call without an owner is refused with a log line. OnNewScene (at every scene
// switch) cancels every call scheduled so far, and so does the scheduler's own end or deactivation;
// while its object is inactive, new calls are refused with a log line.
#include <functional>
#include <memory>

#include "platform/core/SceneObject.h"

class Updater : public platform::Component {
 public:
  using Method = std::function<void()>;

  static Updater* Instance() { return s_instance.Get(); }

  static void InvokeOnDelay(Method m, float seconds, const platform::Lifetimed* owner);
  static void InvokeOnDelay(float seconds, Method m, const platform::Lifetimed* owner) {
    InvokeOnDelay(std::move(m), seconds, owner);
  }
  static void InvokeAtEndOfFrame(Method m, const platform::Lifetimed* owner);
  static void SetPaused(bool val) { isPaused = val; }
  // Cancels every pending call (the scene loader calls it at each switch).
  void OnNewScene();

  // Set while the Zorv game's quit screen is shown: due calls wait until it clears.
  static inline bool isPaused = false;

 protected:
  void Initialise() override;
  void OnHidden() override;
  void OnDestroyed() override;

 private:
  struct Pending;
  static void RunWhenUnpaused(const std::shared_ptr<Pending>& p);
  static std::shared_ptr<Pending> Make(Method m, const platform::Lifetimed* owner);
  // Replaced by OnNewScene: calls scheduled before hold the old one and are dropped.
  std::shared_ptr<const int> _generation = std::make_shared<const int>(0);
  static inline platform::SingleInstance<Updater> s_instance;
};
