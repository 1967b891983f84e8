/*
 * Builds the shared alternator for interface images and tells it which sprite is drawn.
 */
#include "foundation/ImageAlternator.h"

#include "foundation/AlternatorBody.h"
#include "platform/ui/Graphic.h"

template class Alternator<platform::Image, ImageAlternator>;

platform::SpritePtr ImageAlternator::Drawn(const platform::Image& body) { return body.Sprite(); }
