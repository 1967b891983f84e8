#pragma once
// The inventory menu (the fighter's equipment, the bag, the forge, loot and chests) and its stops of
// the screen tour.
#include "platform/core/SceneObject.h"

platform::SceneObject* BuildInventoryMenu(platform::SceneObject& parent);
void RegisterHubItemsScreens();
// The screen alone (its view, mediator and windows) under `parent`.
platform::SceneObject* BuildInventoryScreen(platform::SceneObject* parent);
