#pragma once
// The arena client's pop-up facade (message, error, confirmation and loading pop-ups).
#include "foundation/HideOnLoad.h"
#include "platform/core/SceneObject.h"

class PopUpSubHandler : public platform::Component {
 public:
  static PopUpSubHandler* Instance() { return s_instance; }

  // True while the loading pop-up is shown.
  bool IsLoading() const { return _loading; }
  void SetLoading(bool loading) { _loading = loading; }

 protected:
  void Initialise() override {
    s_instance = this;
    HideOnLoad::Loading.Install(this, [this] { return IsLoading(); });
  }
  void OnDestroyed() override {
    if (s_instance == this) s_instance = nullptr;
  }

 private:
  bool _loading = false;
  static inline PopUpSubHandler* s_instance = nullptr;
};
