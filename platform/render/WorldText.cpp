#include "platform/render/WorldText.h"

#include <cmath>

#include "platform/render/RenderView.h"

namespace platform {

void WorldText::Draw(RenderView& view) {
  if (_text.empty() || !Object() || _color.a <= 0) return;
  Vector3 pos = Object()->Position();
  Vector2 scale = Object()->LossyScale();
  float lineUnits = _fontSize / 10.f;
  // Rasterise at the on-screen pixel size so the text stays sharp; whole pixels keep the cache warm.
  float px = std::round(lineUnits * std::fabs(scale.y) * view.PixelsPerUnit(pos.z));
  if (px < 4) px = 4;
  if (px > 300) px = 300;
  TextStyle style;
  style.size = px;
  style.color = {_color.r, _color.g, _color.b, 1};  // tags keep their own colours
  style.bold = _bold;
  style.align = _align;
  style.richText = _rich;
  // One text pixel per screen pixel, so the picture is copied unscaled.
  float screenPerUnit = std::fabs(scale.y) * view.PixelsPerUnit(pos.z);
  float unitsPerPixel = screenPerUnit > 1e-6f ? 1.f / screenPerUnit : lineUnits / px;
  style.maxWidth = _maxWidth > 0 ? _maxWidth / unitsPerPixel : 0;
  _image.Set(_text, style);
  SDL_Texture* tex = _image.Texture(view.Sdl());
  if (!tex) return;
  float w = static_cast<float>(_image.Width()) * unitsPerPixel, h = static_cast<float>(_image.Height()) * unitsPerPixel;
  float x0 = -_pivot.x * w, y0 = -_pivot.y * h;
  Vector3 corners[4] = {Object()->TransformPoint({x0, y0, 0}), Object()->TransformPoint({x0 + w, y0, 0}),
                        Object()->TransformPoint({x0 + w, y0 + h, 0}), Object()->TransformPoint({x0, y0 + h, 0})};
  view.DrawQuad(tex, _image.Width(), _image.Height(), corners, {1, 1, 1, _color.a}, _material, _image.Surface(), _image.Rows());
}

}  // namespace platform
