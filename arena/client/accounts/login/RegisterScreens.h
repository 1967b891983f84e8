#pragma once
// The registration form's menu, the account-upgrade window, the display-name prompt's template and
// their stops in the screen tour.
#include "platform/core/SceneObject.h"

// The registration menu (Register) under `parent`.
platform::SceneObject* BuildRegisterMenu(platform::SceneObject& parent);
// The account-upgrade window under `parent`, hidden; shown when a guest is asked to register.
platform::SceneObject* BuildRegisterAccountWindow(platform::SceneObject* parent);

void RegisterAccountsRegisterScreens();
