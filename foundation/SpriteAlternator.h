#pragma once
// Re-skins an animated sprite: after each frame's animation the sprite drawn on the body is replaced
// by the matching sprite of the chosen group, either by a default-to-alternate map or, without
// defaults, by the frame number at the end of the sprite's name.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"

namespace platform {
class SpriteRenderer;
}

class SpriteAlternator : public platform::Component {
 public:
  struct SpriteGroup {
    std::vector<platform::SpritePtr> Sprites;
  };

  // The drawing target; the first sprite renderer among the children when not set.
  platform::Ref<platform::SpriteRenderer> SpriteBody;
  std::vector<platform::SpritePtr> _defaults;
  std::vector<SpriteGroup> _alternates;
  // Built on demand from the defaults to the chosen group.
  std::optional<std::map<const platform::Sprite*, platform::SpritePtr>> Sprites;
  platform::SpritePtr cachedSprite;
  std::string previousSprite;

  int32_t AlternateIndex() const { return _alternateIndex; }
  // -1 chooses no group: the sprites stay as drawn.
  void SetAlternateIndex(int32_t id);
  void Refresh();
  void PopulateDefaults();
  // The frame number the last three characters of a sprite name give (an underscore and what comes
  // before it read as 0), or nothing when they are not a number.
  static std::optional<int> FrameNumber(const std::string& name);

 protected:
  void OnFirstFrame() override { Refresh(); }
  void LateTick() override;

 private:
  int32_t _alternateIndex = -1;
};
