#pragma once
// The fighter menus as the menu manager holds them (creation, selection), the character sheet of
// the lobby's character page, and their stops in the screen tour.
#include "platform/core/SceneObject.h"

platform::SceneObject* BuildCharacterCreationMenu(platform::SceneObject& parent);
platform::SceneObject* BuildCharacterSelectionMenu(platform::SceneObject& parent);
void RegisterHubCharactersScreens();
