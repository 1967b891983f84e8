#pragma once
#include <string>

// Registers the scenes of the chosen game ("zorv" or "arena"); scene 0 is the one to load first.
void RegisterScenes(const std::string& game);
