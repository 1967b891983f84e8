#pragma once
// The hub's main canvas: a language change refreshes every self-updating label beneath it, shown
// or not.
#include "foundation/Option.h"
#include "foundation/TextUpdater.h"
#include "platform/core/SceneObject.h"

class MainCanvas : public platform::Component {
 public:
  // Absent outside the hub.
  static MainCanvas* Instance() { return s_instance.Get(); }

  void OnLanguageUpdated() {
    for (TextUpdater* updater : Object()->GetComponentsInChildren<TextUpdater>(true)) updater->Refresh();
  }

 protected:
  void Initialise() override {
    s_instance.Claim(this);
    Option::LanguageChanged.Add(this, [this] { OnLanguageUpdated(); });
  }
  void OnDestroyed() override {
    s_instance.Release(this);
  }

 private:
  static inline platform::SingleInstance<MainCanvas> s_instance;
};
