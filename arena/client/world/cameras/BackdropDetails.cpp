#include "arena/client/world/cameras/BackdropDetails.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Saturate.h"
#include "platform/base/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameNotes.h"
#include "platform/render/RenderView.h"
#include "platform/render/SoftBlit.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;

void Parallax::OnFirstFrame() {
  initialPositions.clear();
  for (const Ref<SceneObject>& layer : parallaxLayers) initialPositions.push_back(layer ? layer->Position() : Vector3{});
  if (targetTransform) previousTargetPosition = targetTransform->Position();
}

void Parallax::LateTick() {
  if (!targetTransform) {
    Log::Warning("Target transform is not assigned.");
    return;
  }
  const Vector3 now = targetTransform->Position();
  const Vector3 moved = now - previousTargetPosition;
  const auto n = static_cast<float>(parallaxLayers.size());
  for (size_t i = 0; i < parallaxLayers.size(); ++i) {
    SceneObject* layer = parallaxLayers[i].Get();
    if (!layer) continue;
    const float share = (1 - static_cast<float>(i) / n) * (i < layerSensitivity.size() ? layerSensitivity[i] : 0.f);
    layer->SetPosition(layer->Position() + moved * share);
  }
  previousTargetPosition = now;
}

void SpriteRendererRandomizer::OnFirstFrame() {
  if (_randomSprites.empty()) return;
  if (auto* renderer = Object()->GetComponent<SpriteRenderer>())
    {
      const auto n = static_cast<int32_t>(_randomSprites.size());
      renderer->SetSprite(_randomSprites[static_cast<size_t>(std::clamp(Random::Range(0, n), 0, n - 1))]);
    }
}

void ScrollBackground::Tick() {
  time += Time::DeltaTime();
  for (size_t i = 0; i < _renderer.size(); ++i)
    if (SpriteRenderer* r = _renderer[i].Get()) {
      // The offset is kept within one turn so a long session keeps its precision.
      const float turn = time * (i < _speed.size() ? _speed[i] : 0);
      r->SetTextureOffset({turn - std::floor(turn), 0});
    }
}

namespace {

// One piece of a scrolled picture: its source pixels and its world corners (bottom-left,
// bottom-right, top-right, top-left), cut as the sprite renderer cuts it.
struct Piece {
  IntRect src;
  Vector3 corners[4];
};

SDL_Color ToSdl(Color c) {
  return {SaturateRound<Uint8>(math::Clamp01(c.r) * 255), SaturateRound<Uint8>(math::Clamp01(c.g) * 255),
          SaturateRound<Uint8>(math::Clamp01(c.b) * 255), SaturateRound<Uint8>(math::Clamp01(c.a) * 255)};
}

// Where the view would lay an upright, unmirrored piece on the target; false when it lands otherwise.
bool Placed(const SDL_FPoint p[4], const IntRect& src, SDL_Rect& dst) {
  float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, p[i].x), maxX = std::max(maxX, p[i].x);
    minY = std::min(minY, p[i].y), maxY = std::max(maxY, p[i].y);
  }
  const float w = maxX - minX, h = maxY - minY;
  if (!(w > 0 && h > 0)) return false;
  const SDL_FPoint centre{(minX + maxX) / 2, (minY + maxY) / 2};
  // Bottom-left, bottom-right, top-right, top-left on a screen whose y runs down.
  const float tx[4] = {-1, 1, 1, -1}, ty[4] = {1, 1, -1, -1};
  for (int k = 0; k < 4; ++k)
    if (std::fabs(tx[k] * w / 2 + centre.x - p[k].x) >= 0.05f || std::fabs(ty[k] * h / 2 + centre.y - p[k].y) >= 0.05f)
      return false;
  // Within half a pixel of the picture's own size it lands 1:1, as the view lands it.
  const int iw = std::fabs(w - static_cast<float>(src.width)) < 0.5f ? src.width : SaturateRound<int>(w);
  const int ih = std::fabs(h - static_cast<float>(src.height)) < 0.5f ? src.height : SaturateRound<int>(h);
  dst = {SaturateRound<int>(centre.x - static_cast<float>(iw) / 2), SaturateRound<int>(centre.y - static_cast<float>(ih) / 2), iw, ih};
  return true;
}


// The first row of `src` from which every row down to its bottom is opaque; its height when none is.
int SolidFrom(const Texture& texture, const IntRect& src) {
  static std::map<std::pair<uint64_t, std::pair<int, int>>, int> known;  // by picture and rectangle
  const auto key = std::make_pair(texture.Id(), std::make_pair(src.x | (src.y << 16), src.width | (src.height << 16)));
  if (auto it = known.find(key); it != known.end()) return it->second;
  int from = src.height;
  if (SDL_Surface* s = texture.Surface(); s && s->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(s) &&
                                          src.x >= 0 && src.y >= 0 && src.x + src.width <= s->w && src.y + src.height <= s->h)
    for (int y = src.height - 1; y >= 0; --y) {
      const auto* row = static_cast<const uint32_t*>(s->pixels) + static_cast<ptrdiff_t>(src.y + y) * (s->pitch / 4) + src.x;
      bool opaque = true;
      for (int x = 0; x < src.width && opaque; ++x) opaque = (row[x] >> 24) == 255;
      if (!opaque) break;
      from = y;
    }
  if (known.size() > 256) known.clear();
  return known[key] = from;
}

// Which source pixel the renderer's nearest scaling from `from` to `to` pixels takes for output `i`.
int Nearest(int from, int to, int i) {
  const uint64_t step = (static_cast<uint64_t>(from) << 16) / static_cast<uint64_t>(to);
  return std::min(from - 1, static_cast<int>((step / 2 + step * static_cast<uint64_t>(i)) >> 16));
}

// `src` of `pixels` scaled far past the screen onto `dst`, unmodulated, only in the rows above
// `band`: what the view's nearest-scaled copy of what shows lays down there. Each source row
// shown is gathered once, then laid on the rows it covers; false when the target is clipped.
bool DrawFar(SDL_Renderer* sdl, SDL_Surface* target, SDL_Surface* pixels, const IntRect& src, const SDL_Rect& dst, int band) {
  if (SDL_RenderIsClipEnabled(sdl)) return false;
  SDL_Rect view{};
  SDL_RenderGetViewport(sdl, &view);
  const SDL_Rect shown{0, 0, std::min(view.w > 0 ? view.w : target->w, target->w), std::min({view.h > 0 ? view.h : target->h, target->h, band})};
  SDL_Rect seen{};
  if (!SDL_IntersectRect(&dst, &shown, &seen)) return true;
  static std::vector<int> cols;
  static std::vector<uint32_t> strip;
  static std::vector<PixelSpan> spans;
  cols.resize(static_cast<size_t>(seen.w));
  for (int x = 0; x < seen.w; ++x) cols[static_cast<size_t>(x)] = src.x + Nearest(src.width, dst.w, seen.x - dst.x + x);
  const int first = Nearest(src.height, dst.h, seen.y - dst.y), last = Nearest(src.height, dst.h, seen.y + seen.h - 1 - dst.y);
  const int count = last - first + 1;
  strip.resize(static_cast<size_t>(seen.w) * static_cast<size_t>(count));
  spans.assign(static_cast<size_t>(count), {});
  const int pitch = pixels->pitch / 4;
  for (int k = 0; k < count; ++k) {
    const uint32_t* in = static_cast<const uint32_t*>(pixels->pixels) + static_cast<ptrdiff_t>(src.y + first + k) * pitch;
    uint32_t* out = strip.data() + static_cast<size_t>(k) * static_cast<size_t>(seen.w);
    for (int x = 0; x < seen.w; ++x) out[x] = in[cols[static_cast<size_t>(x)]];
    spans[static_cast<size_t>(k)] = SpanOfRow(out, seen.w);
  }
  SDL_Surface* rows = SDL_CreateRGBSurfaceWithFormatFrom(strip.data(), seen.w, count, 32, seen.w * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!rows) return false;
  for (int y = seen.y; y < seen.y + seen.h; ++y) {
    const int k = Nearest(src.height, dst.h, y - dst.y) - first;
    if (spans[static_cast<size_t>(k)].from < spans[static_cast<size_t>(k)].to)
      soft::DrawUnscaled(sdl, target, rows, SDL_Rect{0, k, seen.w, 1}, seen.x, y, spans.data());
  }
  SDL_FreeSurface(rows);
  return true;
}

// Draws with the target clipped above `band` (nothing when it is at the top).
template <class F>
void AboveBand(SDL_Renderer* sdl, int width, int band, F&& draw) {
  if (band <= 0) return;
  SDL_Rect before{};
  const bool clipped = SDL_RenderIsClipEnabled(sdl);
  if (clipped) SDL_RenderGetClipRect(sdl, &before);
  SDL_Rect clip{0, 0, width, band};
  if (clipped && !SDL_IntersectRect(&before, &clip, &clip)) return;
  SDL_RenderSetClipRect(sdl, &clip);
  draw();
  SDL_RenderSetClipRect(sdl, clipped ? &before : nullptr);
}

}  // namespace

int BackdropLayerRenderer::CoveredFrom(RenderView& view) const {
  if (!view.Software() || !view.Upright()) return view.Height();
  std::vector<std::pair<int64_t, int64_t>> bands;  // rows [top, bottom) a layer hides across the view
  const uint32_t mask = view.GetCamera().CullingMask();
  for (const Ref<SpriteRenderer>& ref : _coveredBy) {
    const SpriteRenderer* cover = ref.Get();
    if (!cover || !cover->Enabled() || !cover->Object() || !cover->Object()->ActiveInHierarchy()) continue;
    const int layer = cover->Object()->Layer();
    if (layer < 0 || layer >= 32 || !(mask & (1u << layer))) continue;
    const SpritePtr& sprite = cover->GetSprite();
    if (!sprite || !sprite->GetTexture() || ToSdl(cover->GetColor()).a != 255 || cover->TextureOffset().x != 0 ||
        cover->TextureOffset().y != 0 || cover->FlipX() || cover->FlipY() || cover->GetMaterial().kind != MaterialKind::Default ||
        cover->MaskInteraction() != SpriteMaskInteraction::None)
      continue;
    Vector3 corners[4];
    SDL_FPoint p[4];
    SDL_Rect dst{};
    if (!cover->WorldCorners(corners)) continue;
    bool projected = true;
    for (int k = 0; k < 4 && projected; ++k) projected = view.Project(corners[k], p[k]);
    const IntRect& src = sprite->Rect();
    if (!projected || !Placed(p, src, dst) || dst.x > 0 || dst.x + dst.w < view.Width()) continue;
    const int solid = SolidFrom(*sprite->GetTexture(), src);
    if (solid >= src.height) continue;
    // A row lies in the opaque bottom whether sampled nearest or between two rows: one source row
    // of margin covers both.
    const int64_t below = (static_cast<int64_t>(solid) + 1) * dst.h;
    bands.emplace_back(dst.y + (below + src.height - 1) / src.height, static_cast<int64_t>(dst.y) + dst.h);
  }
  // Up from the bottom of the view while the bands join.
  int64_t from = view.Height();
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [top, bottom] : bands)
      if (top < from && bottom >= from) from = top, grew = true;
  }
  return static_cast<int>(std::max<int64_t>(from, 0));
}

void BackdropLayerRenderer::Draw(RenderView& view) {
  const int band = _coveredBy.empty() ? view.Height() : CoveredFrom(view);
  if (band >= view.Height()) {
    SpriteRenderer::Draw(view);
    return;
  }
  AboveBand(view.Sdl(), view.Width(), band, [&] { SpriteRenderer::Draw(view); });
}

void DriftingSpriteRenderer::Draw(RenderView& view) {
  // A frame that is only noted notes the pieces the sprite path would draw: the same pixels.
  if (frame::Noting()) {
    BackdropLayerRenderer::Draw(view);
    return;
  }
  const SpritePtr& sprite = GetSprite();
  const Vector2 offset = TextureOffset();
  Vector3 corners[4];
  SDL_Surface* target = view.Software() && view.Upright() ? soft::Target(view.Sdl()) : nullptr;
  SDL_Surface* pixels = target && sprite && sprite->GetTexture() ? sprite->GetTexture()->Surface() : nullptr;
  if (!pixels || pixels->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(pixels) || (offset.x == 0 && offset.y == 0) ||
      FlipX() || FlipY() || _material.kind != MaterialKind::Default || MaskInteraction() != SpriteMaskInteraction::None ||
      !WorldCorners(corners) || sprite->GetTexture()->Width() <= 0) {
    BackdropLayerRenderer::Draw(view);
    return;
  }
  const SDL_Color c = ToSdl(GetColor());
  if (c.a == 0) return;
  const bool white = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
  const int band = _coveredBy.empty() ? view.Height() : CoveredFrom(view);
  if (band <= 0) return;
  const IntRect& rect = sprite->Rect();
  ScrolledSpan xs[2], ys[2];
  const int nx = SplitScrolledAxis(offset.x, rect.width, xs);
  const int ny = SplitScrolledAxis(-offset.y, rect.height, ys);  // texture rows run down, the offset's y up
  Texture& texture = *sprite->GetTexture();
  SDL_Renderer* sdl = view.Sdl();
  auto clipped = [&](auto&& draw) {
    bool drawn = true;
    if (band >= view.Height())
      drawn = draw();
    else
      AboveBand(sdl, view.Width(), band, [&] { drawn = draw(); });
    return drawn;
  };
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < ny; ++j) {
      Piece piece;
      piece.src = {rect.x + xs[i].from, rect.y + ys[j].from, xs[i].length, ys[j].length};
      auto at = [&](float fx, float fy) {  // fy from the top
        return Vector3::Lerp(Vector3::Lerp(corners[3], corners[2], fx), Vector3::Lerp(corners[0], corners[1], fx), fy);
      };
      const float x0 = xs[i].f0, x1 = xs[i].f1, y0 = ys[j].f0, y1 = ys[j].f1;
      piece.corners[0] = at(x0, y1), piece.corners[1] = at(x1, y1), piece.corners[2] = at(x1, y0), piece.corners[3] = at(x0, y0);
      SDL_FPoint p[4];
      bool projected = true;
      for (int k = 0; k < 4 && projected; ++k) projected = view.Project(piece.corners[k], p[k]);
      if (!projected) continue;  // behind the camera: the view draws nothing of it either
      SDL_Rect dst{};
      bool drawn = false;
      if (Placed(p, piece.src, dst)) {
        const bool scaled = dst.w != piece.src.width || dst.h != piece.src.height;
        if (dst.w <= 4096 && dst.h <= 4096) {
          // The view's kept copy is the renderer's smooth stretch blended 1:1; so is this.
          if (scaled)
            drawn = clipped([&] { return soft::DrawSmooth(sdl, target, pixels, piece.src, dst, c); });
          else if (white)
            drawn = clipped([&] {
              return soft::DrawUnscaled(sdl, target, pixels, SDL_Rect{piece.src.x, piece.src.y, dst.w, dst.h}, dst.x, dst.y);
            });
        } else if (white && dst.w <= 16384 && dst.h <= 16384) {
          // Far past the screen the view keeps a nearest-scaled copy of only what shows.
          drawn = DrawFar(sdl, target, pixels, piece.src, dst, band);
        }
      }
      if (!drawn) clipped([&] {
        view.DrawQuad(texture, piece.src, piece.corners, GetColor(), _material);
        return true;
      });
    }
}

void TransformSpinner::Tick() { Object()->SetRotation(Object()->Rotation() + rotationSpeed * Time::DeltaTime()); }

void BackgroundAnimator::OnFirstFrame() {
  Arenas.clear();
  if (_canvas)
    for (SceneObject* child : _canvas->Children()) Arenas.emplace_back(child);
}

void BackgroundAnimator::Tick() {
  int32_t k = 0;
  for (size_t i = 0; i < Arenas.size(); ++i)
    if (Arenas[i] && Arenas[i]->ActiveSelf()) {
      k = static_cast<int32_t>(i);
      break;
    }
  const auto f = static_cast<int32_t>(std::fmod(Time::GameTime() * 2, 2.f));
  const int32_t index = f + 2 * k;
  if (index == previousSpriteIndex) return;
  previousSpriteIndex = index;
  if (_bg && index >= 0 && index < static_cast<int32_t>(bg_sprites.size())) _bg->SetSprite(bg_sprites[index]);
}

void TargetManager::OnFirstFrame() {
  Targets.clear();
  for (Target* target : Object()->GetComponentsInChildren<Target>(true)) Targets.emplace_back(target);
}
