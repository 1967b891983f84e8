#pragma once
// Re-skins what a body draws: after each frame's animation the sprite on the body is replaced by
// the matching sprite of the chosen group, either by a default-to-alternate map or, without
// defaults, by the frame number at the end of the sprite's name. Written once for every kind of
// body (a sprite renderer, an interface image); Self names itself for the log and reads the body's
// sprite with Self::Drawn.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"

struct AlternateSpriteGroup {
  std::vector<platform::SpritePtr> Sprites;
};

template <class Body, class Self>
class Alternator : public platform::Component {
 public:
  using SpriteGroup = AlternateSpriteGroup;

  // The drawing target; the first such body among the children when not set.
  platform::Ref<Body> SpriteBody;
  std::vector<platform::SpritePtr> _defaults;
  std::vector<SpriteGroup> _alternates;
  // Built on demand from the defaults to the chosen group.
  std::optional<std::map<const platform::Sprite*, platform::SpritePtr>> Sprites;
  platform::SpritePtr cachedSprite;
  std::string previousSprite;

  int32_t AlternateIndex() const { return _alternateIndex; }
  // -1 chooses no group: the body stays as drawn.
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
