#pragma once
// Remembers the screen's size, again whenever it changes.
#include "platform/application/Application.h"
#include "platform/core/SceneObject.h"

class WorldScreenScaler : public platform::Component {
 public:
  int lastWidth = 0, lastHeight = 0;
  void Refresh() {
    lastWidth = platform::Screen::Width();
    lastHeight = platform::Screen::Height();
  }

 protected:
  void OnFirstFrame() override { Refresh(); }
  void Tick() override {
    if (platform::Screen::Width() != lastWidth || platform::Screen::Height() != lastHeight) Refresh();
  }
};

// Markers without behaviour: a content scaler, an error text field, the vibration settings' holder.
class ContentScaler : public platform::Component {};
class ErrorText : public platform::Component {};
class VibrationManager {};
