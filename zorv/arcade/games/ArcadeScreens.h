#pragma once
// Registers the screen and overlay templates of the arcade games, before the stand-ins fill the rest.
void RegisterArcadeScreens();
