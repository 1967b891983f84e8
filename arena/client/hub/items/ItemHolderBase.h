#pragma once
// What every drag of the hub holds: the lifted picture, drawn above and left of the finger, and the
// glow on the drop target. The inventory's item holder and the spell screen's holder build on it.
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"
#include "platform/ui/UiForward.h"

class ItemHolderBase : public platform::Component {
 public:
  // Layout: the glow (its first child the tinted picture).
  platform::Ref<platform::SceneObject> _glow;
  platform::Ref<platform::Image> GlowImage;
  float Width = 0, Height = 0;

  platform::SceneObject* Glow() const { return _glow.Get(); }
  // The glow under target, stretched over it; none puts it back under the holder, hidden.
  void SetGlowOn(platform::SceneObject* target);
  void SetRedGlowOn(platform::SceneObject* target);
  // The held picture's size: half the width of its world rectangle, and twice that upwards.
  void CalculateWidthAndHeight(const platform::RectTransform* rect);
  void UpdatePosition(platform::Vector3 world);
  void ShowImage(const platform::SpritePtr& sprite);
  void HideImage();
  void PlayBubbleSound();
  // Where the pointer is in the holder's canvas: screen pixels on an overlay canvas, the camera's
  // world point at depth 100 on a world canvas.
  platform::Vector3 PointerWorld() const;

 protected:
  // The lifted picture of the derived holder.
  virtual platform::Image* HeldImage() const = 0;
  void Initialise() override;

 private:
  void GlowOn(platform::SceneObject* target, platform::Color colour);
};
