#pragma once
// The opponent templates, one per kind: the object tree the opponent and its rigs expect (rig with
// the chest, stomach and belt zones; head rig with its zone and helmet; body rig with its chest
// piece; arms "ArmLeft" and "ArmRight" with their guard zones), the clips, the voices and the
// generated rig pictures. Registered under "Boxers/Boxer_<kind>".
#include <string>

#include "platform/core/SceneObject.h"
#include "zorv/map/BoxerData.h"

class Boxer_Opponent;

// Where the rig pictures live (written by scripts/gen-art-boxing.py).
inline constexpr const char* BoxingArtFolder = "Zorv/Boxing/";
// Ordinary head variants drawn by the art script.
inline constexpr int BoxerHeadVariants = 6;

std::string BoxerTemplatePath(BoxerUnitType kind);
// Builds the opponent of that kind on `root`; its Initialise has run when Instantiate returns.
Boxer_Opponent* BuildBoxerTemplate(platform::SceneObject& root, BoxerUnitType kind);
void RegisterBoxerTemplates();
