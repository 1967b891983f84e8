#pragma once
// The cinematic editor's own interface texts (Setup/CinematicEditorTexts), in the chosen language.
#include <string>

#include "platform/core/SceneObject.h"

std::string CinematicText(const std::string& key);

// Keeps its label in the chosen language.
class CinematicTextLabel : public platform::Component {
 public:
  std::string key;
  void Refresh();

 protected:
  void Initialise() override;
};
