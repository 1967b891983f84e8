#pragma once
// The interface toolkit's systems: pointer events in the input phase, and the canvases drawn in an
// overlay pass of the render system (over the world), in canvas sorting order, then hierarchy order.
// The layout (canvas fitting, layout groups, rect transforms) is brought up to date before the events
// and again before drawing.
struct SDL_Renderer;

namespace platform {

class Application;

// Registers the event and drawing systems with `app` (once per application).
void InstallUi(Application& app);

class UiSystem {
 public:
  static constexpr int kOverlayOrder = 1000;
  // Fits root canvases to the screen and runs the layout groups and size fitters.
  static void UpdateLayout();
  // Draws every canvas into `renderer` (the overlay pass does this each frame).
  static void Draw(SDL_Renderer* renderer);
};

}  // namespace platform
