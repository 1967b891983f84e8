/*
 * Places a sprite's quad in the world and hands it to the view, cut into as many as four pieces
 * when its picture is scrolled. Bounds and Draw both build on WorldCorners and do nothing more
 * when it fails. For a scrolled picture Draw has SplitScrolledAxis divide each axis, so that a
 * wrapped picture becomes plain source rectangles.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/RenderView.h"

namespace platform {

bool SpriteRenderer::WorldCorners(Vector3 out[4]) const {
  if (!_sprite || !Object()) return false;
  Vector2 size = _sprite->Size();
  Vector2 pivot = _sprite->Pivot();
  // The pivot is a fraction of the size: 0.5 on a width of 2 gives -1 to 1.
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

int SplitScrolledAxis(float offset, int size, ScrolledSpan out[2]) {
  // Taking off the floor brings negative offsets into range: -0.25 becomes 0.75. On 100 pixels
  // that shows 75 to 99 over the first quarter, then 0 to 74.
  const float turn = offset - std::floor(offset);
  const int shift = std::clamp(static_cast<int>(std::lround(turn * static_cast<float>(size))), 0, size);
  // Rounding can reach the full size, as 0.999 of 100 does; that would leave an empty second span.
  if (shift == 0 || shift == size || size <= 0) {
    out[0] = {0, size, 0, 1};
    return 1;
  }
  const float split = static_cast<float>(size - shift) / static_cast<float>(size);
  out[0] = {shift, size - shift, 0, split};
  out[1] = {0, shift, split, 1};
  return 2;
}

void SpriteRenderer::Draw(RenderView& view) {
  Vector3 corners[4];
  if (!WorldCorners(corners) || !_sprite->GetTexture()) return;
  const InterfaceClipScope mask(view, _maskInteraction, Object());
  if (!mask.Visible()) return;
  if (_textureOffset.x == 0 && _textureOffset.y == 0) {
    view.DrawQuad(*_sprite->GetTexture(), _sprite->Rect(), corners, _color, _material, _flipX, _flipY);
    return;
  }
  const IntRect& rect = _sprite->Rect();
  // Texture rows run top down while the offset's y runs up, as the quad's corners do.
  ScrolledSpan xs[2], ys[2];
  const int nx = SplitScrolledAxis(_textureOffset.x, rect.width, xs);
  const int ny = SplitScrolledAxis(-_textureOffset.y, rect.height, ys);
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < ny; ++j) {
      const ScrolledSpan& px = xs[i];
      const ScrolledSpan& py = ys[j];
      const IntRect src{rect.x + px.from, rect.y + py.from, px.length, py.length};
      // Quad fractions: x from the left, y from the top; a flip mirrors where a piece lands.
      float x0 = px.f0, x1 = px.f1, y0 = py.f0, y1 = py.f1;
      // A piece at 0 to 0.25 moves to 0.75 to 1; DrawQuad still mirrors the pixels inside it.
      if (_flipX) x0 = 1 - px.f1, x1 = 1 - px.f0;
      if (_flipY) y0 = 1 - py.f1, y1 = 1 - py.f0;
      auto at = [&](float fx, float fy) {  // fy from the top
        // Interpolating between the world corners keeps the pieces joined on turned quads.
        return Vector3::Lerp(Vector3::Lerp(corners[3], corners[2], fx), Vector3::Lerp(corners[0], corners[1], fx), fy);
      };
      const Vector3 piece[4] = {at(x0, y1), at(x1, y1), at(x1, y0), at(x0, y0)};
      view.DrawQuad(*_sprite->GetTexture(), src, piece, _color, _material, _flipX, _flipY);
    }
}

}  // namespace platform
