#include "platform/serviceui/WindowServices.h"

#include <SDL.h>

#include "platform/application/Application.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/Cursor.h"

namespace platform {

void InstallWindowServices(Application& app) {
  Application* a = &app;
  // On a desktop "move to background" minimises the window; a real quit ends the loop.
  LocalAndroidBridge::SetMinimiseHook([a] { a->MinimiseWindow(); });
  LocalAndroidBridge::SetQuitHook([a] { a->RequestQuit(); });
  if (app.IsHeadless()) return;
  // The picture of a custom cursor needs pixels the renderer does not hand back; the system
  // arrow is kept and only its visibility follows the game.
  LocalCursor::SetWindowHooks([](const CursorTexture&, Vector2) {}, [](bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
  });
}

}  // namespace platform
