#pragma once
// A headless frame may be kept instead of drawn: the render system first runs the frame's drawing
// with Noting() true, and every place that would put pixels on the target notes what it would draw
// (pictures by identity, places, colours, blending, with the renderer's target, viewport and clip)
// and returns. When the notes equal those of the frame on the target, that frame's pixels are what
// this one would draw, and they stay. A new place that draws must note itself the same way.
#include <SDL.h>

#include <cstdint>

namespace platform::frame {

// True while the frame is only noted: draw nothing.
bool Noting();
// A draw whose pixels its notes cannot tell (a picture of unknown origin): the frame is drawn.
void Unknown();

// A draw, noted or drawn, that lays opaque pixels over all of `area` whatever lies under them.
// When it is on the screen (no render target, the whole viewport, no clip, scale 1) and `area` holds
// the whole screen, nothing drawn before it in the frame shows: the next frames leave out the
// cameras drawing onto the screen for as long as such a draw comes (a frame without one is drawn
// again with them).
void CoversScreen(SDL_Renderer* renderer, const SDL_Rect& area);

// What a note is of.
enum class Kind : uint32_t { Clear = 1, Quad, Strip, Chunk, Text, Interface, Blur };

// One draw call's note, begun with the renderer's state; the values follow.
class Note {
 public:
  Note(SDL_Renderer* renderer, Kind kind);
  Note& Add(uint64_t v);
  Note& Add(int v) { return Add(static_cast<uint64_t>(static_cast<uint32_t>(v))); }
  Note& Add(bool v) { return Add(uint64_t{v}); }
  Note& Add(float v);
  Note& Add(SDL_Color c);
  Note& Add(const SDL_Rect& r);
  Note& Add(const SDL_FRect& r);
  Note& Add(const SDL_FPoint& p);
  Note& Add(const SDL_Vertex& v);
  // A texture by its serial and its colour, alpha and blend modes (null: 0).
  Note& Add(SDL_Texture* texture);
  // The draw puts pixels only within `area` of the viewport (a note without it may put them anywhere).
  Note& Within(const SDL_FRect& area);
};

}  // namespace platform::frame
