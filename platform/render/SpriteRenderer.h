#pragma once
// Draws one sprite at its object's transform: colour and alpha, flips, sorting, material.
#include "platform/render/InterfaceClip.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace platform {

// One axis of a picture drawn scrolled by an offset (a texture offset): the source pixels
// [from, from + length) shown over the quad's fraction [f0, f1).
struct ScrolledSpan {
  int from, length;
  float f0, f1;
};
// The offset splits an axis of `size` pixels in two: the part from the offset on, then the start.
// One span when the offset falls on a whole turn.
int SplitScrolledAxis(float offset, int size, ScrolledSpan out[2]);

class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(SpritePtr sprite) : _sprite(std::move(sprite)) {}

  const SpritePtr& GetSprite() const { return _sprite; }
  void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
  Color GetColor() const { return _color; }
  void SetColor(Color c) { _color = c; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float a) { _color.a = a; }
  bool FlipX() const { return _flipX; }
  void SetFlipX(bool on) { _flipX = on; }
  bool FlipY() const { return _flipY; }
  void SetFlipY(bool on) { _flipY = on; }
  // Shifts the picture inside its quad by a fraction of its size, wrapping around (a scrolling
  // sky or river): an offset of 0.25 shows the picture from a quarter of its width on, then its
  // first quarter. Whole turns change nothing.
  Vector2 TextureOffset() const { return _textureOffset; }
  void SetTextureOffset(Vector2 offset) { _textureOffset = offset; }

  // VisibleInsideMask: drawn only inside the interface masks above the object (InterfaceClip.h).
  SpriteMaskInteraction MaskInteraction() const { return _maskInteraction; }
  void SetMaskInteraction(SpriteMaskInteraction interaction) { _maskInteraction = interaction; }

  // World-space corners (bottom-left, bottom-right, top-right, top-left); false without a sprite.
  bool WorldCorners(Vector3 out[4]) const;
  // Axis-aligned world bounds of the drawn sprite (empty without a sprite).
  Rect Bounds() const;

  void Draw(RenderView& view) override;

 private:
  SpritePtr _sprite;
  Color _color = Color::White();
  bool _flipX = false;
  bool _flipY = false;
  Vector2 _textureOffset;
  SpriteMaskInteraction _maskInteraction = SpriteMaskInteraction::None;
};

}  // namespace platform
