#pragma once
// Registers the templates of the battle screens and lists them with ArenaScreens.
void RegisterArenaBattleScreens();
