#include "platform/render/RenderView.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <list>
#include <unordered_map>
#include <vector>

#include "platform/application/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameNotes.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SoftBlit.h"
#include "platform/render/Triangles.h"
#include "platform/base/Saturate.h"

namespace platform {
namespace {

SDL_Color ToSdl(Color c) {
  return {SaturateRound<Uint8>(math::Clamp01(c.r) * 255), SaturateRound<Uint8>(math::Clamp01(c.g) * 255),
          SaturateRound<Uint8>(math::Clamp01(c.b) * 255), SaturateRound<Uint8>(math::Clamp01(c.a) * 255)};
}

// a × b / 255 for bytes, without a division.
inline uint32_t Mul255(uint32_t a, uint32_t b) {
  uint32_t v = a * b + 128;
  return (v + (v >> 8)) >> 8;
}

inline uint32_t Tinted(uint32_t src, SDL_Color c) {
  return (Mul255(src >> 24, c.a) << 24) | (Mul255((src >> 16) & 0xff, c.r) << 16) | (Mul255((src >> 8) & 0xff, c.g) << 8) |
         Mul255(src & 0xff, c.b);
}

// `src` over `d` (straight alpha, as the renderer blends).
inline void BlendOver(uint32_t& d, uint32_t src) {
  const uint32_t sa = src >> 24;
  if (sa == 0) return;
  if (sa == 255) {
    d = src;
    return;
  }
  // Two channels per multiply (red and blue, alpha and green); alpha blends as a channel of 255.
  const uint32_t keep = 255 - sa;
  const uint32_t sRB = src & 0x00ff00ffu, sAG = ((src >> 8) & 0xffu) | 0x00ff0000u;
  const uint32_t dRB = d & 0x00ff00ffu, dAG = (d >> 8) & 0x00ff00ffu;
  const uint32_t vRB = sRB * sa + dRB * keep + 0x00800080u, vAG = sAG * sa + dAG * keep + 0x00800080u;
  const uint32_t rb = ((vRB + ((vRB >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;  // ÷ 255, rounded
  const uint32_t ag = ((vAG + ((vAG >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
  d = rb | (ag << 8);
}

// One row of a turned picture, `count` pixels blended from `src` (in order) onto `out`.
template <bool Add, bool White>
void BlendRowAs(uint32_t* out, const uint32_t* src, int count, SDL_Color c) {
  int i = 0;
  if constexpr (!Add) {
    // Four at a time: a group all opaque is one copy, all clear is nothing (most of a picture).
    for (; i + 4 <= count; i += 4) {
      uint32_t q[4];
      for (int k = 0; k < 4; ++k) q[k] = White ? src[i + k] : Tinted(src[i + k], c);
      const uint32_t all = q[0] & q[1] & q[2] & q[3], any = q[0] | q[1] | q[2] | q[3];
      if (all >= 0xff000000u) {
        std::memcpy(out + i, q, sizeof q);
      } else if ((any >> 24) != 0) {
        for (int k = 0; k < 4; ++k) BlendOver(out[i + k], q[k]);
      }
    }
  }
  for (; i < count; ++i) {
    const uint32_t s = White ? src[i] : Tinted(src[i], c);
    const uint32_t sa = s >> 24;
    if (sa == 0) continue;
    uint32_t& d = out[i];
    if constexpr (Add) {
      const uint32_t dr = (d >> 16) & 0xff, dg = (d >> 8) & 0xff, db = d & 0xff;
      d = (d & 0xff000000u) | (std::min(255u, dr + Mul255((s >> 16) & 0xff, sa)) << 16) |
          (std::min(255u, dg + Mul255((s >> 8) & 0xff, sa)) << 8) | std::min(255u, db + Mul255(s & 0xff, sa));
    } else {
      BlendOver(d, s);
    }
  }
}

void BlendRow(uint32_t* out, const uint32_t* src, int count, SDL_Color c, bool add) {
  const bool white = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
  if (add)
    white ? BlendRowAs<true, true>(out, src, count, c) : BlendRowAs<true, false>(out, src, count, c);
  else
    white ? BlendRowAs<false, true>(out, src, count, c) : BlendRowAs<false, false>(out, src, count, c);
}

// A turned parallelogram of a picture laid on the target's pixel grid. Everything below depends only
// on the corners relative to a whole-pixel origin, held in 1/256 pixel, so the same key always gives
// the same pixels wherever on the target the picture lands.
struct TurnedKey {
  uint64_t texture = 0;
  int sx = 0, sy = 0, sw = 0, sh = 0;
  uint32_t uv[4] = {};     // the float bits of u0, v0, u1, v1 (flips)
  int32_t g[6] = {};       // corner 0 from the origin, then p0 → p1 and p0 → p3
  bool operator==(const TurnedKey&) const = default;
};

struct TurnedKeyHash {
  size_t operator()(const TurnedKey& k) const {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    mix(k.texture);
    mix(static_cast<uint32_t>(k.sx)), mix(static_cast<uint32_t>(k.sy)), mix(static_cast<uint32_t>(k.sw)), mix(static_cast<uint32_t>(k.sh));
    for (uint32_t v : k.uv) mix(v);
    for (int32_t v : k.g) mix(static_cast<uint32_t>(v));
    return static_cast<size_t>(h);
  }
};

struct TurnedShape {
  // Local rows [ly0, ly1) and columns [lx0, lx1) that can hold pixels.
  int ly0, ly1, lx0, lx1;
  float p0x, p0y, dsdx, dsdy, dtdx, dtdy, xs0, xsS, ys0, ysT;
  int32_t dfx, dfy;
  int sx0, sx1, sy0, sy1;  // the source rectangle, inclusive
  const uint32_t* src;
  int pitch;

  // The pixels of local row `ly`: columns [xa, xb) and the source position at xa in 16.16 fixed point.
  bool Row(int ly, int& xa, int& xb, int32_t& fx, int32_t& fy) const {
    // The range of x where a value that grows by `step` per pixel from `at` stays in [0, 1).
    auto span = [](float at, float step, float& lo, float& hi) {
      if (std::fabs(step) < 1e-9f) {
        if (at < 0 || at >= 1) lo = 1, hi = 0;
        return;
      }
      const float inv = 1 / step;
      float a = -at * inv, b = (1 - at) * inv;
      if (a > b) std::swap(a, b);
      lo = std::max(lo, a), hi = std::min(hi, b);
    };
    const float qy = static_cast<float>(ly) + 0.5f - p0y, qx0 = 0.5f - p0x;
    const float sRow = dsdx * qx0 + dsdy * qy, tRow = dtdx * qx0 + dtdy * qy;
    float lo = static_cast<float>(lx0), hi = static_cast<float>(lx1);
    span(sRow, dsdx, lo, hi);
    span(tRow, dtdx, lo, hi);
    xa = std::max(lx0, static_cast<int>(std::ceil(lo))), xb = std::min(lx1, static_cast<int>(std::ceil(hi)));
    if (xa >= xb) return false;
    const float sA = sRow + dsdx * static_cast<float>(xa), tA = tRow + dtdx * static_cast<float>(xa);
    fx = static_cast<int32_t>((xs0 + xsS * sA) * 65536.f), fy = static_cast<int32_t>((ys0 + ysT * tA) * 65536.f);
    return true;
  }

  template <bool Clamp>
  void SampleAs(uint32_t* out, int count, int32_t fx, int32_t fy) const {
    for (int i = 0; i < count; ++i, fx += dfx, fy += dfy) {
      int px = fx >> 16, py = fy >> 16;
      if constexpr (Clamp) px = std::clamp(px, sx0, sx1), py = std::clamp(py, sy0, sy1);
      out[i] = src[static_cast<ptrdiff_t>(py) * pitch + px];
    }
  }
  // `count` source pixels from (fx, fy) onwards.
  void Sample(uint32_t* out, int count, int32_t fx, int32_t fy) const {
    // Both ends inside the rectangle: every pixel between them is (the steps are linear).
    const int32_t lastX = (fx + dfx * (count - 1)) >> 16, lastY = (fy + dfy * (count - 1)) >> 16;
    const bool inside = std::min(fx >> 16, lastX) >= sx0 && std::max(fx >> 16, lastX) <= sx1 &&
                        std::min(fy >> 16, lastY) >= sy0 && std::max(fy >> 16, lastY) <= sy1;
    inside ? SampleAs<false>(out, count, fx, fy) : SampleAs<true>(out, count, fx, fy);
  }
};

// A turned picture ready to blend: its rows' pixels, packed. A key seen once only holds its place
// (a spinning picture never comes back at the same angle, and would pay for copies it never reuses).
struct TurnedCopy {
  struct Row {
    int xa, count, offset;
    int solidFrom, solidTo;  // the longest run of opaque pixels in the row (a plain copy when untinted)
  };
  bool ghost = true;
  int ly0 = 0;
  std::vector<Row> rows;
  std::vector<uint32_t> pixels;
  size_t bytes = 0;
};

constexpr size_t kCopyOverhead = 160;  // key, list and index nodes of one entry

struct TurnedCache {
  size_t budget = size_t{16} << 20;
  size_t bytes = 0;
  size_t kept = 0;
  std::list<std::pair<TurnedKey, TurnedCopy>> order;  // most recently used first
  std::unordered_map<TurnedKey, std::list<std::pair<TurnedKey, TurnedCopy>>::iterator, TurnedKeyHash> index;

  void Trim() {
    while (bytes > budget && !order.empty()) {
      auto& last = order.back();
      bytes -= last.second.bytes;
      if (!last.second.ghost) --kept;
      index.erase(last.first);
      order.pop_back();
    }
  }
  void Clear() {
    order.clear();
    index.clear();
    bytes = kept = 0;
  }
};

TurnedCache& Cache() {
  static TurnedCache* c = new TurnedCache();  // outlives static destructors of pictures
  return *c;
}

// A quad that lands on an upright screen rectangle, turned in quarter turns and mirrored as needed:
// drawn as a copy of `src` onto the whole pixels of `dst`, which are all its pixels depend on.
struct UprightCopy {
  int turn = 0;
  bool flip = false;
  SDL_Rect src{}, dst{};
};

bool FindUpright(const SDL_FPoint p[4], const SDL_FRect* srcRect, float u0, float v0, float u1, float v1, UprightCopy& out) {
  if (!srcRect) return false;
  float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, p[i].x), maxX = std::max(maxX, p[i].x);
    minY = std::min(minY, p[i].y), maxY = std::max(maxY, p[i].y);
  }
  auto onCorner = [&](SDL_FPoint q) {
    return (std::fabs(q.x - minX) < 0.01f || std::fabs(q.x - maxX) < 0.01f) &&
           (std::fabs(q.y - minY) < 0.01f || std::fabs(q.y - maxY) < 0.01f);
  };
  if (!(onCorner(p[0]) && onCorner(p[1]) && onCorner(p[2]) && onCorner(p[3]) && maxX - minX > 0 && maxY - minY > 0)) return false;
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
      SDL_Rect src{SaturateCast<int>(srcRect->x), SaturateCast<int>(srcRect->y), SaturateCast<int>(srcRect->w), SaturateCast<int>(srcRect->h)};
      // Within half a pixel of the picture's own size: drawn 1:1 on whole pixels (software
      // renderers blit unscaled pictures several times faster, and it is sharper).
      int iw = std::fabs(w - static_cast<float>(src.w)) < 0.5f ? src.w : SaturateRound<int>(w);
      int ih = std::fabs(h - static_cast<float>(src.h)) < 0.5f ? src.h : SaturateRound<int>(h);
      out.turn = turn, out.flip = flip != 0, out.src = src;
      out.dst = {SaturateRound<int>(centre.x - static_cast<float>(iw) / 2), SaturateRound<int>(centre.y - static_cast<float>(ih) / 2), iw, ih};
      return true;
    }
  return false;
}

constexpr float kBloomScale = 1.35f;
// Pictures drawn this small are sampled where they land each time, never kept scaled.
constexpr long long kTinyCopy = 32 * 32;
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
  if (_software) {
    Application* app = Application::Instance();
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    if (app && app->GetBackend().Renderer() == renderer && !SDL_GetRenderTarget(renderer) && sx == 1 && sy == 1) {
      SDL_Surface* target = app->GetBackend().SoftwareSurface();
      if (target && soft::DirectFormat(target)) _target = target;
    }
  }
}

void TurnedCopies::SetBudget(size_t bytes) {
  Cache().budget = bytes;
  Cache().Trim();
}
size_t TurnedCopies::Budget() { return Cache().budget; }
size_t TurnedCopies::Bytes() { return Cache().bytes; }
size_t TurnedCopies::Kept() { return Cache().kept; }
void TurnedCopies::Clear() { Cache().Clear(); }

bool RenderView::RasterParallelogram(Texture& owner, float u0, float v0, float u1, float v1, const SDL_FPoint p[4],
                                     const SDL_FRect& srcRect, SDL_Color c, SDL_BlendMode blend) {
  if (!_target) return false;
  SDL_Surface* source = owner.Surface();
  if (!source || source->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(source)) return false;
  if (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD) return false;
  // Corner 0 is the picture's (u0, v1), 1 is (u1, v1), 3 is (u0, v0); corner 2 follows from them.
  const float ax = p[1].x - p[0].x, ay = p[1].y - p[0].y, bx = p[3].x - p[0].x, by = p[3].y - p[0].y;
  if (std::fabs((p[2].x - p[1].x) - bx) > 0.05f || std::fabs((p[2].y - p[1].y) - by) > 0.05f) return false;
  constexpr float kFar = 1e6f;  // beyond this the 1/256-pixel corners no longer fit
  for (int i = 0; i < 4; ++i)
    if (!(std::fabs(p[i].x) < kFar && std::fabs(p[i].y) < kFar)) return false;

  SDL_Rect clip{0, 0, _target->w, _target->h};
  if (SDL_RenderIsClipEnabled(_sdl)) {
    SDL_Rect r;
    SDL_RenderGetClipRect(_sdl, &r);
    if (!SDL_IntersectRect(&clip, &r, &clip)) return true;
  }
  float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, p[i].x), maxX = std::max(maxX, p[i].x);
    minY = std::min(minY, p[i].y), maxY = std::max(maxY, p[i].y);
  }
  if (maxX < static_cast<float>(clip.x) - 1 || minX > static_cast<float>(clip.x + clip.w) + 1 ||
      maxY < static_cast<float>(clip.y) - 1 || minY > static_cast<float>(clip.y + clip.h) + 1)
    return true;
  const int ox = static_cast<int>(std::floor(minX)), oy = static_cast<int>(std::floor(minY));
  {
    // Its pixels lie within the box of its corners, a pixel of rounding aside.
    const SDL_Rect box{ox - 1, oy - 1, static_cast<int>(std::ceil(maxX)) - ox + 3, static_cast<int>(std::ceil(maxY)) - oy + 3};
    SDL_Rect reach{};
    if (SDL_IntersectRect(&box, &clip, &reach)) soft::Touched(_target, reach);
  }

  TurnedKey key;
  key.texture = owner.Id();
  key.sx = static_cast<int>(srcRect.x), key.sy = static_cast<int>(srcRect.y);
  key.sw = static_cast<int>(srcRect.w), key.sh = static_cast<int>(srcRect.h);
  const float uv[4] = {u0, v0, u1, v1};
  std::memcpy(key.uv, uv, sizeof uv);
  auto fixed = [](float v) { return static_cast<int32_t>(std::lround(v * 256.f)); };
  key.g[0] = fixed(p[0].x - static_cast<float>(ox)), key.g[1] = fixed(p[0].y - static_cast<float>(oy));
  key.g[2] = fixed(ax), key.g[3] = fixed(ay), key.g[4] = fixed(bx), key.g[5] = fixed(by);

  TurnedShape shape{};
  shape.p0x = static_cast<float>(key.g[0]) / 256, shape.p0y = static_cast<float>(key.g[1]) / 256;
  const float qax = static_cast<float>(key.g[2]) / 256, qay = static_cast<float>(key.g[3]) / 256;
  const float qbx = static_cast<float>(key.g[4]) / 256, qby = static_cast<float>(key.g[5]) / 256;
  const float det = qax * qby - qay * qbx;
  if (std::fabs(det) < 0.25f) return false;
  {
    const float xs[4] = {shape.p0x, shape.p0x + qax, shape.p0x + qax + qbx, shape.p0x + qbx};
    const float ys[4] = {shape.p0y, shape.p0y + qay, shape.p0y + qay + qby, shape.p0y + qby};
    shape.lx0 = static_cast<int>(std::floor(*std::min_element(xs, xs + 4)));
    shape.lx1 = static_cast<int>(std::ceil(*std::max_element(xs, xs + 4)));
    shape.ly0 = static_cast<int>(std::floor(*std::min_element(ys, ys + 4)));
    shape.ly1 = static_cast<int>(std::ceil(*std::max_element(ys, ys + 4)));
  }
  // Screen pixel centre → (s, t) across the quad: s along p0→p1, t along p0→p3.
  shape.dsdx = qby / det, shape.dsdy = -qbx / det, shape.dtdx = -qay / det, shape.dtdy = qax / det;
  // (s, t) → source pixel.
  const float tw = static_cast<float>(source->w), th = static_cast<float>(source->h);
  shape.xs0 = u0 * tw, shape.xsS = (u1 - u0) * tw, shape.ys0 = v1 * th, shape.ysT = (v0 - v1) * th;
  shape.sx0 = key.sx, shape.sx1 = key.sx + key.sw - 1, shape.sy0 = key.sy, shape.sy1 = key.sy + key.sh - 1;
  if (shape.sx0 < 0 || shape.sy0 < 0 || shape.sx1 >= source->w || shape.sy1 >= source->h || shape.sx0 > shape.sx1 ||
      shape.sy0 > shape.sy1)
    return false;
  shape.dfx = static_cast<int32_t>(shape.xsS * shape.dsdx * 65536.f), shape.dfy = static_cast<int32_t>(shape.ysT * shape.dtdx * 65536.f);
  shape.src = static_cast<const uint32_t*>(source->pixels);
  shape.pitch = source->pitch / 4;

  SDL_RenderFlush(_sdl);  // what was queued before lies under this picture

  const int dstPitch = _target->pitch / 4;
  auto* dstPixels = static_cast<uint32_t*>(_target->pixels);
  const bool add = blend == SDL_BLENDMODE_ADD;
  // Local columns [xa, xa + count) of local row ly, cut to the clip: the first pixel to draw and how many.
  auto cut = [&](int ly, int xa, int count, int& skip, int& n) {
    const int y = oy + ly;
    if (y < clip.y || y >= clip.y + clip.h) return false;
    const int x0 = std::max(clip.x, ox + xa), x1 = std::min(clip.x + clip.w, ox + xa + count);
    if (x0 >= x1) return false;
    skip = x0 - (ox + xa), n = x1 - x0;
    return true;
  };

  // Rows of the target lie far apart: ask for the lines a few rows down before they are written.
  auto ahead = [&](int ly, int lx, int n) {
    const int y = oy + ly + 4;
    if (y >= clip.y + clip.h) return;
    uint32_t* row = dstPixels + static_cast<ptrdiff_t>(y) * dstPitch;
    const int x0 = std::max(clip.x, ox + lx - 8), x1 = std::min(clip.x + clip.w, ox + lx + n + 8);
    for (int x = x0; x < x1; x += 16) __builtin_prefetch(row + x, 1);
  };

  TurnedCache& cache = Cache();
  TurnedCopy* copy = nullptr;
  if (cache.budget > 0) {
    auto found = cache.index.find(key);
    if (found == cache.index.end()) {
      cache.order.emplace_front(key, TurnedCopy{});
      cache.order.front().second.bytes = kCopyOverhead;
      cache.index.emplace(key, cache.order.begin());
      cache.bytes += kCopyOverhead;
      cache.Trim();
    } else {
      cache.order.splice(cache.order.begin(), cache.order, found->second);
      TurnedCopy& entry = cache.order.front().second;
      if (entry.ghost) {
        // Seen before: worth keeping, when it fits.
        std::vector<TurnedCopy::Row> rows;
        rows.reserve(static_cast<size_t>(shape.ly1 - shape.ly0));
        int total = 0;
        for (int ly = shape.ly0; ly < shape.ly1; ++ly) {
          int xa = 0, xb = 0;
          int32_t fx, fy;
          if (!shape.Row(ly, xa, xb, fx, fy)) xa = xb = 0;
          rows.push_back({xa, xb - xa, total, 0, 0});
          total += xb - xa;
        }
        const size_t bytes = kCopyOverhead + static_cast<size_t>(total) * 4 + rows.size() * sizeof(TurnedCopy::Row);
        if (bytes <= cache.budget) {
          entry.pixels.resize(static_cast<size_t>(total));
          for (int ly = shape.ly0; ly < shape.ly1; ++ly) {
            int xa = 0, xb = 0;
            int32_t fx, fy;
            if (shape.Row(ly, xa, xb, fx, fy)) shape.Sample(entry.pixels.data() + rows[static_cast<size_t>(ly - shape.ly0)].offset, xb - xa, fx, fy);
          }
          for (auto& row : rows) {
            const uint32_t* px = entry.pixels.data() + row.offset;
            for (int i = 0; i < row.count;) {
              if (px[i] < 0xff000000u) {
                ++i;
                continue;
              }
              int j = i;
              while (j < row.count && px[j] >= 0xff000000u) ++j;
              if (j - i > row.solidTo - row.solidFrom) row.solidFrom = i, row.solidTo = j;
              i = j;
            }
          }
          entry.rows = std::move(rows);
          entry.ly0 = shape.ly0;
          entry.ghost = false;
          cache.bytes += bytes - entry.bytes;
          entry.bytes = bytes;
          ++cache.kept;
          cache.Trim();  // the entry in front fits, so it stays
        }
      }
      if (!entry.ghost) copy = &entry;
    }
  }

  if (copy) {
    const bool plain = !add && c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
    for (size_t r = 0; r < copy->rows.size(); ++r) {
      const TurnedCopy::Row& row = copy->rows[r];
      const int ly = copy->ly0 + static_cast<int>(r);
      int skip = 0, n = 0;
      if (row.count == 0 || !cut(ly, row.xa, row.count, skip, n)) continue;
      uint32_t* out = dstPixels + static_cast<ptrdiff_t>(oy + ly) * dstPitch + ox + row.xa;
      const uint32_t* in = copy->pixels.data() + row.offset;
      ahead(ly, row.xa + skip, n);
      if (!plain) {
        BlendRow(out + skip, in + skip, n, c, add);
        continue;
      }
      // Opaque pixels over anything are themselves: copy the solid middle, blend the edges.
      const int end = skip + n, from = std::clamp(row.solidFrom, skip, end), to = std::clamp(row.solidTo, from, end);
      if (from > skip) BlendRow(out + skip, in + skip, from - skip, c, false);
      if (to > from) std::memcpy(out + from, in + from, static_cast<size_t>(to - from) * 4);
      if (end > to) BlendRow(out + to, in + to, end - to, c, false);
    }
    return true;
  }

  // Turned reads jump between rows, which defeats the hardware's prefetch: ask for the rows first.
  for (int y = shape.sy0; y <= shape.sy1; ++y)
    for (int x = shape.sx0; x <= shape.sx1; x += 16) __builtin_prefetch(shape.src + static_cast<ptrdiff_t>(y) * shape.pitch + x);
  static std::vector<uint32_t> scratch;
  for (int ly = shape.ly0; ly < shape.ly1; ++ly) {
    int xa = 0, xb = 0, skip = 0, n = 0;
    int32_t fx, fy;
    if (!shape.Row(ly, xa, xb, fx, fy) || !cut(ly, xa, xb - xa, skip, n)) continue;
    ahead(ly, xa + skip, n);
    if (scratch.size() < static_cast<size_t>(n)) scratch.resize(static_cast<size_t>(n));
    shape.Sample(scratch.data(), n, fx + shape.dfx * skip, fy + shape.dfy * skip);
    BlendRow(dstPixels + static_cast<ptrdiff_t>(oy + ly) * dstPitch + ox + xa + skip, scratch.data(), n, c, add);
  }
  return true;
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
                         Texture* owner, Color color, SDL_BlendMode blend, SDL_Surface* pixels, const PixelSpan* rows) {
  SDL_Color c = ToSdl(color);
  if (c.a == 0) return;
  if (frame::Noting()) {
    // Wholly outside the view (a pixel of rounding aside) it draws nothing: a cloud drifting
    // off the screen leaves the frame as it was.
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (int i = 1; i < 4; ++i) {
      minX = std::min(minX, p[i].x), maxX = std::max(maxX, p[i].x);
      minY = std::min(minY, p[i].y), maxY = std::max(maxY, p[i].y);
    }
    if (maxX < -1 || maxY < -1 || minX > static_cast<float>(_w) + 1 || minY > static_cast<float>(_h) + 1) return;
    frame::Note note(_sdl, frame::Kind::Quad);
    note.Within(SDL_FRect{minX, minY, maxX - minX, maxY - minY});
    note.Add(tex).Add(owner ? owner->Id() : uint64_t{0});
    // An upright copy is noted by the whole pixels it lands on: a sprite bobbing by a fraction of
    // a pixel draws what it drew before until it crosses one.
    if (UprightCopy up; FindUpright(p, srcRect, u0, v0, u1, v1, up)) {
      note.Add(true).Add(up.turn).Add(up.flip).Add(up.src).Add(up.dst);
    } else {
      note.Add(false).Add(u0).Add(v0).Add(u1).Add(v1);
      for (int i = 0; i < 4; ++i) note.Add(p[i]);
      note.Add(srcRect != nullptr).Add(srcRect ? *srcRect : SDL_FRect{});
    }
    note.Add(c).Add(static_cast<int>(blend)).Add(pixels != nullptr);
    return;
  }
  // The renderer's copy of `owner` is made only when the renderer draws it: pictures blended
  // straight into the software target need none.
  auto handle = [&]() -> SDL_Texture* {
    if (!tex && owner) tex = owner->Handle(_sdl);
    if (tex) SDL_SetTextureBlendMode(tex, blend);
    return tex;
  };
  // A quad that lands on an upright screen rectangle is a copy, turned in quarter turns and mirrored as
  // needed; only truly rotated or tilted quads need triangles.
  if (UprightCopy up; FindUpright(p, srcRect, u0, v0, u1, v1, up)) {
    const int turn = up.turn;
    const bool flip = up.flip;
    const SDL_Rect src = up.src, dst = up.dst;
    const int iw = dst.w, ih = dst.h;
    if (iw <= 0 || ih <= 0) return;
    if (turn == 0 && !flip && owner && _software && (iw != src.w || ih != src.h || c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255)) {
      // Software blits that scale or tint are slow; a kept copy at this size and colour is not.
      IntRect r{src.x, src.y, src.w, src.h};
      if (iw <= 4096 && ih <= 4096) {
        // The copy blended straight into the software target, as the renderer would blend it.
        if (SDL_Surface* target = blend == SDL_BLENDMODE_BLEND ? soft::Target(_sdl) : nullptr) {
          const PixelSpan* rows = nullptr;
          // A copy far larger than the view holds more pixels than it ever shows: not kept. One
          // a little larger (a backdrop swaying or shaking past the edges) is: scaled each frame
          // it would cost most of the frame.
          SDL_Rect view{};
          SDL_RenderGetViewport(_sdl, &view);
          const bool larger = static_cast<long long>(iw) * ih * 2 > static_cast<long long>(view.w) * view.h * 3;
          // A copy of a few hundred pixels (a particle, fading through a colour every frame or
          // two) costs more to make, find and let go than sampling it where it lands (which
          // needs two source pixels each way).
          const bool tiny = src.w >= 2 && src.h >= 2 && static_cast<long long>(iw) * ih <= kTinyCopy;
          if (!tiny && (!larger || (src.w == iw && src.h == ih)) &&
              (owner->HasVariant(r, iw, ih, c) || owner->AskedBefore(r, iw, ih, c)))
            if (SDL_Surface* v = owner->VariantSurface(r, iw, ih, c, IntRect{0, 0, iw, ih}, &rows);
                v && soft::DrawUnscaled(_sdl, target, v, SDL_Rect{0, 0, iw, ih}, dst.x, dst.y, rows, true))
              return;
          // A size or colour asked for once (a zoom, a fading particle), or too many new copies
          // this frame: scaled and tinted straight into the target, only where it shows, to the
          // same pixels as the copy.
          if (SDL_Surface* pixels = owner->Surface(); pixels && soft::DrawSmooth(_sdl, target, pixels, r, dst, c)) return;
        }
        // Into a render target, a copy larger than it is kept only where it shows: the lobby's
        // clouds drawn into a camera's picture are whole copies several times the screen.
        SDL_Rect view{};
        SDL_RenderGetViewport(_sdl, &view);
        float scaleX = 1, scaleY = 1;
        SDL_RenderGetScale(_sdl, &scaleX, &scaleY);
        if ((src.w != iw || src.h != ih) && scaleX == 1 && scaleY == 1 &&
            static_cast<long long>(iw) * ih > static_cast<long long>(view.w) * view.h) {
          SDL_Rect screen{0, 0, view.w, view.h}, seen{};
          if (!SDL_IntersectRect(&screen, &dst, &seen)) return;
          if (SDL_Texture* v = owner->SmoothPart(_sdl, r, iw, ih, c, IntRect{seen.x - dst.x, seen.y - dst.y, seen.w, seen.h})) {
            if (blend != SDL_BLENDMODE_BLEND) SDL_SetTextureBlendMode(v, blend);  // else as the copy chose
            soft::DrawnByRenderer(_sdl);
            soft::DrawnByRenderer(_sdl);
          SDL_RenderCopy(_sdl, v, nullptr, &seen);
            return;
          }
        }
        if (SDL_Texture* v = owner->Variant(_sdl, r, iw, ih, c)) {
          if (blend != SDL_BLENDMODE_BLEND) SDL_SetTextureBlendMode(v, blend);  // else as the copy chose
          soft::DrawnByRenderer(_sdl);
          SDL_RenderCopy(_sdl, v, nullptr, &dst);
          return;
        }
      } else {
        // Scaled far past the screen: the software renderer would scale the whole into a fresh
        // picture each frame; keep only the part on screen instead.
        SDL_Rect view{};
        SDL_RenderGetViewport(_sdl, &view);
        SDL_Rect screen{0, 0, view.w, view.h}, seen{};
        if (!SDL_IntersectRect(&screen, &dst, &seen)) return;
        IntRect part{seen.x - dst.x, seen.y - dst.y, seen.w, seen.h};
        // Blended straight into the software target too: the renderer's own blit of a picture
        // the size of the screen costs more than the rest of the frame.
        if (SDL_Surface* target = blend == SDL_BLENDMODE_BLEND ? soft::Target(_sdl) : nullptr) {
          const PixelSpan* rows = nullptr;
          if (SDL_Surface* v = owner->VariantSurface(r, iw, ih, c, part, &rows);
              v && soft::DrawUnscaled(_sdl, target, v, SDL_Rect{0, 0, seen.w, seen.h}, seen.x, seen.y, rows, true))
            return;
        }
        if (SDL_Texture* v = owner->Variant(_sdl, r, iw, ih, c, part)) {
          if (blend != SDL_BLENDMODE_BLEND) SDL_SetTextureBlendMode(v, blend);  // else as the copy chose
          soft::DrawnByRenderer(_sdl);
          SDL_RenderCopy(_sdl, v, nullptr, &seen);
          return;
        }
      }
    }
    // A text picture: straight into the software target (the renderer's own modulated blit of a
    // fading text costs more than the rest of a battle frame).
    if (turn == 0 && !flip && !owner && pixels)
      if (SDL_Surface* target = soft::Target(_sdl);
          target && soft::DrawText(_sdl, target, pixels, IntRect{src.x, src.y, src.w, src.h}, dst, c, blend, rows))
        return;
    // Mirrored (a fighter facing the other way): straight into the software target, to the
    // pixels of the renderer's own mirrored copy, which it scales and mirrors aside every draw.
    if (turn == 0 && flip && owner && _software)
      if (SDL_Surface* target = soft::Target(_sdl);
          target && soft::DrawPicture(_sdl, target, *owner, IntRect{src.x, src.y, src.w, src.h}, dst, true, false, c, blend))
        return;
    if (turn == 0 && !flip && owner && iw == src.w && ih == src.h && blend == SDL_BLENDMODE_BLEND && c.r == 255 &&
        c.g == 255 && c.b == 255 && c.a == 255)
      if (SDL_Surface* target = soft::Target(_sdl); target && soft::DrawUnscaled(_sdl, target, owner->Surface(), src, dst.x, dst.y))
        return;
    if (!handle()) return;
    soft::DrawnByRenderer(_sdl);
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    if (turn == 0 && !flip)
      SDL_RenderCopy(_sdl, tex, &src, &dst);
    else
      SDL_RenderCopyEx(_sdl, tex, &src, &dst, 90.0 * turn, nullptr, flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    return;
  }
  // Turned: into the software target's pixels directly, when it can be reached. A rotated copy
  // turns every pixel of the picture first, and the software renderer's triangles blend pixel by
  // pixel in a general way; both cost several times more.
  if (srcRect && owner && _target && RasterParallelogram(*owner, u0, v0, u1, v1, p, *srcRect, c, blend)) return;
  if (!handle()) return;
  soft::DrawnByRenderer(_sdl);
  // Elsewhere a turned rectangle (no tilt) is one rotated copy: a GPU turns it for free, and a
  // software renderer still turns pixels faster than it fills general triangles.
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
  // Tilted: two textured triangles.
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  SDL_Vertex v[4] = {{p[0], c, {u0, v1}}, {p[1], c, {u1, v1}}, {p[2], c, {u1, v0}}, {p[3], c, {u0, v0}}};
  static const int idx[6] = {0, 1, 2, 0, 2, 3};
  RenderTriangles(_sdl, tex, v, 4, idx, 6);
}

void RenderView::DrawQuad(Texture& texture, const IntRect& src, const Vector3 corners[4], Color color, const Material& material,
                    bool flipX, bool flipY) {
  if (texture.Width() <= 0 || color.a <= 0) return;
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
  DrawProjected(nullptr, u0, v0, u1, v1, p, &srcRect, &texture, color,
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
    DrawProjected(nullptr, u0, v0, u1, v1, q, &srcRect, &texture, glow, SDL_BLENDMODE_ADD);
  }
}

void RenderView::DrawQuad(SDL_Texture* tex, int texWidth, int texHeight, const Vector3 corners[4], Color color, const Material& material,
                          SDL_Surface* pixels, const PixelSpan* rows) {
  if (!tex || color.a <= 0) return;
  SDL_FPoint p[4];
  for (int i = 0; i < 4; ++i)
    if (!Project(corners[i], p[i])) return;
  SDL_FRect srcRect{0, 0, static_cast<float>(texWidth), static_cast<float>(texHeight)};
  DrawProjected(tex, 0, 0, 1, 1, p, &srcRect, nullptr, color,
                material.kind == MaterialKind::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND,
                pixels && pixels->w == texWidth && pixels->h == texHeight ? pixels : nullptr, rows);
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
  float minX = verts[0].position.x, maxX = minX, minY = verts[0].position.y, maxY = minY;
  for (const SDL_Vertex& v : verts) {
    minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
    minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
  }
  if (frame::Noting()) {
    frame::Note note(_sdl, frame::Kind::Strip);
    note.Within(SDL_FRect{minX, minY, maxX - minX, maxY - minY});
    note.Add(material.kind == MaterialKind::Additive).Add(static_cast<int>(verts.size()));
    for (const SDL_Vertex& v : verts) note.Add(v);
    return;
  }
  soft::DrawnByRenderer(_sdl, SDL_FRect{minX, minY, maxX - minX, maxY - minY});
  SDL_SetRenderDrawBlendMode(_sdl, material.kind == MaterialKind::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(_sdl, nullptr, verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()));
  SDL_SetRenderDrawBlendMode(_sdl, SDL_BLENDMODE_BLEND);
}

}  // namespace platform
