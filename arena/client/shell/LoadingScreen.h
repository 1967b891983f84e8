#pragma once
// The arena client's full-screen loading screen (the scene switcher shows it and fills its bar).
#include "platform/core/Ref.h"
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
  void Initialise() override { s_instance.Claim(this); }
  void OnDestroyed() override {
    s_instance.Release(this);
  }

 private:
  static inline platform::SingleInstance<LoadingScreen> s_instance;
};
