#pragma once
// The interface-image form of the sprite alternator (see Alternator.h).
#include "foundation/Alternator.h"

namespace platform {
class Image;
}

class ImageAlternator : public Alternator<platform::Image, ImageAlternator> {
 public:
  static constexpr const char* kName = "ImageAlternator";
  static platform::SpritePtr Drawn(const platform::Image& body);
};
