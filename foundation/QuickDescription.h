#pragma once
// A description panel that opens at the pointer, kept inside the screen's edges.
#include "platform/base/Math.h"
#include "platform/core/SceneObject.h"

class QuickDescription : public platform::Component {
 public:
  // The screen point (pixels) the panel's centre goes to for a pointer at `pointer` on a screen of
  // `screen` pixels, for a panel of `size`.
  static platform::Vector2 PlaceAt(platform::Vector2 pointer, platform::Vector2 size, platform::Vector2 screen);

 protected:
  void Initialise() override;
  void OnShown() override;
  void OnHidden() override;

 private:
  platform::Vector2 _size;
  platform::Vector3 _localPosition;
};
