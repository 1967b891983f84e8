/*
 * Keeps a shared list of scene objects, reached through Instance(), and empties it whenever a
 * scene switch starts.
 */
#pragma once
// The registry of windows that open one after another; a scene switch empties it.
#include <vector>

#include "foundation/SceneLoaderView.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

class SequentialObjectManager : public platform::Component {
 public:
  static SequentialObjectManager* Instance() { return s_instance.Get(); }

  std::vector<platform::Ref<platform::SceneObject>> sequentialObjects;

  // Drops the references only; it does not close or deactivate the objects.
  void ClearAll() { sequentialObjects = {}; }

 protected:
  void Initialise() override {
    s_instance.Claim(this);
    // Clears at the start of the switch, whichever scene is the target.
    SceneLoaderView::SwitchStarted.Add(this, [this](SceneCode) { ClearAll(); });
  }
  void OnDestroyed() override {
    s_instance.Release(this);
  }

 private:
  static inline platform::SingleInstance<SequentialObjectManager> s_instance;
};
