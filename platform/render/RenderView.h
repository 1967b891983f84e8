#pragma once
// One camera's pass over the world: projection of world points into the pixels being drawn, and the
// drawing helpers every world renderer uses.
#include <SDL.h>

#include <cstddef>

#include "platform/base/Math.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace platform {

class Camera;

// Turned pictures the software target draws again and again (the same picture, angle, size and
// sub-pixel place) are kept ready to blend, within a byte budget; the least recently used go first.
// The kept copy gives exactly the pixels of a fresh draw. A budget of 0 keeps none.
struct TurnedCopies {
  static void SetBudget(size_t bytes);
  static size_t Budget();
  static size_t Bytes();  // held now, never above the budget
  static size_t Kept();   // copies with their pixels
  static void Clear();
};

class RenderView {
 public:
  RenderView(SDL_Renderer* renderer, const Camera& camera, int width, int height);

  SDL_Renderer* Sdl() const { return _sdl; }
  const Camera& GetCamera() const { return _camera; }
  int Width() const { return _w; }
  int Height() const { return _h; }
  // World point → pixel of the viewport (y down); false when behind the camera.
  bool Project(Vector3 world, SDL_FPoint& out) const;
  // Screen pixels per world unit at a world z (perspective shrinks with distance).
  float PixelsPerUnit(float worldZ) const;
  // True when the view neither rolls nor tilts (upright rectangles stay upright).
  bool Upright() const { return _upright; }
  // True when the renderer draws in software (every pixel costs; every draw call too).
  bool Software() const { return _software; }

  // Draws `src` of `texture` onto the quad whose world corners are bottom-left, bottom-right,
  // top-right, top-left (in that order), multiplied by `color`, with the material.
  void DrawQuad(Texture& texture, const IntRect& src, const Vector3 corners[4], Color color, const Material& material,
                bool flipX = false, bool flipY = false);
  // Same with a ready SDL texture (text pictures) of the given pixel size; with its `pixels` (ARGB)
  // a software target blends them in directly, only each row's span when `rows` are given.
  void DrawQuad(SDL_Texture* texture, int texWidth, int texHeight, const Vector3 corners[4], Color color,
                const Material& material, SDL_Surface* pixels = nullptr, const PixelSpan* rows = nullptr);
  // A strip of quads along world points with a width per point (lines and trails).
  void DrawStrip(const std::vector<Vector3>& points, const std::vector<float>& widths, const std::vector<Color>& colors,
                 const Material& material);

 private:
  // `owner` (may be null) lets software renderers draw from a pre-scaled, pre-tinted copy; with an
  // owner `tex` may be null, and is then taken from the owner only if the renderer must draw it.
  void DrawProjected(SDL_Texture* tex, float u0, float v0, float u1, float v1, const SDL_FPoint p[4], const SDL_FRect* srcRect,
                     Texture* owner, Color color, SDL_BlendMode blend, SDL_Surface* pixels = nullptr,
                     const PixelSpan* rows = nullptr);
  // Software target only: draws a parallelogram of `source` straight into the target's pixels;
  // false when this case is not one it handles (the caller then draws triangles).
  bool RasterParallelogram(Texture& owner, float u0, float v0, float u1, float v1, const SDL_FPoint p[4],
                           const SDL_FRect& srcRect, SDL_Color color, SDL_BlendMode blend);
  SDL_Renderer* _sdl;
  const Camera& _camera;
  int _w, _h;
  bool _upright;
  bool _bloom;
  bool _software;
  SDL_Surface* _target = nullptr;  // the software renderer's own pixels, when they can be written
};

}  // namespace platform
