#pragma once
// The lobby menu as the menu manager holds it: its landing page with the destination buttons and
// their badges and locks, the pages it opens, and its small windows (day banner, recruit offer,
// rating prompt); and its stop in the screen tour.
#include "platform/core/SceneObject.h"

platform::SceneObject* BuildLobbyMenu(platform::SceneObject& parent);
void RegisterHubLobbyScreens();
