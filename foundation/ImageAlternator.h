#pragma once
// The interface-image form of the sprite alternator: after each frame's animation the sprite on
// the image is replaced by the matching sprite of the chosen group, by the default-to-alternate map
// or, without defaults, by the frame number at the end of the sprite's name.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/SpriteAlternator.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"

namespace platform {
class Image;
}

class ImageAlternator : public platform::Component {
 public:
  using SpriteGroup = SpriteAlternator::SpriteGroup;

  // The drawing target; the first image among the children when not set.
  platform::Ref<platform::Image> SpriteBody;
  std::vector<platform::SpritePtr> _defaults;
  std::vector<SpriteGroup> _alternates;
  std::optional<std::map<const platform::Sprite*, platform::SpritePtr>> Sprites;
  platform::SpritePtr cachedSprite;
  std::string previousSprite;

  int32_t AlternateIndex() const { return _alternateIndex; }
  // -1 chooses no group: the image stays as drawn.
  void SetAlternateIndex(int32_t id);
  void Refresh();
  void PopulateDefaults();

 protected:
  void OnFirstFrame() override { Refresh(); }
  void LateTick() override;

 private:
  int32_t _alternateIndex = -1;
};
