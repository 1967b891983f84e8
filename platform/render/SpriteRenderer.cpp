#include "platform/render/SpriteRenderer.h"

#include <algorithm>

#include "platform/render/RenderView.h"

namespace platform {

bool SpriteRenderer::WorldCorners(Vector3 out[4]) const {
  if (!_sprite || !Object()) return false;
  Vector2 size = _sprite->Size();
  Vector2 pivot = _sprite->Pivot();
  float x0 = -pivot.x * size.x, x1 = (1 - pivot.x) * size.x;
  float y0 = -pivot.y * size.y, y1 = (1 - pivot.y) * size.y;
  out[0] = Object()->TransformPoint({x0, y0, 0});
  out[1] = Object()->TransformPoint({x1, y0, 0});
  out[2] = Object()->TransformPoint({x1, y1, 0});
  out[3] = Object()->TransformPoint({x0, y1, 0});
  return true;
}

Rect SpriteRenderer::Bounds() const {
  Vector3 c[4];
  if (!WorldCorners(c)) return {};
  float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
  for (auto& p : c) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

void SpriteRenderer::Draw(RenderView& view) {
  Vector3 corners[4];
  if (!WorldCorners(corners) || !_sprite->GetTexture()) return;
  view.DrawQuad(*_sprite->GetTexture(), _sprite->Rect(), corners, _color, _material, _flipX, _flipY);
}

}  // namespace platform
