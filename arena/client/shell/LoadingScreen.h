#pragma once
// The arena client's full-screen loading screen (the scene switcher shows it and fills its bar).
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
  void Initialise() override { s_instance = this; }
  void OnDestroyed() override {
    if (s_instance == this) s_instance = nullptr;
  }

 private:
  static inline LoadingScreen* s_instance = nullptr;
};
