#pragma once
// The texts of the menus' own labels (menu names, tab captions) in the player's language, from
// "Setup/MenuTexts", and a label that shows one and follows language changes.
#include <string>

#include "platform/core/SceneObject.h"

namespace kit {

// English when the language has no text; empty, with a log line, for a missing key.
std::string MenuText(const std::string& key);
// The same from another texts file of the same form ("Setup/LoginTexts").
std::string MenuText(const std::string& key, const std::string& path);

class MenuTextLabel : public platform::Component {
 public:
  std::string key;
  std::string path;  // empty: the menus' own file
  void Refresh();

 protected:
  void Initialise() override;
  void OnShown() override { Refresh(); }
};

}  // namespace kit
