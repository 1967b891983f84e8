#pragma once
// The shop page of the lobby menu and its slot template; the tour's shop stops.
namespace platform {
class SceneObject;
}

// Adds the shop page (a sub-menu of the lobby) under the lobby menu's object.
platform::SceneObject* BuildShopPage(platform::SceneObject& menuObject);
void RegisterHubShopScreens();
