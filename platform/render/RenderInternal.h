#pragma once
// Shared between the render system and the components it draws; not for other modules.
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Rect;

namespace platform {
class RenderTexture;
}

namespace platform::detail {
// Draws every camera's view of the loaded scenes; without `screenCameras`, only the cameras that
// draw into a texture (the screen is to be covered).
void DrawWorld(SDL_Renderer* renderer, int width, int height, bool screenCameras = true);
// Whether drawing the world sets every pixel of the screen, whatever was there before.
bool WorldCoversScreen(int width, int height);
// RenderSystem::ShowPicture, with the size of the screen being drawn.
bool ShowPicture(SDL_Renderer* renderer, RenderTexture& picture, bool whole, int screenW, int screenH);
// Whether a camera drawing straight was shown whole over a screen of this size last time, so that
// its image will lay it over the whole screen this frame.
bool PictureWillCoverScreen(int width, int height);
// Ends a frame's straight drawing; whether a camera was drawn straight onto the screen in it.
bool EndStraightFrame();
// Between these, draws are noted onto the end of `out` (see FrameNotes.h), not drawn. EndNotes:
// whether the notes tell the pixels drawn: no unknown draw, and no camera's picture (its pixels
// change under the same notes); `bounds` gets the viewport pixels they may draw in (empty: none;
// far past the screen when some note did not tell).
void BeginNotes(std::vector<uint32_t>& out);
// RenderSystem::FramesWithKeptItemsRepainted.
long long KeptItemsRepainted();
bool EndNotes(std::vector<uint32_t>& out, SDL_Rect* bounds = nullptr);
}  // namespace platform::detail
