#pragma once
// Re-skins an animated sprite renderer (see Alternator.h).
#include "foundation/Alternator.h"

namespace platform {
class SpriteRenderer;
}

class SpriteAlternator : public Alternator<platform::SpriteRenderer, SpriteAlternator> {
 public:
  static constexpr const char* kName = "SpriteAlternator";
  static platform::SpritePtr Drawn(const platform::SpriteRenderer& body);
};
