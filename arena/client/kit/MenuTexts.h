#pragma once
// The texts of the menus' own labels (menu names, tab captions) in the player's language, from
// "Setup/MenuTexts", and a label that shows one and follows language changes.
#include <cstdint>
#include <string>

#include "platform/base/Math.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Label;
}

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

// "Lv: 12" in the player's language.
std::string LevelText(int32_t level);

// A centred label of a texts file's `key` in `colour`, placed at `at`, that follows language changes.
platform::Label* CreateMenuCaption(platform::SceneObject* parent, const std::string& name, const std::string& key,
                                   const std::string& path, float size, platform::Vector2 box, platform::Vector2 at,
                                   platform::Color colour);

}  // namespace kit
