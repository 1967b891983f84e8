#pragma once
// Registers the templates of the authoring screens and lists them with ArenaScreens.
void RegisterArenaAuthoringScreens();
