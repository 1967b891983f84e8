#pragma once
// Registers the templates of the world screens and lists them with ArenaScreens.
void RegisterArenaWorldScreens();
