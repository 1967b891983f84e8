#include "foundation/ImageAlternator.h"

#include "platform/base/Log.h"
#include "platform/ui/Graphic.h"

using namespace platform;

void ImageAlternator::SetAlternateIndex(int32_t id) {
  _alternateIndex = id;
  PopulateDefaults();
  Refresh();
}

void ImageAlternator::Refresh() {
  if (!SpriteBody) SpriteBody = Object()->GetComponentInChildren<Image>(true);
  bool usable = SpriteBody && !_alternates.empty() && _alternateIndex >= 0 &&
                _alternateIndex < static_cast<int32_t>(_alternates.size());
  for (const SpriteGroup& group : _alternates) usable = usable && !group.Sprites.empty();
  SetEnabled(usable);
}

void ImageAlternator::PopulateDefaults() {
  if (_alternateIndex < 0 || _defaults.empty() || _alternateIndex >= static_cast<int32_t>(_alternates.size())) return;
  const SpriteGroup& group = _alternates[static_cast<size_t>(_alternateIndex)];
  if (group.Sprites.size() != _defaults.size()) return;
  Sprites.emplace();
  for (size_t i = 0; i < _defaults.size(); ++i) {
    // A default listed twice keeps its first alternate, as far as the map got.
    if (!_defaults[i] || Sprites->count(_defaults[i].get())) {
      Log::Warning("ImageAlternator: default sprite " + std::to_string(i) + " of '" + Object()->Name() +
                   "' is missing or listed twice");
      return;
    }
    Sprites->emplace(_defaults[i].get(), group.Sprites[i]);
  }
}

void ImageAlternator::LateTick() {
  if (_alternateIndex < 0) return;
  if (!SpriteBody || _alternateIndex >= static_cast<int32_t>(_alternates.size())) {
    SetEnabled(false);
    return;
  }
  const SpritePtr drawn = SpriteBody->Sprite();
  if (Sprites) {
    if (!drawn) {
      cachedSprite = nullptr;
    } else if (drawn != cachedSprite) {
      if (auto it = Sprites->find(drawn.get()); it != Sprites->end()) cachedSprite = it->second;
    }
    SpriteBody->SetSprite(cachedSprite);
    return;
  }
  if (drawn && drawn->Name() != previousSprite) {
    previousSprite = drawn->Name();
    const std::optional<int> frame = SpriteAlternator::FrameNumber(previousSprite);
    if (!frame) return;
    const auto& group = _alternates[static_cast<size_t>(_alternateIndex)].Sprites;
    if (*frame >= static_cast<int>(group.size())) {
      Log::Warning("ImageAlternator: no sprite " + std::to_string(*frame) + " in group " +
                   std::to_string(_alternateIndex) + " of '" + Object()->Name() + "'");
      SetEnabled(false);
      return;
    }
    cachedSprite = group[static_cast<size_t>(*frame)];
  }
  SpriteBody->SetSprite(cachedSprite);
}
