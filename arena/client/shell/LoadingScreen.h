#pragma once
// The arena client's full-screen loading screen: shown when a scene switch starts loading, its bar
// filled as the switch goes on.
#include "foundation/SceneLoaderView.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Graphic.h"

class LoadingScreen : public platform::Component {
 public:
  static LoadingScreen* Instance() { return s_instance; }

  platform::Ref<platform::Image> _loadingBar;

  void Show() { Object()->SetActive(true); }
  void UpdateLoadingBar(float value) {
    if (_loadingBar) _loadingBar->SetFillAmount(value);
  }

 protected:
  void Initialise() override {
    s_instance = this;
    SceneLoaderView::LoadingStarted.Add(this, [this](SceneCode) { Show(); });
    SceneLoaderView::SwitchProgress.Add(this, [this](float value) { UpdateLoadingBar(value); });
  }
  void OnDestroyed() override {
    if (s_instance == this) s_instance = nullptr;
  }

 private:
  static inline LoadingScreen* s_instance = nullptr;
};
