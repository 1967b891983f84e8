#pragma once
// The arena client's pop-up facade (message, error, confirmation and loading pop-ups).
#include "foundation/HideOnLoad.h"
#include "platform/core/SceneObject.h"

class PopUpSubHandler : public platform::Component {
 public:
  static PopUpSubHandler* Instance() { return s_instance.Get(); }

  // True while the loading pop-up is shown.
  bool IsLoading() const { return _loading; }
  void SetLoading(bool loading) { _loading = loading; }

 protected:
  void Initialise() override {
    s_instance.Claim(this);
    HideOnLoad::Loading.Set(this, [this] { return IsLoading(); });
  }
  void OnDestroyed() override {
    s_instance.Release(this);
  }

 private:
  bool _loading = false;
  static inline platform::SingleInstance<PopUpSubHandler> s_instance;
};
