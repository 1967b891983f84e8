#pragma once
// The title menu and the login menu as the menu manager holds them, and their stops in the screen
// tour (the title, and each panel of the login menu).
#include "platform/core/SceneObject.h"

// The title screen's menu under `parent`.
platform::SceneObject* BuildTouchScreenMenu(platform::SceneObject& parent);
// The login menu (its panels, the return button and the sign-in manager) under `parent`.
platform::SceneObject* BuildLoginMenu(platform::SceneObject& parent);

void RegisterAccountsLoginScreens();
