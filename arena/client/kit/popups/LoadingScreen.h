#pragma once
// The arena client's full-screen loading screen: shown when a scene switch starts loading, its bar
// filled as the switch goes on, and hidden once the new scene has drawn its first frame.
#include <cstdint>

#include "foundation/SceneLoaderView.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Graphic.h"

class LoadingBar : public platform::Component {
 public:
  platform::Ref<platform::Image> _greenBar;
  void UpdateLoadBar(float value) {
    if (_greenBar) _greenBar->SetFillAmount(value);
  }

 protected:
  void OnShown() override { UpdateLoadBar(0); }
};

class LoadingScreen : public platform::Component {
 public:
  static LoadingScreen* Instance() { return s_instance.Get(); }

  platform::Ref<LoadingBar> _loadingBar;
  // The full-screen object shown while loading (the screen's own object when unset).
  platform::Ref<platform::SceneObject> _screen;

  LoadingBar* GetLoadingBar() const { return _loadingBar.Get(); }
  void Show();
  void UpdateLoadingBar(float value) {
    if (_loadingBar) _loadingBar->UpdateLoadBar(value);
  }
  void Hide();

 protected:
  void Initialise() override;
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  platform::SceneObject* Screen() { return _screen ? _screen.Get() : Object(); }
  uint64_t _shown = 0;  // counts the shows: a delayed hide of an earlier one is dropped
  static inline platform::SingleInstance<LoadingScreen> s_instance;
};
