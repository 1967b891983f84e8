/*
 * Drives a button's interactable state and two opposite sets of images from one flag.
 */
#pragma once
// A button that swaps its overlays when it is enabled or disabled.
#include <vector>

#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

class ButtonToggle : public platform::Component {
 public:
  platform::Ref<platform::Button> Button;
  std::vector<platform::Ref<platform::Image>> activeImages, inactiveImages;

  void SetActive(bool value) {
    // Looked up on the first call and kept; when there is no button, the images still switch.
    if (!Button) Button = GetComponent<platform::Button>();
    if (Button) Button->SetInteractable(value);
    for (auto& image : activeImages)
      if (image) image->SetEnabled(value);
    for (auto& image : inactiveImages)
      if (image) image->SetEnabled(!value);
  }
};
