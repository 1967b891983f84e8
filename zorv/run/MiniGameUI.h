#pragma once
// The overlay of a screen: an interface template of the same type, created under the main canvas
// beside its screen. The heads-up parts of each overlay come with their screens.
#include "platform/core/SceneObject.h"
#include "zorv/run/MiniGameType.h"

class MiniGameUI : public platform::Component {
 public:
  MiniGameType _type = MiniGameType::Null;
  MiniGameType Type() const { return _type; }
  // The screen finished: the overlay winds its controls down.
  virtual void OnGameMiniGameFinished() {}
};
