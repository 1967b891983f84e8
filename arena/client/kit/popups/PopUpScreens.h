#pragma once
// The arena's pop-up layer as a scene lays it out: the blurred backdrop, the four pop-up windows and
// their handler, and the window stack; plus the pop-ups' stops of the arena's screen tour.
#include <string>

#include "platform/core/SceneObject.h"

class PopUpSubHandler;
class WindowView;

namespace PopUpScreens {

// A full-screen window with a framed panel in the middle (its "Panel" child) carrying a window view.
WindowView* CreateWindow(platform::SceneObject* parent, const std::string& name, platform::Vector2 panelSize,
                         const std::string& frameSprite);
// The shared backdrop (blurred and plain images, each a tap target) under `parent`.
platform::SceneObject* CreateBlurBackground(platform::SceneObject* parent);
// The message, reconnect, loading and quick pop-ups under `holder` (inside a canvas), given to `handler`.
void CreatePopUpWindows(platform::SceneObject* holder, PopUpSubHandler& handler);
// The handler and its message, reconnect, loading and quick pop-ups under `parent` (a canvas).
PopUpSubHandler* CreatePopUps(platform::SceneObject* parent);
// The full-screen scene-loading screen with its bar, hidden until a switch starts loading.
platform::SceneObject* CreateLoadingScreen(platform::SceneObject* parent);
// A context of its own that binds the backdrop to its mediator, a window stack and the pop-ups, on
// `root`; what a hub scene carries, for screens shown without one.
PopUpSubHandler* CreatePopUpLayer(platform::SceneObject* root);

}  // namespace PopUpScreens

// The pop-up and window stops of the arena's screen tour.
void RegisterArenaPopUpScreens();
