#include "arena/client/world/cameras/BackdropDetails.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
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
#include "platform/core/ResetList.h"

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


// The opaque runs of each row of a picture's rectangle, as [from, to) columns. `eroded` keeps
// only the pixels whose eight neighbours (clamped at the edges, where a stretch clamps) are opaque
// too: a smooth stretch keeps those opaque wherever it samples between them.
struct OpaqueRuns {
  std::vector<uint32_t> first;  // row y's runs: runs[first[y]] .. runs[first[y + 1]]
  std::vector<std::pair<int, int>> runs;
};

using RunsKey = std::pair<std::pair<uint64_t, int>, std::pair<int, int>>;
std::map<RunsKey, std::shared_ptr<const OpaqueRuns>> g_knownRuns;  // by picture, rectangle and erosion

std::shared_ptr<const OpaqueRuns> RunsOf(const Texture& texture, const IntRect& src, bool eroded) {
  using Key = RunsKey;
  auto& known = g_knownRuns;
  const Key key{{texture.Id(), eroded ? 1 : 0}, {src.x | (src.y << 16), src.width | (src.height << 16)}};
  if (auto it = known.find(key); it != known.end()) return it->second;
  auto runs = std::make_shared<OpaqueRuns>();
  runs->first.assign(static_cast<size_t>(std::max(src.height, 0)) + 1, 0);
  SDL_Surface* s = texture.Surface();
  if (s && s->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(s) && src.x >= 0 && src.y >= 0 && src.width > 0 &&
      src.height > 0 && src.x + src.width <= s->w && src.y + src.height <= s->h) {
    const size_t w = static_cast<size_t>(src.width), h = static_cast<size_t>(src.height);
    std::vector<uint8_t> opaque(w * h);
    for (size_t y = 0; y < h; ++y) {
      const auto* row = static_cast<const uint32_t*>(s->pixels) + static_cast<ptrdiff_t>(src.y + static_cast<int>(y)) * (s->pitch / 4) + src.x;
      for (size_t x = 0; x < w; ++x) opaque[y * w + x] = (row[x] >> 24) == 255;
    }
    if (eroded) {
      std::vector<uint8_t> across(w * h), kept(w * h);
      for (size_t y = 0; y < h; ++y)
        for (size_t x = 0; x < w; ++x)
          across[y * w + x] = opaque[y * w + (x > 0 ? x - 1 : x)] & opaque[y * w + x] & opaque[y * w + (x + 1 < w ? x + 1 : x)];
      for (size_t y = 0; y < h; ++y)
        for (size_t x = 0; x < w; ++x)
          kept[y * w + x] = across[(y > 0 ? y - 1 : y) * w + x] & across[y * w + x] & across[(y + 1 < h ? y + 1 : y) * w + x];
      opaque.swap(kept);
    }
    for (size_t y = 0; y < h; ++y) {
      runs->first[y] = static_cast<uint32_t>(runs->runs.size());
      for (size_t x = 0; x < w;) {
        if (!opaque[y * w + x]) {
          ++x;
          continue;
        }
        size_t end = x;
        while (end < w && opaque[y * w + end]) ++end;
        runs->runs.emplace_back(static_cast<int>(x), static_cast<int>(end));
        x = end;
      }
    }
    runs->first[h] = static_cast<uint32_t>(runs->runs.size());
  }
  if (known.size() > 256) known.clear();
  return known[key] = std::move(runs);
}

// Which source pixel the renderer's nearest scaling from `from` to `to` pixels takes for output `i`.
int Nearest(int from, int to, int i) {
  const uint64_t step = (static_cast<uint64_t>(from) << 16) / static_cast<uint64_t>(to);
  return std::min(from - 1, static_cast<int>((step / 2 + step * static_cast<uint64_t>(i)) >> 16));
}

// The first output pixel of that scaling that takes source pixel `c` or a later one; `to` when none does.
int FirstAt(int from, int to, int c) {
  if (c <= 0) return 0;
  if (c >= from) return to;
  const uint64_t step = (static_cast<uint64_t>(from) << 16) / static_cast<uint64_t>(to);
  if (step == 0) return to;
  const uint64_t need = (static_cast<uint64_t>(c) << 16) - std::min(static_cast<uint64_t>(c) << 16, step / 2);
  int i = static_cast<int>(std::min<uint64_t>((need + step - 1) / step, static_cast<uint64_t>(to)));
  while (i > 0 && Nearest(from, to, i - 1) >= c) --i;
  while (i < to && Nearest(from, to, i) < c) ++i;
  return i;
}

// Whether a picture scaled to `dst` is drawn by the view far past the screen: nearest-scaled.
bool FarPast(const SDL_Rect& dst) { return dst.w > 4096 || dst.h > 4096; }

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

bool BackdropLayerRenderer::FindHidden(RenderView& view) {
  const int height = view.Height(), width = view.Width();
  if (_coveredBy.empty() || !view.Software() || !view.Upright() || width <= 0 || height <= 0) return false;
  // Where each cover lands; when all land as they did last time, so do the hidden columns.
  struct Placement {
    const Texture* texture;
    IntRect src;
    SDL_Rect dst;
  };
  Placement placed[8];
  size_t count = 0;
  _placed.assign({width, height});
  const uint32_t mask = view.GetCamera().CullingMask();
  for (const Ref<SpriteRenderer>& ref : _coveredBy) {
    const SpriteRenderer* cover = ref.Get();
    if (count == std::size(placed)) break;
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
    if (!projected || !Placed(p, src, dst) || dst.w <= 0 || dst.h <= 0) continue;
    placed[count++] = {sprite->GetTexture().get(), src, dst};
    _placed.insert(_placed.end(), {static_cast<int64_t>(sprite->GetTexture()->Id()), src.x, src.y, src.width, src.height, dst.x,
                                   dst.y, dst.w, dst.h});
  }
  if (_placed == _hiddenFor) return _anyHidden;
  _hiddenFor = _placed;
  _anyHidden = false;
  _hidden.resize(static_cast<size_t>(height));
  for (auto& row : _hidden) row.clear();
  std::vector<std::pair<int, int>> last;  // the cover's columns on the row before, from the same source row
  for (size_t i = 0; i < count; ++i) {
    const auto& [texture, src, dst] = placed[i];
    // Laid 1:1, or nearest-scaled far past the screen, each pixel is one of the picture's; smoothly
    // scaled, it is opaque where the picture is around it.
    const bool exact = FarPast(dst) || (dst.w == src.width && dst.h == src.height);
    const std::shared_ptr<const OpaqueRuns> runs = RunsOf(*texture, src, !exact);
    const int top = std::max(dst.y, 0);
    const int bottom = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(dst.y) + dst.h, height));
    int lastRow = -1;
    for (int y = top; y < bottom; ++y) {
      const int r = Nearest(src.height, dst.h, y - dst.y);
      if (r != lastRow) {
        last.clear();
        for (uint32_t k = runs->first[static_cast<size_t>(r)]; k < runs->first[static_cast<size_t>(r) + 1]; ++k) {
          const auto [from, to] = runs->runs[k];
          const int64_t x0 = std::max<int64_t>(static_cast<int64_t>(dst.x) + FirstAt(src.width, dst.w, from), 0);
          const int64_t x1 = std::min<int64_t>(static_cast<int64_t>(dst.x) + FirstAt(src.width, dst.w, to), width);
          if (x0 < x1) last.emplace_back(static_cast<int>(x0), static_cast<int>(x1));
        }
        lastRow = r;
      }
      auto& row = _hidden[static_cast<size_t>(y)];
      row.insert(row.end(), last.begin(), last.end());
      _anyHidden = _anyHidden || !last.empty();
    }
  }
  for (auto& row : _hidden) {
    if (row.size() < 2) continue;
    std::sort(row.begin(), row.end());
    size_t n = 0;
    for (const auto& run : row)
      if (n > 0 && run.first <= row[n - 1].second)
        row[n - 1].second = std::max(row[n - 1].second, run.second);
      else
        row[n++] = run;
    row.resize(n);
  }
  return _anyHidden;
}

int BackdropLayerRenderer::HiddenFrom(const RenderView& view) const {
  int from = std::min(view.Height(), static_cast<int>(_hidden.size()));
  if (from < view.Height()) return view.Height();
  while (from > 0) {
    const auto& row = _hidden[static_cast<size_t>(from - 1)];
    if (row.size() != 1 || row[0].first > 0 || row[0].second < view.Width()) break;
    --from;
  }
  return from;
}

bool BackdropLayerRenderer::DrawFar(RenderView& view, SDL_Surface* target, const Texture& texture, const IntRect& src,
                                    const IntRect& at, bool hidden) {
  SDL_Renderer* sdl = view.Sdl();
  SDL_Surface* pixels = texture.Surface();
  if (!pixels || pixels->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(pixels) || SDL_RenderIsClipEnabled(sdl) ||
      at.width <= 0 || at.height <= 0 || at.width > 16384 || at.height > 16384 || src.x < 0 || src.y < 0 ||
      src.width <= 0 || src.height <= 0 || src.x + src.width > pixels->w || src.y + src.height > pixels->h)
    return false;
  SDL_Rect viewport{};
  SDL_RenderGetViewport(sdl, &viewport);
  const SDL_Rect whole{0, 0, std::min(viewport.w > 0 ? viewport.w : target->w, target->w),
                       std::min(viewport.h > 0 ? viewport.h : target->h, target->h)};
  const int band = hidden ? HiddenFrom(view) : view.Height();
  const SDL_Rect dst{at.x, at.y, at.width, at.height};
  const SDL_Rect shown{0, 0, whole.w, std::min(whole.h, band)};
  SDL_Rect all{}, seen{};
  const bool coversView = SDL_IntersectRect(&dst, &whole, &all) && SDL_RectEquals(&all, &whole);
  if (!SDL_IntersectRect(&dst, &shown, &seen)) {
    // All of it hidden under what is drawn next.
    if (band <= 0 && coversView) soft::MarkFullCover();
    return true;
  }
  const IntRect seenAt{seen.x, seen.y, seen.w, seen.h};
  FarRows* far = nullptr;
  for (FarRows& kept : _far)
    if (kept.texture == texture.Id() && kept.src == src && kept.dst == at && kept.seen == seenAt) far = &kept;
  if (!far) {
    // Each source row shown is gathered once, then laid on the rows it covers.
    far = &_far[static_cast<size_t>(_nextFar)];
    _nextFar = (_nextFar + 1) % static_cast<int>(std::size(_far));
    far->texture = texture.Id(), far->src = src, far->dst = at, far->seen = seenAt;
    std::vector<int> cols(static_cast<size_t>(seen.w));
    for (int x = 0; x < seen.w; ++x) cols[static_cast<size_t>(x)] = src.x + Nearest(src.width, dst.w, seen.x - dst.x + x);
    far->firstRow = Nearest(src.height, dst.h, seen.y - dst.y);
    far->count = Nearest(src.height, dst.h, seen.y + seen.h - 1 - dst.y) - far->firstRow + 1;
    far->pixels.resize(static_cast<size_t>(seen.w) * static_cast<size_t>(far->count));
    far->first.assign(static_cast<size_t>(far->count) + 1, 0);
    far->runs.clear();
    far->solid = true;
    const int pitch = pixels->pitch / 4;
    for (int k = 0; k < far->count; ++k) {
      const uint32_t* in = static_cast<const uint32_t*>(pixels->pixels) + static_cast<ptrdiff_t>(src.y + far->firstRow + k) * pitch;
      uint32_t* out = far->pixels.data() + static_cast<size_t>(k) * static_cast<size_t>(seen.w);
      for (int x = 0; x < seen.w; ++x) out[x] = in[cols[static_cast<size_t>(x)]];
      far->first[static_cast<size_t>(k)] = static_cast<uint32_t>(far->runs.size());
      for (int x = 0; x < seen.w;) {
        const uint32_t alpha = out[x] >> 24;
        int end = x + 1;
        if (alpha == 0) {
          while (end < seen.w && (out[end] >> 24) == 0) ++end;
        } else {
          const bool opaque = alpha == 255;
          while (end < seen.w && (out[end] >> 24) != 0 && ((out[end] >> 24) == 255) == opaque) ++end;
          far->runs.push_back({x, end, opaque});
        }
        x = end;
      }
      const size_t made = far->runs.size() - far->first[static_cast<size_t>(k)];
      far->solid = far->solid && made == 1 && far->runs.back().opaque && far->runs.back().from == 0 && far->runs.back().to == seen.w;
    }
    far->first[static_cast<size_t>(far->count)] = static_cast<uint32_t>(far->runs.size());
  }
  SDL_Surface* rows =
      SDL_CreateRGBSurfaceWithFormatFrom(far->pixels.data(), seen.w, far->count, 32, seen.w * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!rows) return false;
  SDL_RenderFlush(sdl);  // the opaque runs are copied straight into the target, after what is queued
  soft::Touched(target, seen);
  const int outPitch = target->pitch / 4;
  for (int y = seen.y; y < seen.y + seen.h; ++y) {
    const int k = Nearest(src.height, dst.h, y - dst.y) - far->firstRow;
    const uint32_t* in = far->pixels.data() + static_cast<size_t>(k) * static_cast<size_t>(seen.w);
    uint32_t* out = static_cast<uint32_t*>(target->pixels) + static_cast<ptrdiff_t>(y) * outPitch + seen.x;
    const FarRows::Run* run = far->runs.data() + far->first[static_cast<size_t>(k)];
    const FarRows::Run* end = far->runs.data() + far->first[static_cast<size_t>(k) + 1];
    // The row's runs within [from, to) of the picture's columns on screen.
    auto lay = [&](int from, int to) {
      while (run != end && run->to <= from) ++run;
      for (const FarRows::Run* r = run; r != end && r->from < to; ++r) {
        const int a = std::max(r->from, from), b = std::min(r->to, to);
        if (r->opaque)
          std::memcpy(out + a, in + a, static_cast<size_t>(b - a) * 4);
        else
          soft::DrawUnscaled(sdl, target, rows, SDL_Rect{a, k, b - a, 1}, seen.x + a, y);
      }
    };
    int x = 0;
    if (hidden)
      for (const auto& [from, to] : _hidden[static_cast<size_t>(y)]) {
        if (from - seen.x > x) lay(x, from - seen.x);
        x = std::max(x, to - seen.x);
      }
    if (x < seen.w) lay(x, seen.w);
  }
  SDL_FreeSurface(rows);
  // Opaque where it is drawn, and the rest drawn over: nothing drawn before shows.
  if (far->solid && coversView && seen.x == 0 && seen.y == 0 && seen.w == whole.w && seen.h == std::min(whole.h, band))
    soft::MarkFullCover();
  return true;
}

void BackdropLayerRenderer::Draw(RenderView& view) {
  const bool hidden = FindHidden(view);
  if (!frame::Noting() && view.Software() && view.Upright()) {
    // Far past the screen: its rows gathered once, and only the pixels left uncovered laid.
    const SpritePtr& sprite = GetSprite();
    Vector3 corners[4];
    SDL_FPoint p[4];
    SDL_Rect dst{};
    bool projected = sprite && sprite->GetTexture() && WorldCorners(corners);
    for (int k = 0; k < 4 && projected; ++k) projected = view.Project(corners[k], p[k]);
    const SDL_Color c = ToSdl(GetColor());
    if (SDL_Surface* target = soft::Target(view.Sdl());
        target && projected && Placed(p, sprite->Rect(), dst) && FarPast(dst) && c.r == 255 && c.g == 255 && c.b == 255 &&
        c.a == 255 && TextureOffset().x == 0 && TextureOffset().y == 0 && !FlipX() && !FlipY() &&
        _material.kind == MaterialKind::Default && MaskInteraction() == SpriteMaskInteraction::None &&
        DrawFar(view, target, *sprite->GetTexture(), sprite->Rect(), IntRect{dst.x, dst.y, dst.w, dst.h}, hidden))
      return;
  }
  const int band = hidden ? HiddenFrom(view) : view.Height();
  if (band >= view.Height()) {
    SpriteRenderer::Draw(view);
    return;
  }
  const bool clippedBefore = SDL_RenderIsClipEnabled(view.Sdl());
  bool covered = false;
  AboveBand(view.Sdl(), view.Width(), band, [&] {
    soft::ResetClipCover();
    SpriteRenderer::Draw(view);
    covered = soft::ClipCover();
  });
  // Opaque above the band and the rows below hidden across: nothing drawn before shows.
  if (covered && !clippedBefore) soft::MarkFullCover();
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
  const bool hidden = FindHidden(view);
  const int band = hidden ? HiddenFrom(view) : view.Height();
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
          drawn = DrawFar(view, target, texture, piece.src, IntRect{dst.x, dst.y, dst.w, dst.h}, hidden);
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

namespace {
const bool kReset = platform::ResetList::Add("backdrop opaque runs", [] { g_knownRuns.clear(); });
}  // namespace
