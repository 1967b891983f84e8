#pragma once
// The full-screen fader of the hub camera's transitions: shown opaque, then faded out by itself.
#include <string>

#include "platform/base/CurrentInstance.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiForward.h"

class BlackScreen : public platform::Component {
 public:
  static BlackScreen* Instance() { return s_instance.Get(); }

  platform::Ref<platform::CanvasGroup> CanvasGroup;
  platform::Ref<platform::Image> Image;  // on the first child
  float alpha = 1;
  float speed = 6;
  bool Driven() const { return _driven; }

  // An empty text: opaque black.
  void InitColor(const std::string& colour);
  void UpdateAlpha(float a);
  // Fades out from opaque (the end of a dimmed move).
  void Hide() {
    alpha = 1;
    _driven = false;
  }
  void MakeDisappear();

 protected:
  void Initialise() override;
  void Tick() override;
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  // While a move dims the screen its camera sets the shade; the fader waits.
  bool _driven = false;
  static inline platform::SingleInstance<BlackScreen> s_instance;
};
