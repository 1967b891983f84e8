#include "platform/render/RenderInternal.h"

namespace platform::detail {
void DrawWorld(SDL_Renderer*, int, int) {}
}  // namespace platform::detail
