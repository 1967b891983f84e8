#pragma once
// The texts of the menus' own labels (menu names, tab captions) in the player's language, from
// "Setup/MenuTexts", and a label that shows one and follows language changes.
#include <cstdint>
#include <string>

#include "platform/base/Math.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Button;
class Label;
enum class TextAnchor;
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

// "Lv: 12" in the player's language, held together on one line.
std::string LevelText(int32_t level);

// A centred label of a texts file's `key` in `colour`, placed at `at`, that follows language changes.
platform::Label* CreateMenuCaption(platform::SceneObject* parent, const std::string& name, const std::string& key,
                                   const std::string& path, float size, platform::Vector2 box, platform::Vector2 at,
                                   platform::Color colour);

// An empty label for a text the screen fills in, aligned by `anchor` in `colour`, placed at `at`.
platform::Label* CreateScreenLabel(platform::SceneObject* parent, const std::string& name, float size,
                                   platform::Vector2 box, platform::Vector2 at, platform::Color colour,
                                   platform::TextAnchor anchor);

// Shows a texts file's `key` on `label` and keeps it following language changes.
void FollowMenuText(platform::Label* label, const std::string& key, const std::string& path);

// A button of `size` in `colour` placed at `at`, its caption (empty) `fontSize` high in `textColour`.
platform::Button* CreateMenuButton(platform::SceneObject* parent, const std::string& name, platform::Vector2 size,
                                   platform::Vector2 at, platform::Color colour, float fontSize,
                                   platform::Color textColour);
platform::Label* MenuButtonCaption(platform::Button* button);

}  // namespace kit
