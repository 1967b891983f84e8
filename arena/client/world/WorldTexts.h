#pragma once
// The texts of the world's own screens (chapter page, camera recorder) in the player's language,
// from "Setup/WorldTexts", and a label (a screen label or a text written in the world) that shows
// one and follows language changes.
#include <string>

#include "platform/core/SceneObject.h"

// English when the language has no text; empty, with a log line, for a missing key.
std::string WorldText(const std::string& key);

class WorldTextLabel : public platform::Component {
 public:
  std::string key;
  void Refresh();

 protected:
  void Initialise() override;
  void OnShown() override { Refresh(); }
};
