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

// Registers the render system with `app` (once per app).
void InstallRendering(Application& app);

class RenderSystem {
 public:
  using OverlayPass = std::function<void(SDL_Renderer*)>;
  // Runs `pass` after the world every frame, lower orders first; gives an id for RemoveOverlayPass.
  // Registered with the running application (Application::Instance()) unless one is given.
  static int AddOverlayPass(int order, OverlayPass pass);
  static int AddOverlayPass(Application& app, int order, OverlayPass pass);
  static void RemoveOverlayPass(int id);

  // Draws the world and the overlays now into `renderer` (the render phase does this each frame).
  static void RenderFrame(SDL_Renderer* renderer, int width, int height);
  // Frames drawn since the start (tests and diagnostics).
  static long long FramesDrawn();
};

// Writes the next drawn frame as PNG to `path`, headless or in a window; false without a running app.
bool Screenshot(const std::string& path);

}  // namespace platform
