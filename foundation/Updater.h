#pragma once
// The one scheduler of work for later: after seconds of game time, or at the end of the frame.
// Each pending call is a routine on the scheduler's object, so stopping its routines cancels them
// all (OnNewScene, at every scene switch). A call given an owner is dropped once the owner is gone.
#include <functional>

#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

class Updater : public platform::Component {
 public:
  using Method = std::function<void()>;

  static Updater* Instance() { return s_instance; }

  static void InvokeOnDelay(Method m, float seconds, const platform::Lifetimed* owner = nullptr);
  static void InvokeOnDelay(float seconds, Method m, const platform::Lifetimed* owner = nullptr) {
    InvokeOnDelay(std::move(m), seconds, owner);
  }
  static void InvokeAtEndOfFrame(Method m, const platform::Lifetimed* owner = nullptr);
  static void SetPaused(bool val) { isPaused = val; }
  // Cancels every pending call (the scene loader calls it at each switch).
  void OnNewScene();

  // Set while the Zorv game's quit screen is shown: due calls wait until it clears.
  static inline bool isPaused = false;

 protected:
  void Initialise() override;
  void OnDestroyed() override;

 private:
  static platform::Routine Delayed(platform::Lifetime owner, bool owned, Method m, float seconds);
  static platform::Routine AtEndOfFrame(platform::Lifetime owner, bool owned, Method m);
  static inline Updater* s_instance = nullptr;
};
