#pragma once
// Drawing straight into the pixels of the headless software target. The software renderer scales
// and blends every interface picture and translucent fill pixel by pixel in a general way, each
// frame; these do the upright cases several times faster, with the renderer's own arithmetic (nearest
// sampling, modulation, straight-alpha blending) so that the picture stays the same.
#include <SDL.h>

namespace platform {

class Texture;
struct IntRect;
struct PixelSpan;

namespace soft {

// The target surface `renderer` draws into when its pixels can be written directly: the running
// application's software renderer (headless, or a window without a GPU) at scale 1, with no render
// target and the viewport at the origin; else null (the caller draws through the renderer).
SDL_Surface* Target(SDL_Renderer* renderer);
// Whether pixels of `target` can be written directly (32-bit ARGB or RGB, no lock needed).
bool DirectFormat(const SDL_Surface* target);

// `src` of `texture` scaled to `dst` (nearest), mirrored as asked, multiplied by `color` and blended
// (blend or add) within the renderer's viewport and clip. False when this is not a case handled
// here (the caller then draws through the renderer).
bool DrawPicture(SDL_Renderer* renderer, SDL_Surface* target, Texture& texture, const IntRect& src, const SDL_Rect& dst,
                 bool flipX, bool flipY, SDL_Color color, SDL_BlendMode blend);
// The pixels DrawPicture blends of `src` of an ARGB surface scaled (nearest) to the size of `out`
// and multiplied by `color`, written into `out` unblended: a kept copy for a picture drawn so
// frame after frame.
bool NearestModulated(SDL_Surface* source, const IntRect& src, SDL_Color color, SDL_Surface* out);
// The same from an ARGB surface (a text picture has no Texture).
bool DrawSurface(SDL_Renderer* renderer, SDL_Surface* target, SDL_Surface* source, const IntRect& src, const SDL_Rect& dst,
                 bool flipX, bool flipY, SDL_Color color, SDL_BlendMode blend);
// A text's picture: DrawSurface, or at its own size and untinted only the span of each of its rows
// (`rows`, one a row, when known) blended as DrawUnscaled blends them.
bool DrawText(SDL_Renderer* renderer, SDL_Surface* target, SDL_Surface* source, const IntRect& src, const SDL_Rect& dst,
              SDL_Color color, SDL_BlendMode blend, const PixelSpan* rows);
// `src` of an ARGB surface smoothly scaled to `dst` and multiplied by `color`, to the bit as a copy
// made by the renderer's linear stretch, tinted, then blended 1:1 by DrawUnscaled, within the
// viewport and clip; only the pixels that land there are sampled. For a picture whose size changes
// every frame, where such a copy would be made for one frame and thrown away.
bool DrawSmooth(SDL_Renderer* renderer, SDL_Surface* target, SDL_Surface* source, const IntRect& src, const SDL_Rect& dst,
                SDL_Color color);
// The pixels DrawSmooth would blend for `part` of `src` scaled to width × height and multiplied by
// `color`, written into `out` (ARGB, part's size) unblended: a kept copy of only what shows.
bool SmoothPart(SDL_Surface* source, const IntRect& src, int width, int height, const SDL_Rect& part, SDL_Color color,
                SDL_Surface* out);
// `src` of an ARGB surface drawn 1:1 with its top-left at (x, y), unmodulated and blended, within
// the renderer's viewport and clip.
// With `rows` (one span for each row of `source`), what lies outside a row's span is not read.
// `fixed`: the source's pixels never change while it lives, and Forget is told when it goes. Such a
// picture laying opaque pixels over the whole headless screen is the screen's base: drawn again the
// same way, only what was drawn over it since is put back. A translucent layer over the whole screen
// (such a picture, or a flat fill) laid over the base frame after frame is kept laid over it, and
// is laid only where something was drawn between the two.
bool DrawUnscaled(SDL_Renderer* renderer, SDL_Surface* target, SDL_Surface* source, const SDL_Rect& src, int x, int y,
                  const PixelSpan* rows = nullptr, bool fixed = false);
// What the base needs to hear of: `area` of `target` written other than by these functions; a draw
// through the renderer (onto the screen unless a render target is set); a fixed source going.
void Touched(const SDL_Surface* target, const SDL_Rect& area);
// The same for `area` about to be overwritten with opaque pixels throughout before anything reads it:
// what lies under it is not put back first.
void Replaced(const SDL_Surface* target, const SDL_Rect& area);
void DrawnByRenderer(SDL_Renderer* renderer);
// The same for a draw that stays within `bounds` (in the viewport's pixels).
void DrawnByRenderer(SDL_Renderer* renderer, const SDL_FRect& bounds);
void Forget(const SDL_Surface* source);
// `area` of a fixed source that is the screen's base was drawn anew, its pixels and the screen's
// alike there: what is kept of the base with a layer laid over it is made again there.
void BaseRepainted(const SDL_Surface* source, const SDL_Rect& area);
// The end of a frame's drawing onto the screen: every pixel as drawn.
void EndFrame();
// Whether to put back only what was drawn over the base (on by default), and how many base draws did.
void SetRestoreBase(bool on);
long long BasesRestored();
// While paused, the base and the overlay are laid whole and nothing kept of them changes: a frame
// drawn a second time over itself, to be compared.
void PauseBase(bool paused);
bool BasePaused();
// The pixels of `target` as drawn so far in the frame, copied into `out` (ARGB, the same size):
// what the base has yet to put back is put back first.
bool CopyScreen(const SDL_Surface* target, SDL_Surface* out);
// Whether a DrawUnscaled or DrawSmooth since the reset laid opaque pixels over the whole viewport, with no clip:
// nothing drawn before it shows.
void ResetFullCover();
bool FullCover();
// Whether a DrawSmooth since the reset laid opaque pixels over the whole of the viewport within its
// clip: a layer drawn only where nothing nearer hides it.
void ResetClipCover();
bool ClipCover();
// For a draw made in parts whose parts, with what is certain to be drawn over the rest in the same
// frame, lay opaque pixels over the whole viewport.
void MarkFullCover();
// Leaving out what a later opaque fill of the frame hides: from StartCovers on, 1:1 and nearest-scaled pictures and
// fills on `target` leave out `hidden` until a fill (drawn whole) lays opaque pixels over all of it.
// HiddenCovered: it came, and nothing read under it before (a blur; HideSpoiled) — else what was left
// out shows, and the frame must be drawn again. LargestCover: the largest opaque fill on `target`
// since the start; LaterCover: the largest after it. `inner` (within `hidden`: a window over a
// window) is left out from `hidden`'s fill on until its own fill, which HiddenCovered waits for too.
void StartCovers(SDL_Surface* target, const SDL_Rect& hidden, const SDL_Rect& inner = {});
bool HiddenCovered();
bool HideSpoiled();
SDL_Rect LargestCover();
SDL_Rect LaterCover();
void StopCovers();
// While held, what is to be hidden is drawn all the same (a picture of the screen is to be taken).
void HoldHiding(bool hold);
// A flat rectangle of `color` blended (blend or add) over the target as the renderer blends a flat
// quad given as two triangles.
bool FillRect(SDL_Renderer* renderer, SDL_Surface* target, const SDL_Rect& dst, SDL_Color color, SDL_BlendMode blend);

// Blurs what is drawn under `dst` (within the viewport and clip): averaged over blocks of four by
// four pixels, each block then smoothed with its neighbours `radius` blocks away, written back with
// `over` blended on top (alpha 0: nothing). False without a target.
bool BlurRect(SDL_Renderer* renderer, SDL_Surface* target, const SDL_Rect& dst, int radius, SDL_Color over = {0, 0, 0, 0});

}  // namespace soft
}  // namespace platform
