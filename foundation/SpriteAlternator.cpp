/*
 * Builds the alternator template for sprite renderers, where the drawn picture is the renderer's
 * current sprite.
 */
#include "foundation/SpriteAlternator.h"

#include "foundation/AlternatorBody.h"
#include "platform/render/SpriteRenderer.h"

template class Alternator<platform::SpriteRenderer, SpriteAlternator>;

platform::SpritePtr SpriteAlternator::Drawn(const platform::SpriteRenderer& body) { return body.GetSprite(); }
