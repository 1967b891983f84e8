#pragma once
// The world arena and survival menus as the menu manager holds them, and their stops in the screen
// tour (both world arena layouts, a search, the survival row scrolled).
#include "platform/core/SceneObject.h"

platform::SceneObject* BuildWorldArenaMenu(platform::SceneObject& parent);
platform::SceneObject* BuildSurvivalMenu(platform::SceneObject& parent);
platform::SceneObject* BuildOnlineArenaMenu(platform::SceneObject& parent);
// The friend selector window, hidden until opened.
platform::SceneObject* BuildFriendSelector(platform::SceneObject& parent);

void RegisterAccountsOnlineScreens();
