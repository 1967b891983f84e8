#include "platform/ui/Label.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"
#include "platform/base/Saturate.h"

namespace platform {
namespace {

// Whether a picture placed at `dst` (pixels, SDL orientation, upright) may touch the renderer's
// viewport within its clip; a pixel of margin for the whole pixels it is drawn on.
bool InSight(SDL_Renderer* renderer, const SDL_FRect& dst) {
  SDL_Rect view{};
  SDL_RenderGetViewport(renderer, &view);
  if (view.w <= 0 || view.h <= 0) return true;  // no size known: drawn as ever
  SDL_Rect area{0, 0, view.w, view.h};
  if (SDL_RenderIsClipEnabled(renderer)) {
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer, &clip);
    if (!SDL_IntersectRect(&area, &clip, &area)) return false;
  }
  if (!std::isfinite(dst.x) || !std::isfinite(dst.y) || !std::isfinite(dst.w) || !std::isfinite(dst.h)) return true;
  return dst.x - 1 < static_cast<float>(area.x + area.w) && dst.x + dst.w + 1 > static_cast<float>(area.x) &&
         dst.y - 1 < static_cast<float>(area.y + area.h) && dst.y + dst.h + 1 > static_cast<float>(area.y);
}

}  // namespace

void Label::SetNumber(double value, int decimals, bool thousands) { _text = FormatNumber(value, decimals, thousands); }

void Label::SetAutoSize(bool on, float minSize, float maxSize) {
  _autoSize = on;
  _minSize = std::max(1.f, minSize);
  _maxSize = std::max(_minSize, maxSize);
  _fitRect = {-1, -1};
}

float Label::Scale() const {
  if (_drawScale > 0) return _drawScale;
  if (!Object()) return 1;
  float s = std::fabs(Object()->LossyScale().y);
  return s > 1e-4f ? s : 1e-4f;
}

TextStyle Label::StyleAt(float size, float width) const {
  TextStyle s;
  s.size = size;
  s.color = _color;
  s.color.a = 1;  // alpha comes with the tint when drawn
  s.bold = _bold;
  s.italic = _italic;
  int col = static_cast<int>(_alignment) % 3;
  s.align = col == 0 ? TextAlign::Left : col == 1 ? TextAlign::Center : TextAlign::Right;
  s.lineSpacing = _lineSpacing;
  s.maxWidth = _wrap && width > 0 ? width : 0;
  s.richText = _richText;
  return s;
}

float Label::ShownFontSize() const {
  if (!_autoSize) return _fontSize;
  Vector2 size = GetRectTransform()->Size();
  // Measured at the scale the text is drawn at: glyphs rounded to screen pixels are not the
  // reference ones scaled, and a size that fits at one scale can wrap at another.
  const float s = Scale();
  if (_fitText == _text && _fitRect == size && _fitSize > 0) return _fitSize;
  // Largest whole size that fits, by bisection.
  int lo = SaturateFloor<int>(_minSize), hi = SaturateFloor<int>(_maxSize);
  while (lo < hi) {
    int mid = (lo + hi + 1) / 2;
    Vector2 m = RichText::Measure(_text, StyleAt(static_cast<float>(mid), size.x), s) / s;
    if (m.x <= size.x + 0.5f && m.y <= size.y + 0.5f)
      lo = mid;
    else
      hi = mid - 1;
  }
  _fitText = _text;
  _fitRect = size;
  _fitSize = static_cast<float>(lo);
  return _fitSize;
}

Vector2 Label::TextSize() const {
  float s = Scale();
  Vector2 m = RichText::Measure(_text, StyleAt(ShownFontSize(), GetRectTransform()->Size().x), s);
  return m / s;
}

float Label::PrefixWidth(std::string_view text, size_t codePoints) const {
  size_t i = 0, n = 0;
  while (i < text.size() && n < codePoints) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    ++n;
  }
  if (i == 0) return 0;
  TextStyle style = StyleAt(ShownFontSize(), 0);
  float s = Scale();
  return RichText::Measure(text.substr(0, i), style, s).x / s;
}

Vector2 Label::PreferredSize() const {
  float s = Scale();
  // Width on one line; height as wrapped at the present width.
  float width = RichText::Measure(_text, StyleAt(_fontSize, 0), s).x / s;
  float wrapAt = _wrap ? GetRectTransform()->Size().x : 0;
  float height = RichText::Measure(_text, StyleAt(_fontSize, wrapAt), s).y / s;
  return {width, height};
}

Rect Label::TextBlock(float bw, float bh) const {
  Rect r = GetRectTransform()->LocalRect();
  int col = static_cast<int>(_alignment) % 3, row = static_cast<int>(_alignment) / 3;
  float x = col == 0 ? r.x : col == 1 ? r.x + (r.width - bw) / 2 : r.x + r.width - bw;
  float top = row == 0 ? r.y + r.height : row == 1 ? r.y + (r.height + bh) / 2 : r.y + bh;
  return {x, top - bh, bw, bh};
}

std::string Label::LinkAtScreenPoint(Vector2 screen) const {
  if (_text.empty() || !_richText || !Object()) return {};
  RectTransform* rt = GetRectTransform();
  const float s = Scale();
  const TextStyle style = StyleAt(ShownFontSize(), rt->LocalRect().width);
  const Vector2 size = RichText::Measure(_text, style, s);
  // The picture Draw places is two pixels wider than the laid-out text (and at least the wrap width).
  float w = size.x;
  if (style.maxWidth > 0) w = std::max(w, std::round(style.maxWidth * s));
  const Rect block = TextBlock((w + 2) / s, size.y / s);
  const Vector2 local = rt->ScreenToLocal(screen);
  if (local.x < block.x || local.x > block.x + block.width || local.y < block.y || local.y > block.y + block.height)
    return {};
  // Picture pixels run down from the block's top-left corner.
  return RichText::LinkAt(_text, style, s, {(local.x - block.x) * s, (block.y + block.height - local.y) * s});
}

void Label::Draw(UiDrawContext& ctx) {
  if (_text.empty()) return;
  Color color = DrawColor(ctx);
  if (color.a <= 0) return;
  RectTransform* rt = GetRectTransform();
  Rect r = rt->LocalRect();
  float s = ctx.PixelScale(Object());
  if (s != _drawScale) _fitRect = {-1, -1};  // the auto size is searched again at the new scale
  _drawScale = s;
  _image.Set(_text, StyleAt(ShownFontSize(), r.width), s);
  int w = _image.Width(), h = _image.Height();
  if (w <= 0 || h <= 0) return;
  const Rect block = TextBlock(static_cast<float>(w) / s, static_cast<float>(h) / s);
  Vector2 centre = ctx.ToScreen(Object()->TransformPoint(Vector3{block.x + block.width / 2, block.y + block.height / 2}));
  Vector2 ls = Object()->LossyScale();
  float sx = std::fabs(ls.y) > 1e-6f ? std::fabs(ls.x / ls.y) : 1.f;  // a label squeezed on x only
  float pw = static_cast<float>(w) * sx, ph = static_cast<float>(h);
  SDL_FRect dst{centre.x - pw / 2, static_cast<float>(ctx.screenHeight) - centre.y - ph / 2, pw, ph};
  const float turn = -Object()->Rotation();
  if (turn == 0 && !InSight(ctx.renderer, dst)) {
    // Out of sight (a long list's rows past its mask): no picture held for it until it shows.
    _image.Release();
    return;
  }
  _image.Draw(ctx.renderer, dst, {_tint.r, _tint.g, _tint.b, _color.a * _tint.a * ctx.alpha}, turn);
}

}  // namespace platform
