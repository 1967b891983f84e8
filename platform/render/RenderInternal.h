#pragma once
// Shared between the render system and the components it draws; not for other modules.
struct SDL_Renderer;

namespace platform::detail {
// Draws every camera's view of the loaded scenes.
void DrawWorld(SDL_Renderer* renderer, int width, int height);
// Whether drawing the world sets every pixel of the screen, whatever was there before.
bool WorldCoversScreen(int width, int height);
}  // namespace platform::detail
