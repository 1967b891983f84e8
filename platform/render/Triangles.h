#pragma once
// Textured triangles through the renderer, safe for the software renderer's size limit: SDL's
// software triangle blitter multiplies a texel coordinate by the triangle's doubled fixed-point area
// in a 32-bit int, so a large triangle of a large picture (a screen-sized camera texture shown on a
// screen-sized image) samples far outside the picture and may read unmapped memory. Such triangles
// are split into smaller ones that share their corners, so no seam opens between them.
#include <SDL.h>

namespace platform {

// As SDL_RenderGeometry; `indices` is never null here (a list of triangles).
int RenderTriangles(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                    const int* indices, int indexCount);

namespace detail {
// True when the software blitter would overflow on this triangle: its on-screen pixel positions and
// its largest texel coordinate.
bool TriangleTooLargeForSoftware(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c, float maxTexel);
}  // namespace detail

}  // namespace platform
