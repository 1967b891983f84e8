#pragma once
// The arena's way to its options: the options icon of the top bar, over every menu of the hub
// scene from the title on, opens the options screen as a window over the menus (the back key and
// its Back button close it). The screen's actions are answered here, by the rooms that own them.
namespace platform {
class SceneObject;
}

// Builds the options screen under `root` as a closed window and returns the window's object; its
// register button opens `registerWindow` (the menus' device-account window).
platform::SceneObject* BuildOptionsWindow(platform::SceneObject* root, platform::SceneObject* registerWindow);
// Builds the top bar's icons under `root`: a tap on the options icon opens `optionsWindow`. The icons
// hide while `gemWindow` (the gem store, a window off the window stack) is open.
platform::SceneObject* BuildTopIcons(platform::SceneObject* root, platform::SceneObject* optionsWindow,
                                     platform::SceneObject* gemWindow = nullptr);
