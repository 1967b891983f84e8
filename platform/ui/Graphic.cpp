#include "platform/ui/Graphic.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/FrameNotes.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SoftBlit.h"
#include "platform/render/Triangles.h"
#include "platform/ui/RectTransform.h"
#include "platform/base/Saturate.h"

namespace platform {
namespace {

SDL_Color ToSdl(Color c) {
  auto b = [](float v) { return SaturateRound<Uint8>(math::Clamp01(v) * 255); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

struct LocalVertex {
  Vector2 p;   // local units
  Vector2 uv;  // 0..1 from the bottom-left of the region
};

}  // namespace

Vector2 UiDrawContext::ToScreen(Vector3 world) const {
  if (!camera) return world.XY();
  return camera->WorldToScreenPoint(world).XY();
}

float UiDrawContext::PixelScale(const SceneObject* object) const {
  float s = std::fabs(object->LossyScale().y);
  if (camera) {
    Vector3 p = object->Position();
    s *= Vector2::Distance(ToScreen(p), ToScreen(p + Vector3{0, 1, 0}));
  }
  return s > 1e-4f ? s : 1e-4f;
}

void Graphic::Initialise() { RectTransform::Get(Object()); }

RectTransform* Graphic::GetRectTransform() const { return RectTransform::Get(Object()); }

bool Graphic::Raycast(Vector2 point) const { return GetRectTransform()->ContainsScreenPoint(point); }

Color Graphic::DrawColor(const UiDrawContext& context) const {
  return {_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b, _color.a * _tint.a * context.alpha};
}

// An upright quad (bottom-left, bottom-right, top-right, top-left) straight into the software
// target's pixels, as the renderer would draw it: its two triangles become one rectangle from the
// whole pixel at or left of each corner, and the picture's part loses its last column and row to the
// renderer's own rounding. False when the case is not one handled here.
static bool EmitDirect(const UiDrawContext& ctx, std::span<const LocalVertex> fan, const SDL_Vertex* v,
                       platform::Texture* owner, SDL_Texture* texture, IntRect source, SDL_Color c) {
  const bool textured = texture || owner;
  if (fan.size() != 4) return false;
  constexpr float kEps = 1e-3f;
  if (std::fabs(v[0].position.y - v[1].position.y) > kEps || std::fabs(v[2].position.y - v[3].position.y) > kEps ||
      std::fabs(v[0].position.x - v[3].position.x) > kEps || std::fabs(v[1].position.x - v[2].position.x) > kEps ||
      !(v[1].position.x > v[0].position.x) || !(v[0].position.y > v[3].position.y))
    return false;
  constexpr float kFar = 1e6f;
  for (int i = 0; i < 4; ++i)
    if (!(std::fabs(v[i].position.x) < kFar && std::fabs(v[i].position.y) < kFar)) return false;
  SDL_Surface* target = soft::Target(ctx.renderer);
  if (!target) return false;
  const int x = static_cast<int>(v[0].position.x), y = static_cast<int>(v[3].position.y);
  const SDL_Rect dst{x, y, static_cast<int>(v[1].position.x) - x, static_cast<int>(v[0].position.y) - y};
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  if (!textured) {
    SDL_GetRenderDrawBlendMode(ctx.renderer, &blend);
    return soft::FillRect(ctx.renderer, target, dst, c, blend);
  }
  if (!owner) return false;
  // The part of the picture in whole pixels; a fractional one (a partly filled bar) goes the usual way.
  const float px0 = static_cast<float>(source.x) + fan[0].uv.x * static_cast<float>(source.width);
  const float px1 = static_cast<float>(source.x) + fan[1].uv.x * static_cast<float>(source.width);
  const float py0 = static_cast<float>(source.y) + (1 - fan[3].uv.y) * static_cast<float>(source.height);
  const float py1 = static_cast<float>(source.y) + (1 - fan[0].uv.y) * static_cast<float>(source.height);
  const float ix0 = std::round(px0), ix1 = std::round(px1), iy0 = std::round(py0), iy1 = std::round(py1);
  if (std::fabs(px0 - ix0) > kEps || std::fabs(px1 - ix1) > kEps || std::fabs(py0 - iy0) > kEps || std::fabs(py1 - iy1) > kEps)
    return false;
  const IntRect part{static_cast<int>(ix0), static_cast<int>(iy0), static_cast<int>(ix1 - ix0) - 1, static_cast<int>(iy1 - iy0) - 1};
  if (part.width < 1 || part.height < 1) return false;
  // Without the renderer's copy the picture is drawn in the renderer's draw blend mode, which the
  // caller set to the picture's.
  if (texture)
    SDL_GetTextureBlendMode(texture, &blend);
  else
    SDL_GetRenderDrawBlendMode(ctx.renderer, &blend);
  return soft::DrawPicture(ctx.renderer, target, *owner, part, dst, false, false, c, blend);
}

// An opaque flat fill that EmitDirect lays over the whole screen replaces every pixel under it:
// told to the render system, drawn or noted, so that the world under it is left out.
static void NoteCover(const UiDrawContext& ctx, std::span<const LocalVertex> fan, const SDL_Vertex* v, SDL_Color c) {
  if (c.a != 255 || fan.size() != 4 || !soft::Target(ctx.renderer)) return;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetRenderDrawBlendMode(ctx.renderer, &blend);
  constexpr float kEps = 1e-3f, kFar = 1e6f;
  if (blend != SDL_BLENDMODE_BLEND || std::fabs(v[0].position.y - v[1].position.y) > kEps ||
      std::fabs(v[2].position.y - v[3].position.y) > kEps || std::fabs(v[0].position.x - v[3].position.x) > kEps ||
      std::fabs(v[1].position.x - v[2].position.x) > kEps || !(v[1].position.x > v[0].position.x) ||
      !(v[0].position.y > v[3].position.y))
    return;
  for (int i = 0; i < 4; ++i)
    if (!(std::fabs(v[i].position.x) < kFar && std::fabs(v[i].position.y) < kFar)) return;
  // The rectangle EmitDirect fills.
  const int x = static_cast<int>(v[0].position.x), y = static_cast<int>(v[3].position.y);
  frame::CoversScreen(ctx.renderer, SDL_Rect{x, y, static_cast<int>(v[1].position.x) - x, static_cast<int>(v[0].position.y) - y});
}

// An upright, unflipped quad of a renderer texture (a camera's picture shown full screen) as one
// copy: the software renderer's triangles would sample every pixel one by one. False when the
// case is not one handled here.
static bool EmitCopy(const UiDrawContext& ctx, std::span<const LocalVertex> fan, const SDL_Vertex* v, SDL_Texture* texture,
                     int texW, int texH, SDL_Color c) {
  if (!texture || fan.size() != 4 || texW <= 0 || texH <= 0 || !soft::Target(ctx.renderer)) return false;
  constexpr float kEps = 1e-3f;
  if (std::fabs(v[0].position.y - v[1].position.y) > kEps || std::fabs(v[2].position.y - v[3].position.y) > kEps ||
      std::fabs(v[0].position.x - v[3].position.x) > kEps || std::fabs(v[1].position.x - v[2].position.x) > kEps ||
      !(v[1].position.x > v[0].position.x) || !(v[0].position.y > v[3].position.y))
    return false;
  // Texture coordinates of the top-left and bottom-right corners, in pixels; a flip goes the usual way.
  const float u0 = v[3].tex_coord.x * static_cast<float>(texW), t0 = v[3].tex_coord.y * static_cast<float>(texH);
  const float u1 = v[1].tex_coord.x * static_cast<float>(texW), t1 = v[1].tex_coord.y * static_cast<float>(texH);
  if (!(u1 > u0) || !(t1 > t0)) return false;
  const SDL_Rect src{static_cast<int>(std::lround(u0)), static_cast<int>(std::lround(t0)),
                     static_cast<int>(std::lround(u1 - u0)), static_cast<int>(std::lround(t1 - t0))};
  if (src.w < 1 || src.h < 1) return false;
  const SDL_FRect dst{v[3].position.x, v[3].position.y, v[1].position.x - v[3].position.x, v[1].position.y - v[3].position.y};
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(texture, &a);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  soft::DrawnByRenderer(ctx.renderer);
  const bool drawn = SDL_RenderCopyF(ctx.renderer, texture, &src, &dst) == 0;
  SDL_SetTextureColorMod(texture, r, g, b);
  SDL_SetTextureAlphaMod(texture, a);
  return drawn;
}

// Maps local points through the object's transform into renderer coordinates (y down). With an
// `owner` and no `texture`, the renderer's copy of the owner is made only if the renderer draws it.
static void Emit(const SceneObject* object, const UiDrawContext& ctx, std::span<const LocalVertex> fan, SDL_Texture* texture,
                 IntRect source, int texW, int texH, Color color, platform::Texture* owner = nullptr) {
  const bool textured = texture || owner;
  if (fan.size() < 3) return;
  // Quads and the sectors of a filled image fit the small buffers.
  constexpr size_t kSmall = 8;
  const size_t n = fan.size();
  std::array<SDL_Vertex, kSmall> small;
  std::vector<SDL_Vertex> large(n > kSmall ? n : 0);
  SDL_Vertex* v = n > kSmall ? large.data() : small.data();
  SDL_Color c = ToSdl(color);
  for (size_t i = 0; i < n; ++i) {
    const LocalVertex& lv = fan[i];
    Vector2 w = ctx.ToScreen(object->TransformPoint(Vector3{lv.p.x, lv.p.y}));
    SDL_Vertex sv;
    sv.position = {w.x, static_cast<float>(ctx.screenHeight) - w.y};
    sv.color = c;
    if (textured && texW > 0 && texH > 0) {
      float u = (static_cast<float>(source.x) + lv.uv.x * static_cast<float>(source.width)) / static_cast<float>(texW);
      float t = (static_cast<float>(source.y) + (1 - lv.uv.y) * static_cast<float>(source.height)) / static_cast<float>(texH);
      sv.tex_coord = {u, t};
    } else {
      sv.tex_coord = {0, 0};
    }
    v[i] = sv;
  }
  if (!textured) NoteCover(ctx, fan, v, c);
  if (frame::Noting()) {
    frame::Note note(ctx.renderer, frame::Kind::Interface);
    note.Add(texture).Add(owner ? owner->Id() : uint64_t{0}).Add(source.x).Add(source.y).Add(source.width).Add(source.height);
    note.Add(texW).Add(texH).Add(static_cast<int>(n));
    for (size_t i = 0; i < n; ++i) note.Add(v[i]).Add(fan[i].uv.x).Add(fan[i].uv.y);
    return;
  }
  if (EmitDirect(ctx, fan, v, owner, texture, source, c)) return;
  if (!owner && EmitCopy(ctx, fan, v, texture, texW, texH, c)) return;
  const bool made = !texture && owner;
  if (made) {
    texture = owner->Handle(ctx.renderer);
    if (!texture) return;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(ctx.renderer, &blend);
    SDL_SetTextureBlendMode(texture, blend);
  }
  std::vector<int> idx;
  idx.reserve(3 * (n - 2));
  for (size_t i = 1; i + 1 < n; ++i) idx.insert(idx.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
  RenderTriangles(ctx.renderer, texture, v, static_cast<int>(n), idx.data(), static_cast<int>(idx.size()));
  if (made) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

void Graphic::DrawQuad(const UiDrawContext& ctx, Rect a, Rect uv, SDL_Texture* texture, IntRect source, int texW, int texH,
                       Color color) const {
  const std::array<LocalVertex, 4> fan{{{{a.x, a.y}, {uv.x, uv.y}},
                                        {{a.x + a.width, a.y}, {uv.x + uv.width, uv.y}},
                                        {{a.x + a.width, a.y + a.height}, {uv.x + uv.width, uv.y + uv.height}},
                                        {{a.x, a.y + a.height}, {uv.x, uv.y + uv.height}}}};
  Emit(Object(), ctx, fan, texture, source, texW, texH, color);
}

// --- Image ---------------------------------------------------------------------------------

void Image::SetNativeSize() {
  if (!_sprite) return;
  GetRectTransform()->SetSizeDelta({static_cast<float>(_sprite->Rect().width), static_cast<float>(_sprite->Rect().height)});
}

Vector2 Image::PreferredSize() const {
  if (!_sprite) return {};
  return {static_cast<float>(_sprite->Rect().width), static_cast<float>(_sprite->Rect().height)};
}

void Image::Draw(UiDrawContext& ctx) {
  Color color = DrawColor(ctx);
  if (color.a <= 0) return;
  Rect r = GetRectTransform()->LocalRect();
  if (r.width <= 0 || r.height <= 0) return;
  IntRect src;
  int tw = 0, th = 0;
  std::shared_ptr<platform::Texture> texture = _sprite ? _sprite->GetTexture() : nullptr;
  if (texture) {
    src = _sprite->Rect();
    tw = texture->Width();
    th = texture->Height();
    if (_preserveAspect && src.width > 0 && src.height > 0) {
      float aspect = static_cast<float>(src.width) / static_cast<float>(src.height);
      Vector2 c = r.Center();
      if (r.width / r.height > aspect)
        r = {c.x - r.height * aspect / 2, r.y, r.height * aspect, r.height};
      else
        r = {r.x, c.y - r.width / aspect / 2, r.width, r.width / aspect};
    }
  }
  SDL_BlendMode blend = _material.kind == MaterialKind::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  SDL_SetRenderDrawBlendMode(ctx.renderer, blend);
  // A flat colour over the blur is laid on in the same pass.
  const bool flat = !texture && _type == ImageType::Simple;
  if (_material.kind == MaterialKind::Blur && !ctx.camera && BlurBehind(ctx, flat ? color : Color{0, 0, 0, 0}) && flat) {
    SDL_SetRenderDrawBlendMode(ctx.renderer, SDL_BLENDMODE_BLEND);
    return;
  }

  std::array<LocalVertex, 4> quadFan;
  std::vector<LocalVertex> sector;
  std::span<const LocalVertex> fan;
  auto quad = [&](Rect a, Rect uv) {
    quadFan = {{{{a.x, a.y}, {uv.x, uv.y}},
                {{a.x + a.width, a.y}, {uv.x + uv.width, uv.y}},
                {{a.x + a.width, a.y + a.height}, {uv.x + uv.width, uv.y + uv.height}},
                {{a.x, a.y + a.height}, {uv.x, uv.y + uv.height}}}};
    fan = quadFan;
  };
  float f = _type == ImageType::Filled ? _fillAmount : 1.f;
  if (f <= 0) return;
  if (_type != ImageType::Filled || f >= 1) {
    quad(r, {0, 0, 1, 1});
  } else if (_fillMethod == FillMethod::Horizontal) {
    if (_fillOrigin == 1)
      quad({r.x + r.width * (1 - f), r.y, r.width * f, r.height}, {1 - f, 0, f, 1});
    else
      quad({r.x, r.y, r.width * f, r.height}, {0, 0, f, 1});
  } else if (_fillMethod == FillMethod::Vertical) {
    if (_fillOrigin == 1)
      quad({r.x, r.y + r.height * (1 - f), r.width, r.height * f}, {0, 1 - f, 1, f});
    else
      quad({r.x, r.y, r.width, r.height * f}, {0, 0, 1, f});
  } else {
    // A sector of the rectangle from the origin's direction, swept clockwise or not.
    Vector2 c = r.Center();
    float start = _fillOrigin == 1 ? 0.f : _fillOrigin == 2 ? 90.f : _fillOrigin == 3 ? 180.f : -90.f;
    float sweep = 360.f * f * (_clockwise ? -1.f : 1.f);
    auto boundary = [&](float deg) {
      float rad = deg * math::Deg2Rad;
      Vector2 d{std::cos(rad), std::sin(rad)};
      float tx = std::fabs(d.x) > 1e-6f ? (r.width / 2) / std::fabs(d.x) : 1e30f;
      float ty = std::fabs(d.y) > 1e-6f ? (r.height / 2) / std::fabs(d.y) : 1e30f;
      Vector2 p = c + d * std::min(tx, ty);
      return LocalVertex{p, {(p.x - r.x) / r.width, (p.y - r.y) / r.height}};
    };
    sector.push_back({c, {0.5f, 0.5f}});
    // Corners sit at the angles of the rectangle's diagonals; add those inside the sweep in order.
    float diag = std::atan2(r.height, r.width) * math::Rad2Deg;
    float corners[4] = {diag, 180 - diag, 180 + diag, 360 - diag};
    std::vector<float> angles{start};
    float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
    std::vector<float> inside;
    for (int k = -1; k <= 1; ++k)
      for (float a : corners) {
        float ang = a + 360.f * static_cast<float>(k);
        if (ang > lo && ang < hi) inside.push_back(ang);
      }
    std::sort(inside.begin(), inside.end());
    if (sweep < 0) std::reverse(inside.begin(), inside.end());
    angles.insert(angles.end(), inside.begin(), inside.end());
    angles.push_back(start + sweep);
    for (float a : angles) sector.push_back(boundary(a));
    fan = sector;
  }
  Emit(Object(), ctx, fan, nullptr, src, tw, th, color, texture && texture->Width() > 0 ? texture.get() : nullptr);
  if (_material.kind == MaterialKind::Tinted && texture && _material.tint.a > 0) {
    if (SDL_Texture* sil = texture->Silhouette(ctx.renderer)) {
      SDL_SetTextureBlendMode(sil, SDL_BLENDMODE_BLEND);
      Color t = _material.tint;
      Emit(Object(), ctx, fan, sil, src, tw, th, {t.r, t.g, t.b, t.a * color.a});
    }
  }
  SDL_SetRenderDrawBlendMode(ctx.renderer, SDL_BLENDMODE_BLEND);
}

bool Image::BlurBehind(const UiDrawContext& ctx, Color over) const {
  SDL_Surface* target = soft::Target(ctx.renderer);
  if (!target) return false;
  const Rect r = GetRectTransform()->ScreenRect();
  const int x0 = static_cast<int>(std::floor(r.x)), x1 = static_cast<int>(std::ceil(r.x + r.width));
  const int top = static_cast<int>(std::floor(static_cast<float>(ctx.screenHeight) - (r.y + r.height)));
  const int bottom = static_cast<int>(std::ceil(static_cast<float>(ctx.screenHeight) - r.y));
  if (frame::Noting()) {
    frame::Note(ctx.renderer, frame::Kind::Blur).Add(SDL_Rect{x0, top, x1 - x0, bottom - top}).Add(kBlurRadius).Add(ToSdl(over));
    return true;
  }
  return soft::BlurRect(ctx.renderer, target, {x0, top, x1 - x0, bottom - top}, kBlurRadius, ToSdl(over));
}

// --- RawImage ------------------------------------------------------------------------------

Vector2 RawImage::PreferredSize() const {
  if (_texture) return {static_cast<float>(_texture->Width()), static_cast<float>(_texture->Height())};
  if (_renderTexture) return {static_cast<float>(_renderTexture->Width()), static_cast<float>(_renderTexture->Height())};
  return {};
}

// Whether a picture of `w` × `h` drawn over `r` of `object` lands 1:1 on the whole screen (overlay
// canvases only: the screen is `w` × `h` then).
static bool CoversScreen(const SceneObject* object, const UiDrawContext& ctx, Rect r, int w, int h) {
  if (ctx.camera || h != ctx.screenHeight) return false;
  const Vector2 corners[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
  const Vector2 want[4] = {{0, 0}, {static_cast<float>(w), 0}, {static_cast<float>(w), static_cast<float>(h)}, {0, static_cast<float>(h)}};
  for (int i = 0; i < 4; ++i) {
    const Vector2 p = ctx.ToScreen(object->TransformPoint(Vector3{corners[i].x, corners[i].y}));
    if (std::fabs(p.x - want[i].x) > 1e-3f || std::fabs(p.y - want[i].y) > 1e-3f) return false;
  }
  return true;
}

void RawImage::Draw(UiDrawContext& ctx) {
  Color color = DrawColor(ctx);
  if (color.a <= 0) return;
  Rect r = GetRectTransform()->LocalRect();
  if (!_texture && _renderTexture) {
    // A camera's picture laid whole over the screen: the camera may draw straight there instead.
    const bool whole = _renderTexture->Opaque() && color.r >= 1 && color.g >= 1 && color.b >= 1 && color.a >= 1 && _uv.x == 0 &&
                       _uv.y == 0 && _uv.width == 1 && _uv.height == 1 &&
                       CoversScreen(Object(), ctx, r, _renderTexture->Width(), _renderTexture->Height());
    if (RenderSystem::ShowPicture(ctx.renderer, *_renderTexture, whole)) return;
  }
  SDL_Texture* tex = nullptr;
  int tw = 0, th = 0;
  if (_texture) {
    tex = _texture->Handle(ctx.renderer);
    tw = _texture->Width();
    th = _texture->Height();
  } else if (_renderTexture) {
    tex = _renderTexture->Handle(ctx.renderer);
    tw = _renderTexture->Width();
    th = _renderTexture->Height();
  }
  // No picture yet: nothing, rather than a flat white block over the screen.
  if (!tex) return;
  const bool opaque = !_texture && _renderTexture && _renderTexture->Opaque() && color.a >= 1;
  SDL_SetTextureBlendMode(tex, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  DrawQuad(ctx, r, _uv, tex, IntRect{0, 0, tw, th}, tw, th, color);
  if (opaque) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
}

}  // namespace platform
