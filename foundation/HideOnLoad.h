#pragma once
// Hides objects while the arena client's loading pop-up is up.
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

class HideOnLoad : public platform::Component {
 public:
  std::vector<platform::Ref<platform::SceneObject>> _objectsToHide;
  bool IsVisible = true;
  // Whether the game's loading pop-up is up, installed by the pop-up facade while it exists.
  static inline platform::Provider<bool()> Loading;

 protected:
  void OnFirstFrame() override;
  void Tick() override;
};
