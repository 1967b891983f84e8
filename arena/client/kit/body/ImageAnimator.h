/*
 * Adds up frame time and, whenever speed seconds have passed, moves a running index on and shows
 * the sprite at index modulo the sprite count.
 */
#pragma once
// A frame-by-frame animation on an interface image.
#include <cstdint>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/base/Time.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

class ImageAnimator : public platform::Component {
 public:
  std::vector<platform::SpritePtr> sprites;
  float speed = 0.1f;  // seconds per frame
  int64_t index = 0;
  float timer = 0;
  platform::Ref<platform::Image> Image;

  // Time beyond the threshold is dropped: with speed 0.1, a dt of 0.35 moves the index by one, not
  // three.
  void Step(float dt) {
    timer += dt;
    if (timer < speed) return;
    ++index;
    timer = 0;
    if (index > 100000000) index = 0;
    if (Image && !sprites.empty()) Image->SetSprite(sprites[static_cast<size_t>(index % static_cast<int64_t>(sprites.size()))]);
  }

 protected:
  void OnShown() override { Image = GetComponent<platform::Image>(); }
  void Tick() override { Step(platform::Time::DeltaTime()); }
};
