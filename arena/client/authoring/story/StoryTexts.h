#pragma once
// The story editor's own interface texts (Setup/AuthoringStoryTexts), in the chosen language.
#include <string>

#include "platform/core/SceneObject.h"

std::string StoryText(const std::string& key);

// Keeps its label in the chosen language.
class StoryTextLabel : public platform::Component {
 public:
  std::string key;
  void Refresh();

 protected:
  void Initialise() override;
};
