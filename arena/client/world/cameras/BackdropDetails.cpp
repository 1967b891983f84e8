#include "arena/client/world/cameras/BackdropDetails.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Saturate.h"
#include "platform/base/Time.h"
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

// The source pixels [from, from + length) of one axis shown over the quad's fraction [f0, f1).
struct Span {
  int from, length;
  float f0, f1;
};

int SplitAxis(float offset, int size, Span out[2]) {
  const float turn = offset - std::floor(offset);
  const int shift = std::clamp(static_cast<int>(std::lround(turn * static_cast<float>(size))), 0, size);
  if (shift == 0 || shift == size || size <= 0) {
    out[0] = {0, size, 0, 1};
    return 1;
  }
  const float split = static_cast<float>(size - shift) / static_cast<float>(size);
  out[0] = {shift, size - shift, 0, split};
  out[1] = {0, shift, split, 1};
  return 2;
}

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

}  // namespace

void DriftingSpriteRenderer::Draw(RenderView& view) {
  const SpritePtr& sprite = GetSprite();
  const Vector2 offset = TextureOffset();
  Vector3 corners[4];
  SDL_Surface* target = view.Software() && view.Upright() ? soft::Target(view.Sdl()) : nullptr;
  SDL_Surface* pixels = target && sprite && sprite->GetTexture() ? sprite->GetTexture()->Surface() : nullptr;
  if (!pixels || (offset.x == 0 && offset.y == 0) || FlipX() || FlipY() || _material.kind != MaterialKind::Default ||
      MaskInteraction() != SpriteMaskInteraction::None || !WorldCorners(corners) || sprite->GetTexture()->Width() <= 0) {
    SpriteRenderer::Draw(view);
    return;
  }
  const SDL_Color c = ToSdl(GetColor());
  if (c.a == 0) return;
  const bool white = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
  const IntRect& rect = sprite->Rect();
  Span xs[2], ys[2];
  const int nx = SplitAxis(offset.x, rect.width, xs);
  const int ny = SplitAxis(-offset.y, rect.height, ys);  // texture rows run down, the offset's y up
  Texture& texture = *sprite->GetTexture();
  SDL_Renderer* sdl = view.Sdl();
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
            drawn = soft::DrawSmooth(sdl, target, pixels, piece.src, dst, c);
          else if (white)
            drawn = soft::DrawUnscaled(sdl, target, pixels, SDL_Rect{piece.src.x, piece.src.y, dst.w, dst.h}, dst.x, dst.y);
        } else if (white) {
          // Far past the screen the view keeps a nearest-scaled copy of the part on screen.
          drawn = soft::DrawPicture(sdl, target, texture, piece.src, dst, false, false, c, SDL_BLENDMODE_BLEND);
        }
      }
      if (!drawn) view.DrawQuad(texture, piece.src, piece.corners, GetColor(), _material);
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
