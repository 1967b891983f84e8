#pragma once
// Registers the templates of the hub screens and lists them with ArenaScreens.
void RegisterArenaHubScreens();
