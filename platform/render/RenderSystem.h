#pragma once
// The render phase: every enabled camera draws its view of the world (sprites, tile maps,
// particles, lines, trails, world labels), cameras with a target texture first, then the screen
// cameras by depth; then the overlay passes (the interface toolkit's canvases) draw on top, by order.
//
// World units: an orthographic camera of size S shows 2·S world units of height (S is half the
// view height); the width follows the aspect of its viewport. Sprites are `pixelsPerUnit` texture
// pixels per world unit (100 by default). x grows right, y up; a camera looks along +z from its
// position (usually z = -10), so a smaller z is nearer and is drawn in front.
// Draw order: sorting layer, then sorting order, then z (far first), then hierarchy order.
#include <functional>
#include <string>

struct SDL_Renderer;

namespace platform {

class Application;
class RenderTexture;

// Registers the render system with `app` (once per app).
void InstallRendering(Application& app);

class RenderSystem {
 public:
  using OverlayPass = std::function<void(SDL_Renderer*)>;
  // Runs `pass` after the world every frame, lower orders first; gives an id for RemoveOverlayPass.
  // Registered with the running application (Application::Instance()) unless one is given.
  // A pass that `notes` its draws (see FrameNotes.h) lets a frame equal to the last one be kept.
  static int AddOverlayPass(int order, OverlayPass pass, bool notes = false);
  static int AddOverlayPass(Application& app, int order, OverlayPass pass, bool notes = false);
  static void RemoveOverlayPass(int id);

  // Draws the world and the overlays now into `renderer` (the render phase does this each frame).
  static void RenderFrame(SDL_Renderer* renderer, int width, int height);
  // Called by an image that shows `picture` (a camera's target texture), just before it would copy
  // it. `whole`: the image lays it 1:1, opaque and untinted over the whole screen with no clip. Then
  // a camera that draws straight (Camera::SetDrawsStraight) is drawn onto the screen here instead
  // and true is returned: nothing is left to copy. Otherwise the picture is made ready, if its
  // camera waited for this, and false is returned.
  static bool ShowPicture(SDL_Renderer* renderer, RenderTexture& picture, bool whole);
  // Pictures drawn so, since the start (tests and diagnostics).
  static long long PicturesDrawnStraight();
  // Frames drawn since the start (tests and diagnostics).
  static long long FramesDrawn();

  // Headless, a frame that would draw exactly what the last drawn frame drew leaves those pixels as
  // they are (on by default); a screenshot then writes the same pixels. In a window every frame is
  // drawn (a presented back buffer is undefined).
  static void SetKeepUnchangedFrames(bool on);
  // Frames kept so, since the start.
  static long long FramesKept();
  // Each kept frame is drawn all the same and compared with the kept pixels; a difference is logged
  // as an error and the drawn frame stays (tests of the notes).
  static void SetCheckKeptFrames(bool on);
  static long long KeptFramesThatDiffered();
  // Under an opaque fill over much of the screen that stays put (a window's body), what it hides is
  // left out of the draws before it (on by default; off, every frame is drawn whole for comparison).
  static void SetLeaveOutHidden(bool on);
  // Frames drawn so, since the start.
  static long long FramesWithPartsLeftOut();
  // Of those, the frames that also left out what a second window's body over the first hid.
  static long long FramesWithInnerPartsLeftOut();
  // Headless, a picture laid opaque over the whole screen as in the frame before puts back only what
  // was drawn over it since. Checked, each such frame is drawn again with the whole picture laid and
  // compared; a difference is logged as an error and the frame drawn so stays (tests).
  static void SetCheckRestoredBases(bool on);
  static long long FramesWithBaseRestored();
  static long long RestoredBasesThatDiffered();
  // A screen camera's leading items that draw as in the frame before (the map under a window) are
  // kept as a picture laid as the base; frames that drew that picture again only where some of them
  // changed (an icon stepping its frame), since the start.
  static long long FramesWithKeptItemsRepainted();
};

// Writes the next drawn frame as PNG to `path`, headless or in a window; false without a running app.
bool Screenshot(const std::string& path);

}  // namespace platform
