#include "platform/render/Triangles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/SoftBlit.h"

namespace platform {

namespace detail {

bool TriangleTooLargeForSoftware(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c, float maxTexel) {
  // The blitter works in half pixels, so its area is four times the pixel cross product; the
  // product with a texel coordinate must stay below 2^31, kept under 2^30 for rounding.
  const double cross = std::fabs(static_cast<double>(b.x - a.x) * (c.y - a.y) - static_cast<double>(b.y - a.y) * (c.x - a.x));
  return 4.0 * (cross + 4.0) * (static_cast<double>(maxTexel) + 2.0) >= 1073741824.0;
}

}  // namespace detail

namespace {

SDL_Vertex Mid(const SDL_Vertex& p, const SDL_Vertex& q) {
  auto half = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((static_cast<int>(x) + y + 1) / 2); };
  return SDL_Vertex{{(p.position.x + q.position.x) * 0.5f, (p.position.y + q.position.y) * 0.5f},
                    {half(p.color.r, q.color.r), half(p.color.g, q.color.g), half(p.color.b, q.color.b), half(p.color.a, q.color.a)},
                    {(p.tex_coord.x + q.tex_coord.x) * 0.5f, (p.tex_coord.y + q.tex_coord.y) * 0.5f}};
}

struct Splitter {
  float scaleX, scaleY;
  int texW, texH;
  std::vector<SDL_Vertex> out;

  bool TooLarge(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) const {
    float texel = 0;
    for (const SDL_Vertex* v : {&a, &b, &c})
      texel = std::max({texel, std::fabs(v->tex_coord.x) * static_cast<float>(texW),
                        std::fabs(v->tex_coord.y) * static_cast<float>(texH)});
    auto px = [this](const SDL_Vertex& v) { return SDL_FPoint{v.position.x * scaleX, v.position.y * scaleY}; };
    return detail::TriangleTooLargeForSoftware(px(a), px(b), px(c), texel);
  }
  // Into four by its edge midpoints until each part fits; a midpoint depends only on the edge's
  // two ends, so the neighbour across an edge split as often gets the very same corners.
  void Add(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth) {
    if (depth >= 12 || !TooLarge(a, b, c)) {
      out.insert(out.end(), {a, b, c});
      return;
    }
    const SDL_Vertex ab = Mid(a, b), bc = Mid(b, c), ca = Mid(c, a);
    Add(a, ab, ca, depth + 1);
    Add(ab, b, bc, depth + 1);
    Add(ca, bc, c, depth + 1);
    Add(ab, bc, ca, depth + 1);
  }
};

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

int RenderTriangles(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                    const int* indices, int indexCount) {
  soft::DrawnByRenderer(renderer);
  Splitter split{1, 1, 0, 0, {}};
  if (!texture || !IsSoftware(renderer) || SDL_QueryTexture(texture, nullptr, nullptr, &split.texW, &split.texH) != 0)
    return SDL_RenderGeometry(renderer, texture, vertices, vertexCount, indices, indexCount);
  SDL_RenderGetScale(renderer, &split.scaleX, &split.scaleY);
  bool any = false;
  for (int i = 0; i + 2 < indexCount && !any; i += 3)
    any = split.TooLarge(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
  if (!any) return SDL_RenderGeometry(renderer, texture, vertices, vertexCount, indices, indexCount);
  for (int i = 0; i + 2 < indexCount; i += 3) {
    const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
    split.Add(vertices[a], vertices[b], vertices[c], 0);
  }
  return SDL_RenderGeometry(renderer, texture, split.out.data(), static_cast<int>(split.out.size()), nullptr, 0);
}

}  // namespace platform
