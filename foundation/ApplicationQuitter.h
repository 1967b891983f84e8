#pragma once
// Leaving the game from a button: on a phone the application only goes to the background (as the
// platform's own back action does); elsewhere it ends.
#include "platform/core/SceneObject.h"

class ApplicationQuitter : public platform::Component {
 public:
  static void Quit();
};
