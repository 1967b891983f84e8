#pragma once
// The arena client's full-screen loading screen: shown when a scene switch starts loading, its bar
// filled as the switch goes on.
#include "foundation/SceneLoaderView.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Graphic.h"

class LoadingScreen : public platform::Component {
 public:
  static LoadingScreen* Instance() { return s_instance.Get(); }

  platform::Ref<platform::Image> _loadingBar;

  void Show() { Object()->SetActive(true); }
  void UpdateLoadingBar(float value) {
    if (_loadingBar) _loadingBar->SetFillAmount(value);
  }

 protected:
  void Initialise() override {
    s_instance.Claim(this);
    SceneLoaderView::LoadingStarted.Add(this, [this](SceneCode) { Show(); });
    SceneLoaderView::SwitchProgress.Add(this, [this](float value) { UpdateLoadingBar(value); });
  }
  void OnDestroyed() override {
    s_instance.Release(this);
  }

 private:
  static inline platform::SingleInstance<LoadingScreen> s_instance;
};
