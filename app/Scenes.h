#pragma once
#include <string>

// Registers the scenes of the chosen game ("zorv" or "arena"); scene 0 is the one to load first.
void RegisterScenes(const std::string& game);
// Whether the chosen game's first screen takes input now: the arena's title reached by a tap at
// its Play button, Zorv's first screen up and running.
bool FirstScreenTakesInput(const std::string& game);
