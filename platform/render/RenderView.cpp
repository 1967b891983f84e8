#include "platform/render/RenderView.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/core/Saturate.h"

namespace platform {
namespace {

SDL_Color ToSdl(Color c) {
  return {SaturateRound<Uint8>(math::Clamp01(c.r) * 255), SaturateRound<Uint8>(math::Clamp01(c.g) * 255),
          SaturateRound<Uint8>(math::Clamp01(c.b) * 255), SaturateRound<Uint8>(math::Clamp01(c.a) * 255)};
}

constexpr float kBloomScale = 1.35f;
constexpr float kBloomAlpha = 0.35f;

}  // namespace

RenderView::RenderView(SDL_Renderer* renderer, const Camera& camera, int width, int height)
    : _sdl(renderer), _camera(camera), _w(width), _h(height) {
  float roll = camera.Object() ? camera.Object()->Rotation() : 0;
  roll = std::fmod(roll, 360.f);
  _upright = std::fabs(roll) < 1e-4f && (camera.Orthographic() || (camera.Tilt().x == 0 && camera.Tilt().y == 0));
  _bloom = camera.Bloom();
  static SDL_Renderer* known = nullptr;
  static uint64_t knownGeneration = 0;
  static bool knownSoftware = false;
  if (known != renderer || knownGeneration != RenderDevice::Generation()) {
    SDL_RendererInfo info{};
    knownSoftware = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    known = renderer;
    knownGeneration = RenderDevice::Generation();
  }
  _software = knownSoftware;
}

bool RenderView::Project(Vector3 world, SDL_FPoint& out) const {
  Vector3 v = _camera.WorldToViewportPoint(world);
  if (!_camera.Orthographic() && v.z < _camera.NearClip()) return false;
  out.x = v.x * static_cast<float>(_w);
  out.y = (1 - v.y) * static_cast<float>(_h);
  return true;
}

float RenderView::PixelsPerUnit(float worldZ) const {
  if (_camera.Orthographic()) return static_cast<float>(_h) / (2 * _camera.OrthographicSize());
  float depth = worldZ - (_camera.Object() ? _camera.Object()->Position().z : 0);
  if (depth < _camera.NearClip()) depth = _camera.NearClip();
  return static_cast<float>(_h) / (2 * depth * std::tan(_camera.FieldOfView() * 0.5f * math::Deg2Rad));
}

void RenderView::DrawProjected(SDL_Texture* tex, float u0, float v0, float u1, float v1, const SDL_FPoint p[4], const SDL_FRect* srcRect,
                         Texture* owner, Color color, SDL_BlendMode blend) {
  SDL_Color c = ToSdl(color);
  if (c.a == 0) return;
  SDL_SetTextureBlendMode(tex, blend);
  // A quad that lands on an upright screen rectangle is a copy, turned in quarter turns and mirrored as
  // needed; only truly rotated or tilted quads need triangles.
  float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, p[i].x), maxX = std::max(maxX, p[i].x);
    minY = std::min(minY, p[i].y), maxY = std::max(maxY, p[i].y);
  }
  auto onCorner = [&](SDL_FPoint q) {
    return (std::fabs(q.x - minX) < 0.01f || std::fabs(q.x - maxX) < 0.01f) &&
           (std::fabs(q.y - minY) < 0.01f || std::fabs(q.y - maxY) < 0.01f);
  };
  bool rect = srcRect && onCorner(p[0]) && onCorner(p[1]) && onCorner(p[2]) && onCorner(p[3]) && maxX - minX > 0 && maxY - minY > 0;
  if (rect) {
    SDL_FPoint centre{(minX + maxX) / 2, (minY + maxY) / 2};
    // Texture corner of each quad corner: -1 = left/top, +1 = right/bottom of the source rectangle.
    float tx[4] = {u0 < u1 ? -1.f : 1.f, u0 < u1 ? 1.f : -1.f, u0 < u1 ? 1.f : -1.f, u0 < u1 ? -1.f : 1.f};
    float ty[4] = {v1 > v0 ? 1.f : -1.f, v1 > v0 ? 1.f : -1.f, v1 > v0 ? -1.f : 1.f, v1 > v0 ? -1.f : 1.f};
    for (int turn = 0; turn < 4; ++turn)
      for (int flip = 0; flip < 2; ++flip) {
        float w = turn % 2 ? maxY - minY : maxX - minX, h = turn % 2 ? maxX - minX : maxY - minY;
        float cs = turn == 0 ? 1.f : turn == 2 ? -1.f : 0.f, sn = turn == 1 ? 1.f : turn == 3 ? -1.f : 0.f;
        bool ok = true;
        for (int k = 0; k < 4 && ok; ++k) {
          float x = tx[k] * (flip ? -1.f : 1.f) * w / 2, y = ty[k] * h / 2;
          float rx = x * cs - y * sn + centre.x, ry = x * sn + y * cs + centre.y;
          ok = std::fabs(rx - p[k].x) < 0.05f && std::fabs(ry - p[k].y) < 0.05f;
        }
        if (!ok) continue;
        SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tex, c.a);
        SDL_Rect src{SaturateCast<int>(srcRect->x), SaturateCast<int>(srcRect->y), SaturateCast<int>(srcRect->w), SaturateCast<int>(srcRect->h)};
        // Within half a pixel of the picture's own size: draw it 1:1 on whole pixels (software
        // renderers blit unscaled pictures several times faster, and it is sharper).
        int iw = std::fabs(w - static_cast<float>(src.w)) < 0.5f ? src.w : SaturateRound<int>(w);
        int ih = std::fabs(h - static_cast<float>(src.h)) < 0.5f ? src.h : SaturateRound<int>(h);
        SDL_Rect dst{SaturateRound<int>(centre.x - static_cast<float>(iw) / 2),
                     SaturateRound<int>(centre.y - static_cast<float>(ih) / 2), iw, ih};
        if (iw <= 0 || ih <= 0) return;
        if (turn == 0 && !flip && owner && _software && (iw != src.w || ih != src.h || c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255)) {
          // Software blits that scale or tint are slow; a kept copy at this size and colour is not.
          IntRect r{src.x, src.y, src.w, src.h};
          if (SDL_Texture* v = owner->Variant(_sdl, r, iw, ih, c)) {
            SDL_SetTextureBlendMode(v, blend);
            SDL_RenderCopy(_sdl, v, nullptr, &dst);
            return;
          }
        }
        if (turn == 0 && !flip)
          SDL_RenderCopy(_sdl, tex, &src, &dst);
        else
          SDL_RenderCopyEx(_sdl, tex, &src, &dst, 90.0 * turn, nullptr, flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        return;
      }
  }
  // A turned rectangle (no tilt): one rotated copy.
  float ax = p[1].x - p[0].x, ay = p[1].y - p[0].y, bx = p[3].x - p[0].x, by = p[3].y - p[0].y;
  float la = std::sqrt(ax * ax + ay * ay), lb = std::sqrt(bx * bx + by * by);
  if (srcRect && la > 0.5f && lb > 0.5f && std::fabs(ax * bx + ay * by) < 0.01f * la * lb &&
      std::fabs((p[2].x - p[1].x) - bx) < 0.05f && std::fabs((p[2].y - p[1].y) - by) < 0.05f) {
    // Quad corner 0 is the picture's bottom-left; on screen "up" of the picture is p0 → p3.
    // SDL turns clockwise on the y-down screen; an unmirrored picture has p0→p1 × p0→p3 < 0.
    bool mirrored = (ax * by - ay * bx) > 0;
    bool flipU = u0 > u1, flipV = v0 > v1;
    double angle = std::atan2(ay, ax) * 180.0 / 3.14159265358979323846;
    int flips = (flipU ? SDL_FLIP_HORIZONTAL : 0) | (flipV != mirrored ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    SDL_Rect src{SaturateCast<int>(srcRect->x), SaturateCast<int>(srcRect->y), SaturateCast<int>(srcRect->w), SaturateCast<int>(srcRect->h)};
    SDL_FPoint centre{(p[0].x + p[2].x) / 2, (p[0].y + p[2].y) / 2};
    SDL_FRect dst{centre.x - la / 2, centre.y - lb / 2, la, lb};
    SDL_RenderCopyExF(_sdl, tex, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flips));
    return;
  }
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  SDL_Vertex v[4] = {{p[0], c, {u0, v1}}, {p[1], c, {u1, v1}}, {p[2], c, {u1, v0}}, {p[3], c, {u0, v0}}};
  static const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(_sdl, tex, v, 4, idx, 6);
}

void RenderView::DrawQuad(Texture& texture, const IntRect& src, const Vector3 corners[4], Color color, const Material& material,
                    bool flipX, bool flipY) {
  SDL_Texture* tex = texture.Handle(_sdl);
  if (!tex || color.a <= 0) return;
  SDL_FPoint p[4];
  for (int i = 0; i < 4; ++i)
    if (!Project(corners[i], p[i])) return;
  float tw = static_cast<float>(texture.Width()), th = static_cast<float>(texture.Height());
  float u0 = static_cast<float>(src.x) / tw, u1 = static_cast<float>(src.x + src.width) / tw;
  float v0 = static_cast<float>(src.y) / th, v1 = static_cast<float>(src.y + src.height) / th;
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(v0, v1);
  SDL_FRect srcRect{static_cast<float>(src.x), static_cast<float>(src.y), static_cast<float>(src.width), static_cast<float>(src.height)};
  bool additive = material.kind == MaterialKind::Additive;
  DrawProjected(tex, u0, v0, u1, v1, p, &srcRect, &texture, color,
                additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  if (material.kind == MaterialKind::Tinted && material.tint.a > 0) {
    if (SDL_Texture* white = texture.Silhouette(_sdl)) {
      Color t = material.tint;
      t.a *= color.a;
      DrawProjected(white, u0, v0, u1, v1, p, &srcRect, nullptr, t, SDL_BLENDMODE_BLEND);
    }
  }
  if (additive && _bloom) {
    SDL_FPoint c{(p[0].x + p[2].x) / 2, (p[0].y + p[2].y) / 2};
    SDL_FPoint q[4];
    for (int i = 0; i < 4; ++i) q[i] = {c.x + (p[i].x - c.x) * kBloomScale, c.y + (p[i].y - c.y) * kBloomScale};
    Color glow = color;
    glow.a *= kBloomAlpha;
    DrawProjected(tex, u0, v0, u1, v1, q, &srcRect, &texture, glow, SDL_BLENDMODE_ADD);
  }
}

void RenderView::DrawQuad(SDL_Texture* tex, int texWidth, int texHeight, const Vector3 corners[4], Color color, const Material& material) {
  if (!tex || color.a <= 0) return;
  SDL_FPoint p[4];
  for (int i = 0; i < 4; ++i)
    if (!Project(corners[i], p[i])) return;
  SDL_FRect srcRect{0, 0, static_cast<float>(texWidth), static_cast<float>(texHeight)};
  DrawProjected(tex, 0, 0, 1, 1, p, &srcRect, nullptr, color,
                material.kind == MaterialKind::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
}

void RenderView::DrawStrip(const std::vector<Vector3>& points, const std::vector<float>& widths, const std::vector<Color>& colors,
                     const Material& material) {
  size_t n = points.size();
  if (n < 2) return;
  std::vector<SDL_Vertex> verts;
  std::vector<int> idx;
  verts.reserve(n * 2);
  idx.reserve((n - 1) * 6);
  for (size_t i = 0; i < n; ++i) {
    SDL_FPoint p;
    if (!Project(points[i], p)) return;
    // Direction along the strip on screen, averaged at inner points.
    SDL_FPoint a{p}, b{p};
    Project(points[i == 0 ? 0 : i - 1], a);
    Project(points[i + 1 < n ? i + 1 : n - 1], b);
    float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
    if (len < 1e-5f) dx = 1, dy = 0, len = 1;
    float half = widths[std::min(i, widths.size() - 1)] * PixelsPerUnit(points[i].z) * 0.5f;
    float nx = -dy / len * half, ny = dx / len * half;
    SDL_Color c = ToSdl(colors[std::min(i, colors.size() - 1)]);
    verts.push_back({{p.x + nx, p.y + ny}, c, {0, 0}});
    verts.push_back({{p.x - nx, p.y - ny}, c, {0, 0}});
    if (i + 1 < n) {
      int k = static_cast<int>(i * 2);
      idx.insert(idx.end(), {k, k + 1, k + 2, k + 1, k + 3, k + 2});
    }
  }
  SDL_SetRenderDrawBlendMode(_sdl, material.kind == MaterialKind::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(_sdl, nullptr, verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()));
  SDL_SetRenderDrawBlendMode(_sdl, SDL_BLENDMODE_BLEND);
}

}  // namespace platform
