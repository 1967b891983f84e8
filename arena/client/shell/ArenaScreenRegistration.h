#pragma once
// Registers the templates of every arena feature's screens (and lists them for the screen tour).
void RegisterArenaScreens();
